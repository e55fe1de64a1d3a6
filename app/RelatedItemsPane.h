#pragma once
// What the main view asks of the related-items pane; the pane implements it
// beside HPainBaseDlg.
class RelatedItemsPane {
public:
    virtual ~RelatedItemsPane() = default;
    // Fills the pane's grid with the items related to the setting.
    virtual void FillRelatedItems(int settingId) = 0;
    // What the screens tell it about the place the user is on, before they
    // report the setting: the value the setting has there (a contact number,
    // an ANI entry), whether the cell may be edited, the channel and the
    // group (zone).
    virtual void SetCurrentCode(int code) = 0;
    virtual void SetCellState(bool editable) = 0;
    virtual void SetCurrentChannel(int channel) = 0;
    virtual void SetCurrentList(int zone) = 0;
};
