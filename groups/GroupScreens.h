#pragma once
// The screens of the Channel menu, each described in its own folder.
#include "ui/options/RelatedItemTables.h"
#include "ui/screens/ScreenDescriptor.h"

#include <span>

ScreenDescriptor ScanSettingScreen();     // scan/
ScreenDescriptor GroupAllocationScreen(); // allocation/
ScreenDescriptor SearchSettingScreen();   // search/

// Registers them all, and the help of the folder's screens that no menu
// opens; the program calls it once at start.
void RegisterGroupScreens();

// The settings of the folder's screens and the list of related items each
// selects (the rows of the main window's panes are the program's own).
std::span<const RelatedItemTypeRow> Sdl1200AniSettingRelatedItems(); // this folder
// Registers those rows, as RegisterGroupScreens does at start; registering
// twice changes nothing.
void RegisterGroupRelatedItems();
