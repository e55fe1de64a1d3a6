/*
 * Answers questions about zones and their members and keeps the stored zone and position
 * selection. Most member access goes through GetZoneListEntry, which adds the position to the
 * zone's computed start and shields the end of the list. The searches build on it, walking zones
 * in ascending order up to the radio's Max Group and passing over empty ones, while the LTR
 * searches look at all 32 zones and pick them by kind. Failed searches report the kNo... values,
 * which the selection functions store as they are.
 */
#include "data/groups/ZoneQueries.h"

#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/AreaField.h"
#include "data/fields/DirectField.h"
#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/FlashAreaFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/LtrZoneLists.h"
#include "data/groups/ZoneChannelList.h"
#include "data/types/DataTypeRegistry.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kLtrRfZoneSlots = 32;
constexpr std::size_t kLtrRfZoneKeep = 16;
constexpr std::uint32_t kLtrGroupLimit = 250;
constexpr DirectField kZonePri2Position = Word(25, 122050).Rows(16, kZoneCount);

// The position of the channel among the zone's members, or kNoPosition.
std::uint32_t FindInZone(const RadioDataImage* image, int zone, std::uint32_t channel) {
    const int count = GetZoneChannelCount(zone, image);
    // The first match wins, so a channel listed twice in a zone is found at its lower position.
    for (int k = 0; k < count; ++k) {
        if (GetZoneListEntry(image, zone, k) == channel)
            return static_cast<std::uint32_t>(k);
    }
    return kNoPosition;
}

} // namespace

int GetZoneCountLimit(const RadioDataImage* image) {
    return static_cast<int>(GetRadioInfoMaxGroup(image));
}

bool IsZoneEmpty(const RadioDataImage* image, int zone) {
    // The allocation value works in reverse: 0 means the zone is in use.
    return GetZoneAllocation(image, zone) != 0;
}

std::uint32_t GetZoneListEntry(const RadioDataImage* image, int zone, int k) {
    const int index = GetZoneListStart(zone, image) + k;
    // Counts may add up to more than the list holds, so a position within the zone's count can
    // still lie past entry 1023; it reads as no channel.
    if (k < 0 || index >= kChannelListLength)
        return kNoChannel;
    return ReadStoredField(kField_ChListEntry, image->bytes, static_cast<std::uint32_t>(index));
}

void SetZoneListEntry(RadioDataImage* image, int zone, int k, std::uint32_t channel) {
    const int index = GetZoneListStart(zone, image) + k;
    // A position without an entry is skipped silently, matching what GetZoneListEntry reports for
    // it.
    if (k >= 0 && index < kChannelListLength)
        SetChListEntry(image, index, channel);
}

int GetStoredZone(const RadioDataImage* image) {
    return static_cast<int>(GetCommonByte5(image));
}

std::uint32_t GetStoredPosition(const RadioDataImage* image) {
    return GetCommonWord6(image);
}

std::uint32_t GetZonePri2Position(const RadioDataImage* image, int zone) {
    if (zone < 0 || zone >= kZoneCount)
        return kNoPosition;
    return ReadStoredField(kZonePri2Position, image->bytes, static_cast<std::uint32_t>(zone));
}

void SetZonePri2Position(RadioDataImage* image, int zone, std::uint32_t position) {
    if (zone >= 0 && zone < kZoneCount)
        WriteStoredField(kZonePri2Position, image->bytes, position, static_cast<std::uint32_t>(zone));
}

// Zone and position only make sense together, so they are written as a pair.
void SetStoredSelection(RadioDataImage* image, int zone, std::uint32_t position) {
    SetCommonByte5(image, static_cast<std::uint32_t>(zone));
    SetCommonWord6(image, position);
}

int GetZoneKind(int zone, const RadioDataImage* image) {
    if (zone < 0 || zone >= kZoneCount)
        return 255;
    return static_cast<int>(GetZoneStatus(image, zone));
}

bool IsZoneKind4(int zone, const RadioDataImage* image) {
    return GetZoneKind(zone, image) == kZoneKindTrunk;
}

int GetShownZoneKind(int zone, const RadioDataImage* image) {
    // A zone whose status the image does not hold counts as conventional instead of showing
    // whatever the bytes contain. Zones outside 0-31 still get 255 from GetZoneKind.
    if (zone >= 0 && zone < kZoneCount &&
        !HoldsFieldRow(image, kField_ZoneStatus, static_cast<std::uint32_t>(zone)))
        return kZoneKindConventional;
    return GetZoneKind(zone, image);
}

int FindFirstListZone(const RadioDataImage* image) {
    for (int zone = 0; zone < kZoneCount; ++zone) {
        const int kind = GetShownZoneKind(zone, image);
        if (kind == kZoneKindConventional || kind == kZoneKindTrunk || kind == kZoneKindDigitalSearch)
            return zone;
    }
    return -1;
}

