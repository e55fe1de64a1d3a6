/*
 * Sets up the signalling screens at start. RegisterSignallingScreens registers the related-item
 * rows, builds the option tables and registers the system views, and last calls each describing
 * function and hands its result to RegisterScreen. SignallingScreen gives the DTMF and Telvex ANI
 * describers their common start.
 */
#include "signalling/SignallingScreens.h"

#include "signalling/DtmfOptionTables.h"
#include "signalling/TwoToneListOptionTables.h"
#include "signalling/TwoToneOptionTables.h"
#include "signalling/TwoTonePopupOptionTables.h"
#include "signalling/TwoToneSystemOptionTables.h"
#include "signalling/fivetone/FiveToneCommonOptionTables.h"
#include "signalling/fivetone/FiveToneListOptionTables.h"
#include "signalling/fivetonesystem/FiveToneSystemOptionTables.h"
#include "ui/related/RelatedItemRegistry.h"
#include "ui/screens/ScreenRegistry.h"

ScreenDescriptor SignallingScreen(UINT command) {
    ScreenDescriptor screen;
    screen.command = command;
    screen.refreshesPanes = false;
    return screen;
}

void RegisterSignallingRelatedItems() {
    // The list holds functions, called one by one in the loop, so a new set of rows needs only its
    // name here.
    for (std::span<const RelatedItemTypeRow> (*rows)() :
         {DtmfPageRelatedItems, TwoToneSettingRelatedItems, FiveToneCommonRelatedItems,
          Sdl1200CommonRelatedItems})
        RegisterRelatedItemTypes(rows());
}

void RegisterSignallingScreens() {
    RegisterSignallingRelatedItems();
    // The build calls stay ahead of the loop that describes the screens.
    BuildTwoToneTables();
    BuildTwoToneSystemTables();
    BuildTwoToneListTables();
    BuildTwoTonePopupTables();
    BuildFiveToneCommonTables();
    BuildFiveToneListTables();
    BuildFiveToneSystemTables();
    BuildDtmfTables();
    RegisterTwoToneSystemViews();
    RegisterFiveToneSystemViews();
    for (ScreenDescriptor (*describe)() :
         {DtmfDialingScreen, DtmfAniScreen, DtmfPageScreen, TwoToneSettingScreen, TwoToneSystemScreen,
          FiveToneCommonScreen, FiveToneTableScreen, FiveToneSystemScreen, FiveToneStatusScreen,
          Sdl1200CommonScreen, Sdl1200SystemScreen, Sdl1200CallScreen, TelvexAniScreen, SelectableToneScreen})
        RegisterScreen(describe(), "signalling");
}
