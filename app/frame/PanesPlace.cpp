/*
 * Records the current cell and scroll position of the grids in the view's panes, and writes them
 * back once the panes were made anew. The constructor walks the child windows of the pane in each
 * slot; PutBack finds each grid again through GridAt and gives the keyboard back last. No grid
 * pointer is kept, only slot, pane class and control id, so the record outlives the panes, but the
 * view must outlive the record.
 */
#include "app/frame/PanesPlace.h"

#include "app/frame/CHestaraView.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/panes/HPainBaseDlg.h"
#include "ui/panes/ZoneInformationPane.h"

namespace {

bool Within(long value, long first, long last) {
    return value >= first && value <= last;
}

} // namespace

PanesPlace::PanesPlace(const CHestaraView& view, CWnd* keyboard)
    : m_view(view), m_group(GetSelectedZone()), m_keyboard(keyboard) {
    for (PaneSlot slot : kPaneSlots) {
        const HPainBaseDlg* pane = view.GetPaneSlot(slot);
        // Only direct children are visited; a grid nested deeper is not recorded.
        for (CWnd* child = pane != nullptr ? pane->GetWindow(GW_CHILD) : nullptr; child != nullptr;
             child = child->GetNextWindow())
            if (const auto* grid = dynamic_cast<const CVSFlexGrid*>(child))
                m_grids.push_back({slot, &typeid(*pane), grid->GetDlgCtrlID(), grid->GetRow(), grid->GetCol(),
                                   grid->GetTopRow(), grid->GetLeftCol()});
    }
}

CVSFlexGrid* PanesPlace::GridAt(const GridView& view) const {
    HPainBaseDlg* pane = m_view.GetPaneSlot(view.slot);
    // Another pane class in this slot could use the same id for a different grid, so the exact
    // class must match.
    if (pane == nullptr || typeid(*pane) != *view.paneClass)
        return nullptr;
    return dynamic_cast<CVSFlexGrid*>(pane->GetDlgItem(view.id));
}

// A grid shows the same rows as it did before; a cell it no longer has
// (fewer rows) leaves it as its pane made it.
bool PanesPlace::PutBack() const {
    for (const GridView& view : m_grids) {
        CVSFlexGrid* grid = GridAt(view);
        if (grid == nullptr)
            continue;
        const long lastRow = grid->GetRows() - 1;
        const long lastCol = grid->GetCols() - 1;
        // All four values are checked before one is set, so a grid is restored whole or left
        // alone. With 1 fixed row and 5 rows in total, rows 1 to 4 pass; with fixed rows only, the
        // range is empty and the grid is skipped.
        if (!Within(view.row, grid->GetFixedRows(), lastRow) ||
            !Within(view.col, grid->GetFixedCols(), lastCol) ||
            !Within(view.top, grid->GetFixedRows(), lastRow) ||
            !Within(view.left, grid->GetFixedCols(), lastCol))
            continue;
        grid->SetRow(view.row);
        grid->SetCol(view.col);
        grid->SetTopRow(view.top);
        grid->SetLeftCol(view.left);
    }
    return m_keyboard.IsNowhere() || m_keyboard.GiveBack(KeyboardPlace::Lists::Kept);
}
