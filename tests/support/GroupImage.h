#pragma once
// Groups (zones) written into a test image the way the group screens store
// them: each group in use, its kind, its member count with channel-list
// entries after the members of the groups before it, and a tag number of
// its own (so that showing its tag writes nothing); the group count becomes
// the number of groups given.
#include "data/fields/DirectField.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneChannelList.h"
#include "data/image/RadioDataImage.h"

#include <cstdint>
#include <vector>

struct TestGroup {
    int kind;
    int members;
};

constexpr DirectField kTestGroupMemberCount = Word(25, 122052).Rows(16, 32);
constexpr DirectField kTestGroupTagNumber = Word(25, 122056).Rows(16, 32);
constexpr DirectField kTestGroupPri2Position = Word(25, 122050).Rows(16, 32);

inline void SetGroupMemberCount(RadioDataImage* image, int zone, std::uint32_t count) {
    WriteStoredField(kTestGroupMemberCount, image->bytes, count, static_cast<std::uint32_t>(zone));
}

// Members are channels 0, 1, 2, ... of each group in turn.
inline void SetGroups(RadioDataImage* image, const std::vector<TestGroup>& groups) {
    int zone = 0;
    int entry = 0;
    for (const TestGroup& group : groups) {
        const auto row = static_cast<std::uint32_t>(zone);
        SetZoneAllocation(image, zone, 0);
        SetZoneStatus(image, zone, static_cast<std::uint32_t>(group.kind));
        SetGroupMemberCount(image, zone, static_cast<std::uint32_t>(group.members));
        WriteStoredField(kTestGroupTagNumber, image->bytes, row, row);
        for (int k = 0; k < group.members && entry < kChannelListLength; ++k)
            SetChListEntry(image, entry++, static_cast<std::uint32_t>(k));
        ++zone;
    }
    WriteStoredField(kField_RadioInfoMaxGroup, image->bytes, static_cast<std::uint32_t>(groups.size()));
}

// The group's members become the channels given, in order, from its first entry.
inline void SetGroupMembers(RadioDataImage* image, int zone, const std::vector<int>& channels) {
    const int start = GetZoneListStart(zone, image);
    for (std::size_t k = 0; k < channels.size() && start + static_cast<int>(k) < kChannelListLength; ++k)
        SetChListEntry(image, start + static_cast<int>(k), static_cast<std::uint32_t>(channels[k]));
}

inline void SetGroupPri2Position(RadioDataImage* image, int zone, std::uint32_t position) {
    WriteStoredField(kTestGroupPri2Position, image->bytes, position, static_cast<std::uint32_t>(zone));
}
