// The channel grid pane: grid build, headers, visible and frozen columns,
// widths and visibility in the profile, row colours and pictures, focus reports.
#include "ChannelListFixture.h"

#include "channels/options/ChannelGridOptionTables.h"
#include "channels/pane/ChannelDragState.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneQueries.h"
#include "data/radio/RadioVariantRules.h"
#include "platform/grid/FlexGrid.h"
#include "platform/win/menus/CMenu.h"
#include "share/language/LanguageTable.h"
#include "ui/panes/ViewSettings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ChannelListTest : public ChannelListFixture {
protected:
    FlexGrid& Control() { return *Grid()->GetControl(); }
    std::string SavedWidths() { return GetProfileString(kChannelGridSection, "Grid_Width", ""); }
    // Takes a channel number, not a grid row. Both pictures are turned into images first, so the
    // comparison is about their pixels and not about the identity of two picture objects.
    bool SamePicture(int row, int column, int picture) {
        return Control().CellPicture(row + kChannelGridFixedRows, column).toImage() ==
               g_ChannelGridCellState.Picture(picture).toImage();
    }
};

TEST_F(ChannelListTest, RowCountFollowsMaxChannel) {
    Open();
    EXPECT_EQ(pane.GetWindowText(), "CH DATA");
    struct Case {
        std::uint32_t maxCh;
        long rows;
    };
    // The row count is the channel count plus two header rows, so 40 channels give 42. 1024 is
    // still taken as it is, while 1025 falls back to 512 channels and 514 rows.
    for (const Case c : {Case{0, 2}, Case{1, 3}, Case{1024, 1026}, Case{1025, 2 + 512}, Case{40, 42}}) {
        SetChannels(static_cast<int>(c.maxCh));
        pane.RefreshFromImage();
        EXPECT_EQ(Grid()->GetRows(), c.rows) << "Max CH " << c.maxCh;
        EXPECT_EQ(Grid()->GetCols(), kChannelGridColumns);
        // The row object counts channels only, without the two headers.
        EXPECT_EQ(pane.Rows()->count, c.rows - 2);
    }
}

TEST_F(ChannelListTest, WidthTableLeavesOutW4OnBandFourFrequencyThree) {
    // Walks the options until it meets key 1, which is the entry looked for, or key -1, which ends
    // the list.
    auto hasW4 = [] {
        for (const OptionItem& item : ChannelGridWidthOptions()) {
            if (item.key == -1)
                return false;
            if (item.key == 1)
                return true;
        }
        return false;
    };
    Open();
    EXPECT_TRUE(hasW4());
    SetRadioInfoBandType(image, 4);
    SetRadioInfoFrequencyType(image, 3);
    pane.RefreshFromImage();
    EXPECT_FALSE(hasW4());
    // The row object's entry for column 3 has to agree with the column table after the refresh, or
    // cells and widths would work from different option lists.
    EXPECT_EQ(pane.Rows()->columnTables[3], ChannelColumnTable()[3].options);
}

TEST_F(ChannelListTest, HeadersFromTheColumnTableMergeEqualCaptions) {
    Open();
    EXPECT_EQ(Grid()->GetFixedRows(), 2);
    EXPECT_EQ(Grid()->GetTextMatrix(0, 6), "Frequency");
    EXPECT_EQ(Grid()->GetTextMatrix(0, 7), "Frequency");
    EXPECT_EQ(Grid()->GetTextMatrix(1, 6), "RX");
    EXPECT_EQ(Grid()->GetTextMatrix(1, 7), "TX");
    for (long row : {0L, 1L}) {
        EXPECT_EQ(Grid()->GetTextMatrix(row, 10), "Rpt/Time\nSlot");
        EXPECT_EQ(Grid()->GetTextMatrix(row, 38), "PVCY\nENCR");
    }
    EXPECT_EQ(Grid()->GetProperty(62).ToLong(), 5);
    EXPECT_TRUE(Grid()->GetProperty(122, {GridVariant(0L)}).ToBool());
    EXPECT_TRUE(Grid()->GetProperty(123, {GridVariant(6L)}).ToBool());
    EXPECT_EQ(Grid()->GetProperty(189).ToLong(), 8) << "CH No. to Frequency TX stay in place";
}

