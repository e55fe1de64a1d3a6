#pragma once
// How the user changes channels in the channel grid pane: the pane's message
// filter (the main window's accelerators, Enter, Space, F3, Tab, the mouse
// and the function keys), the column actions of the column table, the grid's
// cell editor from its start to the storing of its text, and the pane's
// context menu. Every change goes through the row model into the working
// image; popups are ChannelCellPopups'.
#include "channels/pane/ChannelEditKeyFilter.h"
#include "platform/win/graphics/CRect.h"
#include "platform/win/messages/WinTypes.h"

#include <initializer_list>
#include <string>

class ChannelList;
class CWnd;

class ChannelGridEditing {
public:
    explicit ChannelGridEditing(ChannelList& pane);

    // True when the message was handled and goes no further.
    bool PreTranslate(MSG* msg);

    // 1 when something was changed, else 0.
    int RunColumnAction(int channel, int column, int action);
    // The actions 1, 2, 4 and 5 for one channel: 1 when they acted, 0 when
    // the cell is not editable.
    int ToggleInUse(int channel, int column);
    int OpenTextEditor(int channel, int column);
    int CycleCell(int channel, int column);
    int CycleCheckCell(int channel, int column);
    // F3 on a sub-audio cell: the DCS code's polarity type; 1 when handled.
    int ToggleDcsPolarity(int column, int channel);

    // The grid's cell editor (grid rows count the header rows).
    void OnBeforeEdit(long row, long column);
    // False when the cell may not be edited (the pane is then not editing).
    bool OnStartEdit(long row, long column);
    short OnKeyPressEdit(long column, short key);
    void OnAfterEdit(long row, long column);

    // The Edit menu at the mouse or, from the keyboard (-1, -1), at the current cell.
    void ShowContextMenu(CWnd* window, CPoint point);

    // The words the box of a refused change names a setting with, from the
    // column's headings: the column ("CH No.", "Frequency RX") and its cell
    // ("W/N of CH 30", "Frequency RX of CH 2").
    std::string ColumnWords(int column) const;
    std::string CellSetting(int channel, int column) const;

private:
    // Sets up the cell's text or list editor; false when it may not open.
    bool OpenEditor(long row, long column);
    bool GridHasFocus() const;
    bool EditorHasFocus() const;
    bool PreTranslateGridMessage(MSG* msg);
    bool PreTranslateGridKey(MSG* msg);
    bool PreTranslateFunctionKey(MSG* msg);
    void PutTxInhibitBack();
    int CycleAndFill(int channel, int column, std::initializer_list<int> rebuildAfter);
    void SetEditorList(int channel, int column);

    ChannelList& m_pane;
    ChannelEditKeyFilter m_keys;
    // The channel whose TX an open editor switched on, -1 for none.
    int m_txSwitchedOn = -1;
    HACCEL m_accelerators = nullptr;
};
