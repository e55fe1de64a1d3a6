// The selective write's tables without a radio: the selection's profile
// text, the plans of a selection, and what each item's copier carries from
// the user's data into the radio's.
#include "data/fields/signalling/DigitalFields.h"
#include "data/image/RadioImageHolder.h"
#include "data/image/TagNames.h"
#include "data/radio/OverwriteFlags.h"
#include "data/radio/TransferPlanTables.h"
#include "data/types/DataTypeRegistry.h"
#include "serial/jobs/HSCommunicationEvent.h"
#include "serial/jobs/SelectiveWriteItemTable.h"
#include "support/TableRows.h"

#include "JobMessageBoxes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

// Offset of the 16-bit Max CH in the image's bytes. The 16-bit value at kMaxGroupByte starts two
// bytes below it, so the two do not overlap.
constexpr std::size_t kMaxChByte = 119208;
constexpr int kChannelCount = 1024;
constexpr std::size_t kMaxGroupByte = 119206;

// The items index flags directly, so each must lie in 0 to 42. The tests rely on the flags not
// named here being 0, which the plain construction has to provide.
SelectDownloadParameter Selecting(std::initializer_list<int> items) {
    SelectDownloadParameter selection;
    for (int item : items)
        selection.flags[static_cast<std::size_t>(item)] = 1;
    return selection;
}

// Keeps the plan's own order and any repeats, so a comparison with a vector checks the sequence of
// the transfers and not just which types take part.
std::vector<int> PlanIds(const TransferPlan& plan) {
    std::vector<int> ids;
    for (const _updonload_info_t& entry : plan.dataIds)
        ids.push_back(static_cast<int>(entry.id));
    return ids;
}

// The low byte goes first: 1024, which is 0x0400, is stored as 0x00 and then 0x04.
void SetMaxCh(RadioDataImage* image, std::uint16_t channels) {
    image->bytes[kMaxChByte] = static_cast<std::uint8_t>(channels);
    image->bytes[kMaxChByte + 1] = static_cast<std::uint8_t>(channels >> 8);
}

// Each value takes one digit and one comma, so item n starts at character 2n: item 6 at 12, item
// 42 at 84, and 43 items make 86 characters. Parsing the text has to give the same flags back.
TEST(SelectionProfileTextTest, FortyThreeValuesEachFollowedByAComma) {
    const SelectDownloadParameter selection = Selecting({0, 6, 42});
    const std::string text = FormatSelectionText(selection.flags.data());
    EXPECT_EQ(text.substr(0, 16), "1,0,0,0,0,0,1,0,");
    EXPECT_EQ(text.size(), 86u);
    EXPECT_EQ(text.substr(84), "1,");

    SelectDownloadParameter parsed;
    ParseSelectionText(text, &parsed);
    EXPECT_EQ(parsed.flags, selection.flags);
}

TEST(SelectionProfileTextTest, ExtraValuesAreIgnoredAndMissingOnesAreZero) {
    SelectDownloadParameter parsed;
    // Three values follow a full text of 43. They have no flag to go to and must not disturb the
    // ones already read.
    ParseSelectionText(FormatSelectionText(Selecting({1, 2}).flags.data()) + "1,1,1,", &parsed);
    EXPECT_EQ(parsed.flags, Selecting({1, 2}).flags);

    // The 7s show whether the parser also sets the flags that the text does not reach: flags 4 and
    // 42 must come back as 0. The x reads as 0 without ending the parse, and the final 2 counts
    // without a comma behind it and is not reduced to 1.
    parsed.flags.fill(7);
    ParseSelectionText("0,1,x,2", &parsed);
    EXPECT_EQ(parsed.flags[1], 1u);
    EXPECT_EQ(parsed.flags[2], 0u);
    EXPECT_EQ(parsed.flags[3], 2u);
    EXPECT_EQ(parsed.flags[4], 0u);
    EXPECT_EQ(parsed.flags[42], 0u);
}

// ---- plans -----------------------------------------------------------------

class SelectivePlanTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRadioImage(radio.Image());
        plan.image = radio.Image();
    }
    // The overwrite choice is a global, so a test that sets it would change the plans of later
    // tests if it did not go back to 0 here.
    void TearDown() override { g_PowerSaveOverwrite = 0; }

    RadioImageHolder radio;
    // Its entries point into the radio's image, so the image must live as long as the plan is
    // used. Declared after the holder, the plan is destroyed first.
    TransferPlan plan;
};

