// Zones: kinds, the stored selection, where a channel or an LTR group sits,
// and the rules that clean the lists and the selection up.
#include "ImageRulesFixture.h"

#include "data/channels/AllocationBits.h"
#include "data/fields/FieldDescriptor.h"
#include "data/fields/settings/FlashAreaFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneQueries.h"
#include "data/groups/ZoneSelectionRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// Drives the zone functions on a radio image whose channel list starts out blank. A zone is made
// of separate parts: a 16-byte record with its kind and member count, a stretch of the shared
// channel list, and an empty flag. The helpers set these parts independently, so a test can build
// states in which they disagree, such as a zone with members that is flagged empty.
class ZoneRules : public ImageRulesFixture {
protected:
    void SetUp() override {
        ImageRulesFixture::SetUp();
        // Blanks all 1024 entries of the shared list with 0xFFFF, so whatever lies past the
        // members a test writes cannot pass for a real channel.
        for (int n = 0; n < 1024; ++n)
            SetChListEntry(image, n, 0xFFFF);
    }
    // The member lists of zones 0, 1, ... one after another; the other zones get none.
    void SetZones(std::initializer_list<std::vector<std::uint32_t>> zones) {
        int z = 0;
        // The index runs on across zones because the lists share one array without gaps. With {10,
        // 11} and {20, 21, 22}, zone 1 starts at entry 2, a place that follows from the count of
        // zone 0.
        int index = 0;
        for (const auto& members : zones) {
            // Writes a count just for the zones passed in. A second call in the same test
            // therefore leaves the counts of later zones as they were, and a test that needs them
            // empty has to pass empty lists for them.
            WriteStoredField(Word(25, 122052).Rows(16, 32), image->bytes,
                             static_cast<std::uint32_t>(members.size()), static_cast<std::uint32_t>(z++));
            for (std::uint32_t channel : members)
                SetChListEntry(image, index++, channel);
        }
    }
    // The flag is stored apart from the member count, and 1 stands for empty.
    void SetZoneEmpty(int z, bool empty) { SetZoneAllocation(image, z, empty ? 1 : 0); }
    // The kind byte lies three bytes before the member count at 122052 and repeats with the same
    // step of 16 bytes.
    void SetKind(int z, std::uint8_t kind) { image->bytes[122049 + 16 * z] = kind; }
    void SetSelection(int zone, std::uint32_t position) { SetStoredSelection(image, zone, position); }
    bool SlotUnused(int n) const { return IsChannelSlotUnused(image, static_cast<std::uint32_t>(n)); }
    // The stored flag has the sense of "unused": 1 takes the slot out of use and 0 puts it in use.
    void SetSlotUnused(int n, bool unused) {
        SetFlashChannelFlag(image, static_cast<std::uint32_t>(n), unused ? 1 : 0);
    }
};

TEST_F(ZoneRules, ZoneKindsAndTheFirstListZone) {
    SetKind(0, 1);
    SetKind(1, 3);
    SetKind(2, 15);
    SetKind(3, 6);
    SetKind(4, 4);
    // A stored kind of 15 is reported as 255, while 6 comes back unchanged.
    EXPECT_EQ(GetZoneKind(2, image), 255);
    EXPECT_EQ(GetZoneKind(3, image), 6);
    EXPECT_TRUE(IsZoneKind4(4, image));
    EXPECT_FALSE(IsZoneKind4(3, image));
    // Zones 0 to 2, with kinds 1, 3 and 15, are passed over before zone 3 matches.
    EXPECT_EQ(FindFirstListZone(image), 3);
    for (int z = 0; z < 32; ++z)
        SetKind(z, 1);
    // With kind 1 in all 32 zones the answer is -1, so a caller must check it before using it as a
    // zone index.
    EXPECT_EQ(FindFirstListZone(image), -1);
}

