/*
 * Shows the power-saving settings of a radio image and writes them back, mostly by tables: option
 * lists, getter and setter pairs, the edit format and the restriction codes all go to
 * SettingsDialog through the constructor. The tag edit and the Over Write box have no binding, so
 * LoadFromImage, StoreToImage and OnOK handle them by hand. DoDataExchange has to bind m_dimmer
 * before FillCombos rebuilds its list. The tag goes into the image, while the Over Write state is
 * kept in the global g_PowerSaveOverwrite, which outlasts the dialog.
 */
#include "settings/CPowerSavingDlg.h"

#include "data/fields/settings/CommonFields.h"
#include "data/image/QVTagString.h"
#include "data/image/TagNames.h"
#include "data/image/TagText.h"
#include "data/radio/OverwriteFlags.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "resources/ResourceIds.h"
#include "settings/CPowerSavingDlg_Restraction.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/options/PowerSavingOptionTables.h"

namespace {

// The radio shows 8 tag characters.
constexpr int kTagLength = 8;
// Load and store both go through this index, so the tag shown is the tag written.
constexpr int kIdentifyTag = 0;

// The dimmer is listed with its full table here; FillCombos then gives it the shortened list.
constexpr ComboEntry kCombos[] = {
    {IDC_POWER_SAVING_AUTO_POWER_OFF, AutoPowerOffOptions},
    {IDC_POWER_SAVING_SYSTEM_SAVE, SystemSaveOptions},
    {IDC_POWER_SAVING_RX_SAVE_MODE, RxSaveModeOptions},
    {IDC_POWER_SAVING_RX_SAVE_ON_TIME, RxSaveOnTimeOptions},
    {IDC_POWER_SAVING_BACKLIGHT, LcdKeyBackLightOptions},
    {CPowerSavingDlg::kDimmerLevel, DimmerLevelOptions},
    {IDC_POWER_SAVING_BACKLIGHT_TIME, LcdKeyBackLightTimeOptions},
    {IDC_POWER_SAVING_RX_LIGHTING, RxLcdKeyLightingOptions},
    {IDC_POWER_SAVING_LIGHTING, LightingOptions},
    {CPowerSavingDlg::kLowBatteryAlert, LowBatteryAlertOptions},
    {CPowerSavingDlg::kTxLowBatteryAlert, TxLowBatteryAlertOptions},
    {CPowerSavingDlg::kLowBatteryAlertInterval, LowBatteryAlertIntervalOptions},
    {IDC_POWER_SAVING_LCD_CONTRAST, PowerSaveLcdContrastOptions},
};

constexpr BindingKind kCombo = BindingKind::Combo;
// Each combo of kCombos has its getter and setter here, the ones that are never shown included. A
// new combo needs a row in both tables.
constexpr BindingEntry kBindings[] = {
    {IDC_POWER_SAVING_AUTO_POWER_OFF, kCombo, GetPortableAutoPowerOff, SetPortableAutoPowerOff},
    {IDC_POWER_SAVING_SYSTEM_SAVE, kCombo, GetPortableSystemSave, SetPortableSystemSave},
    {IDC_POWER_SAVING_RX_SAVE_MODE, kCombo, GetPortableRxSaveMode, SetPortableRxSaveMode},
    {IDC_POWER_SAVING_RX_SAVE_ON_TIME, kCombo, GetPortableRxSaveOnTime, SetPortableRxSaveOnTime},
    {IDC_POWER_SAVING_BACKLIGHT, kCombo, GetPortableLcdKeyBackLight, SetPortableLcdKeyBackLight},
    {CPowerSavingDlg::kDimmerLevel, kCombo, GetSetModeDimmerLevel, SetSetModeDimmerLevel},
    {IDC_POWER_SAVING_BACKLIGHT_TIME, kCombo, GetPortableLcdKeyBackLightTime, SetPortableLcdKeyBackLightTime},
    {IDC_POWER_SAVING_RX_LIGHTING, kCombo, GetPortableRxLcdKeyLighting, SetPortableRxLcdKeyLighting},
    {IDC_POWER_SAVING_LIGHTING, kCombo, GetSetModeLighting, SetSetModeLighting},
    {CPowerSavingDlg::kLowBatteryAlert, kCombo, GetPortableLowBatteryAlert, SetPortableLowBatteryAlert},
    {CPowerSavingDlg::kTxLowBatteryAlert, kCombo, GetPortableTxLowBatteryAlert, SetPortableTxLowBatteryAlert},
    {CPowerSavingDlg::kLowBatteryAlertInterval, kCombo, GetPortableLowBatteryAlertInterval,
     SetPortableLowBatteryAlertInterval},
    {IDC_POWER_SAVING_LCD_CONTRAST, kCombo, GetSetModeLcdContrast, SetSetModeLcdContrast},
};

constexpr HEditFormat kEditFormats[] = {{CPowerSavingDlg::kTagEdit, kTagLength, 0, 0, kCharModeTag}};

// Each setting's label and control share one array of their own, which is
// also how the print pairs them.
constexpr VariantCodes kTag = CodesByVariant(2, 2, 2, 2, 2);
constexpr VariantCodes kLighting = CodesByVariant(0, 0, 0, 0, 0);
// Hidden for a mobile (product type 0).
constexpr VariantCodes kAutoPowerOff = CodesByVariant(0, 0, 0, 3, 3);
constexpr VariantCodes kLowBatteryAlert = CodesByVariant(0, 0, 0, 3, 3);
constexpr VariantCodes kTxLowBatteryAlert = CodesByVariant(0, 0, 0, 3, 3);
constexpr VariantCodes kLowBatteryAlertInterval = CodesByVariant(0, 0, 0, 3, 3);
// Kept by the radio, never shown here.
constexpr VariantCodes kLcdKeyBackLight = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kLcdKeyBackLightTime = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kRxLcdKeyLighting = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kSystemSave = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kRxSaveMode = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kRxSaveOnTime = CodesByVariant(3, 3, 3, 3, 3);
// The last variant has code 5 where the arrays above have 3. The screen's VisibleRule goes by
// control id alone, so it hides this row whatever the code.
constexpr VariantCodes kDimmerLevel = CodesByVariant(3, 3, 3, 3, 5);
constexpr VariantCodes kLcdContrast = CodesByVariant(3, 3, 3, 3, 5);

// Rows come in pairs, the label with 0 and its control with 1, both pointing at the same codes so
// that they cannot drift apart. The row with the end id and null codes closes the table, so new
// pairs go above it.
constexpr RestrictionEntry kRestriction[] = {
    {IDC_POWER_SAVING_TAG_LABEL, 0, kTag.codes},
    {CPowerSavingDlg::kTagEdit, 1, kTag.codes},
    {IDC_POWER_SAVING_LIGHTING_LABEL, 0, kLighting.codes},
    {IDC_POWER_SAVING_LIGHTING, 1, kLighting.codes},
    {IDC_POWER_SAVING_AUTO_POWER_OFF_LABEL, 0, kAutoPowerOff.codes},
    {IDC_POWER_SAVING_AUTO_POWER_OFF, 1, kAutoPowerOff.codes},
    {IDC_POWER_SAVING_LOW_BATTERY_ALERT_LABEL, 0, kLowBatteryAlert.codes},
    {CPowerSavingDlg::kLowBatteryAlert, 1, kLowBatteryAlert.codes},
    {IDC_POWER_SAVING_TX_LOW_BATTERY_ALERT_LABEL, 0, kTxLowBatteryAlert.codes},
    {CPowerSavingDlg::kTxLowBatteryAlert, 1, kTxLowBatteryAlert.codes},
    {IDC_POWER_SAVING_ALERT_INTERVAL_LABEL, 0, kLowBatteryAlertInterval.codes},
    {CPowerSavingDlg::kLowBatteryAlertInterval, 1, kLowBatteryAlertInterval.codes},
    {IDC_POWER_SAVING_BACKLIGHT_LABEL, 0, kLcdKeyBackLight.codes},
    {IDC_POWER_SAVING_BACKLIGHT, 1, kLcdKeyBackLight.codes},
    {IDC_POWER_SAVING_BACKLIGHT_TIME_LABEL, 0, kLcdKeyBackLightTime.codes},
    {IDC_POWER_SAVING_BACKLIGHT_TIME, 1, kLcdKeyBackLightTime.codes},
    {IDC_POWER_SAVING_RX_LIGHTING_LABEL, 0, kRxLcdKeyLighting.codes},
    {IDC_POWER_SAVING_RX_LIGHTING, 1, kRxLcdKeyLighting.codes},
    {IDC_POWER_SAVING_SYSTEM_SAVE_LABEL, 0, kSystemSave.codes},
    {IDC_POWER_SAVING_SYSTEM_SAVE, 1, kSystemSave.codes},
    {IDC_POWER_SAVING_RX_SAVE_MODE_LABEL, 0, kRxSaveMode.codes},
    {IDC_POWER_SAVING_RX_SAVE_MODE, 1, kRxSaveMode.codes},
    {IDC_POWER_SAVING_RX_SAVE_ON_TIME_LABEL, 0, kRxSaveOnTime.codes},
    {IDC_POWER_SAVING_RX_SAVE_ON_TIME, 1, kRxSaveOnTime.codes},
    {IDC_POWER_SAVING_DIMMER_LEVEL_LABEL, 0, kDimmerLevel.codes},
    {CPowerSavingDlg::kDimmerLevel, 1, kDimmerLevel.codes},
    {IDC_POWER_SAVING_LCD_CONTRAST_LABEL, 0, kLcdContrast.codes},
    {IDC_POWER_SAVING_LCD_CONTRAST, 1, kLcdContrast.codes},
    {kRestrictionEndId, 0, nullptr},
};

} // namespace