// The read plan is wider than the write plan: types 0 and 2 to 6 are read ahead of the item's own
// 17 and 18, but must not be sent back.
TEST_F(SelectivePlanTest, KeyFunctionAloneReadsTheIdentityAndItsTwoTypesAndWritesOnlyThose) {
    const SelectDownloadParameter selection = Selecting({6});
    HSCommunicationEvent::BuildSelectiveReadPlan(plan, selection);
    EXPECT_EQ(PlanIds(plan), (std::vector<int>{0, 2, 3, 4, 5, 6, 17, 18}));
    // The same plan object serves both directions, so the read entries have to go before the write
    // plan is built. The image set in SetUp must survive this, as the buffer address checked below
    // lies in it.
    HSCommunicationEvent::ClearTransferPlan(plan);
    HSCommunicationEvent::BuildSelectiveWritePlan(plan, selection, kChannelCount);
    EXPECT_EQ(PlanIds(plan), (std::vector<int>{17, 18}));
    EXPECT_EQ(plan.dataIds[0].buffer, GetDataAddr(17, radio.Image()));
    EXPECT_EQ(plan.dataIds[0].size, 32u);
}

// The blocks of the channels both the radio and the data have: the radio's
// Max CH, and the data's where the data hold the radio information.
TEST_F(SelectivePlanTest, TheChannelListWritesTheBlocksOfTheChannelsBothHave) {
    constexpr std::uint16_t kNoInformation = 0xFFFF; // the data do not hold the radio information
    // A block holds 32 channels and the first is type 33, so the last one is 32 plus the count
    // divided by 32, rounded up: 96 channels end at 35, 97 at 36. With 0 channels the last is 32
    // and the loop below adds none. A Max CH of 2000 is out of range and counts as 512 channels,
    // hence 48, even when the data have 1024.
    const struct {
        std::uint16_t maxCh;
        std::uint16_t dataMaxCh;
        int lastBlock;
    } cases[] = {
        {100, kNoInformation, 36},
        {1, kNoInformation, 33},
        {0, kNoInformation, 32},
        {1024, kNoInformation, 64},
        {2000, kNoInformation, 48},
        {1024, 100, 36},
        {100, 1024, 36},
        {1024, 96, 35},
        {1024, 97, 36},
        {2000, 1024, 48},
        {1024, 0, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxCh << " channels, the data's " << c.dataMaxCh);
        SetMaxCh(radio.Image(), c.maxCh);
        RadioImageHolder data;
        SetMaxCh(data.Image(), c.dataMaxCh);
        if (c.dataMaxCh == kNoInformation)
            data.Image()->LeaveBlank(5);
        HSCommunicationEvent::ClearTransferPlan(plan);
        HSCommunicationEvent::BuildSelectiveWritePlan(plan, Selecting({1}),
                                                      WrittenChannelCount(radio.Image(), data.Image()));
        // Types 25 and 26 come ahead of the channel blocks and 110 to 126 behind them. These do
        // not depend on the count, so they are expected even when no channel block is written.
        std::vector<int> expected = {25, 26};
        for (int id = 33; id <= c.lastBlock; ++id)
            expected.push_back(id);
        for (int id = 110; id <= 126; ++id)
            expected.push_back(id);
        EXPECT_EQ(PlanIds(plan), expected);
    }
}

// Item 4 gives types 8 and 15 in either case. The global adds 108 at the end and leaves the others
// where they were.
TEST_F(SelectivePlanTest, TheIdentifyTagBlockIsWrittenOnlyWhileItsOverwriteIsChosen) {
    HSCommunicationEvent::BuildSelectiveWritePlan(plan, Selecting({4}), kChannelCount);
    EXPECT_EQ(PlanIds(plan), (std::vector<int>{8, 15}));
    g_PowerSaveOverwrite = 1;
    HSCommunicationEvent::ClearTransferPlan(plan);
    HSCommunicationEvent::BuildSelectiveWritePlan(plan, Selecting({4}), kChannelCount);
    EXPECT_EQ(PlanIds(plan), (std::vector<int>{8, 15, 108}));
}

TEST_F(SelectivePlanTest, EverythingSelectedNeverWritesIdentityAlignmentOrResidentTypes) {
    SelectDownloadParameter all;
    all.flags.fill(1);
    // Set so that the optional type 108 is in the plan as well, which makes this the widest
    // selection the test can ask for.
    g_PowerSaveOverwrite = 1;
    HSCommunicationEvent::BuildSelectiveWritePlan(plan, all, kChannelCount);
    for (int id : PlanIds(plan)) {
        // The gaps between these ranges are what must not be written: 0 to 6, 80 to 99, 103 to
        // 107, 186, 194 to 204 and whatever lies above 205.
        EXPECT_TRUE((id >= 7 && id <= 79) || (id >= 100 && id <= 102) || (id >= 108 && id <= 185) ||
                    (id >= 187 && id <= 193) || id == 205)
            << id;
    }
}

