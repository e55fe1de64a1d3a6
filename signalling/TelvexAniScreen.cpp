/*
 * Describes the Telvex ANI screen on top of SignallingScreen: its dialog, its menu entry and its
 * print entry.
 */
#include "signalling/SignallingScreens.h"

#include "resources/ResourceIds.h"
#include "signalling/CTelvexAniDlg.h"

ScreenDescriptor TelvexAniScreen() {
    ScreenDescriptor screen = SignallingScreen(ID_SIGNALING_TELVEX_ANI);
    screen.makeDialog = DialogOf<CTelvexAniDlg>();
    screen.menu = {MenuSlot::Telvex, 10, "Telvex &ANI"};
    screen.prints = {PrintOf<CTelvexAniDlg>(PrintListScreen::TelvexAni)};
    return screen;
}
