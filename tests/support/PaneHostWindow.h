#pragma once
// A top-level window for a pane under test (made with Create(IDD_ABOUT)),
// holding it as the main window does: the pane shown whole in a window as
// wide as a main window, and Enter and Escape that the pane leaves to its
// window close nothing. A click reaches only what a window shows.
#include "platform/win/dialogs/CDialog.h"
#include "resources/ResourceIds.h"

class PaneHostWindow : public CDialog {
public:
    PaneHostWindow() : CDialog(IDD_ABOUT) {}
    void OnOK() override {}
    void OnCancel() override {}

    // Places the pane, made on this window, over all of it and shows it.
    void Hold(CWnd& pane) {
        MoveWindow(0, 0, 1280, 640);
        pane.MoveWindow(0, 0, 1260, 600);
        pane.ShowWindow(SW_SHOW);
    }
};
