// The forms related-items values are made of: keys that carry a function,
// the settings a key function uses, a channel's ANI settings and the PRI-1
// channel choice.
#include "RelatedTestImage.h"

#include "data/channels/AllocationBits.h"
#include "data/groups/ZoneQueries.h"
#include "support/GroupImage.h"
#include "ui/related/RelatedValueForms.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Writes chosen bytes into a radio image and compares the text that the value formatters build
// from them. Settings of a channel are also read through a context, which carries the current
// channel and entry in and takes results back, so image and context must both be set before the
// call. The settings of a key function are read by counting an index up until the formatter
// returns false. The four offsets here start key tables 16 bytes apart, to which a key's number is
// added: 120224 + 2 is key 2 held.
constexpr int kPortablePress = 120208;
constexpr int kPortableHold = 120224;
constexpr int kMobilePress = 120240;
constexpr int kMobileHold = 120256;

struct KeyCase {
    const char* what;
    int variant;
    std::vector<int> functionBytes; // offsets holding the function
    const char* expected;
};

// The expected texts fix the search order: by key number, and press before hold within one key. So
// key 0 held wins over key 14 pressed, although the press table lies first in the image. A
// portable names one match, a mobile up to two joined by a slash, and a function on no key of the
// variant gives "None".
TEST(RelatedValueForms, KeyAssignmentNamesTheKeysThatCarryTheFunction) {
    constexpr int kFunction = 48;
    const KeyCase cases[] = {
        {"portable Side1 held", 1, {kPortableHold + 2}, "Side1(Press & Hold)"},
        {"portable: the first match only",
         2,
         {kPortablePress + 14, kPortableHold + 0},
         "Top SEL(Press & Hold)"},
        {"press before hold of one key", 1, {kPortableHold + 3, kPortablePress + 3}, "Side2(Press)"},
        {"a key the variant lacks", 0, {kPortablePress + 10}, "None"},
        {"mobile: two keys, a third not named",
         3,
         {kMobilePress + 2, kMobileHold + 10, kMobilePress + 11},
         "P1(Press)/MIC A(Press & Hold)"},
        {"mobile: one key both ways",
         4,
         {kMobilePress + 15, kMobileHold + 15},
         "MIC #(Press)/MIC #(Press & Hold)"},
        {"mobile: the portable bytes do not count", 3, {kPortablePress + 0}, "None"},
        {"no key", 1, {}, "None"},
    };
    for (const KeyCase& test : cases) {
        SCOPED_TRACE(test.what);
        // A fresh image for each case keeps function bytes of earlier cases from being found as
        // further matches.
        RelatedTestImage image;
        image.SetVariant(test.variant);
        for (const int offset : test.functionBytes)
            image.SetByte(offset, kFunction);
        EXPECT_EQ(DescribeKeyAssignment(image.Image(), kFunction), test.expected);
    }
}

TEST(RelatedValueForms, SpeedDialListsEachCodeWithItsDigitsAndTag) {
    RelatedTestImage image;
    // Codes 10, 13, 14 and 15 print as A, D, * and #, and 255 ends the number, so these eight
    // bytes read "12AD*#0".
    const std::uint8_t digits[] = {1, 2, 10, 13, 14, 15, 0, 255};
    for (int entry = 0; entry < 10; ++entry) {
        for (int k = 0; k < 8; ++k)
            image.SetByte(192012 + 32 * entry + k, digits[k]);
        // Entries lie 32 bytes apart, with the tag number in the first word and the digits 12
        // bytes in. Entry 9 gets 3968 instead of 109, for which the text after the colon must be
        // empty.
        image.SetWord(192000 + 32 * entry, static_cast<std::uint16_t>(entry == 9 ? 3968 : 100 + entry));
        image.SetTag(100 + entry, "OFFICE" + std::to_string(entry));
    }
    std::vector<std::string> values;
    std::string value;
    // The loop relies on the formatter returning false after the last entry; without that it would
    // not end.
    for (int index = 0; FormatKeyFunctionSetting(image.Image(), 73, index, &value); ++index)
        values.push_back(value);
    ASSERT_EQ(values.size(), 10u);
    EXPECT_EQ(values[0], "12AD*#0 : OFFICE0 ");
    EXPECT_EQ(values[8], "12AD*#0 : OFFICE8 ");
    EXPECT_EQ(values[9], "12AD*#0 : ");
}

