// The group list pane in the real main window: it follows the current
// group, shows the tags the channel grid edits at once, takes the channels
// the channel grid assigns at its selection, and becomes the main grid in
// the zone-list arrangement.
#include "AppFixture.h"
#include "MixedChannelsFile.h"
#include "RealMainPanes.h"
#include "SelectChannelRows.h"

#include "app/document/CFileConfigDlg.h"
#include "app/document/CFileNewDlg.h"
#include "channels/pane/ChannelList.h"
#include "channels/pane/ChannelPaneHost.h"
#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelRecord.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneQueries.h"
#include "data/image/RadioDataImage.h"
#include "data/image/RadioImageHolder.h"
#include "groups/CZoneInfoDlg.h"
#include "groups/CZoneList.h"
#include "groups/ZoneListColumns.h"
#include "platform/win/testing/Screenshot.h"
#include "ui/panes/HPaneSplitterView.h"
#include "ui/panes/ZoneInformationPane.h"

#include "support/GroupImage.h"

#include <QImage>

#include <cstring>
#include <functional>

namespace {

constexpr UINT kAssignToGroupCommand = 32931;
constexpr UINT kChangeDisplayModeCommand = 32819;
constexpr UINT kConfigureCommand = 32775;

class GroupListPaneTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        CVSFlexGrid::RegisterControlClass();
    }

    // HS730 started on a data file of 40 mixed channels (channel 8, 24, ...
    // not in use) and the groups given (and whatever else change makes).
    void StartWithGroups(std::initializer_list<TestGroup> groups,
                         const std::function<void(RadioDataImage*)>& change = {}) {
        ASSERT_TRUE(Start({WriteMixedChannelsFile(dir, "groups.h730", groups, change)}));
        frame->MoveWindow(0, 0, 1400, 820);
        UserInput::ProcessEvents();
    }
    CZoneList* GroupList() { return dynamic_cast<CZoneList*>(g_MainView->GetPaneSlot(PaneSlot::ZoneSide)); }
    ChannelList* Channels() {
        return dynamic_cast<ChannelList*>(g_MainView->GetPaneSlot(PaneSlot::ChannelSide));
    }
    std::string GroupListText(int position, int column) {
        return GroupList()->Grid()->GetTextMatrix(position + kZoneListFixedRows, column);
    }
    void Shot(const char* name) {
        UserInput::ProcessEvents();
        const std::string path = ::testing::TempDir() + name;
        ASSERT_TRUE(Screenshot::Save(frame, path));
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
    }

    RealMainPanes panes{MainPaneRole::ZoneInformation, MainPaneRole::ChannelList, MainPaneRole::ZoneList,
                        MainPaneRole::ChannelInformation};
};

TEST_F(GroupListPaneTest, F2InTheChannelGridMovesTheGroupListToTheNextGroup) {
    StartWithGroups({{0, 12}, {0, 5}});
    ASSERT_NE(GroupList(), nullptr);
    EXPECT_EQ(frame->GetCell(kCellListRight)->GetPane(), GroupList()) << "beside the channel grid";
    EXPECT_EQ(GroupList()->Grid()->GetRows(), kZoneListFixedRows + 12);
    EXPECT_EQ(GroupListText(11, kZoneListChannelColumn), "12");

    frame->FocusChannelGrid();
    UserInput::Key(Qt::Key_F2);
    EXPECT_EQ(GetSelectedZone(), 1);
    ASSERT_NE(GroupList(), nullptr);
    EXPECT_EQ(GroupList()->Grid()->GetRows(), kZoneListFixedRows + 5);
    EXPECT_EQ(GroupListText(4, kZoneListChannelColumn), "5");
    EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(GroupListPaneTest, ATagTypedInTheChannelGridShowsInTheGroupListAtOnce) {
    StartWithGroups({{0, 12}});
    SelectChannelRows(Channels()->Grid(), {2}, 4);
    UserInput::TypeAtCaret("A");
    UserInput::TypeAtCaret("LPHA1");
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(GroupListText(2, kZoneListTagColumn), "ALPHA1  ");
}

TEST_F(GroupListPaneTest, AssignToCurrentGroupPutsTheChannelsAtTheSelectedRows) {
    StartWithGroups({{0, 12}});
    CVSFlexGrid* list = GroupList()->Grid();
    list->SetIsSelected(kZoneListFixedRows + 2, TRUE); // positions 3 and 4
    list->SetIsSelected(kZoneListFixedRows + 3, TRUE);
    SelectChannelRows(Channels()->Grid(), {6, 8}); // CH No. 7 and 9
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kAssignToGroupCommand, 0), 0);
    const RadioDataImage* image = Doc()->GetWorkingImage();
    EXPECT_EQ(GetZoneListEntry(image, 0, 2), 6u);
    EXPECT_EQ(GetZoneListEntry(image, 0, 3), 8u);
    EXPECT_EQ(GetZoneListEntry(image, 0, 4), 2u) << "the members from position 3 on moved down";
    EXPECT_EQ(GroupListText(2, kZoneListChannelColumn), "7");
    EXPECT_EQ(GroupListText(3, kZoneListChannelColumn), "9");
    EXPECT_TRUE(Doc()->IsModified());
}