// The four tables are constants with static storage, so they outlive any dialog that refers to
// them.
CPowerSavingDlg::CPowerSavingDlg(RadioDataImage* image, CWnd* parent)
    : SettingsDialog(IDD, parent, image, {kCombos, kBindings, kEditFormats, kRestriction}, "PowerSaving") {
    ON_BN_CLICKED(kOverWrite, &CPowerSavingDlg::OnOverWrite);
    ON_CBN_SELCHANGE(kLowBatteryAlert, &CPowerSavingDlg::OnLowBatteryAlertChange);
}

// Ties m_dimmer to the combo's window; the other combos are reached by control id and need no
// member.
void CPowerSavingDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kDimmerLevel, m_dimmer);
}

// Makes a new rules object on this dialog and its image; the caller owns it.
std::unique_ptr<CRestraction> CPowerSavingDlg::MakeRestraction() {
    return std::make_unique<CPowerSavingDlg_Restraction>(this, m_image);
}

// The base goes first and the dimmer is attached after it, so the list without the "ON" row is the
// one that remains. In the other order the general fill could bring that row back.
void CPowerSavingDlg::FillCombos() {
    SettingsDialog::FillCombos();
    m_dimmer.Attach(DimmerLevelOptions().data());
}

// The dimmer's value is looked up among the levels its list offers.
const OptionItem* CPowerSavingDlg::GetControlOptions(int controlId) {
    // In the full table key 2 is met at the "ON" row before the row "2"; the working rows leave
    // "ON" out.
    if (controlId == kDimmerLevel)
        return m_dimmer.GetWorkingRows();
    return SettingsDialog::GetControlOptions(controlId);
}

