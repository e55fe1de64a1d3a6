#include "settings/SettingsScreens.h"

#include "ui/screens/ScreenRegistry.h"

void RegisterSettingsScreens() {
    for (ScreenDescriptor (*describe)() :
         {HardwareScreen, OptionScreen, PowerSavingScreen, FrontPanelScreen, KeyFunctionScreen,
          EmergencyScreen, PasswordScreen, DirectChScreen, MobileDSubScreen, MiscScreen, ChAnnouncementScreen,
          MarketingScreen, VoteMenuScreen, LtrCommonScreen, LtrUnivIdListScreen})
        RegisterScreen(describe());
}
