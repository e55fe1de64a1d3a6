// The channel grid pane, a screen of its own, drops into the main window's
// middle row through the pane registry as the program registers it.
#include "AppFixture.h"

#include "app/frame/MainPaneRegistry.h"
#include "channels/options/ChannelDigitalOptionTables.h"
#include "channels/pane/ChannelList.h"
#include "channels/pane/MixedChannelImage.h"
#include "groups/CZoneInfoDlg.h"
#include "platform/win/testing/Screenshot.h"
#include "ui/panes/HPainBaseView.h"

#include "platform/grid/FlexGrid.h"
#include <QFontMetrics>
#include <QImage>

namespace {

class ChannelListPaneTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        CVSFlexGrid::RegisterControlClass();
        RegisterMainPane(MainPaneRole::ChannelList, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<ChannelList>(arguments.image));
        });
        // Group 01's kind puts the channel list in the middle row.
        RegisterMainPane(MainPaneRole::ZoneInformation, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<CZoneInfoDlg>(arguments.image));
        });
    }
    void TearDown() override {
        RegisterMainPane(MainPaneRole::ChannelList, {});
        RegisterMainPane(MainPaneRole::ZoneInformation, {});
        AppFixture::TearDown();
    }
};

TEST_F(ChannelListPaneTest, TheChannelListFillsTheMiddleRow) {
    const std::string shot = ::testing::TempDir() + "hs730_main_window_channel_list.png";
    ASSERT_TRUE(Start());
    frame->MoveWindow(0, 0, 1400, 820);
    UserInput::ProcessEvents();
    EXPECT_FALSE(Doc()->IsModified()) << "showing the channels changed the document";
    MakeMixedChannels(Doc()->GetWorkingImage(), 40);
    g_MainView->UpdateAllPanes();
    UserInput::ProcessEvents();
    auto* list = dynamic_cast<ChannelList*>(frame->GetCell(kCellListLeft)->GetPane());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(g_MainView->GetPaneSlot(PaneSlot::ChannelSide), list);
    EXPECT_EQ(list->Image(), Doc()->GetWorkingImage());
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

// A new document at start: the default file's content, untitled and
// unmodified, without a word, and no cell shows a raw erased value.
TEST_F(ChannelListPaneTest, ANewDocumentOpensUnmodifiedAndShowsNoRawValue) {
    ASSERT_TRUE(Start());
    frame->MoveWindow(0, 0, 1400, 820);
    UserInput::ProcessEvents();
    EXPECT_TRUE(messageBoxes.Records().empty());
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(frame->GetWindowText(), "<none> - HS730 for KPR-480");
    auto* list = dynamic_cast<ChannelList*>(frame->GetCell(kCellListLeft)->GetPane());
    ASSERT_NE(list, nullptr);
    CVSFlexGrid* grid = list->Grid();
    ASSERT_EQ(grid->GetRows(), 1024 + 2);
    for (long row = 2; row < grid->GetRows(); ++row) {
        for (long column = 0; column < grid->GetCols(); ++column) {
            const std::string text = grid->GetTextMatrix(row, column);
            ASSERT_EQ(text.find("4294"), std::string::npos) << row << "," << column;
            ASSERT_EQ(text.find("7777"), std::string::npos) << row << "," << column;
        }
        ASSERT_EQ(grid->GetTextMatrix(row, 6), "400.00000") << row; // the UHF-A band's lower edge
    }
    ASSERT_TRUE(Screenshot::Save(frame, ::testing::TempDir() + "hs730_new_document.png"));
}

// A file opened with its channels on screen stays unmodified until the user
// changes something, also one that the channel grid repairs as it shows it.
TEST_F(ChannelListPaneTest, AnOpenedFileIsUnmodifiedUntilTheUserChangesIt) {
    ASSERT_TRUE(Start());
    const std::string whole = TempDir::Read(dir.File("default_kpr480v.h730"));
    // Cut amid the channel records: the later ones are erased.
    const std::string cut = dir.Write("cut.h730", whole.substr(0, whole.size() / 8));
    fileDialogs.Answer(cut);
    messageBoxes.Answer(IDYES); // open it although it is damaged
    Doc()->OnFileOpen();
    UserInput::ProcessEvents();
    EXPECT_EQ(Doc()->GetPathName(), cut);
    EXPECT_FALSE(Doc()->IsModified());
}

// An image read from a radio already holds what the channel grid repairs, as
// an opened file does: showing it changes no byte.
TEST_F(ChannelListPaneTest, AnUploadedImageIsTakenWithTheGridsRepairs) {
    ASSERT_TRUE(Start());
    RadioImageHolder radio = Doc()->MakeWorkingCopy();
    MakeMixedChannels(radio.Image(), 8);
    // Channel 2: VOX while TX is inhibited, which the grid clears.
    WriteStoredField(kField_ChannelTxInhibit, radio.Image()->bytes, 1, 1);
    WriteStoredField(kField_ChannelVox, radio.Image()->bytes, 2, 1);
    Doc()->TakeUploadedImage(radio);
    const std::uint8_t* bytes = Doc()->GetWorkingImage()->bytes;
    EXPECT_EQ(ReadStoredField(kField_ChannelVox, bytes, 1), 0u);
    const std::vector<std::uint8_t> taken(bytes, bytes + RadioDataImage::kSize);
    g_MainView->UpdateAllPanes();
    frame->MoveWindow(0, 0, 1400, 820);
    UserInput::ProcessEvents();
    auto* list = dynamic_cast<ChannelList*>(frame->GetCell(kCellListLeft)->GetPane());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Grid()->GetRows(), 8 + 2);
    EXPECT_TRUE(std::equal(taken.begin(), taken.end(), Doc()->GetWorkingImage()->bytes));
}

// Every label the Timing Leader column can show fits its cell at the
// column's first width, in the screen font the main window gives the grid.
TEST_F(ChannelListPaneTest, TheTimingLeaderLabelsFitTheirCells) {
    ASSERT_TRUE(Start());
    auto* list = dynamic_cast<ChannelList*>(frame->GetCell(kCellListLeft)->GetPane());
    ASSERT_NE(list, nullptr);
    const FlexGrid& control = *list->Grid()->GetControl();
    const QFontMetrics metrics(control.font());
    const int inside = control.ColWidth(11) / 15 - 2 * 2 - 1; // pixels within the text margins
    for (const OptionItem* row = TimingLeaderOptions().data(); row->key != -1; ++row)
        EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(row->label)), inside) << row->label;
}

} // namespace
