#pragma once
// The screens the program's folders registered at start, by command. A
// screen whose registration is wrong (a command that is no command id, a
// command or print entry another screen has, a command with nothing to open,
// a menu item without a command or with a place another item has) is
// refused, and the fault (ScreenFaults.h) names the registering folder and
// the id: a debug build stops at start, a release build reports it and keeps
// the first screen. Nothing registered is ever taken out by a later
// registration.
#include "ui/screens/ScreenDescriptor.h"

#include <string_view>
#include <vector>

// Registers the screen and its print entries for the folder that describes
// it (named in a fault); false when it was refused.
bool RegisterScreen(ScreenDescriptor screen, std::string_view folder = {});
// Takes out the screen a command opens, with its print entries.
void UnregisterScreen(UINT command);

// The screen one of whose commands this is; null when none is registered.
const ScreenDescriptor* FindScreen(UINT command);
// The screen's menu command, if it has one, and its further commands.
std::vector<UINT> CommandsOf(const ScreenDescriptor& screen);
// Every registered screen, in the order registered.
std::vector<const ScreenDescriptor*> RegisteredScreens();
// The screens with an item in the slot, in their menu order.
std::vector<const ScreenDescriptor*> ScreensInMenu(MenuSlot slot);
