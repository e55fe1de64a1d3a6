// The LTR group and LTR RF group lists: which positions show a member, what
// a typed, pasted or dropped number stores, the Revert, SC and Home marks,
// and how Insert and Delete move members and the Home mark.
#include "LtrPaneFixture.h"

#include "channels/pane/ChannelDragState.h"
#include "data/fields/FieldDescriptor.h"
#include "data/fields/signalling/LtrGroupFields.h"
#include "data/image/RadioImageHolder.h"
#include "platform/win/testing/Screenshot.h"

#include <cstring>

namespace {

// One byte per position, 32 positions to a group, both counted from 0: position 1 of group 3 is
// byte 92160 + 96 + 1 = 92257. The byte holds the member's number less one, and 255 is what the
// list stores for an empty position.
constexpr std::size_t kLtrGroupMembers = 92160;
// One byte per group holding a position from 0, with 255 for no mark, so a group cannot have two
// Revert positions.
constexpr std::size_t kRevertPositions = 2096;
// The 128 bytes up to kScanFlagsEnd give 1,024 bits, room for 32 positions in each of 32 groups.
// The end offset is not part of the range.
constexpr std::size_t kScanFlags = 1824;
constexpr std::size_t kScanFlagsEnd = 1952;
// The limit is not a plain factor of the highest number taken: the tests expect 640 at byte value
// 64 but 80 at value 10.
constexpr std::size_t kChannelLimit = 4125;

class LtrGroupListTest : public LtrPaneFixture {
protected:
    // Group 3 rather than 0 makes a wrong group stride show up in the checked offsets. The scan
    // flags are cleared so that the first toggle of a position has to give 1.
    void SetUp() override {
        LtrPaneFixture::SetUp();
        chosen.zone = 3;
        std::memset(&image->bytes[kScanFlags], 0, kScanFlagsEnd - kScanFlags);
    }
    // Returns a reference into the image, so tests use it both to set up a member and to read what
    // the list stored. Neither index is checked.
    std::uint8_t& Member(int group, int position) {
        return image->bytes[kLtrGroupMembers + 32 * group + position];
    }
};

class LtrRfListTest : public LtrPaneFixture {
protected:
    // Flag 0 marks a channel as in use. Marking channels 0 to 1023 this way leaves the limit as
    // the reason a number is turned down, until a test sets a flag to 1.
    void SetUp() override {
        LtrPaneFixture::SetUp();
        chosen.zone = 1;
        image->bytes[kChannelLimit] = 64;
        for (std::uint32_t channel = 0; channel < 1024; ++channel)
            SetFlashChannelFlag(image, channel, 0);
    }
    std::uint32_t Home() { return GetLtrRfHomePosition(image, chosen.zone); }
    // Writes every position, so a short list also clears what an earlier case left: {3} puts
    // channel 3 at position 0 and empties the rest. It goes straight to the image and leaves Home
    // alone, so tests open the list again afterwards.
    void SetMembers(const std::vector<std::uint32_t>& members) {
        for (int p = 0; p < kLtrRfZonePositions; ++p)
            SetLtrRfListMember(image, chosen.zone, p,
                               p < static_cast<int>(members.size()) ? members[static_cast<std::size_t>(p)]
                                                                    : kLtrRfNoMember);
    }
    // Reads the texts on screen, not the image, so a comparison also covers the redraw after a
    // change.
    std::vector<std::string> Lists() {
        std::vector<std::string> lists;
        for (int p = 0; p < kLtrRfZonePositions; ++p)
            lists.push_back(ListText(p, kLtrListMemberColumn));
        return lists;
    }
    // Pads with empty texts up to the full number of positions, so a test names only the leading
    // rows and still checks that the others are blank.
    std::vector<std::string> Expect(std::vector<std::string> filled) {
        filled.resize(kLtrRfZonePositions);
        return filled;
    }
};

// Writes the offset of the first difference to first and leaves it untouched when the images
// match, so callers set it to 0 beforehand.
bool SameBytes(const RadioDataImage* a, const RadioDataImage* b, std::size_t* first) {
    for (std::size_t i = 0; i < sizeof(a->bytes); ++i)
        if (a->bytes[i] != b->bytes[i]) {
            *first = i;
            return false;
        }
    return true;
}

TEST_F(LtrGroupListTest, PositionsShowTheirRowsAndNumbersPastTheTableShowEmpty) {
    // Stored numbers count from 0 and show one higher: 249 shows "250", the last number with a
    // row. 250 and 254 show empty just as 255 does, though they are not the value written for an
    // empty position.
    const std::pair<std::uint8_t, std::string> cases[] = {
        {0, "1"}, {249, "250"}, {250, ""}, {254, ""}, {255, ""}};
    for (int p = 0; p < 5; ++p)
        Member(3, p) = cases[p].first;
    SetLtrGroupTag(image, 0, "BASE");
    OpenList<CZoneList_LTRGrp>(kLtrGroupListTemplate);
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(ListText(p, 0), std::to_string(p + 1));
        EXPECT_EQ(ListText(p, kLtrListMemberColumn), cases[p].second);
    }
    // Position 0 holds member 0, whose tag was set above; the tag column pads it to eight
    // characters. Position 2 holds 250, which has no row and so no tag.
    EXPECT_EQ(ListText(0, kLtrGroupTagColumn), "BASE    ");
    EXPECT_EQ(ListText(2, kLtrGroupTagColumn), "");
    EXPECT_EQ(List()->Grid()->GetRows(), kLtrListFixedRows + 32);
    ASSERT_TRUE(Screenshot::Save(List(), ::testing::TempDir() + "hs730_ltr_group_list.png"));

