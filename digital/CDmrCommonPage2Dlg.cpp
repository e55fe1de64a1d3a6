#include "digital/CDmrCommonPage2Dlg.h"

#include "data/fields/signalling/DigitalFields.h"
#include "digital/CDmrCommonDlg.h"
#include "digital/CDmrCommonPage2Dlg_Restraction.h"
#include "digital/DmrOptionTables.h"
#include "platform/win/controls/CComboBox.h"
#include "resources/ResourceIds.h"
#include "settings/SettingsPrint.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/language/WindowTranslation.h"
#include "ui/related/RelatedItemsPane.h"

namespace {

using Page = CDmrCommonPage2Dlg;

// The LED colour and the repeat time are listed here for their options but have no row in
// kBindings, so LoadFromImage and StoreToImage below must move their values themselves.
constexpr ComboEntry kCombos[] = {
    {Page::kRemoteMonitorDuration, DmrRemoteMonitorDurationOptions},
    {Page::kLedMode, DmrLedModeOptions},
    {Page::kLedColor, DmrLedColorOptions},
    {Page::kAlertMode, DmrAlertModeOptions},
    {Page::kRepeatTime, DmrAlertRepeatOptions},
    {IDC_DMR_COMMON_PAGE2_ALERT_BEEP_LEVEL, DmrAlertBeepLevelOptions},
    {IDC_DMR_COMMON_PAGE2_ACK_DECODE_TIME, DmrAckDecodeTimeOptions},
};

// The LED colour and the repeat time follow their modes (the page's own
// code); the switches are disable flags, ticked for 0.
constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingKind kCheck = BindingKind::InvertedCheck;
constexpr BindingEntry kBindings[] = {
    {Page::kRemoteMonitorDuration, kCombo, GetDmrCommonRemoteMonitorDuration,
     SetDmrCommonRemoteMonitorDuration},
    {Page::kLedMode, kCombo, GetDmrCommonDecodeLedMode, SetDmrCommonDecodeLedMode},
    {Page::kAlertMode, kCombo, GetDmrCommonDecodeAlertMode, SetDmrCommonDecodeAlertMode},
    {IDC_DMR_COMMON_PAGE2_ALERT_BEEP_LEVEL, kCombo, GetDmrCommonAlertBeepLevel, SetDmrCommonAlertBeepLevel},
    {IDC_DMR_COMMON_PAGE2_ACK_DECODE_TIME, kCombo, GetDmrCommonAckDecodeTime, SetDmrCommonAckDecodeTime},
    {Page::kRadioDisableDecode, kCheck, GetDmrCommonRadioDisableDecode, SetDmrCommonRadioDisableDecode},
    {Page::kRemoteMonitorDecode, kCheck, GetDmrCommonRemoteMonitorDecode, SetDmrCommonRemoteMonitorDecode},
    {Page::kEmgRemoteMonitorDecode, kCheck, GetDmrCommonEmgRemoteMonitorDecode,
     SetDmrCommonEmgRemoteMonitorDecode},
    {Page::kPrivateCallReceiveTone, kCheck, GetDmrCommonPrivateCallReceiveTone,
     SetDmrCommonPrivateCallReceiveTone},
    {IDC_DMR_COMMON_PAGE2_GROUP_CALL_RECEIVE_TONE, kCheck, GetDmrCommonGroupCallReceiveTone,
     SetDmrCommonGroupCallReceiveTone},
    {IDC_DMR_COMMON_PAGE2_ALL_CALL_RECEIVE_TONE, kCheck, GetDmrCommonAllCallReceiveTone,
     SetDmrCommonAllCallReceiveTone},
    {Page::kPrivateCallHangUpTone, kCheck, GetDmrCommonPrivateCallHangUpTone,
     SetDmrCommonPrivateCallHangUpTone},
    {IDC_DMR_COMMON_PAGE2_TEXT_MESSAGE_RECEIVE_TONE, kCheck, GetDmrCommonTextMessageReceiveTone,
     SetDmrCommonTextMessageReceiveTone},
};

// Every radio alike; each setting has an array of its own, which is how the
// print pairs a label with its control.
constexpr VariantCodes Same(std::uint8_t code) {
    // One code goes to all five variants, so a setting that has to differ on one radio needs its
    // own CodesByVariant call instead.
    return CodesByVariant(code, code, code, code, code);
}
constexpr VariantCodes kRadioDisable = Same(kRestrictLeave), kRemoteMonitor = Same(kRestrictLeave),
                       kEmgRemoteMonitor = Same(kRestrictLeave), kDuration = Same(kRestrictLeave),
                       kLedModeCodes = Same(kRestrictLeave), kLedColorCodes = Same(kRestrictLeave),
                       kAlertModeCodes = Same(kRestrictLeave), kRepeatCodes = Same(kRestrictLeave),
                       kBeepLevel = Same(kRestrictLeave), kAckTime = Same(kRestrictLeave),
                       kPrivateTone = Same(kRestrictRule), kGroupTone = Same(kRestrictRule),
                       kAllTone = Same(kRestrictRule), kHangUpTone = Same(kRestrictRule),
                       kTextTone = Same(kRestrictHide);

// A label row carries 0 and names the same codes array as its control's row, so a new setting with
// a label needs both rows and an array not used by another setting. The kRestrictionEndId row has
// to stay last.
constexpr RestrictionEntry kRestriction[] = {
    {Page::kRadioDisableDecode, 1, kRadioDisable.codes},
    {Page::kRemoteMonitorDecode, 1, kRemoteMonitor.codes},
    {Page::kEmgRemoteMonitorDecode, 1, kEmgRemoteMonitor.codes},
    {Page::kPrivateCallReceiveTone, 1, kPrivateTone.codes},
    {IDC_DMR_COMMON_PAGE2_GROUP_CALL_RECEIVE_TONE, 1, kGroupTone.codes},
    {IDC_DMR_COMMON_PAGE2_ALL_CALL_RECEIVE_TONE, 1, kAllTone.codes},
    {Page::kPrivateCallHangUpTone, 1, kHangUpTone.codes},
    {IDC_DMR_COMMON_PAGE2_TEXT_MESSAGE_RECEIVE_TONE, 1, kTextTone.codes},
    {IDC_DMR_COMMON_PAGE2_REMOTE_MONITOR_DURATION_LABEL, 0, kDuration.codes},
    {Page::kRemoteMonitorDuration, 1, kDuration.codes},
    {IDC_DMR_COMMON_PAGE2_DECODE_LED_MODE_LABEL, 0, kLedModeCodes.codes},
    {Page::kLedMode, 1, kLedModeCodes.codes},
    {IDC_DMR_COMMON_PAGE2_DECODE_LED_COLOR_LABEL, 0, kLedColorCodes.codes},
    {Page::kLedColor, 1, kLedColorCodes.codes},
    {IDC_DMR_COMMON_PAGE2_DECODE_ALERT_MODE_LABEL, 0, kAlertModeCodes.codes},
    {Page::kAlertMode, 1, kAlertModeCodes.codes},
    {IDC_DMR_COMMON_PAGE2_ALERT_REPEAT_TIME_LABEL, 0, kRepeatCodes.codes},
    {Page::kRepeatTime, 1, kRepeatCodes.codes},
    {IDC_DMR_COMMON_PAGE2_ALERT_BEEP_LEVEL_LABEL, 0, kBeepLevel.codes},
    {IDC_DMR_COMMON_PAGE2_ALERT_BEEP_LEVEL, 1, kBeepLevel.codes},
    {IDC_DMR_COMMON_PAGE2_ACK_DECODE_TIME_LABEL, 0, kAckTime.codes},
    {IDC_DMR_COMMON_PAGE2_ACK_DECODE_TIME, 1, kAckTime.codes},
    {kRestrictionEndId, 0, nullptr},
};

constexpr int kLedOff = 0;
// The alert mode key with which a repeat time counts; with another mode the repeat time is stored
// as 0.
constexpr int kRepeat = 3;

// The cast is unchecked, so the id must be that of a combo box on this page.
CComboBox* Combo(CWnd* page, int id) {
    return static_cast<CComboBox*>(page->GetDlgItem(id));
}

} // namespace

