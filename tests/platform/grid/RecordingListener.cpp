/*
 * Logs the end of an edit and whether the editor is still open, before the hook can change that.
 */
#include "RecordingListener.h"

#include "platform/grid/FlexGrid.h"

void RecordingListener::AfterEdit(int row, int col) {
    events.push_back("AfterEdit " + Cell(row, col));
    editorWasOpenInAfterEdit = grid != nullptr && grid->EditWindow() != nullptr;
    if (onAfterEdit)
        onAfterEdit();
}
