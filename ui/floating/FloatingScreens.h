#pragma once
// The launchers of the floating screens and the registry of the views they
// host. Each screen's views come from the folder that builds them: at
// start-up it registers the run-time class of each view for its screen and
// pane:
//
//   RegisterFloatingPaneView(kFiveToneSystemScreen, 0, RUNTIME_CLASS(C5ToneSystemView1));
//   RegisterFloatingPaneView(kFiveToneSystemScreen, 1, RUNTIME_CLASS(C5ToneSystemView2));
//   RegisterFloatingPaneView(kFiveToneSystemScreen, 2, RUNTIME_CLASS(C5ToneSystemView3));
//   RegisterFloatingPaneView(kFiveToneSystemScreen, 3, RUNTIME_CLASS(C5ToneSystemView4)); // the button bar
//
// Panes: 0-2 the screen's views (the list screen has no pane 0: 1 is the
// contact list, 2 the RX group list), 3 the button bar. A view class must be
// a CView with HS_DECLARE_DYNCREATE; views that keep cells derive from
// FloatingPaneView too. The screen places each pane where the layout of its
// screen says (rows, minimum and ideal heights: FloatingScreenPanes), hosts
// the help pane itself as pane 4, and makes the views when it opens; a
// system screen stops at the first pane that has no view.
//
// The screen's description opens it from its command through a maker:
//
//   screen.makeDialog = [](const ScreenOpening& opening) -> std::unique_ptr<CDialog> {
//       return MakeFloatingScreen(kFiveToneSystemScreen, opening.copy, opening.parent);
//   };
#include "ui/floating/CDialogDmy.h"
#include "ui/floating/FramePaneDesc.h"

#include <memory>
#include <vector>

// Registers the view class of a pane of a screen (null removes it).
void RegisterFloatingPaneView(int screenId, int pane, const CRuntimeClass* viewClass);
// The registered class; null when none.
const CRuntimeClass* GetFloatingPaneView(int screenId, int pane);

// The pane descriptors a screen gives its frame: the layout of the screen's
// panes 0-3 with the registered view classes, for the panes that have one.
std::vector<std::pair<int, FramePaneDesc>> FloatingScreenPanes(int screenId);

// The screen on the image copy with its panes and screen id (the list
// screen with help row 2, bar 0 locked while help is hidden); not yet
// shown. Null for a screen id other than 404, 406 and 650.
std::unique_ptr<CDialogDmy> MakeFloatingScreen(int screenId, RadioDataImage* image, CWnd* parent = nullptr);

// Runs the screen modally on the image copy and returns its result (IDOK:
// the views wrote their cells into the copy).
INT_PTR ShowFiveToneSystemScreen(RadioDataImage* image, CWnd* parent = nullptr);
INT_PTR ShowTwoToneSystemScreen(RadioDataImage* image, CWnd* parent = nullptr);
INT_PTR ShowContactListScreen(RadioDataImage* image, CWnd* parent = nullptr);
