// The radio variant and model predicates, firmware version numbers and
// gates, the band-edge limit, the model-change fix-ups and the reset of
// restricted key functions.
#include "ImageRulesFixture.h"

#include "data/alignment/ChannelTuning.h"
#include "data/channels/CalcPLLFrequency.h"
#include "data/radio/FirmwareVersions.h"
#include "data/radio/KeyFunctionRules.h"
#include "data/radio/ModelChangeFixups.h"
#include "data/radio/RadioVariantRules.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

// The predicates and version gates are checked with tables of raw image bytes: a case writes them,
// calls the rule and compares its answer. The model-change fix-ups work on a pair, the image being
// changed and a reference, because the PLL step depends on how the two differ. Cautions are
// collected in the fixture's box and the tuning step goes through a replaceable hook, so a test
// can count both. Bytes stay between the cases of a test, so each case must write what its rule
// reads or restore it.
constexpr std::size_t kFlashBlock1 = 4096 + 512;

class RadioImageRules : public ImageRulesFixture {
protected:
    // The argument order is not the storage order: the display type lies above the key type.
    void SetModel(std::uint8_t product, std::uint8_t display, std::uint8_t key) {
        image->bytes[119200] = product;
        image->bytes[119213] = display;
        image->bytes[119211] = key;
    }
    // Parts are BCD, most significant first: 0x03, 0x26 is version 3.26.
    void SetVersion(std::size_t offset, std::array<std::uint8_t, 4> parts) {
        std::memcpy(image->bytes + offset, parts.data(), parts.size());
    }
};

TEST_F(RadioImageRules, VariantByProductDisplayAndKeyType) {
    struct Case {
        std::uint8_t product, display, key;
        int variant;
    };
    // Product 0 gives 4 for displays 2, 5 and 6 and 3 for the other displays tried, even 200.
    // Product 1 needs both display 2 and key 2 to give 2; with one of them wrong the answer is 0.
    for (const Case& c :
         {Case{0, 5, 0, 4}, Case{0, 2, 1, 4}, Case{0, 6, 2, 4}, Case{0, 3, 1, 3}, Case{0, 200, 1, 3},
          Case{1, 2, 2, 2}, Case{1, 2, 7, 0}, Case{1, 0, 2, 0}, Case{2, 4, 1, 1}, Case{3, 1, 0, 0}}) {
        SetModel(c.product, c.display, c.key);
        EXPECT_EQ(GetRadioVariant(image), c.variant)
            << int(c.product) << "/" << int(c.display) << "/" << int(c.key);
    }
}

TEST_F(RadioImageRules, DisplayAndKeyPredicates) {
    struct Case {
        std::uint8_t display;
        bool groupA, groupB, zero;
    };
    // Group B is group A (0, 1, 4, 7) with display 3 added, but a second argument of 1 makes it
    // false for each display here.
    for (const Case& c :
         {Case{0, true, true, true}, Case{1, true, true, false}, Case{2, false, false, false},
          Case{3, false, true, false}, Case{4, true, true, false}, Case{5, false, false, false},
          Case{6, false, false, false}, Case{7, true, true, false}}) {
        SetModel(1, c.display, 1);
        EXPECT_EQ(IsLcdTypeGroupA(image), c.groupA) << int(c.display);
        EXPECT_EQ(IsLcdTypeGroupB(image, 0), c.groupB) << int(c.display);
        EXPECT_FALSE(IsLcdTypeGroupB(image, 1));
        EXPECT_EQ(IsLcdTypeZero(image), c.zero) << int(c.display);
        EXPECT_EQ(IsKeyTypeOneWithLcd(image), !c.zero) << int(c.display);
    }
    // The loop held the key type at 1; here the display would do and the key type alone fails.
    SetModel(1, 3, 2);
    EXPECT_FALSE(IsKeyTypeOneWithLcd(image));
}

