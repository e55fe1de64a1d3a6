/*
 * Implements a table widget on a Qt scroll area: cells in one row-major vector, row and column
 * sizes in two axis objects, one cell editor, and events passed to an optional listener. Setters
 * end in Changed, which repaints, or in LayoutChanged, which also refits the scroll bars and the
 * editor; with redraw off, LayoutChanged leaves a mark that is settled later. Mouse and arrow keys
 * go through MoveTo to ChangeSelection, which stores the current cell and the selected rows and
 * then fires the events. Changing the row or column count closes the editor first, then resizes,
 * clamps the position and lays out.
 */
#include "platform/grid/FlexGrid.h"

#include "platform/grid/FlexGridDrag.h"
#include "platform/grid/FlexGridEditor.h"
#include "platform/grid/FlexGridPainter.h"
#include "platform/grid/VirtualKey.h"
#include "platform/sys/core/CodePage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <unordered_map>
#include <utility>

namespace {

constexpr int kTwips = FlexGridAxis::kTwipsPerPixel;
constexpr int kDefaultColTwips = 960;
// Distance in pixels from a column border within which the pointer takes hold of it.
constexpr int kResizeGrip = 3;

// The cast matters where char is signed: a byte such as 0xE9 would be negative there and pass as
// below 0x80. Empty text counts as ASCII.
bool IsAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

// The editor has to exist before the body runs, since SetCols already calls Finish on it. The
// counts come before the fixed counts because those are clamped to the rows and columns that
// exist: on an empty grid the 1 would become 0.
FlexGrid::FlexGrid(QWidget* parent)
    : QAbstractScrollArea(parent), m_editor(std::make_unique<FlexGridEditor>(*this)) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends moves only while a button is down, and the resize cursor would
    // not appear over a border.
    viewport()->setMouseTracking(true);
    // Tells Qt that painting fills the exposed area itself, so the background is not erased first;
    // a spot left unpainted would show old pixels.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    m_cols.SetDefaultTwips(kDefaultColTwips);
    UpdateDefaultRowHeight();
    SetCols(2);
    SetRows(2);
    SetFixedRows(1);
    SetFixedCols(1);
    FlexGridDrag::Register(this);
}

FlexGrid::~FlexGrid() {
    FlexGridDrag::Unregister(this);
    m_listener = nullptr; // the editor closes without events while the grid goes
    // Destroyed here rather than with the other members, while the grid it refers to is still
    // whole.
    m_editor.reset();
}

// The grid keeps the listener alive from here on. A listener owned before is destroyed by the
// assignment, so this must not be called from inside one of that listener's own events.
void FlexGrid::SetOwnedListener(std::unique_ptr<FlexGridListener> listener) {
    m_ownedListener = std::move(listener);
    m_listener = m_ownedListener.get();
}

// ---- size of the table -----------------------------------------------------

void FlexGrid::ResizeCells(int rows, int cols) {
    const int oldRows = Rows();
    const int oldCols = Cols();
    // Cells are stored row after row, so a new column count changes the index of the cells below
    // the first row: going from 2 to 3 columns, cell (1, 0) moves from index 2 to 3. Cells that
    // exist in both sizes are moved over; the rest start as default cells.
    if (cols != oldCols) {
        std::vector<FlexGridCell> cells(static_cast<std::size_t>(rows) * cols);
        for (int r = 0; r < std::min(rows, oldRows); ++r)
            for (int c = 0; c < std::min(cols, oldCols); ++c)
                cells[static_cast<std::size_t>(r) * cols + c] =
                    std::move(m_cells[static_cast<std::size_t>(r) * oldCols + c]);
        m_cells.swap(cells);
    } else {
        // With the columns unchanged the indexes hold, so rows are simply added or cut off at the
        // end.
        m_cells.resize(static_cast<std::size_t>(rows) * cols);
    }
    // The axes and the lists below must keep the same counts as the cells: lookups check a
    // position against the axis and then index the list directly.
    m_rows.SetCount(rows);
    m_cols.SetCount(cols);
    m_selected.resize(static_cast<std::size_t>(rows), 0);
    m_colAlignment.resize(static_cast<std::size_t>(cols), FlexGridCell::kInherit);
    m_fixedAlignment.resize(static_cast<std::size_t>(cols), FlexGridCell::kInherit);
}

// A negative count becomes 0, and an unchanged count does nothing. The editor is closed before the
// resize, while its cell still exists.
void FlexGrid::SetRows(int rows) {
    rows = std::max(rows, 0);
    if (rows == Rows())
        return;
    m_editor->Finish(FlexGridEditor::FinishMode::Forced);
    ResizeCells(rows, Cols());
    ClampPosition();
    LayoutChanged();
}

void FlexGrid::SetCols(int cols) {
    cols = std::max(cols, 0);
    if (cols == Cols())
        return;
    m_editor->Finish(FlexGridEditor::FinishMode::Forced);
    ResizeCells(Rows(), cols);
    ClampPosition();
    LayoutChanged();
}

// Clamped to the rows there are, so the row count has to be set first.
void FlexGrid::SetFixedRows(int rows) {
    rows = std::clamp(rows, 0, Rows());
    if (rows == FixedRows())
        return;
    m_editor->Finish(FlexGridEditor::FinishMode::Forced);
    m_rows.SetFixed(rows);
    ClampPosition();
    LayoutChanged();
}

void FlexGrid::SetFixedCols(int cols) {
    cols = std::clamp(cols, 0, Cols());
    if (cols == FixedCols())
        return;
    m_editor->Finish(FlexGridEditor::FinishMode::Forced);
    m_cols.SetFixed(cols);
    ClampPosition();
    LayoutChanged();
}

// The count is stored as asked, even beyond the columns there are. FirstScrollableCol limits it
// when it is read, so columns added later can still become frozen.
void FlexGrid::SetFrozenCols(int cols) {
    m_frozenCols = std::max(cols, 0);
    ClampPosition();
    LayoutChanged();
}

// With 1 fixed and 2 frozen columns this is 3; if the grid has just 2 columns it is 2, one past
// the last.
int FlexGrid::FirstScrollableCol() const {
    return std::min(FixedCols() + m_frozenCols, Cols());
}

// Keeps the current cell on a data cell and the scroll position in the
// scrolling part after the size of the table changed.
void FlexGrid::ClampPosition() {
    const int firstRow = FirstDataRow();
    const int firstCol = FirstDataCol();
    // Without a data row the current row becomes the index just after the headers, which is no row
    // of the table, and ValidCell tests turn it away. The condition also keeps std::clamp from
    // getting a low bound above the high one, which is undefined.
    m_row = Rows() > FixedRows() ? std::clamp(m_row, firstRow, Rows() - 1) : firstRow;
    m_col = Cols() > FixedCols() ? std::clamp(m_col, firstCol, Cols() - 1) : firstCol;
    m_anchorRow = std::clamp(m_anchorRow, 0, std::max(Rows() - 1, 0));
    // std::max keeps the two bounds in order for a grid made of headers alone: with 1 row, fixed,
    // both bounds are 1.
    m_topRow = std::clamp(m_topRow, FixedRows(), std::max(Rows() - 1, FixedRows()));
    m_leftCol = std::clamp(m_leftCol, FirstScrollableCol(), std::max(Cols() - 1, FirstScrollableCol()));
}

int FlexGrid::FirstDataRow() const {
    return FixedRows();
}
int FlexGrid::FirstDataCol() const {
    return FixedCols();
}

// ---- cells -------------------------------------------------------------------

