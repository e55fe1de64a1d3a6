#pragma once
// The screens of the Signaling menu, each described in its own folder.
#include "ui/options/RelatedItemTables.h"
#include "ui/screens/ScreenDescriptor.h"

#include <span>

// A signalling screen of the command: OK takes the tags back too, and the
// panes show the change at their next refresh.
ScreenDescriptor SignallingScreen(UINT command);

ScreenDescriptor DtmfDialingScreen();    // this folder
ScreenDescriptor DtmfAniScreen();        // this folder
ScreenDescriptor DtmfPageScreen();       // this folder
ScreenDescriptor TwoToneSettingScreen(); // this folder
ScreenDescriptor TwoToneSystemScreen();  // this folder
void RegisterTwoToneSystemViews();
ScreenDescriptor FiveToneCommonScreen(); // fivetone/
ScreenDescriptor FiveToneTableScreen();  // fivetone/
ScreenDescriptor FiveToneSystemScreen(); // fivetonesystem/
void RegisterFiveToneSystemViews();
ScreenDescriptor FiveToneStatusScreen(); // fivetone/
ScreenDescriptor Sdl1200CommonScreen();  // sdl1200/
ScreenDescriptor Sdl1200SystemScreen();  // sdl1200/
ScreenDescriptor Sdl1200CallScreen();    // sdl1200/
ScreenDescriptor TelvexAniScreen();      // this folder
ScreenDescriptor SelectableToneScreen(); // selectabletone/

// Builds the option tables the signalling screens share and registers the
// screens; the program calls it once at start.
void RegisterSignallingScreens();

// The settings of the folder's screens and the list of related items each
// selects (the rows of the main window's panes are the program's own).
std::span<const RelatedItemTypeRow> DtmfPageRelatedItems();       // this folder
std::span<const RelatedItemTypeRow> TwoToneSettingRelatedItems(); // this folder
std::span<const RelatedItemTypeRow> FiveToneCommonRelatedItems(); // fivetone/
std::span<const RelatedItemTypeRow> Sdl1200CommonRelatedItems();  // sdl1200/
// Registers those rows, as RegisterSignallingScreens does at start; registering
// twice changes nothing.
void RegisterSignallingRelatedItems();
