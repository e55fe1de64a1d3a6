#include "ui/grid/GridScreenCommands.h"

#include "platform/win/menus/CMenu.h"
#include "share/language/LanguageTable.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/grid/GridContextMenu.h"
#include "ui/help/ContextHelp.h"
#include "ui/menus/RuntimeMenus.h"

namespace {

constexpr int kAutoSizeMethod = 147;

CVSFlexGrid* ScreenGrid(CWnd* window) {
    return window ? dynamic_cast<CVSFlexGrid*>(window->GetDlgItem(kGridScreenGridId)) : nullptr;
}

// The window's grid when it has the focus.
CVSFlexGrid* FocusedGrid(CWnd* window) {
    CWnd* focus = CWnd::GetFocus();
    CVSFlexGrid* grid = ScreenGrid(window);
    return grid && focus && focus->GetSafeHwnd() == grid->GetSafeHwnd() ? grid : nullptr;
}

// The grid itself or its cell editor.
bool IsInGrid(CVSFlexGrid* grid, CWnd* window) {
    return grid && window && (window->GetSafeHwnd() == grid->GetSafeHwnd() || grid->IsChild(window));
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

void OnGridContextMenu(CWnd* window, CWnd* clicked, CPoint point) {
    CVSFlexGrid* grid = ScreenGrid(window);
    if (!IsInGrid(grid, clicked))
        return;
    grid->SetFocus();
    CMenu menu;
    if (menu.LoadMenu(kGridScreenMenu))
        ShowGridContextMenu(menu.GetSubMenu(0), window, point.x, point.y, grid);
}

void ShowGridScreenHelp(CWnd* window, int screenId) {
    CVSFlexGrid* grid = ScreenGrid(window);
    CWnd* focus = CWnd::GetFocus();
    const int screenKey = MakeRid(0, screenId, 0);
    int key = screenKey;
    if (IsInGrid(grid, focus))
        key = MakeRid(static_cast<int>(grid->GetCol()), screenId, kGridScreenGridId);
    else if (focus)
        key = MakeRid(0, screenId, focus->GetDlgCtrlID());
    ShowHelpTopicOr(key, screenKey, window);
}