// Typed into the group list beside the channel grid: the channel becomes a
// member, the document changes, F2 steps the group with the group list's
// flag, and a ZQ-Trunk group's menu offers only Delete.
TEST_F(GroupListPaneTest, TheGroupListTakesEditsAndItsKeysInTheMainWindow) {
    StartWithGroups({{0, 12}, {4, 5}});
    CVSFlexGrid* list = GroupList()->Grid();
    list->SetFocus();
    list->SetRow(kZoneListFixedRows + 1);
    list->SetCol(kZoneListChannelColumn);
    UserInput::TypeAtCaret("3");
    UserInput::TypeAtCaret("0");
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(GetZoneListEntry(Doc()->GetWorkingImage(), 0, 1), 29u);
    EXPECT_EQ(GroupListText(1, kZoneListTagColumn), Channels()->Grid()->GetTextMatrix(29 + 2, 4));
    EXPECT_EQ(list->GetRow(), kZoneListFixedRows + 2) << "Enter walked down the list";
    EXPECT_TRUE(Doc()->IsModified());

    UserInput::Key(Qt::Key_F2);
    EXPECT_EQ(GetSelectedZone(), 1);
    EXPECT_EQ(GetChannelPaneHost()->PaneMode(), 1) << "the group list stepped the group";
    ASSERT_NE(GroupList(), nullptr);
    popupMenus.Choose(0);
    GroupList()->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(GroupList()->Grid()->GetSafeHwnd()),
                             MAKELPARAM(0xFFFF, 0xFFFF));
    ASSERT_EQ(popupMenus.Records().size(), 1u);
    EXPECT_EQ(popupMenus.Records()[0].items, std::vector<std::string>{"&Delete"});
}

// View > Change Display Mode: the group list becomes the main grid, with
// frequencies and W/N and without Info, and stays so from group to group;
// changing the mode back puts the channel grid beside it again.
TEST_F(GroupListPaneTest, TheZoneListArrangementMakesTheGroupListTheMainGrid) {
    // Group 02 is a ZQ-Trunk group of 20 positions; the channels have tags,
    // every other position is scanned and group 01's PRI-2 is its third.
    StartWithGroups({{0, 12}, {4, 20}}, [](RadioDataImage* image) {
        for (int channel = 0; channel < 20; ++channel)
            WriteChannelTag(image, channel, "CH-" + std::to_string(channel + 1));
        for (int entry = 0; entry < 32; entry += 2)
            SetScanAllocBit(image, entry, 0);
        image->bytes[122050] = 2;
        image->bytes[122051] = 0;
    });
    Shot("hs730_group_list_channel_list_arrangement_at_start.png");
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kChangeDisplayModeCommand, 0), 0);
    UserInput::ProcessEvents();
    ZoneInformationPane* zones = GetZoneInformationPane();
    zones->SelectNextZone(1);
    UserInput::ProcessEvents();
    ASSERT_NE(GroupList(), nullptr);
    EXPECT_EQ(g_MainPaneMode, 1);
    EXPECT_EQ(frame->GetCell(kCellListLeft)->GetPane(), GroupList());
    EXPECT_EQ(GroupList()->Grid()->GetRows(), kZoneListFixedRows + 20);
    const auto hidden = [this](int column) {
        return GroupList()->Grid()->GetProperty(172, {GridVariant(long{column})}).ToBool();
    };
    EXPECT_FALSE(hidden(kZoneListRxColumn));
    EXPECT_FALSE(hidden(kZoneListWidthColumn));
    EXPECT_TRUE(hidden(kZoneListInfoColumn));
    EXPECT_EQ(GroupListText(0, kZoneListRxColumn), "146.00000");
    Shot("hs730_group_list_zone_list_arrangement.png");

    zones->SelectPreviousZone(1);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kChangeDisplayModeCommand, 0), 0);
    UserInput::ProcessEvents();
    EXPECT_EQ(g_MainPaneMode, 0);
    ASSERT_NE(Channels(), nullptr);
    EXPECT_EQ(frame->GetCell(kCellListRight)->GetPane(), GroupList());
    EXPECT_TRUE(hidden(kZoneListRxColumn));
    EXPECT_EQ(GroupList()->Grid()->GetRows(), kZoneListFixedRows + 12);
    Shot("hs730_group_list_channel_list_arrangement.png");
}

