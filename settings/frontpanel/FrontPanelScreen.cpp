/*
 * Describes the Front Panel screen to the program: its command, its menu slot, the dialog it opens
 * and the list it prints.
 */
#include "settings/SettingsScreens.h"

#include "resources/ResourceIds.h"
#include "settings/frontpanel/CFrontPanelDlg.h"

ScreenDescriptor FrontPanelScreen() {
    ScreenDescriptor screen;
    screen.command = ID_COMMON_FRONT_PANEL;
    screen.makeDialog = DialogOf<CFrontPanelDlg>();
    screen.menu = {MenuSlot::Common, 30, "&Front Panel"};
    screen.prints = {PrintOf<CFrontPanelDlg>(PrintListScreen::FrontPanel)};
    return screen;
}
