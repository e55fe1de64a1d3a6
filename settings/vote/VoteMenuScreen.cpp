/*
 * Describes the Vote Menu screen by pairing its menu command with its dialog's maker.
 */
#include "settings/SettingsScreens.h"

#include "resources/ResourceIds.h"
#include "settings/vote/CVoteMenuDlg.h"

ScreenDescriptor VoteMenuScreen() {
    ScreenDescriptor screen;
    screen.command = ID_COMMON_VOTE_MENU;
    screen.makeDialog = DialogOf<CVoteMenuDlg>();
    return screen;
}