// In the zone-list arrangement F2 and F4 in the group list step the group
// and the keyboard stays in the new group's list, so that the next F2 or F4
// steps again: the channel information page beside it takes neither.
TEST_F(GroupListPaneTest, GroupStepsInTheZoneListArrangementKeepTheKeyboardInTheGroupList) {
    StartWithGroups({{0, 12}, {0, 5}, {0, 7}});
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kChangeDisplayModeCommand, 0), 0);
    UserInput::ProcessEvents();
    ASSERT_EQ(g_MainPaneMode, 1);
    UserInput::Focus(GroupList()->Grid());
    const int members[] = {12, 5, 7};
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_F2, 1}, {Qt::Key_F2, 2}, {Qt::Key_F4, 1}, {Qt::Key_F4, 0}};
    for (const auto& [key, group] : steps) {
        SCOPED_TRACE(group);
        UserInput::Key(key);
        ASSERT_EQ(GetSelectedZone(), group);
        ASSERT_NE(GroupList(), nullptr);
        EXPECT_EQ(GroupList()->Grid()->GetRows(), kZoneListFixedRows + members[group]);
        ASSERT_NE(CWnd::GetFocus(), nullptr);
        EXPECT_EQ(CWnd::GetFocus()->GetSafeHwnd(), GroupList()->Grid()->GetSafeHwnd());
    }
}

// With both lists there, the channel grid has the focus and its first
// row is the selection at start and after every file change, so that the
// row keys act at once.
TEST_F(GroupListPaneTest, AtStartAndAfterAFileChangeTheChannelGridsFirstRowIsSelected) {
    StartWithGroups({{0, 12}});
    const auto expectFirstRow = [this](const char* when) {
        SCOPED_TRACE(when);
        CVSFlexGrid* grid = Channels()->Grid();
        EXPECT_EQ(grid->GetRow(), grid->GetFixedRows());
        ASSERT_EQ(grid->GetSelectedRows(), 1);
        EXPECT_EQ(grid->GetSelectedRow(0), grid->GetFixedRows());
        ASSERT_NE(CWnd::GetFocus(), nullptr);
        EXPECT_EQ(CWnd::GetFocus()->GetSafeHwnd(), grid->GetSafeHwnd());
    };
    expectFirstRow("start");
    modal.Expect(CFileNewDlg::IDD, [](CDialog& dialog) {
        UserInput::ChooseComboItem(dialog.GetDlgItem(CFileNewDlg::kBandCombo), 0);
        UserInput::Click(dialog.GetDlgItem(IDOK));
    });
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_NEW, 0), 0);
    UserInput::ProcessEvents();
    ASSERT_EQ(modal.Handled(), 1);
    expectFirstRow("File > New");

    // A command whose end rebuilds the panes: the window that had the focus
    // is gone, and the channel grid that replaced it takes the focus.
    modal.Expect(CFileConfigDlg::IDD,
                 [](CDialog& dialog) { UserInput::Click(dialog.GetDlgItem(1096)); }); // Cancel
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kConfigureCommand, 0), 0);
    UserInput::ProcessEvents();
    ASSERT_EQ(modal.Handled(), 2);
    expectFirstRow("File > Configure");
}

