// The group allocation dialog run modally on an image copy as the main
// frame runs it: the layout by radio, a load and save that keeps the image,
// the member-count rules with their questions, the OK checks, Delete, tags
// shared by several groups, the print and a picture.
#include "groups/allocation/CZoneAllocationDlg.h"

#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneQueries.h"
#include "data/image/RadioImageHolder.h"
#include "platform/grid/FlexGrid.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/Screenshot.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "share/language/StringResources.h"
#include "share/program/XmlProfile.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/language/StringResourceLoader.h"

#include "support/TempDir.h"

#include <cstring>
#include <functional>
#include <vector>

namespace {

// Marks a place in a member list that counts as a member but holds no channel. Channel numbers in
// the image start at 0, so 0 could not serve for this.
constexpr std::uint32_t kEmpty = 0xFFFF;
// Shown when a typed member count does not fit; the count then goes back to its former value.
const std::string kOverMaxCh = "Over Max CH !\nReduce total of CH Count under Max CH.";
// Shown when OK finds too many members and there is no Not Used group whose count could be given
// up.
const std::string kTotalError = "CH Count Error!\nReduce total of CH Count to Max CH.";
// Asked when the counts total too much but a Not Used group still holds some. Its OK empties those
// groups, its Cancel leaves the dialog open.
const std::string kEraseQuestion =
    "CH Count Error!\nTotal of CH Count is over than Max CH.\nWould you like to erase "
    "CH count about \"Not Used\" Group automatically?";

// Each group takes four columns and a gap column, after one leading column. Group index 0 has
// columns 1 to 4, index 2 has 11 to 14, and index 31 has 156 to 159.
long ListCol(int group) {
    return AllocationColumn(group, AllocationPart::ListNo);
}
long TagCol(int group) {
    return AllocationColumn(group, AllocationPart::Tag);
}
long ScanCol(int group) {
    return AllocationColumn(group, AllocationPart::Scan);
}
// Positions count from 0 within the group, so Row(0) is the first member's row below the heading
// rows.
long Row(int position) {
    return AllocationMemberRow(position);
}

class ZoneAllocationDlgTest : public WindowTest {
protected:
    void SetUp() override {
        CVSFlexGrid::RegisterControlClass();
        ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
        InstallStringResourceLoader();
        SetProfilePath(temp.File("hs730.xml"));
        ResetRadioImage(image);
        // The holder keeps the tag buffer apart from the image bytes, so it is given a known
        // content of its own. The load and save test compares both.
        std::memset(holder.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        // The usual radio of these tests: 32 groups, 1024 channels, display type 5 and selector 0.
        SetRadio(32, 1024, 5, 0);
        // A 0 bit marks a channel as in use. A test sets 1 for a channel that must be refused as a
        // member.
        for (int c = 0; c < 1024; ++c)
            SetChAllocBit(image, c, 0);
        for (int g = 0; g < 32; ++g) {
            // Only group 1 starts as Used, and all the lists are empty.
            SetGroup(g, {}, g != 0);
            SetZoneTagText(g, image, "GRP" + std::to_string(g + 1));
        }
    }
    void TearDown() override {
        // The string loader is installed for the whole program, so it is taken out again along
        // with the profile path.
        SetStringResourceLoader({});
        SetProfilePath("");
        WindowTest::TearDown();
    }

    // These four values decide which rows and columns the dialog shows and how many members fit.
    // They must be in the image before the dialog is run.
    void SetRadio(int groups, int channels, int display, int selector) {
        SetRadioInfoMaxGroup(image, static_cast<std::uint32_t>(groups));
        WriteStoredField(kField_RadioInfoMaxCh, image->bytes, static_cast<std::uint32_t>(channels));
        WriteStoredField(kField_RadioInfoDisplayType, image->bytes, static_cast<std::uint32_t>(display));
        WriteStoredField(kField_RadioInfoChSelector, image->bytes, static_cast<std::uint32_t>(selector));
    }
    // Lays the groups' member lists out anew from their counts: group g's
    // entries at its start, every member scanned, no PRI-2.
    void SetGroup(int group, const std::vector<std::uint32_t>& members, bool notUsed = false) {
        // The groups share one list of 1024 entries, each starting where the counts before it end.
        // Changing one count therefore moves every later group, so all the lists are read with the
        // old counts before anything is written.
        std::vector<std::vector<std::uint32_t>> lists(32);
        for (int g = 0; g < 32; ++g)
            for (int j = 0; j < GetZoneChannelCount(g, image); ++j)
                lists[static_cast<std::size_t>(g)].push_back(GetZoneListEntry(image, g, j));
        lists[static_cast<std::size_t>(group)] = members;
        // Runs over the shared list. With counts of 3 and 2, the entries of the third group begin
        // at 5.
        int p = 0;
        for (int g = 0; g < 32; ++g) {
            SetZoneMemberCount(image, g,
                               static_cast<std::uint32_t>(lists[static_cast<std::size_t>(g)].size()));
            for (std::uint32_t c : lists[static_cast<std::size_t>(g)]) {
                WriteStoredField(kField_ChListEntry, image->bytes, c, static_cast<std::uint32_t>(p));
                // The scan bit belongs to the list position and not to the channel, and 0 means
                // scanned. Each call clears it for all members, so tests set their own scan bits
                // after the last SetGroup.
                SetScanAllocBit(image, p++, 0);
            }
        }
        // The rest of the list is cleared, so that entries of an earlier, longer layout do not
        // turn up when a count grows.
        for (; p < 1024; ++p)
            WriteStoredField(kField_ChListEntry, image->bytes, kEmpty, static_cast<std::uint32_t>(p));
        // 1 stands for Not Used and 0 for Used.
        SetZoneAllocation(image, group, notUsed ? 1u : 0u);
        // PRI-2 is counted from the group's own start, so the other groups' marks stay right when
        // their lists move.
        SetZonePri2Position(image, group, kNoPosition);
        SetZoneStatus(image, group, 0);
    }
    // Returns the entries as stored: channel numbers from 0, and kEmpty for places without a
    // channel.
    std::vector<std::uint32_t> Members(int group) {
        std::vector<std::uint32_t> members;
        for (int j = 0; j < GetZoneChannelCount(group, image); ++j)
            members.push_back(GetZoneListEntry(image, group, j));
        return members;
    }

    INT_PTR Run(const std::function<void(CZoneAllocationDlg&)>& user) {
        CZoneAllocationDlg dialog(image);
        // Set up before DoModal, which blocks until the handler has ended the dialog. The derived
        // dialog is passed on so that handlers reach its grid, editor and model.
        modal.Expect(CZoneAllocationDlg::IDD, [&](CDialog&) { user(dialog); });
        return dialog.DoModal();
    }
    static void GoTo(CZoneAllocationDlg& dialog, long row, long column) {
        UserInput::Focus(dialog.Grid());
        dialog.Grid()->SetRow(row);
        dialog.Grid()->SetCol(column);
    }
    // Types a cell's new text as a user does: Enter opens the editor on the
    // cell, the text replaces its contents and Enter stores it.
    static void TypeInto(CZoneAllocationDlg& dialog, long row, long column, const std::string& text) {
        GoTo(dialog, row, column);
        UserInput::Key(Qt::Key_Return);
        // A cell that refuses editing stops the helper here; otherwise the text would be typed
        // with no editor to take it.
        ASSERT_NE(dialog.Grid()->GetEditWindow(), nullptr) << "no editor on " << row << "," << column;
        // Selects the old contents, with a length well above that of a cell's text, so that typing
        // replaces them. Without it "10" would be added to the count already there.
        dialog.Grid()->SetEditSelStart(0);
        dialog.Grid()->SetEditSelLength(100);
        UserInput::TypeAtCaret(text);
        UserInput::Key(Qt::Key_Return);
    }
    // The text goes to the cell without an editor being opened. The rules differ by path: a typed
    // count that is too large is refused with a message, a pasted one is cut silently.
    static void PasteInto(CZoneAllocationDlg& dialog, long row, long column, const std::string& text) {
        GoTo(dialog, row, column);
        CopyTextToClipboard(&dialog, text);
        UserInput::Key(Qt::Key_V, Qt::ControlModifier);
    }
    static std::string Cell(CZoneAllocationDlg& dialog, long row, long column) {
        return dialog.Grid()->GetTextMatrix(row, column);
    }
    static void Press(CZoneAllocationDlg& dialog, int button) { UserInput::Click(dialog.GetDlgItem(button)); }
    // The texts of the message boxes shown since the last call.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        const std::vector<MessageBoxRequest> records = messageBoxes.Records();
        for (std::size_t i = m_messagesSeen; i < records.size(); ++i)
            texts.push_back(records[i].text);
        m_messagesSeen = records.size();
        return texts;
    }
    std::size_t m_messagesSeen = 0;