    // Pasting a number past the table empties the position.
    List()->Grid()->SetCol(kLtrListMemberColumn);
    SelectListRows(0, 1);
    // "251" would be stored as 250, one past the last row, so 255 is written instead.
    List()->PasteToSelectedRows("251");
    EXPECT_EQ(Member(3, 0), 255);
    List()->PasteToSelectedRows("12");
    EXPECT_EQ(Member(3, 0), 11);
    // Text that is no number is ignored rather than read as empty: the 11 stored from "12" stays.
    List()->PasteToSelectedRows("x");
    EXPECT_EQ(Member(3, 0), 11);
}

TEST_F(LtrGroupListTest, OneRevertPositionAGroup) {
    Member(3, 0) = 4;
    Member(3, 1) = 5;
    image->bytes[kRevertPositions + 3] = 255;
    OpenList<CZoneList_LTRGrp>(kLtrGroupListTemplate);
    List()->Grid()->SetCol(kLtrGroupRevertColumn);
    SelectListRows(0, 1);
    List()->ToggleSelected(kLtrGroupRevertColumn);
    EXPECT_EQ(image->bytes[kRevertPositions + 3], 0);
    SelectListRows(1, 1);
    List()->ToggleSelected(kLtrGroupRevertColumn);
    // Marking position 1 overwrites the 0 stored for position 0, which is how the first row loses
    // its mark without a separate step. Toggling the marked row again writes 255.
    EXPECT_EQ(image->bytes[kRevertPositions + 3], 1);
    EXPECT_EQ(ListText(0, kLtrGroupRevertColumn), "-");
    EXPECT_FALSE(ListPicture(0, kLtrGroupRevertColumn));
    EXPECT_TRUE(ListPicture(1, kLtrGroupRevertColumn));
    List()->ToggleSelected(kLtrGroupRevertColumn);
    EXPECT_EQ(image->bytes[kRevertPositions + 3], 255);

    // Delete moves members, not the Revert position; an empty row takes no mark.
    SelectListRows(0, 1);
    List()->ToggleSelected(kLtrGroupRevertColumn);
    // Member 5 moves up to position 0 while the stored position stays 0, so the mark now lies on a
    // different member. Position 1 is left empty, and the toggle on it below must not change the
    // byte.
    List()->OnDelete();
    EXPECT_EQ(Member(3, 0), 5);
    EXPECT_EQ(Member(3, 1), 255);
    EXPECT_EQ(image->bytes[kRevertPositions + 3], 0);
    SelectListRows(1, 1);
    List()->ToggleSelected(kLtrGroupRevertColumn);
    EXPECT_EQ(image->bytes[kRevertPositions + 3], 0);
}

