#pragma once
// Option tables of the channel grids' single-cell popups (ANI, LTR ANI, the
// list popup's kinds, the time-out timers) and of the sub-audio pickers'
// captions. The ANI and timer tables are the channel information page's
// too. Every key is the value stored in the field the popup edits. The
// popups translate a table in place under the key of the control that shows
// it before they fill that control; the captions have their own hook.
#include "data/image/RadioDataImage.h"
#include "share/tables/OptionItem.h"

// Word 1 bits 12-13: {0 "Disable", 1 "DTMF", 2 "SDL1200", 3 "Telvex"}.
OptionTable& AniTypeOptions();
constexpr int kAniTypeDtmf = 1;
constexpr int kAniTypeTelvex = 3;
constexpr int kAniTypeSdl1200 = 2;
// Byte 21: "Call 1" to "Call 16" (keys 0-15).
OptionTable& Sdl1200AniOptions();
// The LTR group row's ANI type: {0 "Disable", 2 "SDL1200"}, no keys 1 and 3.
OptionTable& LtrAniTypeOptions();
// The LTR group row's SDL1200 ANI: "Call 1" to "Call 128" (keys 0-127).
OptionTable& LtrSdl1200AniOptions();
// Word 1 bits 10-11, and (a table of the same rows) bits 8-9 or the LTR
// group row's encryption mode.
OptionTable& PopupVoxModeOptions();
OptionTable& PopupEncryptionModeOptions();
// Byte 11: 240 "Disable", 0 "Current", "Emergency System-1" to "-16".
OptionTable& EmergencySystemOptions();
constexpr int kEmergencySystemCurrent = 0;
// Byte 20: 0 "Disable", then 0.5-minute steps "0.5 min" to "10.0 min".
OptionTable& TimeOutTimerOptions();
// Word 1 bits 0-1 and bits 2-3: the same keys, other seconds.
OptionTable& PenaltyTimerOptions();
OptionTable& ReleaseTimerOptions();
// Window captions of the sub-audio pickers, by row: CTCSS decoder, CTCSS
// encoder, DCS decoder, DCS encoder, then the two table captions.
OptionTable& SubAudioCaptionOptions();
constexpr int kSubAudioCaptionCtcssDecode = 0;
constexpr int kSubAudioCaptionDcsDecode = 2;
// Translates the captions in place under their screen key (77, 227, 3901).
void TranslateSubAudioCaptionOptions();

// The contacts the "Contact No." popup offers: 34 rows of room, rewritten
// in place, so pointers to it stay valid and it keeps its last fill.
OptionTable& PopupValidContactOptions();
// For each of contacts 1-32 in use (TX ID type 0-2, a call ID other than 0
// and all ones) the row {n - 1, n in decimal}, then the end row.
void FillPopupValidContactOptions(const RadioDataImage* image);
