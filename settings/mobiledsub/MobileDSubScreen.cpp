/*
 * Ties the Mobile D-SUB 15 menu command to the dialog class that it opens.
 */
#include "settings/SettingsScreens.h"

#include "resources/ResourceIds.h"
#include "settings/mobiledsub/CMobileDSubDlg.h"

ScreenDescriptor MobileDSubScreen() {
    ScreenDescriptor screen;
    screen.command = ID_COMMON_MOBILE_D_SUB_15;
    screen.makeDialog = DialogOf<CMobileDSubDlg>();
    return screen;
}