TEST_F(RadioImageRules, SpecialModelNeedsEveryCondition) {
    // Writes all the conditions again, so that each probe after it breaks just one of them.
    auto special = [&] {
        SetModel(0, 3, 0);
        image->bytes[119202] = 0;
        // High byte first, unlike the PLL reference frequency further down: 4243 is 0x1093, stored
        // as 0x10, 0x93.
        image->bytes[kFlashBlock1 + 80] = 4243 >> 8;
        image->bytes[kFlashBlock1 + 81] = 4243 & 0xFF;
        image->bytes[kFlashBlock1 + 82] = 0x12; // the low half is not part of the model code
    };
    special();
    EXPECT_TRUE(IsSpecialModelVariant(image));
    // 0 and 26 are accepted but 25 is not, so the rule is not a plain range from 0 to 26.
    image->bytes[119202] = 26;
    EXPECT_TRUE(IsSpecialModelVariant(image));
    image->bytes[119202] = 25;
    EXPECT_FALSE(IsSpecialModelVariant(image));
    special();
    // The model code becomes 4244, one too many.
    image->bytes[kFlashBlock1 + 81] += 1;
    EXPECT_FALSE(IsSpecialModelVariant(image));
    special();
    image->bytes[119200] = 1;
    EXPECT_FALSE(IsSpecialModelVariant(image));
    special();
    image->bytes[119213] = 4;
    EXPECT_FALSE(IsSpecialModelVariant(image));
}

TEST_F(RadioImageRules, VersionNumbersReadBcdParts) {
    SetVersion(119056, {0x01, 0x23, 0, 0});
    SetVersion(119072, {0x02, 0xA0, 0, 0});
    // 0x9A has a digit above 9, and the whole byte then counts as 0, not 90, which gives 0.45.
    SetVersion(119088, {0x9A, 0x45, 0, 0});
    EXPECT_DOUBLE_EQ(GetBootVersionNumber(image), 1.23);
    EXPECT_DOUBLE_EQ(GetCpuVersionNumber(image), 2.00);
    EXPECT_DOUBLE_EQ(GetDspVersionNumber(image), 0.45);
    SetVersion(119072, {0x10, 0x05, 0, 0});
    EXPECT_DOUBLE_EQ(GetCpuVersionNumber(image), 10.05);
}

TEST_F(RadioImageRules, FirmwareFeatureGate) {
    struct Case {
        std::array<std::uint8_t, 4> cpu, dsp;
        bool supported;
    };
    // Both parts must pass: CPU 1.05 or later and DSP 1.06 or later. A first byte of 0xA0 is large
    // as a raw number but not valid BCD, so 0xA0, 0x05 counts as 0.05 and fails.
    for (const Case& c : {Case{{0x01, 0x04, 0x09, 0x99}, {0x09, 0x99, 0x99, 0x99}, false},
                          Case{{0x01, 0x05, 0x00, 0x00}, {0x01, 0x05, 0x99, 0x99}, false},
                          Case{{0x01, 0x05, 0x00, 0x00}, {0x01, 0x06, 0x00, 0x00}, true},
                          Case{{0x02, 0x00, 0x00, 0x00}, {0x01, 0x07, 0x00, 0x00}, true},
                          Case{{0xA0, 0x05, 0x00, 0x00}, {0x02, 0x00, 0x00, 0x00}, false},
                          Case{{0x01, 0x05, 0x00, 0x00}, {0x01, 0xA0, 0x00, 0x00}, false}}) {
        SetVersion(119072, c.cpu);
        SetVersion(119088, c.dsp);
        EXPECT_EQ(IsFirmwareFeatureSupported(image), c.supported)
            << std::hex << int(c.cpu[0]) << "." << int(c.cpu[1]) << " / " << int(c.dsp[0]) << "."
            << int(c.dsp[1]);
    }
}

