// The channel information page's working tables after a fill, the lists it
// builds for itself, and the rows of the digital Lock Out table past its end.
#include "channels/options/ChannelInfoOptionTables.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/RecordAreaFields.h"
#include "data/image/RadioImageHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Start of the group status entries, 16 bytes for each group; the auto search test writes the
// second byte of an entry.
constexpr std::size_t kGroupStatusOffset = 122048;

// Stops at the first row with key -1, so rows behind it stay out of the result although size()
// counts them. The table must have such a row.
std::vector<std::string> Labels(const OptionItem* table) {
    std::vector<std::string> labels;
    for (const OptionItem* row = table; row->key != -1; ++row)
        labels.push_back(row->label);
    return labels;
}

// The image is new for each test, but the filled tables are reached without it and hold their last
// fill, so a test has to fill such a table before reading it.
class ChannelInfoOptionTablesTest : public ::testing::Test {
protected:
    RadioImageHolder holder;
    // Points into the holder and therefore has to be declared after it.
    RadioDataImage* image = holder.Image();
};

TEST_F(ChannelInfoOptionTablesTest, ScanListsFollowTheRadiosGroupCount) {
    struct Case {
        std::uint32_t maxGroup;
        std::vector<std::string> autoScan;
        std::vector<std::string> scanGroup;
    } cases[] = {
        {1, {"-", "Scan"}, {"CurrentGrp", "Group-1"}},
        {5,
         {"-", "Scan", "Group Scan"},
         {"CurrentGrp", "Group-1", "Group-2", "Group-3", "Group-4", "Group-5"}},
        {0, {"-", "Scan", "Group Scan"}, {}}, // outside 1-32: 32 groups
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxGroup);
        // The radio's group count. With a single group "Group Scan" is not offered, and a count of
        // 0 is taken as 32.
        image->bytes[119206] = static_cast<std::uint8_t>(c.maxGroup);
        EXPECT_EQ(Labels(InfoAutoScanList(image).data()), c.autoScan);
        const std::vector<std::string> groups = Labels(InfoScanGroupList(image).data());
        // An empty expectation stands for the full list, which is checked by its length and last
        // label.
        if (c.scanGroup.empty()) {
            // "CurrentGrp" and 32 groups. It is an ASSERT because back() on an empty vector is
            // undefined.
            ASSERT_EQ(groups.size(), 33u);
            EXPECT_EQ(groups.back(), "Group-32");
        } else {
            EXPECT_EQ(groups, c.scanGroup);
        }
    }
}

TEST_F(ChannelInfoOptionTablesTest, PageIsOfferedOnDisplayTypesThatPageAndWhereTheDisplayIsUnknown) {
    for (std::uint8_t type = 0; type <= 7; ++type) {
        image->bytes[119213] = type;
        FillInfoSignalingTypeOptions(image);
        const bool page = type == 2 || type == 3 || type == 5 || type == 6;
        const std::vector<std::string> expected =
            page ? std::vector<std::string>{"-------", "2-Tone", "5-Tone", "Page"}
                 : std::vector<std::string>{"-------", "2-Tone", "5-Tone"};
        EXPECT_EQ(Labels(InfoSignalingTypeOptions().data()), expected) << int(type);
    }
    // The room stays at 6 rows, although after type 7 just three labels come before the end row.
    EXPECT_EQ(InfoSignalingTypeOptions().size(), 6u);
    // Data that lack the radio information cannot tell the display (a
    // blank of 0xFF would drop "Page"): nothing is left out.
    image->bytes[119213] = 1;
    // Type 1 by itself leaves "Page" out, as the loop has shown, so its return comes from the
    // missing data.
    image->LeaveBlank(5);
    FillInfoSignalingTypeOptions(image);
    EXPECT_EQ(Labels(InfoSignalingTypeOptions().data()),
              (std::vector<std::string>{"-------", "2-Tone", "5-Tone", "Page"}));
}

TEST_F(ChannelInfoOptionTablesTest, PllRefCopyShowsStandardWhileTheTableKeepsRef1) {
    // The replacement label goes into a copy. Other users of the shared table must go on seeing
    // "REF 1".
    const OptionTable copy = InfoPllRefCopy(ChannelTxPllRefOptions(), StandardLabelOptions()[0].label);
    EXPECT_EQ(Labels(copy.data()), (std::vector<std::string>{"Standard", "REF 2", "REF 3", "REF 4", "REF 5",
                                                             "REF 6", "REF 7", "REF 8"}));
    EXPECT_EQ(ChannelTxPllRefOptions()[0].label, "REF 1");
}

