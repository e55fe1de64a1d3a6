// Pictures of the pane with 40 channels of mixed kinds, at the left edge and
// scrolled right with the frozen columns (CH No. to Frequency TX) in place.
#include "ChannelListFixture.h"
#include "MixedChannelImage.h"

#include "platform/win/testing/Screenshot.h"

#include <gtest/gtest.h>

namespace {

class ChannelListScreenshotTest : public ChannelListFixture {};

TEST_F(ChannelListScreenshotTest, MixedChannelsAndFrozenColumnsWhenScrolled) {
    MakeMixedChannels(image, 40);
    Open();
    TestApplication::ProcessEvents();
    ASSERT_TRUE(Screenshot::Save(&pane, ::testing::TempDir() + "channel_grid_pane.png"));

    Grid()->SetLeftCol(30);
    TestApplication::ProcessEvents();
    ASSERT_TRUE(Screenshot::Save(&pane, ::testing::TempDir() + "channel_grid_pane_scrolled.png"));
    EXPECT_EQ(Grid()->GetProperty(189).ToLong(), 8);
    for (long column : {0L, 4L, 7L, 40L})
        EXPECT_TRUE(Grid()->GetProperty(140, {GridVariant(column)}).ToBool()) << column;
    EXPECT_FALSE(Grid()->GetProperty(140, {GridVariant(20L)}).ToBool()) << "scrolled out";
}

TEST_F(ChannelListScreenshotTest, TextAndListEditorsInTheirCells) {
    MakeMixedChannels(image, 40);
    Open();
    frame.ShowWindow(SW_SHOW);
    Grid()->SetFocus();
    Grid()->SetRow(4); // channel 2, analogue
    Grid()->SetCol(17);
    Grid()->EditCell();
    TestApplication::ProcessEvents();
    ASSERT_NE(Grid()->GetEditWindow(), nullptr);
    ASSERT_TRUE(Screenshot::Save(&pane, ::testing::TempDir() + "channel_grid_sub_audio_editor.png"));
    Grid()->SetFocus(); // the grid ends the edit
    Grid()->SetCol(22);
    Grid()->EditCell();
    TestApplication::ProcessEvents();
    ASSERT_NE(Grid()->GetEditWindow(), nullptr);
    ASSERT_TRUE(Screenshot::Save(&pane, ::testing::TempDir() + "channel_grid_list_editor.png"));
    EXPECT_EQ(Grid()->GetTextMatrix(4, 22), Grid()->GetEditText());
}

} // namespace
