/*
 * Describes the power saving dialog for the screen registry: the command that opens it, how it is
 * made, its menu entry and its print.
 */
#include "settings/SettingsScreens.h"

#include "resources/ResourceIds.h"
#include "settings/CPowerSavingDlg.h"

ScreenDescriptor PowerSavingScreen() {
    ScreenDescriptor screen;
    screen.command = ID_COMMON_POWER_SAVING;
    screen.makeDialog = DialogOf<CPowerSavingDlg>();
    screen.menu = {MenuSlot::Common, 20, "&Power Saving"};
    screen.prints = {PrintOf<CPowerSavingDlg>(PrintListScreen::PowerSaving)};
    return screen;
}
