// PLL dividers and clock-shift flags of the channels, and the refresh of all
// channels when the PLL reference settings change.
#include "ImageRulesFixture.h"

#include "data/channels/CalcClockShift.h"
#include "data/channels/CalcPLLFrequency.h"
#include "data/channels/ChannelPll.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Checks how a channel frequency becomes a PLL divider n with fraction f, and how clock-shift
// flags are set when a frequency falls near a clock harmonic. The fixtures write raw reference
// settings into flash block 0 and shift windows into block 1; a calculation then reads them,
// together with the divider index in the channel's flash record, and stores its result in that
// same record. References and divider indexes therefore have to be in place before a calculation
// runs. The refresh tests compare two images and recompute the channels of one from the
// frequencies of the other.
constexpr std::size_t kBlock0 = 4096;
constexpr std::size_t kBlock1 = 4096 + 512;
constexpr std::size_t kFlashChannels = 49152;

class PllCalculation : public ImageRulesFixture {
protected:
    void SetUp() override {
        ImageRulesFixture::SetUp();
        SetReference(19200, 45000, true);
    }
    // The upper four bits of byte 176 are set on purpose: only bit 0 selects the injection side.
    // The copies go bytewise because offsets 177 and 181 are not aligned for their types.
    void SetReference(std::uint16_t referenceKhz, std::uint32_t ifKhz, bool highSide) {
        image->bytes[kBlock0 + 176] = highSide ? 0xF1 : 0xF0;
        std::memcpy(image->bytes + kBlock0 + 177, &ifKhz, 4);
        std::memcpy(image->bytes + kBlock0 + 181, &referenceKhz, 2);
    }
    // Divider byte k (bits 4-11 of the big-endian word at 185 + 6k).
    void SetDividerByte(int k, std::uint8_t value) {
        // The value straddles two bytes, and the outer four bits of both are kept. For 0xA5 the A
        // goes to the low half of word[0] and the 5 to the high half of word[1].
        std::uint8_t* word = image->bytes + kBlock0 + 185 + 6 * k;
        word[0] = static_cast<std::uint8_t>((word[0] & 0xF0) | value >> 4);
        word[1] = static_cast<std::uint8_t>((word[1] & 0x0F) | (value & 0x0F) << 4);
    }
    std::uint8_t* FlashRecord(int n) { return image->bytes + kFlashChannels + 64 * n; }
    // One byte holds both indexes, RX in the high half and TX in the low half, so both have to be
    // below 16.
    void SetDividerIndex(int n, int rx, int tx) {
        FlashRecord(n)[19] = static_cast<std::uint8_t>(rx << 4 | tx);
    }
    // Loads the reference anew on each call, so a SetReference made just before takes effect.
    bool Calc(int n, int direction, double mhz) {
        CalcPLLFrequency calculator;
        PllReference reference;
        calculator.LoadReference(image, &reference);
        return calculator.CalcDivider(image, direction, n, reference, mhz);
    }
};

TEST_F(PllCalculation, ReferenceSettingsFromFlashBlockZero) {
    SetDividerByte(0, 2);
    SetDividerByte(7, 0xA5);
    CalcPLLFrequency calculator;
    PllReference reference;
    calculator.LoadReference(image, &reference);
    EXPECT_EQ(reference.referenceHz, 19200000u);
    EXPECT_EQ(reference.ifHz, 45000000);
    EXPECT_EQ(reference.injection, 1);
    EXPECT_EQ(reference.dividers[0], 2);
    EXPECT_EQ(reference.dividers[7], 0xA5);
    // Only indexes 0 to 7 have a stored divider byte; 8 to 15 mean divider 1 whatever the image
    // holds.
    for (int k = 8; k < 16; ++k)
        EXPECT_EQ(reference.dividers[k], 1) << k;
    SetReference(19200, 45000, false);
    calculator.LoadReference(image, &reference);
    EXPECT_EQ(reference.ifHz, -45000000) << "low-side injection";
}

