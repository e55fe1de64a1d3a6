#pragma once
// The screens of the Digital menu, each described in its own folder.
#include "ui/options/RelatedItemTables.h"
#include "ui/screens/ScreenDescriptor.h"

#include <span>

ScreenDescriptor DmrCommonScreen();   // this folder
ScreenDescriptor ContactListScreen(); // contacts/
void RegisterContactListViews();
ScreenDescriptor TextMessageScreen(); // messages/

// Registers them all; the program calls it once at start.
void RegisterDigitalScreens();

// The settings of the folder's screens and the list of related items each
// selects (the rows of the main window's panes are the program's own).
std::span<const RelatedItemTypeRow> DmrCommonRelatedItems(); // this folder
// Registers those rows, as RegisterDigitalScreens does at start; registering
// twice changes nothing.
void RegisterDigitalRelatedItems();
