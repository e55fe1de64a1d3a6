#include "settings/frontpanel/CFrontPanelPage1Dlg.h"

#include "data/fields/settings/CommonFields.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "settings/frontpanel/CFrontPanelPage1Dlg_Restraction.h"
#include "settings/frontpanel/FrontPanelOptionTables.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/edits/HEditBase.h"

namespace {

// The times are kept in tens of milliseconds.
constexpr double kTenMs = 10;

constexpr ComboEntry kCombos[] = {
    {CFrontPanelPage1Dlg::kOneGroupMode, OneGroupModeOptions},
    {2101, PttLockOptions},
    {2102, DialLockOptions},
    {2103, KeyLockOptions},
    {2104, IntMicGainOptions},
    {2105, ExtMicGain1Options},
    {2106, ExtMicGain2Options},
    {2107, RotarySelectorModeOptions},
    {CFrontPanelPage1Dlg::kChSelectorChMode, ChSelectorChModeOptions},
    {2109, VoxMicSelectOptions},
    {2116, VoxDelayOptions},
    {2119, VoxOffsetOptions},
    {2117, VoxAntiTripOptions},
    {2111, PanelLedAOptions},
    {2112, PanelLedBOptions},
    {2113, FrontPanelLcdContrastOptions},
    {2114, KeyHoldingTimeOptions},
    {2110, RotarySwActionOptions},
    {2118, PanelLedCOptions},
    {2123, MenuHangUpTimeOptions},
};

constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingKind kEdit = BindingKind::Edit;
// The panel LEDs are shown only: the radio decides them.
constexpr BindingEntry kBindings[] = {
    {CFrontPanelPage1Dlg::kUserLedOnTime, kEdit, GetCommonUserLedOnTime, SetCommonUserLedOnTime, "%d",
     kTenMs},
    {CFrontPanelPage1Dlg::kUserLedOffTime, kEdit, GetCommonUserLedOffTime, SetCommonUserLedOffTime, "%d",
     kTenMs},
    {2320, kEdit, ZeroFieldValue, IgnoreFieldValue, "%d", kTenMs},
    {2321, kEdit, ZeroFieldValue, IgnoreFieldValue, "%d", kTenMs},
    {CFrontPanelPage1Dlg::kOneGroupMode, kCombo, ZeroFieldValue, IgnoreFieldValue},
    {2101, kCombo, GetSetModePttLock, SetSetModePttLock},
    {2102, kCombo, GetSetModeDialLock, SetSetModeDialLock},
    {2103, kCombo, GetSetModeKeyLock, SetSetModeKeyLock},
    {2104, kCombo, GetCommonIntMicGain, SetCommonIntMicGain},
    {2105, kCombo, GetCommonExtMicGain1, SetCommonExtMicGain1},
    {2106, kCombo, GetCommonExtMicGain2Flat, SetCommonExtMicGain2Flat},
    {2107, kCombo, GetPortableRotarySelectorMode, SetPortableRotarySelectorMode},
    {CFrontPanelPage1Dlg::kChSelectorChMode, kCombo, GetCommonChSelectorChMode, SetCommonChSelectorChMode},
    {2109, kCombo, GetCommonVoxMicSelect, SetCommonVoxMicSelect},
    {2116, kCombo, GetSetModeVoxDelay, SetSetModeVoxDelay},
    {2119, kCombo, GetSetModeVoxOffset, SetSetModeVoxOffset},
    {2117, kCombo, GetBackupVoxAntiTrip, SetBackupVoxAntiTrip},
    {2111, kCombo, GetFrontLedPanelLedA, IgnoreFieldValue},
    {2112, kCombo, GetFrontLedPanelLedB, IgnoreFieldValue},
    {2113, kCombo, ZeroFieldValue, IgnoreFieldValue},
    {2114, kCombo, GetCommonKeyHoldingTime, SetCommonKeyHoldingTime},
    {2110, kCombo, GetPortableRotarySwAction, SetPortableRotarySwAction},
    {2118, kCombo, GetFrontLedPanelLedC, IgnoreFieldValue},
    {2123, kCombo, GetCommonMenuHangUpTime, SetCommonMenuHangUpTime},
};

constexpr HEditFormat kEditFormats[] = {
    {CFrontPanelPage1Dlg::kUserLedOnTime, 4, 10.0, 2550.0, 1},
    {CFrontPanelPage1Dlg::kUserLedOffTime, 4, 10.0, 2550.0, 1},
    {2320, 4, 50.0, 800.0, 1},
    {2321, 4, 100.0, 1600.0, 1},
};

constexpr VariantCodes kUserLedOnTime = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kUserLedOffTime = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kVoxAttackTime = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kVoxReleaseTime = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kOneGroupMode = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kPttLock = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kDialLock = CodesByVariant(0, 0, 0, 1, 1);
constexpr VariantCodes kKeyLock = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kIntMicGain = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kExtMicGain1 = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kExtMicGain2 = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kRotarySelectorMode = CodesByVariant(5, 5, 5, 3, 3);
constexpr VariantCodes kChSelectorChMode = CodesByVariant(5, 5, 5, 5, 5);
constexpr VariantCodes kVoxMicSelect = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kVoxDelay = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kVoxOffset = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kVoxAntiTrip = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kPanelLedA = CodesByVariant(3, 3, 3, 2, 3);
constexpr VariantCodes kPanelLedB = CodesByVariant(3, 3, 3, 2, 3);
constexpr VariantCodes kLcdContrast = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kKeyHoldingTime = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kRotarySwAction = CodesByVariant(5, 5, 5, 3, 3);
constexpr VariantCodes kPanelLedC = CodesByVariant(3, 3, 3, 2, 3);
constexpr VariantCodes kMenuHangUpTime = CodesByVariant(3, 3, 3, 3, 3);

constexpr RestrictionEntry kRestriction[] = {
    {2020, 0, kUserLedOnTime.codes},
    {CFrontPanelPage1Dlg::kUserLedOnTime, 1, kUserLedOnTime.codes},
    {3113, 0, kUserLedOnTime.codes},
    {2021, 0, kUserLedOffTime.codes},
    {CFrontPanelPage1Dlg::kUserLedOffTime, 1, kUserLedOffTime.codes},
    {3114, 0, kUserLedOffTime.codes},
    {2022, 0, kVoxAttackTime.codes},
    {2320, 1, kVoxAttackTime.codes},
    {3120, 0, kVoxAttackTime.codes},
    {2024, 0, kVoxReleaseTime.codes},
    {2321, 1, kVoxReleaseTime.codes},
    {1099, 0, kVoxReleaseTime.codes},
    {2015, 0, kOneGroupMode.codes},
    {CFrontPanelPage1Dlg::kOneGroupMode, 1, kOneGroupMode.codes},
    {2001, 0, kPttLock.codes},
    {2101, 1, kPttLock.codes},
    {2002, 0, kDialLock.codes},
    {2102, 1, kDialLock.codes},
    {2003, 0, kKeyLock.codes},
    {2103, 1, kKeyLock.codes},
    {CFrontPanelPage1Dlg::kIntMicGainLabel, 0, kIntMicGain.codes},
    {2104, 1, kIntMicGain.codes},
    {2005, 0, kExtMicGain1.codes},
    {2105, 1, kExtMicGain1.codes},
    {2006, 0, kExtMicGain2.codes},
    {2106, 1, kExtMicGain2.codes},
    {2007, 0, kRotarySelectorMode.codes},
    {2107, 1, kRotarySelectorMode.codes},
    {2008, 0, kChSelectorChMode.codes},
    {CFrontPanelPage1Dlg::kChSelectorChMode, 1, kChSelectorChMode.codes},
    {2009, 0, kVoxMicSelect.codes},
    {2109, 1, kVoxMicSelect.codes},
    {2016, 0, kVoxDelay.codes},
    {2116, 1, kVoxDelay.codes},
    {2010, 0, kVoxOffset.codes},
    {2119, 1, kVoxOffset.codes},
    {2017, 0, kVoxAntiTrip.codes},
    {2117, 1, kVoxAntiTrip.codes},
    {2011, 0, kPanelLedA.codes},
    {2111, 1, kPanelLedA.codes},
    {2012, 0, kPanelLedB.codes},
    {2112, 1, kPanelLedB.codes},
    {2013, 0, kLcdContrast.codes},
    {2113, 1, kLcdContrast.codes},
    {2014, 0, kKeyHoldingTime.codes},
    {2114, 1, kKeyHoldingTime.codes},
    {2019, 0, kRotarySwAction.codes},
    {2110, 1, kRotarySwAction.codes},
    {2018, 0, kPanelLedC.codes},
    {2118, 1, kPanelLedC.codes},
    {2023, 0, kMenuHangUpTime.codes},
    {2123, 1, kMenuHangUpTime.codes},
    {kRestrictionEndId, 0, nullptr},
};

} // namespace