TEST_F(LtrGroupListTest, AScanToggleChangesTheBitItsCellShowsAndNoOther) {
    // Gives each position a member, so the toggled rows are not empty ones.
    for (int p = 0; p < 32; ++p)
        Member(3, p) = static_cast<std::uint8_t>(p);
    OpenList<CZoneList_LTRGrp>(kLtrGroupListTemplate);
    // For group 3 these are bits 101 and 127. Bit 127 is the group's last, so an index one too
    // high would land in group 4.
    for (int position : {5, 31}) {
        SCOPED_TRACE(position);
        RadioImageHolder before;
        std::memcpy(before.Image()->bytes, image->bytes, sizeof(image->bytes));
        SelectListRows(position, 1);
        List()->Grid()->SetCol(kLtrGroupScanColumn);
        UserInput::Focus(List()->Grid());
        // The row and column are set again after the focus, right before the key, so that Space
        // acts on this cell.
        SelectListRows(position, 1);
        List()->Grid()->SetCol(kLtrGroupScanColumn);
        UserInput::Key(Qt::Key_Space);
        const std::uint32_t bit = 32 * 3 + static_cast<std::uint32_t>(position);
        EXPECT_EQ(GetLtrGroupZoneBit(image, bit), 1u);
        EXPECT_EQ(ListText(position, kLtrGroupScanColumn), "-");
        EXPECT_FALSE(ListPicture(position, kLtrGroupScanColumn));
        // Puts back the one bit that should have changed. Any difference still left from the copy
        // is a byte the toggle should not have touched.
        SetLtrGroupZoneBit(image, bit, 0);
        std::size_t first = 0;
        EXPECT_TRUE(SameBytes(image, before.Image(), &first)) << "byte " << first << " changed";
    }
}

TEST_F(LtrRfListTest, TheChannelLimitAndTheEmptyBitsDecideWhatAPositionTakes) {
    const struct {
        std::uint8_t limit;
        const char* typed;
        std::uint32_t stored;
    } cases[] = {
        {64, "640", 639},           {64, "641", kLtrRfNoMember}, {10, "80", 79},
        {10, "81", kLtrRfNoMember}, {10, "0", kLtrRfNoMember},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        image->bytes[kChannelLimit] = c.limit;
        // Starting from channel 3 tells an emptied position from one that was left alone: a number
        // over the limit, or 0, must replace the 3 with no member.
        SetMembers({3});
        OpenList<CZoneList_LTRRF>(kLtrRfListTemplate);
        // SetListText takes a grid row, so the fixed rows are added, while ListText takes a
        // position from 0.
        List()->SetListText(kLtrListFixedRows, c.typed);
        EXPECT_EQ(GetLtrRfListMember(image, 1, 0), c.stored);
    }

    // A channel not in use is refused: the position keeps its member.
    SetFlashChannelFlag(image, 6, 1);
    List()->SetListText(kLtrListFixedRows + 1, "7");
    EXPECT_EQ(GetLtrRfListMember(image, 1, 1), kLtrRfNoMember);
    EXPECT_EQ(ListText(1, kLtrListMemberColumn), "");

    // Groups from 9 on keep their members in the flash area.
    chosen.zone = 9;
    OpenList<CZoneList_LTRRF>(kLtrRfListTemplate);
    List()->SetListText(kLtrListFixedRows + 2, "5");
    // Group index 8 is the first in this area, so index 9 is row 1, with 32 two-byte entries to a
    // row. Position 2 is at 4096 + 29184 + 68 = 33348, low byte first, and number 5 is stored as
    // 4.
    const std::size_t at = 4096 + 57 * 512 + 2 * (32 * 1 + 2);
    EXPECT_EQ(image->bytes[at] | image->bytes[at + 1] << 8, 4);
    EXPECT_EQ(ListText(2, kLtrListMemberColumn), "5");
}

TEST_F(LtrRfListTest, HomeStaysOnAMemberAsTheGroupChanges) {
    SetMembers({});
    SetLtrRfHomePosition(image, 1, 7);
    OpenList<CZoneList_LTRRF>(kLtrRfListTemplate);
    List()->SetListText(kLtrListFixedRows + 4, "12");
    EXPECT_EQ(Home(), 4u) << "the first member of an empty group is Home";
    EXPECT_TRUE(ListPicture(4, kLtrRfHomeColumn));
    SelectListRows(4, 1);
    List()->OnDelete();
    EXPECT_EQ(Home(), 0u) << "the group is empty again";

    // Members 1, 2, 3 with Home on 3: deleting the row above keeps the mark on 3.
    SetMembers({0, 1, 2});
    SetLtrRfHomePosition(image, 1, 2);
    OpenList<CZoneList_LTRRF>(kLtrRfListTemplate);
    SelectListRows(1, 1);
    // Channel 2 moves from position 2 to position 1, and the stored Home goes from 2 to 1 with it.
    // The Revert position of the LTR group list stays put in the same situation.
    List()->OnDelete();
    EXPECT_EQ(Lists(), Expect({"1", "3"}));
    EXPECT_EQ(Home(), 1u);
    EXPECT_EQ(ListText(1, kLtrRfHomeColumn), " ");

    // Space on the Home row changes nothing; on another member it moves there.
    List()->Grid()->SetCol(kLtrRfHomeColumn);
    List()->ToggleSelected(kLtrRfHomeColumn);
    EXPECT_EQ(Home(), 1u);
    SelectListRows(0, 1);
    List()->ToggleSelected(kLtrRfHomeColumn);
    EXPECT_EQ(Home(), 0u);
    EXPECT_EQ(ListText(1, kLtrRfHomeColumn), "-");
    EXPECT_FALSE(ListPicture(1, kLtrRfHomeColumn));

    // Deleting the Home row moves Home to the first member.
    SetMembers({kLtrRfNoMember, 4, 5});
    SetLtrRfHomePosition(image, 1, 2);
    OpenList<CZoneList_LTRRF>(kLtrRfListTemplate);
    SelectListRows(2, 1);
    List()->OnDelete();
    EXPECT_EQ(Home(), 1u);
    EXPECT_EQ(Lists(), Expect({"", "5"}));
    ASSERT_TRUE(Screenshot::Save(List(), ::testing::TempDir() + "hs730_ltr_rf_list.png"));
}

