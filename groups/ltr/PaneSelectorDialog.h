#pragma once
// The strip of tabs above the middle row of the main window (template 641,
// tab control 1130). For an LTR or Passport group it offers the screens of
// that trunking system; choosing a tab posts the main window the message
// that puts that screen's panes into the middle row. For other groups the
// strip is empty and takes no height. The tab chosen last is remembered for
// the whole run, so the next selector opens on it where it can.
#include "resources/ResourceIds.h"
#include "ui/controls/HighlightedTabCtrl.h"
#include "ui/panes/HPainBaseDlg.h"

#include <memory>

struct NMHDR;

constexpr UINT kPaneSelectorTemplate = IDD_PANE_SELECTOR;
constexpr int kPaneSelectorTab = IDC_PANE_SELECTOR_TAB;
// The first layout message; tab item data d posts this + d.
constexpr UINT kMsgFirstPaneLayout = 1056;

// The item data of the tab chosen last (0 at start).
extern int g_SelectedPaneTab;

class PaneSelectorDialog : public HPainBaseDlg {
public:
    PaneSelectorDialog();
    ~PaneSelectorDialog() override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    HighlightedTabCtrl& Tabs() { return *m_tabs; }
    // Selects the tab of the remembered item data, or the first tab.
    void SelectRememberedTab();
    // Keeps only the tabs whose item data lies in first..last.
    void KeepTabs(int first, int last);
    void OnTabSelChange(NMHDR* header, LRESULT* result);

protected:
    void OnSize(UINT type, int cx, int cy);
    void OnFilePrint();

private:
    std::unique_ptr<HighlightedTabCtrl> m_tabs;
};
