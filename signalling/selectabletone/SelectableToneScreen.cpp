/*
 * Ties the selectable tone menu command to its screen descriptor, whose makeDialog then produces
 * the dialog.
 */
#include "signalling/SignallingScreens.h"

#include "resources/ResourceIds.h"
#include "signalling/selectabletone/CSelectableToneDlg.h"

ScreenDescriptor SelectableToneScreen() {
    ScreenDescriptor screen = SignallingScreen(ID_SIGNALING_SELECTABLE_TONE);
    screen.makeDialog = DialogOf<CSelectableToneDlg>();
    return screen;
}
