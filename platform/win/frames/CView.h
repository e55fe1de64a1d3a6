#pragma once
// A view: a child window of a frame (or of a splitter cell) that shows its
// document. It is created from its run-time class with the document of the
// creation context, gets OnInitialUpdate once its frame is complete and
// OnUpdate when the document changes, and becomes the frame's active view
// when it (or a window inside it) takes the focus. Commands reach the active
// view first, then its document. A view deletes itself with its window.
#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/DynamicClass.h"

class CCreateContext;
class CDocument;

constexpr DWORD AFX_WS_DEFAULT_VIEW = WS_CHILD | WS_VISIBLE | WS_BORDER;

class CView : public CWnd {
    HS_DECLARE_DYNAMIC(CView)

public:
    CView();
    ~CView() override;

    // Creates the view's window as a child of parent with the id; the
    // context's document (if any) gets the view.
    virtual BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT id, CCreateContext* context = nullptr);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

    CDocument* GetDocument() const { return m_pDocument; }

    // After the frame and all its views exist (by default OnUpdate).
    virtual void OnInitialUpdate();
    // The document changed (by default the view repaints).
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
    // The frame's active view changes; the view that becomes active takes
    // the focus unless the focus is already inside it.
    virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;

protected:
    // The window of the view; form views build a dialog's instead.
    virtual QWidget* CreateViewWidget(QWidget* parent, const CREATESTRUCT& cs);
    int OnCreate(LPCREATESTRUCT cs);
    void OnDestroy();
    void PostNcDestroy() override;
    LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);

    CDocument* m_pDocument = nullptr;

private:
    friend class CDocument;
};
