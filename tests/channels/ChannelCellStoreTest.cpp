// Storing edited and pasted texts into the channel record, and the cycling
// of cells by click and Space.
#include "ChannelRowsFixture.h"

#include "data/channels/AllocationBits.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneChannelList.h"

namespace {

// Channel 0 is analogue at the start of each test here. A test that needs a digital one stores "D"
// or clears both mode bits itself.
class ChannelCellStoreTest : public ChannelRowsFixture {
protected:
    void SetUp() override {
        ChannelRowsFixture::SetUp();
        MakeAnalog();
    }
};

TEST_F(ChannelCellStoreTest, SubAudioPastes) {
    struct Case {
        int column;
        const char* text;
        std::uint32_t decType, decCode, encType, encCode;
    } cases[] = {
        {17, "D-023I", 3, 19, 3, 19},        {17, "D-023B", 4, 19, 0, 19}, // the encoder has no B polarity
        {17, "D-023N", 2, 19, 2, 19},        {17, "C-300.0", 1, 2541, 1, 2541},
        {17, "C-10.0", 1, 600, 1, 600},      {17, "C-254.1", 1, 2541, 1, 2541},
        {17, "C-88,5", 1, 885, 1, 885}, // the comma is the decimal point
        {17, "D-1000N", 2, 511, 2, 511},     {17, "------", 0, 0, 0, 0},
        {17, "------ trailing", 0, 0, 0, 0}, // the prefix decides the type
        {18, "D-023B", 7, 7, 2, 19},         // the encoder leaves the decoder alone
        {18, "C-67.0", 7, 7, 1, 670},
    };
    // The decoder starts at type 7 and code 7, which no paste into column 17 yields. A decoder
    // still at 7 and 7 after a paste into column 18 therefore proves that it was not written.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetField(kField_ChannelSubAudioDecType, 7);
        SetField(kField_ChannelSubAudioDec, 7);
        SetField(kField_ChannelSubAudioEncType, 3);
        SetField(kField_ChannelSubAudioEnc, 7);
        EXPECT_TRUE(Store(c.column, c.text));
        EXPECT_EQ(Field(kField_ChannelSubAudioDecType), c.decType);
        EXPECT_EQ(Field(kField_ChannelSubAudioDec), c.decCode);
        EXPECT_EQ(Field(kField_ChannelSubAudioEncType), c.encType);
        EXPECT_EQ(Field(kField_ChannelSubAudioEnc), c.encCode);
    }
}

// Blanks around the number are dropped, but a blank inside it, a unit, a second separator or an
// exponent makes the whole text invalid. The value is stored in hertz, so "146,52" becomes
// 146520000.
TEST_F(ChannelCellStoreTest, FrequencyTextsReadTheCommaAsDecimalPointAndRefuseOthers) {
    struct Case {
        const char* text;
        bool stored;
        std::uint32_t rxHz;
    } cases[] = {
        {"146,52", true, 146520000},
        {"146.52", true, 146520000},
        {" 146,525 ", true, 146525000},
        {"146", true, 146000000},
        {"146,52 MHz", false, 0},
        {"146,5,2", false, 0},
        {"abc", false, 0},
        {"", false, 0},
        {"1e2", false, 0},
    };
    // Both frequencies go back to 140 MHz before each text, so a refused text shows as an
    // unchanged field and not as the result of the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetFrequencies(140.0, 140.0);
        EXPECT_EQ(Store(6, c.text), c.stored);
        EXPECT_EQ(Field(kField_ChannelRxFrequency), c.stored ? c.rxHz : 140000000u);
    }
    // Refused texts are reported through the return value alone; they raise no request on the box.
    EXPECT_TRUE(box.requests.empty());

    SetFrequencies(140.0, 140.0);
    EXPECT_FALSE(Store(7, "1 4 0"));
    EXPECT_EQ(Field(kField_ChannelTxFrequency), 140000000u);
    // A new TX frequency leaves RX alone. The TX-off text then sets just the inhibit flag, so the
    // 150.0125 MHz is still there when TX is switched on again.
    EXPECT_TRUE(Store(7, "150,0125"));
    EXPECT_EQ(Field(kField_ChannelTxFrequency), 150012500u);
    EXPECT_EQ(Field(kField_ChannelRxFrequency), 140000000u);
    EXPECT_TRUE(Store(7, "---.-----"));
    EXPECT_EQ(Field(kField_ChannelTxInhibit), 1u);
    EXPECT_EQ(Field(kField_ChannelTxFrequency), 150012500u) << "only the inhibit changes";
}