const FlexGridCell* FlexGrid::Cell(int row, int col) const {
    if (!ValidCell(row, col))
        return nullptr;
    // In a grid of 4 columns cell (2, 1) is element 9. The pointer holds until the size of the
    // table next changes.
    return &m_cells[static_cast<std::size_t>(row) * Cols() + col];
}

// Shares the bounds check of Cell, including its null result. Dropping const is allowed because
// the cells belong to this non-const grid.
FlexGridCell* FlexGrid::MutableCell(int row, int col) {
    return const_cast<FlexGridCell*>(Cell(row, col));
}

// A position outside the table reads as empty text, just like an empty cell; SetTextMatrix ignores
// such a position.
std::string FlexGrid::TextMatrix(int row, int col) const {
    const FlexGridCell* cell = Cell(row, col);
    return cell != nullptr ? cell->text : std::string();
}

void FlexGrid::SetTextMatrix(int row, int col, const std::string& text) {
    FlexGridCell* cell = MutableCell(row, col);
    if (cell == nullptr)
        return;
    cell->text = text;
    Changed();
}

// Cells hold a 16-bit index into m_pictures, where 0 stands for no picture, so the search begins
// at 1. A pixmap with the same cacheKey reuses its entry; a new one is appended and stays even
// when no cell shows it any more.
std::uint16_t FlexGrid::PictureIndex(const QPixmap& picture) {
    if (picture.isNull())
        return 0;
    for (std::size_t i = 1; i < m_pictures.size(); ++i) {
        if (m_pictures[i].cacheKey() == picture.cacheKey())
            return static_cast<std::uint16_t>(i);
    }
    // Keeps the index within 16 bits: the highest one given out is 65534. Beyond that a new
    // picture is dropped and the cell gets none.
    if (m_pictures.size() >= 0xFFFF)
        return 0;
    m_pictures.push_back(picture);
    return static_cast<std::uint16_t>(m_pictures.size() - 1);
}

// Takes the corners in either order and cuts the range to the table. A range wholly outside
// changes nothing: rows 5 to 9 of a 4-row grid become 5 to 3, and the loop does not run. The
// callback is a plain function pointer, so lambdas passed here cannot capture; the value and the
// grid reach them as arguments.
void FlexGrid::ApplyToRange(const GridRange& range,
                            void (*apply)(FlexGridCell&, const GridVariant&, FlexGrid&),
                            const GridVariant& value) {
    const int row1 = std::max(std::min(range.row1, range.row2), 0);
    const int row2 = std::min(std::max(range.row1, range.row2), Rows() - 1);
    const int col1 = std::max(std::min(range.col1, range.col2), 0);
    const int col2 = std::min(std::max(range.col1, range.col2), Cols() - 1);
    for (int r = row1; r <= row2; ++r) {
        FlexGridCell* line = &m_cells[static_cast<std::size_t>(r) * Cols()];
        for (int c = col1; c <= col2; ++c)
            apply(line[c], value, *this);
    }
    Changed();
}

// The cases differ in the cell field they write and in how they convert the value; range handling
// and the repaint are left to ApplyToRange.
void FlexGrid::SetCell(CellSetting setting, const GridRange& range, const GridVariant& value) {
    switch (setting) {
    case kCellText:
        ApplyToRange(
            range, [](FlexGridCell& cell, const GridVariant& v, FlexGrid&) { cell.text = v.ToString(); },
            value);
        break;
    case kCellAlignment:
        ApplyToRange(
            range,
            [](FlexGridCell& cell, const GridVariant& v, FlexGrid&) {
                cell.alignment = static_cast<std::int8_t>(v.ToLong());
            },
            value);
        break;
    case kCellPicture: {
        // The picture is looked up once, and its index rather than the pixmap is written to the
        // cells of the range.
        const GridVariant index(static_cast<int>(PictureIndex(value.ToPicture())));
        ApplyToRange(
            range,
            [](FlexGridCell& cell, const GridVariant& v, FlexGrid&) {
                cell.picture = static_cast<std::uint16_t>(v.ToLong());
            },
            index);
        break;
    }
    case kCellPictureAlignment:
        ApplyToRange(
            range,
            [](FlexGridCell& cell, const GridVariant& v, FlexGrid&) {
                cell.pictureAlignment = static_cast<std::int8_t>(v.ToLong());
            },
            value);
        break;
    case kCellBackColor:
        ApplyToRange(
            range, [](FlexGridCell& cell, const GridVariant& v, FlexGrid&) { cell.back = v.ToColor(); },
            value);
        break;
    case kCellForeColor:
        ApplyToRange(
            range, [](FlexGridCell& cell, const GridVariant& v, FlexGrid&) { cell.fore = v.ToColor(); },
            value);
        break;
    }
}

// Reads the single cell at (row1, col1), unlike SetCell, which covers the whole range. Colours and
// alignments come back as the cell shows them, with the defaults filled in where the cell has no
// setting of its own.
GridVariant FlexGrid::GetCell(CellSetting setting, const GridRange& range) const {
    const int row = range.row1;
    const int col = range.col1;
    if (!ValidCell(row, col))
        return {};
    switch (setting) {
    case kCellText:
        return GridVariant(TextMatrix(row, col));
    case kCellAlignment:
        return GridVariant(CellAlignment(row, col));
    case kCellPicture:
        return GridVariant(CellPicture(row, col));
    case kCellPictureAlignment:
        return GridVariant(CellPictureAlignment(row, col));
    case kCellBackColor:
        return GridVariant::FromColor(CellBackColor(row, col));
    case kCellForeColor:
        return GridVariant::FromColor(CellForeColor(row, col));
    }
    return {};
}

// The cell's own colour wins; kNoColor marks a cell without one, which then follows later changes
// of the grid's colours.
GridColor FlexGrid::CellBackColor(int row, int col) const {
    const FlexGridCell* cell = Cell(row, col);
    if (cell != nullptr && cell->back != FlexGridCell::kNoColor)
        return cell->back;
    return IsFixedCell(row, col) ? m_backColorFixed : m_backColor;
}

GridColor FlexGrid::CellForeColor(int row, int col) const {
    const FlexGridCell* cell = Cell(row, col);
    if (cell != nullptr && cell->fore != FlexGridCell::kNoColor)
        return cell->fore;
    return IsFixedCell(row, col) ? m_foreColorFixed : m_foreColor;
}

// The cell's own alignment comes first. A header cell then asks FixedAlignment, which itself falls
// back to ColAlignment; a data cell asks ColAlignment at once.
int FlexGrid::CellAlignment(int row, int col) const {
    const FlexGridCell* cell = Cell(row, col);
    if (cell == nullptr)
        return kAlignLeftCenter;
    if (cell->alignment != FlexGridCell::kInherit)
        return cell->alignment;
    return IsFixedCell(row, col) ? FixedAlignment(col) : ColAlignment(col);
}

int FlexGrid::CellPictureAlignment(int row, int col) const {
    const FlexGridCell* cell = Cell(row, col);
    if (cell == nullptr || cell->pictureAlignment == FlexGridCell::kInherit)
        return kAlignLeftCenter;
    return cell->pictureAlignment;
}

// Cells without a picture read entry 0 of m_pictures, so that entry has to exist before the first
// call.
QPixmap FlexGrid::CellPicture(int row, int col) const {
    const FlexGridCell* cell = Cell(row, col);
    return cell != nullptr ? m_pictures[cell->picture] : QPixmap();
}

void FlexGrid::SetCurrentCellBackColor(GridColor color) {
    SetCell(kCellBackColor, {m_row, m_col, m_row, m_col}, GridVariant::FromColor(color));
}

