/*
 * Shows and stores a colour and a pattern for each LED event, addressing the radio data by event
 * number instead of through a binding table. kColorCombos fixes which combo belongs to which
 * event, and the pattern combo is derived from it by a constant distance. Loading turns each
 * stored byte into a list position; storing turns the selection back into its key and skips blank
 * combos. Visibility is separate from this: both loops also visit events and patterns that
 * kRestriction hides.
 */
#include "settings/frontpanel/CFrontPanelPage2Dlg.h"

#include "data/fields/settings/CommonFields.h"
#include "platform/win/controls/CComboBox.h"
#include "resources/ResourceIds.h"
#include "settings/frontpanel/CFrontPanelPage2Dlg_Restraction.h"
#include "settings/frontpanel/FrontPanelOptionTables.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"

#include <utility>

namespace {

// Event n's colour combo; its pattern combo is 40 further on. The eighth
// event's combos sit on the template's Privacy/Encryption row.
constexpr int kColorCombos[CFrontPanelPage2Dlg::kLedRows] = {IDC_FRONT_PANEL_PAGE2_LOW_BATTERY_BLINK_COLOR,
                                                             IDC_FRONT_PANEL_PAGE2_ANALOG_TX_COLOR,
                                                             IDC_FRONT_PANEL_PAGE2_ANALOG_RX_BLINK_COLOR,
                                                             IDC_FRONT_PANEL_PAGE2_MONITOR_COLOR,
                                                             IDC_FRONT_PANEL_PAGE2_SCAN_COLOR,
                                                             IDC_FRONT_PANEL_PAGE2_GROUP_2_FLASH_COLOR,
                                                             IDC_FRONT_PANEL_PAGE2_LOW_POWER_COLOR,
                                                             IDC_FRONT_PANEL_PAGE2_PRIVACY_ENCRYPTION_COLOR,
                                                             IDC_FRONT_PANEL_PAGE2_VOX_COLOR,
                                                             IDC_FRONT_PANEL_PAGE2_UNLOCK_BLINK_COLOR,
                                                             IDC_FRONT_PANEL_PAGE2_TA_COLOR,
                                                             IDC_FRONT_PANEL_PAGE2_DIGITAL_TX_COLOR,
                                                             IDC_FRONT_PANEL_PAGE2_DIGITAL_RX_BLINK_COLOR};
// This holds only while the resource ids keep the same distance for every event. Moving a single
// pattern id would make PatternCombo address another control without any compile error.
constexpr int kPatternOffset = 40;

// All colours share one option table and all patterns another, so a new colour becomes available
// to every event at once. Each combo that loading and storing visit needs its entry here, because
// both look up keys in these rows.
constexpr ComboEntry kCombos[] = {
    {IDC_FRONT_PANEL_PAGE2_LOW_BATTERY_BLINK_COLOR, LedColorOptions},
    {IDC_FRONT_PANEL_PAGE2_ANALOG_TX_COLOR, LedColorOptions},
    {IDC_FRONT_PANEL_PAGE2_ANALOG_RX_BLINK_COLOR, LedColorOptions},
    {IDC_FRONT_PANEL_PAGE2_MONITOR_COLOR, LedColorOptions},
    {IDC_FRONT_PANEL_PAGE2_SCAN_COLOR, LedColorOptions},
    {IDC_FRONT_PANEL_PAGE2_GROUP_2_FLASH_COLOR, LedColorOptions},
    {IDC_FRONT_PANEL_PAGE2_LOW_POWER_COLOR, LedColorOptions},
    {IDC_FRONT_PANEL_PAGE2_PRIVACY_ENCRYPTION_COLOR, LedColorOptions},
    {IDC_FRONT_PANEL_PAGE2_VOX_COLOR, LedColorOptions},
    {IDC_FRONT_PANEL_PAGE2_UNLOCK_BLINK_COLOR, LedColorOptions},
    {IDC_FRONT_PANEL_PAGE2_TA_COLOR, LedColorOptions},
    {IDC_FRONT_PANEL_PAGE2_DIGITAL_TX_COLOR, LedColorOptions},
    {IDC_FRONT_PANEL_PAGE2_DIGITAL_RX_BLINK_COLOR, LedColorOptions},
    {IDC_FRONT_PANEL_PAGE2_LOW_BATTERY_BLINK_PATTERN, LedPatternOptions},
    {IDC_FRONT_PANEL_PAGE2_ANALOG_TX_PATTERN, LedPatternOptions},
    {IDC_FRONT_PANEL_PAGE2_ANALOG_RX_BLINK_PATTERN, LedPatternOptions},
    {IDC_FRONT_PANEL_PAGE2_MONITOR_PATTERN, LedPatternOptions},
    {IDC_FRONT_PANEL_PAGE2_SCAN_PATTERN, LedPatternOptions},
    {IDC_FRONT_PANEL_PAGE2_GROUP_2_FLASH_PATTERN, LedPatternOptions},
    {IDC_FRONT_PANEL_PAGE2_LOW_POWER_PATTERN, LedPatternOptions},
    {IDC_FRONT_PANEL_PAGE2_PRIVACY_ENCRYPTION_PATTERN, LedPatternOptions},
    {IDC_FRONT_PANEL_PAGE2_VOX_PATTERN, LedPatternOptions},
    {IDC_FRONT_PANEL_PAGE2_UNLOCK_BLINK_PATTERN, LedPatternOptions},
    {IDC_FRONT_PANEL_PAGE2_TA_PATTERN, LedPatternOptions},
    {IDC_FRONT_PANEL_PAGE2_DIGITAL_TX_PATTERN, LedPatternOptions},
    {IDC_FRONT_PANEL_PAGE2_DIGITAL_RX_BLINK_PATTERN, LedPatternOptions},
};

// The two plain cases, named once: 0 in all five places shows a control, 3 in all five hides it.
// kLowBattery mixes them, shown in the first three variants and hidden in the last two.
constexpr VariantCodes kShown = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kHidden = CodesByVariant(3, 3, 3, 3, 3);
// Each event's label and colour share a codes array; every pattern is hidden.
constexpr VariantCodes kLowBattery = CodesByVariant(0, 0, 0, 3, 3);
// A copy is an object with its own codes, so giving one event a different code for some variant
// leaves the others unchanged.
constexpr VariantCodes kAnalogTx = kShown;
constexpr VariantCodes kAnalogRx = kShown;
constexpr VariantCodes kMonitor = kShown;
constexpr VariantCodes kScan = kShown;
constexpr VariantCodes kGroup2 = kHidden;
constexpr VariantCodes kLowPower = kShown;
// The one event here whose codes are neither 0 nor 3; its label and colour follow the same code in
// all five variants.
constexpr VariantCodes kPrivacy = CodesByVariant(5, 5, 5, 5, 5);
constexpr VariantCodes kVox = kShown;
constexpr VariantCodes kUnlock = kHidden;
constexpr VariantCodes kTa = kShown;
constexpr VariantCodes kDigitalTx = kShown;
constexpr VariantCodes kDigitalRx = kShown;
constexpr VariantCodes kPattern = kHidden;
// The separate Encryption row has no event in kColorCombos. Its controls are listed for hiding
// only and are neither filled, loaded nor stored by this page.
constexpr VariantCodes kEncryption = kHidden;

// Labels carry 0 and combos 1 in the middle, as on the first page, and the row with null codes
// must stay last. All pattern combos and both pattern headings share kPattern, so one edit there
// changes the whole column.
constexpr RestrictionEntry kRestriction[] = {
    {IDC_FRONT_PANEL_PAGE2_LOW_BATTERY_BLINK_LABEL, 0, kLowBattery.codes},
    {IDC_FRONT_PANEL_PAGE2_LOW_BATTERY_BLINK_COLOR, 1, kLowBattery.codes},
    {IDC_FRONT_PANEL_PAGE2_ANALOG_TX_LABEL, 0, kAnalogTx.codes},
    {IDC_FRONT_PANEL_PAGE2_ANALOG_TX_COLOR, 1, kAnalogTx.codes},
    {IDC_FRONT_PANEL_PAGE2_ANALOG_RX_BLINK_LABEL, 0, kAnalogRx.codes},
    {IDC_FRONT_PANEL_PAGE2_ANALOG_RX_BLINK_COLOR, 1, kAnalogRx.codes},
    {IDC_FRONT_PANEL_PAGE2_MONITOR_LABEL, 0, kMonitor.codes},
    {IDC_FRONT_PANEL_PAGE2_MONITOR_COLOR, 1, kMonitor.codes},
    {IDC_FRONT_PANEL_PAGE2_SCAN_LABEL, 0, kScan.codes},
    {IDC_FRONT_PANEL_PAGE2_SCAN_COLOR, 1, kScan.codes},
    {IDC_FRONT_PANEL_PAGE2_GROUP_2_FLASH_LABEL, 0, kGroup2.codes},
    {IDC_FRONT_PANEL_PAGE2_GROUP_2_FLASH_COLOR, 1, kGroup2.codes},
    {IDC_FRONT_PANEL_PAGE2_LOW_POWER_LABEL, 0, kLowPower.codes},
    {IDC_FRONT_PANEL_PAGE2_LOW_POWER_COLOR, 1, kLowPower.codes},
    {IDC_FRONT_PANEL_PAGE2_PRIVACY_ENCRYPTION_LABEL, 0, kPrivacy.codes},
    {IDC_FRONT_PANEL_PAGE2_PRIVACY_ENCRYPTION_COLOR, 1, kPrivacy.codes},
    {IDC_FRONT_PANEL_PAGE2_VOX_LABEL, 0, kVox.codes},
    {IDC_FRONT_PANEL_PAGE2_VOX_COLOR, 1, kVox.codes},
    {IDC_FRONT_PANEL_PAGE2_UNLOCK_BLINK_LABEL, 0, kUnlock.codes},
    {IDC_FRONT_PANEL_PAGE2_UNLOCK_BLINK_COLOR, 1, kUnlock.codes},
    {IDC_FRONT_PANEL_PAGE2_TA_LABEL, 0, kTa.codes},
    {IDC_FRONT_PANEL_PAGE2_TA_COLOR, 1, kTa.codes},
    {IDC_FRONT_PANEL_PAGE2_DIGITAL_TX_LABEL, 0, kDigitalTx.codes},
    {IDC_FRONT_PANEL_PAGE2_DIGITAL_TX_COLOR, 1, kDigitalTx.codes},
    {IDC_FRONT_PANEL_PAGE2_DIGITAL_RX_BLINK_LABEL, 0, kDigitalRx.codes},
    {IDC_FRONT_PANEL_PAGE2_DIGITAL_RX_BLINK_COLOR, 1, kDigitalRx.codes},
    {IDC_FRONT_PANEL_PAGE2_PATTERN_LABEL, 0, kPattern.codes},
    {IDC_FRONT_PANEL_PAGE2_PATTERN2_LABEL, 0, kPattern.codes},
    {IDC_FRONT_PANEL_PAGE2_LOW_BATTERY_BLINK_PATTERN, 1, kPattern.codes},
    {IDC_FRONT_PANEL_PAGE2_ANALOG_TX_PATTERN, 1, kPattern.codes},
    {IDC_FRONT_PANEL_PAGE2_ANALOG_RX_BLINK_PATTERN, 1, kPattern.codes},
    {IDC_FRONT_PANEL_PAGE2_MONITOR_PATTERN, 1, kPattern.codes},
    {IDC_FRONT_PANEL_PAGE2_SCAN_PATTERN, 1, kPattern.codes},
    {IDC_FRONT_PANEL_PAGE2_GROUP_2_FLASH_PATTERN, 1, kPattern.codes},
    {IDC_FRONT_PANEL_PAGE2_LOW_POWER_PATTERN, 1, kPattern.codes},
    {IDC_FRONT_PANEL_PAGE2_PRIVACY_ENCRYPTION_PATTERN, 1, kPattern.codes},
    {IDC_FRONT_PANEL_PAGE2_VOX_PATTERN, 1, kPattern.codes},
    {IDC_FRONT_PANEL_PAGE2_UNLOCK_BLINK_PATTERN, 1, kPattern.codes},
    {IDC_FRONT_PANEL_PAGE2_TA_PATTERN, 1, kPattern.codes},
    {IDC_FRONT_PANEL_PAGE2_DIGITAL_TX_PATTERN, 1, kPattern.codes},
    {IDC_FRONT_PANEL_PAGE2_DIGITAL_RX_BLINK_PATTERN, 1, kPattern.codes},
    {IDC_FRONT_PANEL_PAGE2_ENCRYPTION_LABEL, 0, kEncryption.codes},
    {IDC_FRONT_PANEL_PAGE2_ENCRYPTION_COLOR, 1, kEncryption.codes},
    {IDC_FRONT_PANEL_PAGE2_ENCRYPTION_PATTERN, 1, kEncryption.codes},
    {kRestrictionEndId, 0, nullptr},
};

} // namespace

