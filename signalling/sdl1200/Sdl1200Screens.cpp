/*
 * Describes the three SDL1200 screens to the program: common settings, system list and call list.
 * Each function takes the base descriptor SignallingScreen returns for its command ID, then adds
 * the dialog factory, the menu entry and, where there is one, the print list or help topics.
 * Fields not assigned here keep what the base descriptor gave them.
 */
#include "signalling/SignallingScreens.h"

#include "resources/ResourceIds.h"
#include "signalling/sdl1200/CSDL1200AdvSysDlg.h"
#include "signalling/sdl1200/CSDL1200CallDlg.h"
#include "signalling/sdl1200/CSDL1200SysDlg.h"

namespace {

// Passed as a function with the System menu entry, so the answer comes from the conditions handed
// in at the call, not from when the descriptor was built.
bool ShowsSdl1200System(const MenuConditions& conditions) {
    return conditions.sdl1200System;
}

} // namespace

// The help topics cover ten ids: 6292121 to 6292125 open the call ID page and 6292131 to 6292135
// the call type page.
ScreenDescriptor Sdl1200CommonScreen() {
    ScreenDescriptor screen = SignallingScreen(ID_SIGNALING_SDL1200_COMMON);
    screen.makeDialog = DialogOf<CSDL1200SysDlg>();
    screen.menu = {MenuSlot::Sdl1200, 10, "SDL1200 &Common"};
    screen.prints = {PrintOf<CSDL1200SysDlg>(PrintListScreen::Sdl1200Common)};
    // The expert page's call rows; the help's index lists each twice.
    screen.helpTopics = {
        {6292121, "Hestara\\Signal\\SDL\\Common_Expert\\CALLIDNO.htm"},
        {6292122, "Hestara\\Signal\\SDL\\Common_Expert\\CALLIDNO.htm"},
        {6292123, "Hestara\\Signal\\SDL\\Common_Expert\\CALLIDNO.htm"},
        {6292124, "Hestara\\Signal\\SDL\\Common_Expert\\CALLIDNO.htm"},
        {6292125, "Hestara\\Signal\\SDL\\Common_Expert\\CALLIDNO.htm"},
        {6292131, "Hestara\\Signal\\SDL\\Common_Expert\\CALLTYPE.htm"},
        {6292132, "Hestara\\Signal\\SDL\\Common_Expert\\CALLTYPE.htm"},
        {6292133, "Hestara\\Signal\\SDL\\Common_Expert\\CALLTYPE.htm"},
        {6292134, "Hestara\\Signal\\SDL\\Common_Expert\\CALLTYPE.htm"},
        {6292135, "Hestara\\Signal\\SDL\\Common_Expert\\CALLTYPE.htm"},
        {6292121, "Hestara\\Signal\\SDL\\Common_Expert\\CALLIDNO.htm"},
        {6292122, "Hestara\\Signal\\SDL\\Common_Expert\\CALLIDNO.htm"},
        {6292123, "Hestara\\Signal\\SDL\\Common_Expert\\CALLIDNO.htm"},
        {6292124, "Hestara\\Signal\\SDL\\Common_Expert\\CALLIDNO.htm"},
        {6292125, "Hestara\\Signal\\SDL\\Common_Expert\\CALLIDNO.htm"},
        {6292131, "Hestara\\Signal\\SDL\\Common_Expert\\CALLTYPE.htm"},
        {6292132, "Hestara\\Signal\\SDL\\Common_Expert\\CALLTYPE.htm"},
        {6292133, "Hestara\\Signal\\SDL\\Common_Expert\\CALLTYPE.htm"},
        {6292134, "Hestara\\Signal\\SDL\\Common_Expert\\CALLTYPE.htm"},
        {6292135, "Hestara\\Signal\\SDL\\Common_Expert\\CALLTYPE.htm"},
    };
    return screen;
}

ScreenDescriptor Sdl1200SystemScreen() {
    ScreenDescriptor screen = SignallingScreen(ID_SIGNALING_SDL1200_SYSTEM);
    screen.makeDialog = DialogOf<CSDL1200AdvSysDlg>();
    // The one entry of the three that carries a condition; the Common and Call entries are given
    // none.
    screen.menu = {MenuSlot::Sdl1200, 20, "SDL1200 &System", ShowsSdl1200System};
    return screen;
}

ScreenDescriptor Sdl1200CallScreen() {
    ScreenDescriptor screen = SignallingScreen(ID_SIGNALING_SDL1200_CALL);
    screen.makeDialog = DialogOf<CSDL1200CallDlg>();
    // The ampersand marks the menu's access key. It stands before the first "l" because C and S
    // already serve Common and System in the same menu slot.
    screen.menu = {MenuSlot::Sdl1200, 30, "SDL1200 Ca&ll"};
    screen.prints = {PrintOf<CSDL1200CallDlg>(PrintListScreen::Sdl1200Call)};
    return screen;
}
