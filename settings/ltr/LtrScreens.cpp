/*
 * Describes the two LTR settings screens, pairing each menu command with a maker for its dialog,
 * so callers need not know the dialog classes.
 */
#include "settings/SettingsScreens.h"

#include "resources/ResourceIds.h"
#include "settings/ltr/CLtrCommonDlg.h"
#include "settings/ltr/CLtrUnivIdListDlg.h"

ScreenDescriptor LtrCommonScreen() {
    ScreenDescriptor screen;
    screen.command = ID_LTR_COMMON;
    screen.makeDialog = DialogOf<CLtrCommonDlg>();
    return screen;
}

ScreenDescriptor LtrUnivIdListScreen() {
    ScreenDescriptor screen;
    screen.command = ID_LTR_UNIVERSAL_ID_LIST;
    screen.makeDialog = DialogOf<CLtrUnivIdListDlg>();
    return screen;
}