CDmrCommonPage2Dlg::CDmrCommonPage2Dlg(CDmrCommonDlg* container, RadioDataImage* image)
    : SettingsPage(IDD, container, image, {kCombos, kBindings, {}, kRestriction}), m_owner(container) {
    // One handler serves a whole range of ids, so the LED mode and alert mode combos must keep ids
    // between these two, or their dependent combos would stop following them.
    ON_CONTROL_RANGE(CBN_SELCHANGE, kRemoteMonitorDuration, IDC_DMR_COMMON_PAGE2_ACK_DECODE_TIME,
                     &CDmrCommonPage2Dlg::OnComboChange);
}

std::unique_ptr<CRestraction> CDmrCommonPage2Dlg::MakeRestraction() {
    return std::make_unique<CDmrCommonPage2Dlg_Restraction>(this, m_image);
}

// The "-----" that stands in for the colour is translated apart from the
// colours (sub-screen 1); the repeat time's stays as it is.
void CDmrCommonPage2Dlg::FillCombos() {
    OptionItem* blank = DmrLedColorBlank().data();
    SaveOptionBaseTexts(blank);
    TranslateOptionTable(MakeRid(1, IDD, kLedColor), blank);
    SettingsPage::FillCombos();
}

// Turns the combo's selection into a key of the given table, so the table must be the one the
// combo was last filled from. Callers treat kOptionEnd as no choice.
int CDmrCommonPage2Dlg::SelectedKey(int comboId, const OptionItem* table) {
    return GetComboSelKey(Combo(this, comboId), table);
}

