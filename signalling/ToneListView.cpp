/*
 * Runs a grid of records as a form view, shaped by a ToneListLayout. OnInitialUpdate attaches the
 * grid, SetupGrid gives it rows, columns and translated tables, and LoadGrid writes the cells from
 * the records through ShownText. Edits, pastes and SaveAllCells go back through StoreCell, which
 * reads the text from the grid. Keys and clicks become column actions in RunColumnAction.
 * m_erasedCells, noted while loading, keeps erased numbers blank and stops them from being stored
 * by accident. Printing turns the same grid into HTML, one part for each call.
 */
#include "signalling/ToneListView.h"

#include "channels/options/CheckOptionTables.h"
#include "data/image/RadioDataImage.h"
#include "data/radio/RadioVariantRules.h"
#include "platform/sys/core/SystemColors.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/menus/Accelerators.h"
#include "platform/win/messages/WinMessages.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "share/text/TextNormalizers.h"
#include "ui/controls/ControlClearing.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/floating/CDialogDmy.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/grid/GridPictures.h"
#include "ui/grid/GridScreenCommands.h"
#include "ui/help/CHelpTopics.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/WindowTranslation.h"
#include "ui/panes/WindowPlacement.h"
#include "ui/print/HtmlTag.h"
#include "ui/print/PrintHost.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr UINT kAcceleratorTable = 162;

constexpr int kFontSizeProperty = 2;
constexpr int kRedrawProperty = 31;
constexpr int kMergeCellsProperty = 62;
constexpr int kEditMaxLengthProperty = 116;
constexpr int kColAlignmentProperty = 119;
constexpr int kRowHeightProperty = 121;
constexpr int kMergeRowProperty = 122;
constexpr int kMergeColProperty = 123;
constexpr int kFixedAlignmentProperty = 138;
constexpr int kRowHiddenProperty = 171;
constexpr int kRowHeightMinProperty = 173;

constexpr long kCellAlignment = 2;
constexpr long kCellPicture = 3;
constexpr long kCellPictureAlignment = 4;
constexpr long kCellBackColor = 6;
constexpr long kCellForeColor = 7;

constexpr long kLeftCenter = 1;
constexpr long kCenterCenter = 4;
constexpr long kMergeFixedOnly = 5;
constexpr long kRowHeightMin = 300;
// Three codes for each of five radio variants, as ApplyColumnRestriction steps through them.
constexpr int kCodesPerColumn = 15;
constexpr int kServiceLevel = 0;
constexpr unsigned long kListCellColor = 0xFFFFFF;
// The row numbers: Copy and Paste there take whole rows.
constexpr long kRowNumberColumn = 0;

GridVariant N(long value) {
    return GridVariant(value);
}

bool IsOptionKind(int kind) {
    return kind == kToneColumnOption || kind == kToneColumnList || kind == 4 || kind == kToneColumnCheck ||
           kind == 6;
}

// The check column's mark table: "v"/"-" for the rows of its check table.
const OptionItem* MarkTableOf(const OptionItem* checks) {
    // GetCopyCellText and PasteCellText carry a row index between a check table and its mark
    // table, so both must keep the same row order and count.
    return checks == CheckOptionsInverted().data() ? CheckMarkOptionsInverted().data()
                                                   : CheckMarkOptions().data();
}

// Lines of a pasted text: split at "\n", a trailing "\r" dropped from each,
// so text from programs that end lines with CR LF keeps its last field.
std::vector<std::string> SplitLines(const std::string& text) {
    // There is at least one line, even for an empty text, and PasteRowsText relies on that for
    // front(). A closing line end adds an empty line: "a\r\nb\n" becomes "a", "b" and "".
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

// Empty fields are kept, so PasteRowCells can go by the count: "1\t\tx" gives three fields, the
// second empty.
std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find('\t', start);
        fields.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return fields;
        start = end + 1;
    }
}

} // namespace

HS_IMPLEMENT_DYNAMIC(ToneListView, CFormView);

ToneListView::ToneListView(const ToneListLayout& layout, RadioDataImage* image)
    : CFormView(layout.templateId), PrintableScreen(static_cast<int>(layout.templateId), nullptr),
      m_layout(layout), m_image(image) {
    const auto id = static_cast<unsigned>(layout.gridId);
    ON_EVENT(id, kGridEventBeforeEdit, &ToneListView::OnGridEditStarting);
    ON_EVENT(id, kGridEventStartEdit, &ToneListView::OnGridEditSetup);
    ON_EVENT(id, kGridEventKeyPressEdit, &ToneListView::OnGridEditKeyPress);
    ON_EVENT(id, kGridEventAfterEdit, &ToneListView::OnGridCellEdited);
    ON_EVENT(id, kGridEventStartDrag, &ToneListView::OnGridDragStart);
    ON_EVENT(id, kGridEventCompleteDrag, &ToneListView::OnGridDragEnd);
    ON_EVENT(id, kGridEventDragDrop, &ToneListView::OnGridDrop);
    ON_EVENT(id, kGridEventClick, &ToneListView::OnGridClick);
    ON_EVENT(id, kGridEventSelChange, &ToneListView::OnGridCellEntered);
    ON_EVENT(id, kGridEventMouseDown, &ToneListView::OnGridMouseDown);
    ON_WM_SIZE(&ToneListView::OnSize);
    ON_WM_CONTEXTMENU(&ToneListView::OnContextMenu);
    ON_WM_INITMENU(&ToneListView::OnInitMenu);
    ON_COMMAND(ID_EDIT_COPY, &ToneListView::OnEditCopy);
    ON_COMMAND(ID_EDIT_PASTE, &ToneListView::OnEditPaste);
    ON_COMMAND(kAutoGridWidthCommand, &ToneListView::OnAutoGridWidth);
}

