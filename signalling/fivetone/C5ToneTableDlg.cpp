/*
 * Edits the tone frequencies and the two period rows of the formats in one grid, working on the
 * image held by the dialog. Grid row r and column c stand for value row r - 1 and format c - 1,
 * since row 0 and column 0 hold titles. Opening sets the grid size, then titles, widths and
 * values. A finished edit or an accepted paste goes through CommitCellText into the image, and the
 * cell is shown again from there. OK checks the user formats' bands on the grid text first, then
 * stores cells that still differ and recalculates the timer table.
 */
#include "signalling/fivetone/C5ToneTableDlg.h"

#include "data/fields/ErasedFieldValue.h"
#include "data/radio/RadioVariantRules.h"
#include "data/signalling/FiveToneTable.h"
#include "data/signalling/ToneTimerTables.h"
#include "platform/win/messages/WinMessages.h"
#include "resources/ResourceIds.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/WindowTranslation.h"
#include "ui/panes/WindowPlacement.h"
#include "ui/print/PagedGridHtml.h"
#include "ui/print/PrintHost.h"

#include <cstdlib>

namespace {

using Dlg = C5ToneTableDlg;

constexpr int kGridId = kGridScreenGridId;
constexpr long kRows = 1 + kFiveToneValueRows;
constexpr long kCols = 1 + kFiveToneFormats;
// The column is hidden but still exists, so that column minus one stays the format index to its
// right as well.
constexpr long kHiddenFormatColumn = 13; // TP40: never shown

constexpr int kTitleWidth = 1440;
constexpr int kFormatWidth = 720;
constexpr GridColor kReadOnlyBack = RgbColor(224, 255, 255);
constexpr GridColor kOverlapText = RgbColor(255, 0, 0);
constexpr GridColor kNormalText = RgbColor(0, 0, 0);
constexpr UINT kBandMessage = IDS_BAND_WIDTH_DUPLICATED_PRECISION;

// Indexed by grid column, so entry 0 heads the column of row titles. SetUpHeaders joins this list
// and kRowTitles end to end, so the order of both must match the grid.
const char* const kFormatTitles[kCols] = {"No.",    "ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI",
                                          "PDZVEI", "CCIR1", "CCIR2", "PCCIR", "EEA",   "EIA",
                                          "NATEL",  "TP40",  "USER1", "USER2"};
const char* const kRowTitles[kFiveToneValueRows] = {
    "0",          "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F", "Tone Prd(ms)",
    "Gap Prd(ms)"};

// The restriction code of a format column at the normal service level:
// the standard formats keep their tones and let only the periods change.
int ColumnCode(long column) {
    // Columns 1 to 13 give 2 and columns 14 and 15, the user formats, give 0.
    return column <= kHiddenFormatColumn ? 2 : 0;
}

// Needs a column of at least 1: column 14 (USER1) gives format 13, while the title column would
// give -1.
int Format(long column) {
    return static_cast<int>(column) - 1;
}

// Grid row 1 gives 0, the tone of digit 0, and grid row 17 gives 16, the tone period.
int ValueRow(long row) {
    return static_cast<int>(row) - 1;
}

} // namespace

// The window's smallest size is its template's, measured when it opens;
// Enter ends the dialog outside the grid.
C5ToneTableDlg::C5ToneTableDlg(RadioDataImage* image, CWnd* parent)
    : GridDialog(IDD, image, parent,
                 {.profileSection = kProfileSection,
                  .gridKeys = kCellGridKeys,
                  .editMenu = EditMenu::CellsOnly,
                  .defaultButton = true}),
      ClassHtmlCache<C5ToneTableDlg>(IDD, nullptr) {}

C5ToneTableDlg::~C5ToneTableDlg() = default;

BOOL C5ToneTableDlg::OnInitDialog() {
    GridDialog::OnInitDialog();
    m_grid.SetCols(kCols);
    m_grid.SetRows(kRows);
    m_grid.SetFixedRows(1);
    m_grid.SetFixedCols(1);
    SetUpHeaders();
    InitDialogControls(this, 0, IDD);
    ApplyScreenFontToGrid(&m_grid);

    CRect rect;
    GetWindowRect(&rect);
    // Measured before PlaceWindow runs, so that a size applied there cannot become the smallest
    // one allowed.
    SetMinTrackSize(rect.Size());
    PlaceWindow(kPlacementPosition | kPlacementSize);
    SetUpGrid();
    LoadGrid();
    return TRUE;
}

