// What the related-items table shows for a focused setting: which rows, in
// which order, under which names, with which values, by list.
#include "RelatedTestImage.h"

#include "share/program/XmlProfile.h"
#include "support/TempDir.h"

#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/EmergencyFields.h"
#include "data/fields/settings/RecordAreaFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "ui/related/RelatedItemFill.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// A channel index counted from 0. Its record starts at 126432 + 64 * 5 in the image, which is
// where the auto search case below writes.
constexpr int kChannel = 5;

// Each test gets its own image and context, so the bytes one test sets never reach another. The
// context starts on an open cell of channel 5, and tests change only what their setting depends
// on.
class RelatedItemFillTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path leads into this test's own directory, so the "Default Split" row does not
        // depend on a profile left on the machine.
        SetProfilePath(dir.File("HS730.xml")); // the default split is a setting
        context.cellState = 1;
        context.currentChannel = kChannel;
    }
    // The profile path outlives the fixture, while the directory it points into belongs to the
    // fixture, so it must be reset after each test.
    void TearDown() override { SetProfilePath(""); }
    Rows Fill(int id) { return ComputeRelatedItems(image.Image(), context, id).rows; }
    std::vector<std::string> Names(int id) {
        std::vector<std::string> names;
        for (const auto& row : Fill(id))
            names.push_back(row.first);
        return names;
    }

    TempDir dir;
    RelatedTestImage image;
    RelatedItemContext context;
};

// The cell state matters only to settings that select a grid list: lists 0 and 33 give result 0
// when it is 0, while 3572101 still gives 1. Without an image the result is 0 even for that
// setting. The result is checked as well as the rows because a known setting can also have no
// rows, as an RX group without members does.
TEST_F(RelatedItemFillTest, AnUnknownSettingOrALockedGridCellShowsNothing) {
    EXPECT_EQ(ComputeRelatedItems(image.Image(), context, 1234567).result, 0);
    EXPECT_TRUE(Fill(1234567).empty());
    context.cellState = 0;
    EXPECT_EQ(ComputeRelatedItems(image.Image(), context, 1340000).result, 0);   // list 0
    EXPECT_EQ(ComputeRelatedItems(image.Image(), context, 401341063).result, 0); // list 33
    EXPECT_EQ(ComputeRelatedItems(image.Image(), context, 3572101).result, 1);   // no grid list
    EXPECT_EQ(ComputeRelatedItems(nullptr, context, 3572101).result, 0);
    context.cellState = 1;
    const RelatedItemRows shown = ComputeRelatedItems(image.Image(), context, 1340000);
    EXPECT_EQ(shown.result, 1);
    // List 0 also names "PRI-1" in the tables, but this image yields no row for it, so "Max CH"
    // stands alone.
    EXPECT_EQ(shown.rows, (Rows{{"Max CH", "512"}}));
}

TEST_F(RelatedItemFillTest, RowsWithoutAValueLeaveNoGapAndNamesStayWithTheirValues) {
    image.SetVariant(3); // display type 3: no VOX Set key
    // The offset is a signed byte: 0xFE is 254 - 256 = -2, shown as "-2 dB".
    image.SetByte(119320, 0xFE);
    image.SetByte(120304, 1);
    image.SetByte(120240 + 2, 12); // P1 press: VOX
    EXPECT_EQ(Fill(361341063),
              (Rows{{"VOX Key", "P1(Press)"}, {"VOX Offset", "-2 dB"}, {"VOX(LED)", "Red"}}));
}

