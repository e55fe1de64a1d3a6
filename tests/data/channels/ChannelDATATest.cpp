// The channel grid's row object: frequency entry with its limits, step
// rounding, band check, default split and narrowband rule; the cross-field
// rules of the signalling, PRXS, sub-audio, auto scan and auto search
// columns; and the plain column setters with their fallbacks.
#include "ImageRulesFixture.h"

#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelDATA.h"
#include "data/channels/ChannelFrequency.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/image/EditReads.h"
#include "share/program/XmlProfile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Drives one row object over a single channel record of an in-memory image and checks what each
// setter stores, what it changes in other columns and which message boxes it raises. The boxes
// collect in box.requests, and a test that does not clear the list counts them across its calls.
// Many checks read the record's bytes directly, so a setter and getter that agree on a wrong bit
// still fail. In the fixture's starting state the narrowband rule applies; tests that call
// SetYear(2010) switch it off, so that its caution and its narrowing stay out of their results.
constexpr int kRow = 12;

class ChannelDATATest : public ImageRulesFixture {
protected:
    void SetUp() override {
        ImageRulesFixture::SetUp();
        // Setting an RX frequency looks up DefaultSplit in the profile, so the profile has to be a
        // file of the test's own. Until SetSplit writes to it there is no split.
        SetProfilePath(dir.File("HS730.xml"));
    }
    void TearDown() override {
        // Keeps later tests from reading or writing through this test's profile path.
        SetProfilePath("");
        ImageRulesFixture::TearDown();
    }
    // Row 12 starts at 126432 + 64 * 12 = 127200; the offsets used with Record() count from there.
    std::uint8_t* Record() { return image->bytes + 126432 + 64 * kRow; }
    std::uint32_t RxHz() { return GetChannelRxFrequency(image, kRow); }
    std::uint32_t TxHz() { return GetChannelTxFrequency(image, kRow); }
    void SetSplit(int split) { WriteProfileInt("Miscellaneous", "DefaultSplit", split); }

    TempDir dir;
    ChannelDATA row{image, kRow, nullptr};
};