std::uint32_t GetSelectedChannel(const RadioDataImage* image) {
    const int zone = GetStoredZone(image);
    const std::uint32_t position = GetStoredPosition(image);
    // The position is checked while still unsigned, before the cast to int, so the stored marker
    // for no position ends here too.
    if (zone >= kZoneCount || position >= static_cast<std::uint32_t>(kChannelListLength))
        return kNoChannel;
    return GetZoneListEntry(image, zone, static_cast<int>(position));
}

void SetZoneChannelSelection(int conventional, RadioDataImage* image, std::uint32_t channel) {
    if (conventional == 0) {
        // With conventional 0 the zone byte carries the channel number itself and no position is
        // stored. The byte holds at most 255, so channel 300 is stored as 0.
        if (channel == kNoChannel)
            SetStoredSelection(image, kNoZone, kNoPosition);
        else
            SetStoredSelection(image, channel > 255 ? 0 : static_cast<int>(channel), kNoPosition);
        return;
    }
    std::uint32_t position = kNoPosition;
    int zone = kNoZone;
    // No channel is not searched for: positions past the end of the list read as that same value
    // and could pass for a match.
    if (channel != kNoChannel)
        FindChannelInZones(image, channel, &position, &zone);
    SetStoredSelection(image, zone, position);
}

void FindChannelInZones(const RadioDataImage* image, std::uint32_t channel, std::uint32_t* position,
                        int* zone) {
    *position = kNoPosition;
    *zone = kNoZone;
    const int zones = GetZoneCountLimit(image);
    for (int z = 0; z < zones; ++z) {
        // An empty zone may still have a count and old entries, which must not be found.
        if (IsZoneEmpty(image, z))
            continue;
        const std::uint32_t found = FindInZone(image, z, channel);
        if (found != kNoPosition) {
            *position = found;
            *zone = z;
            return;
        }
    }
}

// Both outputs are set to kNoZone first, so a caller sees a failed search in either of them. The
// lowest zone and slot naming the value win.
void FindLtrGroupSlot(const RadioDataImage* image, std::uint32_t value, int* zone, int* slot) {
    *zone = kNoZone;
    *slot = kNoZone;
    if (value == kNoChannel)
        return;
    for (int z = 0; z < kZoneCount; ++z) {
        if (GetZoneKind(z, image) != kZoneKindLtr)
            continue;
        for (int s = 0; s < kLtrGroupZonePositions; ++s) {
            if (GetLtrGroupZoneMember(image, z, s) == value) {
                *zone = z;
                *slot = s;
                return;
            }
        }
    }
}

bool IsInLtrGroup(std::uint32_t value, const RadioDataImage* image) {
    // Rows end at 249. Without this test the value 255, which marks an empty position, would be
    // found in the first LTR zone with a free position.
    if (value >= kLtrGroupLimit)
        return false;
    int zone = kNoZone;
    int slot = kNoZone;
    FindLtrGroupSlot(image, value, &zone, &slot);
    return zone != kNoZone;
}

bool HasProgrammedChannel(const RadioDataImage* image) {
    const int zones = GetZoneCountLimit(image);
    const auto channels = static_cast<std::uint32_t>(ChannelSlotCount(image));
    for (int z = 0; z < zones; ++z) {
        if (IsZoneEmpty(image, z))
            continue;
        const int count = GetZoneChannelCount(z, image);
        for (int k = 0; k < count; ++k) {
            const std::uint32_t channel = GetZoneListEntry(image, z, k);
            // The range test comes first so that an empty entry never reaches the allocation bits.
            // One listed channel in use is enough.
            if (channel < channels && GetChAllocBit(image, static_cast<int>(channel)) == 0)
                return true;
        }
    }
    return false;
}

bool HoldsProgrammedChannelBlocks(const RadioDataImage* image) {
    // All four data types are needed; a single absent one makes the answer false.
    for (std::uint16_t id : {5, 25, 26, 27}) {
        if (!image->Holds(id))
            return false;
    }
    return true;
}

void PackLtrRfZoneMembers(int zone, RadioDataImage* image) {
    if (zone < 0 || zone >= kZoneCount)
        return;
    // Members are collected before anything is written, because the writing loop overwrites slots
    // that are still to be read otherwise. Members in slots 0, 3 and 4 end up in 0, 1 and 2 in the
    // same order; after the sixteenth, further members are dropped.
    std::vector<std::uint32_t> members;
    for (int slot = 0; slot < kLtrRfZoneSlots; ++slot) {
        const std::uint32_t member = GetLtrRfListMember(image, zone, slot);
        if (member != kNoChannel && members.size() < kLtrRfZoneKeep)
            members.push_back(member);
    }
    for (int slot = 0; slot < kLtrRfZoneSlots; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        // Slots behind the kept members are emptied, or the moved members would remain there a
        // second time.
        SetLtrRfListMember(image, zone, slot, index < members.size() ? members[index] : kNoChannel);
    }
}
