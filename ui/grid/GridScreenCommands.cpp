/*
 * Carries out the menu, context menu and help commands that grid screens share, as free functions
 * that take the screen's window. Each looks up the grid by its control id when it runs and keeps
 * nothing between calls. The focus decides much of the result: it selects row or cell commands in
 * the Edit menu, lets the column fit run, and picks the help topic.
 */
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

CVSFlexGrid* ScreenGrid(CWnd* window, int gridId = kGridScreenGridId) {
    // The cast gives null for a missing control and for one that is no CVSFlexGrid, so callers
    // need only the one test.
    return window ? dynamic_cast<CVSFlexGrid*>(window->GetDlgItem(gridId)) : nullptr;
}

// The window's grid when it has the focus.
CVSFlexGrid* FocusedGrid(CWnd* window, int gridId) {
    CWnd* focus = CWnd::GetFocus();
    CVSFlexGrid* grid = ScreenGrid(window, gridId);
    return grid && focus && focus->GetSafeHwnd() == grid->GetSafeHwnd() ? grid : nullptr;
}

// The grid itself or its cell editor.
bool IsInGrid(CVSFlexGrid* grid, CWnd* window) {
    return grid && window && (window->GetSafeHwnd() == grid->GetSafeHwnd() || grid->IsChild(window));
}

// The Edit popup (the first popup when the menu is the window's menu bar)
// rebuilt in the row-copy mode given.
void RebuildEditMenu(CMenu* menu, CWnd* window, bool rowMode) {
    if (!menu)
        return;
    CMenu* bar = window ? window->GetMenu() : nullptr;
    // For the menu bar itself, the Edit menu is its first popup; another menu is taken to be the
    // popup to rebuild.
    CMenu* edit = bar && bar->m_hMenu == menu->m_hMenu ? menu->GetSubMenu(0) : menu;
    MenuConditions conditions;
    conditions.rowCopy = rowMode;
    BuildMenuByKind(kMenuGridDialogEdit, edit, conditions);
    if (window)
        window->DrawMenuBar();
}

} // namespace

void UpdateEditMenu(CMenu* menu, CWnd* window, int gridId) {
    CVSFlexGrid* grid = FocusedGrid(window, gridId);
    // Row commands need the focus on the grid itself, not its cell editor, and the first column
    // after the fixed ones current.
    RebuildEditMenu(menu, window, grid && grid->GetCol() == grid->GetFixedCols());
}

void UpdateCellEditMenu(CMenu* menu, CWnd* window) {
    RebuildEditMenu(menu, window, false);
}

void OnViewAutoGridWidth(CWnd* window, int gridId) {
    // Fits column 0 to the last, fixed ones included: with 12 columns the range is 0 to 11.
    if (CVSFlexGrid* grid = FocusedGrid(window, gridId))
        grid->InvokeMethod(kAutoSizeMethod, {GridVariant(0), GridVariant(grid->GetCols() - 1), GridVariant(0),
                                             GridVariant(0)});
}

void OnGridContextMenu(CWnd* window, CWnd* clicked, CPoint point, int gridId) {
    CVSFlexGrid* grid = ScreenGrid(window, gridId);
    if (!IsInGrid(grid, clicked))
        return;
    // The focus comes first, because the commands that go through FocusedGrid act only while the
    // grid has it.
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
    // In the grid or its editor the current column makes the topic; on another control its id
    // does, with column 0. Without a focus the key stays the screen's own, which is also passed as
    // the second choice.
    if (IsInGrid(grid, focus))
        key = MakeRid(static_cast<int>(grid->GetCol()), screenId, kGridScreenGridId);
    else if (focus)
        key = MakeRid(0, screenId, focus->GetDlgCtrlID());
    ShowHelpTopicOr(key, screenKey, window);
}
