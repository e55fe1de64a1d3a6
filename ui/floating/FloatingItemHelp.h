#pragma once
// The help of the setting a user is on in a view of a floating screen: its
// page in the screen's help pane while that is shown, and its related items
// in the screen's related-items window while that exists.
class CDialogDmy;

void ShowFloatingItemHelp(CDialogDmy* screen, int rid);
