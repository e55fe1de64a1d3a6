/*
 * Ties one command id to the dialog it opens and to its entry in the Digital menu.
 */
#include "digital/DigitalScreens.h"

#include "digital/messages/CTextMessageDlg.h"
#include "resources/ResourceIds.h"

ScreenDescriptor TextMessageScreen() {
    ScreenDescriptor screen;
    screen.command = ID_DIGITAL_TEXT_MESSAGE;
    screen.makeDialog = DialogOf<CTextMessageDlg>();
    screen.menu = {MenuSlot::Digital, 30, "&Text Message"};
    return screen;
}
