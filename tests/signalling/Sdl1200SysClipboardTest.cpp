// Copy and paste of the SDL1200 System grid without a window: the copied
// texts of cells and rows, a row pasted onto another, lines pasted from the
// current row down or one line into every selected row, and the pasted
// values the cells refuse.
#include "signalling/sdl1200/Sdl1200SysClipboard.h"
#include "data/image/RadioImageHolder.h"
#include "share/language/DisplayLanguage.h"
#include "share/text/TextHelpers.h"
#include "signalling/sdl1200/Sdl1200SysGridState.h"
#include "signalling/sdl1200/Sdl1200SysOptionTables.h"

#include "support/HeadlessGridCells.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// System 1, the record right behind the common one. Record n here counts from 0, so record 0 is
// system 1.
constexpr std::size_t kFirstSystem = 197164;
constexpr std::size_t kRecordSize = 32;
constexpr long kRow0 = kSdl1200SysHeaderRows;
// The last grid row, counted with the header rows. The cells are created with kLastRow + 1 rows.
constexpr long kLastRow = kRow0 + kSdl1200SysGridSystems - 1;

// A system that uses every column: IDs 0 (none) and 0x123, Released ANI,
// long PTT tone, some menus and decodes off, Call Alert "w/ Voice", LED
// Flash(Fast) in Cyan, alert Repeat 4 times, Duty, beep tone C and times.
constexpr std::uint8_t kSource[kRecordSize] = {
    0x00, 0x00, 0x23, 0x01, 0x09, 0x0A, 0x5C, 0x07, 4, 6, 4, 3, 3, 255, 30, 12, 12, 17, 0, 0, 3, 0, 0, 5,
};

// Pasting changes the grid's cells and not the image. A test that checks record bytes has to call
// Save first; the others compare cell texts.
class Sdl1200SysClipboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadDisplayLanguage("");
        // The option lists are made before the grid is loaded, because the cells show the labels
        // of those lists.
        BuildSdl1200SysTimeOptions();
        TranslateSdl1200SysColumnOptions(614);
        for (int n = 0; n < 32; ++n) {
            std::memset(Record(n), 0, kRecordSize);
            // The quiet values: alert mode 1 is Single, and lead-in 1 is 10 ms. A lead-in of 0
            // would not survive a save, which raises it to 1.
            Record(n)[7] = 1;
            Record(n)[14] = 24;
            Record(n)[16] = 1;
        }
        std::memcpy(Record(0), kSource, kRecordSize);
        // Gives system 2 the primary ID 0x4567, so a paste that should keep the target's ID has
        // something to keep.
        Record(1)[0] = 0x67;
        Record(1)[1] = 0x45;
        // Loading comes last: the cells are filled from the image as it is now, and later changes
        // to the records would not show.
        state.LoadGrid(holder.Image());
    }
    std::uint8_t* Record(int n) {
        return holder.Image()->bytes + kFirstSystem + kRecordSize * static_cast<std::size_t>(n);
    }
    std::string Cell(long row, int column) const { return cells.Text(row, column); }
    std::vector<std::string> Fields(const std::string& line) {
        std::vector<std::string> fields;
        SplitString(line, "\t", fields);
        return fields;
    }
    // One row as a line without a line end, so tests can join or cut such lines themselves.
    std::string RowText(long row) { return clipboard.BuildRowsText({row}); }
    void Save() { state.SaveGrid(holder.Image()); }

    // Members are built in this order: the state is given the cells and the clipboard is given the
    // state, so each has to be declared before the one that uses it.
    RadioImageHolder holder;
    HeadlessGridCells cells{kLastRow + 1, kSdl1200SysColumns};
    Sdl1200SysGridState state{cells};
    Sdl1200SysClipboard clipboard{state};
};

