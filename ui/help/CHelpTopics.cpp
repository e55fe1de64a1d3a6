#include "ui/help/CHelpTopics.h"

#include "platform/win/frames/CFrameWnd.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/framework/CWinApp.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/help/CHelpHtmlView.h"
#include "ui/help/DialogHelpPage.h"
#include "ui/help/HelpNotInstalledPage.h"
#include "ui/help/HelpTopicMap.h"
#include "ui/panes/MainInformationView.h"
#include "ui/panes/WindowPlacement.h"

namespace {

constexpr UINT kHelpViewId = 1018;

} // namespace

CHelpTopics::CHelpTopics() : HPainBaseDlg(IDD) {
    BuildHelpTopicMap();
    ON_WM_SIZE(&CHelpTopics::OnSize);
    ON_WM_DESTROY(&CHelpTopics::OnDestroy);
}

BOOL CHelpTopics::OnInitDialog() {
    HPainBaseDlg::OnInitDialog();
    InitDialogControls(this, 0, IDD);
    GetWindowRect(&m_windowRect);
    CRect client = m_windowRect;
    ScreenToClient(&client);
    auto* view = dynamic_cast<CHelpHtmlView*>(RUNTIME_CLASS(CHelpHtmlView)->CreateObject());
    // A view that cannot be made deletes itself; the pane then stays empty.
    // The pane starts blank, until a setting is reported.
    if (view && view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, client, this, kHelpViewId)) {
        view->SendMessage(WM_INITIALUPDATE);
        m_view = view;
        m_view->Navigate("about:blank");
    }
    return TRUE;
}

CHelpHtmlView* CHelpTopics::GetView() const {
    return m_view && m_view->GetSafeHwnd() ? m_view : nullptr;
}

bool CHelpTopics::IsShown() const {
    // The pane's own state: a topic asked for before the main window first
    // shows is loaded, so the pane never shows a page other than its topic.
    return (GetStyle() & WS_VISIBLE) != 0;
}

void CHelpTopics::ShowTopic(int settingId) {
    const std::string url = HelpPageOrNotInstalledUrl(HelpPageOfContext(settingId));
    CHelpHtmlView* view = GetView();
    if (url.empty() || !view || url == view->GetCurrentUrl())
        return;
    view->SetCurrentUrl(url);
    if (IsShown())
        view->Navigate(url);
}

void CHelpTopics::Refresh() {
    if (CHelpHtmlView* view = GetView(); view && IsShown())
        view->Navigate(view->GetCurrentUrl());
}

void CHelpTopics::RepaintBrowserOnce() {
    if (CHelpHtmlView* view = GetView())
        view->RepaintOnce();
}

void CHelpTopics::ClearBrowser() {
    if (CHelpHtmlView* view = GetView())
        view->Navigate("about:blank");
}

BOOL CHelpTopics::PreTranslateMessage(MSG* msg) {
    return m_keys.PreTranslate(this, msg) || HPainBaseDlg::PreTranslateMessage(msg);
}

void CHelpTopics::OnSize(UINT, int cx, int cy) {
    if (CHelpHtmlView* view = GetView()) {
        view->MoveWindow(0, 0, cx, cy);
        Invalidate();
    }
}

void CHelpTopics::OnDestroy() {
    if (CHelpHtmlView* view = GetView()) {
        auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
        if (frame && frame->GetActiveView() == view)
            ActivateMainInformationView();
    }
    SaveHelpScreenSize(this);
    m_view = nullptr; // the view goes with the pane's window and deletes itself
}