TEST_F(ChannelDATATest, OutOfBandFrequencyWarnsAndTakesTheEdge) {
    row.SetRxFrequency(90.0);
    ASSERT_EQ(box.requests.size(), 1u) << "the TX frequency that follows does not warn again";
    EXPECT_EQ(box.requests[0].text, kOutOfRangeText);
    EXPECT_EQ(box.requests[0].caption, "");
    EXPECT_EQ(box.requests[0].style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(RxHz(), 136000000u);
    EXPECT_EQ(TxHz(), 136000000u);

    row.SetRxFrequency(600.0);
    EXPECT_EQ(RxHz(), 174000000u);

    // The limit is held in units of 0.1 MHz, so 1000 means 100 MHz. The 90 MHz typed next still
    // lies below it but ends up as 100 MHz, which the band now includes, and no box comes.
    SetRadioInfoMinFrequency(image, 1000);
    box.requests.clear();
    row.SetRxFrequency(90.0);
    EXPECT_TRUE(box.requests.empty()) << "100 MHz lies in the band";
    EXPECT_EQ(RxHz(), 100000000u);

    // Destination 1 changes what is stored, not whether the user is told: the box still appears,
    // but 180 MHz is kept although the upper edge is 174 MHz.
    SetDestination(1);
    row.SetRxFrequency(180.0);
    EXPECT_EQ(box.requests.size(), 1u);
    EXPECT_EQ(RxHz(), 180000000u) << "an export radio keeps the frequency";
}

// On data that lack the band limits or the destination a typed frequency is
// placed by their blank without a box: the edit read the blank before its
// change, and its judge refuses it.
TEST_F(ChannelDATATest, AFrequencyOnDataLackingTheBandRulesIsDecidedOnTheBlankAndJudged) {
    const struct {
        const char* entry;
        std::function<bool(ChannelDATA&)> store;
    } entries[] = {
        {"RX", [](ChannelDATA& r) { return r.SetRxFrequency(90.0); }},
        {"TX", [](ChannelDATA& r) { return r.SetTxFrequency(90.0, 1, 1); }},
    };
    // One type is taken away at a time while all the others stay held, so the reads reported must
    // name exactly that one.
    for (const std::uint16_t lacking : {std::uint16_t{5}, std::uint16_t{6}}) {
        for (const auto& e : entries) {
            SCOPED_TRACE(testing::Message() << e.entry << " lacking " << lacking);
            image->held = DataTypeSet::Every();
            image->held.Remove(lacking);
            const std::vector<std::uint8_t> before(image->bytes, image->bytes + RadioDataImage::kSize);
            // Has to exist before the store, because it is asked afterwards what was read up to
            // the first change.
            const EditReads input(image);
            EXPECT_FALSE(e.store(row));
            EXPECT_TRUE(box.requests.empty());
            // A store that returns false has still written to the image; it does not roll back.
            // The bytes are therefore copied back below before the next entry runs.
            EXPECT_FALSE(std::equal(before.begin(), before.end(), image->bytes));
            EXPECT_EQ(input.ReadBeforeAChange(image).notHeld, DataTypeSet{lacking});
            std::copy(before.begin(), before.end(), image->bytes);
        }
    }
}

TEST_F(ChannelDATATest, FrequenciesRoundUpToAnAllowedStep) {
    struct Case {
        std::uint8_t bandType, destination;
        double mhz;
        std::uint32_t hz;
    };
    // The narrowband caution would otherwise add a box, and the test ends by expecting none.
    SetYear(2010);
    // Rounding goes up to the nearest point of any allowed step. Bands 0 and 1 take multiples of 5
    // kHz and of 6.25 kHz, so 150.001 becomes 150.005 but 150.0051 becomes 150.00625, not 150.010.
    // Band 4 reaches 150.0025 with destination 0 and only 150.005 with destination 1.
    for (const Case& c :
         {Case{2, 0, 150.001, 150001250}, Case{0, 0, 150.001, 150005000}, Case{0, 0, 150.00625, 150006250},
          Case{0, 0, 150.005, 150005000}, Case{1, 0, 150.0051, 150006250}, Case{4, 0, 150.001, 150002500},
          Case{4, 1, 150.001, 150005000}, Case{3, 1, 150.001, 150001250}, Case{9, 0, 150.0049, 150005000}}) {
        SetRadioInfoBandType(image, c.bandType);
        SetDestination(c.destination);
        row.SetRxFrequency(c.mhz);
        EXPECT_EQ(RxHz(), c.hz) << c.mhz << " band " << int(c.bandType) << " destination "
                                << int(c.destination);
    }
    EXPECT_TRUE(box.requests.empty());
}

TEST_F(ChannelDATATest, DisallowedStepClasses) {
    struct Case {
        std::uint8_t bandType, destination;
        int mask;
    };
    // A set bit forbids a class of steps, so ~2 leaves bit 1 open, ~6 bits 1 and 2, and ~14 bits 1
    // to 3. More open bits mean finer steps: 150.001 rises to 150.005 under ~2, to 150.0025 under
    // ~6 and to 150.00125 under ~14.
    for (const Case& c : {Case{0, 0, ~2}, Case{1, 0, ~2}, Case{4, 0, ~6}, Case{2, 0, ~14}, Case{200, 0, ~14},
                          Case{1, 3, ~2}, Case{4, 3, ~2}, Case{3, 3, ~14}}) {
        SetRadioInfoBandType(image, c.bandType);
        SetDestination(c.destination);
        EXPECT_EQ(GetDisallowedStepClasses(GetBandRules(image).value()), c.mask)
            << int(c.bandType) << "/" << int(c.destination);
    }
    SetRadioInfoBandType(image, 0);
    SetDestination(0);
    // A frequency already on a step stays, while a single hertz above it moves up to the next one:
    // the rounding never goes to the nearer point below.
    EXPECT_EQ(RoundToChannelStep(GetBandRules(image).value(), 150000000), 150000000);
    EXPECT_EQ(RoundToChannelStep(GetBandRules(image).value(), 150000001), 150005000);
}

TEST_F(ChannelDATATest, RxMovesTxByTheDefaultSplit) {
    SetYear(2010);
    struct Case {
        int split;
        std::uint32_t txHz;
    };
    // 5550 puts the upper edge at 555 MHz. The largest split gives a TX of 249.9 MHz, which would
    // lie beyond the usual edge of 174 MHz.
    SetRadioInfoMaxFrequency(image, 5550);
    row.SetRxFrequency(150.0);
    EXPECT_EQ(TxHz(), 150000000u) << "no split in the profile";
    // The split counts in 0.1 MHz: 50 adds 5 MHz, -20 takes off 2 MHz and 999 adds 99.9 MHz. 1000
    // and -1000 lie outside the accepted range and act as no split, so TX equals RX.
    for (const Case& c : {Case{50, 155000000}, Case{-20, 148000000}, Case{999, 249900000},
                          Case{1000, 150000000}, Case{-1000, 150000000}}) {
        SetSplit(c.split);
        row.SetRxFrequency(150.0);
        EXPECT_EQ(TxHz(), c.txHz) << c.split;
    }
}

// Entering an RX frequency also stores a TX frequency, and a TX frequency entered directly clears
// the inhibit. The RX path must therefore leave the flag as it found it, whether 1 or 0.
TEST_F(ChannelDATATest, RxKeepsASetTxInhibit) {
    SetYear(2010);
    row.SetTxInhibit(1);
    row.SetRxFrequency(150.0);
    EXPECT_EQ(row.GetTxInhibit(), 1u);
    row.SetTxFrequency(151.0, 1, 1);
    EXPECT_EQ(row.GetTxInhibit(), 0u) << "a TX frequency of its own clears the inhibit";
    row.SetRxFrequency(150.0);
    EXPECT_EQ(row.GetTxInhibit(), 0u);
}

TEST_F(ChannelDATATest, RxFrequencyKeepsTheIntAfShift) {
    SetYear(2010);
    row.SetRxFrequency(150.3);
    EXPECT_EQ(Record()[3] & 0x01, 0x01);
    row.SetRxFrequency(150.0);
    EXPECT_EQ(Record()[3] & 0x01, 0x00);
}

// The second argument of SetTxFrequency turns the range warning on or off, the third the
// narrowband caution. Neither stops the change itself: bandwidth 0 or 1 becomes 2 while the rule
// applies.
TEST_F(ChannelDATATest, TxFrequencyUnderTheNarrowbandRule) {
    SetChannel(kRow, 150.0, 0);
    // Set beforehand so the test can see that narrowing the channel also clears TX SPL.
    SetTxSpl(kRow, 1);
    row.SetTxFrequency(160.0, 1, 1);
    ASSERT_EQ(box.requests.size(), 1u);
    EXPECT_EQ(box.requests[0].text, kCautionText);
    EXPECT_EQ(box.requests[0].style, MB_OK);
    EXPECT_EQ(row.GetBandwidth(), 2u);
    EXPECT_EQ(TxSpl(kRow), 0u);
    EXPECT_DOUBLE_EQ(row.GetTxFrequency(), 160.0);

    row.SetTxFrequency(161.0, 1, 1);
    EXPECT_EQ(box.requests.size(), 1u) << "narrow already";

    SetChannel(kRow, 150.0, 1);
    row.SetTxFrequency(160.0, 1, 0);
    EXPECT_EQ(box.requests.size(), 1u);
    EXPECT_EQ(row.GetBandwidth(), 2u) << "narrowed without a word";

    SetChannel(kRow, 150.0, 0);
    // 180 MHz is cut to the band edge first, and the narrowband rule then judges the resulting 174
    // MHz.
    row.SetTxFrequency(180.0, 0, 1);
    ASSERT_EQ(box.requests.size(), 2u) << "no range warning, but the caution for the band edge 174 MHz";
    EXPECT_EQ(box.requests[1].text, kCautionText);
    EXPECT_EQ(row.GetBandwidth(), 2u);
    EXPECT_EQ(TxHz(), 174000000u);

    // From here the rule no longer applies, so the wide bandwidth 0 survives and the count stays
    // at the two boxes raised earlier.
    SetYear(2010);
    SetChannel(kRow, 150.0, 0);
    row.SetTxFrequency(160.0, 1, 1);
    EXPECT_EQ(row.GetBandwidth(), 0u);
    EXPECT_EQ(box.requests.size(), 2u);
}

// One entry should not bring two boxes: when RX fails the band check, only that warning is shown,
// yet the channel is still narrowed to bandwidth 2. An RX within the band brings the caution
// instead.
TEST_F(ChannelDATATest, BandFailureOfRxSilencesTheNarrowbandCaution) {
    SetChannel(kRow, 150.0, 0);
    row.SetRxFrequency(180.0);
    ASSERT_EQ(box.requests.size(), 1u);
    EXPECT_EQ(box.requests[0].text, kOutOfRangeText);
    EXPECT_EQ(row.GetBandwidth(), 2u);

    SetChannel(kRow, 150.0, 0);
    row.SetRxFrequency(160.0);
    ASSERT_EQ(box.requests.size(), 2u);
    EXPECT_EQ(box.requests[1].text, kCautionText);
}

// An RX typed into a blank channel, one whose record the data do not hold,
// brings no caution: its blank bandwidth says nothing of a wide channel, and
// the edit is not kept. Where the data hold the record it still comes.
TEST_F(ChannelDATATest, TheNarrowbandCautionComesOnlyForAChannelTheDataHold) {
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "held" : "not held");
        // Both passes start from the same 0xFF record, which also removes what the previous pass
        // stored, so the held set is the only difference between them.
        std::memset(Record(), 0xFF, 64);
        image->held = DataTypeSet::Every();
        if (!held)
            image->LeaveBlank(33);
        box.requests.clear();
        row.SetRxFrequency(160.0);
        ASSERT_EQ(box.requests.size(), held ? 1u : 0u);
        if (held) {
            EXPECT_EQ(box.requests[0].text, kCautionText);
        }
    }
}

