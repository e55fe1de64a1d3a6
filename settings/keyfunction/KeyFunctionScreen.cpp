#include "settings/SettingsScreens.h"

#include "resources/ResourceIds.h"
#include "settings/keyfunction/CKeyFunctionDlg.h"
#include "settings/keyfunction/KeyFunctionDialogMaker.h"

// The command opens the key set of the radio's product type; the printed
// document shows the portable key set for every radio.
ScreenDescriptor KeyFunctionScreen() {
    ScreenDescriptor screen;
    screen.command = ID_COMMON_KEY_FUNCTION;
    screen.makeDialog = [](const ScreenOpening& opening) {
        return MakeKeyFunctionDialog(opening.copy, opening.parent);
    };
    screen.menu = {MenuSlot::Common, 40, "&Key Function"};
    screen.prints = {PrintOf<CKeyFunctionDlg>(PrintListScreen::KeyFunction)};
    return screen;
}