TEST_F(RadioImageRules, DspVersionComparison) {
    SetVersion(119088, {0x03, 0x26, 0x01, 0x00});
    EXPECT_EQ(CompareDspVersion(3, 26, 1, 0, image), 0);
    // The result is the difference at the first unequal part, stored minus asked: 26 - 20 = 6. The
    // 9s after it are not looked at.
    EXPECT_EQ(CompareDspVersion(3, 20, 9, 9, image), 6);
    // The first three parts are equal, so the fourth decides: 0 - 5 = -5.
    EXPECT_EQ(CompareDspVersion(3, 26, 1, 5, image), -5);
    EXPECT_TRUE(IsDspVersionAtLeast3261(image));
    // The third part is 0 where 1 is needed, and a fourth part of 99 cannot make up for it.
    SetVersion(119088, {0x03, 0x26, 0x00, 0x99});
    EXPECT_FALSE(IsDspVersionAtLeast3261(image));
    SetVersion(119088, {0x04, 0x00, 0x00, 0x00});
    EXPECT_TRUE(IsDspVersionAtLeast3261(image));
}

// Only in data that hold the destination and the radio information: a
// blank decides nothing.
TEST_F(RadioImageRules, BandUpperEdgeLimit) {
    struct Case {
        std::uint8_t destination;
        std::uint32_t edge, limited;
        std::uint16_t lacking = 0;
    };
    // Edges are in tenths of a MHz, so 5200 is cut from 520.0 to 512.0. 5210 stays although it is
    // above 5120: the rule picks out certain edges and is not a general ceiling.
    for (const Case& c : {Case{0, 5200, 5120}, Case{0, 5270, 5120}, Case{0, 5210, 5210}, Case{0, 4700, 4700},
                          Case{1, 5200, 5200}, Case{0, 5200, 5200, 5}, Case{0, 5270, 5270, 6}}) {
        // Undoes the LeaveBlank of the case before, which would otherwise carry over.
        image->held = DataTypeSet::Every();
        if (c.lacking != 0)
            image->LeaveBlank(c.lacking);
        // The values are written even for a block left blank, so it is the missing block, not a
        // missing value, that stops the limit.
        SetDestination(c.destination);
        SetRadioInfoMaxFrequency(image, c.edge);
        LimitBandUpperEdge(image);
        EXPECT_EQ(GetRadioInfoMaxFrequency(image), c.limited) << c.edge << ", lacking " << c.lacking;
    }
}

class ModelChangeFixups : public RadioImageRules {
protected:
    void SetUp() override {
        // The base must prepare the image before it is copied. The pair then starts equal, and no
        // PLL difference exists until a test makes one.
        RadioImageRules::SetUp();
        reference.Image()->tagBuffer = nullptr;
        std::memcpy(reference.Image()->bytes, image->bytes, RadioDataImage::kSize);
    }
    void TearDown() override {
        // The hook outlives the test and may hold references to its local variables, so it is
        // removed here.
        SetChannelTuningRecompute({});
        RadioImageRules::TearDown();
    }
    RadioImageHolder reference;
};

TEST_F(ModelChangeFixups, NarrowsWideChannelsInTheRangesAfterOneCaution) {
    // The arguments are channel, MHz and bandwidth. Bandwidths 0 and 1 become 2 inside the ranges,
    // while channel 3 already has 3 and keeps it.
    SetChannel(0, 160.0, 0);
    SetChannel(1, 450.0, 1);
    SetChannel(2, 174.5, 0);
    SetChannel(3, 160.0, 3);
    // Narrowing a channel also clears this setting.
    SetTxSpl(0, 1);
    EXPECT_TRUE(ApplyModelChangeFixups(image, reference.Image()));
    // Two channels are narrowed, but the user is told once.
    ASSERT_EQ(box.requests.size(), 1u);
    EXPECT_EQ(box.requests[0].text, kCautionText);
    EXPECT_EQ(box.requests[0].style, MB_OK);
    EXPECT_EQ(Bandwidth(0), 2u);
    EXPECT_EQ(TxSpl(0), 0u);
    EXPECT_EQ(Bandwidth(1), 2u);
    EXPECT_EQ(Bandwidth(2), 0u) << "174.5 MHz lies outside the ranges";
    EXPECT_EQ(Bandwidth(3), 3u);
}

TEST_F(ModelChangeFixups, NarrowbandPassCanBeSkipped) {
    SetChannel(0, 160.0, 0);
    image->bytes[kFlashBlock1 + 5] = 1;
    ApplyModelChangeFixups(image, reference.Image());
    // Cleared again so that the year alone has to stop the second pass.
    image->bytes[kFlashBlock1 + 5] = 0;
    SetYear(2010);
    ApplyModelChangeFixups(image, reference.Image());
    EXPECT_TRUE(box.requests.empty());
    EXPECT_EQ(Bandwidth(0), 0u);
}

