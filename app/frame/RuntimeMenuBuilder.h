#pragma once
// The menus that are rebuilt each time before they open belong to the
// screen framework (BuildMenuByKind), which the program installs here.
// Without a builder the menus stay as the resource script made them.
#include "ui/menus/RuntimeMenus.h"

#include <functional>

class CMenu;

// What the main frame works out before its menus open: the conditions of
// the kinds it builds (View, Common, Signaling, Edit, Digital, Radio,
// Channel, File, Help).
using MainMenuState = MenuConditions;

using RuntimeMenuBuilder = std::function<void(int kind, CMenu* menu, const MainMenuState& state)>;

// Installs the builder (an empty function removes it).
void InstallRuntimeMenuBuilder(RuntimeMenuBuilder builder);
// Rebuilds the menu with the installed builder; false without one.
bool RebuildRuntimeMenu(int kind, CMenu* menu, const MainMenuState& state = {});
