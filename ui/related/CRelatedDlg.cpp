#include "ui/related/CRelatedDlg.h"

#include "platform/win/windows/WindowPlacement.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/WindowTranslation.h"
#include "ui/related/RelatedWindowPlace.h"

#include <QPushButton>
#include <QWidget>

#include <algorithm>

namespace {

// Placed again once everything shown with it is on the screen: the frame of
// a window that is just being shown is known only then.
constexpr UINT kPlaceAgain = WM_USER + 132;
constexpr UINT kShowAfterOwner = WM_USER + 133;

// The buttons along an owner's bottom edge that end its work or lead on.
constexpr int kOwnerButtons[] = {IDOK, IDCANCEL, IDC_CANCEL_BUTTON, IDC_HELP_BUTTON, IDC_RELATION_BUTTON};

// Where the owner's buttons are on the screen (in the owner's own window or
// in a pane of it), all together; empty without one.
CRect OwnerButtons(CWnd* owner) {
    CRect all;
    for (const QPushButton* button : owner->GetWidget()->findChildren<QPushButton*>()) {
        CWnd* control = CWnd::FromWidget(button);
        if (!control || !button->isVisible() ||
            std::find(std::begin(kOwnerButtons), std::end(kOwnerButtons), control->GetDlgCtrlID()) ==
                std::end(kOwnerButtons))
            continue;
        CRect rect;
        control->GetWindowRect(&rect);
        all = all.IsRectEmpty() ? rect
                                : CRect(std::min(all.left, rect.left), std::min(all.top, rect.top),
                                        std::max(all.right, rect.right), std::max(all.bottom, rect.bottom));
    }
    return all;
}

} // namespace

CRelatedDlg::CRelatedDlg(CWnd* owner)
    : CDialog(IDD, owner), m_pane(std::make_unique<CRelatedItem>()), m_owner(owner) {
    ON_WM_SHOWWINDOW(&CRelatedDlg::OnShowWindow);
    ON_WM_SIZE(&CRelatedDlg::OnSize);
    ON_WM_CLOSE(&CRelatedDlg::OnClose);
    ON_MESSAGE(kPlaceAgain, &CRelatedDlg::OnPlaceAgain);
    ON_MESSAGE(kShowAfterOwner, &CRelatedDlg::OnShowAfterOwner);
}

CRelatedDlg::~CRelatedDlg() {
    m_ownerWatch.reset();
    if (m_pane->GetSafeHwnd())
        m_pane->DestroyWindow();
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CRelatedDlg::Create() {
    if (!CDialog::Create(IDD, m_owner))
        return FALSE;
    if (m_owner && m_owner->GetWidget())
        m_ownerWatch = std::make_unique<OwnerClickWatch>(m_owner->GetWidget(), [this] { KeepInSight(); });
    return TRUE;
}

void CRelatedDlg::ShowAfterOwner() {
    PostMessage(kShowAfterOwner);
}

LRESULT CRelatedDlg::OnShowAfterOwner(WPARAM, LPARAM) {
    if (m_owner && m_owner->IsWindowVisible())
        ShowWindow(SW_SHOW);
    return 0;
}

BOOL CRelatedDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Shown beside a dialog the user is working in, the window must not take
    // the keyboard from it.
    GetWidget()->setAttribute(Qt::WA_ShowWithoutActivating);
    SetIcon(nullptr, FALSE);
    ApplyScreenFont(this);
    TranslateWindowText(this, 0, IDD, 0);
    m_pane->Create(CRelatedItem::IDD, this);
    CRect client;
    GetClientRect(&client);
    // Wide enough for the table's names and values side by side.
    if (const int wider = m_pane->TableWidth() - client.Width(); wider > 0) {
        CRect window;
        GetWindowRect(&window);
        SetWindowPos(nullptr, 0, 0, window.Width() + wider, window.Height(), SWP_NOMOVE | SWP_NOZORDER);
        GetClientRect(&client);
    }
    m_pane->MoveWindow(0, 0, client.Width(), client.Height());
    m_pane->ShowWindow(SW_SHOW);
    return FALSE;
}

void CRelatedDlg::OnShowWindow(BOOL show, UINT status) {
    Default();
    if (show && status == 0) {
        PlaceBesideOwner();
        PostMessage(kPlaceAgain);
    }
}

LRESULT CRelatedDlg::OnPlaceAgain(WPARAM, LPARAM) {
    if (IsWindowVisible()) {
        PlaceBesideOwner();
        KeepInSight();
    }
    return 0;
}

void CRelatedDlg::OnSize(UINT, int width, int height) {
    Default();
    if (m_pane->GetSafeHwnd())
        m_pane->MoveWindow(0, 0, width, height, TRUE);
}

void CRelatedDlg::OnClose() {
    m_closedByUser = 1;
    ShowWindow(SW_HIDE);
}

void CRelatedDlg::KeepInSight() {
    if (!GetSafeHwnd() || !IsWindowVisible() || !m_owner || !m_owner->GetSafeHwnd())
        return;
    CRect owner;
    m_owner->GetWindowRect(&owner);
    CRect own;
    GetWindowRect(&own);
    const bool over =
        own.left < owner.right && owner.left < own.right && own.top < owner.bottom && owner.top < own.bottom;
    if (over)
        SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The frames stand for the visible edges of both windows.
void CRelatedDlg::PlaceBesideOwner() {
    if (!GetSafeHwnd() || !m_owner || !m_owner->GetSafeHwnd())
        return;
    CRect owner;
    m_owner->GetWindowRect(&owner);
    CRect own;
    GetWindowRect(&own);
    const CRect place = RelatedWindowPlace(owner, own.Width(), CRect(GetWorkArea(m_owner->GetSafeHwnd())),
                                           OwnerButtons(m_owner));
    SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(), SWP_NOZORDER);
}
