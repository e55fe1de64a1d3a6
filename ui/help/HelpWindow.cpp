#include "ui/help/HelpWindow.h"

#include "platform/win/framework/CCreateContext.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/resources/ResourceLoader.h"
#include "share/language/LanguageTable.h"
#include "ui/help/CHelpHtmlView.h"
#include "ui/help/CHelpTopics.h"
#include "ui/help/HelpNotInstalledPage.h"
#include "ui/help/HelpTopicProvider.h"
#include "ui/panes/WindowPlacement.h"

namespace {

// The help's first page, at the top of the help folder.
constexpr const char* kContentsPage = "index.htm";

HelpWindow* g_helpWindow = nullptr;

// The help pane's caption, "Help Topics", in the display language.
std::string HelpWindowTitle() {
    const DialogTemplate* pane = ResourceLoader::Current().FindDialog(CHelpTopics::IDD);
    const std::string caption = pane ? pane->caption : std::string();
    std::string title;
    return LookupTranslation(MakeRid(0, CHelpTopics::IDD, 0), caption, &title) ? title : caption;
}

HWND TopLevelOf(CWnd* owner) {
    CWnd* window = owner ? owner->GetTopLevelParent() : AfxGetMainWnd();
    return window ? window->GetSafeHwnd() : nullptr;
}

} // namespace

HelpWindow* HelpWindow::Current() {
    return g_helpWindow;
}

HelpWindow* HelpWindow::Open(const std::string& url, CWnd* owner) {
    const HWND ownerWindow = TopLevelOf(owner);
    if (g_helpWindow && g_helpWindow->m_owner != ownerWindow)
        g_helpWindow->DestroyWindow();
    if (!g_helpWindow) {
        auto* window = new HelpWindow;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CHelpHtmlView);
        // A frame that cannot be made deletes itself.
        if (!window->Create(nullptr, HelpWindowTitle(), WS_OVERLAPPEDWINDOW, rectDefault,
                            CWnd::FromHandle(ownerWindow), 0, 0, &context))
            return nullptr;
        window->m_owner = ownerWindow;
        g_helpWindow = window;
        // The default place and size take no account of the screen: on a
        // small one the caption's buttons would lie past its edge.
        KeepWindowOnWorkArea(window);
        window->InitialUpdateFrame(nullptr, TRUE);
    } else {
        // Asked again, it comes to the front with the new page.
        g_helpWindow->ActivateFrame();
        g_helpWindow->SetForegroundWindow();
    }
    if (CHelpHtmlView* view = g_helpWindow->View())
        view->Navigate(url);
    return g_helpWindow;
}

CHelpHtmlView* HelpWindow::View() const {
    return dynamic_cast<CHelpHtmlView*>(GetDlgItem(AFX_IDW_PANE_FIRST));
}

void HelpWindow::PostNcDestroy() {
    if (g_helpWindow == this)
        g_helpWindow = nullptr;
    CFrameWnd::PostNcDestroy();
}

void OpenHelpTopic(int, const std::string& topicPath, CWnd* owner) {
    const std::string url = HelpPageOrNotInstalledUrl(topicPath.empty() ? kContentsPage : topicPath);
    if (!url.empty())
        HelpWindow::Open(url, owner);
}

void InstallHelpWindow() {
    static HelpTopicProvider provider(OpenHelpTopic);
    SetHelpProvider(&provider);
}