// A false result means there is no row, while an empty-looking text can still be a row: the LED
// without a colour returns true and a single space.
TEST(RelatedValueForms, KeyFunctionsWithoutSettingsGiveNoRow) {
    RelatedTestImage image;
    std::string value;
    EXPECT_FALSE(FormatKeyFunctionSetting(image.Image(), 1, 0, &value));    // Monitor uses nothing
    EXPECT_FALSE(FormatKeyFunctionSetting(image.Image(), 3, 2, &value));    // Lamp has two settings
    EXPECT_FALSE(FormatKeyFunctionSetting(image.Image(), 2000, 0, &value)); // no such function
    image.SetByte(119318, 0xFE);                                            // Lighting bit 0 clear
    ASSERT_TRUE(FormatKeyFunctionSetting(image.Image(), 3, 0, &value));
    EXPECT_EQ(value, "Enable");
    image.SetByte(120300, 9); // Low Power LED: no colour
    ASSERT_TRUE(FormatKeyFunctionSetting(image.Image(), 4, 0, &value));
    EXPECT_EQ(value, " ");
    image.SetByte(120300, 2);
    ASSERT_TRUE(FormatKeyFunctionSetting(image.Image(), 4, 0, &value));
    EXPECT_EQ(value, "Green");
}

// The ANI settings of channel 0 of the given type.
std::string Ani(RelatedTestImage& image, RelatedItemContext& context, int index) {
    std::string value;
    // A refused index becomes a text of its own, so that one comparison covers both the result and
    // the value.
    return FormatChannelAniSetting(context, image.Image(), index, &value) ? value : "(no row)";
}

