/*
 * Moves the DMR common settings between a radio image and one tab page. The tables at the top
 * drive the plain combos and ticks through SettingsPage, while the edits, call keys, networks and
 * PDU size go through the page's own load and store methods. LoadFromImage fills the controls and
 * StoreToImage writes them back, but a contact or text message picked in a chooser enters the
 * image at once. The restriction rules work from the image, so a changed call type is stored
 * before they run. The call keys share one type list that is rebuilt for each key and must be used
 * before the next rebuild.
 */
#include "digital/CDmrCommonPage1Dlg.h"

#include "data/digital/ContactQueries.h"
#include "data/fields/ErasedFieldValue.h"
#include "data/fields/settings/RecordAreaFields.h"
#include "data/fields/signalling/DigitalFields.h"
#include "data/radio/OverwriteFlags.h"
#include "data/radio/RadioVariantRules.h"
#include "digital/CDmrCommonDlg.h"
#include "digital/CDmrCommonPage1Dlg_Restraction.h"
#include "digital/DmrOptionTables.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/controls/CEdit.h"
#include "platform/win/controls/CSpinButtonCtrl.h"
#include "platform/win/graphics/CDC.h"
#include "platform/win/graphics/Cursors.h"
#include "platform/win/messages/Caret.h"
#include "resources/ResourceIds.h"
#include "settings/SettingsPrint.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/CPopupDlg.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/edits/HEditBase.h"
#include "ui/language/WindowTranslation.h"
#include "ui/print/HtmlTag.h"
#include "ui/related/RelatedItemsPane.h"
#include "ui/restriction/RestrictionEngine.h"

#include <algorithm>

