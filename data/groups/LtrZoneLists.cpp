/*
 * Maps a group and a position to the place where the image keeps the member, and passes the access
 * on to the field functions. LTR group members and scan flags share one flat index over all
 * groups, while LTR RF members are split between two areas by group number. Neither zone nor
 * position is checked here, so callers have to keep them in range.
 */
#include "data/groups/LtrZoneLists.h"

#include "data/fields/settings/FlashAreaFields.h"

namespace {

constexpr int kFirstExtZone = 8;
constexpr int kChannelsPerUnit = 8;

// Zone 2, position 5 gives 32 * 2 + 5 = 69. Position 32 of a zone would already be position 0 of
// the next one, so positions must stay within 0-31.
int Index(int zone, int position) {
    return kLtrGroupZonePositions * zone + position;
}

} // namespace

std::uint32_t GetLtrGroupZoneMember(const RadioDataImage* image, int zone, int position) {
    return GetFlashLtrGroupZoneMember(image, Index(zone, position));
}

void SetLtrGroupZoneMember(RadioDataImage* image, int zone, int position, std::uint32_t row) {
    SetFlashLtrGroupZoneMember(image, Index(zone, position), row);
}

std::uint32_t GetLtrGroupRevertPosition(const RadioDataImage* image, int zone) {
    return GetLtrGroupZoneRevert(image, zone);
}

void SetLtrGroupRevertPosition(RadioDataImage* image, int zone, std::uint32_t position) {
    SetLtrGroupZoneRevert(image, zone, position);
}

std::uint32_t GetLtrGroupScanSkip(const RadioDataImage* image, int zone, int position) {
    return GetLtrGroupZoneBit(image, static_cast<std::uint32_t>(Index(zone, position)));
}

void SetLtrGroupScanSkip(RadioDataImage* image, int zone, int position, std::uint32_t skip) {
    SetLtrGroupZoneBit(image, static_cast<std::uint32_t>(Index(zone, position)), skip);
}

std::uint32_t GetLtrRfListMember(const RadioDataImage* image, int zone, int position) {
    // The reader and the writer must split at the same zone, or a member would be stored in one
    // area and looked up in the other.
    return zone < kFirstExtZone ? GetLtrRfZoneMember(image, zone, position)
                                : GetLtrRfZoneMemberExt(image, zone, position);
}

void SetLtrRfListMember(RadioDataImage* image, int zone, int position, std::uint32_t channel) {
    if (zone < kFirstExtZone)
        SetLtrRfZoneMember(image, zone, position, channel);
    else
        SetLtrRfZoneMemberExt(image, zone, position, channel);
}

std::uint32_t GetLtrRfHomePosition(const RadioDataImage* image, int zone) {
    return GetFlashLtrRfZoneHome(image, zone);
}

void SetLtrRfHomePosition(RadioDataImage* image, int zone, std::uint32_t position) {
    SetFlashLtrRfZoneHome(image, zone, position);
}

int LtrRfChannelLimit(const RadioDataImage* image) {
    const int limit = kChannelsPerUnit * static_cast<int>(GetFlashMaxChannelsDiv8(image));
    // A stored 32 gives 256 channels, but a stored 64 gives 512 and is reported as 640.
    return limit == 512 ? 640 : limit;
}
