#pragma once
// Registers the panes of an LTR group's screens and the selector pages
// above the middle row with the main window's pane registry.
void RegisterLtrMainPanes();
