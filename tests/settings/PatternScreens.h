/*
 * Describes two small screens as constant tables and hands them to the settings framework's dialog
 * and tab container. A binding joins a control id to a reader and a writer of one image byte, a
 * combo entry names the function that supplies its rows, and the restriction rows list the
 * controls with their variant codes. PatternDlg passes one full set of tables to its base class;
 * PatternTabs builds each page on request from a smaller set. Both screens work on the caller's
 * image, and offsets and ids are public here so that tests can check the bytes behind the
 * controls.
 */
#pragma once
// The small screens the settings-dialog tests open: a single dialog (940)
// whose first setting lies in the byte area, the second in the flash area,
// the third and the edit in the kept part of the image (in block 11, which
// data may lack); and a tab container
// (941) whose first page edits the byte-area setting and whose second page
// edits the kept one.
#include "settings/SettingsPage.h"
#include "settings/SettingsTabContainer.h"

#include <cstdint>

namespace pattern {

constexpr std::size_t kByteAreaOffset = 100;
constexpr std::size_t kFlashAreaOffset = 5000;
constexpr std::size_t kKeptOffset = 119600;
constexpr std::size_t kCountOffset = 119601;

constexpr int kByteAreaCombo = 2101;
constexpr int kFlashAreaCombo = 2102;
constexpr int kKeptCombo = 2103;
constexpr int kCountEdit = 2301;

// The offset is a template argument so that each instance is a plain function of one signature,
// which a constant binding table can hold as a pointer.
template <std::size_t kOffset> std::uint32_t GetByteAt(const RadioDataImage* image) {
    return image->bytes[kOffset];
}
// 255 is stored and answered with 1; 256 is refused with 0 and the byte stays as it was, rather
// than being cut to 0.
template <std::size_t kOffset> int SetByteAt(RadioDataImage* image, std::uint32_t value) {
    if (value > 0xFF)
        return 0;
    image->bytes[kOffset] = static_cast<std::uint8_t>(value);
    return 1;
}

// Built at the first call and shared afterwards, so a change made through the reference shows in
// every combo that uses it. The tables store the function, not its result, and can therefore be
// constexpr.
inline OptionTable& LevelOptions() {
    static OptionTable table = MakeOptionTable({{0, "Low"}, {1, "Mid"}, {2, "High"}});
    return table;
}

constexpr ComboEntry kCombos[] = {
    {kByteAreaCombo, LevelOptions}, {kFlashAreaCombo, LevelOptions}, {kKeptCombo, LevelOptions}};
constexpr std::uint16_t kKeptBlock = 11;
constexpr DirectField kKeptField = Byte(kKeptBlock, kKeptOffset);
constexpr DirectField kCountField = Byte(kKeptBlock, kCountOffset);
// The values between the setter and the field pointer are written out because initialisation goes
// by position. Only the two settings in block 11 name a field.
constexpr BindingEntry kBindings[] = {
    {kByteAreaCombo, BindingKind::Combo, GetByteAt<kByteAreaOffset>, SetByteAt<kByteAreaOffset>},
    {kFlashAreaCombo, BindingKind::Combo, GetByteAt<kFlashAreaOffset>, SetByteAt<kFlashAreaOffset>},
    {kKeptCombo, BindingKind::Combo, GetByteAt<kKeptOffset>, SetByteAt<kKeptOffset>, "%d", 1, nullptr,
     &kKeptField},
    {kCountEdit, BindingKind::Edit, GetByteAt<kCountOffset>, SetByteAt<kCountOffset>, "%d", 1, nullptr,
     &kCountField},
};
// The range 0 to 255 matches what SetByteAt accepts.
constexpr HEditFormat kEdits[] = {{kCountEdit, 3, 0, 255, kCharModeDecimal}};
constexpr VariantCodes kShown = CodesByVariant(0, 0, 0, 0, 0);
// Every row points to the same codes, so no control differs between variants. The row with null
// codes closes the table; new rows go before it.
constexpr RestrictionEntry kRestriction[] = {
    {2001, 0, kShown.codes},         {kByteAreaCombo, 1, kShown.codes},
    {2002, 0, kShown.codes},         {kFlashAreaCombo, 1, kShown.codes},
    {2003, 0, kShown.codes},         {kKeptCombo, 1, kShown.codes},
    {2004, 0, kShown.codes},         {kCountEdit, 1, kShown.codes},
    {kRestrictionEndId, 0, nullptr},
};

class PatternDlg : public SettingsDialog {
public:
    static constexpr UINT IDD = 940;
    explicit PatternDlg(RadioDataImage* image)
        : SettingsDialog(IDD, nullptr, image, {kCombos, kBindings, kEdits, kRestriction}, "Pattern") {}
};

// Page 1 edits the byte-area setting, page 2 the kept one.
constexpr ComboEntry kPage1Combos[] = {{kByteAreaCombo, LevelOptions}};
constexpr BindingEntry kPage1Bindings[] = {
    {kByteAreaCombo, BindingKind::Combo, GetByteAt<kByteAreaOffset>, SetByteAt<kByteAreaOffset>}};
constexpr RestrictionEntry kPage1Restriction[] = {
    {2001, 0, kShown.codes}, {kByteAreaCombo, 1, kShown.codes}, {kRestrictionEndId, 0, nullptr}};
constexpr ComboEntry kPage2Combos[] = {{kKeptCombo, LevelOptions}};
constexpr BindingEntry kPage2Bindings[] = {
    {kKeptCombo, BindingKind::Combo, GetByteAt<kKeptOffset>, SetByteAt<kKeptOffset>}};
constexpr RestrictionEntry kPage2Restriction[] = {
    {2003, 0, kShown.codes}, {kKeptCombo, 1, kShown.codes}, {kRestrictionEndId, 0, nullptr}};

class PatternTabs : public SettingsTabContainer {
public:
    static constexpr UINT IDD = 941;
    explicit PatternTabs(RadioDataImage* image)
        : SettingsTabContainer(IDD, nullptr, image, "PatternTabs", {"First", "Second"}) {}

protected:
    // Index 0 gives dialog 942 and any other index 943, which with two titles means index 1. The
    // empty braces stand for the edit table, as neither page has an edit. The caller owns the page
    // returned.
    std::unique_ptr<SettingsPage> MakePage(int index) override {
        if (index == 0)
            return std::make_unique<SettingsPage>(
                942, this, m_image,
                SettingsScreenTables{kPage1Combos, kPage1Bindings, {}, kPage1Restriction});
        return std::make_unique<SettingsPage>(
            943, this, m_image, SettingsScreenTables{kPage2Combos, kPage2Bindings, {}, kPage2Restriction});
    }
};

} // namespace pattern
