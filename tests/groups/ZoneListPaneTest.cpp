// The group list pane: which rows a group gives, what each cell shows, the
// two layouts, the kept widths and cell, what the pane reports, and the
// channels it takes at its selection.
#include "ZoneListFixture.h"

#include "data/groups/ZoneQueries.h"
#include "data/image/TagNames.h"
#include "groups/ZoneListCellFlags.h"
#include "share/language/LanguageTable.h"
#include "ui/help/ContextHelp.h"
#include "ui/panes/ViewSettings.h"

#include <functional>

namespace {

using ZoneListPaneTest = ZoneListFixture;

constexpr std::uint32_t kEmpty = 0xFFFF;
// The tests write this field and the next at row 0, which is group 01.
constexpr DirectField kPri2Position = Word(25, 122050).Rows(16, 32);
constexpr DirectField kMemberCount = Word(25, 122052).Rows(16, 32);

// Channels(0, 5) gives 0 to 4, which the pane shows as 1 to 5. A group filled from 0 has channel
// number and position equal, which several tests rely on.
std::vector<std::uint32_t> Channels(std::uint32_t first, int count) {
    std::vector<std::uint32_t> channels;
    for (int k = 0; k < count; ++k)
        channels.push_back(first + static_cast<std::uint32_t>(k));
    return channels;
}

TEST_F(ZoneListPaneTest, TheRowsAreTheGroupsPositionsUpToTheChannelCount) {
    struct Case {
        const char* what;
        std::uint32_t channelCount;
        std::vector<std::uint32_t> members;
        std::uint32_t storedCount; // the member count word; 0: the members' number
        std::vector<std::string> lists;
    };
    // Channels are stored from 0 and shown from 1, so entry 3 reads "4" and 511 reads "512". With
    // 512 channels, 600 is out of range and its row stays but is blank, just as for kEmpty. A
    // channel count of 3 cuts five positions down to three rows.
    const Case cases[] = {
        {"five positions", 512, Channels(0, 5), 0, {"1", "2", "3", "4", "5"}},
        {"empty and unknown entries", 512, {3, kEmpty, 600, 511}, 0, {"4", "", "", "512"}},
        {"no positions", 512, {}, 0, {}},
        {"more positions than channels", 3, Channels(0, 5), 0, {"1", "2", "3"}},
        {"a count above 1024 reads as none", 512, Channels(0, 5), 1030, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetChannelCount(c.channelCount);
        SetGroup01(0, c.members);
        // Has to follow SetGroup01, which stores the members' number. The five entries stay in the
        // list, so the missing rows come from the count alone.
        if (c.storedCount != 0)
            WriteStoredField(kMemberCount, image->bytes, c.storedCount, 0);
        Reopen();
        // Stops the test on a wrong row count, since the loop below reads one row for each
        // expected text.
        ASSERT_EQ(DataRows(), static_cast<long>(c.lists.size()));
        for (std::size_t p = 0; p < c.lists.size(); ++p) {
            EXPECT_EQ(Text(static_cast<int>(p), kZoneListPositionColumn), std::to_string(p + 1));
            EXPECT_EQ(Text(static_cast<int>(p), kZoneListChannelColumn), c.lists[p]);
            if (c.lists[p].empty()) { // an empty position shows nothing but its number
                const std::vector<std::string> empty{std::to_string(p + 1), "", "", "", "", "", "", "", ""};
                EXPECT_EQ(Row(static_cast<int>(p)), empty);
            }
        }
    }
}

// Member counts that run past the channel list's last entry: the positions
// below index 1024 show their channels, the others are empty and take no
// edit, and nothing past the list is ever written.
TEST_F(ZoneListPaneTest, PositionsPastTheChannelListAreEmptyAndReadOnly) {
    SetChannelCount(1024);
    // The second group starts at entry 1000, so its position 23 is entry 1023, the last of the
    // list, and position 24 would be entry 1024. Its members are numbered from 0, which is why
    // position 23 reads "24".
    SetGroups(image, {{0, 1000}, {0, 30}});
    MarkAllInUse();
    // Groups count from 0, so this is the second one. It is set before Open because the pane asks
    // for the current group when it fills its rows.
    chosen.zone = 1;
    Open();
    ASSERT_EQ(DataRows(), 30);
    EXPECT_EQ(Text(23, kZoneListChannelColumn), "24") << "entry 1023";
    EXPECT_EQ(Row(24), (std::vector<std::string>{"25", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(Text(29, kZoneListChannelColumn), "");
    // The flags go by grid row, so the header rows are added here as well. Position 24 has a row
    // of its own but cannot be edited.
    EXPECT_TRUE(GetZoneListCellFlags().IsEditable(23 + kZoneListFixedRows, kZoneListChannelColumn));
    EXPECT_FALSE(GetZoneListCellFlags().IsEditable(24 + kZoneListFixedRows, kZoneListChannelColumn));

    // Inserting at the first position pushes members towards the end: the
    // list's last entry changes, the scan allocation behind it does not.
    const std::vector<std::uint8_t> behind(image->bytes + 124736, image->bytes + 124736 + 128);
    SelectPositions(0, 1);
    const int channels[] = {5, 6};
    // Channels 5 and 6 take positions 0 and 1, and each old member moves from k to k + 2. Channel
    // 21 thus lands on position 23, the last entry, and channels 22 and 23 drop out instead of
    // being written into the bytes behind the list.
    pane.InsertChannelsAtSelection(channels, 2);
    EXPECT_EQ(GetZoneListEntry(image, 1, 0), 5u);
    EXPECT_EQ(GetZoneListEntry(image, 1, 1), 6u);
    EXPECT_EQ(GetZoneListEntry(image, 1, 23), 21u) << "moved down by two";
    EXPECT_EQ(std::vector<std::uint8_t>(image->bytes + 124736, image->bytes + 124736 + 128), behind);
    EXPECT_EQ(Text(24, kZoneListChannelColumn), "");
}

TEST_F(ZoneListPaneTest, AGroupShowsAtMost512Positions) {
    // With the 512 channels that SetUp leaves, the channel count would already cut the rows at 512
    // and the limit under test would not show.
    SetChannelCount(1024);
    SetGroup01(0, Channels(0, 600));
    Open();
    // Hidden rows count too: the grid holds a row for each of the 600 positions and hides those
    // from the 513th on.
    ASSERT_EQ(DataRows(), 600);
    EXPECT_FALSE(RowHidden(kZoneListFixedRows + 511));
    EXPECT_TRUE(RowHidden(kZoneListFixedRows + 512));
    EXPECT_TRUE(RowHidden(kZoneListFixedRows + 599));
}

TEST_F(ZoneListPaneTest, CellTextsAndCheckPictures) {
    struct Case {
        const char* what;
        std::function<void(int channel)> set; // on channel = position = the case's index
        int column;
        std::string text;
        bool picture;
    };
    // The returned function keeps a reference to f and runs only later, so f must be a field that
    // outlives the cases, such as the named constants used here.
    const auto field = [this](const DirectField& f, std::uint32_t value) {
        return [this, &f, value](int channel) {
            WriteStoredField(f, image->bytes, value, static_cast<std::uint32_t>(channel));
        };
    };
    // Each case owns the channel and position of its index, so one pane can show them all.
    // Frequencies are stored in Hz and shown in MHz with five decimals: 450012500 becomes
    // "450.01250". A cell with a check picture holds a single blank as its text. The last name has
    // ten characters, of which the cell shows eight.
    const Case cases[] = {
        {"RX in Hz", field(kField_ChannelRxFrequency, 146520000), kZoneListRxColumn, "146.52000", false},
        {"TX",
         [this](int c) {
             // The inhibit flag is cleared along with it, because an inhibited channel shows
             // dashes whatever its frequency.
             WriteStoredField(kField_ChannelTxFrequency, image->bytes, 450012500, c);
             WriteStoredField(kField_ChannelTxInhibit, image->bytes, 0, c);
         },
         kZoneListTxColumn, "450.01250", false},
        {"TX inhibited", field(kField_ChannelTxInhibit, 1), kZoneListTxColumn, "---.-----", false},
        {"W/N 0", field(kField_ChannelWn, 0), kZoneListWidthColumn, "W5", false},
        {"W/N 1", field(kField_ChannelWn, 1), kZoneListWidthColumn, "W4", false},
        {"W/N 2", field(kField_ChannelWn, 2), kZoneListWidthColumn, "N", false},
        {"W/N 3 has no label", field(kField_ChannelWn, 3), kZoneListWidthColumn, "", false},
        {"scanned", [this](int p) { SetScanAllocBit(image, p, 0); }, kZoneListScanColumn, " ", true},
        {"left out of scanning", [this](int p) { SetScanAllocBit(image, p, 1); }, kZoneListScanColumn, "-",
         false},
        {"the PRI-2 position", [this](int p) { WriteStoredField(kPri2Position, image->bytes, p, 0); },
         kZoneListPri2Column, " ", true},
        {"another position than PRI-2", [](int) {}, kZoneListPri2Column, "-", false},
        {"a tag of its own",
         [this](int c) {
             WriteStoredField(kField_ChannelTagIndex, image->bytes, 200, c);
             const std::uint8_t name[] = {'R', 'E', 'P', 'E', 'A', 'T', 'E', 'R', '-', '2'};
             SetCustomTagText(image, 200, name, 10);
         },
         kZoneListTagColumn, "REPEATER", false},
    };
    const int count = static_cast<int>(std::size(cases));
    SetGroup01(0, Channels(0, count));
    // All the cases are written before the one Open, since the pane reads the image as it fills
    // its rows. The PRI-2 position is a single word for the group, so the case after it, which
    // writes nothing, must show "-".
    for (int k = 0; k < count; ++k)
        cases[k].set(k);
    Open();
    for (int k = 0; k < count; ++k) {
        SCOPED_TRACE(cases[k].what);
        EXPECT_EQ(Text(k, cases[k].column), cases[k].text);
        EXPECT_EQ(HasPicture(k, cases[k].column), cases[k].picture);
    }
    EXPECT_TRUE(HasPicture(0, kZoneListInfoColumn)) << "every data row's Info button";
}

// A channel without a tag of its own shows the tag of custom slot c + 32;
// showing it stores no slot number (taking the data does).
TEST_F(ZoneListPaneTest, AChannelWithoutATagNumberShowsItsOwnSlot) {
    SetGroup01(0, {7});
    // 4000 stands for a channel with no tag number of its own. Channel 7 then falls back to slot 7
    // + 32 = 39, and the four letters are padded with blanks to eight.
    WriteStoredField(kField_ChannelTagIndex, image->bytes, 4000, 7);
    const std::uint8_t name[] = {'E', 'A', 'S', 'T'};
    SetCustomTagText(image, 7 + 32, name, 4);
    Open();
    EXPECT_EQ(Text(0, kZoneListTagColumn), "EAST    ");
    // Reads the tag number straight from the record of channel 7: 64 bytes for each channel, with
    // the low byte at offset 28 and the high byte at 29. It must still be 4000 after the pane has
    // drawn the row.
    EXPECT_EQ(image->bytes[126432 + 64 * 7 + 28] | image->bytes[126432 + 64 * 7 + 29] << 8, 4000);
}

TEST_F(ZoneListPaneTest, TheTwoLayouts) {
    SetGroup01(0, Channels(0, 3));
    struct Case {
        int layout;
        std::vector<int> hidden;
        std::vector<int> shown;
        bool firstHeaderRowHidden;
        std::string positionCaption, channelCaption;
    };
    // Between them, the two lists of a case name all nine columns once, so a column that is
    // wrongly shown or hidden fails in either layout.
    const Case cases[] = {
        {0, {2, 5, 6}, {0, 1, 3, 4, 7, 8}, true, "CH", "List"},
        {1, {4}, {0, 1, 2, 3, 5, 6, 7, 8}, false, "CH\nNo.", "List\nNo."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // Set before Reopen, because the new pane asks its host for the layout as it is built.
        host.layout = c.layout;
        Reopen();
        for (int column : c.hidden)
            EXPECT_TRUE(ColumnHidden(column)) << column;
        for (int column : c.shown)
            EXPECT_FALSE(ColumnHidden(column)) << column;
        EXPECT_EQ(RowHidden(0), c.firstHeaderRowHidden);
        // The captions of the first two columns stand in both header rows with the same text, even
        // while the first header row is hidden.
        for (long row = 0; row < kZoneListFixedRows; ++row) {
            EXPECT_EQ(Grid()->GetTextMatrix(row, 0), c.positionCaption);
            EXPECT_EQ(Grid()->GetTextMatrix(row, 1), c.channelCaption);
        }
        // Column 5 is hidden in layout 0, yet its header texts are there in both layouts.
        EXPECT_EQ(Grid()->GetTextMatrix(0, 5), "Frequency");
        EXPECT_EQ(Grid()->GetTextMatrix(1, 5), "RX");
    }
}

// In a ZQ-Trunk group the positions from the 17th on are greyed.
TEST_F(ZoneListPaneTest, AZqTrunkGroupGreysThePositionsFromThe17th) {
    for (const int kind : {4, 0}) {
        SCOPED_TRACE(kind);
        SetGroup01(kind, Channels(0, 20));
        Reopen();
        // Runs across the border: positions 14 and 15 are the 15th and 16th and stay white, 16 to
        // 19 turn grey. Kind 0 has the same 20 members and must stay white throughout. Column 0,
        // the position number, is not checked.
        for (int p = 14; p < 20; ++p) {
            const bool grey = kind == 4 && p >= 16;
            for (int column = 1; column < kZoneListColumns; ++column)
                EXPECT_EQ(CellSetting(6, p + kZoneListFixedRows, column).ToColor(),
                          grey ? 0xAAAAAAu : 0xFFFFFFu)
                    << p << " " << column;
        }
    }
}

TEST_F(ZoneListPaneTest, TheWidthsAreKeptAndAutoGridWidthSkipsTheNextSaveOnce) {
    SetGroup01(0, Channels(0, 3));
    Open();
    // Changes the grid only. The width reaches the profile when Reopen destroys the pane, and the
    // new pane reads it back from there. The text holds one number per column, each followed by a
    // comma, so column 3 is the fourth.
    SetWidth(3, 2000);
    Reopen();
    EXPECT_EQ(GetProfileString("ZoneList", "Grid_Width", ""), "480,480,480,2000,540,1200,1200,405,405,");
    EXPECT_EQ(Width(3), 2000);

    // "Auto Grid Width" saved fitted widths and set the flag: the next save
    // is skipped (and the flag cleared), so the refresh takes the fitted ones.
    WriteProfileString("ZoneList", "Grid_Width", "480,480,480,1700,540,1200,1200,405,405,");
    g_SkipGroupListWidthSave = 1;
    // The grid still has 2000 for column 3 while the profile says 1700. A save at the start of the
    // refresh would put 2000 back, so reading 1700 shows that it was skipped.
    pane.RefreshFromImage();
    EXPECT_EQ(g_SkipGroupListWidthSave, 0);
    EXPECT_EQ(Width(3), 1700);
    // With the flag cleared, destroying the pane saves again, so 1100 must replace 1700.
    SetWidth(3, 1100);
    pane.DestroyWindow();
    EXPECT_EQ(GetProfileString("ZoneList", "Grid_Width", ""), "480,480,480,1100,540,1200,1200,405,405,");
}

TEST_F(ZoneListPaneTest, AutoGridWidthFitsAPaneMadeOffScreenWithoutTouchingTheMainWindowsCell) {
    SetGroup01(0, Channels(0, 3));
    // Four values no pane has set, so that a save by the off-screen pane would show in the check
    // after DestroyWindow.
    host.cell = {4, 3, 2, 1};
    CZoneList hidden(image);
    // Called without Create or a parent from the test. The profile is new for each test, so a
    // width text that is not empty must come from this call.
    hidden.AutoFitColumns();
    EXPECT_NE(GetProfileString("ZoneList", "Grid_Width", ""), "");
    EXPECT_TRUE(host.help.empty());
    hidden.DestroyWindow();
    EXPECT_EQ(host.cell, (std::array<int, 4>{4, 3, 2, 1}));
}

TEST_F(ZoneListPaneTest, TheCurrentCellIsKeptForTheNextPane) {
    SetGroup01(0, Channels(0, 10));
    Open();
    // Grid row and column, header rows included. Reopen saves them to host.cell as the old pane
    // goes, and the new pane takes them from there.
    Grid()->SetRow(7);
    Grid()->SetCol(3);
    Reopen();
    EXPECT_EQ(host.cell[0], 7);
    EXPECT_EQ(host.cell[1], 3);
    EXPECT_EQ(Grid()->GetRow(), 7);
    EXPECT_EQ(Grid()->GetCol(), 3);

    // A saved row the next group does not have is not restored.
    SetGroup01(0, Channels(0, 3));
    // The old grid still stands on row 7 and saves it once more. Three members give no such row,
    // so the new pane starts on its first data row.
    Reopen();
    EXPECT_EQ(Grid()->GetRow(), kZoneListFixedRows);
}

class RecordingHelp : public HelpProvider {
public:
    // Knows one topic at a time, so the test decides whether the current cell has help.
    bool HasHelpTopic(int rid) const override { return rid == topic; }
    void ShowHelpContext(int rid, CWnd*) override { shown.push_back(rid); }
    int topic = 0;
    std::vector<int> shown;
};

TEST_F(ZoneListPaneTest, ACellReportsItsColumnAndF1OpensItsTopicOrThePanes) {
    RecordingHelp help;
    SetHelpProvider(&help);
    SetGroup01(0, {4, 8, 9});
    host.layout = 1;
    Open();
    // Opening the pane clears the help text once.
    EXPECT_EQ(host.helpCleared, 1);
    UserInput::Focus(Grid());
    // The second data row holds channel 8 of {4, 8, 9}, the number the information pane is given
    // below, counted from 0.
    Grid()->SetRow(kZoneListFixedRows + 1);
    Grid()->SetCol(3);
    UserInput::ProcessEvents();
    ASSERT_FALSE(host.help.empty());
    EXPECT_EQ(host.help.back(), MakeRid(3, 140, 1013));
    EXPECT_EQ(host.flags.back(), 1) << "the group list had the cell events last";
    EXPECT_EQ(host.infoChannels.back(), 8) << "the channel information pane shows the row's channel";

    // With topic still 0 the cell's own topic is unknown, so F1 opens the topic of the pane,
    // MakeRid(0, 140, 0). Once the cell's topic exists, the same key opens that one.
    UserInput::Key(Qt::Key_F1);
    help.topic = MakeRid(3, 140, 1013);
    UserInput::Key(Qt::Key_F1);
    EXPECT_EQ(help.shown, (std::vector<int>{MakeRid(0, 140, 0), MakeRid(3, 140, 1013)}));
    SetHelpProvider(nullptr);
}

TEST_F(ZoneListPaneTest, AssignedChannelsGoInAtTheFirstSelectedRow) {
    struct Case {
        const char* what;
        int kind;
        int firstRow; // position, 0-based
        std::vector<int> channels;
        std::vector<std::uint32_t> expected; // the first positions afterwards
        long selected;                       // the position selected afterwards
    };
    // The group keeps its size, so what is pushed past its end is lost: inserting 20 and 21 at
    // position 2 of ten drops channels 8 and 9. Afterwards the row behind the last inserted
    // channel is selected, here 2 + 2 = 4, or the first row when the insertion reached the last
    // position it may use.
    const Case cases[] = {
        {"conventional", 0, 2, {20, 21}, {0, 1, 20, 21, 2, 3, 4, 5, 6, 7}, 4},
        {"the last position takes one, and the first row is selected",
         0,
         9,
         {20, 21},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 20},
         0},
        {"ZQ-Trunk stops at the 16th position", 4, 15, {20, 21}, Channels(0, 15), 0},
    };
    MarkAllInUse();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetGroup01(c.kind, Channels(0, c.kind == 4 ? 20 : 10));
        Reopen();
        SelectPositions(c.firstRow, 2);
        pane.InsertChannelsAtSelection(c.channels.data(), static_cast<int>(c.channels.size()));
        for (std::size_t p = 0; p < c.expected.size(); ++p)
            EXPECT_EQ(GetZoneListEntry(image, 0, static_cast<int>(p)), c.expected[p]) << p;
        // Two rows were selected before; the insertion leaves just one.
        EXPECT_EQ(Grid()->GetSelectedRows(), 1);
        EXPECT_EQ(Grid()->GetSelectedRow(0), c.selected + kZoneListFixedRows);
    }
    // ZQ-Trunk: the 16th position took the first channel, the 17th on kept theirs.
    EXPECT_EQ(GetZoneListEntry(image, 0, 15), 20u);
    // Depends on the ZQ-Trunk case being the last of the list, as the image and the open pane
    // still hold its result. Channel 21 found no place, so position 16 keeps channel 16.
    EXPECT_EQ(GetZoneListEntry(image, 0, 16), 16u);
    EXPECT_EQ(Text(15, kZoneListChannelColumn), "21");
}

// The stored group/channel selection stays on its channel when the
// channels before it move down, and a group that gets its first member is
// in use again.
TEST_F(ZoneListPaneTest, TheStoredSelectionFollowsItsChannelAndTheGroupComesIntoUse) {
    MarkAllInUse();
    SetGroup01(0, {3, 4, 5, kEmpty});
    SetStoredSelection(image, 0, 2); // channel 5
    Open();
    SelectPositions(0, 1);
    const int channels[] = {20};
    // Turns {3, 4, 5, empty} into {20, 3, 4, 5}. The empty position is what falls off the end, so
    // channel 5 stays in the group and moves from position 2 to 3, and the stored position has to
    // move with it.
    pane.InsertChannelsAtSelection(channels, 1);
    EXPECT_EQ(GetStoredZone(image), 0);
    EXPECT_EQ(GetStoredPosition(image), 3u);
    EXPECT_EQ(GetSelectedChannel(image), 5u);

    SetGroup01(0, {kEmpty, kEmpty});
    // 1 marks the group as not in use, and the insertion must bring it back to 0. Written after
    // SetGroup01, so that setting up the group cannot change it again.
    SetZoneAllocation(image, 0, 1);
    Reopen();
    SelectPositions(0, 1);
    pane.InsertChannelsAtSelection(channels, 1);
    EXPECT_EQ(GetZoneAllocation(image, 0), 0u);
    // The group is now {20, empty} and the selection has moved on to position 1.
    EXPECT_TRUE(pane.IsSelectedRowEmpty()) << "the row after the inserted one holds nothing";
}

TEST_F(ZoneListPaneTest, PrintsItsTitleAndTheNotImplementedNote) {
    SetGroup01(0, Channels(0, 3));
    Open();
    std::string html;
    pane.GetHtml(html, image, nullptr, false);
    // A search backwards from index 0 can match only at the very start, so 0 means the text begins
    // with this paragraph.
    EXPECT_EQ(html.rfind("<p></p>", 0), 0u);
    EXPECT_NE(html.find("!!Not Implemented!!"), std::string::npos);
}

} // namespace
