#include "platform/win/dialogs/CDialog.h"

#include "platform/sys/core/DebugOutput.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "platform/win/dialogs/DialogBuilder.h"
#include "platform/win/dialogs/DialogUnits.h"
#include "platform/win/dialogs/ModalWindowOpen.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/messages/Keyboard.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

const CRuntimeClass CDialog::classCDialog{"CDialog", sizeof(CDialog), 0xFFFF, nullptr, &CWnd::classCWnd};

namespace {

// Ids from here up to the system commands are commands; below, controls.
constexpr UINT kFirstCommandId = 0x8000;
constexpr UINT kFirstSystemCommandId = 0xF000;

CDialog::ModalHook& Hook() {
    static CDialog::ModalHook hook;
    return hook;
}

// The dialogs whose commands are on their way to a parent. Kept outside the
// dialogs: a command may end the dialog that passed it on (a save makes the
// main window's panes anew), and nothing of a dialog gone may be touched.
std::vector<const CDialog*>& RoutingDialogs() {
    thread_local std::vector<const CDialog*> dialogs;
    return dialogs;
}

class RoutingScope {
public:
    explicit RoutingScope(const CDialog* dialog) { RoutingDialogs().push_back(dialog); }
    ~RoutingScope() { RoutingDialogs().pop_back(); }
    RoutingScope(const RoutingScope&) = delete;
    RoutingScope& operator=(const RoutingScope&) = delete;
};

bool IsRouting(const CDialog* dialog) {
    const std::vector<const CDialog*>& dialogs = RoutingDialogs();
    return std::find(dialogs.begin(), dialogs.end(), dialog) != dialogs.end();
}

// The modal loops running now, the innermost last (user-interface thread only).
std::vector<CDialog*>& ModalStack() {
    static std::vector<CDialog*> stack;
    return stack;
}

bool g_quittingModalLoops = false;

} // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {
    ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog);
    ON_MESSAGE(WM_NCDESTROY, &CDialog::HandleNcDestroy);
    ON_COMMAND(IDOK, &CDialog::OnOK);
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel);
}

CDialog::~CDialog() = default;

void CDialog::SetModalHook(ModalHook hook) {
    Hook() = std::move(hook);
}

INT_PTR CDialog::DoModal() {
    if (m_hWnd)
        return -1;
    const DialogTemplate* found = ResourceLoader::Current().FindDialog(m_nIDTemplate);
    if (!found) {
        DebugPrintf("DoModal: dialog template %u is missing\n", m_nIDTemplate);
        return -1;
    }
    DialogTemplate popup = *found;
    popup.style = (popup.style & ~WS_CHILD) | WS_POPUP;
    std::string error;
    const HWND owner = OwnerForModal();
    HWND hwnd = DialogBuilder::Create(popup, this, owner, &error);
    if (!hwnd) {
        OutputDebugString(error + "\n");
        return -1;
    }
    const ModalWindowScope open;
    m_bModal = true;
    m_bEnded = false;
    m_nModalResult = -1;
    hwnd->widget->setWindowModality(Qt::ApplicationModal);
    if (popup.style & DS_CENTER)
        CenterWindow();
    CRect before;
    GetWindowRect(&before);
    DialogBuilder::Initialize(hwnd);
    // A modal dialog that did not place itself while it initialised opens
    // centred over its owner, at the size it has now, rather than where its
    // template's numbers put it (the owner's corner): unless the template
    // asks for its place on the screen.
    if (!m_bEnded && m_hWnd && !(popup.style & DS_ABSALIGN)) {
        CRect after;
        GetWindowRect(&after);
        if (after.TopLeft() == before.TopLeft())
            CenterWindow();
    }
    if (!m_bEnded && m_hWnd)
        RunModalLoop();
    int result = m_nModalResult;
    m_bModal = false;
    if (m_hWnd)
        DestroyWindow();
    // The owner comes back active, so the keys go on where they went before.
    if (WindowRegistry::IsLive(owner) && owner->widget && owner->widget->isVisible())
        owner->widget->activateWindow();
    return result;
}