ToneListView::~ToneListView() = default;

CVSFlexGrid* ToneListView::Grid() {
    return &m_grid;
}

// A column without a row in the table gets the closing row, column -1, so callers always hold a
// valid reference.
const GridColumnDesc& ToneListView::Column(long column) const {
    const GridColumnDesc* row = m_layout.columnTable;
    for (; row->column != -1; ++row)
        if (row->column == column)
            return *row;
    return *row;
}

// Grid rows count the header rows first: with 2 fixed and 16 data rows, the data rows are 2 to 17.
bool ToneListView::IsDataRow(long gridRow) const {
    return gridRow >= m_layout.fixedRows && gridRow < m_layout.fixedRows + m_layout.dataRows;
}

// Only the grid's own window counts. While a cell's editor has the focus this is false, so
// HandleGridKey leaves Enter and Space to the editor.
bool ToneListView::GridHasFocus() {
    CWnd* focus = GetFocus();
    return focus && m_grid.GetSafeHwnd() && focus->GetSafeHwnd() == m_grid.GetSafeHwnd();
}

// ---- initialisation ------------------------------------------------------------

void ToneListView::OnInitialUpdate() {
    m_painter.grid = &m_grid;
    m_painter.checkPicture = GridPictures::Load(GridPictures::kCheckMark);
    m_accelerators = LoadAccelerators(kAcceleratorTable);
    // An image given to the constructor is kept; otherwise the screen around the list supplies it.
    // With neither, LoadGrid writes no cells and StoreCell stores nothing.
    if (!m_image)
        if (CDialogDmy* screen = CDialogDmy::FromPane(this))
            m_image = screen->GetImage();
    if (m_layout.caption)
        SetWindowText(m_layout.caption);
    CFormView::OnInitialUpdate();
    // The margins are measured in the same step that attaches the grid, while it still stands
    // where the template put it; once OnSize has moved it they could not be read any more. If the
    // grid cannot be attached, the rest is skipped, and LoadGrid, SaveAllCells and GetHtml test
    // for that themselves.
    if (!m_grid.GetSafeHwnd()) {
        if (!m_grid.SubclassDlgItem(static_cast<UINT>(m_layout.gridId), this))
            return;
        MeasureGridMargins();
    }
    // The order matters from here: headers get their line breaks before they are translated,
    // SetupGrid makes the rows and translates the option tables, and LoadGrid then fills the rows
    // with labels from those tables.
    NormalizeHeaderTexts();
    m_grid.SetProperty(kFontSizeProperty, GridVariant(8.25f * GetFontSizeRate()));
    TranslateGridHeader(&m_grid, static_cast<int>(m_layout.templateId));
    InitDialogControls(this, 0, static_cast<int>(m_layout.templateId));
    ApplyScreenFontToGrid(&m_grid);
    SetupGrid();
    LoadGrid();
    // The list opens on its first row number, scrolled to its left edge.
    m_grid.SetRow(m_layout.fixedRows);
    m_grid.SetCol(0);
    m_grid.SetLeftCol(0);
}

// Header texts break where the template's texts hold "\n".
void ToneListView::NormalizeHeaderTexts() {
    for (long row = 0; row < m_grid.GetFixedRows(); ++row)
        for (long column = 0; column < m_grid.GetCols(); ++column)
            m_grid.SetTextMatrix(row, column, NormalizeLineBreaks(m_grid.GetTextMatrix(row, column)));
}

void ToneListView::SetupGrid() {
    m_grid.SetProperty(kRedrawProperty, GridVariant(false));
    m_grid.SetCols(m_layout.columns);
    LoadColumnWidths();
    m_grid.SetRows(m_layout.fixedRows + m_layout.dataRows);
    const long lastRow = m_grid.GetRows() - 1;
    // Rows not shown are hidden, not left out, so the distance between grid row and data row stays
    // the same throughout the list.
    for (long row = m_layout.fixedRows; row <= lastRow; ++row)
        if (!IsRowShown(row))
            m_grid.SetProperty(kRowHiddenProperty, {N(row)}, GridVariant(true));
    for (long column = 0; column < m_layout.columns; ++column) {
        m_grid.SetProperty(kColAlignmentProperty, {N(column)}, N(kCenterCenter));
        m_grid.SetProperty(kFixedAlignmentProperty, {N(column)}, N(kCenterCenter));
        if (Column(column).editKind == kToneColumnCheck)
            m_grid.SetCell(kCellPictureAlignment, N(m_layout.fixedRows), N(column), N(lastRow), N(column),
                           N(kCenterCenter));
    }
    for (const ToneListTable* t = m_layout.tables; t && t->table; ++t) {
        // The base texts are saved first, because the translation then works on the very same
        // rows.
        OptionItem* rows = t->table().data();
        SaveOptionBaseTexts(rows);
        TranslateOptionTable(MakeRid(0, static_cast<int>(m_layout.templateId), t->textKey), rows);
    }
    // The first header row is the list's title bar.
    const long lastColumn = m_layout.columns - 1;
    m_grid.SetCell(kCellAlignment, N(0), N(0), N(0), N(lastColumn), N(kLeftCenter));
    m_grid.SetCell(kCellAlignment, N(0), N(0), N(1), N(0), N(kLeftCenter));
    m_grid.SetCell(kCellBackColor, N(0), N(0), N(0), N(lastColumn),
                   GridVariant::FromColor(SystemColor(COLOR_ACTIVECAPTION)));
    m_grid.SetCell(kCellForeColor, N(0), N(0), N(0), N(lastColumn),
                   GridVariant::FromColor(SystemColor(COLOR_CAPTIONTEXT)));
    // Equal neighbouring header texts show as one cell.
    for (long row = 0; row + 1 < m_layout.fixedRows; ++row)
        m_grid.SetProperty(kMergeRowProperty, {N(row)}, GridVariant(true));
    // A header text repeated downwards shows as one tall cell. The mode set after this loop limits
    // merging to fixed cells, so records with equal values stay apart.
    for (long column = 0; column < m_layout.columns; ++column)
        m_grid.SetProperty(kMergeColProperty, {N(column)}, GridVariant(true));
    m_grid.SetProperty(kMergeCellsProperty, N(kMergeFixedOnly));
    const GridVariant height = m_grid.GetProperty(kRowHeightProperty, {N(0)});
    for (long row = 1; row < m_layout.fixedRows; ++row)
        m_grid.SetProperty(kRowHeightProperty, {N(row)}, height);
    m_grid.SetProperty(kRedrawProperty, GridVariant(true));
}

