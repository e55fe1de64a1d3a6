#pragma once
// A settings dialog whose controls lie on pages behind a tab control (1130),
// one page per tab. The container makes its pages (MakePage), places them
// over the tab control's display area (page 1's client rectangle moved by
// the page offset), names the tabs in the display language and shows the
// page of the selected tab; OK stores the pages in tab order. A container
// may hold settings of its own beside the tabs (its tables, shown once the
// pages show the image). Printed, it gives its pages one after another,
// each titled "<caption> - <n>(<tab text>)".
//
//   class CHardwareDlg : public SettingsTabContainer {
//       CHardwareDlg(RadioDataImage* image, CWnd* parent)
//           : SettingsTabContainer(350, parent, image, "Hardware", {"Hardware", "Radio Information"}) {}
//       std::unique_ptr<SettingsPage> MakePage(int index) override;  // CHardwarePage1Dlg, ...2Dlg
//   };
#include "platform/win/controls/CTabCtrl.h"
#include "settings/SettingsDialog.h"
#include "settings/SettingsPage.h"

#include <memory>
#include <string>
#include <vector>

class SettingsTabContainer : public SettingsDialog {
public:
    static constexpr int kTabControl = 1130;
    // The print of a page after the last.
    static constexpr const char* kInvalidPageText = "!!! ERROR[invalid page] !!!";

    // tabTexts: the tabs' English texts, one page each; tables: the
    // container's own settings (none for most containers).
    SettingsTabContainer(UINT templateId, CWnd* parent, RadioDataImage* image, std::string section,
                         const std::vector<std::string>& tabTexts, const SettingsScreenTables& tables = {});
    ~SettingsTabContainer() override;

    // Pages, display language, placement; the focus on the first control after the tabs.
    BOOL OnInitDialog() override;
    void StoreToImage() override;
    void KeepNotHeldDisabled() override;
    // One page per call, in tab order, then the error text.
    void BuildHtml(std::string& out, RadioDataImage* image) override;

    // The page of the index (from 0); null before the container made it and
    // for a page the radio does not have.
    SettingsPage* Page(int index) const;
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    CTabCtrl& Tabs() { return m_tabs; }

protected:
    // The page of the index, constructed on this container and its image;
    // null for a page the radio does not have (it gets no tab).
    virtual std::unique_ptr<SettingsPage> MakePage(int index) = 0;
    // Creates the pages' windows, places them and names the tabs when all
    // exist, then shows the image on every page.
    virtual void CreatePages();
    // A page window could not be created: true (the default) goes on and
    // shows the image on the pages that exist, without tabs; false stops
    // there (the container then ends itself).
    virtual bool ContinueWithoutPageWindows() { return true; }
    // The user chose the tab of the index (its page now shows; pages the
    // radio does not have take no tab).
    virtual void OnTabChanged(int index) {}
    // Each page's window text becomes "<caption> - <n>(<tab text>)", the
    // title its print carries.
    void TitlePagesForPrint();
    // Where the pages lie in page 1's client rectangle.
    CPoint m_pageOffset{16, 36};
    // False for tabs whose texts stay as they are in every display language
    // (set in the constructor).
    bool m_translateTabTexts = true;

private:
    void OnTabSelChange(NMHDR* header, LRESULT* result);
    // The pages the radio has, in tab order.
    std::vector<SettingsPage*> Pages() const;
    void ShowSelectedPage();

    CTabCtrl m_tabs;
    std::vector<std::unique_ptr<SettingsPage>> m_pages;
    OptionTable m_tabTexts;
};
