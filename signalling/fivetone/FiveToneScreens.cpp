/*
 * Describes the three 5-tone screens to the program. Each function starts from the common
 * signalling descriptor for its command id, then adds the dialog to create, the menu entry and the
 * print entry, all naming the same dialog class.
 */
#include "signalling/SignallingScreens.h"

#include "resources/ResourceIds.h"
#include "signalling/fivetone/C5ToneCommonDlg.h"
#include "signalling/fivetone/C5ToneStatusDlg.h"
#include "signalling/fivetone/C5ToneTableDlg.h"

namespace {

// Passed as a function pointer and answered from the conditions given at the call, so the
// descriptor itself holds no state.
bool ShowsFiveToneStatus(const MenuConditions& conditions) {
    return conditions.fiveToneStatus;
}

} // namespace

ScreenDescriptor FiveToneCommonScreen() {
    ScreenDescriptor screen = SignallingScreen(ID_SIGNALING_5_TONE_COMMON);
    screen.makeDialog = DialogOf<C5ToneCommonDlg>();
    screen.menu = {MenuSlot::FiveTone, 10, "5-Tone &Common"};
    screen.prints = {PrintOf<C5ToneCommonDlg>(PrintListScreen::FiveToneCommon)};
    return screen;
}

ScreenDescriptor FiveToneTableScreen() {
    ScreenDescriptor screen = SignallingScreen(ID_SIGNALING_5_TONE_TABLE);
    screen.makeDialog = DialogOf<C5ToneTableDlg>();
    screen.menu = {MenuSlot::FiveTone, 20, "5-Tone &Table"};
    screen.prints = {PrintOf<C5ToneTableDlg>(PrintListScreen::FiveToneTable)};
    return screen;
}

ScreenDescriptor FiveToneStatusScreen() {
    ScreenDescriptor screen = SignallingScreen(ID_SIGNALING_5_TONE_STATUS);
    screen.makeDialog = DialogOf<C5ToneStatusDlg>();
    // The other two screens give no condition and leave that member at its default.
    screen.menu = {MenuSlot::FiveTone, 40, "5-Tone &Status", ShowsFiveToneStatus};
    screen.prints = {PrintOf<C5ToneStatusDlg>(PrintListScreen::FiveToneStatus)};
    return screen;
}