// A value read from a block the data do not hold shows blank, beside the
// values of the blocks they hold.
TEST_F(RelatedItemFillTest, AValueOfABlockTheDataLackShowsBlank) {
    image.SetVariant(3);
    image.SetByte(119320, 0xFE);
    image.SetByte(120304, 1);
    image.SetByte(120240 + 2, 12); // P1 press: VOX
    // The band limits are stored in tenths of a MHz, 1360 for 136.0 and 1740 for 174.0. They are
    // set so that blank limits at the end can come only from the block taken away.
    image.SetWord(119224, 1360);
    image.SetWord(119226, 1740);
    const struct {
        const char* what;
        int id;
        std::uint16_t lacking;
        Rows rows;
    } cases[] = {
        {"Max CH", 1340000, 5, {{"Max CH", " "}}},
        {"VOX without the mobile keys",
         361341063,
         18,
         {{"VOX Key", " "}, {"VOX Offset", "-2 dB"}, {"VOX(LED)", "Red"}}},
        {"VOX without the set mode",
         361341063,
         8,
         {{"VOX Key", "P1(Press)"}, {"VOX Offset", " "}, {"VOX(LED)", "Red"}}},
        {"VOX without the LEDs",
         361341063,
         20,
         {{"VOX Key", "P1(Press)"}, {"VOX Offset", "-2 dB"}, {"VOX(LED)", " "}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Each case starts again from a full set, or the block removed by the case before would
        // still be lacking and blank a second row.
        image.Image()->held = DataTypeSet::Every();
        image.Image()->held.Remove(test.lacking);
        EXPECT_EQ(Fill(test.id), test.rows);
    }
    // The band's limits and step.
    image.Image()->held.Remove(5);
    // The set still lacks block 20 from the last case as well as block 5, so only the first three
    // rows are compared. Block 5 also blanked "Max CH" above: one lacking block can blank rows of
    // several settings.
    const Rows band = Fill(61341063);
    ASSERT_GE(band.size(), 3u);
    for (std::size_t row = 0; row < 3; ++row)
        EXPECT_EQ(band[row].second, " ") << band[row].first;
}

struct AnalogCase {
    int id;
    bool analog;
    std::string fifthName;
};

// The two settings run with both kinds of channel on the same image, so the kind alone decides the
// fifth row. Requiring exactly five rows also proves that the LED of the other kind is left out
// and not merely moved further down.
TEST_F(RelatedItemFillTest, FrequencyCellsShowTheLedOfTheChannelsKindOnly) {
    const AnalogCase cases[] = {
        {61341063, false, "Digital RX(LED)"},
        {61341063, true, "Analog RX(LED)"},
        {71341063, false, "Digital TX(LED)"},
        {71341063, true, "Analog TX(LED)"},
    };
    image.SetWord(119224, 1360);
    image.SetWord(119226, 1740);
    image.SetByte(119240, 0);
    image.SetByte(119203, 4);
    for (const AnalogCase& test : cases) {
        SCOPED_TRACE(::testing::Message() << test.id << (test.analog ? " analog" : " digital"));
        // The kind is written anew for each case because the image is shared by the whole loop.
        image.SetChannelAnalog(kChannel, test.analog);
        const Rows rows = Fill(test.id);
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{"Min Freq", "136.0"}));
        EXPECT_EQ(rows[1], (std::pair<std::string, std::string>{"Max Freq", "174.0"}));
        EXPECT_EQ(rows[2].second, "2.5/5/6.25 kHz");
        EXPECT_EQ(rows[3], (std::pair<std::string, std::string>{"Default Split", "0.0"}));
        EXPECT_EQ(rows[4].first, test.fifthName);
    }
}

TEST_F(RelatedItemFillTest, DirectChannelPagesKeepTheirRowsWithoutAChannel) {
    image.SetVariant(1);
    image.SetByte(120208 + 10, 44); // key A: Direct CH 3
    // 0xFFFF names no channel. The three rows read from the channel go blank but keep their
    // places, and the two key rows, which come from the key settings, still show their values.
    context.currentChannel = 0xFFFF;
    EXPECT_EQ(Fill(3632103), (Rows{{"Tag", " "},
                                   {"RX Freq", " "},
                                   {"TX Freq", " "},
                                   {"Direct CH 3 Key", "A(Press)"},
                                   {"Direct CH Entry Key", "None"}}));
    context.currentChannel = 2;
    // The frequency is given in Hz: 146520000 is shown as "146.52000", in MHz with five decimals.
    SetChannelRxFrequency(image.Image(), 2, 146520000);
    // The word at offset 28 of a channel record is the index of its tag, so channel 2 takes its
    // name from tag 7.
    image.SetWord(126432 + 64 * 2 + 28, 7);
    image.SetTag(7, "BASE");
    const Rows rows = Fill(3632107); // Direct CH 3 of the second page
    // A channel's tag keeps its padding to eight characters here, while the contact tags in the
    // tests below are expected without trailing blanks.
    EXPECT_EQ(rows[0].second, "BASE    ");
    EXPECT_EQ(rows[1].second, "146.52000");
    EXPECT_EQ(rows[3].second, "A(Press)");
}

