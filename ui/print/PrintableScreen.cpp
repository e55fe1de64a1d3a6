/*
 * Renders a screen's live window as an HTML fragment. GetHtml is the way in: it returns the
 * class's cached text or has BuildHtml fill that cache again. BuildHtml walks the restriction
 * table and reads each control from the dialog, so the window has to exist by then; a screen
 * without a table gives only its title and a note. Grids have a separate path that subclasses call
 * with a range of data rows. The two check box words are shared by all screens, and
 * RefreshCheckTexts replaces them.
 */
#include "ui/print/PrintableScreen.h"

#include "data/radio/RadioVariantRules.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/frames/CView.h"
#include "share/language/DisplayLanguage.h"
#include "share/language/Translation.h"
#include "share/tables/StaticTables.h"
#include "share/text/TextNormalizers.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/print/HtmlTag.h"
#include "ui/print/PrintHost.h"
#include "ui/restriction/CRestraction.h"
#include "ui/restriction/RestrictionEngine.h"

#include <optional>

namespace {

// Set from the default texts on first use only; later changes come through the reference, from
// RefreshCheckTexts.
std::string& CheckedText() {
    static std::string text = PrintTexts().enableText;
    return text;
}

std::string& UncheckedText() {
    static std::string text = PrintTexts().disableText;
    return text;
}

// CBS_DROPDOWNLIST (3) is CBS_SIMPLE (1) and CBS_DROPDOWN (2) together, so the masked style must
// equal it; a test for non-zero would accept those two kinds as well.
bool IsDropDownList(CWnd* control) {
    return IsComboBoxControl(control) && (control->GetStyle() & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST;
}

// The layout state of one control table: the open row and cell, the run of
// rows that share one codes array, and whether a full row came last.
struct ControlTableRow {
    std::optional<HtmlTag> row;
    std::optional<HtmlTag> cell;
    // Compared by address, not by content: two settings with equal codes in separate arrays still
    // get separate rows.
    const std::uint8_t* lastCodes = nullptr;
    int run = 0;
    bool afterFullRow = false;

    // The cell goes first, because destroying a tag ends its element and the td must end inside
    // its tr.
    void Close() {
        cell.reset();
        row.reset();
    }
};

} // namespace

// A language change clears the flag for good: it stays false after g_LanguageChanged drops again,
// until someone sets it.
bool HtmlClassCache::IsValid() {
    if (g_LanguageChanged)
        valid = false;
    return valid;
}

PrintableScreen::PrintableScreen(int screenId, const RestrictionEntry* printTable)
    : screenId(screenId), printTable(printTable) {}

PrintableScreen::~PrintableScreen() = default;

void PrintableScreen::SetRestriction(std::unique_ptr<CRestraction> rules) {
    restriction = std::move(rules);
}

// A cast across to the sibling base of the screen class; null when the screen has no such base.
CWnd* PrintableScreen::GetScreenWindow() {
    return dynamic_cast<CWnd*>(this);
}

CDialog* PrintableScreen::GetScreenDialog() {
    return dynamic_cast<CDialog*>(this);
}

CView* PrintableScreen::GetScreenView() {
    return dynamic_cast<CView*>(this);
}

// With a valid cache it returns before the window is created, even when createWindow is set, so a
// caller can't count on a window afterwards.
void PrintableScreen::GetHtml(std::string& out, RadioDataImage* image, bool*, bool createWindow) {
    if (HtmlCacheValid()) {
        out += HtmlCache();
        return;
    }
    if (createWindow)
        CreateScreenWindow(this);
    std::string& cache = HtmlCache();
    // The builders append, so the old fragment has to go first or it would be printed twice.
    cache.clear();
    BuildHtml(cache, image);
    out += cache;
}

void PrintableScreen::BuildHtml(std::string& out, RadioDataImage* image) {
    if (printTable)
        BuildControlTableHtml(out, image, 2, printTable);
    else
        out += BuildTitleParagraph(this);
}

bool PrintableScreen::IsHiddenInPrint(int) {
    return false;
}

bool PrintableScreen::IsFullRowControl(int) {
    return false;
}

bool PrintableScreen::IsLabelColumn(CVSFlexGrid*, long) {
    return false;
}

void PrintableScreen::BuildFullRowHtml(std::string&, RadioDataImage*) {}

// Each setting (its label row and value rows, which share one codes array)
// becomes one table row: the first text and a colon in the first cell, one
// cell for each next value up to the column count, and further values
// appended to the last cell after a blank. A full-row control always stands
// in a row of its own, and so does whatever follows it.
void PrintableScreen::BuildControlTableHtml(std::string& out, RadioDataImage* image, int columns,
                                            const RestrictionEntry* table) {
    if (!table)
        table = printTable;
    // The rows find their controls by dialog item id, so a view gets the title paragraph in place
    // of a table.
    if (!GetScreenDialog()) {
        out += BuildTitleParagraph(this);
        return;
    }
    // Stays open until the function returns, which puts the caption and the rows inside the table.
    HtmlTag tableTag(&out, "table", "width=\"100%\"");
    BuildCaptionHtml(out, image, columns);
    BuildControlRowsHtml(out, image, columns, table);
}

// With columns 2, three entries sharing one codes array and reading A, B and C give run 0, 1 and
// 2: the cells "A:" and "B C". Skipped entries don't touch the state, so if A is hidden, B becomes
// the label: "B:" and "C".
void PrintableScreen::BuildControlRowsHtml(std::string& out, RadioDataImage* image, int columns,
                                           const RestrictionEntry* table) {
    const int variant = image ? GetRadioVariant(image) : 0;
    ControlTableRow state;
    for (const RestrictionEntry* entry = table; entry && entry->controlId != kRestrictionEndId; ++entry) {
        if (!IsControlPrintable(variant, *entry, restriction.get()) || IsHiddenInPrint(entry->controlId))
            continue;
        // After a full row no cell is open to append to, so the next entry starts a new row even
        // when its codes are the same.
        if (entry->codes == state.lastCodes && !state.afterFullRow) {
            ++state.run;
        } else {
            state.Close();
            state.run = 0;
            state.afterFullRow = false;
        }
        std::string text;
        GetControlHtmlText(text, entry->controlId);
        if (state.run == 0 && IsFullRowControl(entry->controlId)) {
            // Local tags, so this row is complete at the end of the block and the state holds no
            // open row.
            HtmlTag row(&out, "tr");
            HtmlTag cell(&out, "td", FormatString("colspan=\"%d\"", columns));
            BuildFullRowHtml(out, image);
            state.afterFullRow = true;
        } else if (state.run == 0) {
            state.row.emplace(&out, "tr");
            state.cell.emplace(&out, "td");
            out.append(text).append(":");
        } else if (state.run < columns) {
            state.cell.reset();
            state.cell.emplace(&out, "td");
            out.append(text);
        } else {
            out.append(" ").append(text);
        }
        state.lastCodes = entry->codes;
    }
    state.Close();
}

// The colgroup has a block of its own so that it ends before the row starts. A screen whose window
// doesn't exist yet gets "[]" as its caption.
void PrintableScreen::BuildCaptionHtml(std::string& out, RadioDataImage*, int columns) {
    CWnd* window = GetScreenWindow();
    { HtmlTag colgroup(&out, "colgroup", FormatString("span=\"%d\"", columns)); }
    HtmlTag row(&out, "tr");
    HtmlTag header(&out, "th", FormatString("colspan=\"%d\"", columns));
    out.append("[")
        .append(window && window->GetSafeHwnd() ? window->GetWindowText() : std::string())
        .append("]");
}

// Replaces out, unlike the Build methods, which append. A missing control or an empty text gives a
// non-breaking space, so that the cell still has content.
void PrintableScreen::GetControlHtmlText(std::string& out, int controlId) {
    CDialog* dialog = GetScreenDialog();
    CWnd* control = dialog ? dialog->GetDlgItem(controlId) : nullptr;
    if (!control) {
        out = "&nbsp;";
        return;
    }
    // Tested before the text is read, since a check box's window text is its caption and not its
    // state.
    if (IsCheckBoxControl(control)) {
        out = GetCheckStateText(control);
        return;
    }
    // The type test also guards the cast. Only edit text is escaped below; the other texts are
    // already converted for HTML, and escaping them again would show their entities as text.
    const std::string text = IsDropDownList(control) ? GetComboSelText(static_cast<CComboBox*>(control))
                                                     : control->GetWindowText();
    if (text.empty())
        out = "&nbsp;";
    else
        out = IsEditControl(control) ? EscapeHtml(text) : text;
}

// Rows count from the first data row: with one fixed row, first 10 and count 5 print grid rows 11
// to 15. A count of 0 leaves just the header, if asked for.
void PrintableScreen::BuildGridHtml(std::string& out, CVSFlexGrid* grid, long first, long count,
                                    bool withHeader) {
    HtmlTag table(&out, "table", "width=\"100%\"");
    if (withHeader)
        BuildGridHeaderHtml(out, grid);
    for (long row = first; row < first + count; ++row)
        BuildGridRowHtml(out, grid, row);
}

void PrintableScreen::BuildGridHeaderHtml(std::string& out, CVSFlexGrid* grid) {
    const long fixedRows = grid->GetFixedRows();
    const long cols = grid->GetCols();
    for (long row = 0; row < fixedRows; ++row) {
        HtmlTag tr(&out, "tr");
        for (long col = 0; col < cols; ++col) {
            if (grid->GetColHidden(col))
                continue;
            HtmlTag th = HtmlTag::Borderless(&out, "th");
            // Goes out unescaped, because header texts are already converted for HTML.
            out.append(grid->GetTextMatrix(row, col));
        }
    }
}

void PrintableScreen::BuildGridRowHtml(std::string& out, CVSFlexGrid* grid, long dataRow) {
    const long row = grid->GetFixedRows() + dataRow;
    const long cols = grid->GetCols();
    HtmlTag tr(&out, "tr");
    for (long col = 0; col < cols; ++col) {
        if (grid->GetColHidden(col))
            continue;
        HtmlTag td(&out, "td");
        const std::string text = grid->GetTextMatrix(row, col);
        // The empty test must come first: find_first_not_of returns npos for an empty text too.
        if (text.empty())
            out.append("-");
        else if (text.find_first_not_of(' ') == std::string::npos)
            out.append(DashBlankText(text));
        else if (IsLabelColumn(grid, col))
            out.append(text);
        else
            AppendEscapedHtml(&out, text);
    }
}

// Affects only fragments built from now on; a cached one keeps the words it was built with.
void RefreshCheckTexts() {
    CheckedText() = GetCommonWordText("Enable");
    UncheckedText() = GetCommonWordText("Disable");
}

// A null control and the indeterminate state both count as unchecked.
std::string GetCheckStateText(CWnd* checkBox) {
    const bool checked = checkBox && checkBox->SendMessage(BM_GETCHECK) == BST_CHECKED;
    return checked ? CheckedText() : UncheckedText();
}

std::string BuildTitleParagraph(PrintableScreen* screen) {
    CWnd* window = screen ? screen->GetScreenWindow() : nullptr;
    const std::string title = window && window->GetSafeHwnd() ? window->GetWindowText() : std::string();
    return "<p>" + title + "</p>" + PrintTexts().notImplementedHtml;
}

// Rewrites the grid's own cells, and may run only once per fill: a second pass would turn each "v"
// into "-".
void MarkGridCheckColumns(CVSFlexGrid* grid, long firstRow, const int* columns) {
    if (!grid || !columns)
        return;
    const long rows = grid->GetRows();
    for (const int* col = columns; *col != -1; ++col) {
        for (long row = firstRow; row < rows; ++row) {
            const std::string text = grid->GetTextMatrix(row, *col);
            grid->SetTextMatrix(row, *col, text.empty() || text == " " ? "v" : "-");
        }
    }
}