// Group 01 holds channels 1-10, group 03 channels 21-25, and group 02 has
// no kind the main window has panes for (255, as on a new document): the
// group list shows group 02's own rows, and what is typed there, a List
// number, SC and P2, lands in group 02 alone, whatever group was shown
// before. Without members there is no row, and nothing changes.
struct KindlessGroup {
    const char* what;
    int members; // of group 02
    bool erased; // group 02's whole record 0xFF, as a new document has it
};

class KindlessGroupTest : public GroupListPaneTest, public ::testing::WithParamInterface<KindlessGroup> {};

TEST_P(KindlessGroupTest, EditsAfterChoosingItReachOnlyThatGroup) {
    const KindlessGroup& c = GetParam();
    if (c.members == 0)
        messageBoxes.Answer(IDOK); // "Set CH Count in Group Allocation window."
    StartWithGroups({{0, 10}, {255, c.members}, {0, 5}}, [&c](RadioDataImage* image) {
        if (c.erased)
            std::memset(image->bytes + 122048 + 16, 0xFF, 16);
        SetGroupMembers(image, 2, {20, 21, 22, 23, 24});
    });
    RadioImageHolder expected;
    CopyRadioImage(expected.Image(), Doc()->GetWorkingImage());
    if (c.members > 0) {
        const int start = GetZoneListStart(1, expected.Image());
        SetChListEntry(expected.Image(), start, 6);
        SetScanAllocBit(expected.Image(), start + 1, 1 - GetScanAllocBit(expected.Image(), start + 1));
        SetZonePri2Position(expected.Image(), 1, 2);
    }

    auto* zones = dynamic_cast<CZoneInfoDlg*>(frame->GetCell(kCellZoneInfo)->GetPane());
    ASSERT_NE(zones, nullptr);
    UserInput::Click(&zones->GroupCombo()); // opens its list
    UserInput::Key(Qt::Key_Down);           // Group No. 02
    UserInput::Key(Qt::Key_Return);
    UserInput::ProcessEvents();
    ASSERT_EQ(GetSelectedZone(), 1);
    ASSERT_NE(GroupList(), nullptr);
    CVSFlexGrid* list = GroupList()->Grid();
    EXPECT_EQ(list->GetRows(), kZoneListFixedRows + c.members) << "group 02's own rows";
    for (int position = 0; position < c.members; ++position)
        EXPECT_EQ(GroupListText(position, kZoneListChannelColumn), std::to_string(position + 1));

    // The technician's edits, on whatever rows the list shows.
    const auto edit = [&](int position, int column, const std::function<void()>& keys) {
        if (kZoneListFixedRows + position >= list->GetRows())
            return;
        list->SetFocus();
        list->SetRow(kZoneListFixedRows + position);
        list->SetCol(column);
        keys();
        UserInput::ProcessEvents();
    };
    edit(0, kZoneListChannelColumn, [] {
        UserInput::TypeAtCaret("7");
        UserInput::Key(Qt::Key_Return);
    });
    edit(1, kZoneListScanColumn, [] { UserInput::Key(Qt::Key_Space); });
    edit(2, kZoneListPri2Column, [] { UserInput::Key(Qt::Key_Space); });

    const RadioDataImage* image = Doc()->GetWorkingImage();
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(GetZoneListEntry(image, 0, k), static_cast<std::uint32_t>(k)) << "group 01";
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(GetZoneListEntry(image, 2, k), static_cast<std::uint32_t>(20 + k)) << "group 03";
    EXPECT_EQ(CompareRadioImages(image, expected.Image(), 1), 0) << "nothing else changed";
    EXPECT_EQ(Doc()->IsModified(), c.members > 0);
}

INSTANTIATE_TEST_SUITE_P(Group02, KindlessGroupTest,
                         ::testing::Values(KindlessGroup{"erased", 0, true}, KindlessGroup{"empty", 0, false},
                                           KindlessGroup{"three", 3, false}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