// Translates the titles as one list: the 16 column titles at indexes 0 to 15, then the row titles.
// Grid row r is therefore found at kCols + r - 1, for example row 17 at index 32. The end row
// closes the list, because the functions that work on it get only a pointer and no length.
void C5ToneTableDlg::SetUpHeaders() {
    OptionTable titles;
    for (const char* title : kFormatTitles)
        titles.push_back(OptionItem{0, "", title});
    for (const char* title : kRowTitles)
        titles.push_back(OptionItem{0, "", title});
    titles.push_back(OptionItem{kOptionEnd, "", ""});
    // Has to run while the labels are still English, since the translation on the next line
    // replaces them.
    SaveOptionBaseTexts(titles.data());
    TranslateOptionTable(MakeRid(0, IDD, kGridId), titles.data());
    for (long column = 0; column < kCols; ++column)
        m_grid.SetTextMatrix(0, column, titles[static_cast<std::size_t>(column)].label);
    for (long row = 1; row < kRows; ++row)
        m_grid.SetTextMatrix(row, 0, titles[static_cast<std::size_t>(kCols + row - 1)].label);

    // The period titles also have a table of their own.
    static OptionTable periods{{0, "", "Tone Prd(ms)"}, {1, "", "Gap Prd(ms)"}, {kOptionEnd, "", ""}};
    SaveOptionBaseTexts(periods.data());
    TranslateOptionTable(MakeRid(0, IDD, 3901), periods.data());
    // Overwrites what the loop above put into rows 17 and 18, so this later translation is the one
    // that shows.
    m_grid.SetTextMatrix(kPeriodGridRow, 0, periods[0].label);
    m_grid.SetTextMatrix(kGapGridRow, 0, periods[1].label);
}

void C5ToneTableDlg::SetUpGrid() {
    m_grid.SetRedraw(false);
    GridColumnWidth widths[kCols + 1];
    for (long column = 0; column < kCols; ++column) {
        m_grid.SetProperty(kColAlignmentProperty, {N(column)}, N(kCenterCenter));
        m_grid.SetProperty(kFixedAlignmentProperty, {N(column)}, N(kCenterCenter));
        widths[column] = {0, column == 0 ? kTitleWidth : kFormatWidth};
    }
    m_grid.SetProperty(kMergeCellsProperty, N(kMergeFixedOnly));
    m_grid.SetProperty(kRowHeightMinProperty, N(kRowHeightMin));
    LoadGridWidths(&m_grid, kProfileSection, widths);
    m_grid.SetColHidden(kHiddenFormatColumn, true);
    m_grid.SetRedraw(true);
}

// Fills the hidden column too. The read-only background is set only here, which is enough because
// IsCellEditable depends on the position alone and cannot change while the dialog is open.
void C5ToneTableDlg::LoadGrid() {
    m_grid.SetRedraw(false);
    for (long row = 1; row < kRows; ++row) {
        for (long column = 1; column < kCols; ++column) {
            m_grid.SetTextMatrix(row, column, LoadedCellText(row, column));
            if (!IsCellEditable(row, column))
                m_grid.SetCell(kCellBackColor, N(row), N(column), N(row), N(column),
                               GridVariant::FromColor(kReadOnlyBack));
        }
    }
    m_grid.SetRedraw(true);
}

// Shows the value read from the image, not the typed text, so the user sees what was really
// stored. An erased period gets a number here, unlike in LoadedCellText.
void C5ToneTableDlg::ShowCell(long row, long column) {
    m_grid.SetTextMatrix(row, column,
                         std::to_string(GetFiveToneValue(*m_image, Format(column), ValueRow(row))));
}

