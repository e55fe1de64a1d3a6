// The 32-byte names of the tag buffer and the privacy keys as hexadecimal text.
#include "data/image/TagNames.h"
#include "data/digital/PrivacyKeyText.h"
#include "data/image/RadioImageHolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Offset of key 0 in the image's bytes. Entries follow every 8 bytes, so key 15 starts at 242624 +
// 120 = 242744.
constexpr std::uint32_t kPrivacyKeys = 242624;

class TagNames : public ::testing::Test {
protected:
    // 0xFF is the empty byte of a name, so each test starts with every tag empty.
    void SetUp() override {
        ResetRadioImage(image);
        std::memset(holder.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
    }
    std::vector<std::uint8_t> TagBytes(std::size_t offset, std::size_t count) const {
        return {holder.Tags()->bytes + offset, holder.Tags()->bytes + offset + count};
    }
    // The whole 8-byte entry: five bytes of key, one more byte, then the two bytes of the name's
    // tag.
    std::vector<std::uint8_t> KeyBytes(int n) const {
        return {image->bytes + kPrivacyKeys + 8 * n, image->bytes + kPrivacyKeys + 8 * n + 8};
    }
    RadioImageHolder holder;
    // Initialised from holder, so it must stay declared below it: members are constructed in the
    // order of their declaration.
    RadioDataImage* image = holder.Image();
};

std::vector<std::uint8_t> Text(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST_F(TagNames, NamesEndAtTheirFirstEmptyByte) {
    const auto full = Text("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    std::uint8_t out[32] = {};
    // The length says 40 but the vector holds 32 bytes, so the setter must limit the count before
    // it reads the text.
    EXPECT_EQ(SetCustomTagText(image, 3967, full.data(), 40), 1); // stores 32 of them
    // A full name has no empty byte to end it; the 32 bytes of the tag bound its length.
    EXPECT_EQ(GetCustomTagText(image, 3967, out), 32);
    EXPECT_EQ(std::vector<std::uint8_t>(out, out + 32), full);
    // The 128 fixed tags take 128 * 32 = 4096 bytes and the custom tags follow. Custom tag 3967 is
    // the last, so this offset, 131072, is the first byte behind it.
    EXPECT_EQ(TagBytes(4096 + 32 * 3968, 2),
              (std::vector<std::uint8_t>{0xFF, 0xFF})); // text messages untouched

    EXPECT_EQ(SetCustomTagText(image, 7, Text("ABC").data(), 3), 1);
    std::vector<std::uint8_t> abc(32, 0xFF);
    std::copy_n("ABC", 3, abc.begin());
    EXPECT_EQ(TagBytes(4096 + 32 * 7, 32), abc);
    EXPECT_EQ(GetCustomTagText(image, 7, out), 3);
    EXPECT_EQ(GetCustomTagText(image, 8, out), 0);

    EXPECT_EQ(SetFixedTagText(image, 127, Text("HELLO").data(), 5), 1);
    EXPECT_EQ(TagBytes(32 * 127, 6), (std::vector<std::uint8_t>{'H', 'E', 'L', 'L', 'O', 0xFF}));
    EXPECT_EQ(GetFixedTagText(image, 127, out), 5);
    // A negative length is accepted and stores no characters, so the name reads as empty.
    EXPECT_EQ(SetFixedTagText(image, 0, Text("X").data(), -2), 1);
    EXPECT_EQ(GetFixedTagText(image, 0, out), 0);
}

TEST_F(TagNames, TagNumbersOutsideTheTagsAreRefused) {
    std::uint8_t out[32] = {};
    const auto text = Text("NAME");
    EXPECT_EQ(SetCustomTagText(image, 3968, text.data(), 4), 0);
    EXPECT_EQ(SetCustomTagText(image, -1, text.data(), 4), 0);
    EXPECT_EQ(SetFixedTagText(image, 128, text.data(), 4), 0);
    EXPECT_EQ(TagBytes(4096, 1), std::vector<std::uint8_t>{0xFF}); // fixed tag 128 would be custom tag 0
    EXPECT_EQ(GetCustomTagText(image, 3968, out), 0);
    EXPECT_EQ(GetFixedTagText(image, -1, out), 0);

    RadioImageHolder other;
    // Tag 0 is a valid number, so the refusals below come from the missing buffer alone. A second
    // holder keeps the fixture's image intact.
    other.Image()->tagBuffer = nullptr;
    EXPECT_EQ(SetCustomTagText(other.Image(), 0, text.data(), 4), 0);
    EXPECT_EQ(GetCustomTagText(other.Image(), 0, out), 0);
}

TEST_F(TagNames, PrivacyKeysReadWithoutLeadingZeros) {
    struct Case {
        std::vector<std::uint8_t> key;
        std::string text;
    };
    const Case cases[] = {
        {{0x12, 0x34, 0x56, 0x78, 0x9A}, "123456789A"},
        {{0x00, 0x05, 0x00, 0xAB, 0x01}, "500AB01"}, // odd length
        {{0x00, 0x00, 0x00, 0x00, 0x10}, "10"},
        {{0x00, 0x00, 0x00, 0x00, 0x00}, ""},
    };
    for (const Case& c : cases) {
        std::copy(c.key.begin(), c.key.end(), image->bytes + kPrivacyKeys + 8 * 15);
        // Only leading zeros go, digit by digit: 00 05 00 AB 01 is 000500AB01, which reads as
        // 500AB01 with its inner zeros kept.
        EXPECT_EQ(GetDmrCommonPrivacyKeyText(image, 15), c.text);
        // Written back it pads to 10 digits and gives the same five bytes.
        std::fill_n(image->bytes + kPrivacyKeys + 8 * 15, 5, 0x77);
        // None of the keys holds 0x77, so a setter that reported success without storing would
        // show in the comparison below.
        EXPECT_EQ(SetDmrCommonPrivacyKeyText(image, 15, c.text), 1) << c.text;
        auto expected = c.key;
        expected.insert(expected.end(), {0xFF, 0xFF, 0xFF});
        EXPECT_EQ(KeyBytes(15), expected) << c.text;
    }
    EXPECT_EQ(GetDmrCommonPrivacyKeyText(image, 16), "");
}

TEST_F(TagNames, PrivacyKeyTextsThatAreNotHexadecimalStoreNothing) {
    // A name tag in the last two bytes, to show that storing a key leaves them alone while byte 5
    // becomes 0xFF.
    image->bytes[kPrivacyKeys + 6] = 0x12;
    image->bytes[kPrivacyKeys + 7] = 0x34;
    EXPECT_EQ(SetDmrCommonPrivacyKeyText(image, 0, "123456789abcDE"), 1); // the first 10 digits only
    EXPECT_EQ(KeyBytes(0), (std::vector<std::uint8_t>{0x12, 0x34, 0x56, 0x78, 0x9A, 0xFF, 0x12, 0x34}));

    // Common number parsers take a sign, a leading blank or a 0x prefix; here each of these is
    // refused and the key stored above stays.
    for (const std::string bad : {"ZZ", "-1", " 1", "12345678G0", "0x12"}) {
        EXPECT_EQ(SetDmrCommonPrivacyKeyText(image, 0, bad), 0) << bad;
        EXPECT_EQ(KeyBytes(0), (std::vector<std::uint8_t>{0x12, 0x34, 0x56, 0x78, 0x9A, 0xFF, 0x12, 0x34}))
            << bad;
    }
    EXPECT_EQ(SetDmrCommonPrivacyKeyText(image, 16, "1"), 0);
    EXPECT_EQ(SetDmrCommonPrivacyKeyText(image, -1, "1"), 0);
}

// A key's entry names its name's tag in its last two bytes, low byte first;
// the entry is erased only while all eight bytes are 0xFF.
TEST_F(TagNames, APrivacyKeysNameTagAndItsErasedEntry) {
    EXPECT_TRUE(IsDmrCommonPrivacyKeyErased(image, 3));
    // 1972 is 0x07B4, so byte 6 holds 0xB4 and byte 7 holds 0x07.
    SetDmrCommonPrivacyKeyNameTag(image, 3, 1972);
    EXPECT_EQ(KeyBytes(3), (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xB4, 0x07}));
    EXPECT_EQ(GetDmrCommonPrivacyKeyNameTag(image, 3), 1972);
    EXPECT_FALSE(IsDmrCommonPrivacyKeyErased(image, 3));
    for (std::size_t byte = 0; byte < 8; ++byte) {
        // Filled anew each round so that exactly one byte differs from 0xFF. Key 5 is the next
        // entry and must still count as erased, even when the changed byte is the last of key 4.
        std::fill_n(image->bytes + kPrivacyKeys + 8 * 4, 8, 0xFF);
        image->bytes[kPrivacyKeys + 8 * 4 + byte] = 0xFE;
        EXPECT_FALSE(IsDmrCommonPrivacyKeyErased(image, 4)) << byte;
        EXPECT_TRUE(IsDmrCommonPrivacyKeyErased(image, 5)) << byte;
    }

    // Past the sixteen keys: nothing read or stored.
    const std::vector<std::uint8_t> before(image->bytes, image->bytes + RadioDataImage::kSize);
    // Unchecked, 16 would land on the eight bytes behind the last key and -1 on those before the
    // first, so the whole image is compared.
    SetDmrCommonPrivacyKeyNameTag(image, 16, 1);
    SetDmrCommonPrivacyKeyNameTag(image, -1, 1);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), image->bytes));
    EXPECT_EQ(GetDmrCommonPrivacyKeyNameTag(image, 16), 0);
    EXPECT_FALSE(IsDmrCommonPrivacyKeyErased(image, -1));
}

} // namespace
