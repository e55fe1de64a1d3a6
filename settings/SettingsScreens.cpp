/*
 * Enters the settings screens and their related items in the program's registries.
 * RegisterSettingsScreens is the single entry needed, as it registers the related items before the
 * screens.
 */
#include "settings/SettingsScreens.h"

#include "ui/related/RelatedItemRegistry.h"
#include "ui/screens/ScreenRegistry.h"

void RegisterSettingsRelatedItems() {
    for (std::span<const RelatedItemTypeRow> (*rows)() :
         {PowerSavingRelatedItems, FrontPanelRelatedItems, KeyFunctionRelatedItems, EmergencyRelatedItems,
          PasswordRelatedItems, DirectChRelatedItems, MobileDSubRelatedItems, MiscRelatedItems,
          ChAnnouncementRelatedItems})
        RegisterRelatedItemTypes(rows());
}

void RegisterSettingsScreens() {
    RegisterSettingsRelatedItems();
    // The list holds functions, so each descriptor is built just before it is registered. A screen
    // left out of it is not registered here.
    for (ScreenDescriptor (*describe)() :
         {HardwareScreen, OptionScreen, PowerSavingScreen, FrontPanelScreen, KeyFunctionScreen,
          EmergencyScreen, PasswordScreen, DirectChScreen, MobileDSubScreen, MiscScreen, ChAnnouncementScreen,
          MarketingScreen, VoteMenuScreen, LtrCommonScreen, LtrUnivIdListScreen})
        RegisterScreen(describe(), "settings");
}
