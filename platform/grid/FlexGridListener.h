#pragma once
// The events a FlexGrid fires into the screen that hosts it. Arguments passed
// by reference are answers: set cancel to refuse, change or zero a key.
//
// Order of events (fixed; screens depend on it):
//
// Current cell or selection changed (by the user or by code):
//   RowColChange (only when the current cell moved), SelChange, AfterSelChange.
//
// Left button pressed on the grid:
//   [an open edit ends first, as for "Click elsewhere" below], MouseDown
//   (cancel: nothing more happens), then, unless MouseDown armed a drag
//   (OLEDrag), the current cell and selection move (events above);
//   on release: Click. A press that armed a drag and is released before it
//   became one is a click all the same: the current cell and selection move
//   on release, then Click. A double click fires DblClick and then starts an
//   edit on an editable data cell.
//
// An edit starts (EditCell from code; F2, Enter, Space, a typed character or a
// double click from the user):
//   BeforeEdit (cancel: no edit), StartEdit (set ComboList here; cancel: no
//   edit), the editor is created with the cell text, the whole text selected
//   unless EditSelStart/EditSelLength were set, EditorCreated (editor widget,
//   isList true for a drop-down list); for an edit started by a typed
//   character, then KeyPressEdit for that character.
//
// Keys in the editor: KeyDownEdit for every key (key code 0: the key is
// dropped), then KeyPressEdit for a character, including Enter 13, Escape 27,
// Tab 9 and Backspace 8 (key 0: dropped; another value: that character is
// typed instead).
//
// The edit ends:
//   Enter:          KeyDownEdit, KeyPressEdit, ValidateEdit, AfterEdit; the
//                   current cell stays.
//   Tab, Shift+Tab: KeyDownEdit, KeyPressEdit, ValidateEdit, AfterEdit, then
//                   the keyboard focus moves on as Tab does in a dialog.
//   Up, Down (text editor): KeyDownEdit, ValidateEdit, AfterEdit, then the
//                   current cell moves (RowColChange, SelChange, AfterSelChange).
//   Escape:         KeyDownEdit, KeyPressEdit; the editor closes, the cell
//                   keeps its text, no ValidateEdit and no AfterEdit.
//   Item chosen in a drop-down list: ValidateEdit, AfterEdit.
//   Click elsewhere in the grid: ValidateEdit, AfterEdit, then MouseDown and
//                   the rest of the click.
//   Focus moves to another control, or the grid is disabled: ValidateEdit,
//                   AfterEdit.
//   F4 and any other key: KeyDownEdit only; the editor stays open unless the
//                   handler ends the edit with EndEdit (false: ValidateEdit,
//                   AfterEdit; true: closed without events).
//   Rows, Cols, FixedRows, FixedCols, Row or Col changed by code:
//                   ValidateEdit, AfterEdit; here a cancel in ValidateEdit
//                   discards the edit instead of keeping the editor.
// An edit that ends, in any of these ways, with the text its editor opened
// with (after EditorCreated, before a typed character) ends as Escape ends
// it: no ValidateEdit and no AfterEdit, so an edit only looked at stores
// nothing.
// ValidateEdit with cancel keeps the editor open with its text and the
// focus (a click elsewhere then does nothing more). During AfterEdit the cell
// already holds the new text and EditWindow still names the editor; it is
// gone when AfterEdit returns. Row or Col set by code during AfterEdit moves
// the current cell at once (RowColChange, SelChange, AfterSelChange inside
// AfterEdit), so a screen can walk down a column as the user types.
// Text set by code (TextMatrix) while no editor is open never raises an edit
// event: a screen that applies texts itself sees EditWindow null.
//
// Dragging rows: OLEDrag during a press arms a drag; once the mouse moves
// the drag distance with the button held the grid fires StartDrag (allowed
// effects 0: no drag, and the press moves the current cell after all); the
// drag follows the mouse until the button is released over a grid, which
// fires DragDrop there (MouseRow/MouseCol of that grid give the drop cell;
// effect 0 refuses), and then CompleteDrag on the source with the effect
// (0 when nothing accepted the rows or Escape cancelled).
#include <cstdint>
#include <vector>

class FlexGrid;
class QWidget;

// What a drag carries: the grid it started in and its selected rows.
struct FlexGridDragData {
    FlexGrid* source = nullptr;
    std::vector<int> rows;
};

class FlexGridListener {
public:
    virtual ~FlexGridListener() = default;

    virtual void SelChange() {}
    virtual void RowColChange() {}
    virtual void MouseDown(short button, short shift, float x, float y, bool& cancel) {}
    virtual void AfterSelChange(int oldRow, int oldCol, int newRow, int newCol) {}
    virtual void BeforeEdit(int row, int col, bool& cancel) {}
    virtual void StartEdit(int row, int col, bool& cancel) {}
    virtual void ValidateEdit(int row, int col, bool& cancel) {}
    virtual void AfterEdit(int row, int col) {}
    virtual void KeyPressEdit(int row, int col, short& key) {}
    virtual void KeyDownEdit(int row, int col, short& keyCode, short shift) {}
    virtual void StartDrag(FlexGridDragData& data, std::int32_t& allowedEffects) {}
    virtual void CompleteDrag(std::int32_t& effect) {}
    virtual void DragDrop(const FlexGridDragData& data, std::int32_t& effect, short button, short shift,
                          float x, float y) {}
    virtual void EditorCreated(int row, int col, QWidget* editor, bool isList) {}
    virtual void Click() {}
    virtual void DblClick() {}
    // A character typed on the grid while no editor is open (0: dropped).
    virtual void KeyPress(short& key) {}
};
