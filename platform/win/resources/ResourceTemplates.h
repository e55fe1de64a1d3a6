#pragma once
// The records a resource script parses into: dialog templates with their
// controls, menus, accelerator tables. Dimensions are dialog units.
#include "platform/win/messages/WinTypes.h"

#include <optional>
#include <string>
#include <vector>

// FONT statement of a dialog: point size, face, weight, italic, charset.
struct DialogFontTemplate {
    int pointSize = 8;
    std::string face = "MS Shell Dlg";
    int weight = 400;
    bool italic = false;
    int charset = 1;
};

// One control of a dialog template.
struct DialogItemTemplate {
    std::string className; // "Button", "Edit", "Static", "ComboBox", ... or a registered custom class
    std::string text;      // caption bytes in the program's code page ("\t" and "\v" kept as such)
    int id = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    int line = 0; // line in the script, for messages
};

// One DIALOG or DIALOGEX resource.
struct DialogTemplate {
    UINT id = 0;
    int x = 0, y = 0, cx = 0, cy = 0; // client area
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string caption;
    std::optional<DialogFontTemplate> font;
    UINT menuId = 0;
    std::vector<DialogItemTemplate> items;
    std::string source; // script name, for messages
    int line = 0;
};

// One item of a MENU resource; a popup has children.
struct MenuItemTemplate {
    std::string text; // with its "&" mnemonic and "\t" shortcut text; empty for a separator
    UINT id = 0;
    UINT flags = 0; // MF_POPUP, MF_SEPARATOR, MF_CHECKED, MF_GRAYED, MF_DISABLED, MF_MENUBREAK, ...
    std::vector<MenuItemTemplate> children;
};

struct MenuTemplate {
    UINT id = 0;
    std::vector<MenuItemTemplate> items;
};

// One row of an ACCELERATORS resource: a key (virtual key, or character
// without FVIRTKEY) with its modifier flags and the command it sends.
struct AcceleratorEntry {
    BYTE flags = 0; // FVIRTKEY, FNOINVERT, FSHIFT, FCONTROL, FALT
    UINT key = 0;
    UINT command = 0;
};

struct AcceleratorTemplate {
    UINT id = 0;
    std::vector<AcceleratorEntry> entries;
};

// One TOOLBAR resource: the button size and the command ids of its
// buttons in order, 0 for a separator.
struct ToolBarTemplate {
    UINT id = 0;
    int buttonWidth = 16;
    int buttonHeight = 15;
    std::vector<UINT> buttons;
};

constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FNOINVERT = 0x02;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;
