#pragma once
// Dragging rows from one grid to another inside the program. A drag starts
// with FlexGrid::OLEDrag (normally from a MouseDown handler, while the left
// button is down; without it the drag completes at once with no effect),
// follows the mouse and ends when the button is released: the grid under the
// mouse receives DragDrop and the source CompleteDrag.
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
