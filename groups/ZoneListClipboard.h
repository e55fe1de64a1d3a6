#pragma once
// The group list's commands over its rows: Copy and Paste of cell texts,
// Insert and Delete of positions, and the drag of rows within the list and
// of channels from the channel grid onto it. Each applies List texts with no
// cell editor open, so a number that names no channel empties its position,
// and none writes past the group's last usable position.
#include "platform/grid/FlexGridListener.h"

#include <string>
#include <vector>

class CZoneList;

class ZoneListClipboard {
public:
    explicit ZoneListClipboard(CZoneList& pane);

    void OnEditCopy();
    void OnEditPaste();
    // Command ID_ZONE_LIST_INSERT: an empty position at each selected row.
    void OnInsert();
    // Command ID_ZONE_LIST_DELETE: the selected positions taken out, the members below moving up.
    void OnDelete();

    // The text into the current column of every selected row.
    void PasteToSelectedRows(const std::string& text);
    // The text into one cell as if it had been chosen there; false when the
    // cell takes nothing.
    bool PasteCellText(long gridRow, int column, const std::string& text);

    // Grid events 37, 40 and 42.
    void OnStartDrag(const FlexGridDragData* data);
    void OnCompleteDrag();
    // The effect given back to the drag's source.
    long OnDragDrop(const FlexGridDragData* data);
    // After a drop the rows written are selected at the next selection change.
    void SelectDroppedRows();

private:
    bool GridFocused() const;
    bool EditorFocused() const;
    // Writes the List numbers from the row down, up to the last usable row;
    // the number of rows written. Moved numbers are members of this list.
    long WriteFrom(long gridRow, const std::vector<std::string>& lists, bool moved);
    void ClearPri2WithoutMark();

    CZoneList& m_pane;
    long m_dropRow = -1;
    long m_dropCount = 0;
};
