#pragma once
// A dialog from a resource template: modal with DoModal (a real modal loop
// until EndDialog; a dialog that hides itself in OnInitDialog runs its loop
// without showing), or modeless with Create (a tab page, a floating
// window). OnInitDialog, OnOK and OnCancel are the hooks the screens
// override; Enter and Esc reach them through the dialog manager.
#include "platform/win/windows/CWnd.h"

#include <functional>

class CDataExchange;
class QEventLoop;

class CDialog : public CWnd {
public:
    static const CRuntimeClass classCDialog;
    const CRuntimeClass* GetRuntimeClass() const override { return &classCDialog; }

    explicit CDialog(UINT templateId = 0, CWnd* parent = nullptr);
    ~CDialog() override;

    // Creates the dialog, runs it until EndDialog and destroys it; returns
    // EndDialog's result, or -1 when the template or a control class is missing.
    virtual INT_PTR DoModal();
    // Creates the dialog without a modal loop: a child of parent when the
    // template has WS_CHILD (tab pages), else a window owned by parent.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    // Ends a modal run with the result (a modeless dialog is hidden).
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX) {}
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // The dialog manager: Enter presses the focused push button or the
    // default button (DM_GETDEFID, IDOK when none), unless it is disabled;
    // Esc presses Cancel unless Cancel is disabled. A child dialog that is
    // part of its parent (DS_CONTROL) leaves its keys to the parent.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL IsDialogMessage(MSG* pMsg);
    // A command (a menu or accelerator id) that the dialog does not handle
    // goes on to its parent (a pane's view, and so that view's document),
    // then to the application; control notifications stay with the dialog.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;

    void SetDefID(UINT id);
    DWORD GetDefID();
    void NextDlgCtrl();
    void PrevDlgCtrl();
    void GotoDlgCtrl(CWnd* control);
    void MapDialogRect(LPRECT rect) const;

    UINT GetTemplateId() const { return m_nIDTemplate; }
    bool IsModalRunning() const { return m_loop != nullptr; }
    // True once EndDialog ended the modal run (the window goes when DoModal returns).
    bool HasEnded() const { return m_bEnded; }

    // Called inside each modal loop right after the dialog shows (after
    // OnInitDialog); tests install a driver here. Empty restores nothing-installed.
    using ModalHook = std::function<void(CDialog&)>;
    static void SetModalHook(ModalHook hook);

    // The program quits: the running modal loops end one after the other,
    // the innermost first, as each gets control again (each DoModal returns
    // -1, and each dialog counts as ended at once); a modal run that starts
    // while the quit goes on ends at once. The quit is over when the
    // outermost loop has ended.
    static void QuitModalLoops();
    static bool IsQuittingModalLoops();

protected:
    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

private:
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    LRESULT HandleNcDestroy(WPARAM wParam, LPARAM lParam);
    HWND OwnerForModal() const;
    void RunModalLoop();
    void EndForQuit();

    int m_nModalResult = -1;
    bool m_bModal = false;
    bool m_bEnded = false;
    QEventLoop* m_loop = nullptr;
};
