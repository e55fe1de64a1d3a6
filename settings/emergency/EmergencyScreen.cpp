/*
 * Describes the Emergency screen as one value: command, dialog, menu entry and printout, with
 * CEmergencyAdvDlg serving both display and print.
 */
#include "settings/SettingsScreens.h"

#include "resources/ResourceIds.h"
#include "settings/emergency/CEmergencyAdvDlg.h"

ScreenDescriptor EmergencyScreen() {
    ScreenDescriptor screen;
    screen.command = ID_COMMON_EMERGENCY;
    screen.makeDialog = DialogOf<CEmergencyAdvDlg>();
    screen.menu = {MenuSlot::Common, 50, "&Emergency"};
    screen.prints = {PrintOf<CEmergencyAdvDlg>(PrintListScreen::Emergency)};
    return screen;
}