void CPowerSavingDlg::LoadFromImage() {
    std::uint8_t tag[kTagNameSize];
    const int length = GetFixedTagText(m_image, kIdentifyTag, tag);
    SetDlgItemText(kTagEdit, PadText(length, tag, kTagLength));
    // Read back from the edit and not taken from the padded string, so StoreToImage compares two
    // texts that both came through the control.
    m_shownTag = GetDlgItemText(kTagEdit);
    SettingsDialog::LoadFromImage();
    CheckDlgButton(kOverWrite, g_PowerSaveOverwrite ? BST_CHECKED : BST_UNCHECKED);
    // CheckDlgButton sends no click notification, so the handler is called directly to bring the
    // tag edit in line with the box.
    OnOverWrite();
}

// Selecting a combo row from code raises no CBN_SELCHANGE, so the rule is applied once here for
// the loaded value. It reads the alert combo, which must hold its selection by then.
void CPowerSavingDlg::OnLoaded() {
    ApplyLowBatteryAlertRule();
}

// A changed TAG is stored whether or not Over Write is ticked (the radio
// keeps its own unless it is): always 8 tag characters, padded with blanks,
// through the tag rule, so a pasted character the rule refuses never reaches
// the radio and the tag never takes more than its 32 bytes.
void CPowerSavingDlg::StoreToImage() {
    const std::string shown = GetDlgItemText(kTagEdit);
    if (shown != m_shownTag) {
        // A named local, so that it lives until the end of this block and spans the
        // SetFixedTagText call.
        const NamedDirectEdit named(m_image, ControlLabelWords(this, kTagEdit));
        const QVTagString tag(shown, kTagLength);
        SetFixedTagText(m_image, kIdentifyTag, tag.radioBytes.data(), static_cast<int>(tag.radioBytes.size()));
    }
    SettingsDialog::StoreToImage();
}

void CPowerSavingDlg::OnOK() {
    // Taken before the base OnOK, while the check box can still be read. This class writes the
    // flag nowhere else, so leaving by Cancel keeps the earlier choice.
    g_PowerSaveOverwrite = IsDlgButtonChecked(kOverWrite) == BST_CHECKED ? 1 : 0;
    SettingsDialog::OnOK();
}

// A disabled edit keeps its text, so a tag typed before the box was unticked is still seen and
// stored by StoreToImage.
void CPowerSavingDlg::OnOverWrite() {
    GetDlgItem(kTagEdit)->EnableWindow(IsDlgButtonChecked(kOverWrite) == BST_CHECKED);
}

void CPowerSavingDlg::OnLowBatteryAlertChange() {
    ApplyLowBatteryAlertRule();
}

// Alerts switched off take their TX alert and interval with them.
void CPowerSavingDlg::ApplyLowBatteryAlertRule() {
    auto* alert = static_cast<CComboBox*>(GetDlgItem(kLowBatteryAlert));
    const int key = GetComboSelKey(alert, LowBatteryAlertOptions().data());
    // Without a usable key the two dependent combos keep their present state.
    if (key == kOptionEnd)
        return;
    // Key 0 alone leaves both dependents enabled; key 1, for instance, greys them out without
    // changing what they have selected.
    const BOOL enable = key == 0;
    GetDlgItem(kTxLowBatteryAlert)->EnableWindow(enable);
    GetDlgItem(kLowBatteryAlertInterval)->EnableWindow(enable);
}
