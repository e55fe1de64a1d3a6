/*
 * Publishes the main view through g_MainView and keeps the shown state of the help and related
 * panes. The flags are read from the profile on construction and written back at each toggle.
 * Toggling does not lay the window out; UpdateAllPanes does that.
 */
#include "app/CHestaraView.h"

#include "app/CHestaraDoc.h"
#include "app/RuntimeMenuBuilder.h"
#include "platform/win/CCmdUI.h"
#include "platform/win/CFrameWnd.h"
#include "platform/win/CWinApp.h"
#include "share/XmlProfile.h"
#include "ui/WindowPlacement.h"

#include <algorithm>

CHestaraView* g_MainView = nullptr;
int g_MainPaneMode = 0;

HS_IMPLEMENT_DYNCREATE(CHestaraView, CScrollView);

namespace {

constexpr const char* kVisibleKey = "Visible";
constexpr const char* kHelpSection = "HelpScreen";
constexpr const char* kRelatedSection = "RelatedScreen";
constexpr float kHighestShownRate = 2.0f;

} // namespace

CHestaraView::CHestaraView() {
    g_MainView = this;
    g_MainPaneMode = 0;
    m_helpShown = GetProfileInt(kHelpSection, kVisibleKey, 1);
    // Without a stored entry the related pane follows the help pane: if help was stored as 0, this
    // is 0 too.
    m_relatedShown = GetProfileInt(kRelatedSection, kVisibleKey, m_helpShown);
}

CHestaraView::~CHestaraView() {
    // Another view may have registered since, and its pointer must survive.
    if (g_MainView == this)
        g_MainView = nullptr;
}

CHestaraDoc* CHestaraView::GetDocument() const {
    return dynamic_cast<CHestaraDoc*>(m_pDocument);
}

void CHestaraView::OnInitialUpdate() {
    CScrollView::OnInitialUpdate();
    if (CWnd* frame = GetParentFrame())
        RebuildRuntimeMenu(kMenuPrepareMain, frame->GetMenu());
}

void CHestaraView::UpdateAllPanes() {
    if (CFrameWnd* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
        frame->RecalcLayout();
}

void CHestaraView::GoToFirstCells() {}

MainItemColumnTable* CHestaraView::GetMainItemTable() {
    return nullptr;
}

void CHestaraView::UpdateFontRateCommand(CCmdUI* cmdUI) {
    // A stored 2.5 is compared as 2.0. The match is exact, so a rate between two commands checks
    // neither.
    const float stored = std::min(GetFontSizeRate(), kHighestShownRate);
    cmdUI->SetCheck(FontRateOfCommand(static_cast<int>(cmdUI->m_nID)) == stored ? 1 : 0);
}

void CHestaraView::ToggleHelpPane() {
    m_helpShown = m_helpShown ? 0 : 1;
    WriteProfileInt(kHelpSection, kVisibleKey, m_helpShown);
}

void CHestaraView::ToggleRelatedPane() {
    m_relatedShown = m_relatedShown ? 0 : 1;
    WriteProfileInt(kRelatedSection, kVisibleKey, m_relatedShown);
}
