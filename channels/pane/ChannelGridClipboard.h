#pragma once
// The channel grid pane's Edit commands: text through the clipboard (one
// cell, whole rows, the open cell editor's selection), whole channels
// through the program's channel clipboard (CH Copy, Cut, Paste, Insert,
// New), the assignment of channels to the current group, the Pri-1 channel,
// and the drag of rows onto the group lists.
#include <string>
#include <vector>

class ChannelList;

class ChannelGridClipboard {
public:
    explicit ChannelGridClipboard(ChannelList& pane);

    void OnEditCopy();
    void OnEditPaste();
    void OnChCopy();
    void OnChCut();
    void OnChPaste();
    void OnChInsert();
    void OnChNew();
    void OnAssignToCurrentGroup();
    void OnSetPri1Channel();
    void OnCancelPri1Channel();
    void SetPri1Channel(int channel);

    // Pastes text into the current column of every selected row.
    void PasteCells();
    void PasteRowCells(int channel, int column, const std::string& text);
    // Pastes the clipboard's lines from the current row on.
    void PasteRows();
    void PasteRowText(long gridRow, const std::string& line);
    // The clipboard text is rows: its first line has more than one field.
    static bool ClipboardHoldsRows(const std::string& text);

    // Grid events 37 and 40: the drag of the selected rows starts and ends.
    void OnStartDrag();
    void OnCompleteDrag();

private:
    bool GridFocused() const;
    bool EditorOpen() const;
    // The selected channels, when the grid has the focus at column 0.
    std::vector<int> CommandChannels() const;
    void PutCellText(int channel, int column, const std::string& text);
    void NamePastedText(const std::string& words);
    void ShowChangedChannels(bool rebuildGroups);
    void TellDroppedChannels(int dropped);

    ChannelList& m_pane;
};
