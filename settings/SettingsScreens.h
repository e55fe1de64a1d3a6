#pragma once
// The settings screens of the Common menu, each described in its own folder.
#include "ui/options/RelatedItemTables.h"
#include "ui/screens/ScreenDescriptor.h"

#include <span>

ScreenDescriptor HardwareScreen();       // hardware/
ScreenDescriptor OptionScreen();         // option/
ScreenDescriptor PowerSavingScreen();    // this folder
ScreenDescriptor FrontPanelScreen();     // frontpanel/
ScreenDescriptor KeyFunctionScreen();    // keyfunction/
ScreenDescriptor EmergencyScreen();      // emergency/
ScreenDescriptor PasswordScreen();       // password/
ScreenDescriptor DirectChScreen();       // directch/
ScreenDescriptor MobileDSubScreen();     // mobiledsub/
ScreenDescriptor MiscScreen();           // misc/
ScreenDescriptor ChAnnouncementScreen(); // announcement/
ScreenDescriptor MarketingScreen();      // marketing/
ScreenDescriptor VoteMenuScreen();       // vote/
ScreenDescriptor LtrCommonScreen();      // ltr/
ScreenDescriptor LtrUnivIdListScreen();  // ltr/

// Registers them all; the program calls it once at start.
void RegisterSettingsScreens();

// The settings of the folder's screens and the list of related items each
// selects (the rows of the main window's panes are the program's own).
std::span<const RelatedItemTypeRow> PowerSavingRelatedItems();    // this folder
std::span<const RelatedItemTypeRow> FrontPanelRelatedItems();     // frontpanel/
std::span<const RelatedItemTypeRow> KeyFunctionRelatedItems();    // keyfunction/
std::span<const RelatedItemTypeRow> EmergencyRelatedItems();      // emergency/
std::span<const RelatedItemTypeRow> PasswordRelatedItems();       // password/
std::span<const RelatedItemTypeRow> DirectChRelatedItems();       // directch/
std::span<const RelatedItemTypeRow> MobileDSubRelatedItems();     // mobiledsub/
std::span<const RelatedItemTypeRow> MiscRelatedItems();           // misc/
std::span<const RelatedItemTypeRow> ChAnnouncementRelatedItems(); // announcement/
// Registers those rows, as RegisterSettingsScreens does at start; registering
// twice changes nothing.
void RegisterSettingsRelatedItems();