struct EmergencyCase {
    const char* what;
    int system;
    int choice;
    int selected;
    Rows rows;
};

// The channel names an emergency system, and that system's record decides the rows after the key
// row. Choice 3 shows "SEL" and adds a row for the selected channel, counted from 1 in two digits:
// 6 gives "07" and 9 gives "10". Choice 0 shows "CUR" and adds no further row.
TEST_F(RelatedItemFillTest, TheEmergencyCellShowsTheSystemsChannel) {
    const EmergencyCase cases[] = {
        {"SEL with a channel",
         2,
         3,
         6,
         {{"Emergency Key", "None"}, {"EMG CH", "SEL"}, {"Sel CH(CH No.)", "07"}}},
        {"SEL without",
         2,
         3,
         0xFFFF,
         {{"Emergency Key", "None"}, {"EMG CH", "SEL"}, {"Sel CH(CH No.)", "No CH"}}},
        {"CUR", 2, 0, 6, {{"Emergency Key", "None"}, {"EMG CH", "CUR"}}},
        {"system 255 reads as 0",
         255,
         3,
         9,
         {{"Emergency Key", "None"}, {"EMG CH", "SEL"}, {"Sel CH(CH No.)", "10"}}},
        {"no such system", 17, 3, 6, {{"Emergency Key", "None"}}},
    };
    for (const EmergencyCase& test : cases) {
        SCOPED_TRACE(test.what);
        // System 255 is expected to read record 0, so the case has to write its values there.
        const int record = test.system == 255 ? 0 : test.system;
        SetChannelEmergencySystem(image.Image(), kChannel, static_cast<std::uint32_t>(test.system));
        // Records run from 0 to 16. System 17 has none, so nothing is written for it and only the
        // key row may remain.
        if (record < 17) {
            SetEmergencyChannel(image.Image(), record, static_cast<std::uint32_t>(test.choice));
            SetEmergencySelectCh(image.Image(), record, static_cast<std::uint32_t>(test.selected));
        }
        EXPECT_EQ(Fill(341341063), test.rows);
    }
}

TEST_F(RelatedItemFillTest, TheContactCellDescribesTheContact) {
    // With no contact chosen, all four rows stay and every value is blank.
    context.currentCode = 0xFFFF; // "-"
    EXPECT_EQ(Fill(161341063), (Rows{{"TAG", " "}, {"TX ID Type", " "}, {"Call ID", " "}, {"Tone", " "}}));
    SetContactCallId(image.Image(), 3, 1234);
    // Contact records are 8 bytes long from 125408, with the ID type at offset 4, so contact 3 has
    // its type at 125436.
    image.SetByte(125408 + 8 * 3 + 4, 1); // Private
    SetContactToneType(image.Image(), 3, 2);
    SetContactTagIndex(image.Image(), 3, 40);
    image.SetTag(40, "ALPHA");
    context.currentCode = 3;
    EXPECT_EQ(Fill(161341063),
              (Rows{{"TAG", "ALPHA"}, {"TX ID Type", "Private"}, {"Call ID", "1234"}, {"Tone", "B"}}));
    // Type 3 and tone 11 have no label. Their rows must show blank in place, not vanish or borrow
    // a neighbouring label.
    image.SetByte(125408 + 8 * 3 + 4, 3); // an invalid entry
    SetContactToneType(image.Image(), 3, 11);
    const Rows rows = Fill(161341063);
    EXPECT_EQ(rows[1].second, " ");
    EXPECT_EQ(rows[3].second, " ");
}