// The event number counts from 0 and is not checked, so it must be below kLedRows. Event 4, for
// example, is Scan and event 7 is Privacy/Encryption.
int CFrontPanelPage2Dlg::ColorCombo(int n) {
    return kColorCombos[n];
}

// For event 4 this is the id of the Scan colour combo plus 40, the Scan pattern combo. The same
// limit on n applies.
int CFrontPanelPage2Dlg::PatternCombo(int n) {
    return kColorCombos[n] + kPatternOffset;
}

// Bindings and edit formats are left empty: an event's byte is reached by its row number, which
// LoadFromImage and StoreToImage pass themselves.
CFrontPanelPage2Dlg::CFrontPanelPage2Dlg(SettingsScreen* container, RadioDataImage* image)
    : SettingsPage(IDD, container, image, {kCombos, {}, {}, kRestriction}) {}

// The caller owns the new rule object, which works on this page and its image.
std::unique_ptr<CRestraction> CFrontPanelPage2Dlg::MakeRestraction() {
    return std::make_unique<CFrontPanelPage2Dlg_Restraction>(this, m_image);
}

// A byte without a row (a colour of 4 or more, a pattern of 3 or more)
// leaves its combo blank and stays as it is at OK.
void CFrontPanelPage2Dlg::LoadFromImage() {
    // Runs over every event, visible or not, so a hidden pattern combo also holds its stored value
    // and can give the same value back at OK.
    for (int n = 0; n < kLedRows; ++n) {
        const auto row = static_cast<std::uint32_t>(n);
        // Colour and pattern are checked separately, as they are two fields with the same row
        // number. When the check fails, the combo gets no selection here.
        if (HoldsOwnSetting(ColorCombo(n), kField_FrontLedColor, row))
            SendDlgItemMessage(
                ColorCombo(n), CB_SETCURSEL,
                static_cast<WPARAM>(FindOptionIndex(GetFrontLedColor(m_image, n), ColorCombo(n))));
        // CB_SETCURSEL takes a list position, not a stored value, so the byte is first looked up
        // among the rows of its own combo; colour and pattern have different tables.
        if (HoldsOwnSetting(PatternCombo(n), kField_FrontLedPattern, row))
            SendDlgItemMessage(
                PatternCombo(n), CB_SETCURSEL,
                static_cast<WPARAM>(FindOptionIndex(GetFrontLedPattern(m_image, n), PatternCombo(n))));
    }
}

