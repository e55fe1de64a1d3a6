/*
 * Loads, stores and restricts the privacy keys of one dialog page. The constexpr tables at the top
 * tell the base class which combos, bindings, edit formats and restriction rows the page has; the
 * name and code edits have no binding, so LoadFromImage and StoreToImage move them one key at a
 * time after the base call. Both directions share one convention: an empty code edit on the page
 * is the text of ten F digits in the image. The privacy type reaches the page from outside and
 * takes effect at the next ApplyRestrictions.
 */
#include "digital/CDmrCommonPage3Dlg.h"

#include "data/digital/PrivacyKeyText.h"
#include "data/fields/settings/CommonFields.h"
#include "data/fields/signalling/DigitalFields.h"
#include "data/image/TagNames.h"
#include "data/image/TagText.h"
#include "data/radio/RadioVariantRules.h"
#include "digital/CDmrCommonDlg.h"
#include "digital/CDmrCommonPage3Dlg_Restraction.h"
#include "digital/DmrOptionTables.h"
#include "resources/ResourceIds.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/restriction/RestrictionEngine.h"

#include <array>

namespace {

using Page = CDmrCommonPage3Dlg;

constexpr int kCurrentUsedKey = IDC_DMR_COMMON_PAGE3_CURRENT_USED_KEY;
constexpr int kKeyNameLength = 8;
constexpr int kKeyCodeLength = 10;
// One below FFFFFFFFFF, which is kept for "no key", so that value cannot double as a real code. A
// double holds it exactly, being far below 2^53.
constexpr double kHighestKeyCode = 1099511627774.0; // 0xFFFFFFFFFE
constexpr const char* kNoKeyText = "FFFFFFFFFF";

constexpr ComboEntry kCombos[] = {
    {Page::kBasicPrivacyKey, DmrBasicPrivacyKeyOptions},
    {kCurrentUsedKey, DmrCurrentKeyOptions},
};

constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingEntry kBindings[] = {
    {Page::kBasicPrivacyKey, kCombo, GetDmrCommonBasicPrivacyKey, SetDmrCommonBasicPrivacyKey},
    {kCurrentUsedKey, kCombo, GetBackupByte20, SetBackupByte20},
};

// Names fill the first half of the array and codes the second, so key n has its name format at n
// and its code format at kPrivacyKeyCount + n; with sixteen keys, key 2 uses rows 2 and 18.
constexpr std::array<HEditFormat, 2 * kPrivacyKeyCount> MakeEditFormats() {
    std::array<HEditFormat, 2 * kPrivacyKeyCount> rows{};
    for (int n = 0; n < kPrivacyKeyCount; ++n) {
        rows[static_cast<std::size_t>(n)] = {Page::kFirstKeyName + n, kKeyNameLength, 0, 0, kCharModeTag};
        rows[static_cast<std::size_t>(kPrivacyKeyCount + n)] = {Page::kFirstKeyCode + n, kKeyCodeLength, 0,
                                                                kHighestKeyCode, kCharModeHex};
    }
    return rows;
}
constexpr std::array<HEditFormat, 2 * kPrivacyKeyCount> kEditFormats = MakeEditFormats();

// All five codes are equal in this set and in the next one, so the radio variant makes no
// difference on this page.
constexpr VariantCodes kBasicKey = CodesByVariant(2, 2, 2, 2, 2);
constexpr VariantCodes kHidden = CodesByVariant(3, 3, 3, 3, 3);

// The basic key, then the enhanced keys' table, which every radio hides:
// its frame, the key in use, the column headers and the sixteen rows.
constexpr std::size_t kRestrictionRows = 2 + 1 + 2 + 6 + 3 * kPrivacyKeyCount + 1;
// The size is added up by hand in kRestrictionRows and must match what is written here: 2 for the
// basic key, 1 frame, 2 for the key in use, 6 headers, 3 for each key and the end row, 60 with
// sixteen keys. A row too many stops the compilation, because the function runs in a constant
// expression; one too few leaves zeroed rows behind the end row.
constexpr std::array<RestrictionEntry, kRestrictionRows> MakeRestriction() {
    std::array<RestrictionEntry, kRestrictionRows> rows{};
    std::size_t at = 0;
    rows[at++] = {IDC_DMR_COMMON_PAGE3_BASIC_PRIVACY_KEY_LABEL, 0, kBasicKey.codes};
    rows[at++] = {Page::kBasicPrivacyKey, 1, kBasicKey.codes};
    rows[at++] = {IDC_DMR_COMMON_PAGE3_ENHANCED_PRIVACY_KEY_BOX, 0, kHidden.codes};
    rows[at++] = {IDC_DMR_COMMON_PAGE3_CURRENT_USED_KEY_LABEL, 0, kHidden.codes};
    rows[at++] = {kCurrentUsedKey, 1, kHidden.codes};
    for (int header = IDC_DMR_COMMON_PAGE3_NO_HEADING; header <= IDC_DMR_COMMON_PAGE3_KEY_CODE_HEADING_2;
         ++header)
        rows[at++] = {header, 0, kHidden.codes};
    for (int n = 0; n < kPrivacyKeyCount; ++n) {
        rows[at++] = {IDC_DMR_COMMON_PAGE3_KEY_1_LABEL + n, 0, kHidden.codes};
        rows[at++] = {Page::kFirstKeyName + n, 1, kHidden.codes};
        rows[at++] = {Page::kFirstKeyCode + n, 1, kHidden.codes};
    }
    // The table is handed on as a bare pointer without a length, so this row is what marks its
    // end.
    rows[at] = {kRestrictionEndId, 0, nullptr};
    return rows;
}
constexpr std::array<RestrictionEntry, kRestrictionRows> kRestriction = MakeRestriction();

} // namespace