// ---- rows and columns --------------------------------------------------------

void FlexGrid::SetColWidth(int col, int twips) {
    m_cols.SetSizeTwips(col, twips);
    LayoutChanged();
}

void FlexGrid::SetRowHeight(int row, int twips) {
    m_rows.SetSizeTwips(row, twips);
    LayoutChanged();
}

void FlexGrid::SetRowHeightMin(int twips) {
    m_rows.SetMinimumTwips(twips);
    LayoutChanged();
}

void FlexGrid::SetColHidden(int col, bool hidden) {
    m_cols.SetHidden(col, hidden);
    LayoutChanged();
}

void FlexGrid::SetRowHidden(int row, bool hidden) {
    m_rows.SetHidden(row, hidden);
    LayoutChanged();
}

// A column without a setting and an invalid column both read as left centre.
int FlexGrid::ColAlignment(int col) const {
    if (!m_cols.Valid(col) || m_colAlignment[col] == FlexGridCell::kInherit)
        return kAlignLeftCenter;
    return m_colAlignment[col];
}

void FlexGrid::SetColAlignment(int col, int code) {
    if (!m_cols.Valid(col))
        return;
    m_colAlignment[col] = static_cast<std::int8_t>(code);
    Changed();
}

// Headers follow the column's data alignment until a fixed alignment is set, so right-aligning a
// column also moves its heading.
int FlexGrid::FixedAlignment(int col) const {
    if (!m_cols.Valid(col) || m_fixedAlignment[col] == FlexGridCell::kInherit)
        return ColAlignment(col);
    return m_fixedAlignment[col];
}

void FlexGrid::SetFixedAlignment(int col, int code) {
    if (!m_cols.Valid(col))
        return;
    m_fixedAlignment[col] = static_cast<std::int8_t>(code);
    Changed();
}

void FlexGrid::SetMergeRow(int row, bool merge) {
    if (!m_rows.Valid(row))
        return;
    m_rows.SetMerge(row, merge);
    Changed();
}

void FlexGrid::SetMergeCol(int col, bool merge) {
    if (!m_cols.Valid(col))
        return;
    m_cols.SetMerge(col, merge);
    Changed();
}

// Merged ranges are worked out from the texts when they are asked for, so a new mode needs a
// repaint and no other update.
void FlexGrid::SetMergeCells(int mode) {
    m_mergeMode = mode;
    Changed();
}

// ---- merging -----------------------------------------------------------------

bool FlexGrid::CanMerge(int row, int col) const {
    if (m_mergeMode == kMergeNever || !ValidCell(row, col))
        return false;
    // In kMergeFixedOnly mode just the header cells take part, which also ends a run of equal
    // texts where the data cells begin.
    return m_mergeMode != kMergeFixedOnly || IsFixedCell(row, col);
}

// The first cell is read without a check, so the caller must know it is valid. The second goes
// through CanMerge first, which lets callers probe neighbours freely.
bool FlexGrid::SameMergeText(int row1, int col1, int row2, int col2) const {
    if (!CanMerge(row2, col2))
        return false;
    const std::string& a = Cell(row1, col1)->text;
    return !a.empty() && a == Cell(row2, col2)->text;
}

// The columns around col in the row whose cells show the same text.
std::pair<int, int> FlexGrid::HorizontalRun(int row, int col) const {
    int first = col;
    int last = col;
    // Neighbours are compared with the starting cell, so the same run comes out whichever of its
    // cells is asked about. In a row without the merge flag the run is the one column.
    if (m_rows.Merge(row)) {
        while (first > 0 && SameMergeText(row, col, row, first - 1))
            --first;
        while (last + 1 < Cols() && SameMergeText(row, col, row, last + 1))
            ++last;
    }
    return {first, last};
}

// Equal texts merge across a row flagged by MergeRow; rows with the same run
// of equal texts merge down a column when every column of the run is flagged
// by MergeCol. Empty cells never merge.
GridRange FlexGrid::MergedRange(int row, int col) const {
    GridRange range{row, col, row, col};
    if (!CanMerge(row, col) || Cell(row, col)->text.empty())
        return range;
    const auto [first, last] = HorizontalRun(row, col);
    range.col1 = first;
    range.col2 = last;
    // One column of the run without the merge flag keeps the range to this single row: a heading
    // over three columns joins downwards when the three are all flagged.
    for (int c = first; c <= last; ++c) {
        if (!m_cols.Merge(c))
            return range;
    }
    // Runs are alike when they show alike: a hidden column at a run's end
    // (a header text the screen hides) makes no difference.
    auto shown = [&](std::pair<int, int> run) {
        // Both loops stop when one column is left, so a run that is hidden altogether still gives
        // a valid pair.
        while (run.first < run.second && m_cols.Hidden(run.first))
            ++run.first;
        while (run.second > run.first && m_cols.Hidden(run.second))
            --run.second;
        return run;
    };
    const std::pair<int, int> ownRun = shown({first, last});
    // The text in this column must match and the shown runs must be equal. With flagged rows "A A
    // B" and "A B B", column 0 matches, but the runs 0-1 and 0-0 differ, so the rows stay apart.
    auto sameRun = [&](int other) {
        return SameMergeText(row, col, other, col) && shown(HorizontalRun(other, col)) == ownRun;
    };
    while (range.row1 > 0 && sameRun(range.row1 - 1))
        --range.row1;
    while (range.row2 + 1 < Rows() && sameRun(range.row2 + 1))
        ++range.row2;
    return range;
}

namespace {

// A caption spanning columns (a group heading) gets the room it needs from
// the shown columns under it, shared evenly, so that fitting never clips it.
template <typename TextWidth>
void WidenForCaptions(const FlexGrid& grid, int firstCol, std::vector<int>& widths, TextWidth textWidth) {
    const int lastCol = firstCol + static_cast<int>(widths.size()) - 1;
    for (int row = 0; row < grid.FixedRows(); ++row) {
        for (int col = firstCol; col <= lastCol;) {
            const GridRange merged = grid.MergedRange(row, col);
            // A caption reaching past the columns being sized is cut to those inside, yet its
            // whole text is measured, so these columns alone must give it room.
            const int runEnd = std::min(merged.col2, lastCol);
            if (merged.col1 != merged.col2) {
                std::vector<int> shown;
                int room = 0;
                for (int c = std::max(merged.col1, firstCol); c <= runEnd; ++c)
                    if (!grid.ColHidden(c)) {
                        shown.push_back(c - firstCol);
                        room += widths[c - firstCol];
                    }
                // In whole pixels, as the columns are drawn.
                const int lack = ((textWidth(row, col) + 4 * 2) * kTwips - room + kTwips - 1) / kTwips;
                // The lack is rounded up to whole pixels, and its remainder goes to the first
                // columns: 7 pixels over 3 columns add 3, 2 and 2. With no shown column the loop
                // does not run, so nothing is divided by zero.
                const int count = static_cast<int>(shown.size());
                for (int i = 0; i < count && lack > 0; ++i)
                    widths[shown[i]] += (lack / count + (i < lack % count ? 1 : 0)) * kTwips;
            }
            // Jumps past the run, so a caption is handled once in its row and not again for the
            // other columns it covers.
            col = runEnd + 1;
        }
    }
}

} // namespace

