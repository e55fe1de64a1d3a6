// Editing the group list: List numbers typed and pasted, the column
// actions, Insert, Delete, the sixteen-position limit, dragging rows and
// channels, pastes into the check columns, the keys and the context menu,
// each checked against the image's bytes.
#include "ZoneListFixture.h"

#include "channels/pane/ChannelDragState.h"
#include "channels/rows/ChannelFrequencyChecks.h"
#include "data/channels/ChannelRecord.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneQueries.h"
#include "platform/grid/FlexGrid.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/messages/Clipboard.h"
#include "platform/win/testing/Screenshot.h"

#include <QTest>
#include <QWidget>
#include <functional>

namespace {

// The channel list: one 16-bit entry for each position, holding a channel index counted from 0. A
// group's positions are consecutive, beginning at the entry GetZoneListStart gives.
constexpr std::size_t kChannelList = 122688;
// Group 01's record. Bit 0 of its first byte marks the group unused, and the word at offset 2
// holds the PRI-2 position.
constexpr std::size_t kGroupRecords = 122048;
// Channel records of 64 bytes. In the first word, bits 2 and 3 are the width and bit 4 is Tx
// inhibit; the receive frequency in Hz is at offset 12.
constexpr std::size_t kChannelRecords = 126432;
// Setting 0x10 in this byte limits a conventional group to sixteen usable positions, as
// SixteenPositionsAtMost shows.
constexpr std::size_t kSixteenMemberByte = 4768;
// An entry without a channel; in the PRI-2 word it means that no position is marked.
constexpr std::uint32_t kEmpty = 0xFFFF;

class ZoneListEditingTest : public ZoneListFixture {
protected:
    void SetUp() override {
        ZoneListFixture::SetUp();
        MarkAllInUse();
        // The allocation bit is inverted: 1 means not in use. Index 7 is the channel shown as 8,
        // so typing or pasting "8" must be refused in tests that keep this setting.
        SetChAllocBit(image, 7, 1); // channel 8 is not in use
    }
    // Group 01 with ten positions: channels 0-9 (or empty ones) and PRI-2 none.
    void OpenTenPositions(bool empty = false) {
        // Channel k sits at position k, which makes every later shift readable from the entries.
        // Callers destroy an open pane first, because Open makes a new one.
        std::vector<std::uint32_t> members;
        for (std::uint32_t k = 0; k < 10; ++k)
            members.push_back(empty ? kEmpty : k);
        SetGroup01(0, members);
        Word(kGroupRecords + 2) = kEmpty;
        // The unused bit has to agree with the members: 1 for a group of empty positions, 0
        // otherwise. It is written before Open so that the pane loads a consistent group.
        SetZoneAllocation(image, 0, empty ? 1 : 0);
        Open();
    }
    // Reads a word, low byte first. Overload choice goes by constness: const helpers such as Entry
    // and Pri2 get this one, while a test body calling Word directly gets the writable form below.
    std::uint16_t Word(std::size_t offset) const {
        return static_cast<std::uint16_t>(image->bytes[offset] | image->bytes[offset + 1] << 8);
    }
    // Stands for a word in the image so that a test can write Word(offset) = value. It stores the
    // low 16 bits, low byte first, and cannot be read back as a number.
    struct WordRef {
        std::uint8_t* bytes;
        void operator=(std::uint32_t value) {
            bytes[0] = static_cast<std::uint8_t>(value);
            bytes[1] = static_cast<std::uint8_t>(value >> 8);
        }
    };
    WordRef Word(std::size_t offset) { return WordRef{image->bytes + offset}; }
    // The channel-list entry of position p of group 01, from the bytes.
    std::uint16_t Entry(int position) const {
        // The group's start counts entries, not bytes, hence the doubling. It is read from the
        // image on each call.
        return Word(kChannelList + 2 * static_cast<std::size_t>(GetZoneListStart(0, image) + position));
    }
    std::uint16_t Pri2() const { return Word(kGroupRecords + 2); }
    bool UnusedBit() const { return (image->bytes[kGroupRecords] & 1) != 0; }
    std::uint16_t ChannelWord0(int channel) const {
        return Word(kChannelRecords + 64 * static_cast<std::size_t>(channel));
    }
    // The four bytes are joined low byte first. The top one is widened to unsigned before the
    // shift, since a value of 0x80 or more would not fit a signed int.
    std::uint32_t RxHz(int channel) const {
        const std::uint8_t* b = image->bytes + kChannelRecords + 64 * static_cast<std::size_t>(channel) + 12;
        return b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    }
    // Gives the grid the focus and makes one cell current, so that the keys sent next act on it.
    // Positions count from 0 without the fixed rows.
    void Focus(int position, int column) {
        UserInput::Focus(Grid());
        SelectPositions(position, 1);
        Grid()->SetCol(column);
    }
    // Typed as a person types: the first character opens the editor.
    void Type(int position, int column, const std::string& text) {
        Focus(position, column);
        UserInput::TypeAtCaret(text.substr(0, 1));
        // Nothing is left to send for a text of one character. The text must not be empty, as
        // substr(1) would then throw.
        UserInput::TypeAtCaret(text.substr(1));
    }
    // Selects exactly the given rows, adjacent or not, without moving the current cell. Call it
    // after Focus, which makes a selection of its own.
    void SelectRows(std::initializer_list<int> positions) {
        for (long row = 0; row < Grid()->GetRows(); ++row)
            Grid()->SetIsSelected(row, FALSE);
        for (int p : positions)
            Grid()->SetIsSelected(p + kZoneListFixedRows, TRUE);
    }
    // A snapshot of the whole image, for tests that nothing at all was written.
    std::vector<std::uint8_t> Bytes() const {
        return std::vector<std::uint8_t>(image->bytes, image->bytes + sizeof(image->bytes));
    }
    QWidget* Viewport() { return Grid()->GetControl()->viewport(); }
    QPoint CellCenter(int position, int column) {
        return Grid()->GetControl()->CellRect(position + kZoneListFixedRows, column).center();
    }
    // The selected rows dragged by the List cell of one position onto another's.
    void DragList(int from, int to) {
        // A whole drag with real mouse events: over the source cell, press, over the target,
        // release. Pending events are run afterwards so that the drop is finished before the test
        // looks at the bytes.
        QTest::mouseMove(Viewport(), CellCenter(from, kZoneListChannelColumn));
        QTest::mousePress(Viewport(), Qt::LeftButton, {}, CellCenter(from, kZoneListChannelColumn));
        QTest::mouseMove(Viewport(), CellCenter(to, kZoneListChannelColumn));
        QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, CellCenter(to, kZoneListChannelColumn));
        UserInput::ProcessEvents();
    }
};

