/*
 * Carries rows from one grid to another through a single drag state shared by the whole program.
 * Start fills the state from the source's selection and lets its listener adjust it, Move passes
 * the mouse to the grid below it, and Drop asks that grid's listener for an effect. Drop and
 * Cancel both end in Complete, which clears the state and tells the source. Grids have to be
 * registered to be found when the toolkit reports no widget.
 */
#include "platform/grid/FlexGridDrag.h"

#include "platform/grid/FlexGrid.h"

#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <vector>

namespace {

struct DragState {
    // Becomes null by itself when the grid is destroyed, so Complete can tell that nobody is left
    // to notify.
    QPointer<FlexGrid> source;
    FlexGridDragData data;
    std::int32_t allowed = FlexGridDrag::kEffectNone;
    bool active = false;
};

std::vector<FlexGrid*>& Grids() {
    static std::vector<FlexGrid*> grids;
    return grids;
}

DragState& State() {
    static DragState state;
    return state;
}

bool Contains(FlexGrid* grid, QPoint globalPos) {
    QWidget* viewport = grid->viewport();
    // Counts only the viewport, so a point on a scroll bar or frame is not on the grid.
    return grid->isVisible() && viewport->rect().contains(viewport->mapFromGlobal(globalPos));
}

} // namespace

void FlexGridDrag::Register(FlexGrid* grid) {
    Grids().push_back(grid);
}

void FlexGridDrag::Unregister(FlexGrid* grid) {
    auto& grids = Grids();
    grids.erase(std::remove(grids.begin(), grids.end(), grid), grids.end());
    // The source is going away, so its drag is dropped without a CompleteDrag.
    if (State().active && State().source == grid)
        State() = DragState();
}

void FlexGridDrag::Start(FlexGrid& source) {
    if (State().active)
        return;
    // Built aside and stored only once the listener has agreed, so IsDragging is still false
    // during StartDrag. A listener that sets the allowed effects to none stops the drag with no
    // CompleteDrag.
    DragState state;
    state.source = &source;
    state.data.source = &source;
    for (int i = 0; i < source.SelectedRows(); ++i)
        state.data.rows.push_back(source.SelectedRow(i));
    state.allowed = kEffectCopy | kEffectMove;
    if (FlexGridListener* listener = source.Listener())
        listener->StartDrag(state.data, state.allowed);
    if (state.allowed == kEffectNone)
        return;
    state.active = true;
    State() = std::move(state);
    // The press that started the drag holds the mouse for the source grid
    // until the button is released; without a button down nothing can drop.
    if (!(QApplication::mouseButtons() & Qt::LeftButton))
        Cancel();
}

bool FlexGridDrag::IsDragging() {
    return State().active;
}

FlexGrid* FlexGridDrag::Source() {
    return State().source;
}

FlexGrid* FlexGridDrag::GridAt(QPoint globalPos) {
    // The widget the toolkit finds first, so that overlapping windows resolve
    // to the one on top; the list of grids when it finds none.
    for (QWidget* widget = QApplication::widgetAt(globalPos); widget != nullptr;
         widget = widget->parentWidget()) {
        // The nearest grid above the widget decides; a point outside its viewport gives nullptr
        // and not another grid beneath.
        if (auto* grid = qobject_cast<FlexGrid*>(widget))
            return Contains(grid, globalPos) ? grid : nullptr;
    }
    for (FlexGrid* grid : Grids()) {
        if (Contains(grid, globalPos))
            return grid;
    }
    return nullptr;
}

void FlexGridDrag::Move(QPoint globalPos) {
    if (FlexGrid* target = GridAt(globalPos))
        target->TrackMouse(target->viewport()->mapFromGlobal(globalPos));
}

void FlexGridDrag::Drop(QPoint globalPos, short button, short shift) {
    if (!State().active)
        return;
    FlexGrid* target = GridAt(globalPos);
    std::int32_t effect = kEffectNone;
    if (target != nullptr) {
        const QPoint point = target->viewport()->mapFromGlobal(globalPos);
        target->TrackMouse(point);
        effect = State().allowed;
        // A copy, so that the listener's data stays valid even if the drag state is reset during
        // DragDrop.
        const FlexGridDragData data = State().data;
        if (FlexGridListener* listener = target->Listener())
            listener->DragDrop(data, effect, button, shift,
                               static_cast<float>(point.x() * FlexGridAxis::kTwipsPerPixel),
                               static_cast<float>(point.y() * FlexGridAxis::kTwipsPerPixel));
        else
            effect = kEffectNone;
    }
    Complete(effect);
}

void FlexGridDrag::Cancel() {
    if (State().active)
        Complete(kEffectNone);
}

void FlexGridDrag::Complete(std::int32_t effect) {
    QPointer<FlexGrid> source = State().source;
    // Cleared before the listener is called, so that CompleteDrag already sees no drag under way
    // and may start a new one.
    State() = DragState();
    if (source == nullptr)
        return;
    if (FlexGridListener* listener = source->Listener())
        listener->CompleteDrag(effect);
}
