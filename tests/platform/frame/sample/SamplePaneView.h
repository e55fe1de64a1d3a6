#pragma once
// The view of one cell of the sample's main screen. It hosts the pane of
// its cell (by its place in the splitters), keeps it as large as the view,
// and lets the pane take a command before the view and its document.
#include "SamplePane.h"

#include "platform/win/frames/CView.h"

#include <memory>

class SamplePaneView : public CView {
    HS_DECLARE_DYNCREATE(SamplePaneView)

public:
    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;
    SamplePane* GetPane() const { return m_pane.get(); }
    // 0-5, top-left to bottom-right.
    int CellIndex() const;

protected:
    SamplePaneView();
    void OnSize(UINT type, int cx, int cy);

private:
    std::unique_ptr<SamplePane> m_pane;
};
