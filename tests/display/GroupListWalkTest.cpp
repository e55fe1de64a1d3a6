// The group list as a person reaches it: at start channel 1's row is
// selected, so Space switches it on at once; View > Change Display Mode
// makes group 01's list the main grid, and the same command puts the
// channel grid back. The menus offer that command only while no pane has
// the focus, so the walk first clicks the information strip beside what it
// shows, as a person following the README does.
#include "display/support/DisplayTest.h"

#include "channels/pane/MixedChannelImage.h"
#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelRecord.h"
#include "data/files/ScrambledDataFile.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneQueries.h"
#include "data/image/RadioImageHolder.h"
#include "support/DataFileImage.h"
#include "support/GroupImage.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The group list as the main grid, below the information strip that shows
// the group information pane whole: the centre
// of position 1's List cell from the window's top left, and the row height.
const QPoint kFirstListCell(52, 227);
constexpr int kListRowHeight = 17;
// There, the W/N, TAG and RX cells of a row from its List cell.
constexpr int kWidthFromList = 33;
constexpr int kTagFromList = 98;
constexpr int kRxFromList = 168;
// The group list beside the channel grid, from the main window's top right:
// the first row, and its List, SC and P2 columns.
constexpr int kFirstRowBesideChannels = 209;
constexpr int kListFromRight = -270;
constexpr int kScanFromRight = -110;
constexpr int kPri2FromRight = -80;
// The channel information page beside the group list as the main grid:
// the centre of its TAG field from the main window's top left.
const QPoint kInfoPageTag(441, 292);
// The channel grid: the centre of channel 1's CH No. cell from the main
// window's top left, and the row height.
const QPoint kFirstChNoCell(25, 234);
constexpr int kChannelRowHeight = 20;
constexpr std::uint32_t kEmpty = 0xFFFF;

class GroupListWalk : public DisplayTest {
protected:
    // A click on the information strip, then Alt+V and the item's mnemonic:
    // "Change &Display Mode".
    void ChangeDisplayMode(XWindowId main, const std::string& what) {
        ClickBesideInformationStrip(main);
        const QImage before = Look(main);
        Key("alt+v");
        Key("d");
        WaitForChange(main, before, what);
        WaitUntilIdle();
    }
    // HS730 started, Space on channel 1 and on channels 2-5 selected
    // together in the channel grid, which keeps them selected; the main window.
    XWindowId StartWithChannels1To5On() {
        const XWindowId main = StartMain();
        KeyAndWait(main, "space", "channel 1 switched on");
        Key("Down");
        for (int i = 0; i < 3; ++i)
            Key("shift+Down");
        KeyAndWait(main, "space", "channels 2-5 switched on");
        return main;
    }
    QPoint ListCell(XWindowId main, int position) {
        return Area(main).topLeft() + kFirstListCell + QPoint(0, kListRowHeight * (position - 1));
    }
    // A data file in HS730's folder: the default file's radio with that many
    // mixed channels and the groups given, then what change makes of it,
    // which prepared keeps; the file's path.
    std::string WriteGroupsFile(const std::string& name, RadioImageHolder& prepared, int channels,
                                const std::vector<TestGroup>& groups,
                                const std::function<void(RadioDataImage*)>& change) {
        EXPECT_TRUE(ReadDataFileImage(ProgramFile("default_kpr480ua.h730"), prepared));
        MakeMixedChannels(prepared.Image(), channels);
        SetGroups(prepared.Image(), groups);
        change(prepared.Image());
        const std::string path = ProgramFile(name);
        EXPECT_EQ(WriteScrambledDataFile(path, prepared.Image(), 0), 1);
        return path;
    }
};

