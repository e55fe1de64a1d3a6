// Firmware, product and serial texts, and the programming-date stamp.
#include "data/radio/RadioInformation.h"
#include "data/image/RadioImageHolder.h"
#include "platform/sys/devices/FixedWallClock.h"
#include "share/program/ProgramVersion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

namespace {

// GoogleTest builds a new fixture object for each test and calls SetUp before the body, so bytes
// written by one test do not reach the next. Offsets are absolute positions in the image.
class RadioInformation : public ::testing::Test {
protected:
    void SetUp() override { ResetRadioImage(image); }
    void Store(std::uint32_t offset, const std::vector<std::uint8_t>& bytes) {
        std::copy(bytes.begin(), bytes.end(), image->bytes + offset);
    }
    std::vector<std::uint8_t> Bytes(std::uint32_t offset, std::size_t count) const {
        return {image->bytes + offset, image->bytes + offset + count};
    }
    RadioImageHolder holder;
    // Initialised from holder, so holder has to stay declared above it: members are constructed in
    // declaration order.
    RadioDataImage* image = holder.Image();
};

TEST_F(RadioInformation, FirmwareVersionsShowTheThirdPartOnlyWhenSet) {
    struct Case {
        std::vector<std::uint8_t> parts;
        const char* text;
    };
    // The parts are BCD bytes. The first is shown without a leading zero and the others with two
    // digits: 0x12, 0x05 gives "12.05". A third part of 0xFF counts as 0 under the 0x9A rule and
    // is therefore left out.
    const Case cases[] = {
        {{0x01, 0x23, 0x00}, "1.23"},
        {{0x01, 0x23, 0x05}, "1.23.05"},
        {{0x9A, 0x99, 0x10}, "0.99.10"}, // a part of 0x9A or more is 0
        {{0x12, 0x05, 0xFF}, "12.05"},
    };
    for (const Case& c : cases) {
        Store(119072, c.parts);
        Store(119088, c.parts);
        EXPECT_EQ(FormatArmFirmwareVersion(image), c.text);
        EXPECT_EQ(FormatDspFirmwareVersion(image), c.text);
    }
}

TEST_F(RadioInformation, ProductCodeTakesUnknownLettersAsN) {
    // The number and the variant are words stored low byte first and shown by their hex digits:
    // 0x80, 0x04 is 0x0480 and gives "480", 0x19, 0x00 gives "019". Letter 2 gives U.
    Store(119105, {2, 0x80, 0x04, 0x19, 0x00});
    EXPECT_EQ(FormatProductCode(image), "KB480U019");
    // The word 0x000A is padded with blanks to "  A", and variant 0x019A (410) is one above the
    // last accepted value, so it shows as 000.
    Store(119105, {7, 0x0A, 0x00, 0x9A, 0x01}); // letter 7, variant 410
    EXPECT_EQ(FormatProductCode(image), "KB  AN000");
    Store(119105, {3, 0x80, 0x04, 0x99, 0x01}); // variant 409
    EXPECT_EQ(FormatProductCode(image), "KB480L199");
}

TEST_F(RadioInformation, SerialTextStopsAtItsEndAndTheShortFormAtSeparators) {
    struct Case {
        std::string stored; // then 0xFF
        int shortForm;
        std::string text;
    };
    const Case cases[] = {
        {"AB-123", 1, ""}, // two letters only: too short
        {"AB-123", 0, "AB-123"},
        {"ABCDEF_12", 1, "ABCDEF"},
        {"ABCDEFGHIJKLMN", 1, "ABCDEFGHIJ"},
        {"ABCDEFGHIJKLMN", 0, "ABCDEFGHIJKL"},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        // The image is reset for each case, because a text shorter than the one before it would
        // otherwise run on into the old characters.
        SetUp();
        std::copy(c.stored.begin(), c.stored.end(), image->bytes + 119120);
        EXPECT_EQ(FormatSerialText(image, c.shortForm), c.text) << c.stored << " " << c.shortForm;
    }
}

TEST_F(RadioInformation, StampStoresTheLocalDateAndProgramVersionAsBcd) {
    ScopedFixedWallClock wall;
    ASSERT_TRUE(wall.clock.SetLocalDate(2013, 3, 5));
    int major = 0, minor = 0, third = 0;
    ASSERT_EQ(GetProgramFileVersion(&major, &minor, &third), 1);

    EXPECT_EQ(StampProgrammingDate(image), 1);
    // The year is stored low byte first, 2013 as 0x13, 0x20, followed by month and day.
    EXPECT_EQ(Bytes(119232, 4), (std::vector<std::uint8_t>{0x13, 0x20, 0x03, 0x05}));
    // Drops the hundreds and packs two digits into a byte: 123 gives 2 * 16 + 3, which is 0x23.
    const auto bcd = [](int v) { return static_cast<std::uint8_t>(v % 100 / 10 * 16 + v % 10); };
    EXPECT_EQ(Bytes(119236, 2), (std::vector<std::uint8_t>{bcd(major), bcd(minor)}));
    EXPECT_EQ(image->bytes[119238], 0xFF);

    ASSERT_TRUE(wall.clock.SetLocalDate(1999, 12, 31));
    EXPECT_EQ(SetProgrammingDate(image, CurrentTime(), 123, 7), 1);
    EXPECT_EQ(Bytes(119232, 6), (std::vector<std::uint8_t>{0x99, 0x19, 0x12, 0x31, 0x23, 0x07}));
}

TEST_F(RadioInformation, ADateThatCannotBeConvertedStoresZeros) {
    // With a 64-bit time_t this moment lies in a year too large for the int in struct tm, so the
    // conversion fails. The call still returns 1 and stores the version bytes.
    EXPECT_EQ(SetProgrammingDate(image, std::numeric_limits<std::time_t>::max(), 1, 2), 1);
    EXPECT_EQ(Bytes(119232, 6), (std::vector<std::uint8_t>{0, 0, 0, 0, 0x01, 0x02}));
}

} // namespace
