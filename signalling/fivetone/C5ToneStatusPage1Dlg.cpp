#include "signalling/fivetone/C5ToneStatusPage1Dlg.h"

#include "data/signalling/FiveToneStatus.h"
#include "platform/sys/core/TextUtil.h"
#include "settings/SettingsPrint.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"

#include <array>

namespace {

using P = C5ToneStatusPage1Dlg;

// Every row shows and prints on every radio; each row has codes of its own,
// so that the print gives each number and name a table row.
constexpr VariantCodes kRowCodes[P::kRows] = {};

constexpr std::array<RestrictionEntry, 2 * P::kRows + 1> MakeRestriction() {
    std::array<RestrictionEntry, 2 * P::kRows + 1> table{};
    for (int i = 0; i < P::kRows; ++i) {
        table[static_cast<std::size_t>(2 * i)] = {P::kFirstLabel + i, 0, kRowCodes[i].codes};
        table[static_cast<std::size_t>(2 * i + 1)] = {P::kFirstEdit + i, 1, kRowCodes[i].codes};
    }
    table[2 * P::kRows] = {kRestrictionEndId, 0, nullptr};
    return table;
}
constexpr std::array<RestrictionEntry, 2 * P::kRows + 1> kRestriction = MakeRestriction();

constexpr std::array<HEditFormat, P::kRows> MakeEditFormats() {
    std::array<HEditFormat, P::kRows> formats{};
    for (int i = 0; i < P::kRows; ++i)
        formats[static_cast<std::size_t>(i)] = {P::kFirstEdit + i, kFiveToneStatusNameLength, 0, 0,
                                                kCharModeTag};
    return formats;
}
constexpr std::array<HEditFormat, P::kRows> kEditFormats = MakeEditFormats();

// "&5", "4&7" in the left column, "13(&D)" in the right one: the mnemonic
// is the last digit, or the row's letter.
std::string NumberLabel(int row, int status) {
    if (row >= P::kRows / 2)
        return FormatString("%d(&%c)", status, 'A' + row - P::kRows / 2);
    if (status <= 9)
        return FormatString("&%d", status);
    return FormatString("%d&%d", status / 10, status % 10);
}

} // namespace

C5ToneStatusPage1Dlg::C5ToneStatusPage1Dlg(SettingsScreen* container, RadioDataImage* image, int firstStatus)
    : SettingsPage(IDD, container, image, {{}, {}, kEditFormats, kRestriction.data()}),
      m_firstStatus(firstStatus) {}

// A status without a tag gets its own at once (in the dialog's copy).
void C5ToneStatusPage1Dlg::LoadFromImage() {
    for (int row = 0; row < kRows; ++row) {
        const int status = m_firstStatus + row;
        SetDlgItemText(kFirstLabel + row, ToPrintText(NumberLabel(row, status)));
        SetDlgItemText(kFirstEdit + row, GetFiveToneStatusName(m_image, status));
    }
}

// Each name is named as the page shows it ("TAG of No. 12") for the box
// that tells a refused OK.
void C5ToneStatusPage1Dlg::StoreToImage() {
    const std::string tag = GetDlgItemText(IDC_5_TONE_STATUS_PAGE1_TAG_HEADING);
    const std::string number = GetDlgItemText(IDC_5_TONE_STATUS_PAGE1_NUMBER_HEADING);
    for (int row = 0; row < kRows; ++row) {
        const NamedDirectEdit named(
            m_image, SettingOfRow(tag, HeadingWords(number, ControlLabelWords(this, kFirstEdit + row))));
        SetFiveToneStatusName(m_image, m_firstStatus + row, GetDlgItemText(kFirstEdit + row));
    }
}

BOOL C5ToneStatusPage1Dlg::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
        return TRUE;
    return SettingsPage::PreTranslateMessage(msg);
}

void C5ToneStatusPage1Dlg::BuildHtml(std::string& out, RadioDataImage* image) {
    BuildRowsHtml(out, image, 0, kRows - 1);
}

void C5ToneStatusPage1Dlg::BuildRowsHtml(std::string& out, RadioDataImage* image, int firstRow, int lastRow) {
    const std::vector<RestrictionEntry> rows =
        PrintRows(kRestriction.data(), kFirstLabel + firstRow, kFirstEdit + lastRow);
    BuildControlRowsHtml(out, image, 2, rows.data());
}
