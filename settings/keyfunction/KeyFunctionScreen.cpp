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
    // The key sets number their layouts in the key's first field.
    screen.helpTopics = {
        {13582128, "Hestara\\Common\\Key\\PortableLCD\\ASTR_PORTABLELCDPRESS_HOLD).htm"}, // layout 1
        {23580000, "Hestara/Common/Key/PORTABLEFULLDOT.htm"},                             // layout 2
    };
    return screen;
}