// Swaps the whole list, not just the selection, and leaves the combo usable only with real
// colours. The key is the entry to select after filling.
void CDmrCommonPage2Dlg::ShowLedColors(bool colors, int key) {
    CComboBox* combo = Combo(this, kLedColor);
    if (colors)
        FillComboTranslated(DmrLedColorOptions().data(), combo, IDD, 0, key);
    else
        FillComboFromTable(combo, DmrLedColorBlank().data(), key);
    combo->EnableWindow(colors);
}

void CDmrCommonPage2Dlg::ShowRepeatTimes(bool times, int key) {
    CComboBox* combo = Combo(this, kRepeatTime);
    if (times)
        FillComboTranslated(DmrAlertRepeatOptions().data(), combo, IDD, 0, key);
    else
        FillComboFromTable(combo, DmrAlertRepeatBlank().data(), 0);
    combo->EnableWindow(times);
}

// The colour and the repeat time show what their modes allow: the stored
// colour (none while the LED is "-----"), the stored repeat time only with
// "Repeat", else the stand-in "-----".
void CDmrCommonPage2Dlg::LoadFromImage() {
    m_lastLedMode = static_cast<int>(GetDmrCommonDecodeLedMode(m_image));
    // Read even while the LED is off, so that the first change to a real mode can offer the stored
    // colour. With mode 0 and colour 2 stored, the combo shows no colour, yet choosing mode 1
    // selects colour 2.
    m_savedLedColor = static_cast<int>(GetDmrCommonDecodeLedColor(m_image));
    // The lists are put in place with kOptionEnd as the key, and the stored entries are selected
    // further down, once the right list is in each combo.
    ShowLedColors(m_lastLedMode != kLedOff, kOptionEnd);
    const int alertMode = static_cast<int>(GetDmrCommonDecodeAlertMode(m_image));
    ShowRepeatTimes(alertMode == kRepeat, kOptionEnd);
    SettingsPage::LoadFromImage();
    // These two have no binding, so the page itself checks whether the data hold them;
    // StoreToImage asks IsNotHeld before writing either.
    HoldsOwnSetting(kLedColor, GetDmrCommonDecodeLedColor);
    HoldsOwnSetting(kRepeatTime, GetDmrCommonAlertRepeatTime);
    if (m_lastLedMode != kLedOff)
        Combo(this, kLedColor)
            ->SetCurSel(FindOptionIndex(static_cast<std::uint32_t>(m_savedLedColor), kLedColor));
    if (alertMode == kRepeat)
        Combo(this, kRepeatTime)
            ->SetCurSel(FindOptionIndex(GetDmrCommonAlertRepeatTime(m_image), kRepeatTime));
    else
        Combo(this, kRepeatTime)->SetCurSel(0);
}

// The colour of a LED left at "-----" is the one it had; without a colour
// chosen the setter keeps its own default. A repeat time counts only with
// "Repeat" (as just stored), else it is 0. Each is named by its label for
// the box that tells a refused OK.
void CDmrCommonPage2Dlg::StoreToImage() {
    // The base class must store first: the repeat time below is decided by the alert mode read
    // back from the image, not by the combo.
    SettingsPage::StoreToImage();
    if (!IsNotHeld(kLedColor)) {
        const NamedDirectEdit named(m_image, ControlLabelWords(this, kLedColor));
        const bool ledOff = GetComboSelText(Combo(this, kLedMode)) == DmrLedModeOptions()[0].label;
        const int color = ledOff ? m_savedLedColor : SelectedKey(kLedColor, DmrLedColorOptions().data());
        SetDmrCommonDecodeLedColor(m_image, static_cast<std::uint32_t>(color));
    }
    // This object lives until the function returns and so covers both repeat time setters, while
    // the colour's ended with its block.
    const NamedDirectEdit named(m_image, ControlLabelWords(this, kRepeatTime));
    if (IsNotHeld(kRepeatTime))
        return;
    if (GetDmrCommonDecodeAlertMode(m_image) != kRepeat) {
        SetDmrCommonAlertRepeatTime(m_image, 0);
        return;
    }
    const int times = SelectedKey(kRepeatTime, DmrAlertRepeatOptions().data());
    // With nothing selected the repeat time in the image stays as it was.
    if (times != kOptionEnd)
        SetDmrCommonAlertRepeatTime(m_image, static_cast<std::uint32_t>(times));
}