// Every column of a tone list is in width group 0, so a saved list shorter
// than the columns leaves every default in place.
void ToneListView::LoadColumnWidths() {
    m_grid.SetProperty(kRowHeightMinProperty, N(kRowHeightMin));
    std::vector<GridColumnWidth> widths;
    for (const GridColumnDesc* row = m_layout.columnTable; row->column != -1; ++row)
        widths.push_back({row->widthGroup, row->defaultWidth});
    widths.push_back({});
    LoadGridWidths(&m_grid, m_layout.profileSection, widths.data());
}

// ---- loading ---------------------------------------------------------------------

void ToneListView::LoadGrid() {
    if (!m_grid.GetSafeHwnd() || !m_image)
        return;
    m_unknownCells.clear();
    m_erasedCells.clear();
    m_grid.SetProperty(kRedrawProperty, GridVariant(false));
    for (long row = m_layout.fixedRows; row < m_layout.fixedRows + m_layout.dataRows; ++row)
        for (long column = 0; column < m_layout.columns; ++column) {
            // An erased cell must be noted before WriteCell runs, because ShownText looks it up to
            // leave the cell blank.
            if (IsNumericColumn(column) && IsValueErased(Record(row), column))
                m_erasedCells.emplace_back(row, column);
            WriteCell(row, column);
        }
    ApplyColumnRestriction();
    ClearUnknownCells();
    m_grid.SetProperty(kRedrawProperty, GridVariant(true));
}

// Writes one row again from its record, for changes that can touch several of its cells. It does
// not look for erased values anew: a cell in m_erasedCells stays blank until StoreCell stores it
// or LoadGrid runs.
void ToneListView::RefreshRow(long gridRow) {
    if (!m_grid.GetSafeHwnd() || !IsDataRow(gridRow))
        return;
    m_grid.SetProperty(kRedrawProperty, GridVariant(false));
    for (long column = 0; column < m_layout.columns; ++column)
        WriteCell(gridRow, column);
    m_grid.SetProperty(kRedrawProperty, GridVariant(true));
}

void ToneListView::ApplyColumnRestriction() {
    if (!m_layout.restrictionCodes)
        return;
    const int variant = GetRadioVariant(m_image);
    const long fixedCols = m_grid.GetFixedCols();
    for (long column = fixedCols; column < m_layout.columns; ++column) {
        // The codes lie column by column, counted from the first column that is not fixed. With 1
        // fixed column, column 3 and variant 2 the index is (3 - 1) * 15 + 2 * 3 + 0 = 36. The
        // variant must be 0 to 4, or the index runs into the next column's codes.
        const int code =
            m_layout.restrictionCodes[(column - fixedCols) * kCodesPerColumn + variant * 3 + kServiceLevel];
        // Codes 1, 3 and 4 hide the column outright, 2 and 5 leave it to IsShownByColumnRule, and
        // any other code shows it.
        const bool hidden =
            code == 1 || code == 3 || code == 4 || ((code == 2 || code == 5) && !IsShownByColumnRule(column));
        m_grid.SetColHidden(column, hidden);
    }
}

void ToneListView::ClearUnknownCells() {
    ClearGridCells(&m_grid, m_unknownCells);
}

// StoreCell compares a cell with this text to tell an untouched cell from an edited one, so a
// change here alters what is stored as well as what is shown.
std::string ToneListView::ShownText(long gridRow, long column) {
    if (IsCellLocked(gridRow, column) || IsErasedCell(gridRow, column))
        return {};
    return FormatCellText(gridRow, column);
}

bool ToneListView::IsErasedCell(long gridRow, long column) const {
    return std::find(m_erasedCells.begin(), m_erasedCells.end(), std::pair{gridRow, column}) !=
           m_erasedCells.end();
}

void ToneListView::WriteCell(long gridRow, long column) {
    // The text goes in first, since SetCheckPicture reads it back from the grid to choose the
    // picture.
    m_grid.SetTextMatrix(gridRow, column, ShownText(gridRow, column));
    if (Column(column).editKind == kToneColumnCheck)
        SetCheckPicture(gridRow, column);
}

