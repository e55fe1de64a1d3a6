// The channel information page storing what the user changes: the channel
// status, frequencies, sub-audio texts and keys, PRXS and Direct Mode, each
// written into the record at once.
#include "ChannelInfoFixture.h"

#include "channels/info/ChannelInfoEntry.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneQueries.h"

namespace {

// Drives the channel page like a user, with clicks, typed text and keys, and compares what its
// controls show with the bits in the channel's record. A test first writes the starting values
// into the image and then calls Open, because the page loads its controls from the record. Channel
// numbers here count from 0, so index 2 is the channel listed as 3. Text fields store when the
// focus leaves them, while combos and check boxes store as soon as they change.
constexpr int kDigitalChannel = 0;
constexpr int kDigitalDirectChannel = 1;
constexpr int kAnalogToneChannel = 2;
constexpr int kAnalogDcsChannel = 3;

using ChannelInfoEditingTest = ChannelInfoFixture;

TEST_F(ChannelInfoEditingTest, ChannelOneStaysUsedAnotherLeavesEveryGroup) {
    Open(0);
    Pick(kInfoChStatus, "Not Used");
    EXPECT_EQ(Shown(kInfoChStatus), "Used");
    // The allocation bit works the other way round: 0 is a channel in use, 1 one that is not.
    EXPECT_EQ(GetChAllocBit(image, 0), 0);

    Choose(kAnalogToneChannel);
    // Both groups must hold channel index 2 at entry 2 beforehand, or the checks for 0xFFFF, the
    // empty entry, would not show a removal.
    ASSERT_EQ(GetZoneListEntry(image, 0, 2), 2u);
    Pick(kInfoChStatus, "Not Used");
    EXPECT_EQ(GetChAllocBit(image, kAnalogToneChannel), 1);
    EXPECT_EQ(GetZoneListEntry(image, 0, 2), 0xFFFFu) << "removed from group 01";
    EXPECT_EQ(GetZoneListEntry(image, 1, 2), 0xFFFFu) << "and from group 02";
    EXPECT_FALSE(Enabled(kInfoRxFrequency));
    EXPECT_EQ(host.list.log.back(), "rebuild");
}

TEST_F(ChannelInfoEditingTest, TypedFrequenciesAreLimitedSteppedAndStoredToTheHz) {
    struct Case {
        const char* typed;
        const char* shown;
        std::uint32_t storedHz;
    } cases[] = {
        {"600", "555.00000", 555000000},      {"512.05", "512.05000", 512050000},
        {"128.0125", "128.01250", 128012500}, {"146,52", "146.52000", 146520000},
        {"146.5201", "146.52125", 146521250},
    };
    // Limits are in steps of 0.1 MHz, so 1000 to 5550 is 100.0 to 555.0 MHz. That is wide enough
    // that "600" is cut to the top limit, while 512.05 and 128.0125 pass unchanged.
    SetRadioInfoMinFrequency(image, 1000);
    SetRadioInfoMaxFrequency(image, 5550);
    image->bytes[119240] = 1; // no narrowband rule, no band edges
    Open(kAnalogToneChannel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeAndLeave(kInfoRxFrequency, c.typed);
        EXPECT_EQ(Text(kInfoRxFrequency), c.shown);
        // 146.5201 MHz is no multiple of 1.25 kHz: 146520100 / 1250 gives 117216.08, which goes up
        // to 117217 steps, or 146521250 Hz.
        EXPECT_EQ(GetChannelRxFrequency(image, kAnalogToneChannel), c.storedHz);
        EXPECT_EQ(GetChannelTxFrequency(image, kAnalogToneChannel), c.storedHz) << "no default split";
    }
    // The coupling runs one way: a new RX takes TX along, but a new TX leaves RX at the last value
    // from the loop.
    TypeAndLeave(kInfoTxFrequency, "150");
    EXPECT_EQ(GetChannelTxFrequency(image, kAnalogToneChannel), 150000000u);
    EXPECT_EQ(GetChannelRxFrequency(image, kAnalogToneChannel), 146521250u);
    TypeAndLeave(kInfoRxFrequency, "");
    EXPECT_EQ(GetChannelRxFrequency(image, kAnalogToneChannel), 146521250u) << "no number: nothing stored";
    EXPECT_EQ(Text(kInfoRxFrequency), "146.52125");
}

// As in the channel grid: a home-market radio takes the edge of its band.
TEST_F(ChannelInfoEditingTest, AFrequencyOutsideTheBandIsWarnedAboutAndHeldInTheBand) {
    Open(kAnalogToneChannel);
    // The answer is queued before typing because the warning opens while the field is being left,
    // inside TypeAndLeave.
    messageBoxes.Answer(IDOK);
    TypeAndLeave(kInfoRxFrequency, "200");
    EXPECT_EQ(messageBoxes.Last().text, "Out of Frequency Range!");
    // 200 MHz lies above the band, so the upper edge of 174 MHz is stored once the warning is
    // answered.
    EXPECT_EQ(GetChannelRxFrequency(image, kAnalogToneChannel), 174000000u);
    EXPECT_EQ(Text(kInfoRxFrequency), "174.00000");
}

TEST_F(ChannelInfoEditingTest, SubAudioTextsStoreTypeAndCode) {
    Open(kAnalogToneChannel);
    TypeAndLeave(kInfoSubAudioDec, "D-023B");
    // The type sits in the 16-bit word at byte 8: bits 10 to 12 for the decoder, bits 8 and 9 for
    // the encoder. The decoder's 4 stands for DCS with polarity B.
    EXPECT_EQ(Bits(kAnalogToneChannel, 8, 10, 12), 4u);
    // DCS codes are stored as the value of their octal digits: 023 is 2 * 8 + 3 = 19.
    EXPECT_EQ(Bits(kAnalogToneChannel, 26, 0, 15), 19u);
    EXPECT_EQ(Text(kInfoSubAudioDec), "D-023B");
    TypeAndLeave(kInfoSubAudioEnc, "D-023B");
    EXPECT_EQ(Bits(kAnalogToneChannel, 8, 8, 9), 2u) << "the encoder has no B";
    TypeAndLeave(kInfoSubAudioEnc, "C-88.5");
    EXPECT_EQ(Bits(kAnalogToneChannel, 8, 8, 9), 1u);
    // Tones are stored in tenths of a hertz, so 88.5 becomes 885, and the type changes from 2
    // (DCS) to 1 (tone).
    EXPECT_EQ(Bits(kAnalogToneChannel, 24, 0, 15), 885u);
}

TEST_F(ChannelInfoEditingTest, F3AndSpaceOnASubAudioFieldCycleItsPolarityAndKind) {
    Open(kAnalogDcsChannel);
    FocusOn(kInfoSubAudioDec);
    // F3 changes only the polarity, in the order I, B, N. The code 023 stays as it is.
    for (const char* shown : {"D-023I", "D-023B", "D-023N"}) {
        UserInput::Key(Qt::Key_F3);
        EXPECT_EQ(Text(kInfoSubAudioDec), shown);
    }
    FocusOn(kInfoSubAudioEnc);
    // Space changes the kind instead: DCS, none, tone. A newly chosen kind starts at its first
    // code, D-023N or C-67.0.
    for (const char* shown : {"D-023N", "------", "C-67.0"}) {
        UserInput::Key(Qt::Key_Space);
        EXPECT_EQ(Text(kInfoSubAudioEnc), shown);
    }
}

TEST_F(ChannelInfoEditingTest, Prxs1GivesAChannelWithoutSubAudioDcs023) {
    // Both sides are cleared before Open, so the DCS code seen later can only come from picking
    // PRXS-1.
    SetChannelSubAudioDecType(image, kAnalogToneChannel, 0);
    SetChannelSubAudioEncType(image, kAnalogToneChannel, 0);
    Open(kAnalogToneChannel);
    Pick(kInfoPrxs, "PRXS-1");
    EXPECT_EQ(Bits(kAnalogToneChannel, 4, 18, 19), 1u);
    EXPECT_EQ(Text(kInfoSubAudioDec), "D-023N");
    EXPECT_EQ(Text(kInfoSubAudioEnc), "D-023N");
}

TEST_F(ChannelInfoEditingTest, DirectModeOnADigitalChannelCopiesRxAndNarrowsTheColourCodes) {
    // 15 is the one colour code that direct mode does not offer, so starting there shows that a
    // code no longer allowed is replaced. TX is set apart from RX below for the same reason.
    SetChannelColorCodeLow(image, kDigitalChannel, 15);
    SetChannelColorCodeHigh(image, kDigitalChannel, 15);
    SetChannelTimingLeader(image, kDigitalChannel, 1);
    SetChannelTxFrequency(image, kDigitalChannel, 146600000);
    SetDspVersion(1, 0x20, 0, 0);
    Open(kDigitalChannel);
    ASSERT_TRUE(Visible(kInfoDirectMode));
    ASSERT_FALSE(Checked(kInfoDirectMode));
    UserInput::Click(pane->GetDlgItem(kInfoDirectMode));
    EXPECT_EQ(Bits(kDigitalChannel, 34, 2, 2), 0u) << "stored inverted";
    EXPECT_EQ(Text(kInfoTxFrequency), Text(kInfoRxFrequency));
    EXPECT_EQ(Items(kInfoColorCode).size(), 15u);
    EXPECT_EQ(Items(kInfoColorCode).back(), "14");
    EXPECT_EQ(Shown(kInfoColorCode), "1");
    // The low and high colour codes share byte 32, one in each half. Both were 15 (0xFF) and both
    // must become 1, although only one combo is checked here.
    EXPECT_EQ(GetChannelRecord(image, kDigitalChannel)->bytes[32], 0x11);
    EXPECT_EQ(Bits(kDigitalChannel, 34, 6, 7), 2u) << "Timing Leader follows the change";
    EXPECT_EQ(Shown(kInfoTimingLeader), "Eligible");
    // TX follows RX in direct mode, so the field is locked against typing.
    EXPECT_FALSE(Enabled(kInfoTxFrequency));

    UserInput::Click(pane->GetDlgItem(kInfoDirectMode));
    // Switching direct mode off brings code 15 back into the list, making 0 to 15 again.
    EXPECT_EQ(Items(kInfoColorCode).size(), 16u);
}

// What the TX field shows is what the record holds: direct mode stores TX
// as RX, as the channel grid does, and once it is off again the field shows
// the stored TX; a Tab through it stores nothing.
TEST_F(ChannelInfoEditingTest, DirectModeShowsTheTxFrequencyTheRecordHolds) {
    const struct {
        const char* what;
        bool storedDirect;
    } cases[] = {
        {"checked, then unchecked", false},
        {"stored in direct mode, unchecked", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetChannelTxFrequency(image, kDigitalChannel, 146600000);
        // The setter takes the raw bit, which is inverted: 0 is direct mode on, 1 is off.
        SetChannelDirectMode(image, kDigitalChannel, c.storedDirect ? 0 : 1);
        Open(kDigitalChannel);
        const std::uint32_t rx = GetChannelRxFrequency(image, kDigitalChannel);
        // If RX were also 146.6 MHz, the checks below could not tell a copied TX from an untouched
        // one.
        ASSERT_NE(rx, 146600000u);
        if (!c.storedDirect) {
            UserInput::Click(pane->GetDlgItem(kInfoDirectMode));
            EXPECT_EQ(GetChannelTxFrequency(image, kDigitalChannel), rx) << "TX takes RX";
        }
        UserInput::Click(pane->GetDlgItem(kInfoDirectMode));
        ASSERT_FALSE(Checked(kInfoDirectMode));
        // Checking the box overwrites TX with RX, and unchecking does not bring 146.6 MHz back. A
        // channel loaded with direct mode already on was never overwritten, so its own TX
        // reappears.
        const std::uint32_t tx = c.storedDirect ? 146600000 : rx;
        EXPECT_EQ(Text(kInfoTxFrequency), InfoFrequencyText(tx));
        FocusOn(kInfoTxFrequency);
        UserInput::Key(Qt::Key_Tab);
        EXPECT_EQ(GetChannelTxFrequency(image, kDigitalChannel), tx) << "a Tab through TX stores nothing";
    }
}

TEST_F(ChannelInfoEditingTest, CombosStoreTheirFieldsAtOnce) {
    Open(kAnalogToneChannel);
    struct Case {
        int id;
        const char* choice;
        // The field is cut from the 32-bit little-endian word at byte "at", both bit ends
        // included: at 4, bits 24 to 27 are the low half of byte 7.
        int at, low, high;
        std::uint32_t stored;
    } cases[] = {
        {kInfoSqlLevel, "TI", 4, 24, 27, 3},       {kInfoVox, "2:Power ON", 4, 10, 11, 2},
        {kInfoPreEmphasis, "Disable", 8, 0, 0, 1}, {kInfoRxHpf, "Upper", 8, 3, 3, 1},
        {kInfoTot, "1.0 min", 20, 0, 7, 2},        {kInfoLockOut, "Invert BCLO", 4, 4, 5, 3},
        {kInfoBeep, "Surveil", 4, 16, 16, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        Pick(c.id, c.choice);
        EXPECT_EQ(Bits(kAnalogToneChannel, c.at, c.low, c.high), c.stored);
    }
    // The penalty timer depends on a running TOT, so disabling TOT must lock it as well.
    Pick(kInfoTot, "Disable");
    EXPECT_FALSE(Enabled(kInfoPenaltyTimer));
}

TEST_F(ChannelInfoEditingTest, F2AndF5StepThroughTheChannelsAndWrapAround) {
    Open(0);
    FocusOn(kInfoSqlLevel);
    UserInput::Key(Qt::Key_F5);
    // F5 goes back from the first channel to the last of the 40, and F2 goes forward over the same
    // end. The keys work with the focus on an ordinary combo.
    EXPECT_EQ(Shown(kInfoListNo), "40");
    UserInput::Key(Qt::Key_F2);
    EXPECT_EQ(Shown(kInfoListNo), "1");
    UserInput::Key(Qt::Key_F2);
    EXPECT_EQ(Shown(kInfoListNo), "2");
}

TEST_F(ChannelInfoEditingTest, TagIsStoredWhenTheFieldIsLeft) {
    Open(kAnalogToneChannel);
    TypeAndLeave(kInfoTag, "HILL");
    // Shorter tags are filled with spaces to eight characters.
    EXPECT_EQ(ReadChannelTag(image, kAnalogToneChannel), "HILL    ");
}

} // namespace

namespace {

// Enter on a sub-audio field opens the sub-audio popup, but not for a field
// without sub-audio; the popup's OK shows what it stored.
TEST_F(ChannelInfoEditingTest, EnterOnASubAudioFieldOpensItsPopup) {
    // Type 0 must be in the record before Open, so that the encoder field starts out without
    // sub-audio.
    SetChannelSubAudioEncType(image, 2, 0);
    Open(2); // decoder C-67.0, encoder none
    FocusOn(kInfoSubAudioEnc);
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(modal.Handled(), 0) << "no popup for a field without sub-audio";
    // The handler is registered before the key press because the modal popup runs inside it.
    // Cancel closes the popup, so the decoder must still read C-67.0.
    modal.Expect(227, [](CDialog& popup) { UserInput::Click(popup.GetDlgItem(IDCANCEL)); });
    FocusOn(kInfoSubAudioDec);
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(modal.Handled(), 1);
    EXPECT_EQ(Text(kInfoSubAudioDec), "C-67.0");
}

} // namespace
