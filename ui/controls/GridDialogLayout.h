#pragma once
// The layout of a resizable dialog made of a grid with its buttons below
// it: the grid takes every change of the window's size, Help and Relation
// keep their distance to the bottom, OK and Cancel theirs to the bottom
// right corner. It is started on the client area as the template laid it
// out, before anything places or sizes the window: a window made smaller to
// fit the screen then shows its buttons inside it.
#include "platform/win/graphics/CRect.h"

class CWnd;

class GridDialogLayout {
public:
    // The grid screens' grid is control 1013.
    GridDialogLayout();
    explicit GridDialogLayout(int gridId);

    // The dialog's client area as its template laid it out.
    void Start(CWnd& dialog);
    bool IsStarted() const { return m_started; }
    const CRect& StartClient() const { return m_startClient; }
    // A grid that is a window of its own (a child dialog) in place of the
    // grid control, made after Start where the template's client area puts
    // it: it takes every change of size since Start at once.
    void SetGrid(CWnd& dialog, CWnd* grid);
    // Moves the controls by the change of the client area since the last
    // call (measured on the client area: the window's frame may only become
    // known once it shows). Nothing before Start.
    void Follow(CWnd& dialog);

private:
    static void MoveControl(CWnd& dialog, CWnd* control, int dx, int dy, int growX, int growY);

    int m_gridId;
    CWnd* m_grid = nullptr;
    bool m_started = false;
    CRect m_startClient;
    CRect m_lastClient;
};

// The layout step of a grid screen's size handler (and of the end of its
// initialisation, after Start): the controls follow the change of size.
void LayoutGridDialog(CWnd& dialog, GridDialogLayout& layout);

// A pane's grid takes every change of the pane's window size since last
// (the window rectangle then), which is updated.
void FollowPaneSize(CWnd& pane, CWnd& grid, CRect& last);