TEST_F(ChannelDATATest, SignalingTypeClearsWhatItExcludes) {
    row.SetPrivacyEncryption(3);
    row.SetAniType(3);
    Record()[5] |= 0x40; // ANI monitor
    Record()[21] = 100;  // SDL1200 ANI
    row.SetSignalingType(5);
    EXPECT_EQ(row.GetPrivacyEncryption(), 0u);
    // The mask 0x70 covers the ANI type in bits 4 and 5 and the ANI monitor in bit 6.
    EXPECT_EQ(Record()[5] & 0x70, 0);
    EXPECT_EQ(Record()[21], 0);
    EXPECT_EQ(row.GetSignalingType(), 5u);

    struct Case {
        std::uint32_t type, number, kept;
    };
    // The number survives a change of type only where the new type accepts it: 12 stays under type
    // 1 but becomes 0 under type 3, which still takes 9. Types 0 and 5 reset the numbers tried
    // here, and the invalid type 9 leaves 31 alone.
    for (const Case& c : {Case{1, 12, 12}, Case{3, 12, 0}, Case{3, 9, 9}, Case{5, 4, 0}, Case{0, 1, 0},
                          Case{2, 31, 31}, Case{1, 255, 0}, Case{9, 31, 31}}) {
        Record()[23] = static_cast<std::uint8_t>(c.number);
        row.SetSignalingType(c.type);
        EXPECT_EQ(Record()[23], c.kept) << "type " << c.type << " number " << c.number;
    }
    // Type 9 must remain the last case of the loop, since this reads what that case left in the
    // upper half of byte 6. The getter turns the stored 15 into 255.
    EXPECT_EQ(Record()[6] >> 4, 15) << "type 9 is stored as none";
    EXPECT_EQ(row.GetSignalingType(), 255u);
}