std::string ToneListView::FormatCellText(long gridRow, long column) {
    const GridColumnDesc& desc = Column(column);
    if (desc.editKind == kToneColumnNumber)
        return FormatString("%d", Record(gridRow) + 1);
    // A list with plain text columns has to give their text in its own override, since there is no
    // table to read it from here.
    if (!desc.options)
        return {};
    return FormatOptionCell(gridRow, column, GetColumnValue(Record(gridRow), column));
}

std::string ToneListView::FormatOptionCell(long gridRow, long column, int value) {
    return FormatOptionCell(gridRow, column, value, Column(column).options);
}

std::string ToneListView::FormatOptionCell(long gridRow, long column, int value, const OptionItem* options) {
    // A stored value without a row in the table shows blank, and its cell is noted for
    // ClearUnknownCells. The search before push_back keeps each cell in that list once, however
    // often it is written between two loads.
    if (FindOptionRowByKey(options, value) >= 0)
        return GetOptionLabel(options, value);
    const std::pair<long, long> cell{gridRow, column};
    if (std::find(m_unknownCells.begin(), m_unknownCells.end(), cell) == m_unknownCells.end())
        m_unknownCells.push_back(cell);
    return {};
}

void ToneListView::SetColumnPicture(long column, int pictureResource) {
    const long firstRow = m_layout.fixedRows;
    const long lastRow = firstRow + m_layout.dataRows - 1;
    m_grid.SetCell(kCellPictureAlignment, N(firstRow), N(column), N(lastRow), N(column), N(kCenterCenter));
    m_grid.SetCell(kCellPicture, N(firstRow), N(column), N(lastRow), N(column),
                   GridVariant(GridPictures::Load(pictureResource)));
}

// The checked label of a check table is its second row (" ").
void ToneListView::SetCheckPicture(long gridRow, long column) {
    const OptionItem* checks = Column(column).options;
    const bool set = checks && m_grid.GetTextMatrix(gridRow, column) == checks[1].label;
    m_grid.SetCell(kCellPicture, N(gridRow), N(column), N(gridRow), N(column),
                   set ? GridVariant(m_painter.checkPicture) : GridVariant());
}

// ---- storing ---------------------------------------------------------------------

void ToneListView::StoreCell(long column, long gridRow) {
    if (!IsDataRow(gridRow) || !m_image)
        return;
    const GridColumnDesc& desc = Column(column);
    const int record = Record(gridRow);
    const std::string text = m_grid.GetTextMatrix(gridRow, column);
    if (IsOptionKind(desc.editKind) && desc.options) {
        // SaveAllCells sends cells through here whether edited or not. An erased record's cell
        // that still shows its loaded text is left alone, or an OK would write values into a
        // record nobody filled in.
        if (IsRecordErased(record) && text == ShownText(gridRow, column))
            return;
        int key = 0;
        if (!FindCellKey(gridRow, column, text, &key))
            return;
        // The old key has to be read before it is overwritten, as the linked rule is given both.
        const int old = GetColumnValue(record, column);
        SetColumnValue(record, column, key);
        if (!m_pastingRow)
            ApplyLinkedRule(gridRow, column, old, key);
    } else if (desc.editKind == kToneColumnText && IsNumericColumn(column)) {
        // A number can be erased on its own inside a record that is not, so both states are
        // tested. After storing, the cell leaves m_erasedCells, otherwise ShownText would go on
        // hiding it.
        if ((IsRecordErased(record) || IsErasedCell(gridRow, column)) && text == ShownText(gridRow, column))
            return;
        StoreNumericText(record, column, text);
        std::erase(m_erasedCells, std::pair{gridRow, column});
    } else if (desc.editKind == kToneColumnText) {
        StoreText(record, column, text);
    }
    // While the editor is still open the grid writes its text back after
    // this event, so the row shows what was stored once it closes.
    if (m_grid.GetEditWindow())
        RefreshRow(gridRow);
}

// Each cell is named as the grid shows it ("TAG of No. 3"), for the box
// that tells an OK not taken.
void ToneListView::SaveAllCells() {
    if (!m_grid.GetSafeHwnd())
        return;
    m_grid.SetProperty(kRedrawProperty, GridVariant(false));
    for (long row = m_layout.fixedRows; row < m_layout.fixedRows + m_layout.dataRows; ++row)
        for (long column = m_grid.GetFixedCols(); column < m_layout.columns; ++column) {
            const NamedDirectEdit named(m_image, m_grid.CellWords(row, column));
            StoreCell(column, row);
        }
    m_grid.SetProperty(kRedrawProperty, GridVariant(true));
}

// ---- actions -----------------------------------------------------------------------

int ToneListView::RunColumnAction(int action) {
    // The result tells HandleGridKey whether the message is used up: 1 stops it, 0 lets it go on
    // to the accelerators and the grid. A locked current cell answers 0 whatever the action.
    const long row = m_grid.GetRow();
    const long column = m_grid.GetCol();
    if (IsDataRow(row) && IsCellLocked(row, column))
        return 0;
    switch (action) {
    case kToneActionEdit:
        m_grid.EditCell();
        return 1;
    case kToneActionNextOption:
    case kToneActionNextLinked: {
        // Each selected row steps from its own text, not from the current row's. The result is
        // that of the last row stepped, or 1 when all were skipped.
        int result = 1;
        for (long i = 0; i < m_grid.GetSelectedRows(); ++i) {
            const long selected = m_grid.GetSelectedRow(i);
            if (IsDataRow(selected) && !IsCellLocked(selected, column))
                result = SelectNextOption(selected, column, action == kToneActionNextLinked);
        }
        return result;
    }
    case kToneActionPopup:
        return IsDataRow(row) ? RunPopup(row, column) : 0;
    case kToneActionPass:
        if (IsDataRow(row))
            RunPassAction(row, column);
        return 0;
    case kToneActionGridList:
        return 0;
    default:
        return 1;
    }
}

