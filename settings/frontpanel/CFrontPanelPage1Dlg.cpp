/*
 * Runs the Front Panel page from four tables: the rows of each combo, the field behind each
 * control, the limits of the edits and the state of each control per radio variant. SettingsPage
 * works through the tables; the code here adds what they cannot express, the link between two
 * combos and the rounding of times. The order matters for the linked pair: the members are
 * attached to their controls, then given their rows, then the values are loaded, and last a change
 * message brings the second combo in line with the first.
 */
#include "settings/frontpanel/CFrontPanelPage1Dlg.h"

#include "data/fields/settings/CommonFields.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "resources/ResourceIds.h"
#include "settings/frontpanel/CFrontPanelPage1Dlg_Restraction.h"
#include "settings/frontpanel/FrontPanelOptionTables.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/edits/HEditBase.h"

namespace {

// The times are kept in tens of milliseconds.
constexpr double kTenMs = 10;

// Each combo bound in kBindings needs a row here too, since a stored value can only be shown or
// read back through the option rows of its control. A new combo therefore goes into both tables
// and into kRestriction.
constexpr ComboEntry kCombos[] = {
    {CFrontPanelPage1Dlg::kOneGroupMode, OneGroupModeOptions},
    {IDC_FRONT_PANEL_PAGE1_PTT_LOCK, PttLockOptions},
    {IDC_FRONT_PANEL_PAGE1_DIAL_LOCK, DialLockOptions},
    {IDC_FRONT_PANEL_PAGE1_KEY_LOCK, KeyLockOptions},
    {IDC_FRONT_PANEL_PAGE1_INT_MIC_GAIN, IntMicGainOptions},
    {IDC_FRONT_PANEL_PAGE1_EXT_MIC_GAIN_1, ExtMicGain1Options},
    {IDC_FRONT_PANEL_PAGE1_EXT_MIC_GAIN_2_FLAT, ExtMicGain2Options},
    {IDC_FRONT_PANEL_PAGE1_ROTARY_SELECTOR_MODE, RotarySelectorModeOptions},
    {CFrontPanelPage1Dlg::kChSelectorChMode, ChSelectorChModeOptions},
    {IDC_FRONT_PANEL_PAGE1_VOX_MIC_SELECT, VoxMicSelectOptions},
    {IDC_FRONT_PANEL_PAGE1_VOX_DELAY, VoxDelayOptions},
    {IDC_FRONT_PANEL_PAGE1_VOX_OFFSET, VoxOffsetOptions},
    {IDC_FRONT_PANEL_PAGE1_VOX_ANTI_TRIP, VoxAntiTripOptions},
    {IDC_FRONT_PANEL_PAGE1_PANEL_LED_A, PanelLedAOptions},
    {IDC_FRONT_PANEL_PAGE1_PANEL_LED_B, PanelLedBOptions},
    {IDC_FRONT_PANEL_PAGE1_LCD_CONTRAST, FrontPanelLcdContrastOptions},
    {IDC_FRONT_PANEL_PAGE1_KEY_HOLDING_TIME, KeyHoldingTimeOptions},
    {IDC_FRONT_PANEL_PAGE1_ROTARY_SW_ACTION, RotarySwActionOptions},
    {IDC_FRONT_PANEL_PAGE1_PANEL_LED_C, PanelLedCOptions},
    {IDC_FRONT_PANEL_PAGE1_MENU_HANG_UP_TIME, MenuHangUpTimeOptions},
};

// Short names that keep a binding to one or two lines. A binding with ZeroFieldValue and
// IgnoreFieldValue names no field of the radio data, as with 1 Group Mode and LCD Contrast.
constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingKind kEdit = BindingKind::Edit;
// The panel LEDs are shown only: the radio decides them.
constexpr BindingEntry kBindings[] = {
    {CFrontPanelPage1Dlg::kUserLedOnTime, kEdit, GetCommonUserLedOnTime, SetCommonUserLedOnTime, "%d",
     kTenMs},
    {CFrontPanelPage1Dlg::kUserLedOffTime, kEdit, GetCommonUserLedOffTime, SetCommonUserLedOffTime, "%d",
     kTenMs},
    {IDC_FRONT_PANEL_PAGE1_VOX_ATTACK_TIME, kEdit, ZeroFieldValue, IgnoreFieldValue, "%d", kTenMs},
    {IDC_FRONT_PANEL_PAGE1_VOX_RELEASE_TIME, kEdit, ZeroFieldValue, IgnoreFieldValue, "%d", kTenMs},
    {CFrontPanelPage1Dlg::kOneGroupMode, kCombo, ZeroFieldValue, IgnoreFieldValue},
    {IDC_FRONT_PANEL_PAGE1_PTT_LOCK, kCombo, GetSetModePttLock, SetSetModePttLock},
    {IDC_FRONT_PANEL_PAGE1_DIAL_LOCK, kCombo, GetSetModeDialLock, SetSetModeDialLock},
    {IDC_FRONT_PANEL_PAGE1_KEY_LOCK, kCombo, GetSetModeKeyLock, SetSetModeKeyLock},
    {IDC_FRONT_PANEL_PAGE1_INT_MIC_GAIN, kCombo, GetCommonIntMicGain, SetCommonIntMicGain},
    {IDC_FRONT_PANEL_PAGE1_EXT_MIC_GAIN_1, kCombo, GetCommonExtMicGain1, SetCommonExtMicGain1},
    {IDC_FRONT_PANEL_PAGE1_EXT_MIC_GAIN_2_FLAT, kCombo, GetCommonExtMicGain2Flat, SetCommonExtMicGain2Flat},
    {IDC_FRONT_PANEL_PAGE1_ROTARY_SELECTOR_MODE, kCombo, GetPortableRotarySelectorMode,
     SetPortableRotarySelectorMode},
    {CFrontPanelPage1Dlg::kChSelectorChMode, kCombo, GetCommonChSelectorChMode, SetCommonChSelectorChMode},
    {IDC_FRONT_PANEL_PAGE1_VOX_MIC_SELECT, kCombo, GetCommonVoxMicSelect, SetCommonVoxMicSelect},
    {IDC_FRONT_PANEL_PAGE1_VOX_DELAY, kCombo, GetSetModeVoxDelay, SetSetModeVoxDelay},
    {IDC_FRONT_PANEL_PAGE1_VOX_OFFSET, kCombo, GetSetModeVoxOffset, SetSetModeVoxOffset},
    {IDC_FRONT_PANEL_PAGE1_VOX_ANTI_TRIP, kCombo, GetBackupVoxAntiTrip, SetBackupVoxAntiTrip},
    {IDC_FRONT_PANEL_PAGE1_PANEL_LED_A, kCombo, GetFrontLedPanelLedA, IgnoreFieldValue},
    {IDC_FRONT_PANEL_PAGE1_PANEL_LED_B, kCombo, GetFrontLedPanelLedB, IgnoreFieldValue},
    {IDC_FRONT_PANEL_PAGE1_LCD_CONTRAST, kCombo, ZeroFieldValue, IgnoreFieldValue},
    {IDC_FRONT_PANEL_PAGE1_KEY_HOLDING_TIME, kCombo, GetCommonKeyHoldingTime, SetCommonKeyHoldingTime},
    {IDC_FRONT_PANEL_PAGE1_ROTARY_SW_ACTION, kCombo, GetPortableRotarySwAction, SetPortableRotarySwAction},
    {IDC_FRONT_PANEL_PAGE1_PANEL_LED_C, kCombo, GetFrontLedPanelLedC, IgnoreFieldValue},
    {IDC_FRONT_PANEL_PAGE1_MENU_HANG_UP_TIME, kCombo, GetCommonMenuHangUpTime, SetCommonMenuHangUpTime},
};

// Limits are in milliseconds as typed, not in stored tens: 10 to 2550 is 1 to 255 once divided by
// 10, which just fits a byte. Each limit is a multiple of 10, and OnEditKillFocus relies on it:
// with a lower limit of 15, a typed 17 would pass the range and then round down to 10, below it.
constexpr HEditFormat kEditFormats[] = {
    {CFrontPanelPage1Dlg::kUserLedOnTime, 4, 10.0, 2550.0, 1},
    {CFrontPanelPage1Dlg::kUserLedOffTime, 4, 10.0, 2550.0, 1},
    {IDC_FRONT_PANEL_PAGE1_VOX_ATTACK_TIME, 4, 50.0, 800.0, 1},
    {IDC_FRONT_PANEL_PAGE1_VOX_RELEASE_TIME, 4, 100.0, 1600.0, 1},
};

// One array per setting, with one code for each of five variants. A setting's label, control and
// unit all point at the same array in kRestriction, so they change together when a code is edited.
constexpr VariantCodes kUserLedOnTime = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kUserLedOffTime = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kVoxAttackTime = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kVoxReleaseTime = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kOneGroupMode = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kPttLock = CodesByVariant(0, 0, 0, 0, 0);
// The first three variants share one code and the last two another, so this setting is not treated
// alike on all radios.
constexpr VariantCodes kDialLock = CodesByVariant(0, 0, 0, 1, 1);
constexpr VariantCodes kKeyLock = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kIntMicGain = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kExtMicGain1 = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kExtMicGain2 = CodesByVariant(3, 3, 3, 3, 3);
// On this page code 5 occurs just for Rotary Selector Mode, CH Selector CH Mode and Rotary SW
// Action, the same three settings that CFrontPanelPage1Dlg_Restraction ties to the display type.
// Keep the two lists in step.
constexpr VariantCodes kRotarySelectorMode = CodesByVariant(5, 5, 5, 3, 3);
constexpr VariantCodes kChSelectorChMode = CodesByVariant(5, 5, 5, 5, 5);
constexpr VariantCodes kVoxMicSelect = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kVoxDelay = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kVoxOffset = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kVoxAntiTrip = CodesByVariant(0, 0, 0, 0, 0);
// Code 2 occurs just for the three panel LEDs, and in the fourth variant alone. Their bindings
// ignore writes, so what the combo shows is never stored.
constexpr VariantCodes kPanelLedA = CodesByVariant(3, 3, 3, 2, 3);
constexpr VariantCodes kPanelLedB = CodesByVariant(3, 3, 3, 2, 3);
constexpr VariantCodes kLcdContrast = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kKeyHoldingTime = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kRotarySwAction = CodesByVariant(5, 5, 5, 3, 3);
constexpr VariantCodes kPanelLedC = CodesByVariant(3, 3, 3, 2, 3);
constexpr VariantCodes kMenuHangUpTime = CodesByVariant(3, 3, 3, 3, 3);

// The middle number is 0 for labels and units and 1 for the controls that carry a value. The
// entries keep pointers into the arrays above, which must therefore stay at namespace scope, and
// the row with kRestrictionEndId and null codes has to remain last as the end mark.
constexpr RestrictionEntry kRestriction[] = {
    {IDC_FRONT_PANEL_PAGE1_USER_LED_ON_TIME_LABEL, 0, kUserLedOnTime.codes},
    {CFrontPanelPage1Dlg::kUserLedOnTime, 1, kUserLedOnTime.codes},
    {IDC_FRONT_PANEL_PAGE1_USER_LED_ON_TIME_UNIT, 0, kUserLedOnTime.codes},
    {IDC_FRONT_PANEL_PAGE1_USER_LED_OFF_TIME_LABEL, 0, kUserLedOffTime.codes},
    {CFrontPanelPage1Dlg::kUserLedOffTime, 1, kUserLedOffTime.codes},
    {IDC_FRONT_PANEL_PAGE1_USER_LED_OFF_TIME_UNIT, 0, kUserLedOffTime.codes},
    {IDC_FRONT_PANEL_PAGE1_VOX_ATTACK_TIME_LABEL, 0, kVoxAttackTime.codes},
    {IDC_FRONT_PANEL_PAGE1_VOX_ATTACK_TIME, 1, kVoxAttackTime.codes},
    {IDC_FRONT_PANEL_PAGE1_VOX_ATTACK_TIME_UNIT, 0, kVoxAttackTime.codes},
    {IDC_FRONT_PANEL_PAGE1_VOX_RELEASE_TIME_LABEL, 0, kVoxReleaseTime.codes},
    {IDC_FRONT_PANEL_PAGE1_VOX_RELEASE_TIME, 1, kVoxReleaseTime.codes},
    {IDC_FRONT_PANEL_PAGE1_VOX_RELEASE_TIME_UNIT, 0, kVoxReleaseTime.codes},
    {IDC_FRONT_PANEL_PAGE1_1_GROUP_MODE_LABEL, 0, kOneGroupMode.codes},
    {CFrontPanelPage1Dlg::kOneGroupMode, 1, kOneGroupMode.codes},
    {IDC_FRONT_PANEL_PAGE1_PTT_LOCK_LABEL, 0, kPttLock.codes},
    {IDC_FRONT_PANEL_PAGE1_PTT_LOCK, 1, kPttLock.codes},
    {IDC_FRONT_PANEL_PAGE1_DIAL_LOCK_LABEL, 0, kDialLock.codes},
    {IDC_FRONT_PANEL_PAGE1_DIAL_LOCK, 1, kDialLock.codes},
    {IDC_FRONT_PANEL_PAGE1_KEY_LOCK_LABEL, 0, kKeyLock.codes},
    {IDC_FRONT_PANEL_PAGE1_KEY_LOCK, 1, kKeyLock.codes},
    {CFrontPanelPage1Dlg::kIntMicGainLabel, 0, kIntMicGain.codes},
    {IDC_FRONT_PANEL_PAGE1_INT_MIC_GAIN, 1, kIntMicGain.codes},
    {IDC_FRONT_PANEL_PAGE1_EXT_MIC_GAIN_1_LABEL, 0, kExtMicGain1.codes},
    {IDC_FRONT_PANEL_PAGE1_EXT_MIC_GAIN_1, 1, kExtMicGain1.codes},
    {IDC_FRONT_PANEL_PAGE1_EXT_MIC_GAIN_2_FLAT_LABEL, 0, kExtMicGain2.codes},
    {IDC_FRONT_PANEL_PAGE1_EXT_MIC_GAIN_2_FLAT, 1, kExtMicGain2.codes},
    {IDC_FRONT_PANEL_PAGE1_ROTARY_SELECTOR_MODE_LABEL, 0, kRotarySelectorMode.codes},
    {IDC_FRONT_PANEL_PAGE1_ROTARY_SELECTOR_MODE, 1, kRotarySelectorMode.codes},
    {IDC_FRONT_PANEL_PAGE1_CH_SELECTOR_CH_MODE_LABEL, 0, kChSelectorChMode.codes},
    {CFrontPanelPage1Dlg::kChSelectorChMode, 1, kChSelectorChMode.codes},
    {IDC_FRONT_PANEL_PAGE1_VOX_MIC_SELECT_LABEL, 0, kVoxMicSelect.codes},
    {IDC_FRONT_PANEL_PAGE1_VOX_MIC_SELECT, 1, kVoxMicSelect.codes},
    {IDC_FRONT_PANEL_PAGE1_VOX_DELAY_LABEL, 0, kVoxDelay.codes},
    {IDC_FRONT_PANEL_PAGE1_VOX_DELAY, 1, kVoxDelay.codes},
    {IDC_FRONT_PANEL_PAGE1_VOX_OFFSET_LABEL, 0, kVoxOffset.codes},
    {IDC_FRONT_PANEL_PAGE1_VOX_OFFSET, 1, kVoxOffset.codes},
    {IDC_FRONT_PANEL_PAGE1_VOX_ANTI_TRIP_LABEL, 0, kVoxAntiTrip.codes},
    {IDC_FRONT_PANEL_PAGE1_VOX_ANTI_TRIP, 1, kVoxAntiTrip.codes},
    {IDC_FRONT_PANEL_PAGE1_PANEL_LED_A_LABEL, 0, kPanelLedA.codes},
    {IDC_FRONT_PANEL_PAGE1_PANEL_LED_A, 1, kPanelLedA.codes},
    {IDC_FRONT_PANEL_PAGE1_PANEL_LED_B_LABEL, 0, kPanelLedB.codes},
    {IDC_FRONT_PANEL_PAGE1_PANEL_LED_B, 1, kPanelLedB.codes},
    {IDC_FRONT_PANEL_PAGE1_LCD_CONTRAST_LABEL, 0, kLcdContrast.codes},
    {IDC_FRONT_PANEL_PAGE1_LCD_CONTRAST, 1, kLcdContrast.codes},
    {IDC_FRONT_PANEL_PAGE1_KEY_HOLDING_TIME_LABEL, 0, kKeyHoldingTime.codes},
    {IDC_FRONT_PANEL_PAGE1_KEY_HOLDING_TIME, 1, kKeyHoldingTime.codes},
    {IDC_FRONT_PANEL_PAGE1_ROTARY_SW_ACTION_LABEL, 0, kRotarySwAction.codes},
    {IDC_FRONT_PANEL_PAGE1_ROTARY_SW_ACTION, 1, kRotarySwAction.codes},
    {IDC_FRONT_PANEL_PAGE1_PANEL_LED_C_LABEL, 0, kPanelLedC.codes},
    {IDC_FRONT_PANEL_PAGE1_PANEL_LED_C, 1, kPanelLedC.codes},
    {IDC_FRONT_PANEL_PAGE1_MENU_HANG_UP_TIME_LABEL, 0, kMenuHangUpTime.codes},
    {IDC_FRONT_PANEL_PAGE1_MENU_HANG_UP_TIME, 1, kMenuHangUpTime.codes},
    {kRestrictionEndId, 0, nullptr},
};

} // namespace

