// At a real display, on a file that lacks the records of channels 1-32:
// the channel grid shows their rows blank, and Space on CH 8's CH No.
// switches nothing on; the group list as the main grid and the channel
// information page below it show group 01's CH 1 blank, greyed and
// disabled, where CH 34 shows its values: a double click on the page's RX
// selects CH 34's frequency, and one on CH 1's selects nothing. No box
// comes, and HS730 ends without a question to save. On a file that lacks
// the groups' kinds the channel grid shows the channels and takes an edit,
// and the group list as the main grid lists them too, the page below
// showing the one chosen.
// The shots show the panes for a person to look at.
#include "display/support/DisplayTest.h"

#include "channels/pane/MixedChannelImage.h"
#include "data/files/ScrambledDataFile.h"
#include "data/image/RadioImageHolder.h"
#include "support/DataFileImage.h"
#include "support/GroupImage.h"

#include <filesystem>
#include <string>

namespace {

constexpr std::uint16_t kChannels1To32 = 33;
constexpr std::uint16_t kGroupStatus = 25;
constexpr int kRxColumn = 6;
// The page below the group list as the main grid: the centre of its RX
// frequency from the main window's top left.
const QPoint kInfoPageRx(905, 221);
// The group list as the main grid: the centre of position 1's List cell.
const QPoint kFirstListCell(52, 227);
constexpr int kListRowHeight = 17;
constexpr int kSelectionReadMs = 2000;

class BlankSettingsWalk : public DisplayTest {
protected:
    // Group 01 holds CH 1, CH 2, CH 34 and CH 35 of 40 mixed channels; the
    // file lacks the type given.
    std::string FileLacking(std::uint16_t lacking) {
        RadioImageHolder prepared;
        EXPECT_TRUE(ReadDataFileImage(ProgramFile("default_kpr480ua.h730"), prepared));
        MakeMixedChannels(prepared.Image(), 40);
        SetGroups(prepared.Image(), {{0, 4}});
        SetGroupMembers(prepared.Image(), 0, {0, 1, 33, 34});
        prepared.Image()->selected.Remove(lacking);
        const std::string path = ProgramFile("lacking-" + std::to_string(lacking) + ".h730");
        EXPECT_EQ(WriteScrambledDataFile(path, prepared.Image(), 0), 1);
        return path;
    }
    // A click on the information strip, then Alt+V and "Change &Display Mode".
    void ChangeDisplayMode(XWindowId main, const std::string& what) {
        ClickBesideInformationStrip(main);
        const QImage before = Look(main);
        Key("alt+v");
        Key("d");
        WaitForChange(main, before, what);
        WaitUntilIdle();
    }
    QPoint ListCell(XWindowId main, int position) {
        return Area(main).topLeft() + kFirstListCell + QPoint(0, kListRowHeight * (position - 1));
    }
};

TEST_F(BlankSettingsWalk, ChannelsTheFileLacksShowBlankAndTakeNothing) {
    const std::string file = FileLacking(kChannels1To32);
    const auto written = std::filesystem::last_write_time(file);
    const XWindowId main = StartMain({file});
    Shot("channel-grid");
    // The keyboard starts on CH 1's CH No.; CH 8 is not in use.
    for (int row = 1; row < 8; ++row)
        Key("Down");
    Key("space");
    WaitUntilIdle();
    Shot("ch-8-space");
    ChangeDisplayMode(main, "the group list as the main grid");
    const QPoint rx = Area(main).topLeft() + kInfoPageRx;
    Click(ListCell(main, 3));
    WaitUntilIdle();
    const std::string held = TextSelectedBy([&] { DoubleClick(rx); });
    EXPECT_NE(held, "") << "CH 34's RX";
    Shot("ch-34-held");
    Click(ListCell(main, 1));
    WaitUntilIdle();
    DoubleClick(rx);
    WaitUntilIdle();
    EXPECT_EQ(X().SelectionText(XDisplay::Selection::Primary, kSelectionReadMs), held)
        << "a double click on CH 1's RX selected something";
    Shot("ch-1-blank");
    EXPECT_FALSE(X().FindWindow("HS730", true).has_value()) << "a box came";

    Key("alt+f");
    Key("x");
    EXPECT_TRUE(Hs730Ends()) << "no question to save: looking changed nothing";
    EXPECT_EQ(std::filesystem::last_write_time(file), written);
}

TEST_F(BlankSettingsWalk, AFileLackingTheGroupsKindsShowsItsChannelsAndTakesAnEdit) {
    const XWindowId main = StartMain({FileLacking(kGroupStatus)});
    Shot("group-status-lacking");
    // From CH 1's CH No. to its RX.
    for (int column = 0; column < kRxColumn; ++column)
        Key("Right");
    WaitUntilIdle();
    EXPECT_EQ(TextCopiedBy([&] { Key("ctrl+c"); }), "146.00000");
    Type("147");
    Key("Return");
    WaitUntilIdle();
    EXPECT_EQ(TextCopiedBy([&] { Key("ctrl+c"); }), "147.00000");
    Shot("ch-1-rx-typed");
    ChangeDisplayMode(main, "the group list as the main grid");
    Click(ListCell(main, 3));
    WaitUntilIdle();
    EXPECT_EQ(TextCopiedBy([&] { Key("ctrl+c"); }), "3") << "the third row lists CH 3";
    Shot("ch-3-on-the-page");
    EXPECT_FALSE(X().FindWindow("HS730", true).has_value()) << "a box came";

    Key("alt+f");
    Key("x");
    const XWindowId question = WaitForWindowTitled("HS730");
    EXPECT_EQ(MessageText(question, "HS730"), "HS730\n\nDo you want to save changes ?");
    Key("n");
    EXPECT_TRUE(Hs730Ends());
    (void)main;
}

} // namespace