TEST_F(ChannelCellStoreTest, TypedFrequencyInThe406GapTakesTheBandEdge) {
    SetRadioInfoMinFrequency(image, 4000);
    SetRadioInfoMaxFrequency(image, 4700);
    EXPECT_TRUE(Store(6, "406,05"));
    EXPECT_EQ(Field(kField_ChannelRxFrequency), 400000000u);
    SetDestination(1);
    EXPECT_TRUE(Store(6, "406,05"));
    EXPECT_EQ(Field(kField_ChannelRxFrequency), 406050000u) << "no band limits";
}

// Store looks the text up in the column's table and writes the key of that row, which need not be
// its position: "-" is 240 in column 34 and 255 in column 59. A text without a row still returns
// true and stores row 0.
TEST_F(ChannelCellStoreTest, OptionTextsStoreTheirKeysAndOthersRowZero) {
    struct Case {
        int column;
        const char* text;
        const DirectField* field;
        std::uint32_t stored;
    } cases[] = {
        {22, "Nom", &kField_ChannelSqlLevel, 2},
        {22, "nonsense", &kField_ChannelSqlLevel, 0},
        {36, "3", &kField_ChannelVox, 3},
        {41, "INV", &kField_ChannelLockOut, 3},
        {41, "CC", &kField_ChannelLockOut, 0}, // a digital channel's label on an analogue one
        {55, "Up", &kField_ChannelRxHpf, 1},
        {58, "Up", &kField_ChannelTxSpl, 1},
        {53, " ", &kField_ChannelDeEmphasis, 0},
        {53, "-", &kField_ChannelDeEmphasis, 1},
        {42, " ", &kField_ChannelCompander, 0},
        {35, "EXT", &kField_ChannelPriorityMic, 1},
        {59, " ", &kField_ChannelEqualizerFilter, 0},
        {59, "-", &kField_ChannelEqualizerFilter, 255},
        {34, "7", &kField_ChannelEmergencySystem, 7},
        {34, "-", &kField_ChannelEmergencySystem, 240},
        {20, "2T", &kField_ChannelSignalingType, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + " " + c.text);
        // The field starts at a value other than the expected one, 1 where 0 is expected and 0
        // otherwise, so a store that writes nothing cannot pass.
        SetField(*c.field, c.stored == 0 ? 1 : 0);
        EXPECT_TRUE(Store(c.column, c.text));
        EXPECT_EQ(Field(*c.field), c.stored);
    }
}

// Storing the kind the channel already has must leave privacy alone, which is why "A" comes before
// "D". A real change clears privacy and PRXS, resets both mode bits and also writes squelch, flat
// AF and equalizer values that suit a digital channel.
TEST_F(ChannelCellStoreTest, KindChangeClearsPrivacyAndPrxs) {
    SetField(kField_ChannelPrivacyEncryption, 2);
    SetField(kField_ChannelPrxs, 1);
    EXPECT_TRUE(Store(2, "A"));
    EXPECT_EQ(Field(kField_ChannelPrivacyEncryption), 2u) << "the kind did not change";
    EXPECT_TRUE(Store(2, "D"));
    EXPECT_EQ(Field(kField_ChannelPrivacyEncryption), 0u);
    EXPECT_EQ(Field(kField_ChannelPrxs), 0u);
    EXPECT_EQ(Field(kField_ChannelDigAna), 0u);
    EXPECT_EQ(Field(kField_ChannelDigAnaBit1), 0u);
    EXPECT_EQ(Field(kField_ChannelSqlLevel), 1u) << "a digital channel's squelch";
    EXPECT_EQ(Field(kField_ChannelFlatAfTx), 1u) << "the store puts the record right";
    EXPECT_EQ(Field(kField_ChannelEqualizerFilter), 255u);
}