// The four tables are constexpr data of this file and outlive any page. The handlers and the link
// are set up here, before the dialog window exists, so nothing in this body may touch a control.
CFrontPanelPage1Dlg::CFrontPanelPage1Dlg(SettingsScreen* container, RadioDataImage* image)
    : SettingsPage(IDD, container, image, {kCombos, kBindings, kEditFormats, kRestriction}) {
    // This range is given as plain numbers, so it does not follow a change of the resource ids;
    // after renumbering it must be adjusted by hand.
    ON_CONTROL_RANGE(EN_KILLFOCUS, 2310, 2313, &CFrontPanelPage1Dlg::OnEditKillFocus);
    // A range includes both ends and every id between them. It needs the attack id to be no
    // greater than the release id, and other controls numbered in between would reach the handler
    // as well.
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_FRONT_PANEL_PAGE1_VOX_ATTACK_TIME,
                     IDC_FRONT_PANEL_PAGE1_VOX_RELEASE_TIME, &CFrontPanelPage1Dlg::OnEditKillFocus);
    // m_chSelector is declared before m_oneGroup in the class, so it is built earlier and
    // destroyed later than the combo that receives its address.
    m_oneGroup.Link(&m_chSelector);
}

// Ties the two member objects to their dialog controls. Before this runs they have no window, so
// neither filling them nor sending a message in their name would work.
void CFrontPanelPage1Dlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kChSelectorChMode, m_chSelector);
    DDX_Control(pDX, kOneGroupMode, m_oneGroup);
}