TEST_F(ZoneRules, SelectedChannelNeedsAZoneAndAPosition) {
    SetZones({{10, 11}, {20, 21, 22}});
    // Position 2 of zone 1 is entry 2 + 2 = 4 of the shared list, which holds 22.
    SetSelection(1, 2);
    EXPECT_EQ(GetSelectedChannel(image), 22u);
    // Zones run from 0 to 31, so 32 is the first value that names none. Below, 1024 is likewise
    // the first position past the end of the channel list.
    SetSelection(32, 0);
    EXPECT_EQ(GetSelectedChannel(image), 0xFFFFu);
    SetSelection(0, 1024);
    EXPECT_EQ(GetSelectedChannel(image), 0xFFFFu);
}

TEST_F(ZoneRules, FindChannelSkipsEmptyZonesAndTakesTheFirstHit) {
    SetZones({{5, 7}, {1, 7}, {7, 3}});
    // Zone 0 keeps its two members and loses just its flag, so channel 7 must be found in zone 1
    // although zone 0 lists it earlier.
    SetZoneEmpty(0, true);
    std::uint32_t position = 0;
    int zone = 0;
    FindChannelInZones(image, 7, &position, &zone);
    EXPECT_EQ(zone, 1);
    EXPECT_EQ(position, 1u);
    // Channel 5 is listed in the flagged zone alone. Both outputs still hold 1 from the search
    // before, which shows that a miss overwrites them with 255 and 0xFFFF.
    FindChannelInZones(image, 5, &position, &zone);
    EXPECT_EQ(zone, 255);
    EXPECT_EQ(position, 0xFFFFu);
    SetRadioInfoMaxGroup(image, 2);
    FindChannelInZones(image, 3, &position, &zone);
    EXPECT_EQ(zone, 255) << "zone 2 lies beyond the zone count";
}

TEST_F(ZoneRules, StoredSelectionByChannelOrLtrValue) {
    SetZones({{1, 2}, {3, 4}});
    // With a first argument of 1 the value is a channel and is looked up in the zones: 4 is
    // position 1 of zone 1. With 0 the value itself is stored as the zone and the position becomes
    // 0xFFFF.
    SetZoneChannelSelection(1, image, 4);
    EXPECT_EQ(GetStoredZone(image), 1);
    EXPECT_EQ(GetStoredPosition(image), 1u);
    SetZoneChannelSelection(1, image, 9);
    EXPECT_EQ(GetStoredZone(image), 255);
    EXPECT_EQ(GetStoredPosition(image), 0xFFFFu);
    SetZoneChannelSelection(0, image, 17);
    EXPECT_EQ(GetStoredZone(image), 17);
    EXPECT_EQ(GetStoredPosition(image), 0xFFFFu);
    // 300 does not fit the stored byte. It becomes 0 and is not cut to its low byte, which would
    // be 44, whereas 0xFFFF is stored as 255.
    SetZoneChannelSelection(0, image, 300);
    EXPECT_EQ(GetStoredZone(image), 0);
    SetZoneChannelSelection(0, image, 0xFFFF);
    EXPECT_EQ(GetStoredZone(image), 255);
    EXPECT_EQ(GetStoredPosition(image), 0xFFFFu);
}

TEST_F(ZoneRules, LtrGroupSlotsInLtrZonesOnly) {
    // The table has 32 one-byte slots for each of 32 zones, so slot 9 of zone 5 is byte 169. The
    // fill with 0xFF clears the values a search could meet by chance.
    std::uint8_t* groups = image->bytes + 4096 + 512 * 172;
    std::fill(groups, groups + 1024, 0xFF);
    SetKind(2, 1);
    SetKind(5, 1);
    groups[32 * 1 + 4] = 40; // zone 1 is no LTR zone
    groups[32 * 5 + 9] = 40;
    groups[32 * 2 + 0] = 249;
    int zone = 0;
    int slot = 0;
    FindLtrGroupSlot(image, 40, &zone, &slot);
    EXPECT_EQ(zone, 5);
    EXPECT_EQ(slot, 9);
    // 0xFFFF must find nothing, even though the LTR zones are full of 0xFF bytes that a comparison
    // by low byte would match.
    FindLtrGroupSlot(image, 0xFFFF, &zone, &slot);
    EXPECT_EQ(zone, 255);
    EXPECT_EQ(slot, 255);
    EXPECT_TRUE(IsInLtrGroup(249, image));
    EXPECT_FALSE(IsInLtrGroup(41, image));
    // 249 is the highest value that counts. 250 is refused although it now stands in an LTR zone.
    groups[32 * 2 + 1] = 250;
    EXPECT_FALSE(IsInLtrGroup(250, image));
}