// After File > Language the main window refreshes its panes: the grid's
// headers and the labels of its option tables follow at once.
TEST_F(ChannelListTest, ARefreshShowsTheHeadersAndLabelsInTheLanguageNowLoaded) {
    Open();
    EXPECT_EQ(Text(0, 2), "D");
    // Two entries share one RID here and differ in their base text, so the lookup has to use both:
    // "Frequency" and "TAG" must not receive each other's translation.
    ASSERT_TRUE(LoadLanguageFile(temp.Write("de.xml", R"(<Language xml:lang="de"><Grid>
      <RID_1341063><base>Frequency</base><string>Frequenz</string></RID_1341063>
      <RID_1341063><base>TAG</base><string>Name</string></RID_1341063>
      <RID_1343318><base>D</base><string>Dig</string></RID_1343318>
    </Grid></Language>)")));
    pane.RefreshFromImage();
    EXPECT_EQ(Grid()->GetTextMatrix(0, 6), "Frequenz");
    EXPECT_EQ(Grid()->GetTextMatrix(0, 4), "Name");
    EXPECT_EQ(Text(0, 2), "Dig");
    // Without tables the base texts return. This also keeps the German labels from reaching later
    // tests.
    ClearLanguageTables();
    pane.RefreshFromImage();
    EXPECT_EQ(Grid()->GetTextMatrix(0, 6), "Frequency");
    EXPECT_EQ(Text(0, 2), "D");
}

TEST_F(ChannelListTest, RestrictionCodesKeepColumnsHiddenAndItemsHideTheirGroups) {
    Open();
    // Guards the premise of the next check: SetUp switched the groups on, so only the restriction
    // code can be what hides column 12.
    ASSERT_EQ(GetChannelColumnRestrictionCode(12, GetRadioVariant(image)), 3);
    EXPECT_TRUE(Hidden(12)) << "code 3, its item on";
    EXPECT_TRUE(Hidden(13));
    EXPECT_FALSE(Hidden(6));

    // One item can govern several columns: this one hides both 6 and 7. The change stays in the
    // shared table until the next SetUp.
    FindChannelColumnGroup(33407)->visible = 0; // Frequency RX and TX
    FindChannelColumnGroup(33405)->visible = 0; // W/N
    // Puts the current cell into a column that the refresh is about to hide, to see it moved back
    // to column 0.
    Grid()->SetCol(7);
    pane.RefreshFromImage();
    EXPECT_TRUE(Hidden(3));
    EXPECT_TRUE(Hidden(6));
    EXPECT_TRUE(Hidden(7));
    EXPECT_EQ(Grid()->GetCol(), 0) << "the current column became hidden";
    // Columns 0 to 5 make six. Column 3 is hidden by now but still counts.
    EXPECT_EQ(Grid()->GetProperty(189).ToLong(), 6) << "the frozen area ends after CH Info";
    HPainBaseDlg* asPane = &pane; // how the main frame and the other panes reach it
    EXPECT_EQ(asPane->GetPaneKind(), kPaneKindChannelGrid);
    EXPECT_EQ(asPane->GetColumnRestriction(28), GetChannelColumnRestrictionCode(28, GetRadioVariant(image)));
    EXPECT_TRUE(asPane->IsColumnHidden(12));
}

TEST_F(ChannelListTest, GridVisibleWrittenOnClose) {
    Open();
    // Hides columns 3 and 4 on the grid itself and leaves the group table alone, so the saved text
    // must come from the grid's own state.
    for (int column = 0; column < kChannelGridColumns; ++column)
        Grid()->SetProperty(172, {GridVariant(static_cast<long>(column))},
                            GridVariant(column == 3 || column == 4));
    pane.DestroyWindow();
    // The profile stores 1 for a visible column, the reverse of the hidden property set above.
    // Five entries here and 56 more cover the 61 columns, each followed by a comma.
    std::string expected = "1,1,1,0,0,";
    for (int i = 0; i < 56; ++i)
        expected += "1,";
    EXPECT_EQ(GetProfileString(kChannelGridSection, "Grid_Visible", ""), expected);
}

TEST_F(ChannelListTest, WidthsSavedOnEveryRebuildButOnceAfterAutoGridWidth) {
    Open();
    EXPECT_EQ(Width(4), 1560) << "default width without a profile";
    SetWidth(4, 2000);
    pane.RefreshFromImage();
    // The 25 characters are the widths of the first six columns with their commas; only column 4
    // differs from its default.
    EXPECT_EQ(SavedWidths().substr(0, 25), "615,405,615,510,2000,615,");
    EXPECT_EQ(Width(4), 2000) << "the rebuild loads what it saved";

    pane.AutoFitColumns();
    // The flag is set by the caller of AutoFitColumns, not by this test's pane. The next rebuild
    // uses it up: the width 3000 is not saved and the flag returns to 0, so the 2500 set
    // afterwards is saved again.
    g_SkipChannelGridWidthSave = 1; // as the command does
    const std::string fitted = SavedWidths();
    SetWidth(4, 3000);
    pane.RefreshFromImage();
    EXPECT_EQ(SavedWidths(), fitted) << "the rebuild right after Auto Grid Width keeps its widths";
    EXPECT_EQ(g_SkipChannelGridWidthSave, 0);
    SetWidth(4, 2500);
    pane.RefreshFromImage();
    EXPECT_NE(SavedWidths().find(",2500,"), std::string::npos);
}

TEST_F(ChannelListTest, AutoGridWidthGivesAHiddenPaneItsWindow) {
    // This pane is never created by the test. AutoFitColumns has to make the window itself and
    // must leave it invisible.
    ChannelList hidden(image);
    PrintableScreen& printable = hidden;
    EXPECT_EQ(printable.screenId, 134);
    AutoGridWidth& fitting = hidden;
    fitting.AutoFitColumns();
    ASSERT_NE(hidden.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(hidden.IsWindowVisible());
    const std::string widths = SavedWidths();
    // Each width is followed by a comma, so the number of commas equals the number of columns.
    EXPECT_EQ(std::count(widths.begin(), widths.end(), ','), kChannelGridColumns);
    // TearDown closes only the fixture's own pane, so this one is closed here.
    hidden.DestroyWindow();
}

TEST_F(ChannelListTest, UnusedChannelIsGreyAndOnlyItsNumberEditable) {
    // Channels 1 and 2 get the same set check, so the two pictures compared below can differ only
    // through the in-use state.
    SetField(kField_ChannelDirectMode, 0, 1); // a set check: Direct Mode stored inverted
    SetField(kField_ChannelDirectMode, 0, 2);
    Open();
    pane.Rows()->Row(1).SetInUse(0);
    ASSERT_EQ(pane.Rows()->Row(1).IsInUse(), 0);
    pane.FillAllRows();
    // Control() takes grid rows: channel 1 is row 3 and channel 2 is row 4.
    const GridColor grey = Control().CellForeColor(3, 4);
    EXPECT_NE(grey, Control().CellForeColor(4, 4)) << "unused row 1 against used row 2";
    EXPECT_EQ(Control().CellForeColor(3, 20), grey);
    EXPECT_TRUE(SamePicture(1, 9, 3)) << "grey check mark";
    EXPECT_TRUE(SamePicture(2, 9, 2)) << "normal check mark";
    // IsCellEditable takes the column first and the channel second, the other way round from
    // SamePicture and Text. Column 0 stays editable on an unused channel.
    EXPECT_TRUE(pane.IsCellEditable(0, 1));
    for (int column : {2, 4, 6, 9})
        EXPECT_FALSE(pane.IsCellEditable(column, 1)) << column;
    EXPECT_TRUE(pane.IsCellEditable(4, 2));
    // The columns run from 0 to 60, so 61 lies just past the last one.
    EXPECT_FALSE(pane.IsCellEditable(61, 2));
}

TEST_F(ChannelListTest, PriOneNumberRedOnlyWhileInAZone) {
    WriteStoredField(Word(25, 122052).Rows(16, 32), image->bytes, 1, 0); // zone 0 holds one member
    // List entry 0 names channel 5, and selecting zone 0, member 0 makes that the selected
    // channel, which the ASSERT confirms before any colour is judged.
    SetChListEntry(image, 0, 5);
    SetStoredSelection(image, 0, 0);
    ASSERT_EQ(GetSelectedChannel(image), 5u);
    Open();
    // Channel 5 is grid row 7. The mark belongs to the number column of that row alone, hence the
    // checks on the next column and the next row.
    EXPECT_EQ(Control().CellForeColor(7, 0), GridColor(kPri1MarkColor));
    EXPECT_NE(Control().CellForeColor(7, 1), GridColor(kPri1MarkColor));
    EXPECT_NE(Control().CellForeColor(8, 0), GridColor(kPri1MarkColor));

    // The only zone entry now names channel 6, which leaves channel 5 in no zone. Refreshing that
    // single row must take its colour away.
    SetChListEntry(image, 0, 6);
    pane.RefreshRowState(5);
    EXPECT_NE(Control().CellForeColor(7, 0), GridColor(kPri1MarkColor)) << "out of every zone";
}

TEST_F(ChannelListTest, BoxColumnsAndUnknownValues) {
    SetField(kField_ChannelDigAna, 1, 3); // analogue channel 3
    SetField(kField_ChannelDigAnaBit1, 1, 3);
    SetField(kField_ChannelTimingLeader, 0, 4); // no label for 0 in direct mode
    SetField(kField_ChannelDirectMode, 0, 4);
    Open();
    EXPECT_TRUE(SamePicture(0, 5, 0)) << "CH Info button";
    EXPECT_TRUE(SamePicture(0, 19, 0)) << "digital channel: ANI box always unchecked";
    EXPECT_EQ(Grid()->GetTextMatrix(6, 11), "") << "an unknown stored value shows an empty cell";
}

TEST_F(ChannelListTest, SelectionReportsAndPainting) {
    Open();
    Grid()->SetRow(4);
    Grid()->SetCol(4);
    // The handler is called directly, so the reports are there for the checks that follow. Grid
    // row 4 is reported as channel 2.
    pane.OnGridSelChange();
    EXPECT_EQ(host.channel, 2);
    EXPECT_EQ(host.cellState, 1);
    ASSERT_FALSE(host.help.empty());
    EXPECT_EQ(host.help.back(), MakeRid(4, 134, 1063));
    EXPECT_EQ(Control().CellBackColor(4, 4), GridColor(kChannelSelectionColor));
    EXPECT_NE(Control().CellBackColor(5, 4), GridColor(kChannelSelectionColor));

    SetChannelSdl1200Ani(image, 2, 17);
    Grid()->SetCol(19);
    pane.OnGridSelChange();
    EXPECT_EQ(host.code, 17) << "the ANI column reports the channel's SDL1200 ANI";
    Grid()->SetCol(16);
    pane.OnGridSelChange();
    // 65535 is the value stored for a contact of "Disable"; the report carries the key, not the
    // position of the label.
    EXPECT_EQ(host.code, 65535) << "Contact No. reports the key of the shown label";
}

TEST_F(ChannelListTest, DragAsksForReselection) {
    Open();
    ChannelDragState& drag = SharedChannelDragState();
    // The drag state is shared, so the marks are cleared both before use and at the end, where
    // leftovers would select rows in another test.
    drag.marks.fill(0);
    // Marks are indexed by channel: 3 and 5 become grid rows 5 and 7, and row 6 between them must
    // stay unselected.
    drag.marks[3] = 1;
    drag.marks[5] = 1;
    drag.marks[900] = 1; // beyond the 40 channels
    drag.flags = ChannelDragState::kReselect;
    pane.PaintSelection();
    // PaintSelection uses the request up, so a later repaint does not select the rows again.
    EXPECT_EQ(drag.flags, 0u);
    EXPECT_TRUE(Grid()->GetIsSelected(5));
    EXPECT_TRUE(Grid()->GetIsSelected(7));
    EXPECT_FALSE(Grid()->GetIsSelected(6));
    drag.marks.fill(0);
}

TEST_F(ChannelListTest, SavedPositionRestoredWhenItFitsAndHandedBackOnClose) {
    // Set before Open, because the pane reads the position as it opens. The first two values are
    // the grid row and the column.
    host.position = {20, 9, 10, 8};
    Open();
    EXPECT_EQ(Grid()->GetRow(), 20);
    EXPECT_EQ(Grid()->GetCol(), 9);
    Grid()->SetRow(30);
    pane.DestroyWindow();
    EXPECT_EQ(host.position[0], 30);

    // Row 500 does not exist in a grid of 42 rows, so the saved position must not be applied. A
    // second pane object is used because the first has already been closed.
    host.position = {500, 9, 10, 8}; // beyond 40 channels
    ChannelList again(image);
    ASSERT_TRUE(again.Create(kChannelListTemplate, &frame));
    EXPECT_NE(again.Grid()->GetRow(), 500);
    again.DestroyWindow();
}

TEST_F(ChannelListTest, ColumnMenuListsTheItemsWithTexts) {
    Open();
    CMenu menu;
    menu.CreatePopupMenu();
    pane.AppendColumnMenu(&menu);
    // The items are checked by position because their order does not follow the ids: 33436 stands
    // at position 3, and 35 is the last.
    ASSERT_EQ(menu.GetMenuItemCount(), 36);
    EXPECT_EQ(menu.GetMenuItemID(0), 33403u);
    EXPECT_EQ(menu.GetMenuItemID(3), 33436u);
    EXPECT_EQ(menu.GetMenuItemID(35), 33439u);
}

} // namespace
