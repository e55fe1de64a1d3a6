#include "data/groups/ZoneMemberPositions.h"

#include "data/fields/DirectField.h"
#include "data/groups/ZoneChannelList.h"

namespace {

constexpr DirectField kZonePri2Position = Word(25, 122050).Rows(16, kZoneCount);
constexpr std::uint32_t kNoPosition = 0xFFFF;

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

std::uint32_t GetZonePri2Position(const RadioDataImage* image, int zone) {
    if (!IsZone(zone))
        return kNoPosition;
    return ReadStoredField(kZonePri2Position, image->bytes, static_cast<std::uint32_t>(zone));
}