namespace {

using Page = CDmrCommonPage1Dlg;

constexpr int kAllCallText = IDS_SELECT_CONTACT_NOT_ALL_CALL;
// The focus handler's range and OnSetCursor treat these two ids as the ends of one span, so the
// contact field ids must stay together; another control's id between them would be handled as a
// contact field.
constexpr int kFirstContactField = IDC_DMR_COMMON_PAGE1_CALL_1_CONTACT_NO; // call keys 1 to 5
constexpr int kLastContactField = IDC_DMR_COMMON_PAGE1_CALL_5_CONTACT_NO;
// The value 2 is compared with two different fields: a contact's TX ID type in PickContact and
// CheckCallKeyContacts, and a call key's own type in LooksLikeInput. Changing it moves both tests.
constexpr std::uint32_t kAllCallType = 2;
// A port below the registered ones becomes the radio's default port.
constexpr long long kLowestUdpPort = 1024;
// An emptied port field reads as 0 and so ends up here too, unless the stored bytes are erased.
constexpr long long kDefaultUdpPort = 5007;
constexpr int kDefaultPduSize = 500;
// The chooser offers message numbers 0 to 23; the field shows the number plus 1, so the user sees
// 1 to 24.
constexpr int kTextMessageChoices = 24;
constexpr int kTextMessageColumnWidth = 260;
constexpr int kTextMessageChooserWidth = 300;
constexpr int kTextMessageChooserHeight = 450;

// The networks and the PDU size are listed here for their options but have no row in kBindings,
// because LoadFromImage and StoreCombos move their values. The call type combos are not listed,
// since the list of each depends on its key's contact; FillCombos adds them.
constexpr ComboEntry kCombos[] = {
    {IDC_DMR_COMMON_PAGE1_TX_PREAMBLE_DURATION, DmrTxPreambleOptions},
    {IDC_DMR_COMMON_PAGE1_TA_GROUP_CALL_HANG_TIME, DmrHangTimeOptions},
    {IDC_DMR_COMMON_PAGE1_TA_PRIVATE_CALL_HANG_TIME, DmrHangTimeOptions},
    {IDC_DMR_COMMON_PAGE1_TX_SYNC_WAKEUP_TOT, DmrWakeupTotOptions},
    {IDC_DMR_COMMON_PAGE1_TX_WAKEUP_MSG_LIMIT, DmrWakeupMsgLimitOptions},
    {Page::kCaiNetwork, DmrCaiNetworkOptions},
    {Page::kCaiGroupNetwork, DmrCaiGroupNetworkOptions},
    {Page::kMaxPduSize, DmrMaxPduSizeOptions},
};

// The edits, the call keys, the networks and the PDU size are the page's
// own code; the menus and tones are disable flags, ticked for 0.
constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingKind kCheck = BindingKind::InvertedCheck;
constexpr BindingEntry kBindings[] = {
    {IDC_DMR_COMMON_PAGE1_TX_PREAMBLE_DURATION, kCombo, GetDmrCommonTxPreambleDuration,
     SetDmrCommonTxPreambleDuration},
    {IDC_DMR_COMMON_PAGE1_TA_GROUP_CALL_HANG_TIME, kCombo, GetDmrCommonTaGroupCallHangTime,
     SetDmrCommonTaGroupCallHangTime},
    {IDC_DMR_COMMON_PAGE1_TA_PRIVATE_CALL_HANG_TIME, kCombo, GetDmrCommonTaPrivateCallHangTime,
     SetDmrCommonTaPrivateCallHangTime},
    {IDC_DMR_COMMON_PAGE1_TX_SYNC_WAKEUP_TOT, kCombo, GetDmrCommonTxSyncWakeupTot,
     SetDmrCommonTxSyncWakeupTot},
    {IDC_DMR_COMMON_PAGE1_TX_WAKEUP_MSG_LIMIT, kCombo, GetDmrCommonTxWakeupMsgLimit,
     SetDmrCommonTxWakeupMsgLimit},
    {Page::kPrivateCall, kCheck, GetDmrCommonPrivateCall, SetDmrCommonPrivateCall},
    {IDC_DMR_COMMON_PAGE1_CH_FREE_INDICATION_TONE, kCheck, GetDmrCommonChFreeIndicationTone,
     SetDmrCommonChFreeIndicationTone},
    {IDC_DMR_COMMON_PAGE1_TALK_PERMIT_TONE, kCheck, GetDmrCommonTalkPermitTone, SetDmrCommonTalkPermitTone},
    {IDC_DMR_COMMON_PAGE1_TX_AGC, kCheck, GetDmrCommonTxAgc, SetDmrCommonTxAgc},
    {IDC_DMR_COMMON_PAGE1_CALL_ALERT_MENU, kCheck, GetDmrCommonCallAlertMenu, SetDmrCommonCallAlertMenu},
    {IDC_DMR_COMMON_PAGE1_RADIO_CHECK_MENU, kCheck, GetDmrCommonRadioCheckMenu, SetDmrCommonRadioCheckMenu},
    {IDC_DMR_COMMON_PAGE1_REMOTE_MONITOR_MENU, kCheck, GetDmrCommonRemoteMonitorMenu,
     SetDmrCommonRemoteMonitorMenu},
    {Page::kRadioEnableMenu, kCheck, GetDmrCommonRadioEnableMenu, SetDmrCommonRadioEnableMenu},
    {Page::kRadioDisableMenu, kCheck, GetDmrCommonRadioDisableMenu, SetDmrCommonRadioDisableMenu},
    {IDC_DMR_COMMON_PAGE1_EDIT_MENU, kCheck, GetDmrCommonEditMenu, SetDmrCommonEditMenu},
    {IDC_DMR_COMMON_PAGE1_MANUAL_DIAL_MENU, kCheck, GetDmrCommonManualDialMenu, SetDmrCommonManualDialMenu},
};

// The last two numbers of a row are its lowest and highest value. ClampToEditRange reads them as
// well, so a change here also changes what is stored: a radio ID typed as 20000000 goes into the
// image as 16776415.
constexpr HEditFormat kEditFormats[] = {
    {Page::kRadioId, 8, 1, 16776415, kCharModeDecimal},
    {Page::kTmsUdpPort, 5, kLowestUdpPort, 65535, kCharModeDecimal},
    {Page::kGatewayId, 5, 1, 65535, kCharModeDecimal},
};

// Every radio alike; each setting has an array of its own, which is how the
// print pairs a label with its control.
constexpr VariantCodes Same(std::uint8_t code) {
    return CodesByVariant(code, code, code, code, code);
}
constexpr std::uint8_t kLeave = kRestrictLeave, kRule = kRestrictRule, kVisible = kRestrictVisibleRule,
                       kHide = kRestrictHide;
constexpr VariantCodes kRadioIdCodes = Same(kLeave), kPrivateCallCodes = Same(kLeave),
                       kPreamble = Same(kLeave), kGroupHang = Same(kLeave), kPrivateHang = Same(kLeave),
                       kChFree = Same(kLeave), kTalkPermit = Same(kLeave), kTxAgc = Same(kLeave),
                       kWakeupTot = Same(kLeave), kMsgLimit = Same(kLeave);
constexpr VariantCodes kCall1 = Same(kRule), kCall2 = Same(kRule), kCall3 = Same(kRule),
                       kKeyGroup = Same(kRule), kContactHeader = Same(kRule), kTypeHeader = Same(kRule);
constexpr VariantCodes kMessage1 = Same(kVisible), kMessage2 = Same(kVisible), kMessage3 = Same(kVisible),
                       kCall4 = Same(kVisible), kGateway = Same(kVisible), kPduSize = Same(kVisible),
                       kUdpPort = Same(kVisible), kMessageHeader = Same(kVisible);
// These settings carry the hide code for all five variants, yet the menus among them keep their
// rows in kBindings, and the page's own load and store code still handles both networks.
constexpr VariantCodes kPrivacyType = Same(kHide), kBasicKey = Same(kHide), kCall5 = Same(kHide),
                       kCallAlertMenu = Same(kHide), kRadioCheckMenu = Same(kHide),
                       kRemoteMonitorMenu = Same(kHide), kRadioEnableMenuCodes = Same(kHide),
                       kRadioDisableMenuCodes = Same(kHide), kEditMenu = Same(kHide),
                       kManualDialMenu = Same(kHide), kCaiNetworkCodes = Same(kHide),
                       kCaiGroupCodes = Same(kHide);

// FindRow stops at the kRestrictionEndId row, so that row must stay last. Every control that
// BuildFullRowHtml prints needs a row here, because the result of FindRow is dereferenced there
// without a test.
constexpr RestrictionEntry kRestriction[] = {
    {IDC_DMR_COMMON_PAGE1_RADIO_ID_LABEL, 0, kRadioIdCodes.codes},
    {Page::kRadioId, 1, kRadioIdCodes.codes},
    {Page::kPrivateCall, 1, kPrivateCallCodes.codes},
    {IDC_DMR_COMMON_PAGE1_TX_PREAMBLE_DURATION_LABEL, 0, kPreamble.codes},
    {IDC_DMR_COMMON_PAGE1_TX_PREAMBLE_DURATION, 1, kPreamble.codes},
    {IDC_DMR_COMMON_PAGE1_TA_GROUP_CALL_HANG_TIME_LABEL, 0, kGroupHang.codes},
    {IDC_DMR_COMMON_PAGE1_TA_GROUP_CALL_HANG_TIME, 1, kGroupHang.codes},
    {IDC_DMR_COMMON_PAGE1_TA_PRIVATE_CALL_HANG_TIME_LABEL, 0, kPrivateHang.codes},
    {IDC_DMR_COMMON_PAGE1_TA_PRIVATE_CALL_HANG_TIME, 1, kPrivateHang.codes},
    {IDC_DMR_COMMON_PAGE1_CH_FREE_INDICATION_TONE, 1, kChFree.codes},
    {IDC_DMR_COMMON_PAGE1_TALK_PERMIT_TONE, 1, kTalkPermit.codes},
    {IDC_DMR_COMMON_PAGE1_TX_AGC, 1, kTxAgc.codes},
    {IDC_DMR_COMMON_PAGE1_TX_SYNC_WAKEUP_TOT_LABEL, 0, kWakeupTot.codes},
    {IDC_DMR_COMMON_PAGE1_TX_SYNC_WAKEUP_TOT, 1, kWakeupTot.codes},
    {IDC_DMR_COMMON_PAGE1_TX_WAKEUP_MSG_LIMIT_LABEL, 0, kMsgLimit.codes},
    {IDC_DMR_COMMON_PAGE1_TX_WAKEUP_MSG_LIMIT, 1, kMsgLimit.codes},
    {Page::kCallKeyGroup, 0, kKeyGroup.codes},
    {IDC_DMR_COMMON_PAGE1_CONTACT_NO_HEADING, 0, kContactHeader.codes},
    {IDC_DMR_COMMON_PAGE1_TYPE_HEADING, 0, kTypeHeader.codes},
    {IDC_DMR_COMMON_PAGE1_TEXT_MESSAGE_HEADING, 0, kMessageHeader.codes},
    {IDC_DMR_COMMON_PAGE1_CALL_1_LABEL, 0, kCall1.codes},
    {IDC_DMR_COMMON_PAGE1_CALL_1_CONTACT_NO, 1, kCall1.codes},
    {IDC_DMR_COMMON_PAGE1_CALL_1_TYPE, 1, kCall1.codes},
    {IDC_DMR_COMMON_PAGE1_CALL_1_TEXT_MESSAGE, 1, kMessage1.codes},
    {IDC_DMR_COMMON_PAGE1_CALL_2_LABEL, 0, kCall2.codes},
    {IDC_DMR_COMMON_PAGE1_CALL_2_CONTACT_NO, 1, kCall2.codes},
    {IDC_DMR_COMMON_PAGE1_CALL_2_TYPE, 1, kCall2.codes},
    {IDC_DMR_COMMON_PAGE1_CALL_2_TEXT_MESSAGE, 1, kMessage2.codes},
    {IDC_DMR_COMMON_PAGE1_CALL_3_LABEL, 0, kCall3.codes},
    {IDC_DMR_COMMON_PAGE1_CALL_3_CONTACT_NO, 1, kCall3.codes},
    {IDC_DMR_COMMON_PAGE1_CALL_3_TYPE, 1, kCall3.codes},
    {IDC_DMR_COMMON_PAGE1_CALL_3_TEXT_MESSAGE, 1, kMessage3.codes},
    {IDC_DMR_COMMON_PAGE1_CALL_4_LABEL, 0, kCall4.codes},
    {IDC_DMR_COMMON_PAGE1_CALL_4_CONTACT_NO, 1, kCall4.codes},
    {IDC_DMR_COMMON_PAGE1_CALL_4_TYPE, 1, kCall4.codes},
    {IDC_DMR_COMMON_PAGE1_CALL_4_TEXT_MESSAGE, 1, kCall4.codes},
    {IDC_DMR_COMMON_PAGE1_CALL_5_LABEL, 0, kCall5.codes},
    {IDC_DMR_COMMON_PAGE1_CALL_5_CONTACT_NO, 1, kCall5.codes},
    {IDC_DMR_COMMON_PAGE1_CALL_5_TYPE, 1, kCall5.codes},
    {IDC_DMR_COMMON_PAGE1_CALL_5_TEXT_MESSAGE, 1, kCall5.codes},
    {IDC_DMR_COMMON_PAGE1_GATEWAY_ID_LABEL, 0, kGateway.codes},
    {Page::kGatewayId, 1, kGateway.codes},
    {IDC_DMR_COMMON_PAGE1_MAX_TX_PDU_SIZE_LABEL, 0, kPduSize.codes},
    {Page::kMaxPduSize, 1, kPduSize.codes},
    {IDC_DMR_COMMON_PAGE1_TMS_UDP_PORT_LABEL, 0, kUdpPort.codes},
    {Page::kTmsUdpPort, 1, kUdpPort.codes},
    {Page::kUdpPortUpDown, 1, kUdpPort.codes},
    {IDC_DMR_COMMON_PAGE1_PRIVACY_TYPE_LABEL, 0, kPrivacyType.codes},
    {IDC_DMR_COMMON_PAGE1_PRIVACY_TYPE, 1, kPrivacyType.codes},
    {IDC_DMR_COMMON_PAGE1_BASIC_PRIVACY_KEY_LABEL, 0, kBasicKey.codes},
    {IDC_DMR_COMMON_PAGE1_BASIC_PRIVACY_KEY, 1, kBasicKey.codes},
    {IDC_DMR_COMMON_PAGE1_CALL_ALERT_MENU, 1, kCallAlertMenu.codes},
    {IDC_DMR_COMMON_PAGE1_RADIO_CHECK_MENU, 1, kRadioCheckMenu.codes},
    {IDC_DMR_COMMON_PAGE1_REMOTE_MONITOR_MENU, 1, kRemoteMonitorMenu.codes},
    {Page::kRadioEnableMenu, 1, kRadioEnableMenuCodes.codes},
    {Page::kRadioDisableMenu, 1, kRadioDisableMenuCodes.codes},
    {IDC_DMR_COMMON_PAGE1_EDIT_MENU, 1, kEditMenu.codes},
    {IDC_DMR_COMMON_PAGE1_MANUAL_DIAL_MENU, 1, kManualDialMenu.codes},
    {IDC_DMR_COMMON_PAGE1_CAI_NETWORK_LABEL, 0, kCaiNetworkCodes.codes},
    {Page::kCaiNetwork, 1, kCaiNetworkCodes.codes},
    {IDC_DMR_COMMON_PAGE1_CAI_GROUP_NETWORK_LABEL, 0, kCaiGroupCodes.codes},
    {Page::kCaiGroupNetwork, 1, kCaiGroupCodes.codes},
    {kRestrictionEndId, 0, nullptr},
};

// The printed settings, in print order: the call keys as one full-width
// row at the marker; the TX PDU size, the TMS UDP port and Over Write are
// never printed.
constexpr VariantCodes kMarker = Same(kLeave);
// The order here is that of the paper and does not depend on kRestriction. Both tables point to
// the same code arrays, so changing a setting's code changes it on the screen and in print
// together.
constexpr RestrictionEntry kPrintOrder[] = {
    {IDC_DMR_COMMON_PAGE1_RADIO_ID_LABEL, 0, kRadioIdCodes.codes},
    {Page::kRadioId, 1, kRadioIdCodes.codes},
    {Page::kPrivateCall, 1, kPrivateCallCodes.codes},
    {IDC_DMR_COMMON_PAGE1_TX_PREAMBLE_DURATION_LABEL, 0, kPreamble.codes},
    {IDC_DMR_COMMON_PAGE1_TX_PREAMBLE_DURATION, 1, kPreamble.codes},
    {IDC_DMR_COMMON_PAGE1_TA_GROUP_CALL_HANG_TIME_LABEL, 0, kGroupHang.codes},
    {IDC_DMR_COMMON_PAGE1_TA_GROUP_CALL_HANG_TIME, 1, kGroupHang.codes},
    {IDC_DMR_COMMON_PAGE1_TA_PRIVATE_CALL_HANG_TIME_LABEL, 0, kPrivateHang.codes},
    {IDC_DMR_COMMON_PAGE1_TA_PRIVATE_CALL_HANG_TIME, 1, kPrivateHang.codes},
    {IDC_DMR_COMMON_PAGE1_CH_FREE_INDICATION_TONE, 1, kChFree.codes},
    {IDC_DMR_COMMON_PAGE1_TALK_PERMIT_TONE, 1, kTalkPermit.codes},
    {IDC_DMR_COMMON_PAGE1_TX_AGC, 1, kTxAgc.codes},
    {IDC_DMR_COMMON_PAGE1_CALL_ALERT_MENU, 1, kCallAlertMenu.codes},
    {IDC_DMR_COMMON_PAGE1_RADIO_CHECK_MENU, 1, kRadioCheckMenu.codes},
    {IDC_DMR_COMMON_PAGE1_REMOTE_MONITOR_MENU, 1, kRemoteMonitorMenu.codes},
    {Page::kRadioEnableMenu, 1, kRadioEnableMenuCodes.codes},
    {Page::kRadioDisableMenu, 1, kRadioDisableMenuCodes.codes},
    {IDC_DMR_COMMON_PAGE1_EDIT_MENU, 1, kEditMenu.codes},
    {IDC_DMR_COMMON_PAGE1_MANUAL_DIAL_MENU, 1, kManualDialMenu.codes},
    {kPrintMarkerId, 0, kMarker.codes},
    {IDC_DMR_COMMON_PAGE1_TX_SYNC_WAKEUP_TOT_LABEL, 0, kWakeupTot.codes},
    {IDC_DMR_COMMON_PAGE1_TX_SYNC_WAKEUP_TOT, 1, kWakeupTot.codes},
    {IDC_DMR_COMMON_PAGE1_TX_WAKEUP_MSG_LIMIT_LABEL, 0, kMsgLimit.codes},
    {IDC_DMR_COMMON_PAGE1_TX_WAKEUP_MSG_LIMIT, 1, kMsgLimit.codes},
    {IDC_DMR_COMMON_PAGE1_PRIVACY_TYPE_LABEL, 0, kPrivacyType.codes},
    {IDC_DMR_COMMON_PAGE1_PRIVACY_TYPE, 1, kPrivacyType.codes},
    {IDC_DMR_COMMON_PAGE1_BASIC_PRIVACY_KEY_LABEL, 0, kBasicKey.codes},
    {IDC_DMR_COMMON_PAGE1_BASIC_PRIVACY_KEY, 1, kBasicKey.codes},
    {IDC_DMR_COMMON_PAGE1_CAI_NETWORK_LABEL, 0, kCaiNetworkCodes.codes},
    {Page::kCaiNetwork, 1, kCaiNetworkCodes.codes},
    {IDC_DMR_COMMON_PAGE1_CAI_GROUP_NETWORK_LABEL, 0, kCaiGroupCodes.codes},
    {Page::kCaiGroupNetwork, 1, kCaiGroupCodes.codes},
    {IDC_DMR_COMMON_PAGE1_GATEWAY_ID_LABEL, 0, kGateway.codes},
    {Page::kGatewayId, 1, kGateway.codes},
    {kRestrictionEndId, 0, nullptr},
};

// Walks the table from the top and gives the first row of the control, or null when the control
// has none.
const RestrictionEntry* FindRow(int controlId) {
    for (const RestrictionEntry* row = kRestriction; row->controlId != kRestrictionEndId; ++row)
        if (row->controlId == controlId)
            return row;
    return nullptr;
}

// The cast is unchecked, so the id must be that of a combo box on the page; callers use the result
// directly.
CComboBox* Combo(CWnd* page, int id) {
    return static_cast<CComboBox*>(page->GetDlgItem(id));
}

// A field's text as a number: empty reads 0; false for any other text
// that is not wholly a decimal number.
bool ReadNumber(const std::string& text, long long* value) {
    // An empty text counts as a successful read, so a caller that must tell an empty field from a
    // typed 0 has to look at the text itself, as ReadIdField does.
    if (text.empty()) {
        *value = 0;
        return true;
    }
    return ParseWholeLong(text, 10, value);
}

// A number typed into an edit and stored before the edit lost the focus is
// brought into the edit's range as leaving it would.
long long ClampToEditRange(int editId, long long value) {
    // The edit must have a row in kEditFormats, because the format found is dereferenced. With the
    // gateway ID's range of 1 to 65535, a typed 70000 gives 65535 and a typed 0 gives 1.
    const HEditFormat* format = FindEditFormat(kEditFormats, editId);
    return std::clamp(value, static_cast<long long>(format->min), static_cast<long long>(format->max));
}

// Contacts count from 0 in the image and from 1 on the page, so contact 4 shows as "5". The "-"
// for no contact is not a number, so ReadNumber refuses it and BuildCallKeyTypeTable falls back to
// the stored contact.
std::string ContactText(std::uint32_t contact) {
    return contact == kNoCallKeyContact ? std::string("-") : std::to_string(contact + 1);
}

} // namespace

