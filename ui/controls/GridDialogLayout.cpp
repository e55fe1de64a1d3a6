/*
 * Moves and sizes a dialog's controls by the change in its client area. Start records the first
 * area; Follow applies the difference from the area it saw last, so nothing is moved twice for one
 * change. SetGrid makes up for what happened between Start and the grid's arrival. FollowPaneSize
 * does the same for a pane, with the last rectangle kept by the caller.
 */
#include "ui/controls/GridDialogLayout.h"

#include "platform/win/windows/CWnd.h"
#include "resources/ResourceIds.h"

#include <algorithm>

namespace {

constexpr int kGridId = 1013;
// The buttons along the bottom edge: those at the left, those at the right.
constexpr int kLeftButtons[] = {IDC_HELP_BUTTON, IDC_RELATION_BUTTON};
constexpr int kRightButtons[] = {IDOK, IDCANCEL, IDC_CANCEL_BUTTON};

} // namespace

GridDialogLayout::GridDialogLayout() : GridDialogLayout(kGridId) {}

GridDialogLayout::GridDialogLayout(int gridId) : m_gridId(gridId) {}

void GridDialogLayout::Start(CWnd& dialog) {
    dialog.GetClientRect(&m_startClient);
    m_lastClient = m_startClient;
    m_started = true;
}

void GridDialogLayout::SetGrid(CWnd& dialog, CWnd* grid) {
    m_grid = grid;
    if (m_started)
        MoveControl(dialog, grid, 0, 0, m_lastClient.Width() - m_startClient.Width(),
                    m_lastClient.Height() - m_startClient.Height());
}

void GridDialogLayout::Follow(CWnd& dialog) {
    if (!m_started)
        return;
    CRect client;
    dialog.GetClientRect(&client);
    // From 400x300 to 360x280, dx is -40 and dy is -20: the right buttons move left 40 and up 20,
    // the left ones only up 20, and the grid shrinks by both.
    const int dx = client.Width() - m_lastClient.Width();
    const int dy = client.Height() - m_lastClient.Height();
    m_lastClient = client;
    if (dx == 0 && dy == 0)
        return;
    for (const int id : kLeftButtons)
        MoveControl(dialog, dialog.GetDlgItem(id), 0, dy, 0, 0);
    for (const int id : kRightButtons)
        MoveControl(dialog, dialog.GetDlgItem(id), dx, dy, 0, 0);
    MoveControl(dialog, m_grid ? m_grid : dialog.GetDlgItem(m_gridId), 0, 0, dx, dy);
    dialog.Invalidate();
}

void GridDialogLayout::MoveControl(CWnd& dialog, CWnd* control, int dx, int dy, int growX, int growY) {
    if (!control || !control->GetSafeHwnd())
        return;
    CRect rect;
    control->GetWindowRect(&rect);
    // GetWindowRect gives screen coordinates, while MoveWindow takes the dialog's client
    // coordinates.
    dialog.ScreenToClient(&rect);
    control->MoveWindow(rect.left + dx, rect.top + dy, std::max(0, rect.Width() + growX),
                        std::max(0, rect.Height() + growY));
}

void LayoutGridDialog(CWnd& dialog, GridDialogLayout& layout) {
    layout.Follow(dialog);
}

void FollowPaneSize(CWnd& pane, CWnd& grid, CRect& last) {
    // Leaves last as it was, so the size change still counts once the grid has a window.
    if (!grid.GetSafeHwnd())
        return;
    CRect now;
    pane.GetWindowRect(&now);
    CRect gridRect;
    grid.GetWindowRect(&gridRect);
    gridRect.right += now.Width() - last.Width();
    gridRect.bottom += now.Height() - last.Height();
    pane.ScreenToClient(&gridRect);
    grid.MoveWindow(&gridRect, FALSE);
    last = now;
    pane.Invalidate();
}