TEST_F(ChannelInfoOptionTablesTest, ContactNumbersOfferOnlyContactsInUse) {
    FillInfoContactOptions(image);
    EXPECT_EQ(Labels(InfoContactNumberOptions().data()), (std::vector<std::string>{"Disable"}));
    EXPECT_EQ(InfoContactNumberOptions()[0].key, 0xFFFF);

    // Contact 2 gets both a call ID and a TX ID type, and its key is this index.
    SetContactCallId(image, 2, 1003);
    WriteStoredField(kField_ContactTxIdType, image->bytes, 1, 2u);
    FillInfoContactOptions(image);
    ASSERT_EQ(OptionRowCount(InfoContactNumberOptions().data()), 2);
    EXPECT_EQ(InfoContactNumberOptions()[1].key, 2);
    // Room for "Disable", 32 contacts and the end row, however few are in use.
    EXPECT_EQ(InfoContactNumberOptions().size(), 34u) << "rewritten in place";
}

TEST_F(ChannelInfoOptionTablesTest, AutoSearchOffersTheDigitalSearchGroupsByNumber) {
    // Clears the byte for all 32 groups first, so that just the two set to 6 below can be listed.
    for (int zone = 0; zone < 32; ++zone)
        image->bytes[kGroupStatusOffset + 16 * zone + 1] = 0;
    image->bytes[kGroupStatusOffset + 16 * 2 + 1] = 6;
    image->bytes[kGroupStatusOffset + 16 * 6 + 1] = 6;
    FillInfoAutoSearchOptions(image);
    EXPECT_EQ(Labels(InfoAutoSearchOptions().data()), (std::vector<std::string>{"-", "Group 3", "Group 7"}));
    // 256 stands for no group and cannot clash with the group keys 0 to 31. Labels count from 1,
    // so key 6 reads "Group 7".
    EXPECT_EQ(InfoAutoSearchOptions()[0].key, 256);
    EXPECT_EQ(InfoAutoSearchOptions()[2].key, 6);
}

TEST_F(ChannelInfoOptionTablesTest, AnnounceKeysCombineTypeAndNumber) {
    const OptionItem* table = AnnounceOptions().data();
    EXPECT_EQ(GetOptionLabel(table, 1 * 256 + 0), "CH No.");
    // 2 * 256 + 17 = 529 is the first User number, and 575 the last, which gives 47 rows.
    EXPECT_EQ(GetOptionLabel(table, 2 * 256 + 17), "No.0");
    EXPECT_EQ(GetOptionLabel(table, 2 * 256 + 63), "No.46");
    EXPECT_EQ(FindOptionRowByKey(table, 1 * 256 + 5), -1) << "type 1 with a number has no row";
    // "--", "CH No.", the 47 numbers, "BEEP" and the end row.
    EXPECT_EQ(AnnounceOptions().size(), 51u);
}

TEST_F(ChannelInfoOptionTablesTest, DigitalLockOutHidesItsRowsPastTheEnd) {
    const OptionTable& table = ColorCodeLockoutOptions();
    // The rows below are read by index, so a shorter table must stop the test here.
    ASSERT_EQ(table.size(), 6u);
    EXPECT_EQ(Labels(table.data()), (std::vector<std::string>{"-", "BCLO", "CCLO"}));
    EXPECT_EQ(table[3].label, "TX Interrupt");
    EXPECT_EQ(table[4].key, -1);
    EXPECT_EQ(ColorCodeLockoutBaseOptions().size(), 5u);
    EXPECT_EQ(InfoEmergencySystemOptions().back().key, -1);
    // "Current" and systems 1 to 16 take rows 0 to 16, which puts "Disable" at 17.
    EXPECT_EQ(InfoEmergencySystemOptions()[17].label, "Disable");
}

TEST_F(ChannelInfoOptionTablesTest, WidthListDropsW4ForBandType4FrequencyType3) {
    // Both settings are needed for W4 to go; neither does it alone.
    SetRadioInfoBandType(image, 4);
    SetRadioInfoFrequencyType(image, 3);
    FillInfoWidthOptions(image);
    EXPECT_EQ(Labels(InfoWidthOptions().data()), (std::vector<std::string>{"W5", "N"}));
}

} // namespace
