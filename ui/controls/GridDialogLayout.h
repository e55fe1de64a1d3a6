#pragma once
// The layout of a resizable dialog made of one grid with Help, OK and Cancel
// below it: the grid takes every change of the window's size, Help keeps its
// distance to the bottom, OK and Cancel theirs to the bottom right corner.
#include "platform/win/graphics/CRect.h"

class CWnd;

class GridDialogLayout {
public:
    // The grid screens' controls: grid 1013, Help 2450, OK and Cancel 1096.
    GridDialogLayout();
    GridDialogLayout(int gridId, int helpId, int cancelId);

    // The dialog's client area as its template laid it out.
    void Start(CWnd& dialog);
    // Moves the controls by the change of the client area since the last
    // call (measured on the client area: the window's frame may only become
    // known once it shows).
    void Follow(CWnd& dialog);

private:
    static void MoveControl(CWnd& dialog, int id, int dx, int dy, int growX, int growY);

    int m_gridId;
    int m_helpId;
    int m_cancelId;
    CRect m_lastClient;
};

// The layout step of a grid screen's size handler (and of the end of its
// initialisation, after Start): the controls follow the change of size.
void LayoutGridDialog(CWnd& dialog, GridDialogLayout& layout);

// A pane's grid takes every change of the pane's window size since last
// (the window rectangle then), which is updated.
void FollowPaneSize(CWnd& pane, CWnd& grid, CRect& last);
