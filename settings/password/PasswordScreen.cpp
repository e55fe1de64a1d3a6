/*
 * Describes the Password screen: its command, dialog, place in the Common menu and print entry.
 * The ampersand makes "w" the menu's access key.
 */
#include "settings/SettingsScreens.h"

#include "resources/ResourceIds.h"
#include "settings/password/CPasswordDlg.h"

ScreenDescriptor PasswordScreen() {
    ScreenDescriptor screen;
    screen.command = ID_COMMON_PASSWORD;
    screen.makeDialog = DialogOf<CPasswordDlg>();
    screen.menu = {MenuSlot::Common, 60, "Pass&word"};
    screen.prints = {PrintOf<CPasswordDlg>(PrintListScreen::Password)};
    return screen;
}