CDmrCommonPage1Dlg::CDmrCommonPage1Dlg(CDmrCommonDlg* container, RadioDataImage* image)
    : SettingsPage(IDD, container, image, {kCombos, kBindings, kEditFormats, kRestriction}),
      m_owner(container) {
    // One handler serves the whole id span from the preamble combo to the last call type;
    // OnComboChange itself picks out the call types, which need more work than the others.
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_DMR_COMMON_PAGE1_TX_PREAMBLE_DURATION,
                     IDC_DMR_COMMON_PAGE1_CALL_5_TYPE, &CDmrCommonPage1Dlg::OnComboChange);
    ON_CONTROL_RANGE(EN_KILLFOCUS, kRadioId, kGatewayId, &CDmrCommonPage1Dlg::OnEditKillFocus);
    ON_BN_CLICKED(kOverWrite, &CDmrCommonPage1Dlg::OnOverWriteClick);
    ON_WM_CTLCOLOR(&CDmrCommonPage1Dlg::OnCtlColor);
    ON_WM_SETCURSOR(&CDmrCommonPage1Dlg::OnSetCursor);
    ON_CONTROL_RANGE(EN_SETFOCUS, kFirstContactField, kLastContactField,
                     &CDmrCommonPage1Dlg::OnContactFieldFocus);
}

