#pragma once
// One pane of a help frame, as the owning screen describes it before the
// frame's window is made: which view goes where, and how high its row is.
#include "platform/win/windows/DynamicClass.h"

class CDialog;

struct FramePaneDesc {
    // The pane's dialog template (a form view's own template).
    int dialogId = 0;
    // The dialog a CDialogView pane hosts (the help pane), else none.
    CDialog* hostedDialog = nullptr;
    // The class the splitter makes the pane's view from.
    const CRuntimeClass* viewClass = nullptr;
    // The outer splitter's row that holds the pane (for a pane of the inner
    // splitter, the outer row that holds the inner splitter).
    int outerRow = 0;
    // The pane's cell in its own splitter.
    int row = 0;
    int column = 0;
    // The row's minimum and ideal height in pixels.
    int minSize = 0;
    int idealSize = 0;
};

// Pane indexes: the screen's views, the button bar and the help pane.
constexpr int kFramePaneFirstView = 0;
constexpr int kFramePaneLastView = 2;
constexpr int kFramePaneButtonBar = 3;
constexpr int kFramePaneHelp = 4;