TEST_F(ChannelDATATest, SignalingType4AndAniType2ExcludeEachOther) {
    row.SetPrxs(2); // also ANI type 2
    EXPECT_EQ(Record()[5] >> 4 & 3, 2);
    row.SetSignalingType(4);
    EXPECT_EQ(row.GetPrxs(), 0u);
    EXPECT_EQ(Record()[5] >> 4 & 3, 0);

    // Signalling type 4 is still set from above. A number other than 0 is planted so the test can
    // see it go when ANI type 2 removes the type.
    Record()[23] = 7;
    row.SetAniType(2);
    EXPECT_EQ(row.GetSignalingType(), 0u);
    EXPECT_EQ(Record()[23], 0);
    row.SetSignalingType(4);
    // Written after the type, because SetSignalingType may itself reset the number.
    Record()[23] = 7;
    row.SetPrxs(2);
    EXPECT_EQ(row.GetSignalingType(), 0u);
    EXPECT_EQ(Record()[23], 0);
}

TEST_F(ChannelDATATest, PrxsModeOneForcesTheSubAudioKinds) {
    struct Case {
        std::uint32_t common;
        bool decoderForced, encoderForced;
    };
    // The value kept from bit 4 up in byte 120153 decides which side is forced to type 2 with code
    // 0: with 0 both, with 1 the decoder, with 2 the encoder and with 3 neither.
    for (const Case& c :
         {Case{0, true, true}, Case{1, true, false}, Case{2, false, true}, Case{3, false, false}}) {
        image->bytes[120153] = static_cast<std::uint8_t>(c.common << 4);
        // Puts both sides back to type 1, undoing what the previous pass forced.
        row.SetSubAudioDec(1234, 1); // the encoder follows: type 1, code 1234
        row.SetPrxs(1);
        std::uint32_t type = 0, code = 0, compander = 0;
        row.GetSubAudioDec(&type, &code, &compander);
        EXPECT_EQ(type, c.decoderForced ? 2u : 1u) << c.common;
        EXPECT_EQ(code, c.decoderForced ? 0u : 1234u) << c.common;
        row.GetSubAudioEnc(&type, &code);
        EXPECT_EQ(type, c.encoderForced ? 2u : 1u) << c.common;
        EXPECT_EQ(code, c.encoderForced ? 0u : 1234u) << c.common;
        EXPECT_EQ(row.GetPrxs(), 1u);
    }
    // Zero is the setting that forced both sides above, so the decoder's type 3 and code 5 survive
    // because of the type and not because forcing is off.
    image->bytes[120153] = 0;
    row.SetSubAudioDec(5, 3);
    row.SetPrxs(1);
    std::uint32_t type = 0, code = 0, compander = 0;
    row.GetSubAudioDec(&type, &code, &compander);
    EXPECT_EQ(type, 3u) << "a decoder of type 2-4 stays";
    EXPECT_EQ(code, 5u);
    row.SetPrxs(7);
    EXPECT_EQ(row.GetPrxs(), 255u);
}