TEST_F(LtrRfListTest, InsertLeavesAnEmptyPositionAndTheLastMemberGoes) {
    std::vector<std::uint32_t> members;
    for (std::uint32_t c = 0; c < 20; ++c)
        members.push_back(c);
    SetMembers(members);
    // Home starts on the member that the insert pushes out of the list.
    SetLtrRfHomePosition(image, 1, 19);
    OpenList<CZoneList_LTRRF>(kLtrRfListTemplate);
    SelectListRows(0, 1);
    List()->OnInsert();
    EXPECT_EQ(ListText(0, kLtrListMemberColumn), "");
    // Each member moves down one position, so number 19 goes from position 18 to 19 and number 20
    // drops off the end.
    EXPECT_EQ(ListText(1, kLtrListMemberColumn), "1");
    EXPECT_EQ(ListText(19, kLtrListMemberColumn), "19");
    // Home on the last position went to the first member's position before
    // the insert; like Revert, it does not move with the members.
    EXPECT_EQ(Home(), 0u);
}

// A member whose channel is not in use moves with the others on Insert and
// Delete: only a channel newly entered must be in use.
TEST_F(LtrRfListTest, MembersNotInUseMoveWithTheOthers) {
    // Channel index 3 is the number 4, which has to survive both moves below although typing it
    // would be refused.
    SetFlashChannelFlag(image, 3, 1);
    SetMembers({0, 1, 2, 3, 4});
    OpenList<CZoneList_LTRRF>(kLtrRfListTemplate);
    SelectListRows(1, 1);
    List()->OnDelete();
    EXPECT_EQ(Lists(), Expect({"1", "3", "4", "5"}));
    // Row 1 is still selected from the delete, so the empty position opens there and number 3
    // moves back to position 2.
    List()->OnInsert();
    EXPECT_EQ(Lists(), Expect({"1", "", "3", "4", "5"}));
}

TEST_F(LtrRfListTest, ADropFromTheLtrRfGridWritesTheMarkedChannelsFromTheDropRow) {
    SetMembers({7});
    OpenList<CZoneList_LTRRF>(kLtrRfListTemplate);
    ChannelDragState& drag = SharedChannelDragState();
    // The drag state is shared beyond this test, so it is cleared before use and again at the end;
    // marks left in it would carry over to later drops.
    drag = ChannelDragState{};
    drag.source = ChannelDragState::kFromChannelGrid;
    // Marks are indexed by channel from 0, so 5 and 9 appear as "6" and "10". They fill
    // consecutive positions from the drop row, whatever the gap between the channels.
    drag.marks[5] = 1;
    drag.marks[9] = 1;
    List()->OnDrop(nullptr, kLtrListFixedRows + 2);
    EXPECT_EQ(Lists(), Expect({"8", "", "6", "10"}));
    EXPECT_EQ(GetLtrRfListMember(image, 1, 3), 9u);

    // The LTR group list takes no channels from a channel grid.
    chosen.zone = 3;
    OpenList<CZoneList_LTRGrp>(kLtrGroupListTemplate);
    // The drag still holds both marks from the channel grid, so an unchanged image shows that this
    // list turned the drop down, not that there was nothing to drop.
    const RadioImageHolder before = [this] {
        RadioImageHolder copy;
        std::memcpy(copy.Image()->bytes, image->bytes, sizeof(image->bytes));
        return copy;
    }();
    List()->OnDrop(nullptr, kLtrListFixedRows);
    std::size_t first = 0;
    EXPECT_TRUE(SameBytes(image, before.Image(), &first)) << first;
    drag = ChannelDragState{};
}

} // namespace
