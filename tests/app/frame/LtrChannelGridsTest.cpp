// The LTR grids in the real main window: an LTR group's RF grid edits the
// channels the conventional channel grid shows, and each grid's look.
#include "AppFixture.h"

#include "app/document/DocumentDataFile.h"
#include "channels/ltr/CChannelSetting_LTRGrp.h"
#include "channels/ltr/CChannelSetting_LTRRF.h"
#include "channels/pane/ChannelList.h"
#include "data/image/RadioImageHolder.h"
#include "groups/CZoneInfoDlg.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/testing/Screenshot.h"

#include "support/GroupImage.h"

#include <QImage>

#include <cstring>

namespace {

// Byte offsets into RadioDataImage::bytes, not into a struct: the count byte is at 4125 and the
// slots begin at 4096 + 39936 = 44032.
constexpr std::size_t kFlashChannelCountByte = 4096 + 29;
constexpr std::size_t kFlashChannelSlots = 4096 + 78 * 512;

// Each test calls StartWithAnLtrGroup first, then switches the middle-left cell with ShowLtr or a
// group key and takes the new pane from ListPane.
class LtrChannelGridsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The panes' grids are of this control class, so it is registered before Start brings up
        // the window that holds them.
        CVSFlexGrid::RegisterControlClass();
        // The factories only run when a cell needs its pane, and each pane is built on the image
        // it is handed. That shared image is how an edit in one grid reaches another.
        RegisterMainPane(MainPaneRole::ZoneInformation, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<CZoneInfoDlg>(arguments.image));
        });
        RegisterMainPane(MainPaneRole::ChannelList, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<ChannelList>(arguments.image));
        });
        RegisterMainPane(MainPaneRole::LtrRfChannels, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<CChannelSetting_LTRRF>(arguments.image));
        });
        RegisterMainPane(MainPaneRole::LtrGroupChannels, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<CChannelSetting_LTRGrp>(arguments.image));
        });
    }
    void TearDown() override {
        // An empty factory takes the place of each one set in SetUp. A role added there belongs in
        // this list too, or its factory stays for later tests.
        for (MainPaneRole role : {MainPaneRole::ZoneInformation, MainPaneRole::ChannelList,
                                  MainPaneRole::LtrRfChannels, MainPaneRole::LtrGroupChannels})
            RegisterMainPane(role, {});
        AppFixture::TearDown();
    }
    // HS730 started on the default file with group 01 conventional and
    // group 02 an LTR group.
    void StartWithAnLtrGroup() {
        RadioImageHolder file;
        std::memset(file.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        // The ASSERT macros return from the enclosing function, so this helper has to stay void.
        ASSERT_EQ(ReadDocumentDataFile(dir.File("default_kpr480v.h730"), file.Image()), 1);
        // The first number of each pair is the group's kind: 0 conventional, 1 LTR.
        SetGroups(file.Image(), {{0, 4}, {1, 4}});
        const std::string path = dir.File("ltr.h730");
        ASSERT_EQ(WriteDocumentDataFile(path, file.Image()), 1);
        ASSERT_TRUE(Start({path}));
        // A data file keeps no flash area, which comes erased; an Upload
        // brings the radio's: 512 channels (shown as 640), each with a slot.
        RadioDataImage* image = Doc()->GetWorkingImage();
        // Set after Start, on the document's own image: written before the save, these bytes would
        // not come through the file.
        image->bytes[kFlashChannelCountByte] = 64;
        std::memset(image->bytes + kFlashChannelSlots, 0, 128);
        frame->MoveWindow(0, 0, 1400, 820);
        UserInput::ProcessEvents();
    }
    // The pane changes with the group and the screen, so ask again after every switch instead of
    // keeping the pointer.
    HPainBaseDlg* ListPane() { return frame->GetCell(kCellListLeft)->GetPane(); }
    // The LTR arrangement the pane selector asks for (the selector itself
    // is not part of these tests).
    void ShowLtr(UINT message) {
        // A posted message only waits in the queue; the event run after it delivers it, so the new
        // pane is in place on return.
        frame->PostMessage(message);
        UserInput::ProcessEvents();
    }
};

TEST_F(LtrChannelGridsTest, AnRxFrequencyEditedInTheLtrRfGridShowsInTheChannelGrid) {
    StartWithAnLtrGroup();
    frame->FocusChannelGrid();
    UserInput::ProcessEvents();
    // F2 steps from group 01 to group 02, the LTR one.
    UserInput::Key(Qt::Key_F2);
    ShowLtr(kMsgShowLtrRf);
    auto* rf = dynamic_cast<CChannelSetting_LTRRF*>(ListPane());
    ASSERT_NE(rf, nullptr) << "the LTR RF grid in the middle-left cell";
    CVSFlexGrid* grid = rf->Grid();
    UserInput::Focus(grid);
    // Data rows count from 0 below the fixed header rows, so this is the second channel.
    grid->SetRow(1 + kLtrGridFixedRows);
    grid->SetCol(2);
    UserInput::ProcessEvents();
    UserInput::TypeAtCaret("1");
    UserInput::TypeAtCaret("46.52");
    // Return commits the edit: "1" and "46.52" join to 146.52, which the grid shows with five
    // decimals.
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(grid->GetTextMatrix(1 + kLtrGridFixedRows, 2), "146.52000");

    UserInput::Focus(grid);
    // F4 steps back to group 01, which replaces the pane, so rf and grid are not used past this
    // point.
    UserInput::Key(Qt::Key_F4);
    auto* channels = dynamic_cast<ChannelList*>(ListPane());
    ASSERT_NE(channels, nullptr) << "group 01 shows the channel grid again";
    // The same second channel, but the Rx frequency is column 6 here and column 2 in the LTR RF
    // grid.
    EXPECT_EQ(channels->Grid()->GetTextMatrix(1 + kChannelGridFixedRows, 6), "146.52000");
}

TEST_F(LtrChannelGridsTest, ScreenshotsOfEachLtrGridInTheMainWindow) {
    StartWithAnLtrGroup();
    frame->FocusChannelGrid();
    UserInput::ProcessEvents();
    UserInput::Key(Qt::Key_F2);
    const std::pair<UINT, const char*> grids[] = {{kMsgShowLtrRf, "hs730_main_window_ltr_rf_grid.png"},
                                                  {kMsgShowLtrGroup, "hs730_main_window_ltr_group_grid.png"}};
    int firstHeight = 0;
    for (const auto& [message, name] : grids) {
        ShowLtr(message);
        // Both LTR grids derive from this pane class, so one loop serves them; the cast gives null
        // if the cell holds another kind of pane.
        auto* pane = dynamic_cast<LtrChannelGridPane*>(ListPane());
        ASSERT_NE(pane, nullptr) << name;
        EXPECT_TRUE(pane->IsWindowVisible());
        // The second grid comes into a cell of unchanged size and fills it
        // as the first did.
        CRect grid;
        pane->Grid()->GetWindowRect(&grid);
        // Zero means not measured yet: the first pass records the height and the second is
        // compared with it.
        if (firstHeight == 0)
            firstHeight = grid.Height();
        EXPECT_EQ(grid.Height(), firstHeight) << name;
        // Taller than the pane's initial height means the grid was stretched to the cell.
        EXPECT_GT(grid.Height(), pane->GetInitialHeight()) << name;
        const std::string shot = ::testing::TempDir() + name;
        ASSERT_TRUE(Screenshot::Save(frame, shot));
        // A null QImage means the saved file could not be read as a picture; the pixels themselves
        // are not compared.
        EXPECT_FALSE(QImage(QString::fromStdString(shot)).isNull());
    }
}

} // namespace
