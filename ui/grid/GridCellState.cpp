/*
 * Keeps two flags per data cell, editable and greyed, apart from the grid, and writes colours,
 * texts and pictures into the grid on request. LockCell, SetEnabled and SetGreyed paint nothing:
 * callers change flags first and then have ApplyColors turn them into back colours. Attach must
 * come first, as it supplies the handles by which Grid() finds the control. The channel functions
 * at the end change the flags of one cell and set its text colour at once.
 */
#include "ui/grid/GridCellState.h"

#include "platform/grid/FlexGrid.h"
#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/WindowRegistry.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridPictures.h"

#include <algorithm>

namespace {

constexpr long kCellText = 0;
constexpr long kCellPicture = 3;
constexpr long kCellBackColor = 6;
constexpr long kCellForeColor = 7;
constexpr int kAllowInterruptionColumn = 37;

GridVariant N(long value) {
    return GridVariant(static_cast<int>(value));
}
GridVariant Color(GridColor color) {
    return GridVariant::FromColor(color);
}

} // namespace

// These are built before main runs, so the constructor may size its vectors but not create a
// QPixmap, which needs the Qt application; Attach does that later.
GridCellState g_ChannelGridCellState(1024, 61);
GridCellState g_LtrGroupGridCellState(250, 28);
GridCellState g_LtrRfGridCellState(1024, 15);
GridCellState g_EmergencyGridCellState(17, 37);
GridCellState g_LtrUniversalIdCellState(64, 8);
GridCellState g_Sdl1200CallCellState(16, 24);

// The vectors are sized from the parameters because m_rows and m_columns are declared after them
// and are still unset here. Every cell starts editable and not greyed.
GridCellState::GridCellState(int rows, int columns)
    : m_enabled(static_cast<std::size_t>(rows) * columns, 1),
      m_columnLocked(static_cast<std::size_t>(columns), 0),
      m_greyed(static_cast<std::size_t>(rows) * columns, 0), m_columns(columns), m_rows(rows) {}

GridCellState::~GridCellState() = default;

// A null grid clears the binding, after which Grid() returns null. The flags stay as they are, so
// a newly attached grid takes over the locks made for the one before.
void GridCellState::Attach(CVSFlexGrid* grid) {
    m_gridWindow = grid != nullptr ? grid->GetSafeHwnd() : nullptr;
    CWnd* parent = grid != nullptr ? grid->GetParent() : nullptr;
    m_parent = parent != nullptr ? parent->GetSafeHwnd() : nullptr;
    m_controlId = grid != nullptr ? grid->GetDlgCtrlID() : 0;
    if (!m_picturesLoaded) {
        // The order must match PictureIndex, whose numbers Picture() uses as positions.
        m_pictures = {
            GridPictures::Load(GridPictures::kUncheckedBox), GridPictures::Load(GridPictures::kCheckedBox),
            GridPictures::Load(GridPictures::kCheckMark), GridPictures::Load(GridPictures::kGrayCheckMark)};
        m_picturesLoaded = true;
    }
}

// The grid's window is kept as a handle, not as the wrapper object: the
// wrapper goes with its window, the handle can be checked for life.
CVSFlexGrid* GridCellState::Grid() {
    if (m_gridWindow == nullptr || !WindowRegistry::IsLive(m_gridWindow)) {
        m_gridWindow = nullptr;
        // The parent is asked for the control with the same id; if the parent has gone too, there
        // is nothing to search and the result is null.
        CWnd* parent =
            m_parent != nullptr && WindowRegistry::IsLive(m_parent) ? CWnd::FromHandle(m_parent) : nullptr;
        CWnd* control = parent != nullptr ? parent->GetDlgItem(m_controlId) : nullptr;
        if (control == nullptr)
            return nullptr;
        m_gridWindow = control->GetSafeHwnd();
    }
    // Null as well when the control is not a CVSFlexGrid. Callers fetch the grid anew for each
    // operation and should not store the pointer.
    return dynamic_cast<CVSFlexGrid*>(CWnd::FromHandle(m_gridWindow));
}

QPixmap GridCellState::Picture(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_pictures.size())
        return {};
    return m_pictures[static_cast<std::size_t>(index)];
}

