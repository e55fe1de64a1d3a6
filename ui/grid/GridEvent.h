#pragma once
// One event of a grid control as the screen hosting the grid receives it:
// the grid's control id, the event's dispatch id and its arguments. Arguments
// the handler answers (cancel flags, keys, effects) are written back into
// args and read by the grid after the handler returns.
#include "platform/grid/FlexGridListener.h"
#include "platform/grid/GridVariant.h"

#include <vector>

// Dispatch ids of the grid's events.
enum GridEventId : int {
    kGridEventSelChange = 1,
    kGridEventRowColChange = 3,
    kGridEventMouseDown = 5,
    kGridEventAfterSelChange = 9,
    kGridEventBeforeEdit = 21,
    kGridEventStartEdit = 22,
    kGridEventValidateEdit = 23,
    kGridEventAfterEdit = 24,
    kGridEventKeyPressEdit = 25,
    kGridEventKeyDownEdit = 26,
    kGridEventStartDrag = 37,
    kGridEventCompleteDrag = 40,
    kGridEventDragDrop = 42,
    kGridEventEditorCreated = 46,
    kGridEventClick = -600,
    kGridEventDblClick = -601,
    kGridEventKeyPress = -603,
};

struct GridEvent {
    unsigned int controlId = 0;
    int dispid = 0;
    std::vector<GridVariant> args;
    // The data object of the drag events (37, 42); nullptr for the others.
    const FlexGridDragData* data = nullptr;
};