// Works in three steps: the width each column needs by itself, one common width when equal is set,
// then more room for captions spanning columns. Captions come last because they are compared with
// the widths the columns will really get; after equal, the columns can therefore still differ
// where a caption needed more.
void FlexGrid::AutoSize(int firstCol, int lastCol, bool equal, int extraTwips) {
    firstCol = std::max(firstCol, 0);
    lastCol = std::min(lastCol, Cols() - 1);
    const QFontMetrics metrics(font());
    // Long columns repeat a few texts: each is converted and measured once.
    std::unordered_map<std::string, int> measured;
    auto textWidth = [&](const std::string& raw) {
        // try_emplace enters 0 for a new text, and added tells that it still has to be measured.
        // The width kept is that of the widest line.
        auto [known, added] = measured.try_emplace(raw, 0);
        if (added)
            for (const QString& line : DisplayText(raw).split(QLatin1Char('\n')))
                known->second = std::max(known->second, metrics.horizontalAdvance(line));
        return known->second;
    };
    int widest = 0;
    std::vector<int> widths;
    for (int col = firstCol; col <= lastCol; ++col) {
        int width = 0;
        for (int row = 0; row < Rows(); ++row) {
            const FlexGridCell& cell = *Cell(row, col);
            const GridRange merged = MergedRange(row, col);
            if (merged.col1 != merged.col2)
                continue; // a caption spanning columns does not widen one of them
            // Picture and text widths are not added up: the wider of the two decides.
            int cellWidth = cell.picture != 0 ? m_pictures[cell.picture].width() : 0;
            if (!cell.text.empty())
                cellWidth = std::max(cellWidth, textWidth(cell.text));
            width = std::max(width, cellWidth);
        }
        // Leaves 4 pixels on either side, so a column without content still gets 8 pixels plus
        // extraTwips.
        widths.push_back((width + 4 * 2) * kTwips + extraTwips);
        widest = std::max(widest, widths.back());
    }
    if (equal)
        std::fill(widths.begin(), widths.end(), widest);
    WidenForCaptions(*this, firstCol, widths,
                     [&](int row, int col) { return textWidth(Cell(row, col)->text); });
    // Written to the axis directly, since SetColWidth would lay out the grid again for each
    // column.
    for (int col = firstCol; col <= lastCol; ++col)
        m_cols.SetSizeTwips(col, widths[col - firstCol]);
    LayoutChanged();
}

// ---- painting and layout -----------------------------------------------------

void FlexGrid::Changed() {
    // Nothing has to be remembered while redraw is off, because SetRedraw(true) repaints the whole
    // viewport.
    if (m_redraw)
        viewport()->update();
}

void FlexGrid::LayoutChanged() {
    // The mark outlasts a time without redraw and is settled by SetRedraw or paintEvent; with
    // redraw on, UpdateScrollBars clears it at once.
    m_layoutDirty = true;
    if (m_redraw) {
        UpdateScrollBars();
        m_editor->Reposition();
        viewport()->update();
    }
}

// Lets a caller make many changes with a single layout at the end. This is a switch, not a
// counter: after two calls with false, one call with true turns drawing on again.
void FlexGrid::SetRedraw(bool redraw) {
    if (redraw == m_redraw)
        return;
    m_redraw = redraw;
    viewport()->setUpdatesEnabled(redraw);
    if (redraw) {
        if (m_layoutDirty)
            UpdateScrollBars();
        m_editor->Reposition();
        viewport()->update();
    }
}

// Includes the frozen columns, which stay in place like the fixed ones.
int FlexGrid::FixedWidth() const {
    return m_cols.Start(FirstScrollableCol());
}
int FlexGrid::FixedHeight() const {
    return m_rows.Start(FixedRows());
}

// A scrolling column is placed by its distance from m_leftCol. With a fixed width of 50, m_leftCol
// starting at 200 and col at 260, x is 110. For a column scrolled away to the left the result can
// lie under the fixed part, which is why CellRect tests for that case.
int FlexGrid::CellX(int col) const {
    if (col < FirstScrollableCol())
        return m_cols.Start(col);
    return FixedWidth() + m_cols.Start(col) - m_cols.Start(m_leftCol);
}

int FlexGrid::CellY(int row) const {
    if (row < FixedRows())
        return m_rows.Start(row);
    return FixedHeight() + m_rows.Start(row) - m_rows.Start(m_topRow);
}

// An empty rectangle means the cell is not on screen: outside the table, scrolled away under the
// headers, or beyond the edge of the viewport. A partly visible cell gives its full rectangle, not
// the clipped part.
QRect FlexGrid::CellRect(int row, int col) const {
    if (!ValidCell(row, col))
        return {};
    if ((row >= FixedRows() && row < m_topRow) || (col >= FirstScrollableCol() && col < m_leftCol))
        return {};
    QRect rect(CellX(col), CellY(row), m_cols.Pixels(col), m_rows.Pixels(row));
    return rect.intersects(viewport()->rect()) ? rect : QRect();
}

// The last top row that still fills the viewport.
int FlexGrid::MaxTopRow() const {
    const int available = viewport()->height() - FixedHeight();
    const int total = m_rows.Total();
    int top = std::max(Rows() - 1, FixedRows());
    // Walks up from the last row while the rows from top - 1 to the end still fit under the
    // headers: 100 pixels of room and rows of 20 leave the last five showing. A last row taller
    // than the room stays the top row.
    while (top > FixedRows() && total - m_rows.Start(top - 1) <= available)
        --top;
    return top;
}

int FlexGrid::MaxLeftCol() const {
    const int available = viewport()->width() - FixedWidth();
    const int total = m_cols.Total();
    const int first = FirstScrollableCol();
    int left = std::max(Cols() - 1, first);
    while (left > first && total - m_cols.Start(left - 1) <= available)
        --left;
    return left;
}

int FlexGrid::LastVisibleRow() const {
    const int available = viewport()->height() - FixedHeight();
    // With no room below the headers the result lies before m_topRow, so RowIsVisible finds no
    // data row visible.
    if (available <= 0)
        return m_topRow - 1;
    const int index = m_rows.IndexAt(m_topRow, available - 1);
    // A negative index means the rows end before the viewport does, so the last row is the answer.
    return index < 0 ? Rows() - 1 : index;
}

int FlexGrid::LastVisibleCol() const {
    const int available = viewport()->width() - FixedWidth();
    if (available <= 0)
        return m_leftCol - 1;
    const int index = m_cols.IndexAt(m_leftCol, available - 1);
    return index < 0 ? Cols() - 1 : index;
}

void FlexGrid::UpdateScrollBars() {
    m_layoutDirty = false;
    // Setting the range and the value makes Qt call scrollContentsBy, which would commit an open
    // edit and move the position again; the flag makes it return at once.
    m_syncingScrollBars = true;
    const int maxTop = MaxTopRow();
    const int maxLeft = MaxLeftCol();
    m_topRow = std::clamp(m_topRow, FixedRows(), maxTop);
    m_leftCol = std::clamp(m_leftCol, FirstScrollableCol(), maxLeft);
    // The bars count rows and columns, not pixels, so a bar's value and m_topRow or m_leftCol are
    // the same number.
    verticalScrollBar()->setRange(FixedRows(), maxTop);
    // A page is one row less than is visible: rows 1 to 10 on screen give 9, so one row of the old
    // page stays in view.
    verticalScrollBar()->setPageStep(std::max(LastVisibleRow() - m_topRow, 1));
    verticalScrollBar()->setValue(m_topRow);
    horizontalScrollBar()->setRange(FirstScrollableCol(), maxLeft);
    horizontalScrollBar()->setPageStep(std::max(LastVisibleCol() - m_leftCol, 1));
    horizontalScrollBar()->setValue(m_leftCol);
    m_syncingScrollBars = false;
}