CFrontPanelPage1Dlg::CFrontPanelPage1Dlg(SettingsScreen* container, RadioDataImage* image)
    : SettingsPage(IDD, container, image, {kCombos, kBindings, kEditFormats, kRestriction}) {
    ON_CONTROL_RANGE(EN_KILLFOCUS, 2310, 2313, &CFrontPanelPage1Dlg::OnEditKillFocus);
    ON_CONTROL_RANGE(EN_KILLFOCUS, 2320, 2321, &CFrontPanelPage1Dlg::OnEditKillFocus);
    m_oneGroup.Link(&m_chSelector);
}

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

void CFrontPanelPage1Dlg::FillCombos() {
    SettingsPage::FillCombos();
    m_oneGroup.SetTable(SettingsPage::GetControlOptions(kOneGroupMode));
    m_chSelector.SetTable(SettingsPage::GetControlOptions(kChSelectorChMode));
}

// The linked combos look their values up among the rows they offer.
const OptionItem* CFrontPanelPage1Dlg::GetControlOptions(int controlId) {
    if (controlId == kOneGroupMode)
        return m_oneGroup.GetWorkingRows();
    if (controlId == kChSelectorChMode)
        return m_chSelector.GetWorkingRows();
    return SettingsPage::GetControlOptions(controlId);
}

// Once 1 Group Mode shows its value, the page tells itself of the change so
// that CH Selector CH Mode offers what the mode allows.
void CFrontPanelPage1Dlg::LoadFromImage() {
    SettingsPage::LoadFromImage();
    SendMessage(WM_COMMAND, MAKEWPARAM(kOneGroupMode, CBN_SELCHANGE),
                reinterpret_cast<LPARAM>(m_oneGroup.GetSafeHwnd()));
}

// Into range, then down to whole tens of milliseconds: 57 becomes 50.
void CFrontPanelPage1Dlg::OnEditKillFocus(UINT id) {
    auto* edit = dynamic_cast<HEditBase*>(GetDlgItem(static_cast<int>(id)));
    if (!edit)
        return;
    edit->NormalizeText();
    long long whole = 0;
    if (!ParseWholeLong(edit->GetWindowText(), 10, &whole))
        return;
    SetDlgItemTextFormat(this, static_cast<int>(id), "%lld", whole / 10 * 10);
}