TEST_F(ChannelDATATest, SubAudioFallbacksAndPrxsFollowUp) {
    // PRXS sits in bits 2 and 3 of byte 6, so 0x04 is mode 1 with signalling type 0. Writing the
    // byte directly leaves the sub-audio columns untouched.
    Record()[6] = 0x04; // PRXS 1
    row.SetSubAudioDec(0x12345, 6);
    // The compander starts at 1 so that the 0 expected below proves the getter wrote it.
    std::uint32_t type = 0, code = 0, compander = 1;
    row.GetSubAudioDec(&type, &code, &compander);
    EXPECT_EQ(type, 255u);
    EXPECT_EQ(Record()[9] >> 2 & 7, 7);
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(compander, 0u);
    row.GetSubAudioEnc(&type, &code);
    EXPECT_EQ(type, 0u);
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(row.GetPrxs(), 0u) << "an encoder other than 2 or 3 ends PRXS 1";

    Record()[6] = 0x04;
    // The argument order differs between the two setters: the encoder takes type, then code, the
    // decoder code, then type. This is type 3, one of the two encoder types that let PRXS 1 stand.
    row.SetSubAudioEnc(3, 0x0885);
    EXPECT_EQ(row.GetPrxs(), 1u);
    row.SetCompander(1);
    row.GetSubAudioDec(&type, &code, &compander);
    EXPECT_EQ(compander, 1u);
}

TEST_F(ChannelDATATest, AutoScanAndAutoSearchExcludeEachOther) {
    row.SetAutoScan(1);
    row.SetAutoSearch(3);
    EXPECT_EQ(row.GetAutoScan(), 0u);
    EXPECT_EQ(row.GetAutoSearch(), 3u);
    row.SetAutoScan(2);
    // 256 is how a switched-off auto search reads. Auto scan 2 both ends the search and makes the
    // scan group read as -1.
    EXPECT_EQ(row.GetAutoSearch(), 256u);
    EXPECT_EQ(row.GetScanGroup(), -1);
    row.SetAutoSearch(256); // "off" leaves auto scan alone
    EXPECT_EQ(row.GetAutoScan(), 2u);
    row.SetAutoScan(5);
    EXPECT_EQ(row.GetAutoScan(), 255u);

    // With a group maximum of 1, auto scan 2 is not accepted. It must then leave the running auto
    // search alone, so the exclusion may act only once the new value has been found valid.
    SetRadioInfoMaxGroup(image, 1);
    row.SetAutoSearch(4);
    row.SetAutoScan(2);
    EXPECT_EQ(row.GetAutoScan(), 0u);
    EXPECT_EQ(row.GetAutoSearch(), 4u);

    // The setter stores 40 as it is and only the getter turns it into 256, so the byte and the
    // column differ on purpose here.
    row.SetAutoSearch(40);
    EXPECT_EQ(row.GetAutoSearch(), 256u);
    EXPECT_EQ(Record()[45], 40) << "reading stores nothing";
    row.SetAutoSearch(5);
    row.SetDigitalFlag(1);
    EXPECT_EQ(row.GetAutoSearch(), 256u) << "a digital channel has no auto search";
}

// A digital channel is given SQL 1 as it is made digital; reading its kind
// stores nothing.
TEST_F(ChannelDATATest, DigitalChannelsGetSqlOne) {
    row.SetDigitalFlag(1);
    row.SetDigitalFlag2(1);
    row.SetSql(3);
    EXPECT_EQ(Record()[0] & 0x03, 0x03);
    EXPECT_EQ(row.GetDigitalFlag(), 1u);
    EXPECT_EQ(row.GetSql(), 3u);
    // Setting the flag to 0 replaces the SQL 3 stored earlier with 1, while the second flag in the
    // same byte keeps its value to the end of the test.
    row.SetDigitalFlag(0);
    EXPECT_EQ(row.GetSql(), 1u);
    row.SetSql(0);
    EXPECT_EQ(row.GetDigitalFlag(), 0u);
    EXPECT_EQ(row.GetSql(), 0u) << "reading the flag stores nothing";
    EXPECT_EQ(row.GetDigitalFlag2(), 1u);
}

