#pragma once
// Menus built at run time: a menu of the main window, a pane's context menu
// or a grid dialog's Edit menu is emptied and filled again each time it is
// about to open, so that it lists only what applies to the radio and to the
// pane that has the focus, and every item passes through the display
// language under the menu's key. The caller works out the conditions and
// calls BuildMenuByKind with the kind of menu it shows.
#include "platform/win/messages/WinTypes.h"

class CMenu;
class HPainBaseDlg;
struct RadioDataImage;

enum MenuKind {
    kMenuPrepareMain = 0, // a freshly loaded main menu, before it becomes the window's menu
    kMenuView = 1,
    kMenuCommon = 2,
    kMenuSignaling = 3,
    kMenuEdit = 4, // the main Edit menu and the channel grid's context menu
    kMenuDigital = 5,
    kMenuRadio = 6,
    kMenuChannel = 7,
    kMenuGroupList = 8,       // a group list's context menu (Insert, Delete)
    kMenuGridDialogBar = 9,   // a grid dialog's menu bar: translated only
    kMenuGridDialogEdit = 10, // a grid dialog's Edit menu or context menu
    kMenuNothing = 11,
    kMenuFile = 12, // translated only
    kMenuHelp = 13,
    kMenuGroupAllocation = 14, // the group allocation dialog's context menu
};

// The keys under which the language file translates the menus.
constexpr int kMenuKeyBar = 66000;
constexpr int kMenuKeyFile = 66010;
constexpr int kMenuKeyEdit = 66020;
constexpr int kMenuKeyView = 66030;
constexpr int kMenuKeyCommon = 66040;
constexpr int kMenuKeySignaling = 66050;
constexpr int kMenuKeyRadio = 66060;
constexpr int kMenuKeyChannel = 66070;
constexpr int kMenuKeyColumns = 66080;
constexpr int kMenuKeyGroupList = 66090;
constexpr int kMenuKeyGridDialog = 66100;
constexpr int kMenuKeyDigital = 66110;
constexpr int kMenuKeyHelp = 66120;
constexpr int kMenuKeyGroupAllocation = 66130;

// Where the column menu lies: the main menu bar's View menu, its fourth
// item. The main window's column menu starts with "&Visible", "&Digital",
// "&Analog" and a separator; the column items follow.
constexpr int kMainMenuViewPosition = 2;
constexpr int kViewColumnMenuPosition = 3;
constexpr UINT kColumnMenuHeadItems = 4;

// What decides which items a menu lists; each caller sets what its kinds read.
struct MenuConditions {
    // Edit: the focused pane's grid is at its row-header column.
    bool gridRow = false;
    // Edit: the CH clipboard commands apply.
    bool channelCommands = false;
    // Edit: the current channel can become the Pri-1 channel, or is it.
    bool setPri1 = false;
    bool cancelPri1 = false;
    // View: the column menu lists "&Digital".
    bool digital = false;
    // View: the channel pane is the main pane (not a group list); its column
    // menu then lists the items of channelPane, when that pane has a window.
    bool channelPaneMode = false;
    HPainBaseDlg* channelPane = nullptr;
    // Signaling: the SDL1200 system and 5-tone status items.
    bool sdl1200System = false;
    bool fiveToneStatus = false;
    // Group list menu: no Insert (a group of kind 4).
    bool noInsert = false;
    // Grid dialog Edit: whole grid rows are selected, so the menu offers the
    // row texts.
    bool rowCopy = false;
    // Common and Signaling read the radio's display type and firmware.
    const RadioDataImage* image = nullptr;
};

// Rebuilds (or, for the kinds that only translate, translates) the menu.
void BuildMenuByKind(int kind, CMenu* menu, const MenuConditions& conditions = {});

// Removes every item by position; a submenu taken out is detached, not
// destroyed: whoever still holds it keeps it whole.
void EmptyMenu(CMenu* menu);