int ToneListView::SelectNextOption(long gridRow, long column, bool linked) {
    const OptionItem* options = Column(column).options;
    if (!options || options->key == kOptionEnd)
        return 0;
    // The step starts from the label shown. In a table of keys 0, 1 and 2 the label of 2 is found
    // at row 2, options[3] is the end mark, and the next key is that of row 0. A text that is no
    // label also leads to row 0.
    const int at = FindOptionRowByLabel(options, m_grid.GetTextMatrix(gridRow, column));
    const int next = at < 0 || options[at + 1].key == kOptionEnd ? 0 : at + 1;
    const int key = options[next].key;
    const int record = Record(gridRow);
    // A linked step is always stored and followed by its rule; a plain one is stored only if
    // StoresOnNextOption allows it for the column.
    if (linked || StoresOnNextOption(column)) {
        const int old = GetColumnValue(record, column);
        SetColumnValue(record, column, key);
        if (linked)
            ApplyLinkedRule(gridRow, column, old, key);
    }
    WriteCell(gridRow, column);
    return 1;
}

// The row is ignored here, as one table serves the whole column. When the text is no label the key
// is left untouched, so callers must test the result first.
bool ToneListView::FindCellKey(long, long column, const std::string& text, int* key) {
    const OptionItem* options = Column(column).options;
    const int row = FindOptionRowByLabel(options, text);
    if (row < 0)
        return false;
    *key = options[row].key;
    return true;
}

bool ToneListView::HandleGridKey(MSG* msg) {
    if (!GridHasFocus())
        return false;
    if (msg->message == WM_LBUTTONDOWN) {
        // A drag takes the rows already selected, so it starts only on one of them.
        const long row = m_grid.GetMouseRow();
        if (IsDragSource() && IsDataRow(row) && m_grid.GetMouseCol() == 0 && m_grid.GetIsSelected(row))
            m_grid.OLEDrag();
        return false;
    }
    const GridColumnDesc& desc = Column(m_grid.GetCol());
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_SPACE))
        return RunColumnAction(msg->wParam == VK_RETURN ? desc.enterAction : desc.spaceAction) == 1;
    // The row comes from the mouse, so a double click on a header does nothing even while the
    // current cell is a data cell.
    if (msg->message == WM_LBUTTONDBLCLK && IsDataRow(m_grid.GetMouseRow()))
        return RunColumnAction(desc.doubleClickAction) == 1;
    return false;
}

BOOL ToneListView::PreTranslateMessage(MSG* msg) {
    // The grid comes before the accelerators, so a column action wins where both use the same key.
    if (HandleGridKey(msg))
        return TRUE;
    if (m_accelerators && TranslateAccelerator(GetSafeHwnd(), m_accelerators, msg))
        return TRUE;
    return CFormView::PreTranslateMessage(msg);
}

// ---- grid events ---------------------------------------------------------------------

void ToneListView::OnGridEditStarting(long row, long column, BOOL* cancel) {
    // The combo list is a setting of the whole grid, so one left from an earlier list cell is
    // removed first, or a text cell would open with it. OnGridEditSetup puts in the list a cell
    // needs.
    m_grid.SetComboList("");
    if (IsDataRow(row) && (IsCellLocked(row, column) || !CanEditCell(row, column)))
        *cancel = TRUE;
}

void ToneListView::OnGridEditSetup(long row, long column, BOOL* cancel) {
    const GridColumnDesc& desc = Column(column);
    if (!IsDataRow(row)) {
        *cancel = TRUE;
        return;
    }
    switch (desc.editKind) {
    case kToneColumnText:
        // A number is edited in the form NumericEditText gives, which can differ from the one
        // shown, so the cell's text is replaced before the editor takes it. An erased value opens
        // empty.
        if (IsNumericColumn(column))
            m_grid.SetTextMatrix(row, column,
                                 IsErasedCell(row, column) ? std::string()
                                                           : NumericEditText(Record(row), column));
        m_grid.SetProperty(kEditMaxLengthProperty, N(desc.maxLength));
        m_grid.SetEditSelStart(0);
        m_grid.SetEditSelLength(desc.maxLength);
        return;
    case kToneColumnList:
        m_grid.SetCellBackColor(kListCellColor);
        SetEditList(row, column);
        return;
    default:
        *cancel = TRUE;
    }
}

void ToneListView::SetEditList(long, long column) {
    SetGridColumnComboList(Column(column).options, &m_grid);
}

void ToneListView::OnGridEditKeyPress(long, long column, short* key) {
    // Setting the key to 0 drops it. Backspace, Enter and Escape must reach the editor whatever
    // the column accepts, so they skip FilterEditKey. A tab inside a cell would give a copied row
    // one field too many, and PasteRowCells would refuse it.
    switch (*key) {
    case VK_BACK:
    case VK_RETURN:
    case VK_ESCAPE:
        return;
    case VK_TAB:
        *key = 0;
        return;
    default:
        FilterEditKey(column, key);
    }
}

void ToneListView::FilterEditKey(long column, short* key) {
    if (!IsNumericColumn(column))
        return;
    // Characters are judged one at a time, so a text such as "1..2" can still reach
    // StoreNumericText.
    const int c = *key;
    if (!((c >= '0' && c <= '9') || c == '.' || c == ','))
        *key = 0;
}