TEST_F(ZoneRules, ProgrammedChannelNeedsAUsedMemberBelowTheCount) {
    SetRadioInfoMaxCh(image, 100);
    SetZones({{}, {}});
    EXPECT_FALSE(HasProgrammedChannel(image));
    // Zone 1 still has the count of 0 from the call before, so zone 0 decides the result alone.
    SetZones({{12}});
    // An allocation bit of 1 means the channel is not in use, the same sense as the slot flag.
    SetChAllocBit(image, 12, 1);
    EXPECT_FALSE(HasProgrammedChannel(image)) << "the member's channel is not in use";
    SetZones({{100}});
    EXPECT_FALSE(HasProgrammedChannel(image)) << "a member equal to the channel count";
    SetZones({{5, 99}});
    EXPECT_TRUE(HasProgrammedChannel(image));
    SetZoneEmpty(0, true);
    EXPECT_FALSE(HasProgrammedChannel(image));
}

TEST_F(ZoneRules, PackLtrRfZoneKeepsOrderAndAtMostSixteen) {
    // Lists of zones 0 to 7 and those from 8 up have separate accessors. Zones 3 and 12 take the
    // same steps through both.
    for (int zone : {3, 12}) {
        for (int k = 0; k < 32; ++k)
            (zone < 8 ? SetLtrRfZoneMember : SetLtrRfZoneMemberExt)(image, zone, k, 0xFFFF);
        auto member = [&](int k) {
            return zone < 8 ? GetLtrRfZoneMember(image, zone, k) : GetLtrRfZoneMemberExt(image, zone, k);
        };
        (zone < 8 ? SetLtrRfZoneMember : SetLtrRfZoneMemberExt)(image, zone, 4, 5);
        (zone < 8 ? SetLtrRfZoneMember : SetLtrRfZoneMemberExt)(image, zone, 20, 7);
        // Packing moves the members from slots 4 and 20 to slots 0 and 1 in their old order and
        // blanks what they leave behind.
        PackLtrRfZoneMembers(zone, image);
        EXPECT_EQ(member(0), 5u);
        EXPECT_EQ(member(1), 7u);
        for (int k = 2; k < 32; ++k)
            EXPECT_EQ(member(k), 0xFFFFu) << zone << ":" << k;

        for (int k = 0; k < 32; ++k)
            (zone < 8 ? SetLtrRfZoneMember : SetLtrRfZoneMemberExt)(image, zone, k,
                                                                    k < 20 ? 100 + k : 0xFFFF);
        // Of the twenty members 100 to 119, the first sixteen stay, so slot 15 holds 115 and 116
        // to 119 are dropped.
        PackLtrRfZoneMembers(zone, image);
        EXPECT_EQ(member(15), 115u);
        EXPECT_EQ(member(16), 0xFFFFu);
    }
}

TEST_F(ZoneRules, ChannelsAboveTheMaximumBecomeUnused) {
    SetRadioInfoMaxCh(image, 512);
    // The limit does not fall to the maximum of 512 but stays at 640, while a maximum of 700 is
    // taken as it is.
    EXPECT_EQ(GetChannelSlotLimit(image), 640);
    ClearChannelsAboveMax(image);
    EXPECT_FALSE(SlotUnused(639));
    for (int n : {640, 800, 1023})
        EXPECT_TRUE(SlotUnused(n)) << n;
    SetRadioInfoMaxCh(image, 700);
    EXPECT_EQ(GetChannelSlotLimit(image), 700);
}

