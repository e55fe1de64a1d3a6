// The band rules as the data hold them: the band's edges, ends included,
// whether the radio keeps to them, and none where the data lack the radio
// information or the destination; an edit that decides on them on such
// data is given the blank's, said to be so.
#include "data/radio/RadioBand.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "data/image/RadioImageHolder.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint16_t kRadioInformation = 5;
constexpr std::uint16_t kPcProgrammingInformation = 6;

class RadioBandTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRadioImage(image);
        SetRadioInfoMinFrequency(image, 1360);
        SetRadioInfoMaxFrequency(image, 1740);
        SetRadioInfoBandType(image, 2);
        SetDestinationCode(image, 0);
    }
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
};

TEST_F(RadioBandTest, TheRulesComeFromTheRadioInformationAndTheDestination) {
    const BandRules home = GetBandRules(image).value();
    EXPECT_EQ(home.bandType, 2u);
    EXPECT_TRUE(home.keepsToLimits);
    EXPECT_TRUE(home.InBand(136.0));
    EXPECT_TRUE(home.InBand(174.0));
    EXPECT_FALSE(home.InBand(135.99));
    EXPECT_FALSE(home.InBand(174.01));
    EXPECT_EQ(home.LowerEdgeMhz(), 136.0);
    SetDestinationCode(image, 28);
    EXPECT_FALSE(GetBandRules(image).value().keepsToLimits);
    EXPECT_EQ(GetDestinationCode(image), 28);
}

TEST_F(RadioBandTest, DataLackingEitherBlockHaveNoRulesAndAnEditDecidesOnTheBlankSaidSo) {
    for (const std::uint16_t lacking : {kRadioInformation, kPcProgrammingInformation}) {
        SCOPED_TRACE(lacking);
        image->held = DataTypeSet::Every();
        EXPECT_TRUE(DecideBandRules(image).held);

        image->held.Remove(lacking);
        EXPECT_FALSE(GetBandRules(image));
        EXPECT_EQ(GetDestinationCode(image).has_value(), lacking != kPcProgrammingInformation);
        const BandRules blank = DecideBandRules(image);
        EXPECT_FALSE(blank.held);
        EXPECT_EQ(blank.lowerTenths, 1360u) << "the values as the image gives them";
        EXPECT_TRUE(image->unheldReads.Empty()) << "its judge counts the read, not the rules";
    }
}

} // namespace
