/*
 * Checks how the model, band and frequency bytes of an image are turned into a variant id, and how
 * that id selects a default data file. The fixture resets the image before each test; the tests
 * then write a whole row of RadioVariantTable with SetRadioVariantBytes or single bytes with Set.
 * Two lookups are compared on the same image: GetRadioVariantId also rejects a keypad or info byte
 * that does not fit the row, while GetBandVariantId goes by band and frequency.
 */
#include "data/radio/RadioVariant.h"
#include "data/image/RadioImageHolder.h"

#include <gtest/gtest.h>

namespace {

class RadioVariantTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRadioImage(holder.Image()); }
    void Set(std::size_t offset, std::uint8_t value) { holder.Image()->bytes[offset] = value; }
    RadioVariantId Variant() const { return GetRadioVariantId(holder.Image()); }
    RadioImageHolder holder;
};

TEST_F(RadioVariantTest, EachRowNamesItsDefaultFile) {
    const struct {
        RadioVariantId id;
        const char* file;
    } expected[] = {
        {368, "default_kpr480v.h730"}, {369, "default_kpr480ua.h730"}, {370, "default_kpr480ud.h730"}};
    ASSERT_EQ(RadioVariantTable().size(), 3u);
    // The expected list is matched to the table by index, so reordering the table rows means
    // reordering this list too.
    for (std::size_t i = 0; i < 3; ++i) {
        SetRadioVariantBytes(holder.Image(), RadioVariantTable()[i]);
        EXPECT_EQ(Variant(), expected[i].id);
        EXPECT_EQ(GetDefaultDataFileName(expected[i].id, 0), expected[i].file);
        EXPECT_EQ(GetDefaultDataFileName(expected[i].id, 1), expected[i].file);
    }
}

TEST_F(RadioVariantTest, AResetImageMatchesNoVariant) {
    EXPECT_EQ(Variant(), kNoRadioVariant);
    EXPECT_EQ(GetDefaultDataFileName(kNoRadioVariant, 0), "");
    // With 1 as the second argument an unknown variant gets the fallback file, which is also the
    // default file of variant 369.
    EXPECT_EQ(GetDefaultDataFileName(kNoRadioVariant, 1), "default_kpr480ua.h730");
    EXPECT_EQ(GetFallbackDataFileName(), "default_kpr480ua.h730");
}

TEST_F(RadioVariantTest, BytesAreNormalisedBeforeTheyAreCompared) {
    SetRadioVariantBytes(holder.Image(), RadioVariantTable()[1]); // 369: band 4, frequency 0
    Set(kVariantInfoByte2Offset, 30);                             // 26 and above read as 0
    EXPECT_EQ(Variant(), 369);
    // 25 is the highest value compared as it stands, so the row of 369 no longer matches.
    Set(kVariantInfoByte2Offset, 25);
    EXPECT_EQ(Variant(), kNoRadioVariant);
    // The byte goes back to 0 so that the frequency is the one difference left in the next check.
    Set(kVariantInfoByte2Offset, 0);
    Set(kVariantFrequencyTypeOffset, 1); // product 2, band 4, frequency 1: no row
    EXPECT_EQ(Variant(), kNoRadioVariant);
    Set(kVariantFrequencyTypeOffset, 0);
    Set(kVariantKeypadOffset, 1);
    EXPECT_EQ(Variant(), kNoRadioVariant);
}

// The band alone names the variant File > New gives: the model bytes that
// make a radio no row's (a display, a keypad) do not count.
TEST_F(RadioVariantTest, TheBandNamesItsVariantWhateverTheModelBytes) {
    const struct {
        std::uint8_t band;
        std::uint8_t frequency;
        RadioVariantId expected;
    } cases[] = {{3, 2, 368},
                 {4, 0, 369},
                 {4, 3, 370},
                 {4, 1, kNoRadioVariant},
                 {3, 0, kNoRadioVariant},
                 {0xFF, 0xFF, kNoRadioVariant}};
    // The image is not reset between cases. Each pass writes all five bytes, so nothing carries
    // over from the case before.
    for (const auto& c : cases) {
        Set(kVariantProductTypeOffset, 1);
        Set(kVariantKeypadOffset, 1);
        Set(kVariantDisplayTypeOffset, 2);
        Set(kVariantBandTypeOffset, c.band);
        Set(kVariantFrequencyTypeOffset, c.frequency);
        EXPECT_EQ(GetBandVariantId(holder.Image()), c.expected) << int{c.band} << "/" << int{c.frequency};
        EXPECT_EQ(Variant(), kNoRadioVariant);
    }
}

} // namespace
