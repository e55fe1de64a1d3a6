// Channel records and the operations that move whole channels: the tag-slot
// rule, the clipboard snapshot, paste, delete, insert and new within the
// channel slots, INT AF and the channel combo look-ups.
#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelClipboard.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeRegistry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Moves whole channels about and checks that records and tag texts travel while tag indexes stay
// with the positions. SetUp fills record n with the byte n, so a record's first byte tells which
// channel landed there. The tests run an operation on the shared image and read back raw record
// bytes, tag slots and allocation bits. Paste and insert take their channels from the clipboard,
// so a copy, or a delete that copies, has to come first.
class ChannelOperations : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRadioImage(image);
        std::memset(holder.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        // Ten slots but twelve filled records: 10 and 11 lie past the end, so a shift that runs
        // too far changes them.
        SetRadioInfoMaxCh(image, 10);
        for (int n = 0; n < 12; ++n) {
            // The fill has to precede the tag index, which lives in bytes 28 and 29 of the same
            // record.
            std::memset(Record(n), n, ChannelRecord::kSize);
            SetChannelTagIndex(image, n, 100 + n); // slots stay with positions
            WriteChannelTag(image, n, "CH" + std::to_string(n));
            SetChAllocBit(image, n, n % 2);
        }
    }
    std::uint8_t* Record(int n) { return GetChannelRecord(image, n)->bytes; }
    std::uint32_t TagIndex(int n) { return Record(n)[28] | Record(n)[29] << 8; }
    // Cuts the 32-byte slot at the first 0xFF, so "" means an empty slot, while a tag stored with
    // padding shows its blanks.
    std::string SlotText(int slot) {
        const std::uint8_t* p = holder.Tags()->bytes + 4096 + 32 * slot;
        return std::string(reinterpret_cast<const char*>(p), std::find(p, p + 32, 0xFF) - p);
    }
    static std::string Padded(std::string text) {
        text.resize(8, ' ');
        return text;
    }
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
};

TEST_F(ChannelOperations, TagSlotRule) {
    // 0xFFFF selects the default slot, channel number plus 32: 700 gives 732, and channel 3 below
    // gives 35.
    SetChannelTagIndex(image, 700, 0xFFFF);
    EXPECT_EQ(ReadChannelTag(image, 700), "        ");
    EXPECT_EQ(TagIndex(700), 0xFFFFu) << "reading stores nothing";
    StoreChannelTagSlot(image, 700);
    EXPECT_EQ(TagIndex(700), 732u);
    // ... only into a record the data hold: a blank one stays blank.
    SetChannelTagIndex(image, 701, 0xFFFF);
    image->held.Remove(DataTypeAtImageOffset(kField_ChannelTagIndex.OffsetOf(701, 0)));
    StoreChannelTagSlot(image, 701);
    EXPECT_EQ(TagIndex(701), 0xFFFFu);
    WriteChannelTag(image, 700, "abc");
    EXPECT_EQ(SlotText(732), "ABC");
    EXPECT_EQ(ReadChannelTag(image, 700), "ABC     ");

    SetChannelTagIndex(image, 3, 3968); // the first index that selects the default
    WriteChannelTag(image, 3, "X");
    EXPECT_EQ(TagIndex(3), 35u);
    EXPECT_EQ(SlotText(35), "X");

    WriteChannelTag(image, 4, "TWELVECHARSS");
    EXPECT_EQ(ReadChannelTag(image, 4), "TWELVECH"); // cut to 8
    WriteChannelTag(image, 4, std::string(33, 'A'));
    EXPECT_EQ(SlotText(104), ""); // a longer text is a blank tag
    EXPECT_EQ(ReadChannelTag(image, 1024), "");
    // Records lie 64 bytes apart from 126432: 126432 + 64 * 1023 = 191904.
    EXPECT_EQ(GetChannelRecord(image, 1023)->bytes - image->bytes, 191904);
}

// Records and tag texts move down one place up to the last slot. Position 9 has no successor
// within the ten slots, so it is not refilled from record 10.
TEST_F(ChannelOperations, DeleteWithinTheSlots) {
    DeleteChannelRecord(image, 5);
    for (int n = 5; n < 9; ++n) {
        EXPECT_EQ(Record(n)[0], n + 1) << n;
        EXPECT_EQ(TagIndex(n), 100u + n) << n; // the slot stays with the position
        EXPECT_EQ(SlotText(100 + n), Padded("CH" + std::to_string(n + 1))) << n;
    }
    EXPECT_EQ(Record(9)[0], 9);   // keeps its bytes ...
    EXPECT_EQ(SlotText(109), ""); // ... with an empty tag
    EXPECT_EQ(Record(10)[0], 10);
    EXPECT_EQ(SlotText(110), "CH10");
    for (int n = 5; n < 10; ++n)
        EXPECT_EQ(GetChAllocBit(image, n), n % 2) << n;

    DeleteChannelRecord(image, 10); // past the slots: nothing
    EXPECT_EQ(SlotText(109), "");
    EXPECT_EQ(Record(10)[0], 10);
}