TEST_F(GroupListWalk, SpaceActsAtStartAndChangeDisplayModeMakesTheGroupListTheMainGrid) {
    const XWindowId main = StartMain();
    const QImage start = Look(main);
    Key("space");
    WaitForChange(main, start, "channel 1 switched on");
    Shot("channel-1-on");

    ChangeDisplayMode(main, "the group list as the main grid");
    Shot("zone-list-arrangement");
    WaitFor(
        [&] {
            return ReadFile(ProgramFile("HS730.xml")).find("<DisplayMode>1</DisplayMode>") !=
                   std::string::npos;
        },
        "display mode 1 in the settings");
    ChangeDisplayMode(main, "the channel grid again");
    Shot("channel-list-arrangement");
    WaitFor(
        [&] {
            return ReadFile(ProgramFile("HS730.xml")).find("<DisplayMode>0</DisplayMode>") !=
                   std::string::npos;
        },
        "display mode 0 in the settings");
}

// Groups 01-03 hold channels 1-10, 21-25 and 31-37. With the group list as
// the main grid, F2 and F4 there step the group and the keyboard stays in
// the list: Ctrl+C copies the first member of each group shown, and the
// next key steps the group again. Back at group 01, a TAG typed into the
// channel information page beside the list is in the file Ctrl+S then
// writes, though the field still has the focus.
TEST_F(GroupListWalk, F2AndF4InTheGroupListAsTheMainGridStepTheGroups) {
    RadioImageHolder prepared;
    const std::string start = WriteGroupsFile("three-groups.h730", prepared, 40, {{0, 10}, {0, 5}, {0, 7}},
                                              [](RadioDataImage* image) {
                                                  SetGroupMembers(image, 1, {20, 21, 22, 23, 24});
                                                  SetGroupMembers(image, 2, {30, 31, 32, 33, 34, 35, 36});
                                              });
    const XWindowId main = StartMain({start});
    ChangeDisplayMode(main, "the group list as the main grid");
    Click(ListCell(main, 1));
    WaitUntilIdle();
    const auto firstMember = [&] { return TextCopiedBy([&] { Key("ctrl+c"); }); };
    EXPECT_EQ(firstMember(), "1");
    const std::pair<const char*, const char*> steps[] = {
        {"F2", "21"}, {"F2", "31"}, {"F4", "21"}, {"F4", "1"}};
    for (const auto& [key, member] : steps) {
        KeyAndWait(main, key, std::string("the group ") + key + " steps to");
        WaitUntilIdle();
        Shot(std::string("after-") + key + "-" + member);
        EXPECT_EQ(firstMember(), member) << "after " << key;
    }
    Shot("back-at-group-01");

    Click(Area(main).topLeft() + kInfoPageTag);
    Key("ctrl+a"); // the click leaves the caret where it pressed
    TypeAndWait(main, "relay", "channel 1's TAG typed");
    const auto written = std::filesystem::last_write_time(start);
    Key("ctrl+s");
    WaitFor([&] { return std::filesystem::last_write_time(start) != written; }, "the file saved");
    WaitUntilIdle();
    Shot("tag-typed-and-saved");
    RadioImageHolder saved;
    ASSERT_TRUE(ReadDataFileImage(start, saved));
    EXPECT_EQ(ReadChannelTag(saved.Image(), 0), "RELAY   ");
}

