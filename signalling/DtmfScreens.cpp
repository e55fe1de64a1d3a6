/*
 * Describes the DTMF Dialing, DTMF ANI and DTMF Page screens for the screen registry. Each
 * function starts from SignallingScreen and adds the dialog to make, the menu entry and the print
 * entry; RegisterSignallingScreens calls them at start.
 */
#include "signalling/SignallingScreens.h"

#include "data/radio/RadioVariantRules.h"
#include "resources/ResourceIds.h"
#include "signalling/CDtmfAniDlg.h"
#include "signalling/CDtmfDialingDlg.h"
#include "signalling/CDtmfPageDlg.h"

namespace {

// The display types of group A have no DTMF paging.
bool PagesByDtmf(const MenuConditions& conditions) {
    // The image test comes first: without an image the answer is false and the display type is not
    // asked for.
    return conditions.image && !IsLcdTypeGroupA(conditions.image);
}

} // namespace

ScreenDescriptor DtmfDialingScreen() {
    ScreenDescriptor screen = SignallingScreen(ID_SIGNALING_DTMF_DIALING);
    screen.makeDialog = DialogOf<CDtmfDialingDlg>();
    screen.menu = {MenuSlot::Dtmf, 10, "&DTMF Dialing"};
    screen.prints = {PrintOf<CDtmfDialingDlg>(PrintListScreen::DtmfDialing)};
    return screen;
}

ScreenDescriptor DtmfAniScreen() {
    ScreenDescriptor screen = SignallingScreen(ID_SIGNALING_DTMF_ANI);
    screen.makeDialog = DialogOf<CDtmfAniDlg>();
    screen.menu = {MenuSlot::Dtmf, 20, "DTMF &ANI"};
    screen.prints = {PrintOf<CDtmfAniDlg>(PrintListScreen::DtmfAni)};
    return screen;
}

ScreenDescriptor DtmfPageScreen() {
    ScreenDescriptor screen = SignallingScreen(ID_SIGNALING_DTMF_PAGE);
    screen.makeDialog = DialogOf<CDtmfPageDlg>();
    screen.menu = {MenuSlot::Dtmf, 30, "DTMF &Page", PagesByDtmf};
    screen.prints = {PrintOf<CDtmfPageDlg>(PrintListScreen::DtmfPage)};
    return screen;
}
