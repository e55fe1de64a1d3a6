#pragma once
// Everything of HS730 that registers itself before the program runs: the
// panes of the main window, the screens each folder describes (commands,
// menu items, print entries, floating views, the option tables built at
// start), the grid-fitting screens, the menus built at run time and the
// calculations the alignment code gives the data layer. The program calls
// it at start; a test that opens every screen the program has calls the same.
void RegisterProgramScreens();