// The ratio is (frequency + signed IF for RX) * divider / reference. n is the nearest integer and
// f the signed rest in 18 bits: 150 / 19.2 = 7.8125 is 8 - 0.1875, and -0.1875 * 262144 = -49152
// is stored as 0x34000. For RX, 195 / 19.2 = 10.15625 gives 10 and 40960. The last two cases leave
// the range and are held at its ends, 32767 with the largest positive f and 0 with the most
// negative one.
TEST_F(PllCalculation, DividersAcrossTheBands) {
    struct Case {
        double mhz;
        int direction;
        std::uint16_t referenceKhz;
        int dividerIndex; // 0 holds divider 2, 8-15 divider 1
        std::uint32_t ifKhz;
        bool highSide;
        std::uint32_t n, f;
    };
    SetDividerByte(0, 2);
    for (const Case& c : {Case{150.0, kPllTx, 19200, 8, 45000, true, 8, 0x34000},
                          Case{153.6, kPllTx, 19200, 8, 45000, true, 8, 0},
                          Case{150.0, kPllRx, 19200, 8, 45000, true, 10, 40960},
                          Case{150.0, kPllRx, 19200, 15, 45000, false, 5, 122880},
                          Case{136.0125, kPllRx, 12800, 9, 21700, false, 9, 243968},
                          Case{450.0125, kPllTx, 19200, 0, 45000, true, 47, 229717},
                          Case{450.0125, kPllRx, 19200, 0, 45000, true, 52, 147797},
                          Case{150.0, kPllTx, 1, 8, 45000, true, 32767, 0x1FFFF},
                          Case{150.0, kPllRx, 19200, 8, 200000, false, 0, 0x20000}}) {
        SetReference(c.referenceKhz, c.ifKhz, c.highSide);
        SetDividerIndex(3, c.dividerIndex, c.dividerIndex);
        EXPECT_TRUE(Calc(3, c.direction, c.mhz)) << c.mhz;
        const PllDivider divider = ReadPllDivider(c.direction, 3, image);
        EXPECT_EQ(divider.n, c.n) << c.mhz << " dir " << c.direction;
        EXPECT_EQ(divider.f, c.f) << c.mhz << " dir " << c.direction;
    }
}

// Clearing both dividers in a record of ones shows which bits they own: for each direction a run
// of 18 bits (6 + 8 + 4) and one of 15 (3 + 8 + 4), the widths of 0x3FFFF and 32767. Byte 19 stays
// 0xFF because it holds the divider indexes.
TEST_F(PllCalculation, StoringChangesOnlyTheDividerBits) {
    std::memset(FlashRecord(4), 0xFF, 64);
    StorePllDivider(kPllRx, 4, image, {0, 0});
    StorePllDivider(kPllTx, 4, image, {0, 0});
    const std::uint8_t expected[12] = {0xFF, 0xC0, 0x00, 0x0F, 0xF8, 0x00,
                                       0x0F, 0xC0, 0x00, 0x0F, 0xF8, 0x00};
    EXPECT_EQ(std::memcmp(FlashRecord(4) + 19, expected, sizeof expected), 0);
    EXPECT_EQ(FlashRecord(4)[31], 0x0F);
    StorePllDivider(kPllRx, 4, image, {32767, 0x3FFFF});
    EXPECT_EQ(ReadPllDivider(kPllRx, 4, image).n, 32767u);
    EXPECT_EQ(ReadPllDivider(kPllRx, 4, image).f, 0x3FFFFu);
    EXPECT_EQ(ReadPllDivider(kPllTx, 4, image).n, 0u);
}

TEST_F(PllCalculation, NothingStoredWithoutADividerOrForAnotherDirection) {
    SetDividerIndex(2, 0, 0); // divider byte 0 is 0
    StorePllDivider(kPllTx, 2, image, {123, 456});
    // RX is 150 MHz and TX 151 MHz, so a recomputed flag would be cleared. That it stays set shows
    // that the calculation gives up before it reaches the flag.
    FlashRecord(2)[0] = 0x10;
    SetChannel(2, 150.0, 2);
    SetChannelTxFrequency(image, 2, 151000000);
    EXPECT_FALSE(Calc(2, kPllTx, 150.0));
    EXPECT_FALSE(Calc(2, 2, 150.0));
    EXPECT_EQ(ReadPllDivider(kPllTx, 2, image).n, 123u);
    EXPECT_EQ(FlashRecord(2)[0], 0x10) << "the same-frequency flag stays";
}

