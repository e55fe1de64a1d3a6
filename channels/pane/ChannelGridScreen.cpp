/*
 * Declares that the channel grid can be printed and registers that under the channels/pane name at
 * start.
 */
#include "channels/pane/ChannelGridScreen.h"

#include "channels/pane/ChannelList.h"
#include "ui/screens/ScreenRegistry.h"

ScreenDescriptor ChannelGridScreen() {
    ScreenDescriptor screen;
    screen.prints = {PrintOf<ChannelList>(PrintListScreen::ChannelGrid)};
    return screen;
}

void RegisterChannelPaneScreens() {
    RegisterScreen(ChannelGridScreen(), "channels/pane");
}
