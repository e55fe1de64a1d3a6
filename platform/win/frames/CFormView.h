#pragma once
// A scrolling view whose content is a dialog template: the view's window is
// the dialog with its controls, found by id; it scrolls over the template's
// size. OnInitialUpdate loads the controls through DoDataExchange, and the
// view remembers which control had the focus when it was last active.
#include "platform/win/frames/CScrollView.h"

class CDataExchange;

class CFormView : public CScrollView {
    HS_DECLARE_DYNAMIC(CFormView)

public:
    explicit CFormView(UINT templateId);

    BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent,
                UINT id, CCreateContext* context = nullptr) override;
    UINT GetTemplateId() const { return m_nIDTemplate; }

    virtual void DoDataExchange(CDataExchange* pDX) {}
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    void OnInitialUpdate() override;
    void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) override;

protected:
    UINT m_nIDTemplate;
    HWND m_hWndFocus = nullptr; // the control that had the focus when the view was left
};
