// Group windows in the shared channel list: resizing, clearing and the
// normalisation a write applies.
#include "data/groups/GroupAllocation.h"
#include "data/channels/AllocationBits.h"
#include "data/image/RadioImageHolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Tests how group windows in the channel list are resized, cleared and normalised, working on a
// whole radio image through written-out offsets. A group stores a member count but no start: its
// window begins where the counts of the groups before it add up, so a changed count moves the
// windows behind it. SetUp gives an image with the widest limits, a test narrows them, lays out
// groups whose entries and scan bits can be recognised, and runs the function. The result is then
// compared slot by slot, or byte by byte with a copy of the image taken before the call.
constexpr std::uint32_t kGroupRecords = 122048;
constexpr std::uint32_t kChannelList = 122688;
constexpr std::uint32_t kChannelAlloc = 122560;
// The four areas lie end to end: 122048 + 32 * 16 = 122560, + 128 = 122688, + 1024 * 2 = 124736,
// and 128 bytes of scan bits close the range.
constexpr std::uint32_t kScanAllocEnd = 124736 + 128;
constexpr std::uint32_t kEmpty = 0xFFFF;

class GroupAllocation : public ::testing::Test {
protected:
    // The reset has to come first, since the channel bits and the limits are written over what it
    // leaves.
    void SetUp() override {
        ResetRadioImage(image);
        std::memset(image->bytes + kChannelAlloc, 0, 128); // every channel in use
        SetRadio(0, 0, 32, 1024);
    }
    // Max CH takes a word because 1024 does not fit into one byte, as the group limit does.
    void SetRadio(int product, int display, int maxGroup, int maxCh) {
        image->bytes[119200] = static_cast<std::uint8_t>(product);
        image->bytes[119213] = static_cast<std::uint8_t>(display);
        image->bytes[119206] = static_cast<std::uint8_t>(maxGroup);
        PutWord(119208, static_cast<std::uint32_t>(maxCh));
    }
    // Low byte first: 1024 is stored as 00 04.
    void PutWord(std::uint32_t offset, std::uint32_t value) {
        image->bytes[offset] = static_cast<std::uint8_t>(value);
        image->bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    std::uint32_t Word(std::uint32_t offset) const {
        return image->bytes[offset] | image->bytes[offset + 1] << 8;
    }
    // The count is the word at byte 4 of a 16-byte record, so the one of group 1 lies at 122068.
    void SetCount(int g, std::uint32_t count) { PutWord(kGroupRecords + 16 * g + 4, count); }
    std::uint32_t Count(int g) const { return Word(kGroupRecords + 16 * g + 4); }
    std::uint32_t Entry(int p) const { return Word(kChannelList + 2 * p); }
    // Groups 0.. with the given counts; entries are 100 + position, and every
    // third position is not scanned, so moves of both can be followed.
    void Layout(const std::vector<std::uint32_t>& counts) {
        // p runs on across the groups, which packs the windows without gaps. It stops at 1024
        // while the counts are still stored in full, so a test can ask for more members than the
        // list holds.
        int p = 0;
        for (std::size_t g = 0; g < counts.size(); ++g) {
            SetCount(static_cast<int>(g), counts[g]);
            for (std::uint32_t j = 0; j < counts[g] && p < 1024; ++j, ++p) {
                PutWord(kChannelList + 2 * p, 100 + p);
                SetScanAllocBit(image, p, p % 3 == 0);
            }
        }
    }
    // The (entry, scan bit) pairs of positions first .. first + count - 1.
    std::vector<std::pair<std::uint32_t, int>> Slots(int first, int count) const {
        std::vector<std::pair<std::uint32_t, int>> out;
        for (int p = first; p < first + count; ++p)
            out.emplace_back(Entry(p), GetScanAllocBit(image, p));
        return out;
    }
    // fromEntry is the position a slot had in Layout, not where it lies now: Expected(10, 8) means
    // entries 110 to 117 with the scan bits they were given, wherever they have moved.
    static std::vector<std::pair<std::uint32_t, int>> Expected(int fromEntry, int count) {
        std::vector<std::pair<std::uint32_t, int>> out;
        for (int p = fromEntry; p < fromEntry + count; ++p)
            out.emplace_back(100 + p, p % 3 == 0);
        return out;
    }
    // A set scan bit means not scanned, so a freed slot is the empty entry together with a 1.
    static std::vector<std::pair<std::uint32_t, int>> Freed(int count) {
        return std::vector<std::pair<std::uint32_t, int>>(static_cast<std::size_t>(count), {kEmpty, 1});
    }
    // True when no byte outside the group records, the allocation bits, the
    // channel list and the scan bits differs from the copy.
    bool OnlyGroupAreasDiffer(const RadioImageHolder& before) const {
        const auto* a = before.Image()->bytes;
        const auto* b = image->bytes;
        return std::memcmp(a, b, kGroupRecords) == 0 &&
               std::memcmp(a + kScanAllocEnd, b + kScanAllocEnd, RadioDataImage::kSize - kScanAllocEnd) == 0;
    }
    // Must stay declared before image, which is initialised from it.
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
};

TEST_F(GroupAllocation, ShrinkingMovesLaterGroupsUpWithTheirScanBits) {
    SetRadio(0, 0, 32, 64);
    Layout({10, 5, 3});
    // Six slots go: old positions 10 to 17 land on 4 to 11, and 12 to 17 become free.
    ResizeGroupMembers(image, 0, 10, 4);
    EXPECT_EQ(Slots(0, 4), Expected(0, 4));
    EXPECT_EQ(Slots(4, 8), Expected(10, 8)); // groups 1 and 2, six positions earlier
    EXPECT_EQ(Slots(12, 6), Freed(6));
    EXPECT_EQ(Count(0), 10u); // the caller stores the new count
}

TEST_F(GroupAllocation, GrowingOpensEmptyUnscannedPositionsAndDropsWhatFallsOff) {
    SetRadio(0, 0, 32, 10);
    Layout({3, 2, 5}); // exactly fills the 10 channels
    // Group 1 starts at 3 and grows by three, so 5 to 7 open up. Group 2 moves from 5 to 8, where
    // Max CH 10 leaves room for two of its five members.
    ResizeGroupMembers(image, 1, 2, 5);
    EXPECT_EQ(Slots(0, 5), Expected(0, 5));
    EXPECT_EQ(Slots(5, 3), Freed(3));
    EXPECT_EQ(Slots(8, 2), Expected(5, 2)); // group 2 moved on; its last three fell off
}

TEST_F(GroupAllocation, ResizesThatHaveNothingToDoChangeNothing) {
    SetRadio(0, 0, 4, 64);
    Layout({4, 4, 4, 4, 4, 4});
    const RadioImageHolder before(holder);
    ResizeGroupMembers(image, 5, 4, 8); // beyond the group count
    ResizeGroupMembers(image, 1, 4, 4);
    EXPECT_EQ(std::memcmp(before.Image()->bytes, image->bytes, RadioDataImage::kSize), 0);
}

TEST_F(GroupAllocation, ResizesOfAFullListStayInsideIt) {
    Layout({600, 400, 24});
    const RadioImageHolder before(holder);
    // Group 1 would move from 600 to 1000, where only 24 slots are left for its 400 members.
    ResizeGroupMembers(image, 0, 600, 1000);
    EXPECT_EQ(Slots(1000, 24), Expected(600, 24));
    ResizeGroupMembers(image, 2, 24, 1);
    // The old size is an argument and not read from the record: the 1000 given here was never
    // stored.
    ResizeGroupMembers(image, 0, 1000, 1);
    EXPECT_TRUE(OnlyGroupAreasDiffer(before));
}

TEST_F(GroupAllocation, ClearingEmptiesOnlyTheGroupsWindow) {
    Layout({3, 4, 2});
    // Group 1 owns slots 3 to 6. Its count has to stay, or group 2 would be looked for at 3
    // instead of 7.
    ClearGroupMembers(image, 1);
    EXPECT_EQ(Slots(0, 3), Expected(0, 3));
    for (int p = 3; p < 7; ++p)
        EXPECT_EQ(Entry(p), kEmpty);
    EXPECT_EQ(GetScanAllocBit(image, 3), 1);
    EXPECT_EQ(GetScanAllocBit(image, 4), 0); // scan bits stay
    EXPECT_EQ(Slots(7, 2), Expected(7, 2));
    EXPECT_EQ(Count(1), 4u);
}

TEST_F(GroupAllocation, NormalisingLeavesDisplayTypesTwoFiveAndSixAlone) {
    for (int display : {2, 5, 6}) {
        SetRadio(2, display, 32, 512);
        // With display type 0 the 20 members would be cut to 16, and entry 900 lies beyond Max CH
        // 512, so a call that did not stop early would show.
        Layout({20, 3});
        PutWord(kChannelList, 900);
        const RadioImageHolder before(holder);
        NormalizeGroupAllocation(image);
        EXPECT_EQ(std::memcmp(before.Image()->bytes, image->bytes, RadioDataImage::kSize), 0) << display;
    }
}

TEST_F(GroupAllocation, NormalisingCapsGroupsOfProductTypeTwoAtSixteen) {
    SetRadio(2, 0, 2, 512);
    Layout({20, 3});
    // The cut takes four slots, so group 1 goes from 20 to 16. Four is no multiple of three, so
    // scan bits left behind would not match Expected.
    NormalizeGroupAllocation(image);
    EXPECT_EQ(Count(0), 16u);
    EXPECT_EQ(Slots(0, 16), Expected(0, 16));
    EXPECT_EQ(Slots(16, 3), Expected(20, 3)); // group 1 moved up
    EXPECT_EQ(Entry(19), kEmpty);
}

TEST_F(GroupAllocation, NormalisingCapsProductTypeZeroAtThirtyTwoAndLeavesOthers) {
    SetRadio(0, 0, 1, 1024);
    Layout({40});
    NormalizeGroupAllocation(image);
    EXPECT_EQ(Count(0), 32u);
    SetRadio(1, 0, 1, 1024);
    // Laid out again because the first call has already cut the count to 32.
    Layout({40});
    NormalizeGroupAllocation(image);
    EXPECT_EQ(Count(0), 40u);
}

TEST_F(GroupAllocation, NormalisingEmptiesUnusableMembersAndCleansTheTail) {
    SetRadio(0, 0, 2, 512);
    // Group 0 has slots 0 to 3 and group 1 slots 4 to 6, so each gets one unusable member below.
    // These are emptied in place, which is why the counts stay 4 and 3.
    Layout({4, 3});
    PutWord(kChannelList + 2 * 1, 600); // beyond Max CH
    PutWord(kChannelList + 2 * 5, 7);
    SetChAllocBit(image, 7, 1);       // channel 7 not in use
    PutWord(kChannelList + 2 * 9, 3); // behind the last group
    NormalizeGroupAllocation(image);
    EXPECT_EQ(Entry(1), kEmpty);
    EXPECT_EQ(Entry(5), kEmpty);
    EXPECT_EQ(Entry(0), 100u);
    EXPECT_EQ(Entry(6), 106u);
    EXPECT_EQ(Count(0), 4u);
    EXPECT_EQ(Count(1), 3u);
    for (int p = 7; p < 1024; ++p)
        ASSERT_EQ(Entry(p), kEmpty) << p;
    // SetUp cleared all channel bits, so those set from 512 on come from the call, which marks the
    // channels past Max CH as not in use.
    for (int c = 0; c < 1024; ++c)
        ASSERT_EQ(GetChAllocBit(image, c), c >= 512 || c == 7) << c;
}

TEST_F(GroupAllocation, CountsBeyondTheListNeverReachPastIt) {
    SetRadio(1, 0, 32, 1024); // no cap: the counts stand as stored
    // Group 0 fills slots 0 to 699 and group 1 gets 324 of its 700 before the list ends; the
    // groups after them start past it.
    Layout({700, 700, 700});
    for (int g = 3; g < 32; ++g)
        SetCount(g, 1000);
    const RadioImageHolder before(holder);
    NormalizeGroupAllocation(image);
    EXPECT_TRUE(OnlyGroupAreasDiffer(before));
    // Slot 900 names channel 1000, still below Max CH, and so keeps its entry.
    EXPECT_EQ(Entry(900), 1000u);
    EXPECT_EQ(Entry(1023), kEmpty); // names channel 1123
}

} // namespace
