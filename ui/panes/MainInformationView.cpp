/*
 * Remembers one view for the whole program, without owning it, and makes it the active view of the
 * main frame on request.
 */
#include "ui/panes/MainInformationView.h"

#include "platform/win/frames/CFrameWnd.h"
#include "platform/win/frames/CView.h"
#include "platform/win/framework/CWinApp.h"

namespace {

CView* g_mainInformationView = nullptr;

} // namespace

void SetMainInformationView(CView* view) {
    g_mainInformationView = view;
}

CView* GetMainInformationView() {
    return g_mainInformationView;
}

bool ActivateMainInformationView() {
    // The cast also answers null when the main window is no frame.
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    CView* view = g_mainInformationView;
    if (!frame || !frame->GetSafeHwnd() || !view || !view->GetSafeHwnd())
        return false;
    frame->SetActiveView(view, TRUE);
    return true;
}