void ToneListView::OnGridCellEdited(long row, long column) {
    StoreCell(column, row);
}

void ToneListView::OnGridDragStart(const FlexGridDragData*, long*) {
    StartDrag();
}

void ToneListView::OnGridDragEnd(long*) {
    EndDrag();
}

void ToneListView::OnGridDrop(const FlexGridDragData*, long*, short, short, float, float) {
    // The drop goes to the cell under the mouse, which need not be the current cell and can be a
    // header.
    DropAt(m_grid.GetMouseRow(), m_grid.GetMouseCol());
}

void ToneListView::OnGridClick() {
    if (IsDataRow(m_grid.GetRow()))
        RunColumnAction(Column(m_grid.GetCol()).clickAction);
}

void ToneListView::OnGridCellEntered() {
    ShowCellHelp();
}

void ToneListView::OnGridMouseDown(short, short, float, float, BOOL*) {
    ShowCellHelp();
}

// The page of the current column, while the grid or its editor has the
// focus, in the help pane of the screen the list stands in.
void ToneListView::ShowCellHelp() {
    CDialogDmy* screen = CDialogDmy::FromPane(this);
    CWnd* focus = GetFocus();
    if (!screen || !m_grid.IsWindowVisible() || !focus ||
        (focus->GetSafeHwnd() != m_grid.GetSafeHwnd() && !m_grid.IsChild(focus)))
        return;
    screen->HelpPane().ShowTopic(
        MakeRid(static_cast<int>(m_grid.GetCol()), screen->GetScreenId(), m_layout.gridId));
}

// ---- clipboard -------------------------------------------------------------------------

std::string ToneListView::GetCopyCellText(long gridRow, long column) {
    // The checked label is a single space, hard to tell from an empty field in a copied text, so
    // the mark of the same row is copied in its place. PasteCellText turns it back.
    const std::string text = m_grid.GetTextMatrix(gridRow, column);
    const GridColumnDesc& desc = Column(column);
    if (desc.editKind != kToneColumnCheck || !desc.options)
        return text;
    const int row = FindOptionRowByLabel(desc.options, text);
    return row < 0 ? text : MarkTableOf(desc.options)[row].label;
}

std::string ToneListView::BuildRowsText() {
    std::string text;
    for (long i = 0; i < m_grid.GetSelectedRows(); ++i) {
        const long row = m_grid.GetSelectedRow(i);
        if (!IsDataRow(row))
            continue;
        if (!text.empty())
            text += '\n';
        // Hidden columns and the row number go in too, because PasteRowCells takes a line only
        // when its field count equals the number of columns. Lines are joined without a closing
        // line end, so one copied row holds no line break and PasteRowsText can put it into each
        // selected row.
        for (long column = 0; column < m_layout.columns; ++column) {
            if (column > 0)
                text += '\t';
            text += GetCopyCellText(row, column);
        }
    }
    return text;
}

void ToneListView::OnEditCopy() {
    if (!GridHasFocus())
        CopyGridSelectionToClipboard(&m_grid);
    else if (m_grid.GetCol() != kRowNumberColumn)
        CopyTextToClipboard(this, GetCopyCellText(m_grid.GetRow(), m_grid.GetCol()));
    else
        CopyRows();
}

void ToneListView::CopyRows() {
    if (m_grid.GetCol() > m_grid.GetFixedCols())
        return;
    const std::string text = BuildRowsText();
    if (!text.empty())
        CopyTextToClipboard(this, text);
}

void ToneListView::OnEditPaste() {
    if (!GridHasFocus()) {
        PasteClipboardToGrid(&m_grid);
        return;
    }
    if (m_grid.GetCol() == kRowNumberColumn) {
        PasteRows();
        return;
    }
    const long row = m_grid.GetRow();
    PasteCellText(m_grid.GetCol(), row, PasteTextFromClipboard(this));
    // Shows the value as stored, together with other fields of the row that a linked rule changed.
    RefreshRow(row);
}

bool ToneListView::PasteCellText(long column, long gridRow, const std::string& text) {
    const GridColumnDesc& desc = Column(column);
    // An empty text is taken only by text columns, where it clears the field.
    if (!IsDataRow(gridRow) || IsCellLocked(gridRow, column) ||
        (text.empty() && desc.editKind != kToneColumnText))
        return false;
    std::string cell = text;
    if (desc.editKind == kToneColumnCheck) {
        const int row = desc.options ? FindOptionRowByLabel(MarkTableOf(desc.options), text) : -1;
        if (row < 0)
            return false;
        cell = desc.options[row].label;
    } else if (desc.editKind == kToneColumnNumber) {
        return false;
    } else if (desc.editKind != kToneColumnText) {
        // The key is not used: the lookup only keeps a text that StoreCell could not store from
        // reaching the grid.
        int key = 0;
        if (!IsOptionKind(desc.editKind) || !desc.options || !FindCellKey(gridRow, column, text, &key))
            return false;
    }
    // StoreCell reads the grid, so the text has to be there first. True says that it was handed
    // over, not that the record changed.
    m_grid.SetTextMatrix(gridRow, column, cell);
    StoreCell(column, gridRow);
    return true;
}

void ToneListView::PasteRows() {
    const std::string text = PasteTextFromClipboard(this);
    if (text.empty() || !GridHasFocus() || m_grid.GetCol() > m_grid.GetFixedCols())
        return;
    PasteRowsText(text);
    LoadGrid();
}