CDmrCommonPage3Dlg::CDmrCommonPage3Dlg(CDmrCommonDlg* container, RadioDataImage* image)
    : SettingsPage(IDD, container, image, {kCombos, kBindings, kEditFormats, kRestriction.data()}) {}

std::unique_ptr<CRestraction> CDmrCommonPage3Dlg::MakeRestraction() {
    return std::make_unique<CDmrCommonPage3Dlg_Restraction>(this, m_image, m_privacyType);
}

// A new rule object is made on each call because the rule copies the privacy type when
// constructed. SetPrivacyType must therefore come first; called alone it changes no control.
void CDmrCommonPage3Dlg::ApplyRestrictions() {
    const std::unique_ptr<CRestraction> rules = MakeRestraction();
    ApplyRestrictionTable(GetRadioVariant(m_image), kRestriction.data(), rules.get());
}

// Each key's name lives in its own tag, which the key's entry names from
// the first change on; an empty code edit stands for "no key".
void CDmrCommonPage3Dlg::LoadFromImage() {
    SettingsPage::LoadFromImage();
    for (int n = 0; n < kPrivacyKeyCount; ++n) {
        SetDlgItemText(kFirstKeyName + n, ShownKeyName(n));
        const std::string code = GetDmrCommonPrivacyKeyText(m_image, n);
        // StoreToImage turns the empty edit back into the same ten F digits, so a key without a
        // code survives loading and storing.
        SetDlgItemText(kFirstKeyCode + n, code == kNoKeyText ? std::string() : code);
    }
}

std::string CDmrCommonPage3Dlg::ShownKeyName(int n) {
    std::uint8_t name[kTagNameSize];
    // The tag is computed from the key number, not read from the key's entry: key 3 reads tag
    // 1972.
    const int length = GetCustomTagText(m_image, kFirstKeyNameTag + n, name);
    return PadText(length, name, kKeyNameLength);
}

// Every key is written again, named by its own tag; but an erased key left
// without code or name stays erased. Its name and its code are named as
// the page shows them ("TAG of No. 1", "Key Code of No. 1") for the box
// that tells a refused OK.
void CDmrCommonPage3Dlg::StoreToImage() {
    SettingsPage::StoreToImage();
    const std::string number = GetDlgItemText(IDC_DMR_COMMON_PAGE3_NO_HEADING);
    for (int n = 0; n < kPrivacyKeyCount; ++n) {
        const std::string row = HeadingWords(number, ControlLabelWords(this, kFirstKeyName + n));
        const std::string name = GetDlgItemText(kFirstKeyName + n);
        const std::string code = GetDlgItemText(kFirstKeyCode + n);
        {
            // The inner block ends this object's life before the one for the code is made, so the
            // two column names never overlap. The continue below leaves the block as well.
            const NamedDirectEdit named(m_image,
                                        SettingOfRow(GetDlgItemText(IDC_DMR_COMMON_PAGE3_TAG_HEADING), row));
            // This test has to precede the writes below, since naming a tag in the entry would
            // already change an erased key.
            if (IsDmrCommonPrivacyKeyErased(m_image, n) && code.empty() && IsBlankTagText(name))
                continue;
            // The entry must name its tag before the text is stored, because the store below looks
            // the tag number up through that entry.
            SetDmrCommonPrivacyKeyNameTag(m_image, n, kFirstKeyNameTag + n);
            std::uint8_t bytes[kTagTextBytes];
            const int length = EncodeTagText(name, bytes) ? static_cast<int>(name.size()) : kTagTextBytes;
            SetCustomTagText(m_image, GetDmrCommonPrivacyKeyNameTag(m_image, n), bytes, length);
        }
        const NamedDirectEdit named(m_image,
                                    SettingOfRow(GetDlgItemText(IDC_DMR_COMMON_PAGE3_KEY_CODE_HEADING), row));
        SetDmrCommonPrivacyKeyText(m_image, n, code.empty() ? kNoKeyText : code);
    }
}
