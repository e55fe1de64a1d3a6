#pragma once
// Registers the panes of an LTR group's screens (the LTR grids, the LTR
// lists and the LTR system pane) and the selector pages above the middle
// row with the main window's pane registry.
void RegisterLtrMainPanes();