// A technician fills group 01 in the group list: channel numbers typed down
// the List column, the third position marked PRI-2 and scanned, the first two members dragged further down, a
// block of rows selected with an editor open, and the document saved to show it all.
TEST_F(GroupListWalk, FillMarkAndReorderGroup01) {
    const XWindowId main = StartWithChannels1To5On();
    ChangeDisplayMode(main, "the group list as the main grid");

    Click(ListCell(main, 1));
    WaitUntilIdle();
    TypeAndWait(main, "5", "the List editor");
    KeyAndWait(main, "Return", "channel 5 stored at position 1");
    TypeAndWait(main, "4", "the List editor on position 2");
    KeyAndWait(main, "Return", "channel 4 stored at position 2");
    Shot("typed-down-the-list");

    for (int i = 0; i < 6; ++i)
        Key("Right");
    KeyAndWait(main, "space", "position 3 marked PRI-2");
    Key("Left");
    KeyAndWait(main, "space", "position 3 scanned");
    Shot("marked");
    // Back to the List column, which scrolls the grid back into view.
    for (int i = 0; i < 5; ++i)
        Key("Left");

    // The press is on the second row, so it never makes a double click of the first.
    Click(ListCell(main, 1));
    WaitUntilIdle();
    KeyAndWait(main, "shift+Down", "positions 1 and 2 selected");
    WaitUntilIdle();
    Shot("rows-to-drag");
    const QImage selected = Look(main);
    Drag(ListCell(main, 2), ListCell(main, 6));
    WaitForChange(main, selected, "positions 1 and 2 dragged onto position 6");
    WaitUntilIdle();
    Shot("dragged");

    Click(ListCell(main, 8));
    WaitUntilIdle();
    KeyAndWait(main, "shift+Down", "positions 8 and 9 selected");
    KeyAndWait(main, "shift+Down", "positions 8 to 10 selected");
    TypeAndWait(main, "1", "the List editor with a block of rows selected");
    Shot("editor-and-block");
    KeyAndWait(main, "Escape", "the edit thrown away");

    Key("ctrl+s");
    const std::string file = SaveInDialog(main, "groups.h730");

    RadioImageHolder saved;
    ASSERT_TRUE(ReadDataFileImage(file, saved));
    const RadioDataImage* image = saved.Image();
    const std::vector<std::uint32_t> members = {kEmpty, kEmpty, 2, 3, 4, 4, 3};
    for (int p = 0; p < static_cast<int>(members.size()); ++p)
        EXPECT_EQ(GetZoneListEntry(image, 0, p), members[static_cast<std::size_t>(p)])
            << "position " << p + 1;
    EXPECT_EQ(GetZonePri2Position(image, 0), 2u);
    EXPECT_EQ(GetScanAllocBit(image, GetZoneListStart(0, image) + 2), 0) << "scanned";
}

// Group 01 holds channels 1-10, group 02 has no kind (255, as every group
// but the first of a new document) and no members, group 03 holds channels
// 21-25. F2 moves to group 02: after its warning the group list beside the
// channel grid is empty, and what the technician then types where group
// 01's rows stood changes nothing; the saved file holds groups 01-03 as
// they were.
TEST_F(GroupListWalk, EditsAfterMovingToAGroupWithoutAKindChangeNoOtherGroup) {
    RadioImageHolder prepared;
    const std::string start = WriteGroupsFile("three-groups.h730", prepared, 32, {{0, 10}, {255, 0}, {0, 5}},
                                              [](RadioDataImage* image) {
                                                  SetZoneAllocation(image, 1, 1); // holds no channel
                                                  SetGroupMembers(image, 2, {20, 21, 22, 23, 24});
                                              });
    StartHs730({start});
    const XWindowId main = WaitForWindow(kMainTitle);
    WaitUntilActive(main);
    WaitUntilIdle();
    Shot("group-01");
    Key("F2");
    const XWindowId warning = WaitForWindowTitled("HS730");
    EXPECT_NE(MessageText(warning, "HS730").find("Set CH Count in Group Allocation window."),
              std::string::npos);
    Key("Return");
    WaitUntilGone(warning);
    WaitUntilActive(main);
    WaitUntilIdle();
    Shot("group-02");

    // Where group 01's rows stood: List of row 1, SC of row 2, P2 of row 3.
    const auto cell = [&](int row, int fromRight) {
        return Area(main).topRight() +
               QPoint(fromRight, kFirstRowBesideChannels + kListRowHeight * (row - 1));
    };
    Click(cell(1, kListFromRight));
    WaitUntilIdle();
    Type("7");
    Key("Return");
    Click(cell(2, kScanFromRight));
    Key("space");
    Click(cell(3, kPri2FromRight));
    Key("space");
    WaitUntilIdle();
    Shot("typed-into-group-02");

    ClickBesideInformationStrip(main);
    Key("alt+f");
    Key("a");
    const std::string saved = SaveInDialog(main, "after.h730");

    RadioImageHolder after;
    ASSERT_TRUE(ReadDataFileImage(saved, after));
    // The three group records, the channel list and its scan bits, byte for byte.
    const std::pair<const char*, std::pair<int, int>> areas[] = {
        {"group records", {122048, 48}}, {"channel list", {122688, 2048}}, {"scan bits", {124736, 128}}};
    for (const auto& [what, area] : areas)
        EXPECT_EQ(std::memcmp(after.Image()->bytes + area.first, prepared.Image()->bytes + area.first,
                              static_cast<std::size_t>(area.second)),
                  0)
            << what;
}