// Numbers are stored from 0 and shown from 1: list 2 becomes "RX GRP List3" and contact 4 becomes
// "5/BRAVO". Members 0xFFFF and 200 name no contact and are skipped without ending the list, so
// 127 after them still appears, as "128/ " because it has no tag.
TEST_F(RelatedItemFillTest, RxGroupMembersAreNumberedContactsWithTheirTags) {
    SetChannelRxGroupList(image.Image(), kChannel, 2);
    const std::uint16_t members[] = {0, 4, 0xFFFF, 200, 127};
    // A list takes 32 bytes of 16-bit members, so member k of list 2 lies at 214912 + 64 + 2 * k.
    for (int k = 0; k < 5; ++k)
        image.SetWord(214912 + 32 * 2 + 2 * k, members[k]);
    SetContactTagIndex(image.Image(), 0, 50);
    image.SetTag(50, "ALPHA");
    SetContactTagIndex(image.Image(), 4, 51);
    image.SetTag(51, "BRAVO   ");
    EXPECT_EQ(Fill(141341063),
              (Rows{{"RX GRP List3", "1/ALPHA"}, {"RX GRP List3", "5/BRAVO"}, {"RX GRP List3", "128/ "}}));
    SetChannelRxGroupList(image.Image(), kChannel, 3); // a list without members
    EXPECT_TRUE(Fill(141341063).empty());
}

TEST_F(RelatedItemFillTest, KeyPagesShowTheChosenFunctionsSettingsOnPage358Only) {
    // 0xFD has every bit set except the one worth 2, so the beep counts as enabled when that bit
    // is clear.
    image.SetByte(120152, 0xFD); // Key Beep on
    // Holding time is stored in steps of 10 msec, so 30 shows as "300 msec".
    image.SetByte(120154, 30);
    image.SetByte(125392, 0xFF);
    image.SetByte(125393, 2);
    image.SetByte(125395, 15);
    context.currentCode = 50; // Dual Watch
    // The same chosen function adds nothing on the 606 pages; only the 358 page below lists the
    // Dual Watch settings after the beep.
    EXPECT_EQ(Fill(6062101), (Rows{{"Key Beep", "Enable"}}));
    EXPECT_EQ(Fill(6062117), (Rows{{"Key Holding Time", "300 msec"}, {"Key Beep", "Enable"}}));
    EXPECT_EQ(Fill(3582101), (Rows{{"Key Beep", "Enable"},
                                   {"Dual Watch Time", "1.5 sec"},
                                   {"Dual Watch Talk Back", "Disable"},
                                   {"Dual Watch Revert CH", "Start CH"},
                                   {"Dual Watch Beep", "Disable"}}));
    context.currentCode = 1; // Monitor uses nothing
    // This id selects list 79, which has ten "Key Function" placeholders after these two rows.
    // Monitor has no names to put in them, so all ten drop out.
    EXPECT_EQ(Fill(3582117), (Rows{{"Key Holding Time", "300 msec"}, {"Key Beep", "Enable"}}));
}

TEST_F(RelatedItemFillTest, TheChannelsAniTypeNamesItsRows) {
    SetChannelAniType(image.Image(), kChannel, 3);
    const Rows rows = Fill(191341063);
    // The names of type 3 fill six slots and leave the seventh empty, which gives six rows. Type 0
    // has no names at all and so no rows.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{"ANI Type", "Telvex"}));
    EXPECT_EQ(rows[5].first, "Lead In Delay Time");
    SetChannelAniType(image.Image(), kChannel, 0);
    EXPECT_TRUE(Fill(191341063).empty());
}

// A case changes a fresh image and context through its function, then checks one row by position,
// name and value. The function gets both because some rules follow the context and not the image.
struct ValueCase {
    const char* what;
    int id;
    std::function<void(RelatedTestImage&, RelatedItemContext&)> set;
    std::size_t row; // from 0
    std::string name;
    std::string value;
};