// The label before INT MIC Gain names the internal microphone; the
// language then translates it with the page's other texts, under its id.
void CFrontPanelPage1Dlg::SetOwnTexts() {
    SetDlgItemText(kIntMicGainLabel, GetOptionLabel(MicGainCaptionOptions().data(), 1));
}

std::unique_ptr<CRestraction> CFrontPanelPage1Dlg::MakeRestraction() {
    return std::make_unique<CFrontPanelPage1Dlg_Restraction>(this, m_image);
}

// The base fills all combos of kCombos, the linked two included; these two then also get their
// full tables, from which they work out the rows they offer.
void CFrontPanelPage1Dlg::FillCombos() {
    SettingsPage::FillCombos();
    // The base version is named on purpose. The override below would return the combo's working
    // rows, which depend on the very table being set here.
    m_oneGroup.SetTable(SettingsPage::GetControlOptions(kOneGroupMode));
    m_chSelector.SetTable(SettingsPage::GetControlOptions(kChSelectorChMode));
}

// The linked combos look their values up among the rows they offer.
const OptionItem* CFrontPanelPage1Dlg::GetControlOptions(int controlId) {
    // A position in the list only means something against the rows now shown. If a mode dropped
    // the first row, position 0 would be the table's second row, and a lookup in the full table
    // would give the wrong value.
    if (controlId == kOneGroupMode)
        return m_oneGroup.GetWorkingRows();
    if (controlId == kChSelectorChMode)
        return m_chSelector.GetWorkingRows();
    return SettingsPage::GetControlOptions(controlId);
}