TEST_F(Sdl1200SysClipboardTest, RowsCopyAsTabbedLinesWithChecksAsMarks) {
    // The number is written by the test itself and must come back as the first field.
    cells.SetText(kRow0, kSysNumberColumn, "1");
    const std::string text = clipboard.BuildRowsText({kRow0, kRow0 + 2});
    // If the first and the last newline are the same, there is no second one. Lines are separated,
    // not ended, by it.
    ASSERT_EQ(text.find('\n'), text.rfind('\n')) << "two lines";
    EXPECT_NE(text.back(), '\n');
    const std::vector<std::string> first = Fields(text.substr(0, text.find('\n')));
    // Empty cells still make a field, so the index of a field is the number of its column.
    ASSERT_EQ(first.size(), 39u);
    EXPECT_EQ(first[0], "1");
    EXPECT_EQ(first[kSysPriIdColumn], "");
    EXPECT_EQ(first[kSysGrpIdColumn], "123");
    // The copied mark differs from the cell: a ticked cell has an empty text and is copied as v,
    // and an off cell holds " - " and is copied as a bare dash.
    EXPECT_EQ(first[5], "v") << "Call Alert menu on";
    EXPECT_EQ(first[kSysStunReviveMenuColumn], "-") << "bit 19 set: off";
    EXPECT_EQ(first[kSysLedModeColumn], "Flash(Fast)");
    EXPECT_EQ(first[kSysTonePlayColumn], "");
    EXPECT_EQ(first[kSysAckDecTimeColumn], "1.7 sec");
    EXPECT_EQ(clipboard.CopyCellText(kRow0, kSysDutyColumn), "v");
    EXPECT_EQ(clipboard.CopyCellText(kRow0 + 1, kSysDutyColumn), "-");
    EXPECT_EQ(clipboard.CopyCellText(kRow0, kSysBeepToneColumn), "C");
}

TEST_F(Sdl1200SysClipboardTest, ARowPastedOnAnotherCopiesEverySettingButAnEmptyId) {
    // The second argument is the current row, the third the selected rows.
    clipboard.PasteRowsText(RowText(kRow0), kRow0 + 1, {kRow0 + 1});
    EXPECT_EQ(Cell(kRow0 + 1, kSysAlertRepeatColumn), "4 times");
    Save();
    EXPECT_EQ(Record(1)[0] | Record(1)[1] << 8, 0x4567) << "an empty ID keeps the target's";
    // The source already fits the rules a save applies: LED mode 4 has colour 6, the alert repeats
    // and the lead-in is not 0. So its bytes are expected unchanged. Offsets 0 and 1 are the ID
    // checked above.
    for (std::size_t offset = 2; offset < kRecordSize; ++offset)
        EXPECT_EQ(Record(1)[offset], kSource[offset]) << "offset " << offset;
}

TEST_F(Sdl1200SysClipboardTest, OneLineGoesToEverySelectedRowAndSeveralFromTheCurrentRowDown) {
    const std::string line = RowText(kRow0);
    // With a single line the selection counts, not the current row: rows 3 and 4 above the current
    // row 5 are filled too, and row 6 is not.
    clipboard.PasteRowsText(line, kRow0 + 5, {kRow0 + 3, kRow0 + 4, kRow0 + 5});
    for (long row = kRow0 + 3; row <= kRow0 + 5; ++row)
        EXPECT_EQ(Cell(row, kSysLedColourColumn), "Cyan") << row;
    EXPECT_EQ(Cell(kRow0 + 6, kSysLedColourColumn), "-----");

    // Fills the last three rows with the busy source first, so the quiet lines pasted next make a
    // visible change.
    clipboard.PasteRowsText(line, kRow0, {kLastRow - 2, kLastRow - 1, kLastRow});
    const std::string quiet = RowText(kRow0 + 10);
    // Five lines starting three rows from the end: the first goes to that row, the empty second
    // skips a row, the third reaches the last row, and the remaining two fall off the grid.
    clipboard.PasteRowsText(quiet + "\n\n" + quiet + "\n" + quiet + "\n" + quiet, kLastRow - 2,
                            {kLastRow - 2});
    EXPECT_EQ(Cell(kLastRow - 2, kSysLedModeColumn), "------");
    EXPECT_EQ(Cell(kLastRow - 1, kSysLedModeColumn), "Flash(Fast)") << "an empty line keeps its row";
    EXPECT_EQ(Cell(kLastRow, kSysLedModeColumn), "------");

    // The line end after the second line does not count as a third line, so system record 10 stays
    // as it was.
    clipboard.PasteRowsText(line + "\r\n" + line + "\r\n", kRow0 + 8, {kRow0 + 8});
    Save();
    EXPECT_EQ(Record(8)[17], 17) << "the CR of a CR LF line is no part of the last field";
    EXPECT_EQ(Record(9)[17], 17);
    EXPECT_EQ(Record(10)[17], 0);
}

