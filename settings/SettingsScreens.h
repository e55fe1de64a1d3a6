#pragma once
// The settings screens of the Common menu, each described in its own folder.
#include "ui/screens/ScreenDescriptor.h"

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
