/*
 * Maps two function keys to commands sent synchronously to the main window; the answer says
 * whether the key matched, even with no main window to receive it.
 */
#include "ui/panes/RadioKeys.h"

#include "platform/sys/core/VirtualKeyCodes.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/CWnd.h"
#include "resources/ResourceIds.h"

bool SendRadioKeyCommand(WPARAM key) {
    const UINT command = key == VK_F9 ? ID_RADIO_UPLOAD : key == VK_F12 ? ID_RADIO_DOWNLOAD : 0;
    if (command == 0)
        return false;
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_COMMAND, command);
    return true;
}
