#pragma once
// What the screens ask of a related-items table: the main window's pane and
// the pane of the window beside each settings dialog implement it beside
// HPainBaseDlg.
class RelatedItemsPane {
public:
    virtual ~RelatedItemsPane() = default;
    // Fills the table with the items related to the setting; 1 when a list
    // was shown, 0 when the table stays empty under its header.
    virtual int FillRelatedItems(int settingId) = 0;
    // What the screens tell it about the place the user is on, before they
    // report the setting: the value the setting has there (a contact number,
    // an ANI entry, a key's function), whether the cell may be edited, the
    // channel and the group (zone).
    virtual void SetCurrentCode(int code) = 0;
    virtual void SetCellState(bool editable) = 0;
    virtual void SetCurrentChannel(int channel) = 0;
    virtual void SetCurrentList(int zone) = 0;
    // A switch of the DMR common settings the value texts of another page's
    // settings show (RelatedItemContext::dmrContext; indexes outside it are
    // ignored): the value its box would store, 1 for a box not ticked.
    virtual void SetDmrContext(int index, int value) = 0;
};