// The system as the radio takes it; reading stores nothing.
TEST_F(ChannelDATATest, EmergencySystemReadsAsTheRadioTakesIt) {
    struct Case {
        std::uint8_t digital, stored;
        std::uint32_t shown;
    };
    // The flag decides how a blank reads: a stored 255 gives 240 with flag 0 but 0 with flag 1,
    // and a stored 0 splits the same way. 32 is still taken as it stands, while 33 reads as 240.
    for (const Case& c : {Case{0, 0, 240}, Case{0, 255, 240}, Case{1, 255, 0}, Case{1, 0, 0},
                          Case{1, 33, 240}, Case{0, 32, 32}, Case{1, 240, 240}}) {
        row.SetDigitalFlag(c.digital);
        // Stored after the flag is set, so nothing the flag's setter does can disturb the byte
        // under test.
        Record()[11] = c.stored;
        EXPECT_EQ(GetChannelEmergencySystem(image, kRow), c.shown) << int(c.digital) << "/" << int(c.stored);
        EXPECT_EQ(Record()[11], c.stored);
    }
}

TEST_F(ChannelDATATest, TxPowerKinds) {
    struct Case {
        std::uint32_t value;
        int select, power, second;
    };
    // Bit 1 of byte 3 selects, bits 2 and 3 hold the power and bits 4 and 5 a second level. 0
    // clears the select bit and puts 2 in the second level; 1 and 3 set the bit and fill both
    // levels. The out-of-range 7 sets the bit with both levels 0, so it reads back as 0 just like
    // the value 0.
    for (const Case& c : {Case{0, 0, 0, 2}, Case{1, 1, 1, 1}, Case{3, 1, 3, 3}, Case{7, 1, 0, 0}}) {
        row.SetTxPower(c.value);
        EXPECT_EQ(Record()[3] >> 1 & 1, c.select) << c.value;
        EXPECT_EQ(Record()[3] >> 2 & 3, c.power) << c.value;
        EXPECT_EQ(Record()[3] >> 4 & 3, c.second) << c.value;
        EXPECT_EQ(row.GetTxPower(), static_cast<std::uint32_t>(c.select ? c.power : 0));
    }
}

// The maximum itself is allowed: 10 is kept and 11 becomes 255. 255 passes although it exceeds the
// maximum, because it is also what a refused group is stored as.
TEST_F(ChannelDATATest, ScanGroupWithinMaxGroup) {
    SetRadioInfoMaxGroup(image, 10);
    for (int group : {0, 10, 255}) {
        row.SetScanGroup(group);
        EXPECT_EQ(row.GetScanGroup(), group);
    }
    for (int group : {11, -1, 300}) {
        row.SetScanGroup(group);
        EXPECT_EQ(row.GetScanGroup(), 255) << group;
    }
}

TEST_F(ChannelDATATest, AllocationPri2ContactAndRxGroupList) {
    // The allocation bit is inverted, 0 meaning in use, whereas the scan allocation bit below is
    // stored as given.
    row.SetInUse(1);
    EXPECT_EQ(GetChAllocBit(image, kRow), 0);
    EXPECT_EQ(row.IsInUse(), 1);
    row.SetInUse(0);
    EXPECT_EQ(row.IsInUse(), 0);
    row.SetScanAllocation(1);
    EXPECT_EQ(GetScanAllocBit(image, kRow), 1);

    // This setting lives outside the record, as one 16-bit channel number with the low byte first.
    // 1 writes this row's number, 12, and 2 resets it to 0xFFFF.
    row.SetPri2Channel(1);
    EXPECT_EQ(image->bytes[122050], kRow);
    row.SetPri2Channel(2);
    EXPECT_EQ(image->bytes[122050] | image->bytes[122051] << 8, 0xFFFF);

    // Contact 4 has its entry at 125408 + 8 * 4 = 125440. The number counts only while that entry
    // is valid: a 3 in its fifth byte makes the column read 0xFFFF, as does a row without an
    // image.
    Record()[36] = 4;
    image->bytes[125408 + 8 * 4] = 77; // call ID 77, TX ID type 0
    EXPECT_EQ(row.GetContactNo(), 4u);
    image->bytes[125408 + 8 * 4 + 4] = 3;
    EXPECT_EQ(row.GetContactNo(), 0xFFFFu);
    EXPECT_EQ(ChannelDATA(nullptr, kRow, nullptr).GetContactNo(), 0xFFFFu);

    // List 6 starts at 214912 + 32 * 6 = 215104 and holds two-byte entries. Filled with 0xFF it is
    // empty and reads as 255; one entry at index 3 is enough to make it count, so the search must
    // look past the first entry.
    std::memset(image->bytes + 214912 + 32 * 6, 0xFF, 32);
    Record()[33] = 6;
    EXPECT_EQ(row.GetRxGroupList(), 255u);
    image->bytes[214912 + 32 * 6 + 2 * 3] = 20;
    image->bytes[214912 + 32 * 6 + 2 * 3 + 1] = 0;
    EXPECT_EQ(row.GetRxGroupList(), 6u);
}