TEST(SelectionChecksTest, MaxGroupMustMatchOnlyForTheGroupItems) {
    RadioImageHolder radio, data;
    ResetRadioImage(radio.Image());
    ResetRadioImage(data.Image());
    // Only the low bytes are set, and ResetRadioImage has treated both images alike, so the two
    // Max Group values differ by these bytes alone.
    radio.Image()->bytes[kMaxGroupByte] = 16;
    data.Image()->bytes[kMaxGroupByte] = 32;
    HSCommunicationEvent event(7, 115200);
    EXPECT_TRUE(event.CheckMaxGroupForSelection(Selecting({1, 6}), radio.Image(), data.Image()));
    // Each of these items is refused by itself, while items 1 and 6 passed above with the same
    // mismatch. The result code is read after each refusal.
    for (int item : {2, 9, 36}) {
        EXPECT_FALSE(event.CheckMaxGroupForSelection(Selecting({item}), radio.Image(), data.Image())) << item;
        EXPECT_EQ(event.ResultCode(), 47);
    }
    // Item 36 belongs to both kinds, channel and group, while 9 is a group item only. The two
    // checks therefore cover different sets of items.
    EXPECT_TRUE(IsChannelItemSelected(Selecting({36})));
    EXPECT_FALSE(IsChannelItemSelected(Selecting({9})));
}