TEST_F(ZoneRules, NormalizeListsKeepsOnlyUsableEntries) {
    SetRadioInfoMaxCh(image, 512);
    SetRadioInfoMaxGroup(image, 9);
    // Just the counts matter here: 4 for zone 0 and 2 for zone 8. They bound how many slots of the
    // LTR lists written below may stay.
    SetZones({{0, 0, 0, 0}, {}, {}, {}, {}, {}, {}, {}, {0, 0}});
    SetSlotUnused(601, true);
    const std::uint32_t list0[] = {600, 601, 700, 3, 4};
    for (int j = 0; j < 5; ++j)
        SetLtrRfZoneMember(image, 0, j, list0[j]);
    SetLtrRfZoneMemberExt(image, 8, 1, 22);
    SetLtrRfZoneMemberExt(image, 8, 2, 23);
    SetLtrRfZoneMemberExt(image, 9, 0, 24);
    // Unusable entries are blanked where they stand and nothing moves up, so channel 3 remains in
    // slot 3 behind two blanks.
    NormalizeChannelLists(image);
    EXPECT_EQ(GetLtrRfZoneMember(image, 0, 0), 600u) << "slot 600 is below the limit of 640 and in use";
    EXPECT_EQ(GetLtrRfZoneMember(image, 0, 1), 0xFFFFu) << "unused slot";
    EXPECT_EQ(GetLtrRfZoneMember(image, 0, 2), 0xFFFFu) << "slot at or above 640";
    EXPECT_EQ(GetLtrRfZoneMember(image, 0, 3), 3u);
    EXPECT_EQ(GetLtrRfZoneMember(image, 0, 4), 0xFFFFu) << "past the zone's member count";
    EXPECT_EQ(GetLtrRfZoneMemberExt(image, 8, 1), 22u);
    EXPECT_EQ(GetLtrRfZoneMemberExt(image, 8, 2), 0xFFFFu);
    EXPECT_EQ(GetLtrRfZoneMemberExt(image, 9, 0), 0xFFFFu) << "list 9 lies beyond the zone count";
}

