/*
 * Brings the zone lists, the empty flags and the stored selection into line with the channel slots
 * in use, changing the image in place and keeping nothing between calls. The slot limit and the
 * unused bit decide which LTR RF list entries survive; the zones' own member lists decide the
 * empty flags and whether a selected channel still has a zone. ValidateZoneSelection refreshes the
 * flags before it searches, since the search passes over empty zones.
 */
#include "data/groups/ZoneSelectionRules.h"

#include "data/groups/LtrZoneLists.h"

#include "data/channels/ChannelRecord.h"
#include "data/fields/AreaField.h"
#include "data/fields/settings/FlashAreaFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneQueries.h"

#include <algorithm>

namespace {

constexpr AreaField kChannelFlags = Flash(78, 0).Rows(1, 128);
constexpr AreaField kPowerOnChannelLow = Flash(1, 259);
constexpr AreaField kPowerOnChannelHigh = Flash(1, 260);
constexpr AreaField kPowerOnGroup = Flash(1, 209);
constexpr int kListSlots = 32;
constexpr int kLastSlot = 1023;
constexpr std::uint32_t kPowerOnPosition = 0x00FF;
constexpr std::uint32_t kLtrGroupLimit = 250;
constexpr std::uint16_t kRadioInfoId = 5;
constexpr std::uint16_t kCommonId = 14;
constexpr std::uint16_t kGroupStatusId = 25;
constexpr std::uint16_t kChannelListId = 27;

// The entry 0xFFFF needs no test of its own: it lies above the slot limit, which is at most 1024.
bool KeepListEntry(const RadioDataImage* image, int list, int j) {
    const int limit = std::min(ChannelSlotCount(image), GetZoneChannelCount(list, image));
    const std::uint32_t entry = GetLtrRfListMember(image, list, j);
    return j < limit && entry < static_cast<std::uint32_t>(GetChannelSlotLimit(image)) &&
           !IsChannelSlotUnused(image, entry);
}

bool ZoneHasMember(const RadioDataImage* image, int zone) {
    const int count = GetZoneChannelCount(zone, image);
    for (int k = 0; k < count; ++k) {
        if (GetZoneListEntry(image, zone, k) != kNoChannel)
            return true;
    }
    return false;
}

// Zone 0 is left out, so its flag stays as stored even when it has no member; zones from the zone
// count on are marked empty without a look at their lists.
void UpdateEmptyFlags(RadioDataImage* image) {
    const int zones = GetZoneCountLimit(image);
    for (int zone = 1; zone < kZoneCount; ++zone) {
        const bool empty = zone >= zones || !ZoneHasMember(image, zone);
        SetZoneAllocation(image, zone, empty ? 1 : 0);
    }
}

} // namespace

// Max CH 512 gives 640, so a list entry of 600 can stay; 256 gives 256.
int GetChannelSlotLimit(const RadioDataImage* image) {
    const int maximum = ChannelSlotCount(image);
    return maximum == 512 ? 640 : maximum;
}

bool IsChannelSlotUnused(const RadioDataImage* image, std::uint32_t channel) {
    if (channel > static_cast<std::uint32_t>(kLastSlot))
        return true;
    // Eight channels share a byte, the lowest in the highest bit: channel 10 is bit 5 of row 1.
    // The test above keeps the row below 128.
    const std::uint32_t bits = ReadAreaField(kChannelFlags, image, channel / 8);
    return ((bits >> (7 - channel % 8)) & 1) != 0;
}

void NormalizeChannelLists(RadioDataImage* image) {
    const int zones = GetZoneCountLimit(image);
    for (int list = 0; list < kZoneCount; ++list) {
        for (int j = 0; j < kListSlots; ++j) {
            if (list >= zones || !KeepListEntry(image, list, j))
                SetLtrRfListMember(image, list, j, kNoChannel);
        }
    }
}

void ClearChannelsAboveMax(RadioDataImage* image) {
    // A limit of 640 marks slots 640 to 1023; a limit of 1024 marks none.
    for (int slot = GetChannelSlotLimit(image); slot <= kLastSlot; ++slot)
        SetFlashChannelFlag(image, static_cast<std::uint32_t>(slot), 1);
}

bool IsChannelInAnyZone(std::uint32_t channel, const RadioDataImage* image) {
    if (channel == kNoChannel)
        return false;
    const int zones = GetZoneCountLimit(image);
    for (int zone = 0; zone < zones; ++zone) {
        const int count = std::min(ChannelSlotCount(image), GetZoneChannelCount(zone, image));
        for (int k = 0; k < count; ++k) {
            if (GetZoneListEntry(image, zone, k) == channel)
                return true;
        }
    }
    return false;
}

int ValidateZoneSelection(RadioDataImage* image) {
    // A blank decides nothing: a blank channel list would mark every group
    // not used, a blank count cut them to a count nobody set.
    if (!image->HoldsAll({kRadioInfoId, kGroupStatusId, kChannelListId}))
        return GetStoredZone(image);
    UpdateEmptyFlags(image);
    if (!image->Holds(kCommonId))
        return GetStoredZone(image);
    const int stored = GetStoredZone(image);
    const std::uint32_t position = GetStoredPosition(image);
    if (stored >= kZoneCount || position >= static_cast<std::uint32_t>(kChannelListLength))
        return stored;
    const std::uint32_t channel = GetZoneListEntry(image, stored, static_cast<int>(position));
    if (channel == kNoChannel)
        return stored;
    // Returns 0 here although the stored zone is now 255, so the result differs from a later
    // GetStoredZone.
    if (!IsChannelInAnyZone(channel, image)) {
        SetStoredSelection(image, kNoZone, kNoPosition);
        return 0;
    }
    std::uint32_t foundPosition = kNoPosition;
    int foundZone = kNoZone;
    FindChannelInZones(image, channel, &foundPosition, &foundZone);
    // A first hit in the stored zone leaves the position alone: a stored 5 stays even when the
    // zone also lists the channel at 2.
    if (foundZone != stored)
        SetStoredSelection(image, foundZone, foundPosition);
    return GetStoredZone(image);
}

void DeriveZoneChannelSelection(RadioDataImage* image) {
    // A high byte of 1 and a low byte of 44 give channel 300.
    const std::uint32_t channel =
        ReadAreaField(kPowerOnChannelHigh, image) * 256 + ReadAreaField(kPowerOnChannelLow, image);
    const std::uint32_t group = ReadAreaField(kPowerOnGroup, image);
    if (channel < static_cast<std::uint32_t>(ChannelSlotCount(image)) &&
        !IsChannelSlotUnused(image, channel) && IsChannelInAnyZone(channel, image)) {
        SetStoredSelection(image, GetStoredZone(image), kPowerOnPosition);
        return;
    }
    SetStoredSelection(image, kNoZone, kNoPosition);
    // The group value itself becomes the zone: 12, held by some LTR zone, stores zone 12 with no
    // position. A value of 250 or more, or one no LTR zone holds, stores zone 255 with position
    // 255.
    if (group < kLtrGroupLimit && IsInLtrGroup(group, image))
        SetStoredSelection(image, static_cast<int>(group), kNoPosition);
    else
        SetStoredSelection(image, kNoZone, kPowerOnPosition);
}
