#pragma once
// Where the user is in the main window's panes: the group shown, the cell
// each grid has current and the row and column it shows from, and the
// control that has the keyboard. Panes that show the same data again (an
// edit of them undone) are made anew; put back, each grid is where it was,
// by pane slot, pane class and grid id, and the keyboard is on the same
// control, cell or field, a list's included.
#include "app/frame/KeyboardPlace.h"

#include <typeinfo>
#include <vector>

class CHestaraView;
class CVSFlexGrid;
enum class PaneSlot;

class PanesPlace {
public:
    // keyboard: the control that has the keyboard, or is to have it back.
    PanesPlace(const CHestaraView& view, CWnd* keyboard);

    // The group the zone information pane shows; -1 for none.
    int Group() const { return m_group; }
    // Every grid at a place takes its cell and view again, then the
    // keyboard its control; false when the keyboard had one and nothing is
    // at its place now.
    bool PutBack() const;

private:
    struct GridView {
        PaneSlot slot;
        const std::type_info* paneClass;
        int id;
        long row, col, top, left;
    };
    CVSFlexGrid* GridAt(const GridView& view) const;

    const CHestaraView& m_view;
    int m_group;
    std::vector<GridView> m_grids;
    KeyboardPlace m_keyboard;
};