// A lock-out label only the old kind offered ("BT" and "INV" of an analogue
// channel, "CC" of a digital one) is cleared with the change of kind; one
// both kinds offer, or one the old list had no row for, stays.
TEST_F(ChannelCellStoreTest, KindChangeClearsALockOutOnlyTheOldKindOffered) {
    // Value 2 is "BT" on an analogue channel and "CC" on a digital one, so keeping it would
    // silently turn one label into the other. Value 3 has no row in the digital list; it survives
    // the change from D to A and then reads "INV".
    const struct {
        const char* from;
        const char* to;
        std::uint32_t lockOut, kept;
    } cases[] = {
        {"A", "D", 1, 1}, {"A", "D", 2, 0}, {"A", "D", 3, 0},
        {"D", "A", 1, 1}, {"D", "A", 2, 0}, {"D", "A", 3, 3}, {"A", "A", 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + "->" + c.to + " " + std::to_string(c.lockOut));
        // The starting kind is stored before the lock-out value, because this store may itself
        // change the kind and clear a lock-out that was set earlier.
        EXPECT_TRUE(Store(2, c.from));
        SetField(kField_ChannelLockOut, c.lockOut);
        EXPECT_TRUE(Store(2, c.to));
        EXPECT_EQ(Field(kField_ChannelLockOut), c.kept);
    }
}

// In this field 0 is direct mode and 1 is not. Column 9 stores 0 for a blank and 1 for "-".
TEST_F(ChannelCellStoreTest, DirectModeCopiesRxIntoTxAndMakesTheRadioEligible) {
    SetField(kField_ChannelDigAna, 0);
    SetField(kField_ChannelDigAnaBit1, 0);
    SetFrequencies(150.0, 155.0);
    SetField(kField_ChannelDirectMode, 1);
    // Entering direct mode overwrites TX 155 MHz with RX 150 MHz and sets the timing leader to 2.
    EXPECT_TRUE(Store(9, " "));
    EXPECT_EQ(Field(kField_ChannelDirectMode), 0u);
    EXPECT_EQ(Field(kField_ChannelTxFrequency), 150000000u);
    EXPECT_EQ(Field(kField_ChannelTimingLeader), 2u);
    EXPECT_TRUE(Store(9, "-"));
    EXPECT_EQ(Field(kField_ChannelDirectMode), 1u);
}

// The order matters: storing "User" over User keeps number 40, "-" in the number column falls back
// to 17, the lowest User number, and only then does "Beep" clear the number to 0.
TEST_F(ChannelCellStoreTest, AnnouncementTypeOtherThanUserClearsTheNumber) {
    SetField(kField_ChannelAnnounceType, 2);
    SetField(kField_ChannelAnnounceNo, 40);
    EXPECT_TRUE(Store(45, "User"));
    EXPECT_EQ(Field(kField_ChannelAnnounceNo), 40u);
    EXPECT_TRUE(Store(46, "-"));
    EXPECT_EQ(Field(kField_ChannelAnnounceNo), 17u) << "a User number is at least 17";
    EXPECT_TRUE(Store(45, "Beep"));
    EXPECT_EQ(Field(kField_ChannelAnnounceType), 3u);
    EXPECT_EQ(Field(kField_ChannelAnnounceNo), 0u);
}

