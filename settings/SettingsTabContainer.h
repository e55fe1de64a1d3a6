#pragma once
// A settings dialog whose controls lie on two pages behind a tab control
// (1130). The container makes both pages (MakePage), places them over the
// tab control's display area (page 1's client rectangle moved by the page
// offset), names the tabs in the display language and shows the page of the
// selected tab; OK stores page 1, then page 2. Printed, it gives its pages
// one after another, each titled "<caption> - <n>(<tab text>)".
//
//   class CHardwareDlg : public SettingsTabContainer {
//       CHardwareDlg(RadioDataImage* image, CWnd* parent)
//           : SettingsTabContainer(350, parent, image, "Hardware", {"Hardware", "Radio Information"}) {}
//       std::unique_ptr<SettingsPage> MakePage(int index) override;  // CHardwarePage1Dlg, ...2Dlg
//   };
#include "platform/win/controls/CTabCtrl.h"
#include "settings/SettingsDialog.h"
#include "settings/SettingsPage.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class SettingsTabContainer : public SettingsDialog {
public:
    static constexpr int kTabControl = 1130;
    static constexpr int kPageCount = 2;
    // The print of a page after the second.
    static constexpr const char* kInvalidPageText = "!!! ERROR[invalid page] !!!";

    // tabTexts: the two tabs' English texts.
    SettingsTabContainer(UINT templateId, CWnd* parent, RadioDataImage* image, std::string section,
                         std::array<std::string, kPageCount> tabTexts);
    ~SettingsTabContainer() override;

    // Pages, display language, placement; the focus on the first control after the tabs.
    BOOL OnInitDialog() override;
    void StoreToImage() override;
    // One page per call: page 1, page 2, then the error text.
    void BuildHtml(std::string& out, RadioDataImage* image) override;

    // Page 0 or 1; null before the container made it and for a page the
    // radio does not have.
    SettingsPage* Page(int index) const;
    CTabCtrl& Tabs() { return m_tabs; }

protected:
    // The page of the index (0 or 1), constructed on this container and its
    // image; null for a page the radio does not have (it gets no tab).
    virtual std::unique_ptr<SettingsPage> MakePage(int index) = 0;
    // Creates the pages' windows, places them and names the tabs when both
    // exist, then shows the image on both.
    virtual void CreatePages();
    // The user chose the tab of the index (its page now shows).
    virtual void OnTabChanged(int index) {}
    // Where the pages lie in page 1's client rectangle.
    CPoint m_pageOffset{16, 36};

private:
    // The pages that exist, in tab order.
    std::vector<SettingsPage*> Pages() const;
    void OnTabSelChange(NMHDR* header, LRESULT* result);
    void ShowSelectedPage();

    CTabCtrl m_tabs;
    std::array<std::unique_ptr<SettingsPage>, kPageCount> m_pages;
    OptionTable m_tabTexts;
};
