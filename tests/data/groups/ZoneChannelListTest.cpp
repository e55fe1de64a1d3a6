// Zone member lists in the one channel list, zone names and the allocation
// bit arrays.
#include "data/groups/ZoneChannelList.h"
#include "data/channels/AllocationBits.h"
#include "data/image/RadioImageHolder.h"
#include "data/image/TagNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Tests zone member lists, zone names and the allocation bits against raw offsets. A zone stores a
// count and no start, and its list begins after the usable counts before it, so removing a channel
// blanks entries instead of closing the gap. A name is reached through a tag number in the zone's
// record, while its text lies in the separate tag buffer. The tests write counts, entries and
// numbers as raw words, call the functions and read the bytes back.
constexpr std::uint32_t kZoneRecords = 122048;
constexpr std::uint32_t kChannelList = 122688;
constexpr std::uint32_t kMaxGroup = 119206;
// An offset into the tag buffer, not the image; each tag from here on takes 32 bytes.
constexpr std::size_t kCustomTags = 4096;

class ZoneChannelList : public ::testing::Test {
protected:
    // Also called in the middle of a test to start over, so it has to restore both buffers and not
    // count on a new fixture.
    void SetUp() override {
        ResetRadioImage(image);
        std::memset(holder.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
    }
    void PutWord(std::uint32_t offset, std::uint32_t value) {
        image->bytes[offset] = static_cast<std::uint8_t>(value);
        image->bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    std::uint32_t Word(std::uint32_t offset) const {
        return image->bytes[offset] | image->bytes[offset + 1] << 8;
    }
    // Zone counts from zone 0 on; every other zone keeps 0xFFFF (counts 0).
    void SetCounts(const std::vector<std::uint32_t>& counts) {
        // Writes only the word at byte 4 of each 16-byte record; the tag number at byte 8 stays as
        // it is.
        for (std::size_t z = 0; z < counts.size(); ++z)
            PutWord(kZoneRecords + 16 * static_cast<std::uint32_t>(z) + 4, counts[z]);
    }
    void SetEntries(const std::vector<std::uint32_t>& entries) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            PutWord(kChannelList + 2 * static_cast<std::uint32_t>(i), entries[i]);
    }
    std::vector<std::uint32_t> Entries(std::size_t count) const {
        std::vector<std::uint32_t> out;
        for (std::size_t i = 0; i < count; ++i)
            out.push_back(Word(kChannelList + 2 * static_cast<std::uint32_t>(i)));
        return out;
    }
    const std::uint8_t* CustomTag(int tag) const { return holder.Tags()->bytes + kCustomTags + 32 * tag; }
    // Must stay declared before image, which is initialised from it.
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
};

TEST_F(ZoneChannelList, StartsSumTheCountsBeforeTheZone) {
    SetCounts({3, 2, 2000, 4});
    EXPECT_EQ(GetZoneListStart(0, image), 0);
    EXPECT_EQ(GetZoneListStart(3, image), 5); // a count above 1024 counts 0
    EXPECT_EQ(GetZoneListStart(4, image), 9);
    // Past the last zone the start is the total of all counts, here 3 + 2 + 0 + 4.
    EXPECT_EQ(GetZoneListStart(40, image), 9);
    EXPECT_EQ(GetZoneChannelCount(1, image), 2);
    EXPECT_EQ(GetZoneChannelCount(2, image), 0);
    EXPECT_EQ(GetZoneChannelCount(32, image), 0);
    EXPECT_EQ(GetZoneChannelCount(0, nullptr), 0);

    // Each count is usable by itself, but together they make 3072, so the sum needs its own cap.
    SetCounts({1024, 1024, 1024});
    EXPECT_EQ(GetZoneChannelCount(1, image), 1024);
    EXPECT_EQ(GetZoneListStart(3, image), 1024); // never past the list
}

TEST_F(ZoneChannelList, RemovingAChannelEmptiesItsEntriesAndKeepsTheCounts) {
    // Two zones in use cover slots 0 to 4. Slot 5 belongs to zone 2 and so keeps its channel 5.
    image->bytes[kMaxGroup] = 2;
    SetCounts({3, 2, 1});
    SetEntries({5, 7, 5, 9, 5, 5});
    RemoveChannelFromZones(5, image);
    EXPECT_EQ(Entries(6), (std::vector<std::uint32_t>{0xFFFF, 7, 0xFFFF, 9, 0xFFFF, 5})); // zone 2 not in use
    // An emptied entry still takes up its slot; a lower count for zone 0 would move the start of
    // zone 1 away from 3.
    EXPECT_EQ(GetZoneChannelCount(0, image), 3);
    EXPECT_EQ(GetZoneChannelCount(1, image), 2);

    // Channels run from 0 to 1023, so both calls must leave the list alone.
    RemoveChannelFromZones(1024, image);
    RemoveChannelFromZones(-1, image);
    EXPECT_EQ(Entries(6), (std::vector<std::uint32_t>{0xFFFF, 7, 0xFFFF, 9, 0xFFFF, 5}));
}

TEST_F(ZoneChannelList, RemovalWalksAllZonesWhenMaxGroupIsOutOfRangeAndSkipsBadCounts) {
    for (std::uint8_t maxGroup : {0, 33}) {
        // The first pass empties the entries, so the second limit needs a new image.
        SetUp();
        image->bytes[kMaxGroup] = maxGroup;
        SetCounts({1, 1500, 1});
        // The third entry belongs to zone 31, so it is emptied only if the walk goes through all
        // 32 zones.
        PutWord(kZoneRecords + 16 * 31 + 4, 1);
        SetEntries({8, 8, 8});
        RemoveChannelFromZones(8, image);
        // Zone 1's count is skipped, zone 2 starts at 1, zone 31 at 2.
        EXPECT_EQ(Entries(3), (std::vector<std::uint32_t>{0xFFFF, 0xFFFF, 0xFFFF})) << int(maxGroup);
    }
}

TEST_F(ZoneChannelList, RemovalNeverPassesTheLastEntry) {
    // Zone 1 starts at 1000 and claims 1000 entries, of which 24 lie in the list. A walk by count
    // alone would run on into the scan bits.
    SetCounts({1000, 1000});
    SetEntries(std::vector<std::uint32_t>(1024, 3));
    PutWord(kChannelList + 2048, 3); // first bytes of the scan allocation, right after the list
    RemoveChannelFromZones(3, image);
    EXPECT_EQ(Entries(1024), std::vector<std::uint32_t>(1024, 0xFFFF));
    EXPECT_EQ(Word(kChannelList + 2048), 3u);
}

TEST_F(ZoneChannelList, ZoneNamesResolveTheirTagNumber) {
    const std::uint8_t name[] = {'N', 'O', 'R', 'T', 'H'};
    // Tag 4 is written directly, so zone 4 can find this text only by falling back to its own
    // index.
    ASSERT_EQ(SetCustomTagText(image, 4, name, 5), 1);
    EXPECT_EQ(GetZoneTagText(image, 4), "NORTH   "); // tag number 0xFFFF reads tag 4
    EXPECT_EQ(Word(kZoneRecords + 16 * 4 + 8), 0xFFFFu) << "reading stores no number";
    EXPECT_EQ(SetZoneTagText(4, image, "SOUTH"), 1);
    EXPECT_EQ(Word(kZoneRecords + 16 * 4 + 8), 4u) << "the first name stored does";

    // A number already stored is kept and decides where the text goes. Only the characters are
    // written, in capitals; the 0xFF after them reads back as spaces.
    PutWord(kZoneRecords + 8, 3967);
    EXPECT_EQ(SetZoneTagText(0, image, "west"), 1);
    EXPECT_EQ(Word(kZoneRecords + 8), 3967u);
    EXPECT_EQ(std::vector<std::uint8_t>(CustomTag(3967), CustomTag(3967) + 5),
              (std::vector<std::uint8_t>{'W', 'E', 'S', 'T', 0xFF}));
    EXPECT_EQ(GetZoneTagText(image, 0), "WEST    ");

    // One character more than a tag's 32 bytes. The text is not cut to fit, and the call still
    // returns 1.
    EXPECT_EQ(SetZoneTagText(5, image, std::string(33, 'A')), 1); // too long: a blank name
    EXPECT_EQ(std::vector<std::uint8_t>(CustomTag(5), CustomTag(5) + 32),
              std::vector<std::uint8_t>(32, 0xFF));
    EXPECT_EQ(GetZoneTagText(image, 5), "        ");

    // 32 is one past the last zone.
    EXPECT_EQ(GetZoneTagText(image, 32), "");
    EXPECT_EQ(SetZoneTagText(32, image, "X"), 0);
}

TEST_F(ZoneChannelList, AllocationBitsChangeOnlyTheirBit) {
    std::memset(image->bytes + 122560, 0, 128);
    // Bits count from the low end: channel 33 is byte 33 / 8 = 4 and bit 33 % 8 = 1, so mask 0x02
    // at 122560 + 4.
    EXPECT_EQ(SetChAllocBit(image, 33, 1), 1);
    EXPECT_EQ(image->bytes[122564], 0x02);
    EXPECT_EQ(GetChAllocBit(image, 33), 1);
    EXPECT_EQ(GetChAllocBit(image, 32), 0);
    EXPECT_EQ(SetChAllocBit(image, 33, 0), 1);
    EXPECT_EQ(image->bytes[122564], 0x00);
    // A flag other than 0 sets just the one bit, whatever its value. Channel 1023 is bit 7 of the
    // last byte, 122560 + 127.
    for (int flag : {2, -1}) {
        EXPECT_EQ(SetChAllocBit(image, 1023, flag), 1);
        EXPECT_EQ(image->bytes[122687], 0x80);
        // Cleared again so that the next flag has to set the bit itself.
        SetChAllocBit(image, 1023, 0);
    }
    EXPECT_EQ(SetChAllocBit(image, 1024, 1), 0);
    EXPECT_EQ(GetChAllocBit(image, -1), 0);
    EXPECT_EQ(image->bytes[122688], 0xFF); // the channel list right after is untouched

    // Scan bits are set after a reset. Position 9 is bit 1 of the second byte, so clearing it
    // turns 0xFF into 0xFD.
    EXPECT_EQ(SetScanAllocBit(image, 9, 0), 1);
    EXPECT_EQ(image->bytes[124737], 0xFD);
    EXPECT_EQ(GetScanAllocBit(image, 9), 0);
    EXPECT_EQ(GetScanAllocBit(image, 10), 1);
}

} // namespace