// Channels 2-5 switched on stay selected; a press on the CH No. cell of
// channel 3, one of them, drags them all onto position 1 of the group list
// beside the grid, where they take positions 1-4 of group 01.
TEST_F(GroupListWalk, ChannelsDraggedFromTheirChNoCellsFillTheGroupListFromTheDropRow) {
    const XWindowId main = StartWithChannels1To5On();
    WaitUntilIdle();
    Shot("channels-to-drag");
    const QImage selected = Look(main);
    Drag(Area(main).topLeft() + kFirstChNoCell + QPoint(0, 2 * kChannelRowHeight),
         Area(main).topRight() + QPoint(kListFromRight, kFirstRowBesideChannels));
    WaitForChange(main, selected, "channels 2-5 dropped onto position 1");
    WaitUntilIdle();
    Shot("dropped");

    Key("ctrl+s");
    const std::string file = SaveInDialog(main, "dropped.h730");
    RadioImageHolder saved;
    ASSERT_TRUE(ReadDataFileImage(file, saved));
    const std::vector<std::uint32_t> members = {1, 2, 3, 4, 4, 5}; // channels 2-5, then 5 and 6 as they were
    for (int p = 0; p < static_cast<int>(members.size()); ++p)
        EXPECT_EQ(GetZoneListEntry(saved.Image(), 0, p), members[static_cast<std::size_t>(p)])
            << "position " << p + 1;
}

// A new document (File > New, OK), saved at once, then the group list
// made the main grid: rows 3, 4, 8 and 9 of group 01 hold channels out of
// use, and a click on their W/N, List, TAG and RX cells shows each in the
// channel information page (the List cell on the row already selected,
// where a press starts a drag). Saved again, the document is the same byte for byte:
// group 01 keeps every member.
TEST_F(GroupListWalk, ClicksOnMembersOutOfUseOfANewDocumentChangeNothing) {
    const XWindowId main = StartMain();
    WaitUntilGone(NewDocumentOk());
    WaitUntilActive(main);
    Key("ctrl+s");
    const std::string fresh = SaveInDialog(main, "new.h730");

    ChangeDisplayMode(main, "the group list as the main grid");
    for (int position : {3, 4, 8, 9}) {
        for (int fromList : {kWidthFromList, 0, kTagFromList, kRxFromList}) {
            Click(ListCell(main, position) + QPoint(fromList, 0));
            WaitUntilIdle();
        }
        // The RX cell scrolled the list to show it whole: Home brings its
        // first columns back.
        KeyAndWait(main, "Home", "the list's first columns");
        WaitUntilIdle();
        Shot("row-" + std::to_string(position) + "-clicked");
    }

    ClickBesideInformationStrip(main);
    Key("alt+f");
    Key("a");
    const std::string clicked = SaveInDialog(main, "clicked.h730");

    RadioImageHolder before;
    RadioImageHolder after;
    ASSERT_TRUE(ReadDataFileImage(fresh, before));
    ASSERT_TRUE(ReadDataFileImage(clicked, after));
    for (int position : {3, 4, 8, 9})
        EXPECT_EQ(GetZoneListEntry(after.Image(), 0, position - 1), static_cast<std::uint32_t>(position - 1))
            << "position " << position;
    std::size_t changed = 0;
    for (std::size_t at = 0; at < sizeof(before.Image()->bytes); ++at)
        changed += before.Image()->bytes[at] != after.Image()->bytes[at] ? 1 : 0;
    EXPECT_EQ(changed, 0u) << "bytes of the image the clicks changed";
    EXPECT_EQ(std::memcmp(before.Tags()->bytes, after.Tags()->bytes, TagDataBuffer::kSize), 0) << "the tags";
}

} // namespace
