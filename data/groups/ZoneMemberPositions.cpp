#include "data/groups/ZoneMemberPositions.h"

#include "data/groups/ZoneChannelList.h"

namespace {

bool IsZone(int zone) {
    return zone >= 0 && zone < kZoneCount;
}

} // namespace

int GetZoneListIndex(const RadioDataImage* image, int zone, int position) {
    if (!IsZone(zone) || position < 0)
        return -1;
    const int index = GetZoneListStart(zone, image) + position;
    return index < kChannelListLength ? index : -1;
}
