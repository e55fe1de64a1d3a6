#pragma once
// How the user edits the group list: the pane's message filter (the main
// window's accelerators, Enter, Space, Delete, a double click, the drag
// start, F2/F4 and F9/F12), the column actions (next option, check toggle,
// the channel information popup), the grid's cell editor from its start to
// the storing of its text, and the context menu. Every change is written
// into the image at once and the row redrawn from it.
#include "platform/win/graphics/CRect.h"
#include "platform/win/messages/WinTypes.h"

#include <string>

class CZoneList;
class CWnd;

class ZoneListEditing {
public:
    explicit ZoneListEditing(CZoneList& pane);

    // True when the message was handled and goes no further.
    bool PreTranslate(MSG* msg);

    // The column's action for Space, Enter or a double click on the current
    // row; true when the column has one (the key is then consumed).
    bool RunColumnAction(int column, int action);
    // W/N: the option after the cell's label; TX: inhibit switched. False for
    // a row without a channel.
    bool NextOption(long gridRow, int column);
    // SC and P2: the key after the cell's label.
    bool ToggleCheck(long gridRow, int column);
    void OpenChannelInformation(long gridRow);

    // The grid's cell editor (grid rows count the header rows).
    bool AllowEdit(long row, long column);
    short OnKeyPressEdit(long column, short key);
    void OnKeyDownEdit(short key) { m_lastKey = key; }
    // A text stored into a cell, typed or applied by the pane's commands.
    void OnCellEdited(long row, long column);

    // The menu at the mouse or, from the keyboard (-1, -1), at the current cell.
    void ShowContextMenu(CWnd* window, CPoint point);

    // A character typed or pasted into a text column: the character it
    // becomes, 0 when refused.
    static short FilterKey(int column, short key);

private:
    bool GridHasFocus() const;
    bool EditorHasFocus() const;
    bool PreTranslateGridMessage(MSG* msg);
    bool PreTranslateFunctionKey(MSG* msg);
    void StoreFrequency(long row, int column, int channel);
    void MoveDown(long row);
    void ShowChannelInOtherRows(long row, int channel);
    void ChannelRecordChanged(int channel);

    CZoneList& m_pane;
    short m_lastKey = 0;
    HACCEL m_accelerators = nullptr;
};