// The list names positions as they were before the call. Without 2 and 4 the order is 0, 1, 3, 5,
// so position 3 holds 5; removing 2 and then whatever had moved to 4 would leave channel 4 there.
TEST_F(ChannelOperations, DeleteChannelsCopiesThemFirst) {
    const int list[] = {2, 4};
    DeleteChannels(image, list, 2);
    EXPECT_EQ(Record(2)[0], 3);
    EXPECT_EQ(Record(3)[0], 5);
    EXPECT_EQ(SlotText(103), "CH5     "); // moved texts are the padded tags
    const int target[] = {0, 1};
    PasteChannels(image, target, 2); // a cut pastes what was cut
    EXPECT_EQ(Record(0)[0], 2);
    EXPECT_EQ(Record(1)[0], 4);
    EXPECT_EQ(SlotText(101), "CH4     ");
}

TEST_F(ChannelOperations, MaxChAbove1024ShiftsWithin512) {
    SetRadioInfoMaxCh(image, 10);
    // Writes 2000 (0x07D0) straight into the count, low byte first. The slot count then reads as
    // 512, so 511 is the last slot and 512 lies outside.
    image->bytes[119208] = 2000 & 0xFF;
    image->bytes[119209] = 2000 >> 8;
    EXPECT_EQ(ChannelSlotCount(image), 512);
    SetChannelTagIndex(image, 511, 3000);
    WriteChannelTag(image, 511, "LAST");
    SetChannelTagIndex(image, 512, 3001);
    WriteChannelTag(image, 512, "OUTSIDE");
    DeleteChannelRecord(image, 0);
    EXPECT_EQ(SlotText(3000), "");
    EXPECT_EQ(SlotText(3001), "OUTSIDE");
}

// A single copied channel goes to each target; several are paired with the targets in order, so
// with clips 0, 1, 2 and targets 5, 7 the third is left over. The 0xEE fill shows that paste reads
// the snapshot, not the current record.
TEST_F(ChannelOperations, PasteOneOrMany) {
    const int one[] = {3};
    CopyChannelsToClipboard(one, 1, image);
    std::memset(Record(3), 0xEE, ChannelRecord::kSize); // changed after the copy
    const int three[] = {6, 8, 9};
    PasteChannels(image, three, 3);
    for (int t : three) {
        EXPECT_EQ(Record(t)[0], 3) << t;
        EXPECT_EQ(Record(t)[1], t) << t; // W0 bits 8-23 stay the target's
        EXPECT_EQ(Record(t)[2], t) << t;
        EXPECT_EQ(TagIndex(t), 100u + t) << t;
        EXPECT_EQ(SlotText(100 + t), "CH3     ") << t;
        EXPECT_EQ(GetChAllocBit(image, t), 1) << t; // channel 3's bit each time
    }

    const int many[] = {0, 1, 2};
    CopyChannelsToClipboard(many, 3, image);
    const int two[] = {5, 7};
    PasteChannels(image, two, 2);
    EXPECT_EQ(Record(5)[0], 0);
    EXPECT_EQ(Record(7)[0], 1);
    EXPECT_EQ(GetChAllocBit(image, 5), 0);
    EXPECT_EQ(Record(4)[0], 4);
}

TEST_F(ChannelOperations, InsertStaysWithinTheSlots) {
    const int clips[] = {0, 1, 2};
    CopyChannelsToClipboard(clips, 3, image);
    InsertClipChannels(image, 4);
    EXPECT_EQ(Record(3)[0], 3);
    EXPECT_EQ(Record(4)[0], 0);
    EXPECT_EQ(Record(6)[0], 2);
    EXPECT_EQ(SlotText(106), "CH2     ");
    EXPECT_EQ(Record(7)[0], 4);
    EXPECT_EQ(Record(9)[0], 6);            // the last three dropped
    EXPECT_EQ(GetChAllocBit(image, 4), 0); // allocation bits stay with the positions
    EXPECT_EQ(GetChAllocBit(image, 5), 1);

    // Records 10 and 11 as they stand before the last inserts. Position 10 equals the slot count,
    // so inserting there has to change nothing.
    const std::vector<std::uint8_t> beyond(Record(10), Record(12));
    const std::string beyondTag = SlotText(110);
    InsertClipChannels(image, 8); // room for two of the three
    EXPECT_EQ(Record(7)[0], 4);
    EXPECT_EQ(Record(8)[0], 0);
    EXPECT_EQ(Record(9)[0], 1);
    InsertClipChannels(image, 10);
    InsertNewChannel(image, 10);
    EXPECT_EQ(std::vector<std::uint8_t>(Record(10), Record(12)), beyond);
    EXPECT_EQ(SlotText(110), beyondTag);
}

