/*
 * Opens a popup menu at a screen point, working that point out from the grid's current cell when
 * the request came without a mouse position.
 */
#include "ui/grid/GridContextMenu.h"

#include "platform/grid/FlexGrid.h"
#include "platform/win/menus/CMenu.h"
#include "ui/grid/CVSFlexGrid.h"

#include <algorithm>

namespace {

constexpr int kTwipsPerPixel = 15;

} // namespace

CPoint GridContextMenuPoint(CVSFlexGrid* grid) {
    FlexGrid* control = grid ? grid->GetControl() : nullptr;
    if (!control)
        return CPoint(0, 0);
    int width = 0;
    for (int col = 0; col <= control->Col(); ++col)
        if (control->ColIsVisible(col) && !control->ColHidden(col))
            width += control->ColWidth(col);
    int height = 0;
    for (int row = 0; row <= control->Row(); ++row)
        if (control->RowIsVisible(row) && !control->RowHidden(row))
            height += control->RowHeight(row);
    CRect rect;
    grid->GetWindowRect(&rect);
    // Widths and heights were summed in twips, 15 to a pixel: visible columns of 3000 twips in all
    // put the point 200 pixels right of the grid's left edge, or 150 if the grid is just 150 wide.
    return CPoint(rect.left + std::min(rect.Width(), width / kTwipsPerPixel),
                  rect.top + height / kTwipsPerPixel);
}

void ShowGridContextMenu(CMenu* menu, CWnd* owner, int x, int y, CVSFlexGrid* grid) {
    if (!menu)
        return;
    if (x == -1 && y == -1 && grid) {
        const CPoint point = GridContextMenuPoint(grid);
        x = point.x;
        y = point.y;
    }
    menu->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, x, y, owner);
}