TEST(SelectionChecksTest, AChannelListWithoutAProgrammedChannelIsRefused) {
    JobMessageBoxes boxes;
    RadioImageHolder data;
    // A reset image has no programmed channel, which is the state that item 36 is refused for.
    // Items 1 and 6 pass with the same data.
    ResetRadioImage(data.Image());
    EXPECT_TRUE(CheckSelectedChannels(Selecting({1, 6}), data.Image()));
    EXPECT_FALSE(CheckSelectedChannels(Selecting({36}), data.Image()));
    // A single text after two calls proves that the accepted selection showed nothing. The
    // assertion also guards the index 0 used below.
    ASSERT_EQ(boxes.Texts(), (std::vector<std::string>{"#33718"}));
    EXPECT_EQ(boxes.Shown()[0].caption, "#33690");
    EXPECT_EQ(boxes.Shown()[0].style, MB_OK | MB_ICONEXCLAMATION);
    // Without every block the question reads the data decide nothing.
    for (std::uint16_t lacking : {5, 25, 26, 27}) {
        // A fresh copy in each round, so that exactly one block is lacking at a time and no gap is
        // carried over to the next round.
        RadioImageHolder partial(data);
        partial.Image()->LeaveBlank(lacking);
        EXPECT_TRUE(CheckSelectedChannels(Selecting({36}), partial.Image())) << lacking;
    }
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

// ---- copiers -----------------------------------------------------------------

class SelectiveCopierTest : public ::testing::Test {
protected:
    // The radio is all 0x11 and the data all 0x22, so the value of a byte tells which side it came
    // from. This also makes both Max CH values far larger than 1024, so tests that depend on the
    // channel count set it themselves.
    void SetUp() override {
        std::memset(radio.Image()->bytes, 0x11, RadioDataImage::kSize);
        std::memset(radio.Tags()->bytes, 0x11, TagDataBuffer::kSize);
        std::memset(data.Image()->bytes, 0x22, RadioDataImage::kSize);
        std::memset(data.Tags()->bytes, 0x22, TagDataBuffer::kSize);
    }
    void TearDown() override { g_RadioIdOverwrite = 0; }

    // The radio's image is the target and the data's the source; the tests then look at what has
    // changed in the radio.
    void Apply(std::initializer_list<int> items) {
        ApplySelectedCopiers(Selecting(items), radio.Image(), data.Image());
    }
    // Returns a copy, so a result stays as it was when a later copier changes the image. The id
    // must be in g_DataTypeList and have an address in the image, as neither lookup is checked
    // here.
    std::vector<std::uint8_t> Block(RadioImageHolder& image, std::uint16_t id) {
        const std::uint8_t* block = GetDataAddr(id, image.Image());
        return {block, block + g_DataTypeList.Find(id)->size};
    }
    // The length comes from GetCustomTagText, so the 0xFF filling behind a short name is left out,
    // while a slot full of 0x11 comes back as all 32 characters.
    std::string CustomTag(RadioImageHolder& image, int tag) {
        std::uint8_t text[32];
        const int length = GetCustomTagText(image.Image(), tag, text);
        return std::string(text, text + length);
    }

    RadioImageHolder radio;
    RadioImageHolder data;
};

// Every byte a copier changes in the radio's image lies in a data type its
// item names, so the write plan sends it and the read plan read it first.
TEST_F(SelectiveCopierTest, EachCopierTouchesOnlyTheTypesItsItemCovers) {
    // A short or empty table would let the loops below pass with little or nothing checked, so the
    // row counts are settled first.
    ASSERT_EQ(SelectiveWriteItemTable().size(), kSelectiveWriteItemRows);
    ASSERT_EQ(g_DataTypeList.size(), kRadioDataTypeRows);
    for (const SelectiveWriteItem& row : SelectiveWriteItemTable()) {
        if (row.item < 0)
            continue;
        SCOPED_TRACE(row.item);
        // Puts both images back to their fill values. Without it the changes of the previous row's
        // copier would be counted against this one.
        SetUp();
        row.copier(radio.Image(), data.Image());
        std::set<int> changed;
        for (const DataTypeRow& type : g_DataTypeList) {
            const auto id = static_cast<std::uint16_t>(type.record.id);
            // The null test has to come first, because Block reads through the address. One byte
            // other than 0x11 is enough to mark the whole type as changed.
            if (GetDataAddr(id, radio.Image()) != nullptr &&
                Block(radio, id) != std::vector<std::uint8_t>(type.record.size, 0x11))
                changed.insert(id);
        }
        // A copier that does nothing would pass the check of covered types, so it must have
        // changed at least one.
        EXPECT_FALSE(changed.empty());
        for (int id : changed) {
            // Group List copies the group status too, which its item does not name.
            if (row.item == 2 && id == 25)
                continue;
            EXPECT_TRUE(row.Covers(static_cast<std::uint16_t>(id))) << id;
        }
    }
}

// The name is stored at its full 12 characters in the data and is cut only on its way to the
// radio. The two-character name beside it shows that shorter ones pass unchanged.
TEST_F(SelectiveCopierTest, ATwelveCharacterTagIsWrittenAsItsFirstEight) {
    const std::string name = "ABCDEFGHIJKL";
    SetCustomTagText(data.Image(), 40, reinterpret_cast<const std::uint8_t*>(name.data()), 12);
    SetCustomTagText(data.Image(), 41, reinterpret_cast<const std::uint8_t*>("AB"), 2);
    SetMaxCh(radio.Image(), 10); // the names of channels 8 and 9
    Apply({1});
    EXPECT_EQ(CustomTag(radio, 40), "ABCDEFGH");
    EXPECT_EQ(CustomTag(radio, 41), "AB");
    // Slots are 32 bytes each, so slot 40 starts 1280 bytes in. Behind the eight characters the
    // other 24 bytes must be 0xFF, with neither the radio's old 0x11 nor the cut-off letters left.
    const std::uint8_t* slot = GetDataAddr(110, radio.Image()) + 32 * 40;
    EXPECT_EQ(std::vector<std::uint8_t>(slot + 8, slot + 32), std::vector<std::uint8_t>(24, 0xFF));
    EXPECT_EQ(CustomTag(radio, 31), std::string(32, '\x11')); // a group name is not the channel list's
}

// The channels both the radio and the data have: the radio's Max CH bounds
// them, and the data's where the data hold their radio information (data
// without it name no count). Each carries its allocation bit, its record
// and its name; the radio's channels beyond keep theirs.
TEST_F(SelectiveCopierTest, TheChannelListCarriesTheChannelsBothTheRadioAndTheDataHave) {
    const struct {
        std::uint16_t radioChannels;
        std::uint16_t dataChannels;
        bool dataHoldInformation;
        int carried;
    } cases[] = {
        {40, 1024, true, 40},
        {1024, 40, true, 40},
        {1024, 40, false, 1024},
        {64, 200, false, 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.radioChannels << " channels, the data's " << c.dataChannels
                                        << (c.dataHoldInformation ? "" : ", not held"));
        SetUp();
        // SetUp restores the bytes only. Without this line the blank type 5 of one round would
        // still be missing in the next.
        data.Image()->held = DataTypeSet::Every();
        SetMaxCh(radio.Image(), c.radioChannels);
        SetMaxCh(data.Image(), c.dataChannels);
        if (!c.dataHoldInformation)
            data.Image()->LeaveBlank(5);
        Apply({1});
        const auto last = static_cast<std::size_t>(c.carried - 1);
        // The blocks from type 33 on are read as one run of 64-byte records. With 1024 channels
        // the last record starts at 65472, well past the first block, so the blocks must lie next
        // to each other.
        const std::uint8_t* records = GetDataAddr(33, radio.Image());
        EXPECT_EQ(records[64 * last], 0x22);
        // One bit for each channel, eight to a byte. The carried counts are multiples of 8, so the
        // last byte is wholly the data's: for 40 channels, byte 4 is 0x22 and byte 5 keeps 0x11.
        EXPECT_EQ(Block(radio, 26)[last / 8], 0x22);
        EXPECT_EQ(CustomTag(radio, 32 + c.carried - 1), std::string(8, '\x22'));
        if (c.carried < 1024) {
            EXPECT_EQ(records[64 * (last + 1)], 0x11);
            EXPECT_EQ(Block(radio, 26)[last / 8 + 1], 0x11);
        }
        // The next slot is a channel's the radio keeps, or past the channels' names.
        EXPECT_EQ(CustomTag(radio, 32 + c.carried), std::string(32, '\x11'));
        EXPECT_EQ(Block(radio, 25)[2], 0x22); // the PRI-2 channel
        EXPECT_EQ(Block(radio, 25)[4], 0x11);
    }
}

TEST_F(SelectiveCopierTest, DigitalCommonKeepsTheRadiosIdUnlessItIsToBeOverwritten) {
    // Without overwrite the radio's 1234 stays, but 16776416 is not kept and comes out as 0. With
    // overwrite the data's four 0x22 bytes replace the id.
    const struct {
        std::uint32_t radioId;
        int overwrite;
        std::uint32_t written;
    } cases[] = {{1234, 0, 1234}, {16776416, 0, 0}, {0, 0, 0}, {1234, 1, 0x22222222}};
    for (const auto& c : cases) {
        SetUp();
        g_RadioIdOverwrite = c.overwrite;
        std::memcpy(GetDataAddr(101, radio.Image()), &c.radioId, 4);
        Apply({14});
        std::uint32_t id = 0;
        std::memcpy(&id, GetDataAddr(101, radio.Image()), 4);
        EXPECT_EQ(id, c.written);
        // The bytes around the id follow the data whatever becomes of the id. In type 7 the copy
        // reaches byte 20 and stops before 21.
        EXPECT_EQ(Block(radio, 101)[4], 0x22);
        EXPECT_EQ(Block(radio, 7)[20], 0x22);
        EXPECT_EQ(Block(radio, 7)[21], 0x11);
    }
}

TEST_F(SelectiveCopierTest, FiveToneTableKeepsTheRadiosTwoCommonWords) {
    Apply({27});
    const std::vector<std::uint8_t> table = Block(radio, 74);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const bool common = (i >= 502 && i <= 503) || i >= 538;
        EXPECT_EQ(table[i], common ? 0x11 : 0x22) << i;
    }
    // Item 26 runs on the image that item 27 has just left, so these bytes turning to 0x22 shows
    // that it covers what item 27 spares.
    Apply({26});
    EXPECT_EQ(Block(radio, 74)[502], 0x22);
    EXPECT_EQ(Block(radio, 74)[539], 0x22);
}