    TempDir temp;
    RadioImageHolder holder;
    // Must stay below holder, since members are initialised in the order of declaration and this
    // one calls it.
    RadioDataImage* image = holder.Image();
};

TEST_F(ZoneAllocationDlgTest, TheLayoutFollowsTheGroupCountChannelCountAndDisplay) {
    struct Case {
        const char* name;
        int groups, channels, display, selector;
        std::vector<long> hiddenRows, shownRows, hiddenCols, shownCols;
    };
    // Rows are tested on both sides of a limit. With 512 channels Row(511) is the last one shown
    // and Row(512) is hidden; with display 0 and selector 3 the limit lies between Row(15) and
    // Row(16).
    const Case cases[] = {
        {"3 groups", 3, 1024, 5, 0, {}, {}, {15, 16, 160}, {1, 4, 11, 14}},
        {"512 channels", 32, 512, 5, 0, {Row(512), Row(1023)}, {Row(511)}, {}, {156, 159}},
        {"display 0, selector 3", 32, 1024, 0, 3, {Row(16), Row(500)}, {Row(15)}, {}, {}},
        {"display 0", 32, 1024, 0, 0, {2, 3, 6, Row(512)}, {1, 4, 5, 7, Row(16), Row(511)}, {}, {}},
        {"display 5", 32, 1024, 5, 0, {3}, {1, 2, 4, 5, 6, 7, Row(511)}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRadio(c.groups, c.channels, c.display, c.selector);
        Run([&](CZoneAllocationDlg& dialog) {
            FlexGrid* grid = dialog.Grid()->GetControl();
            for (long row : c.hiddenRows)
                EXPECT_TRUE(grid->RowHidden(static_cast<int>(row))) << "row " << row;
            for (long row : c.shownRows)
                EXPECT_FALSE(grid->RowHidden(static_cast<int>(row))) << "row " << row;
            for (long col : c.hiddenCols)
                EXPECT_TRUE(grid->ColHidden(static_cast<int>(col))) << "column " << col;
            for (long col : c.shownCols)
                EXPECT_FALSE(grid->ColHidden(static_cast<int>(col))) << "column " << col;
            if (c.groups == 3) {
                EXPECT_EQ(Cell(dialog, 0, 1), "Group 01");
                // Asked from column 2, in the middle of group 1's heading, the merged range must
                // still begin at column 1.
                const GridRange header = grid->MergedRange(0, 2);
                EXPECT_EQ(header.col1, 1);
                // The range may take in the gap column too, which is why that column's width has
                // to be 0.
                EXPECT_GE(header.col2, 4);
                EXPECT_EQ(grid->ColWidth(5), 0) << "the gap column adds nothing to the span";
            }
            Press(dialog, CZoneAllocationDlg::kCancelButton);
        });
    }
}

// OK writes the grid's data back, so an untouched image must come out the same. The image holds
// the values most easily lost on the way: kinds, a PRI-2 mark, an unscanned member and a group
// scan value.
TEST_F(ZoneAllocationDlgTest, LoadThenOkKeepsAConsistentImageByteForByteKindsIncluded) {
    SetRadio(4, 1024, 5, 0);
    for (int c = 0; c < 8; ++c)
        WriteChannelTag(image, c, "CH" + std::to_string(c));
    SetGroup(0, {0, 1, 2});
    SetGroup(1, {3, 4});
    SetGroup(2, {5, 6, 7});
    SetZoneStatus(image, 1, 1); // LTR
    SetZoneStatus(image, 2, 6); // Digital Search
    SetZonePri2Position(image, 2, 1);
    // List position 4 is the second member of group 2: group 1 fills positions 0 to 2, group 2
    // fills 3 and 4.
    SetScanAllocBit(image, 4, 1);
    WriteStoredField(kField_ZoneGroupScan, image->bytes, 1, 1);
    // Copied after the last change to the image, so any difference found later comes from the
    // dialog.
    const RadioImageHolder before(holder);
    const INT_PTR result = Run([&](CZoneAllocationDlg& dialog) {
        EXPECT_EQ(Cell(dialog, kAllocationKindRow, ListCol(1)), " ")
            << "a kind without a label shows a blank";
        // The image counts channels from 0 and the grid from 1, so group 3's second member,
        // channel 6, shows as 7. Its tag is padded to eight characters.
        EXPECT_EQ(Cell(dialog, Row(1), ListCol(2)), "7");
        EXPECT_EQ(Cell(dialog, Row(1), TagCol(2)), "CH6     ");
        Press(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(GetZoneStatus(image, 1), 1u);
    EXPECT_EQ(GetZoneStatus(image, 2), 6u);
    EXPECT_EQ(std::memcmp(before.Image()->bytes, image->bytes, sizeof(image->bytes)), 0);
    EXPECT_EQ(std::memcmp(before.Tags()->bytes, holder.Tags()->bytes, TagDataBuffer::kSize), 0);
}

// A radio of display type 0 holds at most 16 members in a group, and never
// more than the channels the other groups leave free.
TEST_F(ZoneAllocationDlgTest, ATypedCountIsKeptWithinTheFreeChannelsAndSixteenMembers) {
    struct Case {
        int othersCount;
        const char* typed;
        int expected;
        bool refused;
    };
    // The radio has 40 channels. With 20 in the other group 20 are free, so the limit of 16
    // decides and 17 is refused. With 28 only 12 are free, so 13 is refused. A refused count goes
    // back to 1.
    const Case cases[] = {
        {20, "16", 16, false}, {20, "17", 1, true}, {28, "12", 12, false}, {28, "13", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SetRadio(2, 40, 0, 0);
        std::vector<std::uint32_t> others;
        for (int i = 0; i < c.othersCount; ++i)
            others.push_back(static_cast<std::uint32_t>(i));
        SetGroup(0, others);
        SetGroup(1, {30});
        Messages();
        if (c.refused)
            messageBoxes.Answer(IDOK);
        const INT_PTR result = Run([&](CZoneAllocationDlg& dialog) {
            // The row is hidden on this radio: the count arrives as an edit of the cell.
            dialog.Grid()->SetTextMatrix(kAllocationCountRow, ListCol(1), c.typed);
            // Stands for what the grid reports after an edit. The reload then fills the cell from
            // the model, so the check sees the accepted count and not the text just written.
            dialog.Editor()->OnCellEdited(kAllocationCountRow, ListCol(1));
            dialog.ReloadGrid();
            EXPECT_EQ(Cell(dialog, kAllocationCountRow, ListCol(1)), std::to_string(c.expected));
            Press(dialog, IDOK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(GetZoneChannelCount(1, image), c.expected);
        EXPECT_EQ(GetZoneListEntry(image, 1, 0), 30u) << "the member stays";
        EXPECT_EQ(Messages(), c.refused ? std::vector<std::string>{kOverMaxCh} : std::vector<std::string>{});
    }
}

// The counts are 4, 4, 4 and 3 on a radio of 20 channels. Typing 10 for group 1 would make 21, so
// the question comes up; once the two Not Used counts are erased, 13 remain and group 4 moves from
// position 12 to 10.
TEST_F(ZoneAllocationDlgTest, ErasingTheNotUsedCountsMovesTheLaterGroupsUpWithTheirMarks) {
    SetRadio(4, 20, 5, 0);
    SetGroup(0, {0, 1, 2, 3});
    SetGroup(1, {kEmpty, kEmpty, kEmpty, kEmpty}, true);
    SetGroup(2, {kEmpty, kEmpty, kEmpty, kEmpty}, true);
    SetGroup(3, {10, 11, 12});
    SetScanAllocBit(image, 13, 1); // group 4's second member is not scanned
    SetZonePri2Position(image, 3, 2);
    messageBoxes.Answer(IDOK);
    Run([&](CZoneAllocationDlg& dialog) {
        TypeInto(dialog, kAllocationCountRow, ListCol(0), "10");
        EXPECT_EQ(Cell(dialog, kAllocationCountRow, ListCol(1)), "0");
        // Channel 10 in the image is shown as 11.
        EXPECT_EQ(Cell(dialog, Row(0), ListCol(3)), "11");
        Press(dialog, IDOK);
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{kEraseQuestion});
    EXPECT_EQ(GetZoneChannelCount(0, image), 10);
    EXPECT_EQ(GetZoneChannelCount(1, image), 0);
    EXPECT_EQ(GetZoneChannelCount(2, image), 0);
    EXPECT_EQ(GetZoneListStart(3, image), 10) << "group 4 follows group 1 directly";
    EXPECT_EQ(Members(3), (std::vector<std::uint32_t>{10, 11, 12}));
    EXPECT_EQ(GetScanAllocBit(image, 10), 0);
    // The unscanned mark moved with its member from position 13 to 11, and its neighbours stay
    // scanned.
    EXPECT_EQ(GetScanAllocBit(image, 11), 1);
    EXPECT_EQ(GetScanAllocBit(image, 12), 0);
    // The PRI-2 place is relative to the group, so its number does not change when the group
    // moves.
    EXPECT_EQ(GetZonePri2Position(image, 3), 2u);
}

// Of 40 channels 10 are taken, so a pasted 40 becomes 30. On display type 0 the limit of 16
// members cuts it further.
TEST_F(ZoneAllocationDlgTest, APastedCountIsCutToWhatIsFreeWithoutAMessage) {
    for (const auto& [display, count] : {std::pair{5, 30}, std::pair{0, 16}}) {
        SCOPED_TRACE(display);
        // A structured binding cannot portably be captured by a lambda before C++20, so the count
        // is copied into a plain variable.
        const int expected = count;
        SetRadio(2, 40, display, 0);
        SetGroup(0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        SetGroup(1, {20});
        Run([&](CZoneAllocationDlg& dialog) {
            PasteInto(dialog, kAllocationCountRow, ListCol(1), "40");
            EXPECT_EQ(Cell(dialog, kAllocationCountRow, ListCol(1)), std::to_string(expected));
            Press(dialog, IDOK);
        });
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(GetZoneChannelCount(1, image), expected);
    }
}

// With one group the count is simply cut, here from 50 to 40. With more groups the totals are 30 +
// 20 + 1 = 51 against 40 channels: OK then asks if a Not Used group holds a count, and otherwise
// only warns.
TEST_F(ZoneAllocationDlgTest, OkWithTooManyMembersFixesAsksOrWarns) {
    struct Case {
        const char* name;
        int groups;
        bool notUsedGroup;
        int answer;
        INT_PTR result;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"one group", 1, false, 0, IDOK, {}},
        {"Not Used group, Cancel", 3, true, IDCANCEL, IDCANCEL, {kEraseQuestion}},
        {"no Not Used group", 3, false, IDOK, IDCANCEL, {kTotalError}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRadio(c.groups, 40, 5, 0);
        // Empties the three groups first, since a case would otherwise lay out its lists on top of
        // the previous one's counts.
        for (int g = 0; g < 3; ++g)
            SetGroup(g, {});
        std::vector<std::uint32_t> many(30, 1);
        SetGroup(0, many);
        if (c.groups > 1) {
            SetGroup(1, std::vector<std::uint32_t>(20, 2));
            SetGroup(2, {c.notUsedGroup ? kEmpty : 3u}, c.notUsedGroup);
        }
        // Raises the count of the single group to 50 although only 30 entries were laid out. The
        // other cases keep the 30 they already have.
        SetZoneMemberCount(image, 0, c.groups == 1 ? 50 : 30);
        Messages();
        if (c.answer)
            messageBoxes.Answer(c.answer);
        // A dialog OK leaves open ends by Cancel.
        const INT_PTR result = Run([&](CZoneAllocationDlg& dialog) {
            Press(dialog, IDOK);
            if (c.result == IDCANCEL)
                Press(dialog, CZoneAllocationDlg::kCancelButton);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(Messages(), c.messages);
        // Only the single group is corrected without a question, so only there is the new count
        // checked.
        if (c.groups == 1) {
            EXPECT_EQ(GetZoneChannelCount(0, image), 40);
        }
    }
}

// Counts that add up past the channel list never reach beyond it.
TEST_F(ZoneAllocationDlgTest, CountsTotallingMoreThanTheListWriteNothingPastIt) {
    SetRadio(3, 1024, 5, 0);
    // Fills the whole list with real, scanned members, so a wrong write has something to disturb.
    for (int p = 0; p < 1024; ++p) {
        WriteStoredField(kField_ChListEntry, image->bytes, static_cast<std::uint32_t>(p % 100),
                         static_cast<std::uint32_t>(p));
        SetScanAllocBit(image, p, 0);
    }
    // Three counts of 500 make 1500. The third group would start at 1000 and run to 1499, well
    // past the last entry at 1023.
    SetZoneMemberCount(image, 0, 500);
    SetZoneMemberCount(image, 1, 500);
    SetZoneMemberCount(image, 2, 500);
    const RadioImageHolder before(holder);
    messageBoxes.Answer(IDOK);
    Run([&](CZoneAllocationDlg& dialog) {
        Press(dialog, IDOK);
        // The warning leaves the dialog open, so Cancel has to end it.
        Press(dialog, CZoneAllocationDlg::kCancelButton);
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{kTotalError});
    // What follows the scan bits up to the channel records (whose tag slots
    // reading a tag may fill).
    constexpr std::size_t kPastScanBits = 124864;
    constexpr std::size_t kChannelRecords = 126432;
    EXPECT_EQ(std::memcmp(before.Image()->bytes + kPastScanBits, image->bytes + kPastScanBits,
                          kChannelRecords - kPastScanBits),
              0);
    // The 128 bytes hold 1024 bits, one for each channel. They are compared as well, to catch a
    // write in front of the list.
    EXPECT_EQ(std::memcmp(before.Image()->bytes + 122560, image->bytes + 122560, 128), 0)
        << "the channel allocation bits before the list";
}

// Delete takes channel 7 out of group 1 only: 8 and 9 move up, the freed place goes to the end and
// the count stays 4. The same channel remains a member of group 2.
TEST_F(ZoneAllocationDlgTest, DeleteMovesTheMembersUpAndATagShowsInEveryUsedGroup) {
    SetRadio(3, 1024, 5, 0);
    WriteChannelTag(image, 7, "OLD");
    SetGroup(0, {4, 7, 8, 9});
    SetGroup(1, {7, 1});
    SetGroup(2, {2});
    Run([&](CZoneAllocationDlg& dialog) {
        GoTo(dialog, Row(1), ListCol(0));
        UserInput::Key(Qt::Key_Delete);
        // Channel 8 now stands in the row of the deleted member and shows as 9.
        EXPECT_EQ(Cell(dialog, Row(1), ListCol(0)), "9");
        EXPECT_EQ(Cell(dialog, Row(2), ListCol(0)), "10");
        EXPECT_EQ(Cell(dialog, Row(3), ListCol(0)), "");
        EXPECT_EQ(Cell(dialog, kAllocationCountRow, ListCol(0)), "4");
        // The model also tracks where each channel is placed. After the deletion channel 7 has one
        // place left: group index 1, position 0.
        EXPECT_EQ(dialog.Model()->Placements(7), (std::vector<regist_loc>{{1, 0}}));
        TypeInto(dialog, Row(0), TagCol(1), "NEW");
        EXPECT_EQ(Cell(dialog, Row(0), TagCol(1)), "NEW     ");
        Press(dialog, IDOK);
    });
    EXPECT_EQ(Members(0), (std::vector<std::uint32_t>{4, 8, 9, kEmpty}));
    EXPECT_EQ(Members(1), (std::vector<std::uint32_t>{7, 1}));
    EXPECT_EQ(Members(2), (std::vector<std::uint32_t>{2}));
    // The tag was typed in group 2's row but belongs to the channel, so it is read back by channel
    // number.
    EXPECT_EQ(ReadChannelTag(image, 7), "NEW     ");
}

// Channel 7 is listed in three groups. Editing its tag in one must refresh the cell in the other
// Used group, while the Not Used group keeps its tag cell blank even though the channel is in its
// list.
TEST_F(ZoneAllocationDlgTest, ATagEditedInOneGroupShowsInTheOther) {
    SetRadio(3, 1024, 5, 0);
    SetGroup(0, {4, 7});
    SetGroup(1, {7});
    SetGroup(2, {7}, true);
    Run([&](CZoneAllocationDlg& dialog) {
        TypeInto(dialog, Row(1), TagCol(0), "BOTH");
        EXPECT_EQ(Cell(dialog, Row(0), TagCol(1)), "BOTH    ");
        EXPECT_EQ(Cell(dialog, Row(0), TagCol(2)), "") << "a Not Used group shows no tags";
        Press(dialog, CZoneAllocationDlg::kCancelButton);
    });
}

TEST_F(ZoneAllocationDlgTest, TypedMembersAndMarksGoIntoTheCopyAtOnce) {
    SetRadio(3, 100, 5, 0);
    SetGroup(0, {0, 1, 2});
    SetGroup(1, {kEmpty, kEmpty}, true);
    SetChAllocBit(image, 50, 1); // channel 51 is not in use
    Run([&](CZoneAllocationDlg& dialog) {
        struct Typed {
            const char* text;
            const char* shown;
        };
        // Channels are typed from 1. With 100 channels 0 and 101 are out of range, and 51 is
        // marked as not in use; each leaves the cell blank. 5 is accepted and stored as channel 4.
        for (const Typed& t : {Typed{"0", ""}, Typed{"101", ""}, Typed{"51", ""}, Typed{"5", "5"}}) {
            TypeInto(dialog, Row(0), ListCol(1), t.text);
            EXPECT_EQ(Cell(dialog, Row(0), ListCol(1)), t.shown) << t.text;
        }
        // Read while the dialog is still open: the member and the change to Used are in the image
        // before OK.
        EXPECT_EQ(GetZoneAllocation(image, 1), 0u) << "a member makes the group Used";
        EXPECT_EQ(GetZoneListEntry(image, 1, 0), 4u);
        // Space on another member moves the single PRI-2 mark there, and Space on the marked
        // member takes it away.
        GoTo(dialog, Row(2), AllocationColumn(0, AllocationPart::Pri2));
        UserInput::Key(Qt::Key_Space);
        EXPECT_EQ(GetZonePri2Position(image, 0), 2u);
        GoTo(dialog, Row(1), AllocationColumn(0, AllocationPart::Pri2));
        UserInput::Key(Qt::Key_Space);
        EXPECT_EQ(GetZonePri2Position(image, 0), 1u) << "one PRI-2 member a group";
        UserInput::Key(Qt::Key_Space);
        EXPECT_EQ(GetZonePri2Position(image, 0), kNoPosition);
        // Only the texts the cell itself shows are taken: "x" changes nothing, while "-" turns the
        // scan off and so sets the bit.
        PasteInto(dialog, Row(1), ScanCol(0), "x");
        EXPECT_EQ(GetScanAllocBit(image, 1), 0);
        PasteInto(dialog, Row(1), ScanCol(0), "-");
        EXPECT_EQ(GetScanAllocBit(image, 1), 1);
        GoTo(dialog, kAllocationUsedRow, ListCol(0));
        UserInput::Key(Qt::Key_Space);
        EXPECT_EQ(Cell(dialog, kAllocationUsedRow, ListCol(0)), "Used") << "group 01 is always Used";
        GoTo(dialog, kAllocationUsedRow, ListCol(1));
        // Switching the group back to Not Used undoes the effect of the member typed above: both
        // places become empty again, but the two places themselves are kept.
        UserInput::Key(Qt::Key_Space);
        EXPECT_EQ(Cell(dialog, kAllocationUsedRow, ListCol(1)), "Not Used");
        EXPECT_EQ(Cell(dialog, Row(0), ListCol(1)), "") << "Not Used empties the members";
        EXPECT_EQ(Cell(dialog, kAllocationCountRow, ListCol(1)), "2") << "the count stays";
        Press(dialog, IDOK);
    });
    EXPECT_EQ(GetZoneAllocation(image, 1), 1u);
    EXPECT_EQ(Members(1), (std::vector<std::uint32_t>{kEmpty, kEmpty}));
}

// Groups 3, 5 and 8 are Not Used, which leaves 1, 2, 4, 6 and 7 to print: three on the first page
// and two on the second. Each group takes 33% of the width, hence 99% and 66%.
TEST_F(ZoneAllocationDlgTest, PrintsUpToThreeUsedGroupsAPage) {
    SetRadio(8, 1024, 5, 0);
    for (int g = 0; g < 8; ++g)
        SetGroup(g, {static_cast<std::uint32_t>(g)}, g == 2 || g == 4 || g == 7);
    SetGroup(0, {0, 1, 2});
    // Ten members make this the longest group of the first page, so it sets the number of rows
    // there.
    SetGroup(1, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    SetZoneTagText(1, image, "<B>"); // '&' is no tag character
    // Value 0 for group 1 switches its Group Scan on, which prints as v.
    WriteStoredField(kField_ZoneGroupScan, image->bytes, 0, 0);
    auto dialog = std::make_unique<CZoneAllocationDlg>(image);
    std::string first;
    std::string second;
    bool more = false;
    dialog->GetHtml(first, image, &more, true);
    EXPECT_TRUE(more);
    // The last argument is true only for the first page. The same dialog object must be used for
    // the second, since it continues after the groups already printed.
    dialog->GetHtml(second, image, &more, false);
    EXPECT_FALSE(more);
    EXPECT_NE(first.find("<table width=\"99%\">"), std::string::npos) << first;
    EXPECT_NE(first.find("<th colspan=\"4\">Group 04</th>"), std::string::npos);
    EXPECT_NE(second.find("<table width=\"66%\">"), std::string::npos) << second;
    EXPECT_NE(second.find("Group 06"), std::string::npos);
    EXPECT_NE(second.find("Group 07"), std::string::npos);
    EXPECT_EQ(second.find("Group 08"), std::string::npos) << "Not Used groups are not printed";
    EXPECT_NE(first.find("<th colspan=\"4\">&lt;B&gt;     </th>"), std::string::npos) << "the tag escaped";
    EXPECT_NE(first.find("<th colspan=\"4\">v</th>\n<th colspan=\"4\">-</th>"), std::string::npos)
        << "Group Scan on prints v, off -";
    // Row 10 has no member of group 1, which ends after three, so its four cells print a dash.
    // Group 2's tenth member is channel 19, printed as 20.
    EXPECT_NE(first.find("<td>No.10</td>\n<td>-</td>\n<td>-</td>\n<td>-</td>\n<td>-</td>\n<td>20</td>"),
              std::string::npos)
        << "the shorter group's extra rows print -";
    // No eleventh row, as no group on this page has more than ten members.
    EXPECT_EQ(first.find("No.11<"), std::string::npos);
    dialog->DestroyWindow();
}

TEST_F(ZoneAllocationDlgTest, PictureOfFourGroupsOfMixedCounts) {
    SetRadio(4, 1024, 5, 0);
    for (int c = 0; c < 12; ++c)
        WriteChannelTag(image, c, "CH " + std::to_string(c + 1));
    SetGroup(0, {0, 1, 2, 3, 4});
    // A count of 2 with one empty place, so the picture also shows a member row without a channel.
    SetGroup(1, {5, kEmpty});
    SetGroup(2, {}, true);
    // Channels 0 and 1 are members of group 1 as well, so their tags appear twice in the picture.
    SetGroup(3, {6, 7, 8, 9, 10, 11, 0, 1});
    SetZonePri2Position(image, 3, 2);
    // List position 1 is group 1's second member, which is shown as not scanned.
    SetScanAllocBit(image, 1, 1);
    Run([&](CZoneAllocationDlg& dialog) {
        GoTo(dialog, Row(1), TagCol(0));
        UserInput::ProcessEvents();
        EXPECT_TRUE(Screenshot::Save(&dialog, ::testing::TempDir() + "group_allocation.png"));
        Press(dialog, CZoneAllocationDlg::kCancelButton);
    });
}

} // namespace
