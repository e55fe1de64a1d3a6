#pragma once
// Every screen HS730 has, registered where the program finds it: the panes
// of the main window, the settings screens by menu command, the printed
// screens, the grid screens Auto Grid Width fits, the views of the floating
// screens and the ANI dialogs a channel opens; with them the value tables
// the signalling screens share, the menus built at run time and the
// calculations the alignment code gives the data layer. The program calls
// it once at start; a test that opens every screen registers the same set.
void RegisterProgramScreens();
