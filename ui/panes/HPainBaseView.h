#pragma once
// A view in a cell of the main window that owns and hosts one pane dialog
// and can swap it for another. A fitting pane keeps at least its design
// size and the view scrolls over it; any other pane follows the view's size
// and the view shows no scroll bars.
#include "platform/win/frames/CScrollView.h"

#include <memory>
#include <vector>

class HPainBaseDlg;

class HPainBaseView : public CScrollView {
    HS_DECLARE_DYNCREATE(HPainBaseView)

public:
    HPainBaseView();
    ~HPainBaseView() override;

    // Replaces the hosted pane: the old one's window is destroyed and the
    // object deleted first; the new one is created from the template as a
    // child of the view and shown with the show command.
    virtual void SetPane(std::unique_ptr<HPainBaseDlg> pane, UINT templateId, int showCommand, int fit);
    // The size handler: the default handling, then the pane covers the view
    // (a fitting pane at least its design size, scrolled to the start).
    virtual void ResizePane(UINT type, int width, int height);
    // The hosted pane; null when the view is empty.
    virtual HPainBaseDlg* GetPane();

    // Scroll sizes of 10 x 10 before the window exists.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // A plain document update rebuilds the pane from the image. An update
    // with a hint is news for the view that keeps every pane, which rebuilds
    // them all: the other views leave their panes alone.
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;

protected:
    // The view's background is the button face, as behind a dialog.
    QWidget* CreateViewWidget(QWidget* parent, const CREATESTRUCT& cs) override;
    void OnDestroy();

private:
    // The size the view has when the message comes: one posted before the
    // view was resized again (the main window maximised by the window
    // manager after it showed) carries a size the view no longer has.
    void OnSizeMessage(UINT type, int width, int height);
    void ReleasePane();

    std::unique_ptr<HPainBaseDlg> m_pane;
    int m_fit = 0;
    // A pane shows the data as it is made, and what it shows may make the
    // panes anew (an edit undone as it first showed them): a pane replaced
    // while its making is still under way lives on until that returns.
    int m_making = 0;
    std::vector<std::unique_ptr<HPainBaseDlg>> m_replacedWhileMaking;
};
