// The drop-down lists of one channel's cells and the binding of rows to
// channels.
#include "ChannelRowsFixture.h"

#include "channels/cells/ChannelCellOptions.h"
#include "data/fields/settings/ZoneScanFields.h"

namespace {

class ChannelCellOptionsTest : public ChannelRowsFixture {};

// Collects labels up to the row with key -1, whose own label is left out. That key is the loop's
// only stop, so a list passed in must contain such a row.
std::vector<std::string> Labels(const OptionTable& list) {
    std::vector<std::string> labels;
    for (int i = 0; list[static_cast<std::size_t>(i)].key != -1; ++i)
        labels.push_back(list[static_cast<std::size_t>(i)].label);
    return labels;
}

// Both ends count: Numbers(0, 14) gives fifteen labels, "0" to "14".
std::vector<std::string> Numbers(int first, int last, const std::string& prefix = "") {
    std::vector<std::string> labels;
    for (int n = first; n <= last; ++n)
        labels.push_back(prefix + std::to_string(n));
    return labels;
}

TEST_F(ChannelCellOptionsTest, EveryListEndsWithItsOwnEndRow) {
    const OptionTable list = BuildPrxsOptions(*set, 0);
    EXPECT_EQ(list.back().key, -1);
    EXPECT_EQ(list.back().label, "");
}

TEST_F(ChannelCellOptionsTest, SignalingNumbersFollowTheSignalingType) {
    struct Case {
        std::uint32_t type;
        std::vector<std::string> labels;
    } cases[] = {
        {0, {"-"}},          {1, Numbers(1, 8)},   {2, Numbers(1, 16)},
        {3, Numbers(1, 10)}, {4, Numbers(1, 16)},  {5, {"0:OFF", "1:GE-Star", "2:SDL1200", "3:DTMF"}},
        {6, Numbers(1, 32)}, {15, Numbers(1, 32)},
    };
    // One channel goes through all the types, so each list has to come from the type stored at
    // that moment and not from an earlier build.
    for (const Case& c : cases) {
        SetField(kField_ChannelSignalingType, c.type);
        EXPECT_EQ(Labels(BuildSignalingNoOptions(*set, 0)), c.labels) << c.type;
    }
    // The cell text comes from the same rows as the list: type 5 with number 1 shows the label
    // that stands second in that list.
    MakeAnalog();
    SetField(kField_ChannelSignalingType, 5);
    SetField(kField_ChannelSystemNo, 1);
    EXPECT_EQ(Text(21), "1:GE-Star");
}

// Position 2 of the lock-out list reads "CC" on a digital channel and "BT" on an analogue one, so
// a stored number has no meaning without the channel's kind.
TEST_F(ChannelCellOptionsTest, ListsThatDependOnTheChannelsKind) {
    EXPECT_EQ(Labels(BuildLockOutOptions(*set, 0)), (std::vector<std::string>{"-", "BC", "CC"}));
    EXPECT_EQ(Labels(BuildPrxsOptions(*set, 0)), (std::vector<std::string>{"---"}));
    MakeAnalog();
    EXPECT_EQ(Labels(BuildLockOutOptions(*set, 0)), (std::vector<std::string>{"-", "BC", "BT", "INV"}));
    EXPECT_EQ(Labels(BuildPrxsOptions(*set, 0)), (std::vector<std::string>{"---", "1"}));
}

// Type 2 is User. The labels start at 0, but the stored numbers start at 17.
TEST_F(ChannelCellOptionsTest, AnnouncementNumbersOnlyForUser) {
    EXPECT_EQ(Labels(BuildAnnounceNoOptions(*set, 0)), (std::vector<std::string>{"-"}));
    SetField(kField_ChannelAnnounceType, 2);
    EXPECT_EQ(Labels(BuildAnnounceNoOptions(*set, 0)), Numbers(0, 46));
}

// The field is inverted: 0 means direct mode is on, and that is when the list stops at 14.
TEST_F(ChannelCellOptionsTest, ColorCodesWithout15InDirectMode) {
    SetField(kField_ChannelDirectMode, 1);
    EXPECT_EQ(Labels(BuildColorCodeOptions(*set, 0)), Numbers(0, 15));
    SetField(kField_ChannelDirectMode, 0);
    EXPECT_EQ(Labels(BuildColorCodeOptions(*set, 0)), Numbers(0, 14));
}

// Labels count from 1 while zones count from 0, so zone 2 becomes "Group 3". Zone 7 has status 4
// instead of 6, so there must be no "Group 8".
TEST_F(ChannelCellOptionsTest, AutoSearchListsTheDigitalSearchGroups) {
    for (int zone : {2, 5, 31})
        SetZoneStatus(image, zone, 6);
    SetZoneStatus(image, 7, 4);
    EXPECT_EQ(Labels(BuildAutoSearchOptions(*set, 0)),
              (std::vector<std::string>{"-", "Group 3", "Group 6", "Group 32"}));
}

TEST_F(ChannelCellOptionsTest, PageIsOfferedOnlyOnDisplayTypes2356) {
    for (std::uint32_t display : {0u, 1u, 4u, 7u}) {
        SetRadioInfoDisplayType(image, display);
        EXPECT_EQ(Labels(BuildSignalingTypeOptions(*set, 0)), (std::vector<std::string>{"-", "2T", "5T"}))
            << display;
    }
    for (std::uint32_t display : {2u, 3u, 5u, 6u}) {
        SetRadioInfoDisplayType(image, display);
        EXPECT_EQ(Labels(BuildSignalingTypeOptions(*set, 0)),
                  (std::vector<std::string>{"-", "2T", "5T", "Page"}))
            << display;
    }
}

// The last argument ends up as each row's Value and the third as its Owner. The column tables are
// still null after the build.
TEST_F(ChannelCellOptionsTest, RowsBindChannelsInOrder) {
    auto rows = BuildChannelRows(3, image, this, 7);
    ASSERT_EQ(rows->count, 3);
    ASSERT_EQ(rows->rows.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows->Row(i).Channel(), i);
        EXPECT_EQ(rows->Row(i).Owner(), this);
        EXPECT_EQ(rows->Row(i).Value(), 7);
    }
    EXPECT_EQ(rows->image, image);
    for (OptionItem* table : rows->columnTables)
        EXPECT_EQ(table, nullptr);
    // A count of zero is valid and gives an empty set, even without an owner; 5000 is cut to 1024.
    EXPECT_EQ(BuildChannelRows(0, image, nullptr, 0)->count, 0);
    EXPECT_EQ(BuildChannelRows(5000, image, nullptr, 0)->count, 1024) << "never more than 1,024 rows";
}

} // namespace
