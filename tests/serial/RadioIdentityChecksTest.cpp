// The checks of who the radio is, on images as the radio sent them.
#include "serial/protocol/RadioIdentityChecks.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "data/image/RadioImageHolder.h"
#include "data/radio/RadioBand.h"
#include "data/types/DataTypeRegistry.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class RadioIdentityChecksTest : public ::testing::Test {
protected:
    // Makes a reset image that passes both the marker and the product check, so a test can spoil
    // one byte and know which check it tripped.
    void SetUp() override {
        ResetRadioImage(radio.Image());
        Block(kFirmwareArmId)[4] = ':';
        Block(kFirmwareArmId)[5] = 0;
        Block(kProductInfoId)[0] = 0;
        Block(kProductInfoId)[2] = 0x82;
        Block(kProductInfoId)[3] = 0x04;
    }
    std::uint8_t* Block(std::uint16_t id) { return GetDataAddr(id, radio.Image()); }
    // The two flag values are complements: 0x04 has bit 2 alone, 0xFB has every bit but that one.
    // A check for a nonzero byte, or of another bit, would get both cases wrong. The digits go in
    // as raw values, one per byte, at offsets 4 to 9.
    void SetPassword(bool on, const std::uint8_t (&digits)[6]) {
        Block(kPasswordId)[0] = on ? 0x04 : 0xFB;
        std::memcpy(Block(kPasswordId) + 4, digits, 6);
    }
    RadioImageHolder radio;
};

TEST_F(RadioIdentityChecksTest, FirmwareMarkerAndProductInfo) {
    EXPECT_TRUE(HasFirmwareMarker(radio.Image()));
    EXPECT_TRUE(CheckProductInfo(radio.Image()));

    Block(kFirmwareArmId)[5] = 1;
    EXPECT_FALSE(HasFirmwareMarker(radio.Image()));
    Block(kFirmwareArmId)[5] = 0;
    Block(kFirmwareArmId)[4] = ';';
    EXPECT_FALSE(HasFirmwareMarker(radio.Image()));

    // The model code stays valid here, so the refusal comes from byte 0 alone; 0 and 1 are the
    // values seen to pass.
    for (std::uint8_t kind : {2, 3}) {
        Block(kProductInfoId)[0] = kind; // another product with the same model code
        EXPECT_FALSE(CheckProductInfo(radio.Image())) << int(kind);
    }
    Block(kProductInfoId)[0] = 1;
    EXPECT_TRUE(CheckProductInfo(radio.Image()));
    Block(kProductInfoId)[2] = 0x04; // 0x0404
    EXPECT_FALSE(CheckProductInfo(radio.Image()));
}

TEST_F(RadioIdentityChecksTest, ProductTypeAndBandRange) {
    // Copied before any field is set, so the two images differ just where the lines below make
    // them differ.
    RadioImageHolder other(radio);
    SetRadioInfoBandType(radio.Image(), 1);
    SetRadioInfoFrequencyType(radio.Image(), 3);
    SetRadioInfoBandType(other.Image(), 1);
    SetRadioInfoFrequencyType(other.Image(), 3);
    EXPECT_TRUE(ProductTypeMatches(radio.Image(), other.Image()));
    SetRadioInfoFrequencyType(other.Image(), 4);
    EXPECT_FALSE(ProductTypeMatches(radio.Image(), other.Image()));

    SetRadioInfoMinFrequency(radio.Image(), 1360);
    SetRadioInfoMaxFrequency(radio.Image(), 1740);
    SetRadioInfoMinFrequency(other.Image(), 1360);
    SetRadioInfoMaxFrequency(other.Image(), 1740);
    EXPECT_TRUE(BandRangeWithin(radio.Image(), other.Image())); // edges included
    // The check has a direction: the first image's range must lie inside the second's. 1360 to
    // 1740 sticks out below 1361 to 1740, while the reverse fits.
    SetRadioInfoMinFrequency(other.Image(), 1361);
    EXPECT_FALSE(BandRangeWithin(radio.Image(), other.Image()));
    EXPECT_TRUE(BandRangeWithin(other.Image(), radio.Image()));
}

TEST_F(RadioIdentityChecksTest, WriteEndMarkerAndDestination) {
    EXPECT_FALSE(HasWriteEndMarker(radio.Image()));
    // These offsets count from the start of the whole image, not from a block.
    radio.Image()->bytes[204922] = 0xA5;
    radio.Image()->bytes[204923] = 0x5A;
    EXPECT_TRUE(HasWriteEndMarker(radio.Image()));
    Block(kPcProgramInfoId)[8] = 28;
    EXPECT_EQ(GetDestinationCode(radio.Image()), 28);
}

TEST_F(RadioIdentityChecksTest, StoredPasswordMatchesOnlyValuesOfZeroToFifteen) {
    SetPassword(true, {0x0, 0xA, 0x3, 0xF, 0x9, 0x1});
    EXPECT_TRUE(IsPasswordSet(radio.Image()));
    EXPECT_TRUE(IsPasswordEqual({0, 10, 3, 15, 9, 1}, radio.Image()));
    EXPECT_FALSE(IsPasswordEqual({0, 10, 3, 15, 9, 2}, radio.Image()));

    // A radio digit out of range matches no stored value, even the same one.
    SetPassword(true, {0x0, 0xA, 0x3, 0xF, 0x9, 0x1F});
    // Both sides hold 0x1F, so plain equality would accept it; the range rule has to win over the
    // comparison.
    EXPECT_FALSE(IsPasswordEqual({0, 10, 3, 15, 9, 0x1F}, radio.Image()));
    EXPECT_FALSE(IsPasswordEqual({0, 10, 3, 15, 9, -1}, radio.Image()));

    SetPassword(false, {0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(IsPasswordSet(radio.Image()));
}

TEST_F(RadioIdentityChecksTest, TypedPasswordIsExactlySixHexDigitsInEitherCase) {
    SetPassword(true, {0x0, 0xA, 0x3, 0xF, 0x9, 0xB});
    struct Case {
        const char* entry;
        bool equal;
    };
    // The entries with G and with the leading space are six characters long, so a length check
    // alone would let them through. The one with the line break starts with six good digits, so a
    // parser that stops after the sixth would wrongly take it.
    const Case cases[] = {
        {"0A3F9B", true}, {"0a3f9b", true},  {"0A3f9B", true},  {"0A3F9", false},  {"0A3F9B0", false},
        {"", false},      {"0A3F9C", false}, {"0A3F9G", false}, {" A3F9B", false}, {"0A3F9B\n", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPasswordEntryEqual(c.entry, radio.Image()), c.equal) << '"' << c.entry << '"';
}

} // namespace
