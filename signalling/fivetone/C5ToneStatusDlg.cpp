#include "signalling/fivetone/C5ToneStatusDlg.h"

#include "share/program/HLogPrint.h"
#include "signalling/fivetone/C5ToneStatusPage1Dlg.h"
#include "ui/print/HtmlTag.h"

#include <iterator>

namespace {

// The rows of one page that go into a print table.
struct PrintedRows {
    int page;
    int firstRow;
    int lastRow;
};
struct PrintTable {
    const char* range;
    PrintedRows parts[3];
};
// Page 3 is split between the two tables.
constexpr PrintTable kPrintTables[] = {
    {" (#0-49)", {{0, 0, 19}, {1, 0, 19}, {2, 0, 9}}},
    {" (#50-99)", {{2, 10, 19}, {3, 0, 19}, {4, 0, 19}}},
};

} // namespace

C5ToneStatusDlg::C5ToneStatusDlg(RadioDataImage* image, CWnd* parent)
    : SettingsTabContainer(IDD, parent, image, "Tone5_Status",
                           {"#0-19", "#20-39", "#40-59", "#60-79", "#80-99"}) {
    m_hasRelatedWindow = false;
    m_translateTabTexts = false;
}

std::unique_ptr<SettingsPage> C5ToneStatusDlg::MakePage(int index) {
    return std::make_unique<C5ToneStatusPage1Dlg>(this, m_image, kStatusesPerPage * index);
}

// Nothing is shown from or stored into a page that does not exist: the
// dialog ends as if cancelled.
bool C5ToneStatusDlg::ContinueWithoutPageWindows() {
    HS_LOG(kLogError, "a page window of the 5-Tone Status dialog could not be created");
    EndDialog(IDCANCEL);
    return false;
}

void C5ToneStatusDlg::BuildHtml(std::string& out, RadioDataImage* image) {
    if (printPart >= static_cast<int>(std::size(kPrintTables))) {
        out += kInvalidPageText;
        return;
    }
    const PrintTable& table = kPrintTables[printPart++];
    HtmlTag tableTag(&out, "table", "width=\"100%\"");
    // The caption row shows the window title: for the moment it carries the range.
    const std::string title = GetWindowText();
    SetWindowText(title + table.range);
    BuildCaptionHtml(out, image, 2);
    SetWindowText(title);
    for (const PrintedRows& rows : table.parts)
        if (auto* page = static_cast<C5ToneStatusPage1Dlg*>(Page(rows.page)))
            page->BuildRowsHtml(out, image, rows.firstRow, rows.lastRow);
}
