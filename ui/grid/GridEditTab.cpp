#include "ui/grid/GridEditTab.h"

#include "platform/grid/FlexGrid.h"
#include "ui/grid/CVSFlexGrid.h"

bool EndCellEditWithTab(CWnd& pane, CVSFlexGrid& grid, bool backwards) {
    FlexGrid* control = grid.GetControl();
    if (control == nullptr)
        return false;
    pane.SetRedraw(FALSE);
    grid.EnableWindow(FALSE);
    grid.EnableWindow(TRUE);
    pane.SetRedraw(TRUE);
    if (control->EditWindow() != nullptr)
        return false;
    control->MoveFocusAsTab(!backwards);
    return true;
}