TEST_F(ModelChangeFixups, RecomputesPllDataThenTuningAndReturnsItsResult) {
    SetChannel(7, 150.0, 2);
    image->bytes[49152 + 64 * 7 + 19] = 0x88; // divider 1 both ways
    // Copied again after channel 7 is set, so the PLL settings below are the only difference
    // between the images.
    std::memcpy(reference.Image()->bytes, image->bytes, RadioDataImage::kSize);
    // PLL settings that differ from the reference's: 19,200 kHz, high side.
    image->bytes[4096 + 181] = 0x00;
    // Low byte first: 0x00, 0x4B is 0x4B00, or 19200.
    image->bytes[4096 + 182] = 0x4B;
    image->bytes[4096 + 176] = 0x01;
    int calls = 0;
    SetChannelTuningRecompute([&](RadioDataImage* recomputed) {
        EXPECT_EQ(recomputed, image);
        ++calls;
        // A failed tuning step must come back as the result of the fix-ups.
        return false;
    });
    EXPECT_FALSE(ApplyModelChangeFixups(image, reference.Image()));
    EXPECT_EQ(calls, 1);
    const PllDivider tx = ReadPllDivider(kPllTx, 7, image);
    // 150.0 / 19.2 = 7.8125, held as 8 - 0.1875. The fraction is an 18-bit two's complement
    // number: 0x40000 - 0x34000 = 0xC000, which is 0.1875 of 0x40000.
    EXPECT_EQ(tx.n, 8u);
    EXPECT_EQ(tx.f, 0x34000u);
}

TEST_F(ModelChangeFixups, EqualPllSettingsLeaveTheDividers) {
    // Written after the reference was copied, so the channel may differ between the images; only
    // unequal PLL settings lead to a recompute.
    SetChannel(7, 150.0, 2);
    std::vector<std::uint8_t> before(image->bytes, image->bytes + RadioDataImage::kSize);
    EXPECT_TRUE(ApplyModelChangeFixups(image, reference.Image()));
    EXPECT_EQ(std::memcmp(before.data(), image->bytes, before.size()), 0);
}

TEST_F(RadioImageRules, RestrictedKeyFunctionsAreReset) {
    std::uint8_t* keys = image->bytes + kFlashBlock1 + 288;
    for (int position = 0; position < 32; ++position)
        keys[position] = position % 2 == 0 ? 48 : 51;
    keys[6] = 48;
    image->bytes[kFlashBlock1 + 256] = 16;
    image->bytes[kFlashBlock1 + 448] = 0x2A;
    ResetRestrictedKeyFunctions(image);
    // Positions 16 to 31 follow the same pattern as 0 to 15. Whether a function is reset depends
    // on its position too: 48 is cleared at 4 but stays at 6, and 51 is cleared at 3 but stays at
    // 7.
    for (int position : {0, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 26, 27, 28, 29, 30, 31})
        EXPECT_EQ(keys[position], 0) << position;
    for (int position : {1, 6, 7, 8, 9, 17, 22, 23, 24, 25})
        EXPECT_NE(keys[position], 0) << position;
    EXPECT_EQ(image->bytes[kFlashBlock1 + 256], 0);
    // Bits 4-5 go from 2 to 3 and the other bits stay: 0x2A becomes 0x3A.
    EXPECT_EQ(image->bytes[kFlashBlock1 + 448], 0x3A);

    // Values that need no reset: 4 stays where 16 was cleared, and 0x1A, with 1 in bits 4-5, is
    // left as it is.
    image->bytes[kFlashBlock1 + 256] = 4;
    image->bytes[kFlashBlock1 + 448] = 0x1A;
    ResetRestrictedKeyFunctions(image);
    EXPECT_EQ(image->bytes[kFlashBlock1 + 256], 4);
    EXPECT_EQ(image->bytes[kFlashBlock1 + 448], 0x1A);
}

} // namespace
