#pragma once
// Dragging rows from one grid to another inside the program. FlexGrid::OLEDrag
// during a press of the left button (normally from a MouseDown handler) arms
// a drag, which the grid starts here once the mouse has moved the drag
// distance with the button held (OLEDrag without a button down starts one
// that completes at once with no effect). A drag follows the mouse and ends
// when the button is released: the grid under the mouse receives DragDrop
// and the source CompleteDrag.
// Only one drag can be under way at a time, as there is only one mouse.
#include "platform/grid/FlexGridListener.h"

#include <QPoint>

class FlexGrid;

class FlexGridDrag {
public:
    // Effects a drag may have (the allowed effects and the drop's answer).
    static constexpr std::int32_t kEffectNone = 0;
    static constexpr std::int32_t kEffectCopy = 1;
    static constexpr std::int32_t kEffectMove = 2;

    static void Register(FlexGrid* grid);
    static void Unregister(FlexGrid* grid);

    static void Start(FlexGrid& source);
    static bool IsDragging();
    static FlexGrid* Source();
    static void Move(QPoint globalPos);
    static void Drop(QPoint globalPos, short button, short shift);
    static void Cancel();
    // The grid whose cells are under a point of the screen, or nullptr.
    static FlexGrid* GridAt(QPoint globalPos);

private:
    static void Complete(std::int32_t effect);
};
