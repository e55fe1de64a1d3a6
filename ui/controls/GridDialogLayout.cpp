#include "ui/controls/GridDialogLayout.h"

#include "platform/win/windows/CWnd.h"
#include "resources/ResourceIds.h"

namespace {

constexpr int kGridId = 1013;
constexpr int kHelpId = IDC_HELP_BUTTON;
constexpr int kCancelId = IDC_CANCEL_BUTTON;

} // namespace

GridDialogLayout::GridDialogLayout() : GridDialogLayout(kGridId, kHelpId, kCancelId) {}

GridDialogLayout::GridDialogLayout(int gridId, int helpId, int cancelId)
    : m_gridId(gridId), m_helpId(helpId), m_cancelId(cancelId) {}

void GridDialogLayout::Start(CWnd& dialog) {
    dialog.GetClientRect(&m_lastClient);
}

void GridDialogLayout::Follow(CWnd& dialog) {
    CRect client;
    dialog.GetClientRect(&client);
    const int dx = client.Width() - m_lastClient.Width();
    const int dy = client.Height() - m_lastClient.Height();
    m_lastClient = client;
    if (dx == 0 && dy == 0)
        return;
    MoveControl(dialog, m_helpId, 0, dy, 0, 0);
    MoveControl(dialog, IDOK, dx, dy, 0, 0);
    MoveControl(dialog, m_cancelId, dx, dy, 0, 0);
    MoveControl(dialog, m_gridId, 0, 0, dx, dy);
    dialog.Invalidate();
}

void GridDialogLayout::MoveControl(CWnd& dialog, int id, int dx, int dy, int growX, int growY) {
    CWnd* control = dialog.GetDlgItem(id);
    if (!control)
        return;
    CRect rect;
    control->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    control->MoveWindow(rect.left + dx, rect.top + dy, rect.Width() + growX, rect.Height() + growY);
}

void LayoutGridDialog(CWnd& dialog, GridDialogLayout& layout) {
    layout.Follow(dialog);
}

void FollowPaneSize(CWnd& pane, CWnd& grid, CRect& last) {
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