// With divider 1 a step is 65,535,000 / 262144, about 250 Hz, and the nearest one lies some 113 Hz
// from 150,000,074 Hz. The calculation returns false and stores no divider, yet the flag is
// brought up to date because RX and TX are equal.
TEST_F(PllCalculation, UnreachableFrequencyKeepsTheOldDividerButRefreshesTheFlag) {
    SetReference(65535, 0, true); // steps of 250 Hz
    SetDividerIndex(2, 8, 8);
    StorePllDivider(kPllTx, 2, image, {123, 456});
    SetChannel(2, 150.000074, 2);
    FlashRecord(2)[0] = 0x00;
    EXPECT_FALSE(Calc(2, kPllTx, 150.000074));
    EXPECT_EQ(ReadPllDivider(kPllTx, 2, image).n, 123u);
    EXPECT_EQ(ReadPllDivider(kPllTx, 2, image).f, 456u);
    EXPECT_TRUE(GetSameFrequencyFlag(image, 2));
}

// Five decimals of a MHz are steps of 10 Hz, so the 4 Hz between 450,012,500 and 450,012,504 do
// not count. A calculation in either direction refreshes the flag.
TEST_F(PllCalculation, SameFrequencyFlagComparesFiveDecimals) {
    SetDividerIndex(1, 8, 8);
    SetChannel(1, 450.0125, 2);
    SetChannelTxFrequency(image, 1, 450000000);
    EXPECT_TRUE(Calc(1, kPllTx, 450.0));
    EXPECT_FALSE(GetSameFrequencyFlag(image, 1));
    SetChannelTxFrequency(image, 1, 450012504); // 450.01250 as well
    EXPECT_TRUE(Calc(1, kPllRx, 450.0125));
    EXPECT_TRUE(GetSameFrequencyFlag(image, 1));
}

// The lowest frequency is given in tenths of a MHz, 4030 for 403.0. With the home destination, TX
// from 406.0 to 406.1 MHz gets the divider of that band edge; 10 Hz more, or another destination,
// gets its own.
TEST_F(PllCalculation, BandEdgeStandsInFor406MHzAtHome) {
    SetRadioInfoMinFrequency(image, 4030);
    SetDividerIndex(0, 8, 8);
    SetDividerIndex(1, 8, 8);
    ASSERT_TRUE(Calc(1, kPllTx, 403.0));
    const PllDivider at403 = ReadPllDivider(kPllTx, 1, image);
    for (double mhz : {406.0, 406.05, 406.1}) {
        // Cleared on each pass so that a match cannot be left over from the frequency before.
        StorePllDivider(kPllTx, 0, image, {});
        ASSERT_TRUE(Calc(0, kPllTx, mhz));
        EXPECT_EQ(ReadPllDivider(kPllTx, 0, image).f, at403.f) << mhz;
        EXPECT_EQ(ReadPllDivider(kPllTx, 0, image).n, at403.n) << mhz;
    }
    ASSERT_TRUE(Calc(0, kPllTx, 406.10001));
    EXPECT_NE(ReadPllDivider(kPllTx, 0, image).f, at403.f);
    SetDestination(1);
    ASSERT_TRUE(Calc(0, kPllTx, 406.05));
    EXPECT_NE(ReadPllDivider(kPllTx, 0, image).f, at403.f);
}

// The inverse of the divider calculation: (8 - 0.1875) * 19.2 = 150, and for RX 10.15625 * 19.2 -
// 45 = 150. A direction that is neither RX nor TX gives 0. RoundHalfUp sends halves towards
// positive infinity, hence -2 for -2.5.
TEST_F(PllCalculation, SynthesizedFrequencyOfADivider) {
    CalcPLLFrequency calculator;
    PllReference reference;
    calculator.LoadReference(image, &reference);
    EXPECT_DOUBLE_EQ(calculator.GetSynthesizedFrequency({8, 0x34000}, reference, kPllTx, 19200000.0), 150.0);
    EXPECT_DOUBLE_EQ(calculator.GetSynthesizedFrequency({10, 40960}, reference, kPllRx, 19200000.0), 150.0);
    EXPECT_DOUBLE_EQ(calculator.GetSynthesizedFrequency({10, 40960}, reference, 5, 19200000.0), 0.0);
    EXPECT_EQ(RoundHalfUp(2.5), 3);
    EXPECT_EQ(RoundHalfUp(-2.5), -2);
}

