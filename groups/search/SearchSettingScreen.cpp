/*
 * Describes the search setting screen to the program: its command, the dialog behind it, its
 * Channel menu entry and its printout.
 */
#include "groups/GroupScreens.h"

#include "groups/search/CSearchSettingDlg.h"
#include "resources/ResourceIds.h"

ScreenDescriptor SearchSettingScreen() {
    ScreenDescriptor screen;
    screen.command = ID_CHANNEL_SEARCH_SETTING;
    screen.makeDialog = DialogOf<CSearchSettingDlg>();
    screen.menu = {MenuSlot::Channel, 30, "S&earch Setting"};
    screen.prints = {PrintOf<CSearchSettingDlg>(PrintListScreen::SearchSetting)};
    return screen;
}