// A blank combo stores nothing. Each is named by its column and row
// ("Pattern of Scan") for the box that tells a refused OK.
void CFrontPanelPage2Dlg::StoreToImage() {
    // One routine serves both columns; the caller supplies the combo, the heading that names its
    // column and the setter for its field.
    const auto store = [this](int combo, int heading, int n,
                              int (*set)(RadioDataImage*, int, std::uint32_t)) {
        // The name must exist before the setter runs and last until it returns. As a local object
        // it covers just this one write, and the next call makes its own.
        const NamedDirectEdit named(m_image,
                                    SettingOfRow(GetDlgItemText(heading), RowLabelWords(this, combo)));
        // The selection is translated through the same rows that loading used, so an untouched
        // combo gives back the key it was loaded with.
        const int key = GetComboSelKey(static_cast<CComboBox*>(GetDlgItem(combo)), GetControlOptions(combo));
        // kOptionEnd is the key of a table's end mark and so cannot be a real choice; here it
        // means that nothing is selected. Writing it would overwrite a byte that has no row, which
        // has to survive OK unchanged.
        if (key != kOptionEnd && !IsNotHeld(combo))
            set(m_image, n, static_cast<std::uint32_t>(key));
    };
    // The colour goes before the pattern, event by event, so a write refused partway leaves the
    // earlier events' writes already made.
    for (int n = 0; n < kLedRows; ++n) {
        store(ColorCombo(n), IDC_FRONT_PANEL_PAGE2_COLOR_LABEL, n, SetFrontLedColor);
        // The Pattern heading is hidden on this page, but a hidden label still returns its text,
        // so the name of the setting stays complete.
        store(PatternCombo(n), IDC_FRONT_PANEL_PAGE2_PATTERN_LABEL, n, SetFrontLedPattern);
    }
}