// The pixel distances Qt passes are ignored; the new position is read from the bars.
void FlexGrid::scrollContentsBy(int, int) {
    if (m_syncingScrollBars)
        return;
    const int top = verticalScrollBar()->value();
    const int left = horizontalScrollBar()->value();
    // Scrolling past hidden lines lands on the next shown one.
    const int shownTop = m_rows.NextShown(top);
    const int shownLeft = m_cols.NextShown(left);
    // When no shown row follows, the result is not a row of the table and the bar's own value is
    // kept.
    m_topRow = shownTop < Rows() ? std::min(shownTop, MaxTopRow()) : top;
    m_leftCol = shownLeft < Cols() ? std::min(shownLeft, MaxLeftCol()) : left;
    // Scrolling commits an open edit. Finish can refuse, and an editor left open then has to
    // follow its cell.
    m_editor->Finish(FlexGridEditor::FinishMode::Commit);
    m_editor->Reposition();
    viewport()->update();
}

void FlexGrid::paintEvent(QPaintEvent* event) {
    // Brings the scroll position back into range before anything is drawn, in case a layout change
    // is still pending.
    if (m_layoutDirty)
        UpdateScrollBars();
    QPainter painter(viewport());
    painter.setFont(font());
    FlexGridPainter(*this, painter).Paint(event->rect());
}

void FlexGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A larger viewport lowers MaxTopRow and MaxLeftCol, so the scroll position has to be clamped
    // again.
    LayoutChanged();
}

// Takes a row up to the last one, but the layout then pulls it back to MaxTopRow, so the top row
// can end up smaller than asked.
void FlexGrid::SetTopRow(int row) {
    m_topRow = std::clamp(row, FixedRows(), std::max(Rows() - 1, FixedRows()));
    LayoutChanged();
}

void FlexGrid::SetLeftCol(int col) {
    m_leftCol = std::clamp(col, FirstScrollableCol(), std::max(Cols() - 1, FirstScrollableCol()));
    LayoutChanged();
}

// Qt lays a hidden widget's children out only once it is shown; until then
// the viewport keeps its first small size, and a cell scrolled into view
// against it would leave the grid scrolled far past where it needs to be.
void FlexGrid::LayOutViewport() {
    if (!testAttribute(Qt::WA_PendingResizeEvent))
        return;
    // Cleared before sending, so that Qt does not deliver the same pending resize again when the
    // widget is shown.
    setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent event(size(), QSize());
    QCoreApplication::sendEvent(this, &event);
}

// Scrolls no further than needed: back to the cell when it lies before the first shown line,
// otherwise forward line by line until its far edge fits. The loops stop at the cell itself, so
// one larger than the viewport ends up at the start of the scrolling part instead of being
// scrolled past.
void FlexGrid::ShowCell(int row, int col) {
    if (!ValidCell(row, col))
        return;
    LayOutViewport();
    if (row >= FixedRows()) {
        if (row < m_topRow)
            m_topRow = row;
        else
            while (m_topRow < row && CellY(row) + m_rows.Pixels(row) > viewport()->height())
                ++m_topRow;
    }
    if (col >= FirstScrollableCol()) {
        if (col < m_leftCol)
            m_leftCol = col;
        else
            while (m_leftCol < col && CellX(col) + m_cols.Pixels(col) > viewport()->width())
                ++m_leftCol;
    }
    LayoutChanged();
}

// A last row that is cut off by the viewport's edge still counts as visible.
bool FlexGrid::RowIsVisible(int row) const {
    if (!m_rows.Valid(row) || m_rows.Hidden(row))
        return false;
    return row < FixedRows() || (row >= m_topRow && row <= LastVisibleRow());
}

bool FlexGrid::ColIsVisible(int col) const {
    if (!m_cols.Valid(col) || m_cols.Hidden(col))
        return false;
    return col < FirstScrollableCol() || (col >= m_leftCol && col <= LastVisibleCol());
}

// The fixed and the scrolling part are looked up apart. With 40 pixels of header, y = 65 is 25
// pixels into the rows beginning at m_topRow, while y = 30 counts from row 0. Both numbers become
// -1 when either is missing, so a caller may test just one of them.
std::pair<int, int> FlexGrid::CellAt(QPoint point) const {
    const int fixedHeight = FixedHeight();
    const int fixedWidth = FixedWidth();
    const int row = point.y() < fixedHeight ? m_rows.IndexAt(0, point.y())
                                            : m_rows.IndexAt(m_topRow, point.y() - fixedHeight);
    const int col = point.x() < fixedWidth ? m_cols.IndexAt(0, point.x())
                                           : m_cols.IndexAt(m_leftCol, point.x() - fixedWidth);
    if (row < 0 || col < 0)
        return {-1, -1};
    return {row, col};
}

void FlexGrid::SetBackColor(GridColor color) {
    m_backColor = color;
    Changed();
}
void FlexGrid::SetForeColor(GridColor color) {
    m_foreColor = color;
    Changed();
}
void FlexGrid::SetBackColorFixed(GridColor color) {
    m_backColorFixed = color;
    Changed();
}
void FlexGrid::SetForeColorFixed(GridColor color) {
    m_foreColorFixed = color;
    Changed();
}
void FlexGrid::SetBackColorSel(GridColor color) {
    m_backColorSel = color;
    Changed();
}
void FlexGrid::SetForeColorSel(GridColor color) {
    m_foreColorSel = color;
    Changed();
}
void FlexGrid::SetGridLineColor(GridColor color) {
    m_gridLineColor = color;
    Changed();
}
void FlexGrid::SetHighlight(int highlight) {
    m_highlight = highlight;
    Changed();
}

std::string FlexGrid::FontName() const {
    return FromDisplayText(font().family());
}

void FlexGrid::SetFontName(const std::string& name) {
    QFont changed = font();
    changed.setFamily(DisplayText(name));
    setFont(changed);
    UpdateDefaultRowHeight();
}

// Gives -1 for a font set in pixels, as QFont does. SetFontSize ignores such a value, so reading
// the size and setting it again changes nothing.
float FlexGrid::FontSize() const {
    return static_cast<float>(font().pointSizeF());
}

void FlexGrid::SetFontSize(float points) {
    if (points <= 0)
        return;
    QFont changed = font();
    changed.setPointSizeF(points);
    setFont(changed);
    UpdateDefaultRowHeight();
}

// Rows without a height of their own follow the font.
void FlexGrid::UpdateDefaultRowHeight() {
    // Adds 4 pixels to the font's height: a height of 16 gives rows of 20 pixels, stored in twips.
    m_rows.SetDefaultTwips((QFontMetrics(font()).height() + 4) * kTwips);
    LayoutChanged();
}

// Cell texts are bytes in the system code page, while Qt works in Unicode. ASCII reads the same in
// both, so it is taken over directly and spared the way through UTF-8.
QString FlexGrid::DisplayText(const std::string& text) const {
    if (IsAscii(text))
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    return QString::fromStdString(CodePageToUtf8(text, GetSystemCodePage()));
}

// Judges the first character alone. A character the code page lacks is recognised by its
// conversion to "?", so a typed "?" has to be excepted. Empty text and control characters count as
// inside.
bool FlexGrid::IsOutsideCodePage(const QString& text) const {
    if (text.isEmpty() || text.at(0).unicode() < 0x20)
        return false;
    const QString ch = text.left(1);
    return FromDisplayText(ch) == "?" && ch != QLatin1String("?");
}