// Turning VOX on also sets bits 0 and 1 of byte 44 and allows interruption. Announce type 1 keeps
// the number stored before it, and type 0 resets that number to 0.
TEST_F(ChannelDATATest, VoxAndAnnounceFollowUps) {
    row.SetVox(2);
    EXPECT_EQ(row.GetVox(), 2u);
    EXPECT_EQ(Record()[44] & 0x03, 0x03);
    EXPECT_EQ(row.GetAllowInterruption(), 1u);
    row.SetAnnounceNo(44);
    row.SetAnnounceType(1);
    EXPECT_EQ(row.GetAnnounceNo(), 44u);
    row.SetAnnounceType(0);
    EXPECT_EQ(row.GetAnnounceNo(), 0u);
}

// Plain columns: a value in range is stored in the field's bits, any other
// stores the fallback; the other bits of the byte stay.
TEST_F(ChannelDATATest, PlainColumnSetters) {
    using Setter = std::function<void(ChannelDATA&, std::uint32_t)>;
    // goodBits and badBits are the field's expected contents before shifting; the loop moves them
    // to the place given by mask.
    struct Case {
        const char* name;
        Setter set;
        int offset;
        std::uint8_t mask;
        std::uint32_t good, goodBits, bad, badBits;
    };
    // Wraps the setters that take a byte, so that both kinds fit the one Setter type. The cast
    // drops higher bits, so the table gives these rows small values only.
    auto flag = [](void (ChannelDATA::*setter)(std::uint8_t)) {
        return [setter](ChannelDATA& r, std::uint32_t v) { (r.*setter)(static_cast<std::uint8_t>(v)); };
    };
    auto value = [](void (ChannelDATA::*setter)(std::uint32_t)) {
        return [setter](ChannelDATA& r, std::uint32_t v) { (r.*setter)(v); };
    };
    // For the flag setters the bad value is simply the off state. Most other fields fall back to
    // 0, but SQL falls back to 15 and the signalling number to 255. The compander flag fills both
    // bits of its field, hence 3 for a value of 1.
    const Case cases[] = {
        {"TX inhibit", flag(&ChannelDATA::SetTxInhibit), 0, 0x10, 1, 1, 0, 0},
        {"clock shift RX", flag(&ChannelDATA::SetClockShiftRx), 0, 0x40, 7, 1, 0, 0},
        {"clock shift TX", flag(&ChannelDATA::SetClockShiftTx), 0, 0x80, 1, 1, 0, 0},
        {"INT AF shift", flag(&ChannelDATA::SetIntAfShift), 3, 0x01, 1, 1, 0, 0},
        {"save RX", flag(&ChannelDATA::SetSaveRx), 3, 0x40, 1, 1, 0, 0},
        {"save TX", flag(&ChannelDATA::SetSaveTx), 3, 0x80, 1, 1, 0, 0},
        {"lock out", value(&ChannelDATA::SetLockOut), 4, 0x30, 3, 3, 4, 0},
        {"privacy", value(&ChannelDATA::SetPrivacyEncryption), 5, 0x03, 2, 2, 4, 0},
        {"VOX", value(&ChannelDATA::SetVox), 5, 0x0C, 3, 3, 4, 0},
        {"surveillance light", value(&ChannelDATA::SetSurveillanceLight), 5, 0x80, 1, 1, 2, 0},
        {"surveillance beep", value(&ChannelDATA::SetSurveillanceBeep), 6, 0x01, 1, 1, 2, 0},
        {"SQL", value(&ChannelDATA::SetSql), 7, 0x0F, 3, 3, 4, 15},
        {"compander", flag(&ChannelDATA::SetCompander), 7, 0x30, 1, 3, 0, 0},
        {"flat TX", flag(&ChannelDATA::SetFlatTx), 7, 0x40, 1, 1, 0, 0},
        {"flat RX", flag(&ChannelDATA::SetFlatAudioRx), 7, 0x80, 1, 1, 0, 0},
        {"pre-emphasis", flag(&ChannelDATA::SetPreEmphasis), 8, 0x01, 1, 1, 0, 0},
        {"de-emphasis", flag(&ChannelDATA::SetDeEmphasis), 8, 0x02, 1, 1, 0, 0},
        {"HPF TX", value(&ChannelDATA::SetHpfTx), 8, 0x04, 1, 1, 2, 0},
        {"HPF RX", value(&ChannelDATA::SetHpfRx), 8, 0x08, 1, 1, 2, 0},
        {"SPL TX", value(&ChannelDATA::SetSplTx), 8, 0x10, 1, 1, 2, 0},
        {"SPL RX", value(&ChannelDATA::SetSplRx), 8, 0x20, 1, 1, 2, 0},
        {"priority MIC", flag(&ChannelDATA::SetPriMic), 8, 0x40, 1, 1, 0, 0},
        {"D-SUB AF out", flag(&ChannelDATA::SetDsubAfOut), 8, 0x80, 1, 1, 0, 0},
        {"announce type", value(&ChannelDATA::SetAnnounceType), 9, 0x60, 3, 3, 4, 0},
        {"announce number", value(&ChannelDATA::SetAnnounceNo), 10, 0xFF, 255, 255, 256, 0},
        {"signalling number", value(&ChannelDATA::SetSignalingNo), 23, 0xFF, 31, 31, 32, 255},
        {"colour code low", value(&ChannelDATA::SetColorCodeLow), 32, 0x0F, 15, 15, 16, 0},
        {"colour code high", value(&ChannelDATA::SetColorCodeHigh), 32, 0xF0, 9, 9, 16, 0},
        {"direct mode (inverted)", flag(&ChannelDATA::SetDirectMode), 34, 0x04, 0, 1, 1, 0},
        {"repeater slot", flag(&ChannelDATA::SetRepeaterSlot), 34, 0x08, 1, 1, 0, 0},
        {"talk-around", flag(&ChannelDATA::SetTalkAround), 34, 0x20, 1, 1, 0, 0},
        {"timing leader", value(&ChannelDATA::SetTimingLeader), 34, 0xC0, 3, 3, 4, 0},
        {"EQ INT MIC", value(&ChannelDATA::SetEqIntMic), 39, 0x0F, 15, 15, 16, 0},
        {"EQ RX", value(&ChannelDATA::SetEqRx), 40, 0xFF, 200, 200, 256, 0},
        {"sel call RX", value(&ChannelDATA::SetSelCallRx), 44, 0x08, 1, 1, 2, 0},
        {"sel call TX", value(&ChannelDATA::SetSelCallTx), 44, 0x10, 1, 1, 2, 0},
    };
    for (const Case& c : cases) {
        std::uint8_t& byte = Record()[c.offset];
        // Counts the zero bits below the field, so mask 0x30 gives 4 and a lock out of 3 is
        // expected as 3 << 4 = 0x30. The result is undefined for a mask of 0, so each row needs at
        // least one bit.
        const int shift = __builtin_ctz(c.mask);
        // Over 0x00 a setter that wrongly sets a neighbouring bit shows up, over 0xFF one that
        // wrongly clears it.
        for (std::uint8_t background : {0x00, 0xFF}) {
            byte = background;
            c.set(row, c.good);
            EXPECT_EQ(byte & c.mask, (c.goodBits << shift) & c.mask) << c.name;
            EXPECT_EQ(byte & ~c.mask & 0xFF, background & ~c.mask) << c.name;
            // Applied on top of the good value, so the fallback has to replace the old bits and
            // not just add to them.
            c.set(row, c.bad);
            EXPECT_EQ(byte & c.mask, (c.badBits << shift) & c.mask) << c.name;
        }
    }
    // The encryption code reads the lower half of byte 39, the same bits the EQ INT MIC setter
    // writes.
    EXPECT_EQ(row.GetEncryptionCode(), Record()[39] & 0x0Fu);
}

TEST_F(ChannelDATATest, GettersOfInvalidValues) {
    // The bytes are written directly because the setters would replace such values with their
    // fallbacks. 0xFC puts 3 in bits 2 and 3 and 15 in the upper half.
    Record()[6] = 0xFC;  // PRXS 3, signalling type 15
    Record()[7] = 0x0F;  // SQL 15
    Record()[4] = 0xC0;  // auto scan 3
    Record()[23] = 40;   // signalling number
    Record()[34] = 0x04; // direct mode off
    EXPECT_EQ(row.GetPrxs(), 255u);
    EXPECT_EQ(row.GetSignalingType(), 255u);
    EXPECT_EQ(row.GetSql(), 255u);
    EXPECT_EQ(row.GetAutoScan(), 255u);
    EXPECT_EQ(row.GetSignalingNo(), 255u);
    EXPECT_EQ(row.GetDirectMode(), 0u);
    // Under the invalid auto scan 3 the group is passed on straight from byte 22, unlike auto scan
    // 2, under which it reads as -1.
    EXPECT_EQ(row.GetScanGroup(), static_cast<int>(Record()[22]));
}

} // namespace
