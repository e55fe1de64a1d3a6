/*
 * Reads the PRI-2 position from the zone's record, one word in each 16-byte record, after checking
 * the zone number.
 */
#include "data/groups/ZonePri2Position.h"

#include "data/fields/DirectField.h"
#include "data/groups/ZoneChannelList.h"

namespace {

constexpr DirectField kZonePri2Position = Word(25, 122050).Rows(16, kZoneCount);
constexpr std::uint32_t kNoPosition = 0xFFFF;

} // namespace

std::uint32_t GetZonePri2Position(const RadioDataImage* image, int zone) {
    if (zone < 0 || zone >= kZoneCount)
        return kNoPosition;
    return ReadStoredField(kZonePri2Position, image->bytes, static_cast<std::uint32_t>(zone));
}