// Once 1 Group Mode shows its value, the page tells itself of the change so
// that CH Selector CH Mode offers what the mode allows.
void CFrontPanelPage1Dlg::LoadFromImage() {
    // The values must be in place first, since the change handling reads the mode that is selected
    // at that moment.
    SettingsPage::LoadFromImage();
    // Selecting a row from code raises no CBN_SELCHANGE, so the message is built as Windows would
    // send it: control id in the low word, notification in the high word, window handle as LPARAM.
    // SendMessage returns only after it is handled, so the second combo is up to date when loading
    // ends.
    SendMessage(WM_COMMAND, MAKEWPARAM(kOneGroupMode, CBN_SELCHANGE),
                reinterpret_cast<LPARAM>(m_oneGroup.GetSafeHwnd()));
}

// Into range, then down to whole tens of milliseconds: 57 becomes 50.
void CFrontPanelPage1Dlg::OnEditKillFocus(UINT id) {
    // A range can cover controls that are no HEditBase. The cast then gives null, as it does for
    // an id without a control, and the event is ignored.
    auto* edit = dynamic_cast<HEditBase*>(GetDlgItem(static_cast<int>(id)));
    if (!edit)
        return;
    // Range before rounding: the text read next is already within the limits, and as these are
    // multiples of 10 the rounding cannot leave them again.
    edit->NormalizeText();
    long long whole = 0;
    // Text that does not parse as a whole number stays as it is.
    if (!ParseWholeLong(edit->GetWindowText(), 10, &whole))
        return;
    // Integer division drops the last digit: 2549 becomes 254 and then 2540, while 800 stays 800.
    // The edit thus shows exactly what can be kept in tens.
    SetDlgItemTextFormat(this, static_cast<int>(id), "%lld", whole / 10 * 10);
}
