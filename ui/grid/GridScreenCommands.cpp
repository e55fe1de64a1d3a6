#include "ui/grid/GridScreenCommands.h"

#include "platform/win/menus/CMenu.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/menus/RuntimeMenus.h"

namespace {

constexpr int kAutoSizeMethod = 147;

// The window's grid when it has the focus.
CVSFlexGrid* FocusedGrid(CWnd* window) {
    CWnd* focus = CWnd::GetFocus();
    auto* grid = window ? dynamic_cast<CVSFlexGrid*>(window->GetDlgItem(kGridScreenGridId)) : nullptr;
    return grid && focus && focus->GetSafeHwnd() == grid->GetSafeHwnd() ? grid : nullptr;
}

} // namespace

void UpdateEditMenu(CMenu* menu, CWnd* window) {
    if (!menu)
        return;
    CVSFlexGrid* grid = FocusedGrid(window);
    const bool rowMode = grid && grid->GetCol() == grid->GetFixedCols();
    CMenu* bar = window ? window->GetMenu() : nullptr;
    CMenu* edit = bar && bar->m_hMenu == menu->m_hMenu ? menu->GetSubMenu(0) : menu;
    g_RowCopyMode = rowMode ? 1 : 0;
    BuildMenuByKind(kMenuGridDialogEdit, edit);
    if (window)
        window->DrawMenuBar();
}

void OnViewAutoGridWidth(CWnd* window) {
    if (CVSFlexGrid* grid = FocusedGrid(window))
        grid->InvokeMethod(kAutoSizeMethod, {GridVariant(0), GridVariant(grid->GetCols() - 1), GridVariant(0),
                                             GridVariant(0)});
}
