#include "settings/frontpanel/CFrontPanelPage2Dlg.h"

#include "data/fields/settings/CommonFields.h"
#include "platform/win/controls/CComboBox.h"
#include "settings/frontpanel/CFrontPanelPage2Dlg_Restraction.h"
#include "settings/frontpanel/FrontPanelOptionTables.h"
#include "ui/controls/DialogHelpers.h"

#include <utility>

namespace {

// Event n's colour combo; its pattern combo is 40 further on. The eighth
// event's combos sit on the template's Privacy/Encryption row.
constexpr int kColorCombos[CFrontPanelPage2Dlg::kLedRows] = {2101, 2102, 2103, 2104, 2105, 2106, 2107,
                                                             2114, 2109, 2110, 2111, 2112, 2113};
constexpr int kPatternOffset = 40;

constexpr ComboEntry kCombos[] = {
    {2101, LedColorOptions},   {2102, LedColorOptions},   {2103, LedColorOptions},
    {2104, LedColorOptions},   {2105, LedColorOptions},   {2106, LedColorOptions},
    {2107, LedColorOptions},   {2114, LedColorOptions},   {2109, LedColorOptions},
    {2110, LedColorOptions},   {2111, LedColorOptions},   {2112, LedColorOptions},
    {2113, LedColorOptions},   {2141, LedPatternOptions}, {2142, LedPatternOptions},
    {2143, LedPatternOptions}, {2144, LedPatternOptions}, {2145, LedPatternOptions},
    {2146, LedPatternOptions}, {2147, LedPatternOptions}, {2154, LedPatternOptions},
    {2149, LedPatternOptions}, {2150, LedPatternOptions}, {2151, LedPatternOptions},
    {2152, LedPatternOptions}, {2153, LedPatternOptions},
};

constexpr VariantCodes kShown = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kHidden = CodesByVariant(3, 3, 3, 3, 3);
// Each event's label and colour share a codes array; every pattern is hidden.
constexpr VariantCodes kLowBattery = CodesByVariant(0, 0, 0, 3, 3);
constexpr VariantCodes kAnalogTx = kShown;
constexpr VariantCodes kAnalogRx = kShown;
constexpr VariantCodes kMonitor = kShown;
constexpr VariantCodes kScan = kShown;
constexpr VariantCodes kGroup2 = kHidden;
constexpr VariantCodes kLowPower = kShown;
constexpr VariantCodes kPrivacy = CodesByVariant(5, 5, 5, 5, 5);
constexpr VariantCodes kVox = kShown;
constexpr VariantCodes kUnlock = kHidden;
constexpr VariantCodes kTa = kShown;
constexpr VariantCodes kDigitalTx = kShown;
constexpr VariantCodes kDigitalRx = kShown;
constexpr VariantCodes kPattern = kHidden;
constexpr VariantCodes kEncryption = kHidden;

constexpr RestrictionEntry kRestriction[] = {
    {2001, 0, kLowBattery.codes}, {2101, 1, kLowBattery.codes}, {2002, 0, kAnalogTx.codes},
    {2102, 1, kAnalogTx.codes},   {2003, 0, kAnalogRx.codes},   {2103, 1, kAnalogRx.codes},
    {2004, 0, kMonitor.codes},    {2104, 1, kMonitor.codes},    {2005, 0, kScan.codes},
    {2105, 1, kScan.codes},       {2006, 0, kGroup2.codes},     {2106, 1, kGroup2.codes},
    {2007, 0, kLowPower.codes},   {2107, 1, kLowPower.codes},   {2014, 0, kPrivacy.codes},
    {2114, 1, kPrivacy.codes},    {2009, 0, kVox.codes},        {2109, 1, kVox.codes},
    {2010, 0, kUnlock.codes},     {2110, 1, kUnlock.codes},     {2011, 0, kTa.codes},
    {2111, 1, kTa.codes},         {2012, 0, kDigitalTx.codes},  {2112, 1, kDigitalTx.codes},
    {2013, 0, kDigitalRx.codes},  {2113, 1, kDigitalRx.codes},  {1274, 0, kPattern.codes},
    {1276, 0, kPattern.codes},    {2141, 1, kPattern.codes},    {2142, 1, kPattern.codes},
    {2143, 1, kPattern.codes},    {2144, 1, kPattern.codes},    {2145, 1, kPattern.codes},
    {2146, 1, kPattern.codes},    {2147, 1, kPattern.codes},    {2154, 1, kPattern.codes},
    {2149, 1, kPattern.codes},    {2150, 1, kPattern.codes},    {2151, 1, kPattern.codes},
    {2152, 1, kPattern.codes},    {2153, 1, kPattern.codes},    {2008, 0, kEncryption.codes},
    {2108, 1, kEncryption.codes}, {2148, 1, kEncryption.codes}, {kRestrictionEndId, 0, nullptr},
};

} // namespace

int CFrontPanelPage2Dlg::ColorCombo(int n) {
    return kColorCombos[n];
}

int CFrontPanelPage2Dlg::PatternCombo(int n) {
    return kColorCombos[n] + kPatternOffset;
}

CFrontPanelPage2Dlg::CFrontPanelPage2Dlg(SettingsScreen* container, RadioDataImage* image)
    : SettingsPage(IDD, container, image, {kCombos, {}, {}, kRestriction}) {}

std::unique_ptr<CRestraction> CFrontPanelPage2Dlg::MakeRestraction() {
    return std::make_unique<CFrontPanelPage2Dlg_Restraction>(this, m_image);
}

// A byte without a row (a colour of 4 or more, a pattern of 3 or more)
// leaves its combo blank and stays as it is at OK.
void CFrontPanelPage2Dlg::LoadFromImage() {
    for (int n = 0; n < kLedRows; ++n) {
        for (const auto& [combo, value] : {std::pair{ColorCombo(n), GetFrontLedColor(m_image, n)},
                                           std::pair{PatternCombo(n), GetFrontLedPattern(m_image, n)}})
            SendDlgItemMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(FindOptionIndex(value, combo)));
    }
}

// A blank combo stores nothing.
void CFrontPanelPage2Dlg::StoreToImage() {
    const auto store = [this](int combo, int n, int (*set)(RadioDataImage*, int, std::uint32_t)) {
        const int key = GetComboSelKey(static_cast<CComboBox*>(GetDlgItem(combo)), GetControlOptions(combo));
        if (key != kOptionEnd)
            set(m_image, n, static_cast<std::uint32_t>(key));
    };
    for (int n = 0; n < kLedRows; ++n) {
        store(ColorCombo(n), n, SetFrontLedColor);
        store(PatternCombo(n), n, SetFrontLedPattern);
    }
}
