#pragma once
// The main window's view of its main information pane (the main view). A
// view inside another pane hands the main window's active view back to it:
// the commands then act on the radio document again. The main view says
// where it is.
class CView;

void SetMainInformationView(CView* view);
// Null while there is none.
CView* GetMainInformationView();
// Makes the main view the main window's active view (with notification);
// false when the main window or the main view has no window.
bool ActivateMainInformationView();
