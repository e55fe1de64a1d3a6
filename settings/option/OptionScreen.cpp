/*
 * Describes the Option screen by its command and its dialog factory, setting nothing else.
 */
#include "settings/SettingsScreens.h"

#include "resources/ResourceIds.h"
#include "settings/option/COptionDlg.h"

ScreenDescriptor OptionScreen() {
    ScreenDescriptor screen;
    screen.command = ID_COMMON_OPTION;
    screen.makeDialog = DialogOf<COptionDlg>();
    return screen;
}
