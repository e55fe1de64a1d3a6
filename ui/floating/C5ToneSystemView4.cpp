#include "ui/floating/C5ToneSystemView4.h"

#include "platform/win/dialogs/CDialog.h"
#include "platform/win/messages/WinMessages.h"
#include "share/language/LanguageTable.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/floating/CDialogDmy.h"
#include "ui/help/CHelpTopics.h"

HS_IMPLEMENT_DYNCREATE(C5ToneSystemView4, CFormView);

C5ToneSystemView4::C5ToneSystemView4() : CFormView(kButtonBarTemplate) {
    ON_WM_CREATE(&C5ToneSystemView4::OnCreateMessage);
    ON_WM_SIZE(&C5ToneSystemView4::OnSize);
    ON_BN_CLICKED(kOkButton, &C5ToneSystemView4::OnOKButton);
    ON_BN_CLICKED(kCancelButton, &C5ToneSystemView4::OnCancelButton);
    ON_BN_CLICKED(kHelpButton, &C5ToneSystemView4::OnHelpButton);
    ON_BN_CLICKED(kRelationButton, &C5ToneSystemView4::OnRelation);
    ON_CONTROL_RANGE(BN_SETFOCUS, 0, 0xFFFF, &C5ToneSystemView4::OnButtonSetFocus);
}

C5ToneSystemView4::~C5ToneSystemView4() = default;

CDialogDmy* C5ToneSystemView4::OwnerScreen() const {
    CDialogDmy* owner = GetSafeHwnd() ? CDialogDmy::FromPane(const_cast<C5ToneSystemView4*>(this)) : nullptr;
    return owner && owner->GetSafeHwnd() ? owner : nullptr;
}

int C5ToneSystemView4::OnCreate(LPCREATESTRUCT cs) {
    m_lastClient = CRect(cs->x, cs->y, cs->x + cs->cx, cs->y + cs->cy);
    return CFormView::OnCreate(cs);
}

// The buttons stand where the template put them, for a bar of the
// template's size, whatever size the frame made the bar with (the create
// structure's): sizes before this leave them there, then they are moved
// from there to the bar's edges, and the bar never scrolls.
void C5ToneSystemView4::AnchorToTemplate() {
    const CSize layout = GetTotalSize();
    m_lastClient = CRect(0, 0, layout.cx, layout.cy);
    m_anchored = true;
    SetScrollSizes(MM_TEXT, CSize(1, 1));
    CRect client;
    GetClientRect(&client);
    OnSize(0, client.Width(), client.Height());
}

void C5ToneSystemView4::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    AnchorToTemplate();
    InitDialogControls(this, 0, static_cast<int>(kButtonBarTemplate));
    CDialogDmy* owner = OwnerScreen();
    const int screen = owner ? owner->GetScreenId() : 0;
    if (screen == kTwoToneSystemScreen || screen == kFiveToneSystemScreen) {
        if (CWnd* relation = GetDlgItem(kRelationButton))
            relation->ShowWindow(SW_HIDE);
        return;
    }
    // The list screen opens with the focus on Help, given straight to the
    // button rather than walked there with made-up Tab keys; posted, so that
    // it comes after the frame has activated its first view.
    if (CWnd* help = GetDlgItem(kHelpButton))
        PostMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(help->GetSafeHwnd()), TRUE);
}

void C5ToneSystemView4::OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) {
    CFormView::OnActivateView(activate, activateView, deactiveView);
    CWnd* focus = activate ? CWnd::GetFocus() : nullptr;
    if (!focus)
        return;
    // A button that took the focus while the view was inactive may still
    // carry the default-button frame; the focus is given again through the
    // dialog manager, which sets the default button afresh.
    if (focus->GetStyle() & BS_DEFPUSHBUTTON)
        focus->ModifyStyle(BS_DEFPUSHBUTTON, 0);
    SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(focus->GetSafeHwnd()), TRUE);
}

void C5ToneSystemView4::MoveButton(int id, int dx, int dy) {
    CWnd* button = GetDlgItem(id);
    if (!button)
        return;
    CRect rect;
    button->GetWindowRect(&rect);
    ScreenToClient(&rect);
    button->SetWindowPos(nullptr, rect.left + dx, rect.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void C5ToneSystemView4::OnSize(UINT, int cx, int cy) {
    if (!m_anchored)
        return;
    const int dx = cx - m_lastClient.Width();
    const int dy = cy - m_lastClient.Height();
    m_lastClient = CRect(0, 0, cx, cy);
    MoveButton(kHelpButton, 0, dy);
    MoveButton(kRelationButton, 0, dy);
    MoveButton(kOkButton, dx, dy);
    MoveButton(kCancelButton, dx, dy);
}

void C5ToneSystemView4::OnOKButton() {
    if (CDialogDmy* owner = OwnerScreen())
        owner->OnOK();
}

void C5ToneSystemView4::OnCancelButton() {
    if (CDialogDmy* owner = OwnerScreen())
        owner->OnCancel();
}

void C5ToneSystemView4::OnHelpButton() {
    CDialogDmy* owner = OwnerScreen();
    if (!owner)
        return;
    owner->ShowHelpPane(!owner->IsHelpVisible(), false);
    if (owner->IsHelpVisible())
        owner->HelpPane().ShowTopic(MakeRid(0, owner->GetScreenId(), 0));
}

void C5ToneSystemView4::OnRelation() {
    if (CDialogDmy* owner = OwnerScreen())
        owner->ToggleRelatedWindow();
}

void C5ToneSystemView4::OnButtonSetFocus(UINT id) {
    if (CDialogDmy* owner = OwnerScreen())
        owner->ShowRelatedItems(static_cast<int>(id));
}
