#pragma once
// What a floating screen asks of the views it hosts. A screen's view (a
// CView, usually a CFormView on its template) derives from this as well:
//
//   class C5ToneSystemView1 : public CFormView, public FloatingPaneView {
//       HS_DECLARE_DYNCREATE(C5ToneSystemView1)
//       void SaveAllCells() override;   // OK writes every cell into the copy
//   };
//
// and its run-time class is registered for its screen and pane with
// RegisterFloatingPaneView (FloatingScreens.h). The view finds its screen,
// and the image copy it edits, with CDialogDmy::FromPane(this). Each
// operation does nothing unless the view overrides it.
class FloatingPaneView {
public:
    virtual ~FloatingPaneView() = default;

    // OK of the screen: every data cell of the view's grid is written back
    // into the screen's image copy.
    virtual void SaveAllCells() {}

    // The list screen only. The contact list (pane 1) reloads its grid and
    // the RX group list (pane 2) shows its current group again, after the
    // contact names changed (CDialogDmy::RefreshContactPanes).
    virtual void LoadGrid() {}
    virtual void ShowCurrentGroup() {}
    // F2 and F4 of the list screen, on the RX group list (pane 2).
    virtual void NextGroup() {}
    virtual void PreviousGroup() {}
};