void ToneListView::PasteRowsText(const std::string& text) {
    m_grid.SetProperty(kRedrawProperty, GridVariant(false));
    if (text.find('\n') != std::string::npos) {
        // Lines go one to a row from the current row down: with data rows 2 to 17 and row 16
        // current, four lines fill rows 16 and 17 and two are dropped. An empty line uses up its
        // row without changing it.
        long row = m_grid.GetRow();
        for (const std::string& line : SplitLines(text)) {
            if (!IsDataRow(row))
                break;
            if (!line.empty())
                PasteRowCells(row, line);
            ++row;
        }
    } else {
        const std::string line = SplitLines(text).front();
        for (long i = 0; i < m_grid.GetSelectedRows(); ++i)
            PasteRowCells(m_grid.GetSelectedRow(i), line);
    }
    m_grid.SetProperty(kRedrawProperty, GridVariant(true));
}

// A whole row carries the value of every column, so a column's linked rule
// must not overwrite a field the row gives: the row pastes as it was copied.
bool ToneListView::PasteRowCells(long gridRow, const std::string& line) {
    const std::vector<std::string> fields = SplitFields(line);
    // For a list of 10 columns a line of 9 or 11 fields is refused whole, since its fields would
    // land in the wrong columns.
    if (static_cast<long>(fields.size()) != m_layout.columns)
        return false;
    // StoreCell reads this flag, so it must be off again before the next single edit. A refused
    // field leaves only its own column unchanged; the rest of the row still pastes.
    m_pastingRow = true;
    for (long column : RowPasteOrder())
        PasteCellText(column, gridRow, fields[static_cast<std::size_t>(column)]);
    m_pastingRow = false;
    return true;
}

std::vector<long> ToneListView::RowPasteOrder() const {
    // These numbers index the fields of a line as well as the grid's columns, so an order may hold
    // only 0 to columns - 1.
    std::vector<long> order(static_cast<std::size_t>(m_layout.columns));
    std::iota(order.begin(), order.end(), 0L);
    return order;
}

// ---- menus, size and width -------------------------------------------------------------------

void ToneListView::OnContextMenu(CWnd* window, CPoint point) {
    OnGridContextMenu(this, window, point, m_layout.gridId);
}

void ToneListView::OnInitMenu(CMenu* menu) {
    UpdateEditMenu(menu, this, m_layout.gridId);
}

void ToneListView::OnAutoGridWidth() {
    OnViewAutoGridWidth(this, m_layout.gridId);
}

// The grid keeps the margins the template gives it: it takes every change
// of the view's size.
void ToneListView::OnSize(UINT, int cx, int cy) {
    if (!m_grid.GetSafeHwnd())
        return;
    // With margins of 10 left and 10 right, a view 400 wide gives a grid 380 wide. A view smaller
    // than the margins gives 0, not a negative size.
    m_grid.MoveWindow(m_gridMargins.left, m_gridMargins.top,
                      std::max(0, cx - m_gridMargins.left - m_gridMargins.right),
                      std::max(0, cy - m_gridMargins.top - m_gridMargins.bottom));
}

// The grid's distance to each edge of the form, as the template places it.
void ToneListView::MeasureGridMargins() {
    // The total size must be read before SetScrollSizes replaces it below. A form 300 wide with
    // the grid's right edge at 290 leaves a right margin of 10.
    const CSize form = GetTotalSize();
    CRect rect;
    m_grid.GetWindowRect(&rect);
    ScreenToClient(&rect);
    m_gridMargins = CRect(rect.left, rect.top, form.cx - rect.right, form.cy - rect.bottom);
    // The grid scrolls its own cells; the view never scrolls the grid away.
    SetScrollSizes(MM_TEXT, CSize(1, 1));
    CRect client;
    GetClientRect(&client);
    // OnSize does nothing until the grid is attached, so the first fit to the view's size is made
    // by hand.
    OnSize(0, client.Width(), client.Height());
}

void ToneListView::AutoFitColumns() {
    CreateScreenWindow(this);
    if (!m_grid.GetSafeHwnd())
        OnInitialUpdate();
    if (!m_grid.GetSafeHwnd())
        return;
    // Titles over several columns would widen single columns.
    for (long column = 0; column < m_grid.GetCols(); ++column)
        for (long row = 0; row < 2 && row < m_grid.GetFixedRows(); ++row)
            m_grid.SetTextMatrix(row, column, m_layout.fitPlaceholder);
    // The widths go under the section that LoadColumnWidths reads, so a later SetupGrid takes them
    // up.
    FitAndSaveColumnWidths(&m_grid, m_layout.profileSection);
}

// ---- print ----------------------------------------------------------------------------------------

std::vector<long> ToneListView::GetCheckColumns() const {
    std::vector<long> columns;
    for (const GridColumnDesc* row = m_layout.columnTable; row->column != -1; ++row)
        if (row->editKind == kToneColumnCheck)
            columns.push_back(row->column);
    return columns;
}

void ToneListView::MarkCheckColumnsForPrint() {
    std::vector<int> columns;
    for (long column : GetCheckColumns())
        columns.push_back(static_cast<int>(column));
    columns.push_back(-1);
    MarkGridCheckColumns(&m_grid, m_layout.fixedRows, columns.data());
}