// The reverse of DisplayText. For ASCII the UTF-8 bytes are already the result; other text can
// lose characters the code page does not have.
std::string FlexGrid::FromDisplayText(const QString& text) const {
    const QByteArray utf8 = text.toUtf8();
    std::string bytes(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    return IsAscii(bytes) ? bytes : Utf8ToCodePage(bytes, GetSystemCodePage());
}

// An unknown key gives an empty value and, because find is used, adds nothing to the map.
GridVariant FlexGrid::StoredValue(int key) const {
    const auto it = m_storedValues.find(key);
    return it != m_storedValues.end() ? it->second : GridVariant();
}

// ---- current cell and selection ----------------------------------------------

void FlexGrid::SetSelectionMode(SelectionMode mode) {
    m_selectionMode = mode;
    Changed();
}

bool FlexGrid::IsSelected(int row) const {
    return m_rows.Valid(row) && m_selected[row] != 0;
}

void FlexGrid::SetIsSelected(int row, bool selected) {
    if (!m_rows.Valid(row) || IsSelected(row) == selected)
        return;
    // A copy is changed because ChangeSelection compares the new flags with m_selected to see
    // whether there is anything to do. The current cell and the anchor row stay as they are.
    std::vector<std::uint8_t> rows = m_selected;
    rows[row] = selected ? 1 : 0;
    ChangeSelection({m_row, m_col}, rows);
}

// Counts flags equal to 1, so code that writes the flags must use 1 and no other nonzero value.
// Hidden rows are counted too.
int FlexGrid::SelectedRows() const {
    return static_cast<int>(std::count(m_selected.begin(), m_selected.end(), 1));
}

// With rows 2, 5 and 7 selected, index 1 gives row 5. The && lets index fall at selected rows
// alone, and -1 means there are not that many.
int FlexGrid::SelectedRow(int index) const {
    if (index < 0)
        return -1;
    for (int row = 0; row < Rows(); ++row) {
        if (m_selected[row] && index-- == 0)
            return row;
    }
    return -1;
}

// Goes through Select, which ends an edit and replaces the selection. Naming the row that is
// already current does neither.
void FlexGrid::SetRow(int row) {
    if (!m_rows.Valid(row) || row == m_row)
        return;
    Select(row, m_col);
}

void FlexGrid::SetCol(int col) {
    if (!m_cols.Valid(col) || col == m_col)
        return;
    Select(m_row, col);
}

// Selects the rows from row to rowSel in either order, or row alone when rowSel is no valid row.
// No test for fixed cells is made here, unlike for moves by key or mouse.
void FlexGrid::Select(int row, int col, int rowSel, int colSel) {
    if (!ValidCell(row, col))
        return;
    // During ValidateEdit or AfterEdit the edit is already ending: the move
    // goes ahead and the editor closes when the handler returns.
    m_editor->Finish(FlexGridEditor::FinishMode::Forced);
    (void)colSel; // whole rows are selected
    const int last = m_rows.Valid(rowSel) ? rowSel : row;
    std::vector<std::uint8_t> rows(m_selected.size(), 0);
    for (int r = std::min(row, last); r <= std::max(row, last); ++r)
        rows[r] = 1;
    // A later Shift move extends from row, not from rowSel.
    m_anchorRow = row;
    ChangeSelection({row, col}, rows);
}

// Moves the current cell as a click or a key does; Ctrl and Shift work on
// the selected rows in list mode.
void FlexGrid::MoveTo(int row, int col, Qt::KeyboardModifiers modifiers) {
    std::vector<std::uint8_t> rows(m_selected.size(), 0);
    const bool list = m_selectionMode == SelectionMode::ListBox;
    // The anchor stays where it is, so repeated Shift moves reshape one block: with anchor 4, a
    // move to row 7 selects 4 to 7, and a further one to row 5 leaves 4 and 5.
    if (list && (modifiers & Qt::ShiftModifier)) {
        for (int r = std::min(m_anchorRow, row); r <= std::max(m_anchorRow, row); ++r)
            rows[r] = 1;
    } else if (list && (modifiers & Qt::ControlModifier)) {
        // Ctrl keeps the other rows and flips this one, so the current row can end up unselected.
        rows = m_selected;
        rows[row] = rows[row] ? 0 : 1;
        m_anchorRow = row;
    } else {
        rows[row] = 1;
        m_anchorRow = row;
    }
    ChangeSelection({row, col}, rows);
}

// The new state is stored before the events go out, so a listener reading the grid sees the new
// position. A call that changes neither cell nor selection returns without events, which also ends
// the round when a listener sets the same position again.
void FlexGrid::ChangeSelection(CellPosition current, const std::vector<std::uint8_t>& selected) {
    const CellPosition old{m_row, m_col};
    const bool moved = !(old == current);
    if (!moved && selected == m_selected)
        return;
    m_row = current.row;
    m_col = current.col;
    m_selected = selected;
    if (moved)
        ShowCell(m_row, m_col);
    Changed();
    FireSelectionEvents(old, moved);
}

// RowColChange goes out when the current cell moved; the other two also follow a change of the
// selected rows alone. The new position is read when AfterSelChange is called, so a move made by
// an earlier handler already shows in it.
void FlexGrid::FireSelectionEvents(CellPosition old, bool moved) {
    if (m_listener == nullptr)
        return;
    if (moved)
        m_listener->RowColChange();
    m_listener->SelChange();
    m_listener->AfterSelChange(old.row, old.col, m_row, m_col);
}

// Gives row back when no shown data row lies in that direction. The start may be one step outside
// the data: Home passes FixedRows() - 1 and End passes Rows(), and the first step leads inside.
int FlexGrid::StepRow(int row, int delta) const {
    int next = row;
    for (int r = row + delta; r >= FixedRows() && r < Rows(); r += delta) {
        if (!m_rows.Hidden(r)) {
            next = r;
            break;
        }
    }
    return next;
}

int FlexGrid::StepCol(int col, int delta) const {
    int next = col;
    for (int c = col + delta; c >= FixedCols() && c < Cols(); c += delta) {
        // Tested by width rather than by the hidden flag, so a column narrowed to nothing is
        // stepped over as well.
        if (m_cols.Pixels(c) > 0) {
            next = c;
            break;
        }
    }
    return next;
}

// With m_topRow at 3 and row 12 last visible, a page is 9 steps. At the end of the table StepRow
// gives the same row back, so the remaining steps change nothing.
int FlexGrid::PageRows(int from, int direction) const {
    const int page = std::max(LastVisibleRow() - m_topRow, 1);
    int row = from;
    for (int i = 0; i < page; ++i)
        row = StepRow(row, direction);
    return row;
}

void FlexGrid::MoveByKey(int key, Qt::KeyboardModifiers modifiers) {
    int row = m_row;
    int col = m_col;
    switch (key) {
    case Qt::Key_Up:
        row = StepRow(row, -1);
        break;
    case Qt::Key_Down:
        row = StepRow(row, 1);
        break;
    case Qt::Key_Left:
        col = StepCol(col, -1);
        break;
    case Qt::Key_Right:
        col = StepCol(col, 1);
        break;
    case Qt::Key_PageUp:
        row = PageRows(row, -1);
        break;
    case Qt::Key_PageDown:
        row = PageRows(row, 1);
        break;
    case Qt::Key_Home:
        col = StepCol(FixedCols() - 1, 1);
        if (modifiers & Qt::ControlModifier)
            row = StepRow(FixedRows() - 1, 1);
        break;
    case Qt::Key_End:
        col = StepCol(Cols(), -1);
        if (modifiers & Qt::ControlModifier)
            row = StepRow(Rows(), -1);
        break;
    default:
        return;
    }
    // When no shown data row or column exists, Home and End leave a position outside the data, and
    // the test drops the move. Ctrl is masked out so that Ctrl+Home jumps without toggling the row
    // it reaches; Shift is kept to extend the selection.
    if (ValidCell(row, col) && !IsFixedCell(row, col))
        MoveTo(row, col, modifiers & Qt::ShiftModifier);
}

// ---- editing -----------------------------------------------------------------

std::string FlexGrid::ComboList() const {
    return m_editor->ComboList();
}
void FlexGrid::SetComboList(const std::string& list) {
    m_editor->SetComboList(list);
}
// The editor holds Qt text while the grid's callers use code page bytes, so texts are converted
// here in both directions.
std::string FlexGrid::EditText() const {
    return FromDisplayText(m_editor->Text());
}
void FlexGrid::SetEditText(const std::string& text) {
    m_editor->SetText(DisplayText(text));
}
int FlexGrid::EditSelStart() const {
    return m_editor->SelStart();
}
void FlexGrid::SetEditSelStart(int start) {
    m_editor->SetSelStart(start);
}
int FlexGrid::EditSelLength() const {
    return m_editor->SelLength();
}
void FlexGrid::SetEditSelLength(int length) {
    m_editor->SetSelLength(length);
}
std::string FlexGrid::EditSelText() const {
    return FromDisplayText(m_editor->SelText());
}
void FlexGrid::SetEditSelText(const std::string& text) {
    m_editor->SetSelText(DisplayText(text));
}
int FlexGrid::EditMaxLength() const {
    return m_editor->MaxLength();
}
void FlexGrid::SetEditMaxLength(int length) {
    m_editor->SetMaxLength(length);
}
// The program's own request skips the m_editable test that StartEditByUser makes for the user.
void FlexGrid::EditCell() {
    m_editor->Start(QString());
}

void FlexGrid::EndEdit(bool cancel) {
    m_editor->Finish(cancel ? FlexGridEditor::FinishMode::Discard : FlexGridEditor::FinishMode::Commit);
}

void FlexGrid::MoveFocusPastGrids(bool next) {
    QWidget* shell = window();
    // The focus chain is a ring, so reaching this grid again means that no other control takes the
    // focus, and the grid keeps it.
    for (QWidget* widget = next ? nextInFocusChain() : previousInFocusChain(); widget != this;
         widget = next ? widget->nextInFocusChain() : widget->previousInFocusChain()) {
        if (TakesTabFocus(widget, shell)) {
            widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
    setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// A control Tab may stop on: in the window, shown and enabled there, taking
// the keyboard from Tab, no grid's (a grid's own editor included), and in
// no pane the window gives no room (an empty strip of tabs).
bool FlexGrid::TakesTabFocus(const QWidget* widget, const QWidget* shell) {
    // isVisibleTo asks whether the widget would show if the shell did, so the answer does not
    // depend on the window being on screen. A widget with a focus proxy is passed over because
    // focus given to it would land on the proxy.
    if (widget->window() != shell || !widget->isVisibleTo(shell) || !widget->isEnabled() ||
        (widget->focusPolicy() & Qt::TabFocus) == 0 || widget->focusProxy() != nullptr)
        return false;
    for (const QWidget* inside = widget; inside != nullptr && inside != shell;
         inside = inside->parentWidget())
        if (qobject_cast<const FlexGrid*>(inside) != nullptr || inside->width() <= 0 || inside->height() <= 0)
            return false;
    return true;
}

QWidget* FlexGrid::EditWindow() const {
    return m_editor->Widget();
}

bool FlexGrid::IsEditChanged() const {
    return m_editor->IsChanged();
}

// False when the grid is not editable or the editor does not start; the key handler then lets the
// key go on to the parent.
bool FlexGrid::StartEditByUser(const QString& typed) {
    return m_editable && m_editor->Start(typed);
}

void FlexGrid::OLEDrag() {
    // With the left button down the drag is just armed, and DecideArmedDrag starts it once the
    // pointer has moved far enough, so a plain click stays a click.
    if (QApplication::mouseButtons() & Qt::LeftButton)
        m_dragArmed = true;
    else
        FlexGridDrag::Start(*this);
}

// ---- mouse and keyboard --------------------------------------------------------

TextFit::Result FlexGrid::HeaderText(const GridRange& range) const {
    const QString text = DisplayText(TextMatrix(range.row1, range.col1));
    // The room is the whole merged block, from the start of its first line to the start of the one
    // after its last. A block from x 40 to 160 leaves 120 pixels less the two text margins and 1.
    const QSize room(m_cols.Start(range.col2 + 1) - m_cols.Start(range.col1) - 2 * kCellTextMargin - 1,
                     m_rows.Start(range.row2 + 1) - m_rows.Start(range.row1) - 1);
    return TextFit::Fit(font(), text, false, [room](const QFont& font, const QString& shown) {
        return TextFit::FitsLines(font, shown, room, false);
    });
}

bool FlexGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave) {
        // The same mark CellAt gives for a point on no cell.
        m_mouseRow = -1;
        m_mouseCol = -1;
    }
    if (event->type() == QEvent::ToolTip) {
        // A header cut to fit its cell shows its whole text.
        auto* help = static_cast<QHelpEvent*>(event);
        const auto [row, col] = CellAt(help->pos());
        if (ValidCell(row, col) && IsFixedCell(row, col)) {
            const GridRange range = MergedRange(row, col);
            if (!HeaderText(range).whole) {
                QToolTip::showText(help->globalPos(), DisplayText(TextMatrix(range.row1, range.col1)),
                                   viewport());
                return true;
            }
        }
        // Takes down a tip still showing from another header when this cell needs none.
        QToolTip::hideText();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void FlexGrid::TrackMouse(QPoint point) {
    const auto [row, col] = CellAt(point);
    m_mouseRow = row;
    m_mouseCol = col;
}

// The column whose right border is under the point in the header rows, or -1.
int FlexGrid::ResizeBorderAt(QPoint point) const {
    if (!m_allowUserResizing || point.y() >= FixedHeight())
        return -1;
    const auto [row, col] = CellAt(point);
    if (col < 0)
        return -1;
    // A border can be caught from both sides. For a column from x 100 to 180, x = 177 takes its
    // own border and x = 103 that of the column before. The right border is tested first, so it
    // wins in a very narrow column.
    const int right = CellX(col) + m_cols.Pixels(col);
    if (right - point.x() <= kResizeGrip)
        return col;
    const int previous = col > 0 ? col - 1 : -1;
    if (previous >= 0 && point.x() - CellX(col) <= kResizeGrip)
        return previous;
    return -1;
}

// Other buttons give 0; their press is still reported to the listener.
static short MouseButtonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

static short MouseShift(Qt::KeyboardModifiers modifiers) {
    short shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= kShiftMask;
    if (modifiers & Qt::ControlModifier)
        shift |= kCtrlMask;
    if (modifiers & Qt::AltModifier)
        shift |= kAltMask;
    return shift;
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
    // Set again once the listener has been told of the press, so a press that ends early gives no
    // Click on release.
    m_pressedOnGrid = false;
    const QPoint point = event->position().toPoint();
    m_pressPoint = point;
    TrackMouse(point);
    // When the open edit refuses to end, the press does nothing more: the current cell stays and
    // the listener gets no MouseDown.
    if (!m_editor->Finish(FlexGridEditor::FinishMode::Commit))
        return;
    setFocus(Qt::MouseFocusReason);
    bool cancel = false;
    if (m_listener != nullptr)
        m_listener->MouseDown(MouseButtonCode(event->button()), MouseShift(event->modifiers()),
                              static_cast<float>(point.x() * kTwips), static_cast<float>(point.y() * kTwips),
                              cancel);
    // Set before the tests that follow, so Click still comes on release after a cancelled press or
    // the resizing of a column.
    m_pressedOnGrid = true;
    if (cancel || FlexGridDrag::IsDragging() || event->button() != Qt::LeftButton)
        return;
    const int border = ResizeBorderAt(point);
    if (border >= 0) {
        m_resizingCol = border;
        m_resizeOrigin = point.x();
        m_resizeStartTwips = m_cols.Pixels(border) * kTwips;
        return;
    }
    // The listener may have scrolled or rebuilt the grid in MouseDown, so the cell under the
    // pointer is looked up again.
    TrackMouse(point);
    if (!ValidCell(m_mouseRow, m_mouseCol) || IsFixedCell(m_mouseRow, m_mouseCol))
        return;
    // A drag takes the selection as it is: the press moves the current cell
    // only once it turns out a click.
    m_heldMove = HeldMove{{m_mouseRow, m_mouseCol}, event->modifiers()};
    // A call of OLEDrag during MouseDown has armed a drag; the move then waits in m_heldMove.
    if (!m_dragArmed)
        MoveToHeldCell();
}

// The held move is taken out before MoveTo fires events, so it is carried out once even if a
// handler leads back here.
void FlexGrid::MoveToHeldCell() {
    if (const std::optional<HeldMove> move = std::exchange(m_heldMove, std::nullopt))
        MoveTo(move->cell.row, move->cell.col, move->modifiers);
}

// False while it is still open whether the press is a click or a drag, that is, with the button
// held and the pointer within Qt's drag distance. At a distance of 10, moving 6 across and 4 down
// settles it. A button already up makes the press a click.
bool FlexGrid::DecideArmedDrag(QPoint point, bool leftHeld) {
    if (leftHeld && (point - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
        return false;
    m_dragArmed = false;
    if (leftHeld)
        FlexGridDrag::Start(*this);
    if (FlexGridDrag::IsDragging())
        m_heldMove.reset();
    else
        MoveToHeldCell(); // the screen refused the drag: the press was a click
    return true;
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    TrackMouse(point);
    // While the question is open the move does nothing else, so the selection to be dragged is not
    // changed by it.
    if (m_dragArmed && !DecideArmedDrag(point, event->buttons().testFlag(Qt::LeftButton)))
        return;
    if (FlexGridDrag::IsDragging()) {
        FlexGridDrag::Move(event->globalPosition().toPoint());
        return;
    }
    if (m_resizingCol >= 0) {
        // Measured from the press rather than from the last move, so rounding and the stop at 0
        // leave no drift: a 60-pixel column pulled 80 to the left is 0 wide and comes back with
        // the pointer.
        SetColWidth(m_resizingCol, std::max(m_resizeStartTwips + (point.x() - m_resizeOrigin) * kTwips, 0));
        return;
    }
    viewport()->setCursor(ResizeBorderAt(point) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
    // Sweeping over rows in list mode extends the selection as Shift does, from the anchor the
    // press has set. The column stays, and the test against m_row limits the work to moves that
    // reach another row.
    if ((event->buttons() & Qt::LeftButton) && m_pressedOnGrid && m_selectionMode == SelectionMode::ListBox &&
        ValidCell(m_mouseRow, m_mouseCol) && !IsFixedCell(m_mouseRow, m_mouseCol) && m_mouseRow != m_row)
        MoveTo(m_mouseRow, m_col, Qt::ShiftModifier);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
    TrackMouse(event->position().toPoint());
    if (m_dragArmed) {
        // Released before the mouse moved the drag distance: a click.
        m_dragArmed = false;
        MoveToHeldCell();
    }
    // Releasing the button in a drag from this grid is a drop, and no Click follows.
    if (FlexGridDrag::IsDragging() && FlexGridDrag::Source() == this) {
        FlexGridDrag::Drop(event->globalPosition().toPoint(), MouseButtonCode(event->button()),
                           MouseShift(event->modifiers()));
        m_pressedOnGrid = false;
        return;
    }
    m_resizingCol = -1;
    // Copied and cleared before the event, so the flag is already down if the handler lets further
    // mouse input in.
    const bool clicked = m_pressedOnGrid;
    m_pressedOnGrid = false;
    if (clicked && m_listener != nullptr)
        m_listener->Click();
}

// Qt sends this in place of the second press, so no MouseDown goes out for it, and its release
// gives no second Click.
void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    TrackMouse(event->position().toPoint());
    if (m_listener != nullptr)
        m_listener->DblClick();
    // The first click has made the cell current; an edit starts just when the pointer is still on
    // that cell after the listener's DblClick.
    if (event->button() == Qt::LeftButton && ValidCell(m_mouseRow, m_mouseCol) &&
        !IsFixedCell(m_mouseRow, m_mouseCol) && m_mouseRow == m_row && m_mouseCol == m_col)
        StartEditByUser(QString());
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
    if (FlexGridDrag::IsDragging() && event->key() == Qt::Key_Escape) {
        FlexGridDrag::Cancel();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        MoveByKey(event->key(), event->modifiers());
        return;
    case Qt::Key_F2:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // An ignored key goes on to the parent, so Enter can still reach a dialog's default button
        // when no edit starts.
        if (!StartEditByUser(QString()))
            event->ignore();
        return;
    default:
        break;
    }
    const QString text = event->text();
    // Control characters, 0x7F (Delete) and Ctrl or Alt combinations are not text for a cell and
    // are left to the base class.
    if (text.isEmpty() || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7F ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    if (IsOutsideCodePage(text))
        return; // no cell can hold it: refused as every key filter would
    const std::string bytes = FromDisplayText(text.left(1));
    // KeyPress carries a single byte, so longer characters bypass the listener.
    if (bytes.size() != 1) {
        StartEditByUser(text.left(1)); // a double-byte character goes to the editor as typed
        return;
    }
    // The step through unsigned char keeps codes from 0x80 up positive: 0xE9 becomes 233, not -23.
    short key = static_cast<short>(static_cast<unsigned char>(bytes[0]));
    if (m_listener != nullptr)
        m_listener->KeyPress(key);
    // The listener can change the key, and 0 means it has swallowed the keystroke.
    if (key == 0)
        return;
    // A space opens the editor as F2 does, with nothing typed.
    const QString typed = key == ' ' ? QString() : DisplayText(std::string(1, static_cast<char>(key)));
    if (!StartEditByUser(typed))
        event->ignore();
}

void FlexGrid::changeEvent(QEvent* event) {
    // A disabled grid takes no more input, so an edit still open is committed now.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        m_editor->Finish(FlexGridEditor::FinishMode::Commit);
    // Catches a font set directly or inherited from a parent, not just one set through SetFontName
    // or SetFontSize.
    if (event->type() == QEvent::FontChange)
        UpdateDefaultRowHeight();
    QAbstractScrollArea::changeEvent(event);
}

// A grid with an open cell editor given the keyboard (by the program, by
// its window coming back active, by Tab) gives it on to the editor, where
// typing goes on; a click decides by its own handling.
void FlexGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    QWidget* editor = m_editor->Widget();
    // A hidden editor cannot take typing, so the grid then keeps the keyboard itself.
    if (editor != nullptr && editor->isVisible() && event->reason() != Qt::MouseFocusReason)
        editor->setFocus(event->reason());
}

void FlexGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}