// One value of each kind of rule, through the table of rules by list.
TEST_F(RelatedItemFillTest, RulesByList) {
    // Gains and levels are signed 16-bit words: 65530 - 65536 = -6 and 65535 - 65536 = -1. A
    // stored number without a label, such as alert interval 3, keeps its row with a blank value.
    const ValueCase cases[] = {
        {"scan resume time", 241341063,
         [](auto& i, auto& c) {
             c.currentList = 3;
             // Scan list records are 16 bytes long from 124864, so this is offset 6 of list 3.
             i.SetByte(124864 + 16 * 3 + 6, 6);
         },
         0, "Scan Resume Time-1", "1.50 sec"},
        {"scan revert key 2", 241341063,
         [](auto& i, auto& c) {
             c.currentList = 3;
             i.SetByte(124864 + 16 * 3 + 1, 2);
         },
         3, "Scan Revert CH", "CH Position"},
        {"scan list out of range", 241341063, [](auto&, auto& c) { c.currentList = 40; }, 0, "Scan Key",
         "None"},
        {"low battery alert interval", 3572101, [](auto& i, auto&) { i.SetByte(120177, 20); }, 3,
         "Low Batt Alert Int.", "10 sec"},
        {"interval without a label", 3572101, [](auto& i, auto&) { i.SetByte(120177, 3); }, 3,
         "Low Batt Alert Int.", " "},
        {"MIC gain", 351341063, [](auto& i, auto&) { i.SetWord(120168, 65530); }, 0, "INT MIC Gain", "-6 dB"},
        {"AF level", 501341063, [](auto& i, auto&) { i.SetWord(120174, 65535); }, 0, "AF Output Level",
         "-1 dB"},
        {"TOT", 301341063, [](auto& i, auto&) { SetChannelTot(i.Image(), kChannel, 3); }, 0, "TOT Timer",
         "1.5 min"},
        {"auto search", 271341063,
         [](auto& i, auto&) {
             i.SetChannelAnalog(kChannel, false);
             i.SetByte(126432 + 64 * kChannel + 44, 0);
             // Offsets 44 and 45 of the channel record hold the number of its auto search list,
             // here 1. The two bytes written next therefore belong to list 1, at 124864 + 16, and
             // the 25 there gives "2.5 sec".
             i.SetByte(126432 + 64 * kChannel + 45, 1);
             i.SetByte(124864 + 16 + 8, 7);
             i.SetByte(124864 + 16 + 9, 25);
         },
         1, "Research Time", "2.5 sec"},
        {"scan display", 71401013,
         [](auto& i, auto& c) {
             c.currentList = 0;
             i.SetByte(124864, 0x7F);
         },
         7, "Scan Display", "Revert CH"},
        {"power-on group scan", 6372202, [](auto& i, auto&) { i.SetByte(120144, 17); }, 0,
         "Power ON Condition", "Group Scan"},
        {"5-tone encode code", 4092114,
         [](auto& i, auto& c) {
             c.currentChannel = 2;
             // Each byte is one digit, with 10 to 15 shown as A to F. The 255 ends the code, so
             // five bytes give the four characters "10AF".
             const std::uint8_t digits[] = {1, 0, 10, 15, 255};
             for (int k = 0; k < 5; ++k)
                 i.SetByte(196364 + 16 * 2 + k, digits[k]);
         },
         1, "Encode Code", "10AF"},
        {"OFF hook call", 4092114, [](auto&, auto&) {}, 2, "OFF Hook Call 4", "Disable"},
        {"panel LED key", 3562111,
         [](auto& i, auto& c) {
             i.SetVariant(1);
             i.SetByte(120208 + 3, 56);
             // Code 5 is the LED option under focus. It leads to a key function, and the row names
             // the key that holds that function.
             c.currentCode = 5;
         },
         0, "Talk Around Key", "Side2(Press)"},
        {"privacy key number", 6492104, [](auto&, auto& c) { c.dmrContext[8] = 4; }, 3, "Current Used Key",
         "5"},
    };
    for (const ValueCase& test : cases) {
        SCOPED_TRACE(test.what);
        // The fixture's image is left alone: a new one for each case keeps the bytes of one rule
        // from changing the result of the next.
        RelatedTestImage fresh;
        RelatedItemContext freshContext;
        freshContext.cellState = 1;
        freshContext.currentChannel = kChannel;
        // This runs after the defaults are set, so a case may replace them, as the 5-tone case
        // does with channel 2.
        test.set(fresh, freshContext);
        const Rows rows = ComputeRelatedItems(fresh.Image(), freshContext, test.id).rows;
        // The row must exist before it is indexed. A failure here leaves the whole test, so the
        // cases after it do not run.
        ASSERT_LT(test.row, rows.size());
        EXPECT_EQ(rows[test.row].first, test.name);
        EXPECT_EQ(rows[test.row].second, test.value);
    }
}

} // namespace