// The new channel duplicates the one at the position, which itself moves up one with its tag. Old
// channel 9 falls off the end, so position 9 holds 8.
TEST_F(ChannelOperations, NewChannelCopiesThePositionWithAnEmptyTag) {
    InsertNewChannel(image, 2);
    EXPECT_EQ(Record(2)[0], 2);
    EXPECT_EQ(SlotText(102), "");
    EXPECT_EQ(Record(3)[0], 2);
    EXPECT_EQ(SlotText(103), "CH2     ");
    EXPECT_EQ(Record(9)[0], 8);
    EXPECT_EQ(Record(10)[0], 10);
}

// The bit is clear up to and including 5,000 Hz above 150 MHz, and again at 150,595,000 Hz, 5,000
// Hz below 150.6 MHz. Record 1 starts with 0x01 in byte 3, and the case order makes the bit change
// both ways.
TEST_F(ChannelOperations, IntAfShift) {
    struct Case {
        std::uint32_t hz;
        int bit;
    };
    for (const Case& c : {Case{150300000, 1}, Case{150000000, 0}, Case{150004900, 0}, Case{150005000, 0},
                          Case{150005001, 1}, Case{150594999, 1}, Case{150595000, 0}}) {
        UpdateChannelIntAfShift(image, 1, c.hz);
        EXPECT_EQ(Record(1)[3] & 1, c.bit) << c.hz;
        EXPECT_EQ(Record(1)[3] & 0xFE, 0) << c.hz; // the rest of byte 3 stays
    }
}

// Gives the look-ups fixed answers: zone 1 is of the kind without a list, and the limit is 8. It
// borrows the image, which has to outlive it.
class FakeCombo : public ChannelComboSource {
public:
    explicit FakeCombo(RadioDataImage* image) : image(image) {}
    RadioDataImage* ComboImage() const override { return image; }
    int ZoneKind(int zone) const override { return zone == 1 ? 1 : 0; }
    int ChannelLimit() const override { return 8; }
    RadioDataImage* image;
};

TEST_F(ChannelOperations, ComboLookUps) {
    FakeCombo combo(image);
    EXPECT_EQ(GetComboChannelTag(combo, 2), "CH2     ");
    // Zone 0 has 2 members, zone 1 (no list) 1, zone 2 4.
    const std::uint32_t counts[] = {2, 1, 4};
    for (int z = 0; z < 3; ++z) {
        image->bytes[122052 + 16 * z] = static_cast<std::uint8_t>(counts[z]);
        image->bytes[122053 + 16 * z] = 0;
    }
    // The zones share one list, and a zone starts where the counts before it end: zone 2 starts at
    // 2 + 1 = 3 and owns 2, 9, 3, 0xFFFF. Zone 1's count still shifts it although zone 1 has no
    // list.
    const std::uint32_t entries[] = {4, 5, 6, 2, 9, 3, 0xFFFF};
    for (std::uint32_t i = 0; i < 7; ++i)
        SetChListEntry(image, static_cast<int>(i), entries[i]);
    // SetUp gave channel 4 the allocation bit 0 and channel 5 the bit 1; a clear bit counts as in
    // use.
    EXPECT_EQ(GetZoneMemberChannel(combo, 0, 0), 4);
    EXPECT_EQ(GetZoneMemberChannel(combo, 0, 1), 0xFFFF); // channel 5 not in use
    EXPECT_EQ(GetZoneMemberChannel(combo, 1, 0), 0xFFFF); // zone without a list
    EXPECT_EQ(GetZoneMemberChannel(combo, 2, 0), 2);
    EXPECT_EQ(GetZoneMemberChannel(combo, 2, 1), 0xFFFF); // 9 is above the limit
    EXPECT_EQ(GetZoneMemberChannel(combo, 2, 3), 0xFFFF); // empty entry
    EXPECT_EQ(GetZoneMemberChannel(combo, 2, 2000), 0xFFFF);
}

} // namespace
