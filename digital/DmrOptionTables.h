#pragma once
// The option tables of the DMR screens: the DMR Common dialog and its
// Common, Decode and Privacy pages, the contact list and the RX group list.
// Each table is built once with English labels, in display order, and ends
// with the row of key -1 and an empty label; the keys are the stored values
// and the labels of one table differ from each other, since a screen maps
// the chosen text back to its key. A screen translates a table under the
// key of the control that shows it (FillComboTranslated).
#include "data/image/RadioDataImage.h"
#include "share/tables/OptionItem.h"

// The DMR Common dialog (644): the privacy type above its tabs.
OptionTable& DmrPrivacyTypeOptions();

// The Common page (647).
OptionTable& DmrTxPreambleOptions();
OptionTable& DmrHangTimeOptions();
// Every call type a call key may hold. Rows 0-2 share key 0 (a voice call;
// the contact decides which one), so the row order is what a call key's
// list is built from (BuildCallKeyTypeList).
OptionTable& DmrCallKeyTypeOptions();
// The one working list of the call type combos, rebuilt for one call key
// at a time: ten rows, empty at start, of which a build writes at most two
// and the end row.
OptionTable& DmrCallKeyTypeList();
OptionTable& DmrWakeupTotOptions();
OptionTable& DmrWakeupMsgLimitOptions();
OptionTable& DmrCaiNetworkOptions();
OptionTable& DmrCaiGroupNetworkOptions();
OptionTable& DmrMaxPduSizeOptions();

// The Decode page (648). The two blank tables stand in the LED colour and
// the alert repeat time while they do not apply.
OptionTable& DmrRemoteMonitorDurationOptions();
OptionTable& DmrLedModeOptions();
OptionTable& DmrLedColorOptions();
OptionTable& DmrLedColorBlank();
OptionTable& DmrAlertModeOptions();
OptionTable& DmrAlertRepeatOptions();
OptionTable& DmrAlertRepeatBlank();
OptionTable& DmrAlertBeepLevelOptions();
OptionTable& DmrAckDecodeTimeOptions();

// The Privacy page (649).
OptionTable& DmrBasicPrivacyKeyOptions();
OptionTable& DmrCurrentKeyOptions();

// The contact list (651) and the RX group list (652).
OptionTable& DmrContactCallTypeOptions();
OptionTable& DmrContactToneOptions();
OptionTable& DmrRxGroupNumberOptions();
// The DMR value lists that no screen shows: the radio's disable number,
// silent and normal voice modes, channel scope, privacy standard and
// encryption mode, kept with the other DMR tables.
OptionTable& DmrDisableNumberOptions();
OptionTable& DmrSilentModeOptions();
OptionTable& DmrNormalVoiceOptions();
OptionTable& DmrChannelScopeOptions();
OptionTable& DmrPrivacyStandardOptions();
// The two values of bit 0 of the encryption mode byte (242603).
OptionTable& DmrEncryptionModeOptions();

// The TX ID Type labels in the display language, under the contact grid's
// key (0, 651, 3301); the English texts stay the base texts.
void TranslateDmrContactCallTypeOptions();

// Writes into list the call types a call key with the contact offers: a
// group contact "Group Call"; a private contact "Private Call" and "Call
// Alert"; an All Call contact "Group/Private Call" and "Call Alert"; no
// contact (an index outside 0-127, or TX ID type 3) none. The rows come
// with their keys, labels and base texts, then the end row.
void BuildCallKeyTypeList(int contact, const RadioDataImage* image, OptionTable* list);