void ToneListView::GetHtml(std::string& out, RadioDataImage* image, bool* more, bool createWindow) {
    // Each call prints one part and printPart counts them, so it must be 0 when a print starts.
    // Only that first part makes the window, writes the caption and marks the check columns.
    if (printPart == 0) {
        if (createWindow && !m_grid.GetSafeHwnd()) {
            CreateScreenWindow(this);
            OnInitialUpdate();
        }
        if (m_layout.caption) {
            HtmlTag table(&out, "table", "width=\"100%\"");
            BuildCaptionHtml(out, image, 1);
        }
    }
    if (!m_grid.GetSafeHwnd()) {
        *more = false;
        return;
    }
    if (printPart == 0)
        MarkCheckColumnsForPrint();
    // With 32 data rows and 20 to a page, part 0 prints 20 of the 32 left and asks for more; part
    // 1 starts at row 20, prints the last 12 and ends the print.
    const long perPage = m_layout.printRowsPerPage;
    const long first = static_cast<long>(printPart) * perPage;
    const long left = std::max<long>(m_layout.dataRows - first, 0);
    BuildGridHtml(out, &m_grid, first, std::min<long>(left, perPage), true);
    ++printPart;
    *more = left > perPage;
}

bool ToneListView::IsLabelColumn(CVSFlexGrid*, long column) {
    return Column(column).options != nullptr;
}

void ToneListView::BuildGridRowHtml(std::string& out, CVSFlexGrid* grid, long dataRow) {
    // IsRowShown takes a grid row, hence the fixed rows added. Rows left out here still count
    // towards the page, because GetHtml counts all data rows.
    if (IsRowShown(m_layout.fixedRows + dataRow))
        PrintableScreen::BuildGridRowHtml(out, grid, dataRow);
}

void ToneListView::BuildGridHeaderHtml(std::string& out, CVSFlexGrid* grid) {
    const int rows = m_layout.fixedRows;
    const int columns = m_layout.columns;
    // The spans are copied, since TakeOutHiddenColumns changes them and the layout must serve the
    // next print. They lie row by row: with 10 columns, row 1 column 3 is entry 13.
    std::vector<ToneHeaderSpan> spans(m_layout.headerSpans, m_layout.headerSpans + rows * columns);
    std::vector<bool> hidden(static_cast<std::size_t>(columns));
    for (int column = 0; column < columns; ++column)
        hidden[static_cast<std::size_t>(column)] = !IsPrintedColumn(grid, column);
    TakeOutHiddenColumns(spans, rows, columns, hidden);
    // A list without a caption, or one that asks for it, prints its title
    // row as the header's first row.
    for (int row = m_layout.caption && !PrintsTitleRow() ? 1 : 0; row < rows; ++row) {
        HtmlTag tr(&out, "tr");
        for (int column = 0; column < columns; ++column) {
            const ToneHeaderSpan& span = spans[static_cast<std::size_t>(row * columns + column)];
            // A row span of 0 marks a place that another heading covers or whose column is hidden.
            // A cell written there would push the rest of the row to the right.
            if (span.rowSpan == 0)
                continue;
            std::string attributes;
            if (span.rowSpan >= 2)
                attributes += FormatString("rowspan=\"%d\"", span.rowSpan);
            if (span.colSpan > 1)
                attributes += FormatString("%scolspan=\"%d\"", attributes.empty() ? "" : " ", span.colSpan);
            HtmlTag th = HtmlTag::Borderless(&out, "th", attributes);
            // The print window translated its header for the print, so the
            // texts are HTML already ("Sys<BR>No.", "&nbsp;").
            out += grid->GetTextMatrix(row, column);
        }
    }
}

void TakeOutHiddenColumns(std::vector<ToneHeaderSpan>& spans, int rows, int columns,
                          const std::vector<bool>& hidden) {
    auto at = [&](int row, int column) -> ToneHeaderSpan& {
        return spans[static_cast<std::size_t>(row * columns + column)];
    };
    // Columns go from right to left, because a heading's reach is tested with its span as it
    // stands. Take a heading at column 2 with span 3, and hide 3 and 4: for column 4, 2 + 3 > 4
    // makes the span 2; for column 3, 2 + 2 > 3 makes it 1. In the other order column 3 would make
    // it 2, the test 2 + 2 > 4 would fail for column 4, and the span would stay one too wide.
    for (int column = columns - 1; column >= 0; --column) {
        if (!hidden[static_cast<std::size_t>(column)])
            continue;
        for (int row = 0; row < rows; ++row) {
            ToneHeaderSpan& cell = at(row, column);
            if (cell.rowSpan == 0 && cell.colSpan == 0) {
                // The cell left of it in this row whose span reaches over it.
                for (int left = column - 1; left >= 0; --left) {
                    ToneHeaderSpan& cover = at(row, left);
                    if (cover.colSpan == 0)
                        continue;
                    // The nearest heading may end before this column, when the cell is covered
                    // from the row above. For a heading at column 1 with span 1, 1 + 1 > 3 fails
                    // for column 3 and the span stays.
                    if (left + cover.colSpan > column && cover.colSpan > 1)
                        --cover.colSpan;
                    break;
                }
            } else if (cell.colSpan > 1) {
                // A hidden column that starts a heading hands it to the next shown column, one
                // narrower: hiding column 2 of {1, 3} over columns 2 to 4 gives column 3 {1, 2}.
                // Hidden columns further right are already off the span.
                for (int right = column + 1; right < columns; ++right) {
                    if (hidden[static_cast<std::size_t>(right)])
                        continue;
                    at(row, right) = {cell.rowSpan, cell.colSpan - 1};
                    break;
                }
            }
            cell = {};
        }
    }
}
