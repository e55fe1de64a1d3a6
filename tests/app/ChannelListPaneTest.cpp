// The channel grid pane, a screen of its own, drops into the main window's
// middle row through the pane registry as the program registers it.
#include "AppFixture.h"

#include "app/MainPaneRegistry.h"
#include "channels/pane/ChannelList.h"
#include "channels/pane/MixedChannelImage.h"
#include "platform/win/testing/Screenshot.h"
#include "ui/HPainBaseView.h"

#include <QImage>

namespace {

// Registers the real channel list for its role before the test calls Start, so that the window
// finds a maker when it builds its panes. The role is emptied again afterwards, since the
// registration would otherwise last into the next test.
class ChannelListPaneTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        CVSFlexGrid::RegisterControlClass();
        RegisterMainPane(MainPaneRole::ChannelList, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<ChannelList>(arguments.image));
        });
    }
    void TearDown() override {
        RegisterMainPane(MainPaneRole::ChannelList, {});
        AppFixture::TearDown();
    }
};

TEST_F(ChannelListPaneTest, TheChannelListFillsTheMiddleRow) {
    const std::string shot = ::testing::TempDir() + "hs730_main_window_channel_list.png";
    ASSERT_TRUE(Start());
    frame->MoveWindow(0, 0, 1400, 820);
    ShowChannelListArrangement();
    // Checked before the channels below are written, because those writes change the working image
    // themselves.
    EXPECT_FALSE(Doc()->IsModified()) << "showing the channels changed the document";
    MakeMixedChannels(Doc()->GetWorkingImage(), 40);
    // The channels were written directly into the image, so the panes have to be told to read it
    // again.
    g_MainView->UpdateAllPanes();
    UserInput::ProcessEvents();
    // The cast gives null if the cell is empty or holds another kind of pane, and the assertion
    // stops the test before the pointer is used.
    auto* list = dynamic_cast<ChannelList*>(frame->GetCell(kCellListLeft)->GetPane());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(g_MainView->GetPaneSlot(PaneSlot::ChannelSide), list);
    EXPECT_EQ(list->Image(), Doc()->GetWorkingImage());
    // The grid has two rows beyond the channels: 40 channels make 42 rows.
    EXPECT_EQ(list->Grid()->GetRows(), 40 + 2);
    EXPECT_EQ(g_MainView->GetMainItemTable(), &ChannelListItemTable());
    frame->FocusChannelGrid();
    UserInput::ProcessEvents();
    ASSERT_TRUE(Screenshot::Save(frame, shot));
    EXPECT_FALSE(QImage(QString::fromStdString(shot)).isNull());

    // Scrolled right, the frozen columns (CH No. to Frequency TX) stay.
    list->Grid()->SetLeftCol(30);
    UserInput::ProcessEvents();
    ASSERT_TRUE(
        Screenshot::Save(frame, ::testing::TempDir() + "hs730_main_window_channel_list_scrolled.png"));
    EXPECT_TRUE(list->Grid()->GetProperty(140, {GridVariant(4L)}).ToBool());
}

} // namespace
