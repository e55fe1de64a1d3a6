/*
 * Packs the arguments of each grid callback into a GridEvent and sends it through Fire to the
 * handler table of the host found at that moment. An answer the grid waits for, such as a cancel
 * flag or a key, is read back from the argument position it was sent in. AfterEdit, Click,
 * DblClick and KeyPress take the way through FireEdit, which names the cell concerned while the
 * handler runs.
 */
#include "ui/grid/GridEventBridge.h"

#include "data/image/EditJudge.h"
#include "platform/grid/FlexGrid.h"
#include "platform/win/messages/MessageDispatch.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/grid/FlexGridWindowClass.h"
#include "ui/grid/GridEventHost.h"
#include "ui/grid/GridWords.h"

namespace {

// True travels as -1, the value of an automation VARIANT_TRUE.
GridVariant Bool(bool value) {
    return GridVariant(value ? -1 : 0);
}
GridVariant Num(int value) {
    return GridVariant(value);
}

} // namespace

GridEvent GridEventBridge::Fire(int dispid, std::vector<GridVariant> args, const FlexGridDragData* data) {
    // A grid's event runs its screen's handler as a message would, also when
    // the grid's own widget raised it after the input was routed.
    MessageDispatch::HandlerScope handling;
    // The handler writes its answers into this event's args. Without a host or a matching handler
    // they come back as they were sent, so a cancel flag or a key keeps the value the grid gave
    // it.
    GridEvent event{m_controlId, dispid, std::move(args), data};
    if (GridEventHost* host = m_findHost ? m_findHost() : nullptr)
        host->FireGridEvent(event);
    return event;
}

GridEvent GridEventBridge::FireEdit(int row, int col, int dispid, std::vector<GridVariant> args) {
    // The input begins before the name looks at the image it judges.
    MessageDispatch::HandlerScope handling;
    // A local, so that it lives until Fire has returned and spans the handler's whole run.
    const NamedDirectEdit named(EditJudge::JudgedNow(), CellWords(row, col));
    return Fire(dispid, std::move(args));
}

// The host's own words win; empty words from it, or no host, lead to the grid's heading and row,
// and without a grid the name is empty.
std::string GridEventBridge::CellWords(int row, int col) const {
    if (const GridEventHost* host = m_findHost ? m_findHost() : nullptr)
        if (std::string words = host->CellWordsOf(m_controlId, row, col); !words.empty())
            return words;
    return m_grid != nullptr ? GridCellWords(*m_grid, row, col) : std::string();
}

void GridEventBridge::SelChange() {
    Fire(kGridEventSelChange, {});
}
void GridEventBridge::RowColChange() {
    Fire(kGridEventRowColChange, {});
}

// The answer is read by position: button 0, shift 1, x 2, y 3, cancel 4. A change in the order of
// the arguments must change the index too.
void GridEventBridge::MouseDown(short button, short shift, float x, float y, bool& cancel) {
    cancel =
        Fire(kGridEventMouseDown, {Num(button), Num(shift), GridVariant(x), GridVariant(y), Bool(cancel)})
            .args[4]
            .ToBool();
}

void GridEventBridge::AfterSelChange(int oldRow, int oldCol, int newRow, int newCol) {
    Fire(kGridEventAfterSelChange, {Num(oldRow), Num(oldCol), Num(newRow), Num(newCol)});
}

void GridEventBridge::BeforeEdit(int row, int col, bool& cancel) {
    cancel = Fire(kGridEventBeforeEdit, {Num(row), Num(col), Bool(cancel)}).args[2].ToBool();
}

void GridEventBridge::StartEdit(int row, int col, bool& cancel) {
    cancel = Fire(kGridEventStartEdit, {Num(row), Num(col), Bool(cancel)}).args[2].ToBool();
}

void GridEventBridge::ValidateEdit(int row, int col, bool& cancel) {
    cancel = Fire(kGridEventValidateEdit, {Num(row), Num(col), Bool(cancel)}).args[2].ToBool();
}

void GridEventBridge::AfterEdit(int row, int col) {
    FireEdit(row, col, kGridEventAfterEdit, {Num(row), Num(col)});
}

void GridEventBridge::KeyPressEdit(int row, int col, short& key) {
    key = static_cast<short>(Fire(kGridEventKeyPressEdit, {Num(row), Num(col), Num(key)}).args[2].ToLong());
}

void GridEventBridge::KeyDownEdit(int row, int col, short& keyCode, short shift) {
    keyCode = static_cast<short>(
        Fire(kGridEventKeyDownEdit, {Num(row), Num(col), Num(keyCode), Num(shift)}).args[2].ToLong());
}

// The empty first argument holds the place of the data object, which travels beside args as the
// event's data pointer; the effects therefore stay at index 1, here and in DragDrop.
void GridEventBridge::StartDrag(FlexGridDragData& data, std::int32_t& allowedEffects) {
    allowedEffects = Fire(kGridEventStartDrag, {GridVariant(), Num(allowedEffects)}, &data).args[1].ToLong();
}

void GridEventBridge::CompleteDrag(std::int32_t& effect) {
    effect = Fire(kGridEventCompleteDrag, {Num(effect)}).args[0].ToLong();
}

void GridEventBridge::DragDrop(const FlexGridDragData& data, std::int32_t& effect, short button, short shift,
                               float x, float y) {
    effect =
        Fire(kGridEventDragDrop,
             {GridVariant(), Num(effect), Num(button), Num(shift), GridVariant(x), GridVariant(y)}, &data)
            .args[1]
            .ToLong();
}

void GridEventBridge::EditorCreated(int row, int col, QWidget* editor, bool isList) {
    // The editor is a window of its own from the start, as the control's editor is: the focus
    // is then the editor's, not the grid's, and the keys typed into it are the editor's.
    FlexGridWindowClass::EditorWindow(editor);
    Fire(kGridEventEditorCreated, {Num(row), Num(col), GridVariant(editor), Bool(isList)});
}

// The event carries no cell, so the grid's current one gives the name.
void GridEventBridge::Click() {
    FireEdit(CurrentRow(), CurrentCol(), kGridEventClick, {});
}
void GridEventBridge::DblClick() {
    FireEdit(CurrentRow(), CurrentCol(), kGridEventDblClick, {});
}

// The key is the only argument, so its answer is at index 0, not at 2 as in KeyPressEdit, where
// row and column come first.
void GridEventBridge::KeyPress(short& key) {
    key = static_cast<short>(
        FireEdit(CurrentRow(), CurrentCol(), kGridEventKeyPress, {Num(key)}).args[0].ToLong());
}

// Without a grid the row is -1, which CellWords still hands to the host.
int GridEventBridge::CurrentRow() const {
    return m_grid != nullptr ? m_grid->Row() : -1;
}

int GridEventBridge::CurrentCol() const {
    return m_grid != nullptr ? m_grid->Col() : -1;
}
