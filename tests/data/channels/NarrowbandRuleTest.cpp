// The narrowband rule: the two ranges, the exemptions, the forced narrow
// bandwidth with its TX SPL follow-up, and the caution shown once.
#include "ImageRulesFixture.h"

#include "data/channels/NarrowbandRule.h"
#include "data/image/EditReads.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

namespace {

using NarrowbandRule = ImageRulesFixture;

TEST(NarrowbandRange, EndsIncludedAndFractionsCount) {
    struct Case {
        std::uint64_t hz;
        bool inRange;
    };
    for (const Case& c :
         {Case{149999999, false}, Case{150000000, true}, Case{174000000, true}, Case{174000010, false},
          Case{420999990, false}, Case{421000000, true}, Case{470000000, true}, Case{470000001, false}})
        EXPECT_EQ(IsInNarrowbandRange(c.hz), c.inRange) << c.hz;
}

TEST_F(NarrowbandRule, WideChannelBecomesNarrowUnderTheRule) {
    SetChannel(3, 160.0, 2);
    SetTxSpl(3, 1);
    SetChannelBandwidth(image, 3, 0);
    EXPECT_EQ(Bandwidth(3), 2u);
    EXPECT_EQ(TxSpl(3), 1u) << "the channel was narrow already";

    SetChannel(4, 160.0, 1);
    SetTxSpl(4, 1);
    SetChannelBandwidth(image, 4, 0);
    EXPECT_EQ(Bandwidth(4), 2u);
    EXPECT_EQ(TxSpl(4), 0u);
}

TEST_F(NarrowbandRule, ExemptChannelsTakeTheBandwidthAsked) {
    struct Case {
        const char* why;
        std::uint8_t destination;
        int year;
        double mhz;
    };
    for (const Case& c : {Case{"export destination", 12, 2013, 160.0}, Case{"before 2011", 0, 2010, 160.0},
                          Case{"outside the ranges", 0, 2013, 174.5}}) {
        SetDestination(c.destination);
        SetYear(c.year);
        SetChannel(5, c.mhz, 2);
        SetTxSpl(5, 0);
        EXPECT_TRUE(IsNarrowbandRuleExempt(image, 5)) << c.why;
        SetChannelBandwidth(image, 5, 0);
        EXPECT_EQ(Bandwidth(5), 0u) << c.why;
        EXPECT_EQ(TxSpl(5), 1u) << c.why << ": narrow to wide sets the follow-up flag";
        SetChannelBandwidth(image, 5, 7);
        EXPECT_EQ(Bandwidth(5), 0u) << c.why;
    }
}

TEST_F(NarrowbandRule, TheRuleFollowsTheTxFrequency) {
    SetChannel(6, 160.0, 0);
    SetChannelTxFrequency(image, 6, 180000000);
    EXPECT_FALSE(IsChannelInNarrowbandRange(image, 6));
    EXPECT_FALSE(IsChannelWideInNarrowbandRange(image, 6));
    SetChannelTxFrequency(image, 6, 450000000);
    EXPECT_TRUE(IsChannelWideInNarrowbandRange(image, 6));
}

TEST_F(NarrowbandRule, CheckShowsTheCautionOnceAndChangesNothing) {
    for (int n = 0; n < 20; ++n)
        SetChannel(n, 155.0 + n, 0);
    std::vector<std::uint8_t> before(image->bytes, image->bytes + RadioDataImage::kSize);
    CheckNarrowbandRule(image);
    ASSERT_EQ(box.requests.size(), 1u);
    EXPECT_EQ(box.requests[0].text, kCautionText);
    EXPECT_EQ(box.requests[0].style, MB_OK);
    EXPECT_EQ(std::memcmp(before.data(), image->bytes, before.size()), 0);
}

TEST_F(NarrowbandRule, CheckLooksOnlyBelowTheChannelCount) {
    SetRadioInfoMaxCh(image, 2000); // counts as 512
    SetChannel(0, 174.5, 0);
    SetChannel(600, 160.0, 0);
    CheckNarrowbandRule(image);
    EXPECT_TRUE(box.requests.empty());
    SetChannel(511, 160.0, 1);
    CheckNarrowbandRule(image);
    EXPECT_EQ(box.requests.size(), 1u);
}

// The rule decides on what the data hold only: without the destination
// the data are no home-market radio's whatever the blank byte says, without
// the radio information no channel count, and a channel whose record they
// do not hold is in no range.
TEST_F(NarrowbandRule, BlocksTheDataDoNotHoldDecideNothing) {
    const struct {
        std::uint16_t lacking; // 0: none
        bool channelUnderRule;
        bool cautionOnCheck;
    } cases[] = {{0, true, true}, {6, false, false}, {5, true, false}, {33, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lacking);
        image->held = DataTypeSet::Every();
        if (c.lacking != 0)
            image->LeaveBlank(c.lacking);
        SetDestination(0);
        SetChannel(3, 160.0, 0);
        box.requests.clear();
        CheckNarrowbandRule(image);
        EXPECT_EQ(box.requests.size(), c.cautionOnCheck ? 1u : 0u);
        EXPECT_EQ(IsChannelWideInNarrowbandRange(image, 3), c.lacking != 33);
        EXPECT_EQ(IsNarrowbandRuleExempt(image, 3), !c.channelUnderRule);
        SetChannelBandwidth(image, 3, 1);
        EXPECT_EQ(Bandwidth(3), c.channelUnderRule ? 2u : 1u);
    }
}

// A bandwidth stored in an edit on data lacking the destination is judged by
// it only where it decides: for a channel in a narrowband range.
TEST_F(NarrowbandRule, AnEditReadsTheDestinationOnlyForAChannelTheRuleCouldReach) {
    image->held.Remove(6);
    SetChannel(3, 146.0, 0);
    SetChannel(4, 160.0, 0);
    for (const auto& [channel, reads] : {std::pair{3, DataTypeSet()}, std::pair{4, DataTypeSet{6}}}) {
        SCOPED_TRACE(channel);
        const EditReads edit(image);
        SetChannelBandwidth(image, channel, 1);
        EXPECT_EQ(edit.Recorded(), reads);
    }
}

TEST_F(NarrowbandRule, CheckIsSilentForExportRadios) {
    SetChannel(0, 160.0, 0);
    SetDestination(1);
    CheckNarrowbandRule(image);
    EXPECT_TRUE(box.requests.empty());
}

} // namespace
