/*
 * Shows the names and values related to one setting in a two-column grid. OnInitDialog prepares
 * the grid once; after that, each FillRelatedItems call clears it, computes the rows from the
 * host's working image and the stored context, and fits the columns. Context values set through
 * SetDmrContext count from the next fill on. The surrounding window asks TableWidth how wide it
 * must be and resizes the pane, and the grid follows.
 */
#include "ui/related/CRelatedItem.h"

#include "platform/grid/FlexGrid.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "platform/win/windows/SystemMetrics.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/WindowTranslation.h"
#include "ui/related/RelatedItemFill.h"
#include "ui/related/RelatedItemsHost.h"

#include <iterator>

namespace {

constexpr int kColumns = 2;
// 133 pixels at 96 dpi, where a pixel is 15 twips.
constexpr long kColumnTwips = 1995;
constexpr int kGridMargin = 4;
// Grid properties by dispatch id.
constexpr int kFontName = 1;
constexpr int kMergeCells = 62;
constexpr int kColWidth = 120;
constexpr int kMergeRow = 122;
constexpr int kMergeCol = 123;
constexpr long kMergeFixedOnly = 5;

} // namespace

CRelatedItem::CRelatedItem() : HPainBaseDlg(IDD) {
    ON_WM_SIZE(&CRelatedItem::OnSize);
    ON_WM_MOVE(&CRelatedItem::OnMove);
}

void CRelatedItem::DoDataExchange(CDataExchange* pDX) {
    HPainBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kGridId, m_grid);
}

BOOL CRelatedItem::OnInitDialog() {
    // Must come first: it runs the data exchange that binds m_grid to its control, which the calls
    // below need.
    HPainBaseDlg::OnInitDialog();
    SetUpGrid();
    ApplyScreenFont(this);
    ApplyScreenFontToGrid(&m_grid);
    TranslateWindowText(this, 0, IDD, 0);
    CRect window;
    GetWindowRect(&window);
    ScreenToClient(&window);
    // Leaves a margin at the right and bottom; the next OnSize gives the grid the full area.
    m_grid.SetWindowPos(nullptr, 0, 0, window.right - kGridMargin, window.bottom - kGridMargin, SWP_NOZORDER);
    return TRUE;
}

void CRelatedItem::SetUpGrid() {
    m_grid.SetRows(kGridRows);
    m_grid.SetCols(kColumns);
    m_grid.SetProperty(kFontName, GridVariant(std::string("Courier New")));
    // Merging is limited to fixed cells, so equal values in neighbouring data rows stay separate
    // despite the column flags below.
    m_grid.SetProperty(kMergeCells, GridVariant(kMergeFixedOnly));
    m_grid.SetProperty(kMergeRow, {GridVariant(0L)}, GridVariant(true));
    for (long column = 0; column < kColumns; ++column) {
        m_grid.SetProperty(kColWidth, {GridVariant(column)}, GridVariant(kColumnTwips));
        m_grid.SetProperty(kMergeCol, {GridVariant(column)}, GridVariant(true));
    }
    TranslateGridHeader(&m_grid, IDD);
}

void CRelatedItem::ClearRows() {
    // Starts at 1 to keep the translated header in row 0.
    for (long row = 1; row < kGridRows; ++row)
        for (long column = 0; column < kColumns; ++column)
            m_grid.SetTextMatrix(row, column, "");
}

// Returns 0 without a grid window. Otherwise it returns the computed result, even when some rows
// didn't fit.
int CRelatedItem::FillRelatedItems(int settingId) {
    if (!m_grid.GetSafeHwnd())
        return 0;
    // A shorter list would otherwise leave rows of the previous setting below its own.
    ClearRows();
    RelatedItemsHost* host = GetRelatedItemsHost();
    const RelatedItemRows shown =
        ComputeRelatedItems(host ? host->WorkingImage() : nullptr, m_context, settingId);
    long row = 1;
    for (const auto& [name, value] : shown.rows) {
        // The header takes one of the kGridRows rows, so at most kGridRows - 1 items show and the
        // rest are dropped.
        if (row >= kGridRows)
            break;
        m_grid.SetTextMatrix(row, 0, name);
        m_grid.SetTextMatrix(row, 1, value);
        ++row;
    }
    // Has to follow the filling, since the widths are measured from the texts.
    FitColumns();
    // A new setting's items show from the table's top left, whatever an
    // earlier one or a narrow window scrolled to.
    m_grid.SetLeftCol(0);
    m_grid.SetTopRow(1);
    return shown.result;
}

// Every name and value shows whole: a column takes the width of its longest
// text, and never less than its first width.
void CRelatedItem::FitColumns() {
    FlexGrid* grid = m_grid.GetControl();
    if (grid == nullptr)
        return;
    for (int column = 0; column < kColumns; ++column) {
        grid->AutoSize(column, column);
        if (grid->ColWidth(column) < kColumnTwips)
            grid->SetColWidth(column, static_cast<int>(kColumnTwips));
    }
}

// In pixels, unlike the column constant. Room for the vertical scroll bar is always included, so
// that its appearance doesn't cover the values.
int CRelatedItem::TableWidth() const {
    const FlexGrid* grid = m_grid.GetControl();
    if (grid == nullptr)
        return 0;
    int width = 0;
    for (int column = 0; column < kColumns; ++column)
        width += grid->ColAxis().Pixels(column);
    return width + GetSystemMetrics(SM_CXVSCROLL) + 2 * grid->frameWidth();
}

BOOL CRelatedItem::PreTranslateMessage(MSG* msg) {
    // When m_keys handles the message, the base class doesn't see it.
    return m_keys.PreTranslate(this, msg) || HPainBaseDlg::PreTranslateMessage(msg);
}

void CRelatedItem::OnSize(UINT, int width, int height) {
    Default();
    // A size message can arrive during creation, before the grid exists.
    if (GetDlgItem(kGridId) == nullptr)
        return;
    m_grid.MoveWindow(0, 0, width, height, TRUE);
    Invalidate();
}

// The pane always sits at the top left of its host.
void CRelatedItem::OnMove(int x, int y) {
    Default();
    // This move sends another move message, now with 0, 0, and the test above ends the cycle
    // there.
    if (x != 0 || y != 0)
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void CRelatedItem::SetDmrContext(int index, int value) {
    // An index outside the array is ignored.
    if (index >= 0 && index < static_cast<int>(std::size(m_context.dmrContext)))
        m_context.dmrContext[index] = value;
}