// Index 1 shows 99 plus the byte, held within 1 to 250, so 251 still gives 349. Index 2 shows 999
// plus the word, but a word outside 1 to 4000 falls back to 1000 instead of stopping at the top.
// Index 5 shows ten times the byte, with 0 taken as 1.
TEST(RelatedValueForms, TelvexAniKeepsFleetIdAndLeadInWithinTheirRanges) {
    struct Case {
        int index;
        int offset;
        int stored;
        // Chooses the width of the write, since values such as 4000 do not fit in a byte.
        bool word;
        const char* expected;
    };
    const Case cases[] = {
        {1, 198221, 0, false, "100"},    {1, 198221, 1, false, "100"},      {1, 198221, 2, false, "101"},
        {1, 198221, 250, false, "349"},  {1, 198221, 251, false, "349"},    {1, 198221, 255, false, "349"},
        {2, 198222, 0, true, "1000"},    {2, 198222, 1, true, "1000"},      {2, 198222, 4000, true, "4999"},
        {2, 198222, 4001, true, "1000"}, {2, 198222, 0xFFFF, true, "1000"}, {5, 198224, 0, false, "10"},
        {5, 198224, 7, false, "70"},     {5, 198224, 255, false, "2550"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(::testing::Message() << "index " << test.index << " stored " << test.stored);
        RelatedTestImage image;
        SetChannelAniType(image.Image(), 0, 3);
        if (test.word)
            image.SetWord(test.offset, static_cast<std::uint16_t>(test.stored));
        else
            image.SetByte(test.offset, static_cast<std::uint8_t>(test.stored));
        RelatedItemContext context;
        EXPECT_EQ(Ani(image, context, test.index), test.expected);
    }
}

// Entries are 16 bytes apart and the call id prints as lower-case hex. Entry 200 is not merely
// read as entry 0: the context's currentCode is rewritten too, so later rows use the same entry.
TEST(RelatedValueForms, AnAniEntryOutsideTheSdl1200ListIsShownAndKeptAsEntry0) {
    RelatedTestImage image;
    SetChannelAniType(image.Image(), 0, 2);
    image.SetWord(198236, 0x1A2B);      // entry 0's call id
    image.SetWord(198236 + 16, 0x3C4D); // entry 1's
    RelatedItemContext context;
    context.currentCode = 200;
    EXPECT_EQ(Ani(image, context, 2), "1a2b");
    EXPECT_EQ(context.currentCode, 0);
    context.currentCode = 1;
    EXPECT_EQ(Ani(image, context, 2), "3c4d");
    EXPECT_EQ(context.currentCode, 1);
}

TEST(RelatedValueForms, AniRowsFollowTheChannelsAniTypeAndNameIt) {
    RelatedTestImage image;
    RelatedItemContext context;
    SetChannelAniType(image.Image(), 0, 0);
    EXPECT_EQ(Ani(image, context, 0), "(no row)");
    SetChannelAniType(image.Image(), 0, 1);
    EXPECT_EQ(Ani(image, context, 0), "DTMF");
    // Read after the call, because the name key comes back through the context and not in the
    // value.
    EXPECT_EQ(context.aniNameKey, 1);
    EXPECT_EQ(Ani(image, context, 6), "Disable"); // ID record bit set
    EXPECT_EQ(Ani(image, context, 7), "(no row)");
    context.currentChannel = 0xFFFF;
    EXPECT_EQ(Ani(image, context, 0), "(no row)");
}

// One group with channels 0 to 7, all in use, is the ground state; a test then changes the
// selection, the allocation bit or the group's status.
class Pri1ChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetGroups(image.Image(), {{0, 8}});
        for (int channel = 0; channel < 8; ++channel)
            SetChAllocBit(image.Image(), channel, 0);
        // Channel records are 64 bytes long with the tag number 28 bytes in, so channel 4's word
        // is at 126432 + 256 + 28 = 126716.
        image.SetWord(126432 + 64 * 4 + 28, 200); // channel 4's tag number
        image.SetTag(200, "NORTH");
    }
    std::string Pri1() {
        std::string value;
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(FormatKeyFunctionSetting(image.Image(), 38, 0, &value));
        return value;
    }
    RelatedTestImage image;
};

TEST_F(Pri1ChannelTest, TheSelectedChannelInUseShowsItsNumberAndTag) {
    SetZoneChannelSelection(1, image.Image(), 4);
    // The channel counts from 0 in the image and from 1 in the text, with three digits, and the
    // tag is filled up to eight characters.
    EXPECT_EQ(Pri1(), "No.005 :NORTH   ");
}

TEST_F(Pri1ChannelTest, NoChannelChoiceShowsNone) {
    SetZoneChannelSelection(0, image.Image(), 3); // a group only
    EXPECT_EQ(Pri1(), "None");
    SetZoneChannelSelection(1, image.Image(), 4);
    SetChAllocBit(image.Image(), 4, 1); // channel 4 no longer in use
    EXPECT_EQ(Pri1(), "None");
    // Puts channel 4 back in use, so that the last "None" can come from the group's status alone.
    SetChAllocBit(image.Image(), 4, 0);
    SetZoneStatus(image.Image(), 0, 3); // no group of a kind that has channels
    EXPECT_EQ(Pri1(), "None");
}

// Byte 16 ends the text, so the 1 after it is not shown. The count ends it as well: with 3, the
// text stops after "09A" although more valid digits follow.
TEST(RelatedValueForms, DtmfDigitsEndAtTheFirstByteAbove15) {
    const std::uint8_t digits[] = {0, 9, 10, 11, 12, 13, 14, 15, 16, 1};
    EXPECT_EQ(DtmfDigitsToText(10, digits), "09ABCD*#");
    EXPECT_EQ(DtmfDigitsToText(3, digits), "09A");
}

} // namespace