void CDialog::RunModalLoop() {
    QWidget* widget = GetWidget();
    // A dialog that hid itself while it initialised runs without a window
    // (an unattended run); any other one shows now.
    const bool hidItself =
        widget && widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->isHidden();
    if (!hidItself)
        ShowWindow(SW_SHOW);
    if (!widget || m_bEnded)
        return;
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        widget->raise(); // the offscreen platform has no stacking to change
    widget->activateWindow();
    if (g_quittingModalLoops)
        return;
    QEventLoop loop;
    m_loop = &loop;
    ModalStack().push_back(this);
    // What the user does in the dialog is input of its own, a level over
    // the input that opened it.
    const MessageDispatch::ModalLevel level;
    HWND hwnd = m_hWnd;
    const std::uint64_t serial = hwnd->serial;
    auto hooked = std::make_shared<bool>(false);
    if (Hook())
        QTimer::singleShot(0, widget, [this, hwnd, serial, hooked] {
            if (WindowRegistry::IsLive(hwnd, serial) && !m_bEnded && Hook()) {
                *hooked = true;
                Hook()(*this);
            }
        });
    if (!m_bEnded)
        loop.exec(QEventLoop::DialogExec);
    // A dialog that ended by itself before the hook's turn (its work done
    // at once) still opened: the hook sees it as it ended.
    if (Hook() && !*hooked && WindowRegistry::IsLive(hwnd, serial))
        Hook()(*this);
    m_loop = nullptr;
    std::vector<CDialog*>& stack = ModalStack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
    // The quit is over once the outermost loop has ended.
    if (stack.empty())
        g_quittingModalLoops = false;
}

void CDialog::EndForQuit() {
    if (!m_bEnded)
        m_nModalResult = -1;
    m_bEnded = true;
    if (m_loop)
        m_loop->exit();
}

void CDialog::QuitModalLoops() {
    if (ModalStack().empty())
        return;
    g_quittingModalLoops = true;
    // Every loop is told now; each returns as control gets back to it, so
    // they end one after the other, the innermost first.
    for (auto it = ModalStack().rbegin(); it != ModalStack().rend(); ++it)
        (*it)->EndForQuit();
}

bool CDialog::IsQuittingModalLoops() {
    return g_quittingModalLoops;
}

HWND CDialog::OwnerForModal() const {
    if (m_pParentWnd && m_pParentWnd->m_hWnd)
        return m_pParentWnd->GetTopLevelParent()->m_hWnd;
    HWND active = WindowRegistry::FromWidgetOrAncestor(QApplication::activeWindow());
    return active;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    if (m_hWnd)
        return FALSE;
    if (templateId)
        m_nIDTemplate = templateId;
    if (parent)
        m_pParentWnd = parent;
    const DialogTemplate* found = ResourceLoader::Current().FindDialog(m_nIDTemplate);
    if (!found) {
        DebugPrintf("Create: dialog template %u is missing\n", m_nIDTemplate);
        return FALSE;
    }
    std::string error;
    HWND hwnd = DialogBuilder::Create(*found, this, m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr, &error);
    if (!hwnd) {
        OutputDebugString(error + "\n");
        return FALSE;
    }
    if (found->style & WS_CHILD)
        hwnd->widget->hide();
    DialogBuilder::Initialize(hwnd);
    if (m_hWnd && (found->style & WS_VISIBLE))
        ShowWindow(SW_SHOW);
    return m_hWnd ? TRUE : FALSE;
}

void CDialog::EndDialog(int result) {
    m_nModalResult = result;
    if (m_bModal) {
        m_bEnded = true;
        if (m_loop)
            m_loop->exit();
    } else {
        ShowWindow(SW_HIDE);
    }
}