TEST_F(Sdl1200SysClipboardTest, ALineOfAnotherFieldCountChangesNothing) {
    std::string line = RowText(kRow0);
    // Cuts the last field off, which leaves 38. The paste further down has 40. Neither is pasted
    // even in part, as the LED mode cell shows.
    line.erase(line.rfind('\t'));
    clipboard.PasteRowsText(line, kRow0 + 1, {kRow0 + 1});
    EXPECT_EQ(Cell(kRow0 + 1, kSysLedModeColumn), "------");
    clipboard.PasteRowsText(RowText(kRow0) + "\textra", kRow0 + 1, {kRow0 + 1});
    EXPECT_EQ(Cell(kRow0 + 1, kSysLedModeColumn), "------");
}

TEST_F(Sdl1200SysClipboardTest, CellsTakeOnlyWhatFitsThem) {
    const long row = kRow0 + 2;
    // The cases run in order on one row, so a refused text shows what the case before it left.
    // "12F4" holds an F and "123" lacks a digit, hence both leave 12A4. List cells need the exact
    // label. "Red" is refused while the LED is off. "Disable" suits the reset time but not the
    // lead-in, which stays at 10 msec.
    const struct {
        int column;
        const char* pasted;
        const char* shown;
    } cases[] = {
        {kSysPriIdColumn, "12a4", "12A4"},
        {kSysPriIdColumn, "12F4", "12A4"},
        {kSysPriIdColumn, "123", "12A4"},
        {kSysGrpIdColumn, "0ab", "0AB"},
        {kSysGrpIdColumn, "0abc", "0AB"},
        {kSysDutyColumn, "v", ""},
        {kSysDutyColumn, "x", ""},
        {kSysDutyColumn, "-", " - "},
        {kSysCallAlertHighColumn, "-", ""},
        {kSysAniTransColumn, "Pressed", "Pressed"},
        {kSysAniTransColumn, "Pressing", "Pressed"},
        {kSysLedColourColumn, "Red", "-----"},
        {kSysAutoResetTimeColumn, "2,5", "2.5 sec"},
        {kSysAutoResetTimeColumn, "3.0 sec", "3.0 sec"},
        {kSysAutoResetTimeColumn, "abc", "3.0 sec"},
        {kSysAutoResetTimeColumn, "Disable", "Disable"},
        {kSysLeadInDelayColumn, "Disable", "10 msec"},
        {kSysLeadInDelayColumn, "250 msec", "250 msec"},
        {kSysLeadInDelayColumn, "2.5", "250 msec"},
        {kSysTonePlayColumn, "x", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pasted) + " into column " + std::to_string(c.column));
        // Pasting takes the column first and then the row, while CopyCellText and Cell take the
        // row first. Both are integers, so swapped arguments would still compile.
        clipboard.PasteCellText(c.column, row, c.pasted);
        EXPECT_EQ(Cell(row, c.column), c.shown);
    }
    // The row above the first system is a header row, and it must not take a value.
    clipboard.PasteCellText(kSysDutyColumn, kRow0 - 1, "v");
    EXPECT_EQ(Cell(kRow0 - 1, kSysDutyColumn), "") << "no header cell";
}

} // namespace
