#pragma once
// The keys of the two panes below the main window's lists, the help pane
// and the related-items pane, and of the related-items window beside a
// dialog: the main window's accelerators work there too, Enter and Esc close
// nothing, and F2 and F4 step the current group as in the lists.
#include "platform/win/messages/WinTypes.h"

class CWnd;
struct MSG;

class SubPaneKeys {
public:
    // True when the pane took the key (the accelerator's command went to it).
    bool PreTranslate(CWnd* pane, MSG* msg);

private:
    HACCEL m_accelerators = nullptr; // loaded on first use
};
