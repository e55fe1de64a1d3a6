#pragma once
// The grid screens that View > "&Auto Grid Width" fits, in the order it
// fits them. A grid screen joins by registering a maker for its entry, once
// at program start, beside the panes (app/main/main.cpp):
//
//   RegisterGridFitScreen(GridFitScreen::ChannelList,
//                         [](RadioDataImage* image) { return std::make_unique<ChannelList>(image); });
//
// The maker only constructs the screen on the image; the command gives it
// its window (hidden, under the print host), fits and deletes it. An entry
// without a maker is passed over.
#include "ui/grid/AutoGridWidth.h"

#include <functional>
#include <memory>

struct RadioDataImage;

enum class GridFitScreen {
    ChannelList,
    ZoneList,
    EmergencyGrid,
    TwoToneSystem1,
    TwoToneSystem2,
    TwoToneSystem3,
    FiveToneSystem1,
    FiveToneSystem2,
    FiveToneSystem3,
    FiveToneTable,
    Sdl1200AdvancedSystem,
    Sdl1200Call,
    ContactList,
    RxGroupList,
    TextMessage,
    ScanSetting,
    Count
};

using GridFitMaker = std::function<std::unique_ptr<AutoGridWidth>(RadioDataImage* image)>;

// Installs the screen's maker; an empty maker takes it out again.
void RegisterGridFitScreen(GridFitScreen screen, GridFitMaker maker);

// "&Auto Grid Width": every registered grid screen is made on the image,
// fitted (its widths go to the profile) and deleted, each step over all of
// them in the order above; then the channel grid and the group list are told
// to skip their next width save, so that their next rebuild shows the
// fitted widths although they were open all the while.
void AutoSizeAllGrids(RadioDataImage* image);
