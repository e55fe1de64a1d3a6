#pragma once
// One page of a tab container (SettingsTabContainer): a child dialog with
// controls only, made by its container on the container's image. The page
// fills its combos when its window is created and shows the image when the
// container asks (InitPage); OK of the container stores it (StoreToImage).
// Escape and Cancel on the page cancel the container, and the focus of a
// page's control shows its related items in the container's window.
#include "settings/SettingsScreen.h"

class SettingsPage : public SettingsScreen {
public:
    // container: the page's parent, which also shows its related items.
    SettingsPage(UINT templateId, SettingsScreen* container, RadioDataImage* image,
                 const SettingsScreenTables& tables);

    // Edit formats, the page's own texts, display language, combos.
    BOOL OnInitDialog() override;
    // Values, restriction and blanks from the image.
    virtual void InitPage();
    // Posts IDCANCEL to the container.
    void OnCancel() override;
    void ShowRelatedItems(int rid) override;
    SettingsScreen* WholeScreen() override { return m_container; }

protected:
    // Texts a page gives its controls in place of its template's, set before
    // the display language translates every text of the page.
    virtual void SetOwnTexts() {}

private:
    SettingsScreen* m_container;
};
