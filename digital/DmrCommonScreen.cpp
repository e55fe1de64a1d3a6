/*
 * Describes the Digital Common screen by naming CDmrCommonDlg twice, once as the dialog to open
 * and once as the source of its printout.
 */
#include "digital/DigitalScreens.h"

#include "digital/CDmrCommonDlg.h"
#include "resources/ResourceIds.h"

ScreenDescriptor DmrCommonScreen() {
    ScreenDescriptor screen;
    screen.command = ID_DIGITAL_DMR_COMMON;
    screen.makeDialog = DialogOf<CDmrCommonDlg>();
    screen.menu = {MenuSlot::Digital, 10, "&Digital Common"};
    screen.prints = {PrintOf<CDmrCommonDlg>(PrintListScreen::DigitalCommon)};
    return screen;
}
