/*
 * Describes the two 2-tone screens: each descriptor joins a resource id to a dialog factory, a
 * place in the 2-tone menu and the classes that print it. The setting screen opens one dialog
 * class directly. The system screen opens by its floating-screen id instead, so its views must be
 * registered under that same id.
 */
#include "signalling/SignallingScreens.h"

#include "resources/ResourceIds.h"
#include "signalling/C2ToneSettingDlg.h"
#include "signalling/C2ToneSystemView1.h"
#include "signalling/C2ToneSystemView2.h"
#include "signalling/C2ToneSystemView3.h"
#include "ui/floating/C5ToneSystemView4.h"
#include "ui/floating/FloatingScreens.h"

ScreenDescriptor TwoToneSettingScreen() {
    ScreenDescriptor screen = SignallingScreen(ID_SIGNALING_2_TONE_SETTING);
    screen.makeDialog = DialogOf<C2ToneSettingDlg>();
    screen.menu = {MenuSlot::TwoTone, 10, "2-Tone &Setting"};
    screen.prints = {PrintOf<C2ToneSettingDlg>(PrintListScreen::TwoToneSetting)};
    return screen;
}

// A floating screen: its three views and the button bar.
void RegisterTwoToneSystemViews() {
    RegisterFloatingPaneView(kTwoToneSystemScreen, 0, RUNTIME_CLASS(C2ToneSystemView1));
    RegisterFloatingPaneView(kTwoToneSystemScreen, 1, RUNTIME_CLASS(C2ToneSystemView2));
    RegisterFloatingPaneView(kTwoToneSystemScreen, 2, RUNTIME_CLASS(C2ToneSystemView3));
    // This pane uses the 5-tone view class, so a change to that class shows on the 2-tone screen
    // too.
    RegisterFloatingPaneView(kTwoToneSystemScreen, 3, RUNTIME_CLASS(C5ToneSystemView4));
}

ScreenDescriptor TwoToneSystemScreen() {
    ScreenDescriptor screen = SignallingScreen(ID_SIGNALING_2_TONE_SYSTEM);
    screen.makeDialog = [](const ScreenOpening& opening) -> std::unique_ptr<CDialog> {
        return MakeFloatingScreen(kTwoToneSystemScreen, opening.copy, opening.parent);
    };
    screen.menu = {MenuSlot::TwoTone, 20, "2-Tone S&ystem"};
    // One entry for each of panes 0 to 2, in pane order; pane 3 prints nothing.
    screen.prints = {PrintOf<C2ToneSystemView1>(PrintListScreen::TwoToneSystem1),
                     PrintOf<C2ToneSystemView2>(PrintListScreen::TwoToneSystem2),
                     PrintOf<C2ToneSystemView3>(PrintListScreen::TwoToneSystem3)};
    return screen;
}
