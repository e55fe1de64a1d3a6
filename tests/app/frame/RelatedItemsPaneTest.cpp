// The related-items pane in the real main window: the channel grid's cells
// fill it with the items related to the cell's setting, and keys pressed in
// it close nothing and step the group as in the other panes.
#include "AppFixture.h"

#include "app/document/DocumentDataFile.h"
#include "channels/pane/ChannelList.h"
#include "data/channels/AllocationBits.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/image/RadioImageHolder.h"
#include "groups/CZoneInfoDlg.h"
#include "platform/grid/FlexGrid.h"
#include "platform/win/testing/Screenshot.h"
#include "ui/related/CRelatedItem.h"

#include "support/GroupImage.h"

#include <QImage>
#include <QTest>

#include <cstring>

namespace {

constexpr int kDigitalChannel = 0;
constexpr int kAnalogChannel = 1;
constexpr int kRxFrequencyColumn = 6;
constexpr int kAniColumn = 19;
// The data type of the records of channels 1-32.
constexpr std::uint16_t kRecordsOfChannels1To32 = 33;
// The scan cells: Auto Scan, and Auto Search, the scan list a digital
// channel searches (the scan group column is hidden on every radio).
constexpr int kAutoScanColumn = 26;
constexpr int kAutoSearchColumn = 27;

class RelatedItemsPaneTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        InstallTestPaneTemplates();
        RegisterMainPane(MainPaneRole::ZoneInformation, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<CZoneInfoDlg>(arguments.image));
        });
        RegisterMainPane(MainPaneRole::ChannelList, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<ChannelList>(arguments.image));
        });
        RegisterMainPane(MainPaneRole::RelatedItems,
                         [](const MainPaneArguments&) { return std::make_unique<CRelatedItem>(); });
    }
    void TearDown() override {
        for (MainPaneRole role :
             {MainPaneRole::ZoneInformation, MainPaneRole::ChannelList, MainPaneRole::RelatedItems})
            RegisterMainPane(role, {});
        AppFixture::TearDown();
    }
    // HS730 on a data file of two groups of four channels: channel 0
    // digital, searching scan list 1 (RSSI threshold 10, research after 3
    // seconds), channel 1 analog, both in use; the file lacks the type
    // given (0: none).
    void StartOnTwoGroups(std::uint16_t lacking = 0) {
        RadioImageHolder file;
        std::memset(file.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        ASSERT_EQ(ReadDocumentDataFile(dir.File("default_kpr480v.h730"), file.Image()), 1);
        RadioDataImage* image = file.Image();
        SetGroups(image, {{0, 4}, {0, 4}});
        for (const int channel : {kDigitalChannel, kAnalogChannel}) {
            SetChAllocBit(image, channel, 0);
            SetChannelDigAna(image, channel, channel == kAnalogChannel ? 1 : 0);
            SetChannelDigAnaBit1(image, channel, channel == kAnalogChannel ? 1 : 0);
        }
        SetChannelAutoSearchOff(image, kDigitalChannel, 0);
        SetChannelAutoSearch(image, kDigitalChannel, 1);
        SetScanListRssiThreshold(image, 1, 10);
        SetScanListResearchTime(image, 1, 30);
        if (lacking != 0)
            image->selected.Remove(lacking);
        const std::string path = dir.File("related.h730");
        ASSERT_EQ(WriteDocumentDataFile(path, image), 1);
        ASSERT_TRUE(Start({path}));
        frame->MoveWindow(0, 0, 1400, 820);
        UserInput::ProcessEvents();
    }
    ChannelList* Channels() { return dynamic_cast<ChannelList*>(frame->GetCell(kCellListLeft)->GetPane()); }
    CRelatedItem* Related() { return dynamic_cast<CRelatedItem*>(frame->GetCell(kCellRelated)->GetPane()); }
    CZoneInfoDlg* Zones() { return dynamic_cast<CZoneInfoDlg*>(frame->GetCell(kCellZoneInfo)->GetPane()); }
    // Clicks the channel's cell in the grid, as the user does.
    void ClickCell(int channel, int column) {
        CVSFlexGrid* grid = Channels()->Grid();
        const int row = static_cast<int>(grid->GetFixedRows()) + channel;
        grid->ShowCell(row, column);
        UserInput::ProcessEvents();
        FlexGrid* control = grid->GetControl();
        QTest::mouseClick(control->viewport(), Qt::LeftButton, {}, control->CellRect(row, column).center());
        UserInput::ProcessEvents();
        ASSERT_EQ(grid->GetCol(), column);
    }
    std::string Name(long row) { return Related()->Grid().GetTextMatrix(row, 0); }
    std::string Value(long row) { return Related()->Grid().GetTextMatrix(row, 1); }
};