// Each step starts from the text the cell shows, not from the stored type, so the caller has to
// pass the current text. Three steps lead from "------" through a tone and a DCS code back to
// "------".
TEST_F(ChannelCellStoreTest, CyclingSubAudioGoesThroughTheTypesWithTheirFirstCodes) {
    SetField(kField_ChannelSubAudioEncType, 0);
    std::vector<std::string> seen;
    for (int step = 0; step < 3; ++step) {
        CycleChannelCell(0, 18, *set, Text(18));
        seen.push_back(Text(18));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"C-67.0", "D-023N", "------"}));

    // The encoder stands at "------" after the loop above, so its "C-67.0" at the end can only
    // come from the decoder's step.
    CycleChannelCell(0, 17, *set, "garbage");
    EXPECT_EQ(Text(17), "------") << "an unknown text starts over";
    CycleChannelCell(0, 17, *set, Text(17));
    EXPECT_EQ(Text(17), "C-67.0");
    EXPECT_EQ(Text(18), "C-67.0") << "the encoder follows the decoder";
}

// The P2 channel is one number for the whole image, with 0xFFFF for none. Cycling the cell of row
// 0 therefore writes 0, and cycling it again writes 0xFFFF. On the TX column a cycle switches the
// inhibit flag.
TEST_F(ChannelCellStoreTest, CyclingOtherColumnsStepsThroughTheirTables) {
    SetField(kField_ChannelSqlLevel, 3);
    CycleChannelCell(0, 22, *set, Text(22));
    EXPECT_EQ(Field(kField_ChannelSqlLevel), 0u) << "after the last row comes row 0";
    SetPri2Channel(image, 0xFFFF);
    CycleChannelCell(0, 1, *set, Text(1));
    EXPECT_EQ(GetPri2Channel(image), 0u);
    CycleChannelCell(0, 1, *set, Text(1));
    EXPECT_EQ(GetPri2Channel(image), 0xFFFFu);

    SetField(kField_ChannelTxInhibit, 0);
    CycleChannelCell(0, 7, *set, Text(7));
    EXPECT_EQ(Field(kField_ChannelTxInhibit), 1u);
    CycleChannelCell(0, 7, *set, Text(7));
    EXPECT_EQ(Field(kField_ChannelTxInhibit), 0u);
}

// Row 0 is channel 1, which can be taken into use but not out of it.
TEST_F(ChannelCellStoreTest, CyclingChNoSwitchesUseExceptForChannelOne) {
    CycleChannelCell(0, 0, *set, "1");
    EXPECT_EQ(set->Row(0).IsInUse(), 1) << "channel 1 stays in use";

    image->bytes[122052] = 1; // zone 0 has one member: channel 3
    // Entry 0 holds channel index 2, which is channel 3. Taking that channel out of use must also
    // erase the entry to 0xFFFF, or the zone would go on listing an unused channel.
    SetChListEntry(image, 0, 2);
    CycleChannelCell(2, 0, *set, "3");
    EXPECT_EQ(set->Row(2).IsInUse(), 0);
    EXPECT_EQ(ReadStoredField(kField_ChListEntry, image->bytes, 0), 0xFFFFu) << "left every zone";

    // Back in use, the channel is entered at list position 2, its own index, and not at position 0
    // where it stood before.
    CycleChannelCell(2, 0, *set, "3");
    EXPECT_EQ(set->Row(2).IsInUse(), 1);
    EXPECT_EQ(ReadStoredField(kField_ChListEntry, image->bytes, 2), 2u);

    // The allocation bit is inverted: 1 marks the channel as unused.
    SetChAllocBit(image, 0, 1);
    CycleChannelCell(0, 0, *set, "1");
    EXPECT_EQ(set->Row(0).IsInUse(), 1) << "an unused channel 1 may be taken into use";
}

// Column 61 is the first one past the grid, whose columns run from 0 to 60. Column 19 returns true
// whatever the text is.
TEST_F(ChannelCellStoreTest, ColumnZeroAndOthersOutsideTheGridStoreNothing) {
    EXPECT_FALSE(Store(0, "5"));
    EXPECT_FALSE(Store(61, "x"));
    EXPECT_TRUE(Store(19, "anything"));
}

} // namespace
