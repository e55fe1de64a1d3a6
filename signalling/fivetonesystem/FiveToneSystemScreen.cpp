/*
 * Ties the four view classes of the 5-tone system screen to their pane numbers and describes the
 * screen by its dialog maker, menu entry, prints and help topic. Both functions use
 * kFiveToneSystemScreen: the views are registered under it and makeDialog passes it to
 * MakeFloatingScreen, so the two have to keep the same key.
 */
#include "signalling/SignallingScreens.h"

#include "resources/ResourceIds.h"
#include "signalling/fivetone/C5ToneSystemView2.h"
#include "signalling/fivetone/C5ToneSystemView3.h"
#include "signalling/fivetonesystem/C5ToneSystemView1.h"
#include "ui/floating/C5ToneSystemView4.h"
#include "ui/floating/FloatingScreens.h"

// A floating screen: its three views and the button bar.
void RegisterFiveToneSystemViews() {
    RegisterFloatingPaneView(kFiveToneSystemScreen, 0, RUNTIME_CLASS(C5ToneSystemView1));
    RegisterFloatingPaneView(kFiveToneSystemScreen, 1, RUNTIME_CLASS(C5ToneSystemView2));
    RegisterFloatingPaneView(kFiveToneSystemScreen, 2, RUNTIME_CLASS(C5ToneSystemView3));
    RegisterFloatingPaneView(kFiveToneSystemScreen, 3, RUNTIME_CLASS(C5ToneSystemView4));
}

ScreenDescriptor FiveToneSystemScreen() {
    ScreenDescriptor screen = SignallingScreen(ID_SIGNALING_5_TONE_SYSTEM);
    // Runs when the screen is opened, not when the descriptor is built, so the image copy and the
    // parent window come from that opening.
    screen.makeDialog = [](const ScreenOpening& opening) -> std::unique_ptr<CDialog> {
        return MakeFloatingScreen(kFiveToneSystemScreen, opening.copy, opening.parent);
    };
    screen.menu = {MenuSlot::FiveTone, 30, "5-Tone S&ystem"};
    screen.prints = {PrintOf<C5ToneSystemView1>(PrintListScreen::FiveToneSystem1),
                     PrintOf<C5ToneSystemView2>(PrintListScreen::FiveToneSystem2),
                     PrintOf<C5ToneSystemView3>(PrintListScreen::FiveToneSystem3)};
    // The third view's grid, column 73.
    screen.helpTopics = {{734061013, "Hestara\\Signal\\5T\\Sys\\decodecode1to16.htm"}};
    return screen;
}
