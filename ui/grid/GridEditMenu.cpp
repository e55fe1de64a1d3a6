/*
 * Chooses between row and cell commands for the Edit popup from the focus and the current column,
 * leaving the choice in g_RowCopyMode before BuildMenuByKind runs.
 */
#include "ui/grid/GridEditMenu.h"

#include "platform/win/menus/CMenu.h"
#include "platform/win/windows/CWnd.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/menus/RuntimeMenus.h"

namespace {

bool GridAtRowNumbers(CWnd* window, int gridId) {
    auto* grid = dynamic_cast<CVSFlexGrid*>(window->GetDlgItem(gridId));
    CWnd* focus = CWnd::GetFocus();
    return grid && focus && focus->GetSafeHwnd() == grid->GetSafeHwnd() &&
           grid->GetCol() == grid->GetFixedCols();
}

} // namespace

void UpdateEditMenu(CMenu* menu, CWnd* window, int gridId) {
    if (!menu || !window)
        return;
    const bool rowMode = GridAtRowNumbers(window, gridId);
    CMenu* bar = window->GetMenu();
    // Handles are compared, not CMenu pointers, so two objects for one menu bar still match.
    if (bar && bar->GetSafeHmenu() == menu->GetSafeHmenu())
        menu = menu->GetSubMenu(0);
    if (!menu)
        return;
    g_RowCopyMode = rowMode ? 1 : 0;
    BuildMenuByKind(kMenuGridDialogEdit, menu);
    window->DrawMenuBar();
}
