/*
 * Describes how the Hardware screen is reached and built: its command, its place in the Common
 * menu, its printed page, and a factory that creates the dialog from the opening's values.
 */
#include "settings/SettingsScreens.h"

#include "resources/ResourceIds.h"
#include "settings/hardware/CHardwareDlg.h"

// Hardware compares the PLL reference of its copy with the document's.
ScreenDescriptor HardwareScreen() {
    ScreenDescriptor screen;
    screen.command = ID_COMMON_HARDWARE;
    screen.makeDialog = [](const ScreenOpening& opening) -> std::unique_ptr<CDialog> {
        return std::make_unique<CHardwareDlg>(opening.copy, opening.parent, opening.working);
    };
    screen.menu = {MenuSlot::Common, 10, "&Hardware"};
    screen.prints = {PrintOf<CHardwareDlg>(PrintListScreen::Hardware)};
    return screen;
}
