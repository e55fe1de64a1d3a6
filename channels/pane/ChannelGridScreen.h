#pragma once
// The channel grid as the printed document shows it: pages of the channels
// in use. It opens from no command; the main window shows it as a pane.
#include "ui/screens/ScreenDescriptor.h"

ScreenDescriptor ChannelGridScreen();

// Registers it; the program calls it once at start.
void RegisterChannelPaneScreens();