// A period still erased when the screen opens shows empty: no period anyone
// chose (one typed since shows as the number it became).
std::string C5ToneTableDlg::LoadedCellText(long row, long column) const {
    // The pointer stays null for the tone rows, so only the two period rows can come out empty.
    // LoadGrid fills the cells with this text and SaveEditableCells compares against it; both must
    // use the same rule, or untouched cells would count as changed.
    const int valueRow = ValueRow(row);
    const DirectField* period = valueRow == kFiveTonePeriodRow ? &kFiveToneTonePeriodField
                                : valueRow == kFiveToneGapRow  ? &kFiveToneGapField
                                                               : nullptr;
    if (period && IsErasedDirectField(*period, m_image, static_cast<std::uint32_t>(Format(column))))
        return {};
    return std::to_string(GetFiveToneValue(*m_image, Format(column), valueRow));
}

// The bounds test comes first, so title cells are refused and callers may pass the grid's current
// position as it is. Row 17 of column 3 is editable, row 5 of column 3 is not, and row 5 of column
// 14 is. The hidden column's period rows also count as editable, which is why SaveEditableCells
// excludes that column itself.
bool C5ToneTableDlg::IsCellEditable(long row, long column) const {
    if (row < 1 || row >= kRows || column < 1 || column >= kCols)
        return false;
    switch (ColumnCode(column)) {
    case 1:
    case 3:
    case 4:
        return false;
    case 2:
        return row == kPeriodGridRow || row == kGapGridRow;
    default:
        return true;
    }
}

// Expects an editable cell; OnAfterEdit and PasteCellText test that before they call.
void C5ToneTableDlg::CommitCellText(long row, long column, const std::string& text) {
    SetFiveToneValue(*m_image, Format(column), ValueRow(row), text);
    ShowCell(row, column);
    // Only a tone period goes on from here. It replaces the gap below it, even one the user had
    // typed, while a changed gap leaves the period alone.
    if (row != kPeriodGridRow)
        return;
    // Read back from the image instead of parsed from the text, so the gap follows the period as
    // it was stored.
    const int period = GetFiveToneValue(*m_image, Format(column), ValueRow(row));
    SetFiveToneValue(*m_image, Format(column), ValueRow(kGapGridRow),
                     std::to_string(GapForTonePeriod(period)));
    ShowCell(kGapGridRow, column);
}

// A paste does not pass through the cell editor, so the tests made there by OnStartEdit and
// OnKeyPressEdit have their counterpart here.
bool C5ToneTableDlg::PasteCellText(long row, long column, const std::string& text) {
    if (!IsCellEditable(row, column) || !IsWholeDecimalInteger(text))
        return false;
    m_grid.SetTextMatrix(row, column, text);
    CommitCellText(row, column, text);
    return true;
}

// Works on the text in the grid, not on the image. Both user formats are examined even if the
// first has an overlap, so one pass marks the cells of both.
bool C5ToneTableDlg::CheckDecodeBands() {
    bool clear = true;
    for (const int format : {kFiveToneUser1, kFiveToneUser2}) {
        const long column = format + 1;
        // Back to black first, or cells marked by an earlier check would stay red after their
        // tones were corrected.
        m_grid.SetCell(kCellForeColor, N(1), N(column), N(kFiveToneDigits), N(column),
                       GridVariant::FromColor(kNormalText));
        double tones[kFiveToneDigits] = {};
        for (int digit = 0; digit < kFiveToneDigits; ++digit)
            tones[digit] = std::strtod(m_grid.GetTextMatrix(digit + 1, column).c_str(), nullptr);
        // The result is a bit mask with bit n for digit n: a mask of 6 (bits 1 and 2) turns digits
        // 1 and 2 red, which are grid rows 2 and 3.
        const std::uint16_t overlapping =
            FindOverlappingBands(tones, GetFiveToneDecodePrecision(*m_image, format));
        for (int digit = 0; digit < kFiveToneDigits; ++digit)
            if (overlapping & (1u << digit))
                m_grid.SetCell(kCellForeColor, N(digit + 1), N(column), N(digit + 1), N(column),
                               GridVariant::FromColor(kOverlapText));
        clear = clear && overlapping == 0;
    }
    return clear;
}