// The call types are translated under each call key's combo before the
// lists are built from them.
BOOL CDmrCommonPage1Dlg::OnInitDialog() {
    // This is the full table of call types, and its rows are changed in place. StoreCombos later
    // finds the chosen type by comparing labels with this same table, so the labels here and those
    // in the combos must be in the same language. The base texts are saved before the first
    // translation touches them.
    OptionItem* types = DmrCallKeyTypeOptions().data();
    SaveOptionBaseTexts(types);
    for (const DmrCallKey& key : kDmrCallKeys)
        TranslateOptionTable(MakeRid(0, IDD, key.typeCombo), types);
    SettingsPage::OnInitDialog();
    CSpinButtonCtrl* upDown = static_cast<CSpinButtonCtrl*>(GetDlgItem(kUdpPortUpDown));
    // The arrows keep to the same limits as the edit's format. The 32-bit call is needed because
    // 65535 does not fit the signed 16-bit limits of the older range message.
    if (upDown)
        upDown->SetRange32(static_cast<int>(kLowestUdpPort), 65535);
    return TRUE;
}

std::unique_ptr<CRestraction> CDmrCommonPage1Dlg::MakeRestraction() {
    return std::make_unique<CDmrCommonPage1Dlg_Restraction>(this, m_image);
}

void CDmrCommonPage1Dlg::ApplyRestrictions() {
    // The rules object is made anew for each pass and lives until the method returns; the table
    // function gets a plain pointer to it. The variant is read again from the image each time, so
    // the pass follows what the image holds now.
    const std::unique_ptr<CRestraction> rules = MakeRestraction();
    ApplyRestrictionTable(GetRadioVariant(m_image), kRestriction, rules.get());
}

OptionTable& CDmrCommonPage1Dlg::BuildCallKeyTypeTable(const DmrCallKey& key) {
    // The contact shown in the field comes before the stored one, so the list fits what the user
    // sees: "5" gives contact 4. An empty field, a 0 or the "-" leaves the stored contact in
    // place.
    long long shown = 0;
    int contact = static_cast<int>(StoredCallKeyContact(m_image, key));
    if (ReadNumber(GetDlgItemText(key.contactField), &shown) && shown != 0)
        contact = static_cast<int>(shown - 1);
    // The reference leads to the list shared by the call keys. The next build overwrites it, so a
    // caller must finish with it before it turns to another key.
    OptionTable& list = DmrCallKeyTypeList();
    BuildCallKeyTypeList(contact, m_image, &list);
    return list;
}

void CDmrCommonPage1Dlg::FillCallTypeCombo(const DmrCallKey& key) {
    FillComboTranslated(BuildCallKeyTypeTable(key).data(), Combo(this, key.typeCombo), IDD, 0, 0);
}