TEST_F(ZoneRules, ZoneCountZeroMeansThirtyTwo) {
    image->bytes[119206] = 0;
    EXPECT_EQ(GetZoneCountLimit(image), 32);
    // The one member belongs to zone 31, the last, so a limit that took the stored 0 literally
    // would miss it.
    SetZones({{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
              {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {9}});
    SetLtrRfZoneMemberExt(image, 31, 0, 9);
    NormalizeChannelLists(image);
    EXPECT_EQ(GetLtrRfZoneMemberExt(image, 31, 0), 9u);
    EXPECT_TRUE(IsChannelInAnyZone(9, image));
}

TEST_F(ZoneRules, ChannelInAnyZoneWithinCountsAndLimits) {
    SetRadioInfoMaxCh(image, 2);
    SetRadioInfoMaxGroup(image, 2);
    // Zone 0 is searched over min(2, 3) = 2 members, which leaves out channel 3. The limit applies
    // to positions and not to channel numbers, so channel 4 is found at position 0 of zone 1.
    SetZones({{1, 2, 3}, {4}, {5}});
    EXPECT_TRUE(IsChannelInAnyZone(2, image));
    EXPECT_FALSE(IsChannelInAnyZone(3, image)) << "beyond min(Max CH, count)";
    EXPECT_TRUE(IsChannelInAnyZone(4, image));
    EXPECT_FALSE(IsChannelInAnyZone(5, image)) << "zone 2 lies beyond the zone count";
    EXPECT_FALSE(IsChannelInAnyZone(0xFFFF, image));
}

TEST_F(ZoneRules, ValidateRecomputesEmptyFlagsAndMovesTheSelection) {
    SetRadioInfoMaxGroup(image, 4);
    SetZones({{}, {0xFFFF}, {8, 9}, {9}, {9}});
    SetZoneEmpty(0, true);
    SetZoneEmpty(2, true);
    // Position 0 of zone 3 is channel 9. Once the flags are recomputed zone 2 is no longer empty,
    // and it holds channel 9 at position 1, so the selection moves there.
    SetSelection(3, 0);
    EXPECT_EQ(ValidateZoneSelection(image), 2);
    EXPECT_TRUE(IsZoneEmpty(image, 0)) << "zone 0 is left as it is";
    EXPECT_TRUE(IsZoneEmpty(image, 1));
    EXPECT_FALSE(IsZoneEmpty(image, 2));
    EXPECT_TRUE(IsZoneEmpty(image, 4)) << "beyond the zone count";
    EXPECT_EQ(GetStoredPosition(image), 1u);

    SetSelection(2, 0);
    EXPECT_EQ(ValidateZoneSelection(image), 2);
    EXPECT_EQ(GetStoredPosition(image), 0u);

    SetSelection(4, 0); // channel 9 again, but zone 4 is not counted...
    EXPECT_EQ(ValidateZoneSelection(image), 2) << "...and zone 2 holds it first";

    // Channel 12 is now listed in zone 4 alone, outside the count of 4. The return value is then 0
    // while the stored zone is 255, so 0 does not prove that zone 0 was selected.
    SetZones({{}, {}, {}, {}, {12}});
    SetSelection(4, 0);
    EXPECT_EQ(ValidateZoneSelection(image), 0);
    EXPECT_EQ(GetStoredZone(image), 255);
    EXPECT_EQ(GetStoredPosition(image), 0xFFFFu);
}

// A block the image does not hold decides nothing: without the group
// count, the groups or the channel list nothing changes; without the common
// settings, where the selection lies, only the flags do.
TEST_F(ZoneRules, ValidateReadsAndChangesOnlyBlocksTheImageHolds) {
    const struct {
        std::uint16_t lacking; // 0: none
        bool flags;
        bool selection;
    } cases[] = {
        {0, true, true}, {5, false, false}, {25, false, false}, {27, false, false}, {14, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lacking);
        SetRadioInfoMaxGroup(image, 4);
        SetZones({{}, {0xFFFF}, {9}, {9}});
        // Both flags are set against the lists: zone 1 has no usable member and zone 2 has one. A
        // recomputation must therefore flip both, and a skipped one is just as visible.
        SetZoneEmpty(1, false);
        SetZoneEmpty(2, true);
        SetSelection(3, 0);
        // Restores all blocks first, because the one left blank for the previous case would
        // otherwise still be absent.
        image->held = DataTypeSet::Every();
        if (c.lacking != 0)
            image->LeaveBlank(c.lacking);
        // Taken after LeaveBlank, so the comparison below shows nothing but what
        // ValidateZoneSelection changes.
        const std::vector<std::uint8_t> before(image->bytes, image->bytes + RadioDataImage::kSize);

        ValidateZoneSelection(image);
        EXPECT_EQ(IsZoneEmpty(image, 1), c.flags) << "no member";
        EXPECT_EQ(IsZoneEmpty(image, 2), !c.flags) << "channel 9";
        EXPECT_EQ(GetStoredZone(image), c.selection ? 2 : 3) << "zone 2 holds channel 9 first";
        if (!c.flags) {
            EXPECT_TRUE(std::equal(before.begin(), before.end(), image->bytes));
        }
    }
}

TEST_F(ZoneRules, DeriveSelectionFromThePowerOnSettings) {
    std::uint8_t* block1 = image->bytes + 4096 + 512;
    SetZones({{0x0102}});
    // The channel is stored low byte first, 0x02 at 259 and 0x01 at 260, which gives 0x0102.
    block1[260] = 0x01;
    block1[259] = 0x02;
    SetSelection(7, 3);
    DeriveZoneChannelSelection(image);
    // For a usable channel the stored zone stays 7, and the position becomes 0x00FF, not the
    // 0xFFFF seen elsewhere.
    EXPECT_EQ(GetStoredZone(image), 7);
    EXPECT_EQ(GetStoredPosition(image), 0x00FFu);

    // With the channel's slot unused, the byte at 209 decides. Its value 77 is found in an LTR
    // zone and is itself stored as the zone; the number 6 of the zone that lists it is not.
    SetSlotUnused(0x0102, true);
    std::uint8_t* groups = image->bytes + 4096 + 512 * 172;
    SetKind(6, 1);
    groups[32 * 6 + 3] = 77;
    block1[209] = 77;
    DeriveZoneChannelSelection(image);
    EXPECT_EQ(GetStoredZone(image), 77);
    EXPECT_EQ(GetStoredPosition(image), 0xFFFFu);

    // No LTR zone was given 78, so no zone is stored.
    block1[209] = 78;
    DeriveZoneChannelSelection(image);
    EXPECT_EQ(GetStoredZone(image), 255);
    EXPECT_EQ(GetStoredPosition(image), 0x00FFu);
}

} // namespace
