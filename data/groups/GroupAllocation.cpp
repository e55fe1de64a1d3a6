#include "data/groups/GroupAllocation.h"

#include "data/channels/AllocationBits.h"
#include "data/fields/DirectField.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneChannelList.h"

#include <algorithm>

namespace {

constexpr DirectField kListEntry = Word(27, 122688).Rows(2, kChannelListLength);
constexpr std::uint32_t kEmptyEntry = 0xFFFF;
constexpr int kMaxMembers = 1024;
// Product types without a limit of their own keep their counts.
constexpr int kNoMemberLimit = kMaxMembers;

// One position of the list: its entry and its scan bit.
struct ListSlot {
    std::uint32_t entry;
    int notScanned;
};

ListSlot ReadSlot(const RadioDataImage* image, int position) {
    return {ReadStoredField(kListEntry, image->bytes, static_cast<std::uint32_t>(position)),
            GetScanAllocBit(image, position)};
}

void WriteSlot(RadioDataImage* image, int position, const ListSlot& slot) {
    WriteStoredField(kListEntry, image->bytes, slot.entry, static_cast<std::uint32_t>(position));
    SetScanAllocBit(image, position, slot.notScanned);
}

constexpr ListSlot kFreedSlot{kEmptyEntry, 1};

int ChannelCount(const RadioDataImage* image) {
    return static_cast<int>(GetRadioInfoMaxCh(image));
}

int GroupCount(const RadioDataImage* image) {
    return static_cast<int>(GetRadioInfoMaxGroup(image));
}

// The stored count; a count above 1024 counts as 0.
int MemberCount(const RadioDataImage* image, int g) {
    return static_cast<int>(GetZoneMemberCount(image, g));
}

// Moves everything from the window's end d positions towards the list's end
// and frees the d positions that open up at the window's end.
void GrowWindow(RadioDataImage* image, int end, int d, int n) {
    if (n < end)
        return;
    for (int j = n - 1; j >= end; --j) {
        const ListSlot slot = ReadSlot(image, j);
        if (j + d < n)
            WriteSlot(image, j + d, slot);
        if (j < end + d)
            WriteSlot(image, j, kFreedSlot);
    }
}

// Drops the window's last |d| members and closes the gap; the positions freed
// at the end of the list become empty and not scanned.
void ShrinkWindow(RadioDataImage* image, int end, int d, int n) {
    const int newEnd = end + d;
    if (newEnd > n || newEnd < 0)
        return;
    for (int i = newEnd; i < n; ++i)
        WriteSlot(image, i, i - d < n ? ReadSlot(image, i - d) : kFreedSlot);
}

int MemberLimit(const RadioDataImage* image) {
    switch (GetRadioInfoProductType(image)) {
    case 0:
        return 32;
    case 2:
        return 16;
    default:
        return kNoMemberLimit;
    }
}

bool IsUsableMember(const RadioDataImage* image, std::uint32_t entry, int n) {
    return entry < static_cast<std::uint32_t>(n) && GetChAllocBit(image, static_cast<int>(entry)) == 0;
}

// Caps group g at the limit and empties its members that name no channel in
// use; returns the group's count afterwards.
int NormalizeGroup(RadioDataImage* image, int g, int start, int limit, int n) {
    int count = MemberCount(image, g);
    if (count > limit) {
        ResizeGroupMembers(image, g, count, limit);
        SetZoneMemberCount(image, g, static_cast<std::uint32_t>(limit));
        count = limit;
    }
    const int last = std::min(start + count, kChannelListLength);
    for (int p = start; p < last; ++p) {
        const auto row = static_cast<std::uint32_t>(p);
        if (!IsUsableMember(image, ReadStoredField(kListEntry, image->bytes, row), n))
            WriteStoredField(kListEntry, image->bytes, kEmptyEntry, row);
    }
    return count;
}

} // namespace

bool KeepsGroupsAsTheyAre(const RadioDataImage* image) {
    const std::uint32_t display = GetRadioInfoDisplayType(image);
    return display == 2 || display == 5 || display == 6;
}

void ResizeGroupMembers(RadioDataImage* image, int g, int oldCount, int newCount) {
    const int d = newCount - oldCount;
    if (d == 0 || g < 0 || g > GroupCount(image))
        return;
    const int end = GetZoneListStart(g + 1, image);
    const int n = ChannelCount(image);
    if (d > 0)
        GrowWindow(image, end, d, n);
    else
        ShrinkWindow(image, end, d, n);
}

void ClearGroupMembers(RadioDataImage* image, int g) {
    if (g < 0 || g >= kZoneCount)
        return;
    const int start = GetZoneListStart(g, image);
    const int last = std::min(start + MemberCount(image, g), kChannelListLength);
    for (int p = start; p < last; ++p)
        WriteStoredField(kListEntry, image->bytes, kEmptyEntry, static_cast<std::uint32_t>(p));
}

void NormalizeGroupAllocation(RadioDataImage* image) {
    if (KeepsGroupsAsTheyAre(image))
        return;
    const int limit = MemberLimit(image);
    const int groups = GroupCount(image);
    const int n = ChannelCount(image);
    int position = 0;
    for (int g = 0; g < groups; ++g)
        position += NormalizeGroup(image, g, std::min(position, kChannelListLength), limit, n);
    for (int p = position; p < kChannelListLength; ++p)
        WriteStoredField(kListEntry, image->bytes, kEmptyEntry, static_cast<std::uint32_t>(p));
    for (int c = n; c < kChannelListLength; ++c)
        SetChAllocBit(image, c, 1);
}