TEST_F(RelatedItemsPaneTest, ChannelGridCellsFillThePaneWithTheirRelatedItems) {
    StartOnTwoGroups();
    ASSERT_NE(Related(), nullptr);
    ASSERT_TRUE(Related()->IsWindowVisible());
    ClickCell(kDigitalChannel, kRxFrequencyColumn);
    EXPECT_EQ(Name(1), "Min Freq");
    EXPECT_EQ(Value(1), "136.0");
    EXPECT_EQ(Name(5), "Digital RX(LED)");
    EXPECT_EQ(Name(6), "");
    ClickCell(kAnalogChannel, kRxFrequencyColumn);
    EXPECT_EQ(Name(5), "Analog RX(LED)");
    EXPECT_EQ(Name(6), "");
    ClickCell(kDigitalChannel, kAutoSearchColumn);
    EXPECT_EQ(Name(1), "RSSI Threshold");
    EXPECT_EQ(Value(1), " 10");
    EXPECT_EQ(Name(2), "Research Time");
    EXPECT_EQ(Value(2), "3.0 sec");
    ClickCell(kAnalogChannel, kAutoScanColumn);
    EXPECT_EQ(Name(1), "Scan(LED)");
    EXPECT_EQ(Name(2), "");
    // A cell of an unused channel shows nothing.
    ClickCell(3, kAutoScanColumn);
    EXPECT_EQ(Name(1), "");
    EXPECT_FALSE(Doc()->IsModified());
}

// The cells of a channel whose record the file lacks are blank and show
// nothing here, neither the items worked out from the blank record nor the
// others, as a cell of a channel not in use.
TEST_F(RelatedItemsPaneTest, CellsOfAChannelTheDataDoNotHoldShowNoRelatedItems) {
    StartOnTwoGroups(kRecordsOfChannels1To32);
    ASSERT_FALSE(Doc()->GetWorkingImage()->Holds(kRecordsOfChannels1To32));
    for (const int column : {kRxFrequencyColumn, kAniColumn, kAutoSearchColumn}) {
        SCOPED_TRACE(testing::Message() << "column " << column);
        ClickCell(kAnalogChannel, column);
        EXPECT_EQ(Name(1), "");
        EXPECT_EQ(Value(1), "");
    }
    EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(RelatedItemsPaneTest, EnterInThePaneClosesNothingAndF2StepsTheGroup) {
    StartOnTwoGroups();
    ClickCell(kDigitalChannel, kAutoSearchColumn);
    UserInput::Focus(&Related()->Grid());
    UserInput::Key(Qt::Key_Return);
    UserInput::Key(Qt::Key_Escape);
    EXPECT_TRUE(Related()->IsWindowVisible());
    EXPECT_EQ(Name(1), "RSSI Threshold") << "the table stays as it was";
    EXPECT_TRUE(messageBoxes.Records().empty());
    UserInput::Key(Qt::Key_F2);
    EXPECT_EQ(Zones()->GroupCombo().GetWindowText(), "02");
    UserInput::Focus(&Related()->Grid());
    UserInput::Key(Qt::Key_F4);
    EXPECT_EQ(Zones()->GroupCombo().GetWindowText(), "01");
}

TEST_F(RelatedItemsPaneTest, ScreenshotOfAScanCellsRelatedItems) {
    StartOnTwoGroups();
    ClickCell(kDigitalChannel, kAutoSearchColumn);
    const std::string shot = ::testing::TempDir() + "hs730_main_window_related_items.png";
    ASSERT_TRUE(Screenshot::Save(frame, shot));
    EXPECT_FALSE(QImage(QString::fromStdString(shot)).isNull());
}

} // namespace
