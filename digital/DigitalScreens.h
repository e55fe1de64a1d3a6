#pragma once
// The screens of the Digital menu, each described in its own folder.
#include "ui/screens/ScreenDescriptor.h"

ScreenDescriptor DmrCommonScreen();   // this folder
ScreenDescriptor ContactListScreen(); // contacts/
void RegisterContactListViews();
ScreenDescriptor TextMessageScreen(); // messages/

// Registers them all; the program calls it once at start.
void RegisterDigitalScreens();