// The result is nearest harmonic minus frequency, relative to the frequency. Harmonic 4 is
// 14,745,600 Hz, 100 Hz below the first value, which is -6.8 ppm, rounded to -7. A frequency of 0
// has no such ratio and gives INT_MAX.
TEST_F(PllCalculation, HarmonicDistanceInPpm) {
    EXPECT_EQ(GetHarmonicPpm(14745700.0, 3686400.0), -7);
    EXPECT_EQ(GetHarmonicPpm(147456000.0, 3686400.0), 0);
    EXPECT_EQ(GetHarmonicPpm(151000000.0, 3686400.0), 943); // harmonic 41 lies 142,400 Hz above
    EXPECT_EQ(GetHarmonicPpm(0.0, 3686400.0), INT_MAX);
}

class ClockShift : public PllCalculation {
protected:
    // The upper bound is stored before the lower one in each pair, so the offsets run against the
    // parameter order.
    void SetWindows(std::uint8_t rxLower, std::uint8_t rxUpper, std::uint8_t txLower, std::uint8_t txUpper) {
        image->bytes[kBlock1 + 166] = rxLower;
        image->bytes[kBlock1 + 165] = rxUpper;
        image->bytes[kBlock1 + 168] = txLower;
        image->bytes[kBlock1 + 167] = txUpper;
    }
    // Keeps the top two bits of the channel record's first byte: 0x40 is the RX flag and 0x80 the
    // TX flag.
    std::uint32_t Flags(int n) const { return image->bytes[126432 + 64 * n] & 0xC0; }
};

TEST_F(ClockShift, RxFlagNearHalfTheReferenceClock) {
    // A stored clock of all ones counts as unset and gives the default of 7,372,800 Hz, half of
    // which is the 3,686,400 Hz used below.
    std::memset(image->bytes + kBlock0 + 512 * 3 + 646, 0xFF, 4); // 7,372,800 Hz
    SetReference(19200, 17160, true);
    SetWindows(1, 1, 0, 0);
    CalcClockShift shift(image);
    SetChannel(0, 147.456, 2); // harmonic 40 of 3,686,400 Hz
    shift.SetClockShiftBit(0);
    EXPECT_EQ(Flags(0), 0x40u);

    // 150 MHz itself is near no harmonic. The image lies two IFs away on the injection side: 150 +
    // 2 * 17.16 = 184.32 MHz, or 115.68 MHz for low side, where the flag clears again.
    SetChannel(1, 150.0, 2); // its image 184.32 MHz is harmonic 50
    EXPECT_EQ(GetImageFrequency(image, 1), 184320000);
    shift.SetClockShiftBit(1);
    EXPECT_EQ(Flags(1), 0x40u);
    SetReference(19200, 17160, false);
    EXPECT_EQ(GetImageFrequency(image, 1), 115680000);
    shift.SetClockShiftBit(1);
    EXPECT_EQ(Flags(1), 0x00u);

    // Bounds of 0x00 and 0xFF both switch the check off, even for channel 0, which sits exactly on
    // a harmonic.
    for (std::uint8_t bound : {0x00, 0xFF}) {
        SetWindows(bound, bound, 0, 0);
        shift.SetClockShiftBit(0);
        EXPECT_EQ(Flags(0), 0x00u) << "window " << int(bound);
    }
}

TEST_F(ClockShift, RxFlagFollowsTheStoredClock) {
    const std::uint32_t clock = 8000000;
    std::memcpy(image->bytes + kBlock0 + 512 * 3 + 646, &clock, 4);
    EXPECT_EQ(GetReferenceClock(image), 4000000u);
    SetWindows(1, 1, 0, 0);
    // An IF of 0 puts the image on the channel frequency, so no second frequency takes part.
    SetReference(19200, 0, true);
    SetChannel(0, 148.0, 2); // harmonic 37 of 4 MHz
    CalcClockShift(image).SetClockShiftBit(0);
    EXPECT_EQ(Flags(0), 0x40u);
}

TEST_F(ClockShift, TxFlagNearTheBaudClock) {
    SetWindows(0, 0, 1, 1);
    SetChannel(0, 149.9904, 2); // harmonic 1,302 of 115,200 Hz
    CalcClockShift shift(image);
    shift.SetBaudClockShiftBit(0);
    EXPECT_EQ(Flags(0), 0x80u);
    // The RX calculation has to leave the TX flag alone, since both share one byte.
    shift.SetClockShiftBit(0);
    EXPECT_EQ(Flags(0), 0x80u);
    // Only TX moves here, and the TX flag follows it: 1,302 * 115,200 Hz lies 9,600 Hz below 150
    // MHz, about 64 ppm.
    SetChannelTxFrequency(image, 0, 150000000);
    shift.SetBaudClockShiftBit(0);
    EXPECT_EQ(Flags(0), 0x00u);
}

