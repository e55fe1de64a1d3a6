/*
 * Holds the one host pointer shared by the program; it is not owned here.
 */
#include "channels/info/ChannelInfoPaneHost.h"

namespace {

ChannelInfoPaneHost* g_channelInfoPaneHost = nullptr;

} // namespace

ChannelInfoPaneHost* GetChannelInfoPaneHost() {
    return g_channelInfoPaneHost;
}

void SetChannelInfoPaneHost(ChannelInfoPaneHost* host) {
    g_channelInfoPaneHost = host;
}
