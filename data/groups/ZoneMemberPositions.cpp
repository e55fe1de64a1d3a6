/*
 * Turns a zone position into an index of the channel list and tells which positions are barred by
 * the limit of sixteen members.
 */
#include "data/groups/ZoneMemberPositions.h"

#include "data/fields/FieldDescriptor.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneQueries.h"

namespace {

constexpr ImageFieldDescriptor kSixteenMembers{1, 160, 1, 0x30, 0};
constexpr int kSixteen = 16;

bool IsZone(int zone) {
    return zone >= 0 && zone < kZoneCount;
}

} // namespace

int GetZoneListIndex(const RadioDataImage* image, int zone, int position) {
    if (!IsZone(zone) || position < 0)
        return -1;
    const int index = GetZoneListStart(zone, image) + position;
    // In a zone starting at 1020, position 3 is entry 1023, the last one, and position 4 gives -1.
    return index < kChannelListLength ? index : -1;
}

std::uint32_t GetSixteenMemberFlag(const RadioDataImage* image) {
    return ReadImageField(kSixteenMembers, image, 0, 0);
}

bool IsPositionPastSixteen(const RadioDataImage* image, int zone, int position) {
    // Positions 0 to 15 are never barred, whatever the flag and the zone kind.
    return position >= kSixteen && (GetSixteenMemberFlag(image) == 1 || IsZoneKind4(zone, image));
}
