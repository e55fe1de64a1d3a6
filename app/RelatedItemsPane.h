#pragma once
// What the main view asks of the related-items pane; the pane implements it
// beside HPainBaseDlg.
class RelatedItemsPane {
public:
    virtual ~RelatedItemsPane() = default;
    // Fills the pane's grid with the items related to the setting.
    virtual void FillRelatedItems(int settingId) = 0;
};