TEST_F(SelectiveCopierTest, FieldItemsCarryEachFieldThroughItsAccessors) {
    std::uint8_t* setMode = GetDataAddr(8, data.Image());
    setMode[3] = 200; // beep level out of range: carried as its default
    // The fill value 0x22 has bit 0x04 clear, as has the radio's 0x11, so a copied bell bit would
    // not show. With all bits set, exactly that one must come over, making 0x15.
    setMode[6] = 0xFF;
    Apply({11});
    const std::vector<std::uint8_t> radioSetMode = Block(radio, 8);
    EXPECT_EQ(radioSetMode[2], 0x22);
    EXPECT_EQ(radioSetMode[3], 255);
    EXPECT_EQ(radioSetMode[6], 0x11 | 0x04); // only the bell bit
    EXPECT_EQ(radioSetMode[4], 0x11);        // the power saving's, not the miscellaneous'
    EXPECT_EQ(Block(radio, 31), Block(data, 31));
}

TEST_F(SelectiveCopierTest, TheSearchSettingTakesTwoBytesOfEachSearchList) {
    Apply({39});
    const std::vector<std::uint8_t> scan = Block(radio, 29);
    for (std::size_t i = 0; i < scan.size(); ++i) {
        const std::size_t inList = i % 16;
        // Lists are 16 bytes long and only bytes 8 and 9 of each are taken. Byte 9 is copied as it
        // stands, while the 0x22 in byte 8 is out of range and is replaced by 255.
        const std::uint8_t expected = inList == 9 ? 0x22 : inList == 8 ? 255 : 0x11; // 0x22 is no threshold
        EXPECT_EQ(scan[i], expected) << i;
    }
}

} // namespace
