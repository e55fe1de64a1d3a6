/*
 * Ties two commands, a menu entry and a print list item to CMarketingDlg, so that opening and
 * printing use the same dialog class.
 */
#include "settings/SettingsScreens.h"

#include "resources/ResourceIds.h"
#include "settings/marketing/CMarketingDlg.h"

// Marketing answers two commands; the menu lists the first.
ScreenDescriptor MarketingScreen() {
    ScreenDescriptor screen;
    screen.command = ID_COMMON_MARKETING;
    screen.moreCommands = {ID_COMMON_MARKETING_INFO};
    screen.makeDialog = DialogOf<CMarketingDlg>();
    screen.menu = {MenuSlot::Common, 90, "&Marketing"};
    screen.prints = {PrintOf<CMarketingDlg>(PrintListScreen::Marketing)};
    return screen;
}
