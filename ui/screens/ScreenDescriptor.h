#pragma once
// One screen of the main menu as its own folder describes it: the commands
// that open it, how it is made on the document's copy, what OK takes back,
// where its menu item stands and when it shows, the entries of the printed
// document it fills and the pages of its help. The folder registers it once at start
// (ScreenRegistry.h); the frame, the run-time menus and the print list read
// it from there, so a screen is added in its own folder and nowhere else.
#include "platform/win/dialogs/CDialog.h"
#include "ui/help/HelpTopicTable.h"
#include "ui/menus/RuntimeMenus.h"
#include "ui/print/PrintScreenRegistry.h"

#include <functional>
#include <memory>
#include <vector>

struct RadioDataImage;

// What a screen is opened on: the copy it may edit (tags included), its
// parent window, and the document's own image, which a screen may compare
// its copy with (null where there is no document).
struct ScreenOpening {
    RadioDataImage* copy;
    CWnd* parent;
    const RadioDataImage* working;
};

// Makes the command's screen, not yet shown.
using SettingsDialogMaker = std::function<std::unique_ptr<CDialog>(const ScreenOpening& opening)>;

// The places of the run-time menus that list screens; the menus keep their
// own items and submenus around them.
enum class MenuSlot {
    None,     // the screen has no item in a run-time menu
    Common,   // Common
    Dtmf,     // Signaling > DTMF
    TwoTone,  // Signaling > 2-Tone
    FiveTone, // Signaling > 5-Tone
    Sdl1200,  // Signaling > SDL1200
    Telvex,   // Signaling > Telvex
    Digital,  // Digital
    Channel,  // Channel
    View,     // the end of View
};

// Shown when the test passes; none: always.
using MenuShown = bool (*)(const MenuConditions&);

struct ScreenMenuItem {
    MenuSlot slot = MenuSlot::None;
    int order = 0; // the item's place among its slot's items, lowest first
    const char* text = nullptr;
    MenuShown shown = nullptr;
};

struct ScreenPrintEntry {
    PrintListScreen entry;
    PrintScreenMaker maker;
};

struct ScreenDescriptor {
    UINT command = 0;               // its menu command; 0 for a screen that only prints
    std::vector<UINT> moreCommands; // further commands that open the same screen
    SettingsDialogMaker makeDialog;
    bool commitsTags = true;    // OK takes the tag buffer back too, not only the image
    bool refreshesPanes = true; // OK rebuilds every pane from the image
    ScreenMenuItem menu;        // the item of its command in a run-time menu
    std::vector<ScreenPrintEntry> prints;
    std::vector<HelpTopicRow> helpTopics; // its help pages, of the screen, its controls and grid columns
};

// The maker of a screen class that takes the copy and its parent.
template <class Screen> SettingsDialogMaker DialogOf() {
    return [](const ScreenOpening& opening) -> std::unique_ptr<CDialog> {
        return std::make_unique<Screen>(opening.copy, opening.parent);
    };
}

// A print entry filled by a screen class made on the image alone.
template <class Screen> ScreenPrintEntry PrintOf(PrintListScreen entry) {
    return {entry, [](RadioDataImage* image) -> PrintableScreen* { return new Screen(image); }};
}
