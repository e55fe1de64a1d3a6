#pragma once
// The panes the main window places in its cells are screens of their own,
// each made by the part of the program that owns it. Each registers a maker
// for its role here; the main frame asks for a role and places what it gets.
// A role nobody has registered leaves its cell's view empty.
#include "data/image/RadioDataImage.h"
#include "platform/win/messages/WinTypes.h"
#include "ui/panes/HPainBaseDlg.h"

#include <functional>
#include <memory>

enum class MainPaneRole {
    MainInformation,      // top-left, in the main view
    ZoneInformation,      // top-right
    HelpTopics,           // bottom-left
    RelatedItems,         // bottom-right
    ChannelList,          // middle-left, channel-list arrangement
    ZoneList,             // middle-right (middle-left in the zone-list arrangement)
    ChannelInformation,   // middle-right, zone-list arrangement
    LtrRfChannels,        // middle-left, LTR RF arrangement
    LtrGroupChannels,     // middle-left, LTR group arrangement
    LtrSystemInformation, // middle-left, LTR system arrangement
    LtrRfZoneList,        // middle-right, LTR RF arrangement
    LtrGroupZoneList,     // middle-right, LTR group and LTR system arrangements
    LtrSelectorPage,      // the selector row's pages
    PassportSelectorPage,
    VoidSelectorPage,
};

// What a maker is given: the document's working image (none for the panes
// that take none) and, for the LTR system pane, the system chosen in the
// zone information pane.
struct MainPaneArguments {
    RadioDataImage* image = nullptr;
    int ltrSystem = 0;
};

// Returns a new pane object (not yet a window) for the view that hosts it.
using MainPaneMaker = std::function<std::unique_ptr<HPainBaseDlg>(const MainPaneArguments& arguments)>;

void RegisterMainPane(MainPaneRole role, MainPaneMaker maker);
// A new pane of the role, or none when no maker is registered.
std::unique_ptr<HPainBaseDlg> MakeMainPane(MainPaneRole role, const MainPaneArguments& arguments);
// The dialog template of the role's pane.
UINT MainPaneTemplate(MainPaneRole role);
