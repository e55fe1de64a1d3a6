#pragma once
// What the main view asks of the channel information pane of the zone-list
// arrangement; the pane implements it beside HPainBaseDlg.
class CComboBox;

class ChannelInformationPane {
public:
    virtual ~ChannelInformationPane() = default;
    // The zone whose entry the pane shows; -1 when it shows none.
    virtual int GetCurrentZone() = 0;
    // The combo box that lists the entries.
    virtual CComboBox* GetListCombo() = 0;
    // Shows the entry selected in the list combo.
    virtual void SelectChannelFromCombo() = 0;
    // Shows no entry: combos unselected, edits empty, controls disabled.
    virtual void ClearAllControls() = 0;
};
