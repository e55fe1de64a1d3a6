#pragma once
// The menus that are rebuilt each time before they open belong to the
// screen framework, which installs its builder here. Without a builder the
// menus stay as the resource script made them.
#include <functional>

class CMenu;

// Menu kinds of the main window.
enum MainMenuKind {
    kMenuPrepareMain = 0, // a freshly loaded main menu
    kMenuView = 1,
    kMenuCommon = 2,
    kMenuSignaling = 3,
    kMenuEdit = 4,
    kMenuDigital = 5,
    kMenuRadio = 6,
    kMenuChannel = 7,
    kMenuFile = 12,
    kMenuHelp = 13,
};

// What the main frame works out before its menus open.
struct MainMenuState {
    bool gridAtFirstColumn = false; // the focus is in the first column of a pane grid
    bool canSetPri1 = false;        // the selected row can become the Pri-1 channel (group)
    bool isPri1 = false;            // the selected row is the Pri-1 channel (group)
    bool displayTypeGroup = false;  // display type 2, 5 or 6
};

using RuntimeMenuBuilder = std::function<void(int kind, CMenu* menu, const MainMenuState& state)>;

// Installs the builder (an empty function removes it).
void InstallRuntimeMenuBuilder(RuntimeMenuBuilder builder);
// Rebuilds the menu with the installed builder; false without one.
bool RebuildRuntimeMenu(int kind, CMenu* menu, const MainMenuState& state = {});