void GridCellState::LockCell(int dataRow, int column) {
    if (!Valid(dataRow, column))
        return;
    // Cells lie row after row: with the channel grid's 61 columns, row 2, column 5 is entry 2 * 61
    // + 5 = 127. The column mark makes ApplyColors look through this column; no call takes it
    // back, which costs time but paints nothing wrong, as each cell is tested again.
    m_enabled[Index(dataRow, column)] = 0;
    m_greyed[Index(dataRow, column)] = 1;
    m_columnLocked[static_cast<std::size_t>(column)] = 1;
}

void GridCellState::UnlockCell(int dataRow, int column) {
    if (!Valid(dataRow, column))
        return;
    m_enabled[Index(dataRow, column)] = 1;
    m_greyed[Index(dataRow, column)] = 0;
}

bool GridCellState::IsEnabled(int dataRow, int column) const {
    return Valid(dataRow, column) && m_enabled[Index(dataRow, column)] != 0;
}

bool GridCellState::IsGreyed(int dataRow, int column) const {
    return Valid(dataRow, column) && m_greyed[Index(dataRow, column)] != 0;
}

bool GridCellState::IsColumnLocked(int column) const {
    return column >= 0 && column < m_columns && m_columnLocked[static_cast<std::size_t>(column)] != 0;
}

// Leaves the column mark alone: a cell locked through SetEnabled and SetGreyed only is painted
// grey by ApplyColors only if LockCell has marked its column.
void GridCellState::SetEnabled(int dataRow, int column, bool enabled) {
    if (Valid(dataRow, column))
        m_enabled[Index(dataRow, column)] = enabled ? 1 : 0;
}

void GridCellState::SetGreyed(int dataRow, int column, bool greyed) {
    if (Valid(dataRow, column))
        m_greyed[Index(dataRow, column)] = greyed ? 1 : 0;
}

void GridCellState::UnlockAll() {
    std::fill(m_enabled.begin(), m_enabled.end(), std::uint8_t{1});
    std::fill(m_greyed.begin(), m_greyed.end(), std::uint8_t{0});
}

void GridCellState::UnlockFirstColumn() {
    for (int row = 0; row < m_rows; ++row)
        SetEnabled(row, 0, true);
    // Column 0 is painted here because the white fill in ApplyColors starts at the first column
    // that is not fixed and so does not reach a fixed column 0.
    if (CVSFlexGrid* grid = Grid())
        grid->SetCell(kCellBackColor, N(grid->GetFixedRows()), N(0), N(grid->GetRows() - 1), N(0),
                      Color(m_normalColor));
}

// Visits only the columns that ever held a locked cell, so a refresh of a
// large grid costs one colour call for the whole data range plus one per
// greyed cell.
void GridCellState::ApplyColors() {
    CVSFlexGrid* grid = Grid();
    if (grid == nullptr)
        return;
    grid->SetProperty(31, N(0));
    const long fixedRows = grid->GetFixedRows();
    const long gridRows = grid->GetRows();
    // White goes over the whole data range first and grey on top; in the other order the fill
    // would wipe out the locked cells.
    grid->SetCell(kCellBackColor, N(fixedRows), N(grid->GetFixedCols()), N(gridRows - 1),
                  N(grid->GetCols() - 1), Color(m_normalColor));
    // Cell (0, 0) stands for the whole first column: if it is not editable, column 0 turns grey
    // down to the last row.
    if (!IsEnabled(0, 0))
        grid->SetCell(kCellBackColor, N(fixedRows), N(0), N(gridRows - 1), N(0), Color(m_lockedColor));
    // State and grid can differ in length, so the shorter one limits the loop: 1024 state rows and
    // a grid of 11 rows, 1 of them fixed, give min(1024, 10) = 10. Data row 3 is then painted at
    // grid row 4.
    const long dataRows = std::min<long>(m_rows, gridRows - fixedRows);
    for (int column = 0; column < m_columns; ++column) {
        if (!IsColumnLocked(column))
            continue;
        for (int row = 0; row < dataRows; ++row) {
            if (!IsEnabled(row, column) && IsGreyed(row, column))
                grid->SetCell(kCellBackColor, N(row + fixedRows), N(column), N(row + fixedRows), N(column),
                              Color(m_lockedColor));
        }
    }
    grid->SetProperty(31, N(1));
}

void GridCellState::SetRowForeColor(int dataRow, GridColor color) {
    if (CVSFlexGrid* grid = Grid()) {
        const long row = dataRow + grid->GetFixedRows();
        const long fixedCols = grid->GetFixedCols();
        grid->SetCell(kCellForeColor, N(row), N(fixedCols), N(row), N(grid->GetCols() - fixedCols - 1),
                      Color(color));
    }
}

