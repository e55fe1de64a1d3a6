#pragma once
// The screens of the View menu.
#include "ui/screens/ScreenDescriptor.h"

ScreenDescriptor SetupTypeScreen();

// Registers them; the program calls it once at start.
void RegisterViewScreens();
