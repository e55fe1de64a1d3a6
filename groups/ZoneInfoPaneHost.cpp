/*
 * Holds the one installed host pointer, null until set and never deleted here.
 */
#include "groups/ZoneInfoPaneHost.h"

namespace {

ZoneInfoPaneHost* g_zoneInfoPaneHost = nullptr;

} // namespace

ZoneInfoPaneHost* GetZoneInfoPaneHost() {
    return g_zoneInfoPaneHost;
}

void SetZoneInfoPaneHost(ZoneInfoPaneHost* host) {
    g_zoneInfoPaneHost = host;
}
