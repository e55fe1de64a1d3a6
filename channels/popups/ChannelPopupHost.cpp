/*
 * Keeps the one shared host pointer, null until set and never deleted here.
 */
#include "channels/popups/ChannelPopupHost.h"

namespace {

ChannelPopupHost* g_host = nullptr;

} // namespace

ChannelPopupHost* GetChannelPopupHost() {
    return g_host;
}

void SetChannelPopupHost(ChannelPopupHost* host) {
    g_host = host;
}