void CDmrCommonPage1Dlg::FillCombos() {
    // The base fills the combos named in kCombos; the call types come on top, each from a list
    // built for its own key.
    SettingsPage::FillCombos();
    for (const DmrCallKey& key : kDmrCallKeys)
        FillCallTypeCombo(key);
}

void CDmrCommonPage1Dlg::LoadFromImage() {
    // The controls are first paired with their getters, then the text fields are set, then the
    // base loads the rows of kBindings. What follows covers the combos that have no binding, and
    // the Over Write tick comes last because it decides whether the radio ID can be edited.
    MarkOwnControlsNotHeld();
    LoadTextFields();
    SettingsPage::LoadFromImage();
    LoadCallTypes();
    // The networks show the nearest row of a value out of their range, and
    // nothing while their bytes are erased.
    const int network = std::clamp(static_cast<int>(GetDmrCommonCaiNetwork(m_image)), 1, 126);
    // The clamp serves only the lookup: a stored 200 selects the row of 126 and a stored 0 that of
    // 1. A selection of -1 leaves the combo blank, which StoreCombos reads as no choice, so erased
    // bytes are not written over.
    Combo(this, kCaiNetwork)
        ->SetCurSel(IsErasedFieldValue(GetDmrCommonCaiNetwork, m_image)
                        ? -1
                        : FindOptionIndex(static_cast<std::uint32_t>(network), kCaiNetwork));
    // Works like the network above with its own limits: a stored 0 selects the row of 225, a
    // stored 250 that of 239.
    const int group = std::clamp(static_cast<int>(GetDmrCommonCaiGroupNetwork(m_image)), 225, 239);
    Combo(this, kCaiGroupNetwork)
        ->SetCurSel(IsErasedFieldValue(GetDmrCommonCaiGroupNetwork, m_image)
                        ? -1
                        : FindOptionIndex(static_cast<std::uint32_t>(group), kCaiGroupNetwork));
    Combo(this, kMaxPduSize)->SetCurSel(FindOptionIndex(GetDmrCommonMaxTxPduSize(m_image), kMaxPduSize));
    // The tick reflects the program-wide g_RadioIdOverwrite and not the image; the container
    // writes it back after it has stored this page.
    CheckDlgButton(kOverWrite, g_RadioIdOverwrite ? BST_CHECKED : BST_UNCHECKED);
    // Setting the tick from code sends no click message, so the handler is called by hand to
    // enable or disable the radio ID field.
    OnOverWriteClick();
}

void CDmrCommonPage1Dlg::MarkOwnControlsNotHeld() {
    // These controls have no row in kBindings, so each is registered here with the getter of its
    // setting. The store methods ask IsNotHeld about each of them before writing, so a new control
    // that the page handles itself needs an entry here as well as its own load and store code.
    const std::pair<int, FieldGetter> own[] = {{kRadioId, GetDmrCommonRadioId},
                                               {kTmsUdpPort, GetDmrCommonTmsUdpPort},
                                               {kGatewayId, GetDmrCommonGatewayId},
                                               {kCaiNetwork, GetDmrCommonCaiNetwork},
                                               {kCaiGroupNetwork, GetDmrCommonCaiGroupNetwork},
                                               {kMaxPduSize, GetDmrCommonMaxTxPduSize}};
    for (const auto& [control, get] : own)
        HoldsOwnSetting(control, get);
    for (const DmrCallKey& key : kDmrCallKeys) {
        HoldsOwnSetting(key.contactField, *key.contact);
        HoldsOwnSetting(key.typeCombo, key.getType);
        HoldsOwnSetting(key.messageField, key.getMessage);
    }
}

// A radio ID of 0, a gateway ID of 0 and a port below 1024 show empty, and
// so does each of them (and a call key's text message) while its bytes are
// erased.
void CDmrCommonPage1Dlg::LoadTextFields() {
    const std::uint32_t radioId = GetDmrCommonRadioId(m_image);
    // An empty field is stored as 0 again, so a radio ID of 0 comes through a load and a store
    // unchanged; erased bytes are kept apart from it by KeepsErased.
    SetDlgItemText(kRadioId, radioId == 0 || IsErasedFieldValue(GetDmrCommonRadioId, m_image)
                                 ? std::string()
                                 : std::to_string(radioId));
    // A stored port of 80 shows as empty, and an empty port field is stored as 5007, so such a
    // port changes at the next store even when the user leaves the field alone.
    const std::uint32_t port = GetDmrCommonTmsUdpPort(m_image);
    SetDlgItemText(kTmsUdpPort, port < kLowestUdpPort || IsErasedFieldValue(GetDmrCommonTmsUdpPort, m_image)
                                    ? std::string()
                                    : std::to_string(port));
    for (const DmrCallKey& key : kDmrCallKeys) {
        SetDlgItemText(key.contactField, ContactText(StoredCallKeyContact(m_image, key)));
        // Stored message numbers count from 0 and the field counts from 1: a stored 0 shows as
        // "1", and StoreTextFields takes the 1 off again.
        SetDlgItemText(key.messageField, IsErasedFieldValue(key.getMessage, m_image)
                                             ? std::string()
                                             : std::to_string(key.getMessage(m_image) + 1));
    }
    const std::uint32_t gateway = GetDmrCommonGatewayId(m_image);
    SetDlgItemText(kGatewayId, gateway == 0 || IsErasedFieldValue(GetDmrCommonGatewayId, m_image)
                                   ? std::string()
                                   : std::to_string(gateway));
}

// Each call key's list follows its stored contact; the stored type selects
// the first row of its key.
void CDmrCommonPage1Dlg::LoadCallTypes() {
    for (const DmrCallKey& key : kDmrCallKeys) {
        // The row found here is an index into a list built for the stored contact. It fits the
        // combo only if the combo was filled for that same contact, so both must use the same
        // builder.
        OptionTable& list = DmrCallKeyTypeList();
        BuildCallKeyTypeList(static_cast<int>(StoredCallKeyContact(m_image, key)), m_image, &list);
        Combo(this, key.typeCombo)
            ->SetCurSel(IsErasedFieldValue(key.getType, m_image)
                            ? -1
                            : FindOptionRowByKey(list.data(), static_cast<int>(key.getType(m_image))));
    }
}

void CDmrCommonPage1Dlg::StoreToImage() {
    // This also runs while the page stays open, each time a call type changes, and so it must be
    // repeatable. Values are brought into range on their way to the image; the texts in the edits
    // are left as typed.
    StoreTextFields();
    SettingsPage::StoreToImage();
    StoreCombos();
}

