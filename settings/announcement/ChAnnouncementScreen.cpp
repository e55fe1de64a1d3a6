/*
 * Describes the CH Announcement screen by its menu command and the dialog class made for it.
 */
#include "settings/SettingsScreens.h"

#include "resources/ResourceIds.h"
#include "settings/announcement/CCHAnnouncementDlg.h"

ScreenDescriptor ChAnnouncementScreen() {
    ScreenDescriptor screen;
    screen.command = ID_COMMON_CH_ANNOUNCEMENT;
    screen.makeDialog = DialogOf<CCHAnnouncementDlg>();
    return screen;
}
