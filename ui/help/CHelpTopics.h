#pragma once
// The help pane: the help page of the setting that has the focus, shown
// while the user works. The main window has one in its bottom-left cell, the
// 2-Tone System, 5-Tone System and Contact List screens one of their own
// (their Help button shows it on their screen's page); it shows the page
// that F1 on the same setting opens: the setting's, else its screen's. A
// hidden pane only remembers the page asked for and loads it when it is
// shown again. Where the help folder has no page, the pane shows the
// built-in page that says so and names the page.
#include "resources/ResourceIds.h"
#include "ui/help/HelpTopicsPane.h"
#include "ui/panes/HPainBaseDlg.h"
#include "ui/panes/SubPaneKeys.h"

#include <string>

class CHelpHtmlView;

class CHelpTopics : public HPainBaseDlg, public HelpTopicsPane {
public:
    static constexpr UINT IDD = IDD_HELP_TOPICS;

    // Fills the help topic map the first time a help pane is made.
    CHelpTopics();

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    // The pane never ends itself.
    void OnOK() override {}
    void OnCancel() override {}

    void ShowTopic(int settingId) override;
    void Refresh() override;
    void RepaintBrowserOnce() override;
    void ClearBrowser() override;

    // The pane's view; null before the pane initialised and after its window went.
    CHelpHtmlView* GetView() const;

private:
    void OnSize(UINT type, int cx, int cy);
    void OnDestroy();
    bool IsShown() const;

    SubPaneKeys m_keys;
    CRect m_windowRect;
    CHelpHtmlView* m_view = nullptr;
};