// The contacts went into the image when they were chosen. A text that is
// not wholly a number keeps the stored value, and an empty field over
// erased bytes keeps them erased. Each field is named as the page shows it
// ("Radio ID", "Text Message of Call 1") for the box that tells a refused
// OK.
void CDmrCommonPage1Dlg::StoreTextFields() {
    long long value = 0;
    {
        // The braces end each name before the next one is made, so a name covers just the write in
        // its own block.
        const NamedDirectEdit named(m_image, ControlLabelWords(this, kRadioId));
        // The order of the tests matters: a setting that is not held is left alone first, then an
        // empty field over erased bytes, and only then is the text read. If one of these stops the
        // chain, the setter is not called.
        if (!IsNotHeld(kRadioId) && !KeepsErased(kRadioId, GetDmrCommonRadioId) &&
            ReadIdField(kRadioId, &value))
            SetDmrCommonRadioId(m_image, static_cast<std::uint32_t>(value));
    }
    {
        const NamedDirectEdit named(m_image, ControlLabelWords(this, kTmsUdpPort));
        // Typed texts end up as follows: "80" is stored as 5007, "1024" stays, "70000" becomes
        // 65535. An empty field reads 0 and gives 5007, except over erased bytes, where nothing is
        // written.
        if (!IsNotHeld(kTmsUdpPort) && !KeepsErased(kTmsUdpPort, GetDmrCommonTmsUdpPort) &&
            ReadNumber(GetDlgItemText(kTmsUdpPort), &value))
            SetDmrCommonTmsUdpPort(m_image,
                                   static_cast<std::uint32_t>(value < kLowestUdpPort
                                                                  ? kDefaultUdpPort
                                                                  : ClampToEditRange(kTmsUdpPort, value)));
    }
    for (const DmrCallKey& key : kDmrCallKeys) {
        const NamedDirectEdit named(m_image, CallKeyWords(key, IDC_DMR_COMMON_PAGE1_TEXT_MESSAGE_HEADING));
        if (!IsNotHeld(key.messageField) && !KeepsErased(key.messageField, key.getMessage) &&
            ReadNumber(GetDlgItemText(key.messageField), &value))
            key.setMessage(m_image, static_cast<std::uint32_t>(value - 1));
    }
    const NamedDirectEdit named(m_image, ControlLabelWords(this, kGatewayId));
    if (!IsNotHeld(kGatewayId) && !KeepsErased(kGatewayId, GetDmrCommonGatewayId) &&
        ReadIdField(kGatewayId, &value))
        SetDmrCommonGatewayId(m_image, static_cast<std::uint32_t>(value));
}

// A setting of a call key's row, as the page names it: "Type of Call 1".
std::string CDmrCommonPage1Dlg::CallKeyWords(const DmrCallKey& key, int headingId) {
    // The row's name comes from the label of the contact field even when the setting is the type
    // or the text message; the heading supplies the other half.
    return SettingOfRow(HeadingWords({}, GetDlgItemText(headingId)),
                        ControlLabelWords(this, key.contactField));
}

bool CDmrCommonPage1Dlg::KeepsErased(int editId, FieldGetter get) {
    // Both conditions are needed. A number typed over erased bytes must be stored, and a field the
    // user emptied over real bytes must be stored too, as 0 for an ID or as the default for the
    // port.
    return GetDlgItemText(editId).empty() && IsErasedFieldValue(get, m_image);
}

// An ID field left empty stores 0 (no ID); a number typed is brought into
// the field's range as leaving the field would, also when OK comes first.
bool CDmrCommonPage1Dlg::ReadIdField(int editId, long long* value) {
    const std::string text = GetDlgItemText(editId);
    if (!ReadNumber(text, value))
        return false;
    // The text is tested and not the number, because an empty field and a typed 0 both read as 0.
    // The empty field stays 0, while a typed 0 is raised to the lowest ID, 1.
    if (!text.empty())
        *value = ClampToEditRange(editId, *value);
    return true;
}

// The call types are told by their labels among all call types. Without a
// choice a setting keeps its value, except the PDU size, which becomes 500.
void CDmrCommonPage1Dlg::StoreCombos() {
    for (const DmrCallKey& key : kDmrCallKeys) {
        const NamedDirectEdit named(m_image, CallKeyWords(key, IDC_DMR_COMMON_PAGE1_TYPE_HEADING));
        // The combo was filled from a list made for the key's contact, so its row number cannot be
        // used as an index into the full table; the lookup goes by label instead.
        const int type = GetComboSelKey(Combo(this, key.typeCombo), DmrCallKeyTypeOptions().data());
        if (type != kOptionEnd && !IsNotHeld(key.typeCombo))
            key.setType(m_image, static_cast<std::uint32_t>(type));
    }
    {
        const NamedDirectEdit named(m_image, ControlLabelWords(this, kCaiNetwork));
        const int network = GetComboSelKey(Combo(this, kCaiNetwork), DmrCaiNetworkOptions().data());
        if (network != kOptionEnd && !IsNotHeld(kCaiNetwork))
            SetDmrCommonCaiNetwork(m_image, static_cast<std::uint32_t>(network));
    }
    {
        const NamedDirectEdit named(m_image, ControlLabelWords(this, kCaiGroupNetwork));
        const int group = GetComboSelKey(Combo(this, kCaiGroupNetwork), DmrCaiGroupNetworkOptions().data());
        if (group != kOptionEnd && !IsNotHeld(kCaiGroupNetwork))
            SetDmrCommonCaiGroupNetwork(m_image, static_cast<std::uint32_t>(group));
    }
    // A size the radio never had stays so; any other blank is the default size.
    const NamedDirectEdit named(m_image, ControlLabelWords(this, kMaxPduSize));
    const int size = GetComboSelKey(Combo(this, kMaxPduSize), DmrMaxPduSizeOptions().data());
    if (IsNotHeld(kMaxPduSize))
        return;
    // Only a blank combo over erased bytes skips the write. A blank over real bytes writes 500,
    // and a chosen size is written whatever the bytes were.
    if (size != kOptionEnd || !IsErasedFieldValue(GetDmrCommonMaxTxPduSize, m_image))
        SetDmrCommonMaxTxPduSize(m_image,
                                 static_cast<std::uint32_t>(size == kOptionEnd ? kDefaultPduSize : size));
}

std::string CDmrCommonPage1Dlg::CheckCallKeyContacts() {
    for (const DmrCallKey& key : kDmrCallKeys) {
        // The image is asked and not the fields, because PickContact stores a contact as soon as
        // it is chosen. Numbers from kContactCount upwards name no contact and are kept away from
        // the type lookup. PickContact offers no All Call contact, but a key may already hold one.
        const std::uint32_t contact = StoredCallKeyContact(m_image, key);
        if (contact < kContactCount && GetContactTxIdType(m_image, static_cast<int>(contact)) == kAllCallType)
            return LoadTranslatedString(kAllCallText);
    }
    // An empty result tells the container's OnOK to go on storing; the first key that calls an All
    // Call contact ends the loop with the message instead.
    Invalidate();
    return {};
}

bool CDmrCommonPage1Dlg::IsOverWriteTicked() {
    return IsDlgButtonChecked(kOverWrite) == BST_CHECKED;
}