// The range also brings in combos on which nothing else depends; their new values are simply
// picked up when the page is stored.
void CDmrCommonPage2Dlg::OnComboChange(UINT id) {
    if (id == kLedMode)
        OnLedModeChange();
    else if (id == kAlertMode)
        OnAlertModeChange();
}

// Leaving "-----" brings back the colour chosen before it; going to "-----"
// remembers the colour; between two modes the colour stays.
void CDmrCommonPage2Dlg::OnLedModeChange() {
    const int mode = SelectedKey(kLedMode, DmrLedModeOptions().data());
    const int color = SelectedKey(kLedColor, DmrLedColorOptions().data());
    // Choosing the same entry again must end here: with "-----" picked twice, the old mode is 0
    // and the first branch would open the colour list although the LED is off.
    if (mode == m_lastLedMode)
        return;
    if (m_lastLedMode == kLedOff) {
        ShowLedColors(true, m_savedLedColor);
    } else if (mode == kLedOff) {
        // Saved before the list is replaced, since the refill loses the selection. Going from mode
        // 1 with colour 2 to mode 0 saves 2, and a later change to mode 3 selects 2 again.
        m_savedLedColor = color;
        ShowLedColors(false, kLedOff);
    }
    // Updated last, because both branches compare against the mode before the change.
    m_lastLedMode = mode;
}

// Every choice of "Repeat" starts again at "Endless".
void CDmrCommonPage2Dlg::OnAlertModeChange() {
    const bool repeat = SelectedKey(kAlertMode, DmrAlertModeOptions().data()) == kRepeat;
    // Unlike the LED colour, the repeat time is not remembered: leaving "Repeat" and coming back
    // selects key 0, whatever was chosen before.
    ShowRepeatTimes(repeat, 0);
}

// The related items of a decode setting show the live state of its partner.
void CDmrCommonPage2Dlg::ShowRelatedItems(int rid) {
    if (RelatedItemsPane* pane = m_owner->Related().Table()) {
        // The last four decimal digits of the rid are the control id, so 12345 gives 2345.
        const int control = rid % 10000;
        // The partner's state is read from its control rather than from the image, so a change not
        // yet stored counts. It is set before the base class shows the items. Both decode switches
        // take the duration as partner, but the duration looks only at the plain remote monitor
        // switch.
        if (control == kRemoteMonitorDuration)
            pane->SetCurrentCode(InvertedCheckValue(kRemoteMonitorDecode));
        else if (control == kRemoteMonitorDecode || control == kEmgRemoteMonitorDecode)
            pane->SetCurrentCode(
                SelectedKey(kRemoteMonitorDuration, DmrRemoteMonitorDurationOptions().data()));
        else if (control == kPrivateCallReceiveTone)
            pane->SetCurrentCode(InvertedCheckValue(kPrivateCallHangUpTone));
        else if (control == kPrivateCallHangUpTone)
            pane->SetCurrentCode(InvertedCheckValue(kPrivateCallReceiveTone));
    }
    SettingsPage::ShowRelatedItems(rid);
}

void CDmrCommonPage2Dlg::BuildHtml(std::string& out, RadioDataImage* image) {
    // GetControlHtmlText passes this member on as running state between calls, so each print has
    // to start it from 0.
    m_lastPrintedCheck = 0;
    // The doubled table is a temporary that lives only until this call ends, so its pointer must
    // not be kept.
    BuildControlTableHtml(out, image, 2, WithCheckBoxRowsTwice(kRestriction, this).data());
}

void CDmrCommonPage2Dlg::GetControlHtmlText(std::string& out, int controlId) {
    // A control that PrintCheckBoxCaption does not take is printed by the base class.
    if (!PrintCheckBoxCaption(this, controlId, &m_lastPrintedCheck, &out))
        SettingsPage::GetControlHtmlText(out, controlId);
}
