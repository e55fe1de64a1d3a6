#pragma once
// How the user works in the emergency grid: Enter, Space and a double click
// run the column's cell action (step a value, open the text editor, let the
// grid open its list, play the alert tone); the editor gets its length or
// its drop-down list; copy and paste go by the cell's list; the current
// cell tells the related-items window where the user is. Every change is
// stored into the image copy at once and the row redrawn from it.
#include "resources/ResourceIds.h"
#include "settings/tones/CPhrase.h"

#include <string>

class CEmergencyGridDlg;
class CVSFlexGrid;
struct OptionItem;

class EmergencyGridEditor {
public:
    // The cell actions of the column table.
    enum Action {
        kSwallow = 0,
        kPlayTone = 1,
        kOpenEditor = 2,
        kGridList = 3,
        kNextOption = 4,
        kNextCheck = 5,
        kGridHandles = 6
    };
    // A pasted tag text longer than a tag holds is refused with this message.
    static constexpr unsigned kTagTooLongText = IDS_TAG_TOO_LONG;

    explicit EmergencyGridEditor(CEmergencyGridDlg& grid);

    // True when the action used the key (or the click), so the grid must
    // not see it; an unavailable cell leaves it to the grid.
    bool RunCellAction(long row, long column, int action);
    void NextOption(long row, long column);
    void NextCheckOption(long row, long column);

    // The grid's editor events.
    void OnEditStarting(long row, long column, BOOL* cancel);
    void OnEditSetup(long row, long column, BOOL* cancel);
    void OnAfterEdit(long row, long column);
    void OnEditKeyPress(long row, long column, short* key);
    void OnCellEntered();
    // The labels the editor lists in the cell; false when there are none
    // (a channel list without a channel of the system's kind).
    bool SetCellComboList(const OptionItem* options, long row, long column);

    // Edit > Copy and Paste, for the focused grid or its open editor.
    void Copy();
    void Paste();
    void PasteIntoCell(long row, long column, const std::string& text);

    void PlayAlertTone(long column, long row);

private:
    CVSFlexGrid& Grid();
    bool IsGridFocused();
    void Redraw(int record);

    CEmergencyGridDlg& m_dialog;
    CPhrase m_player;
};