// Starts with two images of equal bytes, so a test sees just the difference it makes itself. Index
// 8 gives the channels divider 1; with a divider byte of 0 nothing would be computed.
class PllRefresh : public PllCalculation {
protected:
    void SetUp() override {
        PllCalculation::SetUp();
        for (int n = 0; n < 1024; ++n)
            SetDividerIndex(n, 8, 8);
        other.Image()->tagBuffer = nullptr;
        std::memcpy(other.Image()->bytes, image->bytes, RadioDataImage::kSize);
    }
    RadioImageHolder other;
};

// The hardware settings compare the reference bytes themselves: 57 bytes of
// block 0 from 176, the unused bytes between the settings among them.
TEST_F(PllRefresh, TheReferenceBytesAreThe57FromByte176) {
    EXPECT_TRUE(SamePllReferenceBytes(image, other.Image()));
    const struct {
        std::size_t at;
        bool counts;
    } cases[] = {{175, false}, {176, true}, {183, true}, {232, true}, {233, false}};
    for (const auto& c : cases) {
        // The second flip restores the byte, so each case starts from equal images.
        other.Image()->bytes[kBlock0 + c.at] ^= 0x10;
        EXPECT_EQ(SamePllReferenceBytes(image, other.Image()), !c.counts) << c.at;
        other.Image()->bytes[kBlock0 + c.at] ^= 0x10;
    }
}

// A frequency that differs is no reason to refresh: the return value is 0, and the new frequency
// is not taken over either.
TEST_F(PllRefresh, EqualReferenceSettingsTouchNoChannel) {
    SetChannelTxFrequency(other.Image(), 0, 150000000);
    std::vector<std::uint8_t> before(image->bytes, image->bytes + RadioDataImage::kSize);
    EXPECT_EQ(UpdateChannelPllData(image, other.Image()), 0);
    EXPECT_EQ(std::memcmp(before.data(), image->bytes, before.size()), 0);
}

TEST_F(PllRefresh, DifferentSettingsRecomputeAllChannelsFromTheOtherFrequencies) {
    // The channels use index 8, so divider byte 3 affects none of their results, yet it starts the
    // refresh for the whole range.
    SetDividerByte(3, 7); // any byte of the reference settings counts
    for (int n : {0, 1023}) {
        SetChannelTxFrequency(other.Image(), n, 150000000);
        SetChannelRxFrequency(other.Image(), n, 150000000);
    }
    image->bytes[126432] = 0xC0; // the clock-shift flags stay
    EXPECT_EQ(UpdateChannelPllData(image, other.Image()), 1);
    for (int n : {0, 1023}) {
        EXPECT_EQ(ReadPllDivider(kPllTx, n, image).n, 8u) << n;
        EXPECT_EQ(ReadPllDivider(kPllTx, n, image).f, 0x34000u) << n;
        EXPECT_EQ(ReadPllDivider(kPllRx, n, image).n, 10u) << n;
        EXPECT_EQ(ReadPllDivider(kPllRx, n, image).f, 40960u) << n;
    }
    EXPECT_EQ(image->bytes[126432], 0xC0);
}

// The frequency has to come from the other image: 153.6 / 19.2 is exactly 8, while this image's
// 160 MHz would give the same n but an f of 87381.
TEST_F(PllRefresh, OneChannelWithTheOtherImagesFrequency) {
    SetChannelTxFrequency(other.Image(), 9, 153600000);
    SetChannelTxFrequency(image, 9, 160000000);
    EXPECT_EQ(CalcChannelTxPLL(image, 9, other.Image()), 1);
    EXPECT_EQ(ReadPllDivider(kPllTx, 9, image).n, 8u);
    EXPECT_EQ(ReadPllDivider(kPllTx, 9, image).f, 0u);
    SetDividerIndex(9, 0, 0); // divider byte 0 is 0
    EXPECT_EQ(CalcChannelRxPLL(image, 9, other.Image()), 0);
}

} // namespace