void GridCellState::SetRowTextNormal(int dataRow) {
    SetRowForeColor(dataRow, SystemColor(COLOR_BTNTEXT));
}
void GridCellState::SetRowTextGray(int dataRow) {
    SetRowForeColor(dataRow, SystemColor(COLOR_GRAYTEXT));
}

void GridCellState::SetCellText(int column, int dataRow, const std::string& text) {
    if (CVSFlexGrid* grid = Grid())
        grid->SetTextMatrix(dataRow + grid->GetFixedRows(), column, text);
}

std::string GridCellState::GetCellText(int column, int dataRow) {
    CVSFlexGrid* grid = Grid();
    return grid != nullptr ? grid->GetTextMatrix(dataRow + grid->GetFixedRows(), column) : std::string();
}

// Text and picture are written together, so a cell that changes from box to mark keeps nothing of
// its former content. A negative picture number clears the picture with an empty variant.
void GridCellState::SetCellTextAndPicture(int dataRow, int column, const std::string& text, int picture) {
    CVSFlexGrid* grid = Grid();
    if (grid == nullptr)
        return;
    const long row = dataRow + grid->GetFixedRows();
    grid->SetCell(kCellText, N(row), N(column), N(row), N(column), GridVariant(text));
    grid->SetCell(kCellPicture, N(row), N(column), N(row), N(column),
                  picture >= 0 ? GridVariant(Picture(picture)) : GridVariant());
}

void GridCellState::SetCellUncheckedBox(int dataRow, int column) {
    SetCellTextAndPicture(dataRow, column, "", kUnchecked);
}
void GridCellState::SetCellCheckedBox(int dataRow, int column) {
    SetCellTextAndPicture(dataRow, column, "", kChecked);
}
void GridCellState::SetCellPicture(int dataRow, int column) {
    SetCellTextAndPicture(dataRow, column, " ", kMark);
}
void GridCellState::SetCellPictureGray(int dataRow, int column) {
    SetCellTextAndPicture(dataRow, column, " ", kGrayMark);
}

void GridCellState::ClearCellPicture(int column, int dataRow) {
    if (CVSFlexGrid* grid = Grid()) {
        const long row = dataRow + grid->GetFixedRows();
        grid->SetCell(kCellPicture, N(row), N(column), N(row), N(column), GridVariant());
    }
}

long GridCellState::GridRow(int dataRow) {
    CVSFlexGrid* grid = Grid();
    return dataRow + (grid != nullptr ? grid->GetFixedRows() : 0);
}

namespace {

void SetChannelCellColor(int dataRow, int column, GridColor color) {
    if (CVSFlexGrid* grid = g_ChannelGridCellState.Grid()) {
        const long row = dataRow + grid->GetFixedRows();
        grid->SetCell(kCellForeColor, N(row), N(column), N(row), N(column), Color(color));
    }
}

} // namespace

void SetChannelCellEnabled(int dataRow, int column) {
    g_ChannelGridCellState.SetEnabled(dataRow, column, true);
    g_ChannelGridCellState.SetGreyed(dataRow, column, false);
    SetChannelCellColor(dataRow, column, SystemColor(COLOR_BTNTEXT));
}

// Not editable but not greyed either, so ApplyColors does not grey this cell by its flags and the
// text colour alone shows the state. SetChannelCellLocked does the reverse: normal text, and a
// grey background at the next ApplyColors.
void SetChannelCellDimmed(int dataRow, int column) {
    g_ChannelGridCellState.SetEnabled(dataRow, column, false);
    g_ChannelGridCellState.SetGreyed(dataRow, column, false);
    SetChannelCellColor(dataRow, column, SystemColor(COLOR_GRAYTEXT));
}

void SetChannelCellLocked(int dataRow, int column) {
    g_ChannelGridCellState.LockCell(dataRow, column);
    SetChannelCellColor(dataRow, column, SystemColor(COLOR_BTNTEXT));
}

// With no grid the answer is false, the same as for a visible column.
bool IsAllowInterruptionColumnHidden() {
    CVSFlexGrid* grid = g_ChannelGridCellState.Grid();
    return grid != nullptr && grid->GetProperty(172, {N(kAllowInterruptionColumn)}).ToBool();
}
