/*
 * Describes the Miscellaneous screen in one record: the command, the dialog it opens, its menu
 * entry, its print and its help topic.
 */
#include "settings/SettingsScreens.h"

#include "resources/ResourceIds.h"
#include "settings/misc/CMiscDlg.h"

ScreenDescriptor MiscScreen() {
    ScreenDescriptor screen;
    screen.command = ID_COMMON_MISCELLANEOUS;
    screen.makeDialog = DialogOf<CMiscDlg>();
    screen.menu = {MenuSlot::Common, 80, "M&iscellaneous"};
    screen.prints = {PrintOf<CMiscDlg>(PrintListScreen::Miscellaneous)};
    screen.helpTopics = {{6112121, "Hestara\\Common\\Misc\\KPRLINK.htm"}};
    return screen;
}
