/*
 * Holds a single borrowed host pointer, null until one is set.
 */
#include "channels/pane/ChannelPaneHost.h"

namespace {
ChannelPaneHost* g_host = nullptr;
}

ChannelPaneHost* GetChannelPaneHost() {
    return g_host;
}
void SetChannelPaneHost(ChannelPaneHost* host) {
    g_host = host;
}