// A new call type is stored with the whole page at once, so that the rules
// see it.
void CDmrCommonPage1Dlg::OnComboChange(UINT id) {
    // FindDmrCallKey also answers for a key's contact and message fields, so the id is compared
    // with the type combo as well before anything is stored.
    const DmrCallKey* key = FindDmrCallKey(static_cast<int>(id));
    if (key && static_cast<int>(id) == key->typeCombo) {
        StoreToImage();
        // The repaint is needed because OnCtlColor colours the text message field by the stored
        // type, which has just changed.
        Invalidate();
    }
    ApplyRestrictions();
    ShowRelatedItems(MakeRid(0, IDD, static_cast<int>(id)));
}

void CDmrCommonPage1Dlg::RefillCallType(const DmrCallKey& key) {
    // Windows sends no selection message when code refills a combo, so the change handler is
    // called directly after the fill. It stores the page and applies the rules as if the user had
    // chosen a type.
    FillCallTypeCombo(key);
    OnComboChange(static_cast<UINT>(key.typeCombo));
}

// The contacts offered and the one chosen are the key's Contact No.
void CDmrCommonPage1Dlg::PickContact(const DmrCallKey& key) {
    const NamedDirectEdit named(m_image, CallKeyWords(key, IDC_DMR_COMMON_PAGE1_CONTACT_NO_HEADING));
    long long shown = 0;
    ReadNumber(GetDlgItemText(key.contactField), &shown);
    // A field showing "7" gives contact 6. With no contact shown, the value is kNoCallKeyContact
    // as an int, so that it can be compared with the row keys below.
    const int current = shown > 0 ? static_cast<int>(shown - 1) : static_cast<int>(kNoCallKeyContact);
    // Group and private contacts only: an All Call contact cannot be called by a key.
    OptionTable contacts;
    for (int contact = 0; contact < kContactCount; ++contact)
        if (IsContactInUse(m_image, static_cast<std::uint32_t>(contact)) &&
            GetContactTxIdType(m_image, contact) != kAllCallType)
            contacts.push_back({contact, "", ""});
    // The table is handed on as a bare pointer without a length, so this row is what marks its
    // end.
    contacts.push_back({kOptionEnd, "", ""});
    BuildOptionTableWithDisable(&m_chooserRows, contacts.data(), kContactCount, m_image);
    int chosen = 0;
    const std::string title = FormatString("Contact No. (Call %d)", key.number);
    if (RunPopupDlg(m_chooserRows.data(), title, &chosen,
                    FindOptionRowByKey(m_chooserRows.data(), current)) == IDOK) {
        // The popup returns a row number, not a contact. Unused and All Call contacts have no row
        // of their own, so the contact has to be taken from the key of the chosen row.
        const int contact = m_chooserRows[static_cast<std::size_t>(chosen)].key;
        // The image and the field must both hold the new contact before the type list is refilled.
        // The builder reads the field first, but for "-" it falls back to the image and would
        // otherwise still find the old contact.
        StoreCallKeyContact(m_image, key, static_cast<std::uint32_t>(contact));
        SetDlgItemText(key.contactField, ContactText(static_cast<std::uint32_t>(contact)));
        // Choosing the same contact again leaves the key's call type as it is, since a refill
        // rebuilds the combo.
        if (contact != current)
            RefillCallType(key);
        if (auto* field = dynamic_cast<CEdit*>(GetDlgItem(key.contactField)))
            field->SetSel(0, -1);
    }
    // This runs after Cancel too, so the rules and the related items follow the field that was
    // clicked in either case.
    ApplyRestrictions();
    ShowRelatedItems(MakeRid(0, IDD, key.contactField));
}

void CDmrCommonPage1Dlg::PickTextMessage(const DmrCallKey& key) {
    long long shown = 0;
    ReadNumber(GetDlgItemText(key.messageField), &shown);
    OptionTable messages;
    for (int message = 0; message < kTextMessageChoices; ++message)
        messages.push_back({message, "", ""});
    // As with the contacts, this row ends a table that is passed without its length.
    messages.push_back({kOptionEnd, "", ""});
    BuildTextMessageOptionTable(messages.data(), m_image, &m_chooserRows);
    int chosen = 0;
    const std::string title = FormatString("Text Message (Call %d)", key.number);
    const CSize size(kTextMessageChooserWidth, kTextMessageChooserHeight);
    // The preselected row is the field's number less 1, so "3" opens the list on row 2. This
    // relies on the rows being in message order from 0.
    if (RunPopupDlg(m_chooserRows.data(), title, &chosen, static_cast<int>(shown - 1), 0, &size,
                    kTextMessageColumnWidth) != IDOK)
        return;
    key.setMessage(m_image, static_cast<std::uint32_t>(m_chooserRows[static_cast<std::size_t>(chosen)].key));
    // The text is read back from the image and not taken from the chosen row, so the field shows
    // what was really stored.
    SetDlgItemText(key.messageField, std::to_string(key.getMessage(m_image) + 1));
}

// Call keys 4 and 5 and the text messages open their choosers only on a
// radio that shows text messages, and only while their field is enabled.
const DmrCallKey* CDmrCommonPage1Dlg::ChooserKey(HWND window, bool* contact) {
    const bool withMessages = HasCallKeyTextMessages(m_image);
    for (const DmrCallKey& key : kDmrCallKeys) {
        if (key.number > 3 && !withMessages)
            continue;
        for (const bool isContact : {true, false}) {
            if (!isContact && !withMessages)
                continue;
            CWnd* field = GetDlgItem(isContact ? key.contactField : key.messageField);
            // The message being filtered carries only a window handle, so each key's fields are
            // compared by handle until one matches.
            if (field && field->GetSafeHwnd() == window && field->IsWindowEnabled()) {
                *contact = isContact;
                // The flag for contact or message is set only on a match; when no key is found,
                // the caller's value is left untouched.
                return &key;
            }
        }
    }
    return nullptr;
}

void CDmrCommonPage1Dlg::RunChooser(const DmrCallKey& key, bool contact) {
    if (contact)
        PickContact(key);
    else
        PickTextMessage(key);
}

// Enter, a click or a double click on a contact or text message field opens
// its chooser. Enter opens a combo's list and goes on in an edit; anywhere
// else it does nothing.
BOOL CDmrCommonPage1Dlg::PreTranslateMessage(MSG* pMsg) {
    const bool enter = pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN;
    if (enter || pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONDBLCLK) {
        bool contact = true;
        if (const DmrCallKey* key = ChooserKey(pMsg->hwnd, &contact)) {
            // A single click is swallowed below and does not reach the edit, so the focus has to
            // be moved here by hand.
            if (pMsg->message == WM_LBUTTONDOWN)
                GotoDlgCtrl(GetDlgItem(contact ? key->contactField : key->messageField));
            RunChooser(*key, contact);
            return TRUE;
        }
    }
    // Returning TRUE ends the handling of Enter here, so it does not go on to the dialog and press
    // its default button.
    if (enter && !IsComboBoxWindow(pMsg->hwnd) && !IsWindowClass("Edit", pMsg->hwnd))
        return TRUE;
    return SettingsPage::PreTranslateMessage(pMsg);
}

