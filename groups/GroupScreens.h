#pragma once
// The screens of the Channel menu, each described in its own folder.
#include "ui/screens/ScreenDescriptor.h"

ScreenDescriptor ScanSettingScreen();     // scan/
ScreenDescriptor GroupAllocationScreen(); // allocation/
ScreenDescriptor SearchSettingScreen();   // search/

// Registers them all, and the help of the folder's screens that no menu
// opens; the program calls it once at start.
void RegisterGroupScreens();
