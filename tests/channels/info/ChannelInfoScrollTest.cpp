// The scroll arithmetic of the Channel Information window, one axis at a
// time, without a window.
#include "channels/info/ChannelInfoScroll.h"
#include "platform/win/messages/WinMessages.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

constexpr int kTextLine = 13;

ChannelInfoScroll Axis(int initial, int client, int otherBar = 17) {
    ChannelInfoScroll axis;
    axis.SetInitialExtent(initial);
    axis.SetOtherBarExtent(otherBar);
    axis.SetTextLine(kTextLine);
    axis.SetClientExtent(client);
    return axis;
}

TEST(ChannelInfoScrollTest, AnArrowMovesAHundredthOfTheRangeButAtLeastALineAndAPageATenth) {
    struct Case {
        int range;
        UINT code;
        int start; // scrolled to with the thumb first
        int delta;
    } cases[] = {
        {46, SB_LINEDOWN, 0, kTextLine},                             // an 800 x 600 screen's range
        {46, SB_LINEDOWN, 40, 6},        {46, SB_LINEUP, 20, -13},   // within the range
        {46, SB_LINEUP, 5, -5},          {2000, SB_LINEDOWN, 0, 20}, // a hundredth once that is more
        {99, SB_PAGEDOWN, 0, 9},         {9, SB_PAGEDOWN, 0, 0}, // below 10 px the page areas move nothing
        {250, SB_PAGEDOWN, 0, 25},       {250, SB_PAGEDOWN, 240, 10}, // never past the range
        {250, SB_LINEDOWN, 250, 0},      {250, SB_PAGEUP, 20, -20},   // never before 0
        {250, SB_LINEUP, 0, 0},          {250, SB_THUMBTRACK, 0, 0},  // dragging moves nothing
        {250, SB_TOP, 100, 0},           {250, SB_BOTTOM, 100, 0},    {250, SB_ENDSCROLL, 100, 0},
    };
    ASSERT_EQ(std::size(cases), 16u);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.range << " code " << c.code << " from " << c.start);
        ChannelInfoScroll axis = Axis(600, 600 - c.range);
        axis.Scroll(SB_THUMBPOSITION, c.start);
        ASSERT_EQ(axis.Position(), c.start);
        EXPECT_EQ(axis.Scroll(c.code, 0), c.delta);
        EXPECT_EQ(axis.Position(), c.start + c.delta);
    }
}

TEST(ChannelInfoScrollTest, TheThumbMovesTheContentWhereItIsReleased) {
    ChannelInfoScroll axis = Axis(600, 400);
    EXPECT_EQ(axis.Scroll(SB_THUMBTRACK, 150), 0);
    EXPECT_EQ(axis.Scroll(SB_THUMBPOSITION, 150), 150);
    EXPECT_EQ(axis.Scroll(SB_THUMBPOSITION, 50), -100);
    axis.SetClientExtent(450);
    EXPECT_EQ(axis.Position(), 0) << "a new size returns to the top";
}

TEST(ChannelInfoScrollTest, TheBarHasARangeOnlyWhileTheClientIsSmallerThanAtOpening) {
    EXPECT_EQ(Axis(600, 600).Maximum(17), 0);
    EXPECT_EQ(Axis(600, 700).Maximum(17), 0);
    EXPECT_EQ(Axis(600, 590).Maximum(17), 0) << "within the other bar's room";
    EXPECT_EQ(Axis(600, 583).Maximum(17), 0);
    EXPECT_EQ(Axis(600, 582).Maximum(17), 18) << "the maximum is the whole difference";
    EXPECT_EQ(Axis(600, 400).Page(), 20);
}

} // namespace
