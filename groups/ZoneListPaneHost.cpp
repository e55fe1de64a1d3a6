/*
 * Keeps one host pointer that is never deleted here, null at start.
 */
#include "groups/ZoneListPaneHost.h"

namespace {
ZoneListPaneHost* g_host = nullptr;
}

ZoneListPaneHost* GetZoneListPaneHost() {
    return g_host;
}
void SetZoneListPaneHost(ZoneListPaneHost* host) {
    g_host = host;
}