void CDmrCommonPage1Dlg::OnOverWriteClick() {
    // The radio ID can be typed over only while Over Write is ticked. This concerns typing alone:
    // StoreTextFields still writes the field's text when it is disabled.
    if (CWnd* radioId = GetDlgItem(kRadioId))
        radioId->EnableWindow(IsOverWriteTicked());
}

void CDmrCommonPage1Dlg::OnEditKillFocus(UINT id) {
    // The id range of this handler may take in controls that are not such edits; the checked cast
    // passes them over.
    if (auto* edit = dynamic_cast<HEditBase*>(GetDlgItem(static_cast<int>(id))))
        edit->NormalizeText();
}

// The contact fields, and a text message field that applies, read as input
// fields, black on white, though they only open choosers.
bool CDmrCommonPage1Dlg::LooksLikeInput(int controlId) {
    const DmrCallKey* key = FindDmrCallKey(controlId);
    if (!key || (key->number > 3 && !HasCallKeyTextMessages(m_image)))
        return false;
    if (controlId == key->contactField)
        return true;
    // Both values come from the image and not from the combo, so the field changes its look only
    // once OnComboChange has stored a new type. A key without a contact does not get the white
    // field.
    return controlId == key->messageField && StoredCallKeyContact(m_image, *key) != kNoCallKeyContact &&
           key->getType(m_image) == kAllCallType;
}

BOOL CDmrCommonPage1Dlg::OnSetCursor(CWnd* window, UINT, UINT) {
    const int id = window ? window->GetDlgCtrlID() : 0;
    // A missing window counts as id 0, which lies outside the range and goes to the default
    // handling.
    if (id < kFirstContactField || id > kLastContactField)
        return Default() != 0 ? TRUE : FALSE;
    // An edit would show the text cursor; the arrow tells the user that this one is clicked and
    // not typed in. TRUE keeps the default handling from setting the cursor again.
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
}

void CDmrCommonPage1Dlg::OnContactFieldFocus(UINT id) {
    // An edit creates its caret when it takes the focus, and the focus notice comes after that, so
    // the caret can be removed here.
    DestroyCaret();
    ShowRelatedItems(MakeRid(0, IDD, static_cast<int>(id)));
}

HBRUSH CDmrCommonPage1Dlg::OnCtlColor(CDC* dc, CWnd* control, UINT) {
    if (!control || !LooksLikeInput(control->GetDlgCtrlID()))
        return nullptr;
    dc->SetTextColor(RGB(0, 0, 0));
    // The text is drawn without a background of its own, so the brush returned below shows through
    // behind it. Windows uses that brush after this method has returned, so it must be a member
    // and not a local.
    dc->SetBkMode(TRANSPARENT);
    return m_whiteBrush;
}

// Radio Enable and Radio Disable Menu show each other's live state.
void CDmrCommonPage1Dlg::ShowRelatedItems(int rid) {
    // The other switch is read from its tick and not from the image, which may lag behind until
    // the page is stored. The code is set before the base call so that it is in place when the
    // items are shown; without a pane the base call still runs.
    RelatedItemsPane* pane = m_owner->Related().Table();
    // The control's id is the last four decimal digits of the rid, so ids on this page must stay
    // below 10000.
    const int control = rid % 10000;
    if (pane && control == kRadioEnableMenu)
        pane->SetCurrentCode(InvertedCheckValue(kRadioDisableMenu));
    else if (pane && control == kRadioDisableMenu)
        pane->SetCurrentCode(InvertedCheckValue(kRadioEnableMenu));
    SettingsPage::ShowRelatedItems(rid);
}

void CDmrCommonPage1Dlg::BuildHtml(std::string& out, RadioDataImage* image) {
    // GetControlHtmlText carries this value from one control to the next, so each print has to
    // start it again at 0.
    m_lastPrintedCheck = 0;
    // A check box has no label row in kPrintOrder, so its row is repeated: one visit prints the
    // caption and the other its state. The doubled table is a temporary that lives until this call
    // returns.
    BuildControlTableHtml(out, image, 2, WithCheckBoxRowsTwice(kPrintOrder, this).data());
}

bool CDmrCommonPage1Dlg::IsFullRowControl(int controlId) {
    return controlId == kPrintMarkerId;
}

void CDmrCommonPage1Dlg::GetControlHtmlText(std::string& out, int controlId) {
    // The marker stands for no real control, so it gives no text; its content comes from
    // BuildFullRowHtml.
    if (controlId == kPrintMarkerId)
        out.clear();
    else if (!PrintCheckBoxCaption(this, controlId, &m_lastPrintedCheck, &out))
        SettingsPage::GetControlHtmlText(out, controlId);
}

// The call keys the radio shows: a row each of its label, contact, type
// and, where shown, text message, under the group's title and the column
// headers (the text message column has none).
void CDmrCommonPage1Dlg::BuildFullRowHtml(std::string& out, RadioDataImage* image) {
    constexpr int kColumns = 4;
    // Without an image the rows are chosen as for variant 0.
    const int variant = image ? GetRadioVariant(image) : 0;
    // Each tag object opens its element when made and closes it when its block ends, so the braces
    // here are what nests the HTML; moving one changes the structure of the table.
    HtmlTag table(&out, "table", "width=\"100%\"");
    { HtmlTag colgroup(&out, "colgroup", FormatString("span=\"%d\"", kColumns)); }
    {
        HtmlTag row(&out, "tr");
        HtmlTag header(&out, "th", FormatString("colspan=\"%d\"", kColumns));
    }
    {
        HtmlTag row(&out, "tr");
        HtmlTag header(&out, "th", FormatString("colspan=\"%d\"", kColumns));
        // Titles and headings are taken from the live controls, so the print uses the words on the
        // page.
        out += GetDlgItemText(kCallKeyGroup);
    }
    {
        HtmlTag row(&out, "tr");
        {
            HtmlTag corner(&out, "th", "class=\"borderless\"");
            out += "&nbsp;";
        }
        {
            HtmlTag contact(&out, "th");
            out += GetDlgItemText(IDC_DMR_COMMON_PAGE1_CONTACT_NO_HEADING);
        }
        {
            HtmlTag type(&out, "th");
            out += GetDlgItemText(IDC_DMR_COMMON_PAGE1_TYPE_HEADING);
        }
    }
    for (const DmrCallKey& key : kDmrCallKeys) {
        // The label decides for the whole row: a key whose label is not printed, such as call 5
        // with its hide code, leaves no empty row behind.
        if (!IsControlPrintable(variant, *FindRow(key.label), restriction.get()))
            continue;
        HtmlTag row(&out, "tr");
        std::string text;
        for (const int id : {key.label, key.contactField, key.typeCombo, key.messageField}) {
            // Each cell is tested by itself, so a radio without text messages gets rows of three
            // cells, in step with the three headings above.
            if (!IsControlPrintable(variant, *FindRow(id), restriction.get()))
                continue;
            SettingsPage::GetControlHtmlText(text, id);
            HtmlTag cell(&out, "td");
            // Only the label gets a colon; the other cells hold the plain text of their control.
            out += id == key.label ? text + ":" : text;
        }
    }
}