// A dialog that initialises shows what it holds: whatever it reads to
// show it is nobody's edit.
LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
    const MessageDispatch::Showing showing;
    return OnInitDialog();
}

LRESULT CDialog::HandleNcDestroy(WPARAM, LPARAM) {
    // A modal dialog destroyed by other means still ends its loop.
    if (m_loop) {
        m_bEnded = true;
        m_loop->exit();
    }
    return Default();
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return exchange.Failed() ? FALSE : TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    DWORD style = GetStyle();
    if ((style & WS_CHILD) && (style & DS_CONTROL))
        return FALSE;
    return IsDialogMessage(pMsg);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra))
        return TRUE;
    const bool command = nCode == CN_COMMAND || nCode == CN_UPDATE_COMMAND_UI;
    // A parent that offers its commands to this dialog first gets none back from it.
    if (!command || nID < kFirstCommandId || nID >= kFirstSystemCommandId || IsRouting(this))
        return FALSE;
    {
        const RoutingScope routing(this);
        CWnd* parent = GetParent();
        if (parent && parent->OnCmdMsg(nID, nCode, pExtra))
            return TRUE;
    }
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra) ? TRUE : FALSE;
}

BOOL CDialog::IsDialogMessage(MSG* pMsg) {
    if (pMsg->message != WM_KEYDOWN || (pMsg->wParam != VK_RETURN && pMsg->wParam != VK_ESCAPE))
        return FALSE;
    if (GetKeyState(VK_MENU) < 0)
        return FALSE;
    CWnd* focus = FromHandle(pMsg->hwnd);
    LRESULT code =
        focus ? focus->SendMessage(WM_GETDLGCODE, pMsg->wParam, reinterpret_cast<LPARAM>(pMsg)) : 0;
    if (code & DLGC_WANTALLKEYS)
        return FALSE;
    if (pMsg->wParam == VK_RETURN) {
        if (focus && focus != this && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
            if (focus->IsWindowEnabled())
                if (CWnd* parent = focus->GetParent())
                    parent->SendMessage(WM_COMMAND,
                                        MAKEWPARAM(static_cast<unsigned>(focus->GetDlgCtrlID()), BN_CLICKED),
                                        reinterpret_cast<LPARAM>(focus->m_hWnd));
            return TRUE;
        }
        LRESULT def = SendMessage(DM_GETDEFID);
        int id = HIWORD(static_cast<std::uintptr_t>(def)) == DC_HASDEFID
                     ? LOWORD(static_cast<std::uintptr_t>(def))
                     : IDOK;
        CWnd* button = GetDlgItem(id);
        if (button && !button->IsWindowEnabled())
            return TRUE;
        SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED),
                    reinterpret_cast<LPARAM>(button ? button->m_hWnd : nullptr));
        return TRUE;
    }
    CWnd* cancel = GetDlgItem(IDCANCEL);
    if (cancel && !cancel->IsWindowEnabled())
        return TRUE;
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                reinterpret_cast<LPARAM>(cancel ? cancel->m_hWnd : nullptr));
    return TRUE;
}

void CDialog::SetDefID(UINT id) {
    SendMessage(DM_SETDEFID, id);
}

DWORD CDialog::GetDefID() {
    return static_cast<DWORD>(SendMessage(DM_GETDEFID));
}

void CDialog::NextDlgCtrl() {
    SendMessage(WM_NEXTDLGCTL, 0, FALSE);
}

void CDialog::PrevDlgCtrl() {
    SendMessage(WM_NEXTDLGCTL, 1, FALSE);
}

void CDialog::GotoDlgCtrl(CWnd* control) {
    if (control)
        SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), TRUE);
}

void CDialog::MapDialogRect(LPRECT rect) const {
    if (QWidget* widget = GetWidget(); widget && rect)
        DialogUnits(widget->font()).MapRect(*rect);
}
