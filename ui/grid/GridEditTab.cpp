#include "ui/grid/GridEditTab.h"

#include "platform/grid/FlexGrid.h"
#include "ui/grid/CVSFlexGrid.h"

bool TabOutOfGrid(CWnd& pane, CVSFlexGrid& grid, bool editing, bool backwards) {
    FlexGrid* control = grid.GetControl();
    if (control == nullptr)
        return false;
    if (editing) {
        pane.SetRedraw(FALSE);
        // Disabling the grid is what ends the edit; it is enabled again at once. An editor still
        // open afterwards means the edit goes on, so the focus stays.
        grid.EnableWindow(FALSE);
        grid.EnableWindow(TRUE);
        pane.SetRedraw(TRUE);
        if (control->EditWindow() != nullptr)
            return false;
    }
    control->MoveFocusPastGrids(!backwards);
    return true;
}
