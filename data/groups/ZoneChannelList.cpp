/*
 * Finds each zone's window in the shared channel list and reads, writes and restores zone names. A
 * window has no stored start: it follows from the counts of the zones before it, so changing one
 * count shifts the windows of all later zones. Names lie in the custom tags, reached through the
 * tag number in the zone record or, while that names none, through the tag with the zone's own
 * number. Only the storing functions write that number.
 */
#include "data/groups/ZoneChannelList.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/image/TagNames.h"
#include "data/image/TagText.h"

#include <algorithm>

namespace {

constexpr const DirectField& kZoneTagNumber = kField_ZoneTagNumber;
constexpr std::uint32_t kEmptyEntry = 0xFFFF;
constexpr int kZoneTagWidth = 8;
constexpr std::uint16_t kGroupRecordsId = 25;
constexpr std::uint16_t kChannelListId = 27;

bool IsZone(int z) {
    return z >= 0 && z < kZoneCount;
}

// The zone's custom-tag number; a zone without one is given custom tag z.
int ResolveZoneTagNumber(RadioDataImage* image, int z) {
    const auto row = static_cast<std::uint32_t>(z);
    const int tag = ZoneTagSlot(image, z);
    // Only a missing number is replaced; a zone that already names a custom tag goes on using it.
    if (ReadStoredField(kZoneTagNumber, image->bytes, row) >= kNoCustomTag)
        WriteStoredField(kZoneTagNumber, image->bytes, static_cast<std::uint32_t>(tag), row);
    return tag;
}

} // namespace

int ZoneTagSlot(const RadioDataImage* image, int z) {
    if (!IsZone(z))
        return -1;
    const std::uint32_t stored = ReadStoredField(kZoneTagNumber, image->bytes, static_cast<std::uint32_t>(z));
    return stored >= kNoCustomTag ? z : static_cast<int>(stored);
}

int GetZoneListStart(int n, const RadioDataImage* image) {
    std::uint32_t start = 0;
    // With counts 10, 20 and 5, zone 2 begins at 30. The walk stops once the sum reaches 1024, and
    // the result is capped there because the last count added may overshoot.
    for (int z = 0; z < std::min(n, kZoneCount) && start < kChannelListLength; ++z)
        start += GetZoneMemberCount(image, z);
    return static_cast<int>(std::min<std::uint32_t>(start, kChannelListLength));
}

int GetZoneChannelCount(int z, const RadioDataImage* image) {
    if (image == nullptr || !IsZone(z))
        return 0;
    return static_cast<int>(GetZoneMemberCount(image, z));
}

std::string GetZoneTagText(RadioDataImage* image, int z) {
    if (!IsZone(z))
        return {};
    std::uint8_t name[kTagNameSize] = {};
    const int length = GetCustomTagText(image, ZoneTagSlot(image, z), name);
    return PadText(length, name, kZoneTagWidth);
}

int SetZoneTagText(int z, RadioDataImage* image, const std::string& text) {
    if (!IsZone(z))
        return 0;
    std::uint8_t coded[kTagTextBytes];
    EncodeTagText(text, coded);
    // The length passed is that of the original text, not of the coded buffer, so an overlong text
    // can still be recognised by the store.
    return SetCustomTagText(image, ResolveZoneTagNumber(image, z), coded, static_cast<int>(text.size()));
}

ZoneTagBytes GetZoneTagBytes(const RadioDataImage* image, int z) {
    ZoneTagBytes bytes;
    bytes.name.fill(0xFF);
    if (!IsZone(z))
        return bytes;
    // The number is taken raw, not resolved, so that putting it back also restores the state of a
    // zone that had no tag.
    bytes.number = ReadStoredField(kZoneTagNumber, image->bytes, static_cast<std::uint32_t>(z));
    if (const std::uint8_t* name = CustomTagBytes(image, ZoneTagSlot(image, z)))
        std::copy(name, name + kTagNameSize, bytes.name.begin());
    return bytes;
}

void SetZoneTagBytes(RadioDataImage* image, int z, const ZoneTagBytes& bytes) {
    if (!IsZone(z))
        return;
    WriteStoredField(kZoneTagNumber, image->bytes, bytes.number, static_cast<std::uint32_t>(z));
    // Follows the same rule as ZoneTagSlot, so the bytes go back to the very tag they were read
    // from: with number 3968 or more that is custom tag z.
    const int tag = bytes.number >= kNoCustomTag ? z : static_cast<int>(bytes.number);
    if (std::uint8_t* name = CustomTagBytes(image, tag))
        std::copy(bytes.name.begin(), bytes.name.end(), name);
}

void RemoveChannelFromZones(int c, RadioDataImage* image) {
    if (c < 0 || c >= kChannelListLength)
        return;
    const auto zonesInUse = static_cast<int>(GetRadioInfoMaxGroup(image));
    std::uint32_t start = 0;
    for (int z = 0; z < zonesInUse && start < kChannelListLength; ++z) {
        // The window is cut at the end of the list: a start of 1000 with a count of 50 ends at
        // 1024, not 1050.
        const std::uint32_t end =
            std::min<std::uint32_t>(start + GetZoneMemberCount(image, z), kChannelListLength);
        // Goes through the whole window without stopping at a match, since a channel may be listed
        // more than once. The entries are emptied in place, so no other member changes its
        // position.
        for (std::uint32_t i = start; i < end; ++i) {
            if (ReadStoredField(kField_ChListEntry, image->bytes, i) == static_cast<std::uint32_t>(c))
                WriteStoredField(kField_ChListEntry, image->bytes, kEmptyEntry, i);
        }
        start = end;
    }
}
