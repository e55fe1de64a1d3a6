// The main window with the program's own panes shows data of every channel
// count they can hold, also data that hold the records of fewer channels
// than they count: data of a radio of 100 channels, which hold channels
// 1-128, their count set anew.
#include "MainWindowFixture.h"

#include "app/document/DocumentDataFile.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/image/RadioImageHolder.h"

#include <cstring>
#include <string>

namespace {

constexpr std::uint16_t kFirstBlockNotHeld = 37; // channels 129-160
constexpr std::uint16_t kLastChannelBlock = 64;

class MainPanesChannelCountTest : public MainWindowFixture {
protected:
    // The default data file with two groups, channels 1-128 only and the
    // channel count given.
    std::string FileOfChannels(int count) {
        RadioImageHolder file;
        std::memset(file.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        EXPECT_EQ(ReadDocumentDataFile(dir.File("default_kpr480v.h730"), file.Image()), 1);
        SetGroups(file.Image(), {{0, 4}, {0, 4}});
        SetRadioInfoMaxCh(file.Image(), static_cast<std::uint32_t>(count));
        for (std::uint16_t id = kFirstBlockNotHeld; id <= kLastChannelBlock; ++id)
            file.Image()->selected.Remove(id);
        const std::string path = dir.File("channels" + std::to_string(count) + ".h730");
        EXPECT_EQ(WriteDocumentDataFile(path, file.Image()), 1);
        return path;
    }
};

// The count goes into the document as a radio job's result does, with
// nothing shown yet of the channels it adds, and the group information pane
// makes the panes of its group anew.
TEST_F(MainPanesChannelCountTest, ThePanesShowEveryChannelCountTheDataCanHold) {
    // Whatever the panes say of the channels the data do not hold.
    messageBoxes.DeclineOthers();
    ASSERT_TRUE(Start({FileOfChannels(100)}));
    UserInput::ProcessEvents();
    ASSERT_FALSE(Doc()->GetWorkingImage()->Holds(kFirstBlockNotHeld));
    auto* zones = dynamic_cast<CZoneInfoDlg*>(frame->GetCell(kCellZoneInfo)->GetPane());
    ASSERT_NE(zones, nullptr);
    for (const int count : {1024, 129, 8, 1000, 100}) {
        SCOPED_TRACE(count);
        RadioImageHolder copy = Doc()->MakeWorkingCopy();
        SetRadioInfoMaxCh(copy.Image(), static_cast<std::uint32_t>(count));
        Doc()->PutBackWorkingCopy(copy);
        zones->ApplyZoneKind();
        UserInput::ProcessEvents();
        ChannelList* list = Channels();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Grid()->GetRows(), count + 2);
    }
}

// Data that lack the radio information name no channel count: the grid
// lists every channel they hold, CH 1,000 with its values as CH 1.
TEST_F(MainPanesChannelCountTest, DataWithoutTheRadioInformationListEveryChannelTheyHold) {
    constexpr std::uint16_t kRadioInformation = 5;
    constexpr int kRxColumn = 6;
    RadioImageHolder file;
    std::memset(file.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
    ASSERT_EQ(ReadDocumentDataFile(dir.File("default_kpr480v.h730"), file.Image()), 1);
    file.Image()->selected.Remove(kRadioInformation);
    const std::string path = dir.File("without5.h730");
    ASSERT_EQ(WriteDocumentDataFile(path, file.Image()), 1);
    messageBoxes.DeclineOthers();
    ASSERT_TRUE(Start({path}));
    UserInput::ProcessEvents();
    ASSERT_FALSE(Doc()->GetWorkingImage()->Holds(kRadioInformation));
    CVSFlexGrid* grid = Channels()->Grid();
    EXPECT_EQ(grid->GetRows(), 1024 + 2);
    const std::string first = grid->GetTextMatrix(2, kRxColumn);
    EXPECT_NE(first, "");
    EXPECT_EQ(grid->GetTextMatrix(1000 + 1, kRxColumn), first);
}

} // namespace