TEST_F(ZoneListEditingTest, ListNumbersTypedOrPastedBecomeTheMembers) {
    struct Case {
        const char* what;
        bool typed; // else pasted with no editor open
        const char* text;
        std::uint16_t entry; // of position 3, which holds channel 3 (shows "4")
        const char* shown;
    };
    // The cell shows channel numbers from 1 and the entry stores them from 0, so "5" becomes 4.
    // Numbers outside the radio's channels differ by route: typed, 0 and 600 leave the entry
    // alone; pasted, they empty it. A channel not in use is refused either way.
    const Case cases[] = {
        {"typed 5 stores channel 4", true, "5", 4, "5"},
        {"typed, a channel not in use is refused", true, "8", 3, "4"},
        {"typed 0 keeps the channel", true, "0", 3, "4"},
        {"typed 600 keeps the channel", true, "600", 3, "4"},
        {"pasted 0 empties the position", false, "0", kEmpty, ""},
        {"pasted 600 empties the position", false, "600", kEmpty, ""},
        {"pasted, a channel not in use is refused", false, "8", 3, "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenTenPositions();
        if (c.typed) {
            Type(3, kZoneListChannelColumn, c.text);
            UserInput::Key(Qt::Key_Return);
        } else {
            Focus(3, kZoneListChannelColumn);
            pane.Clipboard().PasteToSelectedRows(c.text);
        }
        // Either route must leave no editor open.
        EXPECT_EQ(Grid()->GetEditWindow(), nullptr);
        EXPECT_EQ(Entry(3), c.entry);
        EXPECT_EQ(Text(3, kZoneListChannelColumn), c.shown);
        EXPECT_EQ(Entry(4), 4) << "the next position is untouched";
        pane.DestroyWindow();
    }

    // The first member of an empty group clears its unused bit; the last
    // one taken out sets it again.
    OpenTenPositions(true);
    ASSERT_TRUE(UnusedBit());
    Type(2, kZoneListChannelColumn, "5");
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(Entry(2), 4);
    EXPECT_FALSE(UnusedBit());
    // Pasting is used here because a typed 0 would keep the channel. This position held the only
    // member, so the group becomes unused.
    pane.Clipboard().PasteCellText(2 + kZoneListFixedRows, kZoneListChannelColumn, "0");
    EXPECT_TRUE(UnusedBit());
}

TEST_F(ZoneListEditingTest, EnterAfterAListEditMovesDownAndStopsAtTheLastRow) {
    OpenTenPositions(true);
    Type(0, kZoneListChannelColumn, "1");
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(Grid()->GetRow(), 1 + kZoneListFixedRows);
    // No Focus in between: Enter left the List cell of the next row current, ready for the next
    // number.
    UserInput::TypeAtCaret("2");
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(Grid()->GetRow(), 2 + kZoneListFixedRows);
    EXPECT_EQ(Entry(0), 0);
    EXPECT_EQ(Entry(1), 1);

    // Position 9 is the tenth and last row, so Enter has nowhere further down to go.
    Type(9, kZoneListChannelColumn, "3");
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(Entry(9), 2);
    EXPECT_EQ(Grid()->GetRow(), 9 + kZoneListFixedRows) << "the last row stays current";
}

TEST_F(ZoneListEditingTest, SpaceCyclesWidthAndSwitchesTxInhibit) {
    host.layout = 1; // the main grid shows W/N and the frequencies
    // Channel 2 starts at width 0, 146 MHz and no inhibit, written before the pane loads it.
    // Position 2 holds channel 2, so the row and the record have the same index.
    WriteStoredField(kField_ChannelWn, image->bytes, 0, 2);
    WriteStoredField(kField_ChannelTxFrequency, image->bytes, 146000000, 2);
    WriteStoredField(kField_ChannelTxInhibit, image->bytes, 0, 2);
    OpenTenPositions();
    Focus(2, kZoneListWidthColumn);
    ASSERT_EQ(Text(2, kZoneListWidthColumn), "W5");
    // From W5, value 0, each Space goes one further: W4 is 1, N is 2, then back to W5. The value
    // is read from bits 2 and 3 of the channel's first word.
    for (auto [label, bits] : {std::pair{"W4", 1}, {"N", 2}, {"W5", 0}}) {
        UserInput::Key(Qt::Key_Space);
        EXPECT_EQ(Text(2, kZoneListWidthColumn), label);
        EXPECT_EQ((ChannelWord0(2) >> 2) & 3, bits);
    }
    EXPECT_EQ(host.infoChannels.back(), 2) << "the channel information pane reloads the channel";

    Focus(2, kZoneListTxColumn);
    // Kept to compare with the text after the second Space: inhibiting replaces the frequency with
    // dashes, and releasing it must bring the same frequency back.
    const std::string frequency = Text(2, kZoneListTxColumn);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(Text(2, kZoneListTxColumn), "---.-----");
    EXPECT_EQ((ChannelWord0(2) >> 4) & 1, 1);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(Text(2, kZoneListTxColumn), frequency);
    EXPECT_EQ((ChannelWord0(2) >> 4) & 1, 0);
}

TEST_F(ZoneListEditingTest, ScanAndPri2Marks) {
    OpenTenPositions();
    // Scan bits belong to places in the channel list, not to channels, so the index is the group's
    // start plus the position.
    const int index = GetZoneListStart(0, image) + 4;
    // Two neighbouring bits start at 0 so that a write reaching too far would show. The list is
    // rebuilt because they were set directly in the image.
    SetScanAllocBit(image, index, 0);
    SetScanAllocBit(image, index + 1, 0);
    pane.RebuildList();
    Focus(4, kZoneListScanColumn);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(GetScanAllocBit(image, index), 1);
    EXPECT_EQ(GetScanAllocBit(image, index + 1), 0) << "only that position's bit";
    EXPECT_EQ(Text(4, kZoneListScanColumn), "-");

    // A group has one PRI-2 position, kept as a single word. Marking position 3 therefore replaces
    // position 1, and both rows must be redrawn.
    Focus(1, kZoneListPri2Column);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(Pri2(), 1);
    Focus(3, kZoneListPri2Column);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(Pri2(), 3);
    EXPECT_EQ(Text(1, kZoneListPri2Column), "-") << "the first mark is gone";
    EXPECT_TRUE(HasPicture(3, kZoneListPri2Column));
    EXPECT_FALSE(HasPicture(1, kZoneListPri2Column));
}

TEST_F(ZoneListEditingTest, TypedFrequenciesAreStoredWithMatchingDividers) {
    host.layout = 1;
    struct Case {
        const char* text;
        std::uint32_t hz; // 0: unchanged
    };
    // A comma serves as the decimal point as well as a dot, both giving 146520000 Hz. Text that is
    // no number leaves the stored frequency as it was.
    for (const Case& c : {Case{"146.52", 146520000}, Case{"146,52", 146520000}, Case{"abc", 0}}) {
        SCOPED_TRACE(c.text);
        // Each case starts from an erased image, since the one before left its frequency and
        // dividers in channel 5. The channel count and in-use bits must be set again after the
        // reset.
        ResetRadioImage(image);
        SetChannelCount(512);
        MarkAllInUse();
        OpenTenPositions();
        const std::uint32_t before = RxHz(5);
        Focus(5, kZoneListRxColumn);
        Grid()->SetTextMatrix(5 + kZoneListFixedRows, kZoneListRxColumn, c.text); // as the editor stores it
        pane.StoreListCell(5 + kZoneListFixedRows, kZoneListRxColumn);
        EXPECT_EQ(RxHz(5), c.hz != 0 ? c.hz : before);
        if (c.hz != 0) {
            EXPECT_EQ(Text(5, kZoneListRxColumn), "146.52000");
            // Working the dividers out again for what the record holds changes nothing.
            const std::vector<std::uint8_t> stored = Bytes();
            // These work out the dividers for the frequencies now stored. Had the list stored a
            // frequency without its matching dividers, the bytes would change here.
            CheckChannelRxFrequency(image, 5, 146.52);
            CheckChannelTxFrequency(image, 5, GetChannelTxFreqMHz(image, 5));
            EXPECT_EQ(Bytes(), stored);
        }
        pane.DestroyWindow();
    }
    EXPECT_TRUE(messageBoxes.Records().empty()) << "the list shows no message";
}

// A channel held at two positions shows what is typed at one in both rows.
TEST_F(ZoneListEditingTest, AChannelAtTwoPositionsShowsItsNewTagInBoth) {
    OpenTenPositions();
    // Position 3 now holds index 4, the channel position 4 already has, so the tag typed in one
    // row belongs to both.
    Type(3, kZoneListChannelColumn, "5");
    UserInput::Key(Qt::Key_Return);
    ASSERT_EQ(Entry(3), 4);
    Type(3, kZoneListTagColumn, "HILL");
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(ReadChannelTag(image, 4), "HILL    ");
    EXPECT_EQ(Text(4, kZoneListTagColumn), "HILL    ");
}

TEST_F(ZoneListEditingTest, DeleteMovesMembersUpAndKeepsPri2AndTheStoredSelection) {
    OpenTenPositions();
    Word(kGroupRecords + 2) = 2;     // PRI-2 at position 3
    SetStoredSelection(image, 0, 5); // channel 5
    // Notes which channel the stored selection points at. Both this and the rebuild are needed
    // because the selection and the PRI-2 word were written directly into the image.
    pane.RememberSelectedChannel();
    pane.RebuildList();
    Focus(2, kZoneListChannelColumn);
    UserInput::Key(Qt::Key_Delete);
    // Deleting position 2 moves each later entry up by one: channel 3 from position 3 to 2,
    // channel 9 from 9 to 8, and the last position is left empty.
    EXPECT_EQ(Entry(2), 3) << "the member below slid in";
    EXPECT_EQ(Entry(8), 9);
    EXPECT_EQ(Entry(9), kEmpty);
    EXPECT_EQ(Pri2(), 2) << "the mark stays on the position, now channel 3's";
    EXPECT_EQ(GetStoredZone(image), 0);
    // Channel 5 went from position 5 to 4, and the stored position follows it. PRI-2 does not
    // follow its channel: it stays at position 2.
    EXPECT_EQ(GetStoredPosition(image), 4u) << "the selection followed channel 5";

    // The PRI-2 position ends on an empty row: no PRI-2 any more.
    Word(kGroupRecords + 2) = 8;
    pane.RebuildList();
    // After the first delete, position 8 holds channel 9 and position 9 is empty. Deleting here by
    // the menu command pulls the empty entry up, so the marked row has no channel and the mark
    // must go.
    Focus(8, kZoneListChannelColumn);
    pane.SendMessage(WM_COMMAND, 32872);
    EXPECT_EQ(Entry(8), kEmpty);
    EXPECT_EQ(Pri2(), kEmpty);
}

TEST_F(ZoneListEditingTest, SixteenPositionsAtMost) {
    std::vector<std::uint32_t> members;
    // Seventeen members, channels 20 to 36, so that position 17, index 16, exists but lies beyond
    // the limit.
    for (std::uint32_t k = 0; k < 17; ++k)
        members.push_back(k + 20);
    SetGroup01(0, members);
    image->bytes[kSixteenMemberByte] = 0x10;
    Open();
    Focus(16, kZoneListChannelColumn);
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(Grid()->GetEditWindow(), nullptr) << "no editor from position 17";
    Focus(15, kZoneListChannelColumn);
    UserInput::Key(Qt::Key_Return);
    EXPECT_NE(Grid()->GetEditWindow(), nullptr);
    // The editor just opened is closed without storing, so that Insert acts on the list and not
    // during an edit.
    UserInput::Key(Qt::Key_Escape);

    Focus(0, kZoneListChannelColumn);
    pane.SendMessage(WM_COMMAND, 32873); // Insert
    EXPECT_EQ(Entry(0), kEmpty);
    EXPECT_EQ(Entry(1), 20);
    // Entry 15 gets channel 34, which was at index 14. Channel 35 would move to index 16, past the
    // limit, and drops out; channel 36, which was there, is removed too.
    EXPECT_EQ(Entry(15), 34);
    EXPECT_EQ(Entry(16), kEmpty) << "position 17 is left empty";

    // A ZQ-Trunk group takes assigned channels up to its 16th position.
    pane.DestroyWindow();
    // With the byte cleared, the limit on the twenty positions below comes from the group's kind
    // alone.
    image->bytes[kSixteenMemberByte] = 0;
    SetGroup01(4, std::vector<std::uint32_t>(20, kEmpty));
    Open();
    SelectPositions(14, 1);
    const int channels[] = {1, 2, 3};
    // Starting at index 14 there is room for two of the three channels; the third would land on
    // index 16 and is left out.
    pane.InsertChannelsAtSelection(channels, 3);
    EXPECT_EQ(Entry(14), 1);
    EXPECT_EQ(Entry(15), 2);
    EXPECT_EQ(Entry(16), kEmpty);

    // A group without positions: nothing changes.
    pane.DestroyWindow();
    SetGroup01(0, {});
    Open();
    const std::vector<std::uint8_t> before = Bytes();
    UserInput::Focus(Grid());
    // Insert, Delete and a paste are each tried, as all three would otherwise write to a position
    // the group does not have.
    pane.SendMessage(WM_COMMAND, 32873);
    pane.SendMessage(WM_COMMAND, 32872);
    pane.Clipboard().PasteToSelectedRows("5");
    EXPECT_EQ(Bytes(), before);
}

TEST_F(ZoneListEditingTest, DraggingRowsOntoAnotherRowMovesTheirChannels) {
    OpenTenPositions();
    SetStoredSelection(image, 0, 3); // channel 3
    pane.RememberSelectedChannel();
    UserInput::Focus(Grid());
    // Rows 3 and 4 are dragged together. They replace channels 1 and 2 at the target rather than
    // pushing them down, and their old positions are left empty.
    SelectPositions(3, 2);
    DragList(3, 1);
    EXPECT_EQ(Entry(1), 3);
    EXPECT_EQ(Entry(2), 4);
    EXPECT_EQ(Entry(3), kEmpty);
    EXPECT_EQ(Entry(4), kEmpty);
    EXPECT_EQ(GetStoredPosition(image), 1u) << "the selection followed channel 3";
    // The drag state is shared with the channel grid, so a finished drag must not leave a source
    // in it.
    EXPECT_EQ(SharedChannelDragState().source, ChannelDragState::kNoSource);

    // The dropped rows are selected again only when the selection next changes, so a change is
    // made here. Rows 1 and 2 must end up selected, and not row 7.
    Grid()->SetRow(7 + kZoneListFixedRows); // the next selection change
    for (int p = 0; p < 10; ++p)
        EXPECT_EQ(Grid()->GetIsSelected(p + kZoneListFixedRows) != 0, p == 1 || p == 2) << p;
}

// A member whose channel is not in use (channel 8, index 7) moves with the
// others; only a channel newly entered must be in use.
TEST_F(ZoneListEditingTest, MembersNotInUseMoveWithTheOthers) {
    // The entries are those expected at positions 0 to 9. Insert and assigning push the members
    // down, so channel 9 falls off the end; the drag replaces channel 1 and leaves position 7
    // empty. The last case is the contrast: typing "8" as a new member is refused and nothing
    // changes.
    const struct {
        const char* what;
        std::function<void()> act;
        std::vector<std::uint32_t> entries;
    } cases[] = {
        {"Delete above it",
         [this] {
             Focus(2, kZoneListChannelColumn);
             UserInput::Key(Qt::Key_Delete);
         },
         {0, 1, 3, 4, 5, 6, 7, 8, 9, kEmpty}},
        {"Insert above it",
         [this] {
             Focus(2, kZoneListChannelColumn);
             pane.SendMessage(WM_COMMAND, 32873);
         },
         {0, 1, kEmpty, 2, 3, 4, 5, 6, 7, 8}},
        {"channels assigned above it",
         [this] {
             SelectPositions(2, 1);
             const int channels[] = {20};
             pane.InsertChannelsAtSelection(channels, 1);
         },
         {0, 1, 20, 2, 3, 4, 5, 6, 7, 8}},
        {"dragged to position 1",
         [this] {
             UserInput::Focus(Grid());
             SelectPositions(7, 1);
             DragList(7, 1);
         },
         {0, 7, 2, 3, 4, 5, 6, kEmpty, 8, 9}},
        {"typed at position 0",
         [this] {
             Type(0, kZoneListChannelColumn, "8");
             UserInput::Key(Qt::Key_Return);
         },
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    ASSERT_EQ(std::size(cases), 5u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reopening restores channels 0 to 9, so the cases do not build on one another.
        if (pane.GetSafeHwnd())
            pane.DestroyWindow();
        OpenTenPositions();
        c.act();
        std::vector<std::uint32_t> entries;
        for (int p = 0; p < 10; ++p)
            entries.push_back(Entry(p));
        EXPECT_EQ(entries, c.entries);
    }
}

// The channel grid's rows arrive as its drag leaves them: the marked channels.
TEST_F(ZoneListEditingTest, ChannelsDraggedFromTheChannelGridAreWrittenFromTheDropRow) {
    OpenTenPositions();
    ChannelDragState& drag = SharedChannelDragState();
    // The state is shared by the whole program, so whatever an earlier test left is cleared before
    // the marks are set.
    drag = ChannelDragState{};
    drag.source = ChannelDragState::kFromChannelGrid;
    drag.marks[5] = drag.marks[9] = 1;
    FlexGridDragData data; // from another grid
    // The drop carries no row of its own; the pointer over position 2 tells the pane where to
    // begin.
    QTest::mouseMove(Viewport(), CellCenter(2, kZoneListChannelColumn));
    EXPECT_NE(pane.Clipboard().OnDragDrop(&data), 0);
    // The marked channels are written in rising order from the drop row, 5 and then 9, over
    // channels 2 and 3. Position 4 keeps its member, so nothing is pushed down.
    EXPECT_EQ(Entry(2), 5);
    EXPECT_EQ(Entry(3), 9);
    EXPECT_EQ(Entry(4), 4);
    EXPECT_TRUE(drag.flags & ChannelDragState::kReselect) << "the channel grid selects its rows again";
}

TEST_F(ZoneListEditingTest, PastesIntoCheckWidthAndTagCells) {
    OpenTenPositions();
    UserInput::Focus(Grid());
    const long row = 6 + kZoneListFixedRows;
    // A blank is the text of a marked cell in this column, so pasting it moves PRI-2 to position
    // 6.
    EXPECT_TRUE(pane.Clipboard().PasteCellText(row, kZoneListPri2Column, " "));
    EXPECT_EQ(Pri2(), 6);
    const std::vector<std::uint8_t> before = Bytes();
    EXPECT_FALSE(pane.Clipboard().PasteCellText(row, kZoneListScanColumn, "x")) << "no label of the table";
    EXPECT_FALSE(pane.Clipboard().PasteCellText(row, kZoneListTagColumn, "NEW"))
        << "TAG beside the channel grid";
    // The whole text must be a number: "1x" is refused, not read as 1. After these three refusals
    // the image must be unchanged.
    EXPECT_FALSE(pane.Clipboard().PasteCellText(7 + kZoneListFixedRows, kZoneListChannelColumn, "1x"));
    EXPECT_EQ(Bytes(), before);
    EXPECT_TRUE(pane.Clipboard().PasteCellText(row, kZoneListWidthColumn, "N"));
    EXPECT_EQ((ChannelWord0(6) >> 2) & 3, 2);

    // Through the clipboard and Ctrl+V, into every selected row.
    PutClipboardText("-");
    // Focus selects row 2 alone, so the second row is added after it. The label "-" is stored as
    // scan bit 1 in both.
    Focus(2, kZoneListScanColumn);
    SelectRows({2, 3});
    UserInput::Key(Qt::Key_V, Qt::ControlModifier);
    const int index = GetZoneListStart(0, image);
    EXPECT_EQ(GetScanAllocBit(image, index + 2), 1);
    EXPECT_EQ(GetScanAllocBit(image, index + 3), 1);
}

TEST_F(ZoneListEditingTest, TheContextMenuOfAZqTrunkGroupHasNoInsert) {
    for (int kind : {0, 4}) {
        SetGroup01(kind, {1, 2, 3});
        Open();
        Focus(0, kZoneListChannelColumn);
        // The menu's answer is prepared first, because the message below opens the menu and waits
        // for it.
        popupMenus.Choose(0);
        // A position of 0xFFFF in both halves is how Windows reports a context menu asked for from
        // the keyboard, so no mouse point is needed.
        pane.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Grid()->GetSafeHwnd()),
                         MAKELPARAM(0xFFFF, 0xFFFF));
        ASSERT_FALSE(popupMenus.Records().empty());
        const std::vector<std::string> expected =
            kind == 4 ? std::vector<std::string>{"&Delete"} : std::vector<std::string>{"&Insert", "&Delete"};
        EXPECT_EQ(popupMenus.Records().back().items, expected) << "kind " << kind;
        pane.DestroyWindow();
    }
}

TEST_F(ZoneListEditingTest, StepKeysGoToTheGroupPaneWithTheGroupListFlag) {
    OpenTenPositions();
    // From an open editor as well: the group pane's step ends the main
    // window's open edits before it steps (MainWindowCellEditsTest).
    Type(1, kZoneListChannelColumn, "6");
    UserInput::Key(Qt::Key_F2);
    UserInput::Key(Qt::Key_F4);
    // F2 asks for the next group and F4 for the previous one. The second number of each pair is
    // the flag telling that the group list asked.
    EXPECT_EQ(chosen.steps, (std::vector<std::pair<int, int>>{{+1, 1}, {-1, 1}}));
}

TEST_F(ZoneListEditingTest, Screenshot) {
    host.layout = 1;
    for (std::uint32_t c = 0; c < 10; ++c) {
        // The ten channels run through the three widths and lie 25 kHz apart from 146.52 MHz, with
        // Tx inhibited on channel 6, so the picture shows each look of these columns.
        WriteStoredField(kField_ChannelWn, image->bytes, c % 3, c);
        WriteStoredField(kField_ChannelRxFrequency, image->bytes, 146520000 + 25000 * c, c);
        WriteStoredField(kField_ChannelTxFrequency, image->bytes, 146520000 + 25000 * c, c);
        WriteStoredField(kField_ChannelTxInhibit, image->bytes, c == 6 ? 1 : 0, c);
    }
    OpenTenPositions();
    Focus(2, kZoneListChannelColumn);
    SelectRows({2, 3, 4});
    // The first digit opens the editor and the second goes into it, so the picture shows an edit
    // in progress over three selected rows.
    UserInput::TypeAtCaret("1");
    UserInput::TypeAtCaret("2");
    ASSERT_NE(Grid()->GetEditWindow(), nullptr);
    ASSERT_TRUE(Screenshot::Save(&frame, ::testing::TempDir() + "hs730_group_list_editing.png"));
    // Ends the edit without storing the 12.
    UserInput::Key(Qt::Key_Escape);
}

} // namespace
