// The frequency and sub-audio entry of the channel information page on an
// image alone: what a typed text stores.
#include "channels/info/ChannelInfoEntry.h"

#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/image/RadioImageHolder.h"
#include "data/radio/RadioBand.h"
#include "share/program/DefaultSplit.h"
#include "share/program/XmlProfile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Checks how typed frequencies and sub-audio texts become record values, without opening a window.
// A text is parsed first, then fitted to the band rules, and only the store functions write to a
// channel. SetUp gives the image a band of 136.0 to 174.0 MHz in steps of 0.1 MHz. Rules() reads
// the image anew on each call, so a test can change the band or destination code halfway and the
// next entry follows it.
class ChannelInfoEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetProfilePath(dir.File("HS730.xml"));
        SetRadioInfoMinFrequency(image, 1360);
        SetRadioInfoMaxFrequency(image, 1740);
        SetRadioInfoBandType(image, 2);
        SetDestinationCode(image, 1); // not for the home market: no narrowband rule
    }
    void TearDown() override { SetProfilePath(""); }
    BandRules Rules() const { return GetBandRules(image).value(); }
    // The parse result is used unchecked, so the text must be a valid number. Texts that fail to
    // parse are tested through ParseInfoFrequency itself.
    InfoFrequencyEntry Entered(const char* text) const {
        return EnterInfoFrequency(Rules(), *ParseInfoFrequency(text));
    }

    TempDir dir;
    // Must stay above image, which is initialised from it: members are built in the order they are
    // declared.
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
};

TEST_F(ChannelInfoEntryTest, ATypedFrequencyIsLimitedRoundedAndStepped) {
    // Two limits apply: hz is held within 100 to 555 MHz, while inBand only reports whether the
    // value lies in the image's band. So 128.0125 keeps its value but is flagged. For 150.001,
    // 150001000 / 1250 is 120000.8, which goes up to 120001 steps.
    struct Case {
        const char* text;
        std::uint32_t hz;
        bool inBand;
    } cases[] = {
        {"600", 555000000, false},      {"99", 100000000, false},       {"146.52", 146520000, true},
        {"146,52", 146520000, true},    {"128.0125", 128012500, false}, {"512.05", 512050000, false},
        {" 150.001 ", 150001250, true}, // up to the next 1.25 kHz step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(ParseInfoFrequency(c.text));
        const InfoFrequencyEntry entry = Entered(c.text);
        EXPECT_EQ(entry.hz, c.hz);
        EXPECT_EQ(entry.inBand, c.inBand);
    }
    // Parsing takes the whole text or nothing: a trailing letter or the dashes of an empty field
    // give no value.
    for (const char* text : {"", "abc", "146.5x", "---.-----"})
        EXPECT_FALSE(ParseInfoFrequency(text)) << text;
}

TEST_F(ChannelInfoEntryTest, TheBandGapTakesTheLowerEdgeOnAHomeMarketRadio) {
    SetDestinationCode(image, 0);
    SetRadioInfoMinFrequency(image, 4000);
    SetRadioInfoMaxFrequency(image, 4700);
    // 406.05 lies inside 400 to 470 MHz, so the range alone would not move it. The gap rule does,
    // and only with destination code 0.
    EXPECT_EQ(Entered("406.05").hz, 400000000u);
    SetDestinationCode(image, 1);
    EXPECT_EQ(Entered("406.05").hz, 406050000u);
}

TEST_F(ChannelInfoEntryTest, RxTakesTheTxAlongAtTheDefaultSplitAndEnablesTheTransmitter) {
    SetDefaultSplit(50); // 5.0 MHz
    SetChannelTxInhibit(image, 4, 1);
    StoreInfoRxFrequency(image, Rules(), 4, 146520000);
    EXPECT_EQ(GetChannelRxFrequency(image, 4), 146520000u);
    EXPECT_EQ(GetChannelTxFrequency(image, 4), 151520000u);
    EXPECT_EQ(GetChannelRecord(image, 4)->bytes[0] & 0x10, 0) << "TX inhibit cleared";
    // A split of 99.9 MHz would put TX at 649.9 MHz, so it stops at the entry limit of 555 MHz.
    SetDefaultSplit(999);
    StoreInfoRxFrequency(image, Rules(), 4, 550000000);
    EXPECT_EQ(GetChannelTxFrequency(image, 4), 555000000u) << "limited like a typed value";
}

TEST_F(ChannelInfoEntryTest, SubAudioTextsByKindAndSide) {
    struct Case {
        const char* text;
        bool decoder;
        std::uint32_t type, code;
        const char* shown;
    } cases[] = {
        {"D-023B", true, 4, 19, "D-023B"},    {"D-023B", false, 2, 19, "D-023N"},
        {"D-754I", true, 3, 492, "D-754I"},   {"C-67.0", true, 1, 670, "C-67.0"},
        {"C-300", false, 1, 2541, "C-254.1"}, {"xyz", true, 0, 0, "------"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The rows share channel 6 and run in order, so "xyz" also has to clear the decoder code
        // 670 left by "C-67.0".
        StoreInfoSubAudioText(image, 6, c.decoder, c.text);
        const ChannelRecord* record = GetChannelRecord(image, 6);
        const unsigned word2 = record->bytes[8] | (record->bytes[9] << 8);
        // The encoder type has two bits and cannot hold the decoder's 4, which is why "D-023B" is
        // stored there as 2 and reads back as "D-023N".
        EXPECT_EQ(c.decoder ? (word2 >> 10) & 7 : (word2 >> 8) & 3, c.type);
        const int at = c.decoder ? 26 : 24;
        EXPECT_EQ(record->bytes[at] | (record->bytes[at + 1] << 8), static_cast<int>(c.code));
        EXPECT_EQ(InfoSubAudioText(image, 6, c.decoder), c.shown);
    }
}

} // namespace