// Only what the user changed is stored again: a read-only tone keeps its
// stored fraction of a hertz, the hidden format is left alone, and a cell
// that shows what its bytes hold keeps them (erased ones included).
void C5ToneTableDlg::SaveEditableCells() {
    // Stores directly and not through CommitCellText, so a period written here does not
    // recalculate the gap that the grid shows below it.
    m_grid.SetRedraw(false);
    for (long row = 1; row < kRows; ++row)
        for (long column = 1; column < kCols; ++column)
            if (column != kHiddenFormatColumn && IsCellEditable(row, column) &&
                m_grid.GetTextMatrix(row, column) != LoadedCellText(row, column))
                SetFiveToneValue(*m_image, Format(column), ValueRow(row), m_grid.GetTextMatrix(row, column));
    m_grid.SetRedraw(true);
}

// On an overlap the dialog stays open with the cells marked, but edits already committed remain in
// the image. The timer table is calculated after the cells are stored, because it is derived from
// the image.
void C5ToneTableDlg::OnOK() {
    if (!CheckDecodeBands()) {
        MessageBox(LoadTranslatedString(kBandMessage), "", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    SaveEditableCells();
    CalcFiveToneTimerTable(m_image);
    CDialog::OnOK();
}

// ---- keys and editing ------------------------------------------------------------

BOOL C5ToneTableDlg::PreTranslateMessage(MSG* msg) {
    if (TranslateGridKeys(msg))
        return TRUE;
    // Must come before the CDialog call, where Enter would press the default button instead of
    // opening the cell.
    if (IsGridFocused() && IsEnterOrSpace(*msg)) {
        m_grid.EditCell();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

void C5ToneTableDlg::OnDblClick() {
    // Row 0 holds the format titles, so a double click there opens no editor. Further down,
    // OnStartEdit still refuses read-only cells.
    if (m_grid.GetMouseRow() >= 1)
        m_grid.EditCell();
}

void C5ToneTableDlg::OnStartEdit(long row, long column, BOOL* cancel) {
    if (!IsCellEditable(row, column)) {
        *cancel = TRUE;
        return;
    }
    // With digits only, this allows up to 999 for the tone period, 9999 for the gap and 99999 for
    // a tone.
    const long limit = row == kPeriodGridRow ? 3 : row == kGapGridRow ? 4 : 5;
    LimitEditText(limit, 5);
}

// Setting the key to 0 drops the character. Backspace, Enter and Escape must pass because they
// work the editor itself; signs and decimal points are dropped.
void C5ToneTableDlg::OnKeyPressEdit(long, long, short* key) {
    if (*key == VK_BACK || *key == VK_RETURN || *key == VK_ESCAPE)
        return;
    if (*key < '0' || *key > '9')
        *key = 0;
}

// The grid already holds the new text at this point, so it is read from the cell.
void C5ToneTableDlg::OnAfterEdit(long row, long column) {
    if (IsCellEditable(row, column))
        CommitCellText(row, column, m_grid.GetTextMatrix(row, column));
}

// ---- clipboard and help ---------------------------------------------------------------

void C5ToneTableDlg::OnEditCopy() {
    // With the focus in the grid only the current cell is copied; otherwise it is the grid's
    // selection.
    if (IsGridFocused())
        CopyTextToClipboard(this, m_grid.GetTextMatrix(m_grid.GetRow(), m_grid.GetCol()));
    else
        CopyGridSelectionToClipboard(&m_grid);
}

void C5ToneTableDlg::OnEditPaste() {
    if (IsGridFocused())
        PasteCellText(m_grid.GetRow(), m_grid.GetCol(), PasteTextFromClipboard(this));
}

// The grid is transposed: its rows, not its columns, have the topics.
int C5ToneTableDlg::GridHelpItem() {
    return static_cast<int>(m_grid.GetRow());
}

// ---- off-screen jobs ----------------------------------------------------------------

void C5ToneTableDlg::GetHtml(std::string& out, RadioDataImage*, bool* more, bool createWindow) {
    AppendPagedGridHtml(*this, m_grid, out, more, createWindow);
}

void C5ToneTableDlg::AutoFitColumns() {
    // The window has to exist first, since the columns are measured on a real grid. If none was
    // created, nothing is fitted or saved.
    CreateScreenWindow(this);
    if (m_grid.GetSafeHwnd())
        FitAndSaveColumnWidths(&m_grid, kProfileSection);
}
