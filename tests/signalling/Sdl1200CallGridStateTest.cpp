// The SDL1200 call list's cells without a window: what each record shows
// (texts, the ID status colour, the ALL Call lock, a vacant call's grey
// row), the ID rules of an edit, what OK stores, and cells and rows pasted
// as clipboard text.
#include "signalling/sdl1200/Sdl1200CallGridState.h"
#include "data/fields/signalling/Sdl1200CallFields.h"
#include "data/image/RadioImageHolder.h"
#include "platform/sys/core/SystemColors.h"
#include "share/language/DisplayLanguage.h"
#include "signalling/sdl1200/Sdl1200CallClipboard.h"
#include "signalling/sdl1200/Sdl1200CallOptionTables.h"
#include "ui/grid/GridCellState.h"

#include "support/HeadlessGridCells.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace sdl1200call;
using State = Sdl1200CallGridState;

// Byte offset of the first 16-byte call record in the image; the number of calls is State::kCalls.
constexpr std::size_t kCalls = 198236;

class Sdl1200CallGridStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadDisplayLanguage("");
        BuildSdl1200RingToneOptions();
        // Calls in use: Individual 0x0101 + n, ACK on, ring tone "-", member
        // of system 1 only, each its own name tag.
        for (int n = 0; n < State::kCalls; ++n) {
            std::uint8_t* record = Record(n);
            // Fills bytes 8-15 with a pattern the tests can recognise, so a save that writes
            // beyond the call fields is noticed.
            std::memset(record, 0x5A, 16);
            record[0] = static_cast<std::uint8_t>(1 + n);
            record[1] = 1;
            // Bit 0 is the vacant flag, bits 1-2 the type and bit 3 ACK off, so 0xF0 is a call in
            // use, Individual, with ACK on.
            record[2] = 0xF0;
            record[3] = 0;
            // Tag number 0xFFFF leaves the TAG cell as eight blanks, and filling the grid must not
            // replace the number.
            record[4] = 0xFF;
            record[5] = 0xFF;
            // Mask 0xFFFE with active-low bits: the clear bit 0 makes the call a member of System
            // 1.
            record[6] = 0xFE;
            record[7] = 0xFF;
        }
    }
    std::uint8_t* Record(int n) { return holder.Image()->bytes + kCalls + 16 * static_cast<std::size_t>(n); }
    // 0xF9 clears bits 1-2 and keeps the rest, so type 3 turns 0xF0 into 0xF6. The type must be 0
    // to 3, or it would spill into the ACK bit.
    void SetType(int n, int type) {
        Record(n)[2] = static_cast<std::uint8_t>((Record(n)[2] & 0xF9) | type << 1);
    }
    static long Row(int call) { return State::GridRow(call); }
    std::string Cell(int call, int column) const { return cells.Text(Row(call), column); }
    GridColor IdStatus(int call) const { return cells.ForeColor(Row(call), kIdStatusColumn); }
    // What the user types into a cell: the text, then the cell's rules.
    void Type(int call, int column, const std::string& text) {
        cells.SetText(Row(call), column, text);
        state.CellEdited(Row(call), column);
    }

    // Members are built in the order they are declared: the state needs the image, the cells and
    // the locks, and the clipboard needs the state, so the order must stay. The cells count header
    // rows too, while the locks have one row per call.
    RadioImageHolder holder;
    HeadlessGridCells cells{State::kLastRow + 1, kColumns};
    GridCellState locks{State::kCalls, kColumns};
    State state{cells, holder.Image(), locks};
    Sdl1200CallClipboard clipboard{state};
};

TEST_F(Sdl1200CallGridStateTest, EachRecordShowsItsRulesInItsCells) {
    SetType(1, kGroup);
    Record(1)[0] = 0x12, Record(1)[1] = 0;
    SetType(2, kAllCall);
    SetType(3, 3);
    Record(4)[3] = 12;
    Record(5)[2] |= 0x01; // vacant
    Record(6)[0] = 0, Record(6)[1] = 0;
    // The grid is drawn from the image, so the records have to be changed before this call.
    state.FillGrid();

    EXPECT_EQ(Cell(0, kNumberColumn), "1");
    EXPECT_EQ(Cell(0, kIdColumn), "0101");
    EXPECT_EQ(IdStatus(0), kIdFitsColour);
    EXPECT_EQ(Cell(1, kIdColumn), "E012") << "a Group's stored 0012";
    EXPECT_EQ(Cell(2, kIdColumn), "FFFF");
    EXPECT_EQ(cells.BackColor(Row(2), kIdColumn), GridCellModel::kDisabledColor) << "ALL Call locked";
    // The column comes first here and the row counts the headers, whereas the locks below take the
    // zero-based call first and then the column.
    EXPECT_FALSE(state.IsCellEditable(kIdColumn, Row(2)));
    EXPECT_FALSE(locks.IsEnabled(2, kIdColumn));
    EXPECT_EQ(Cell(3, kTypeColumn), "") << "type 3 has no label";
    EXPECT_EQ(Cell(4, kRingToneColumn), "") << "ring tone 12 has no label";
    EXPECT_EQ(Cell(6, kIdColumn), "0000");
    EXPECT_EQ(IdStatus(6), kIdWrongColour) << "Individual 0000";
    EXPECT_EQ(GetSdl1200CallTagNumber(holder.Image(), 7), 0xFFFFU) << "showing stores no tag number";

    EXPECT_TRUE(cells.IsChecked(Row(0), kFirstSystemColumn));
    for (int j = 1; j < kSystems; ++j)
        EXPECT_FALSE(cells.IsChecked(Row(0), kFirstSystemColumn + j)) << "mask 0xFFFE: System 1 only";
    EXPECT_EQ(cells.Picture(Row(0), kAckColumn), GridCellModel::kCheckPicture);
    EXPECT_EQ(cells.ForeColor(Row(5), kTagColumn), SystemColor(COLOR_GRAYTEXT)) << "a vacant call's row";
    EXPECT_EQ(cells.Picture(Row(5), kAckColumn), State::kGreyCheckPicture);
    EXPECT_FALSE(state.IsCellEditable(kTagColumn, Row(5)));
    // Only the flag and the right to edit change at once.
    state.SetCallInUse(5, true);
    EXPECT_EQ(Record(5)[2] & 1, 0) << "written at once";
    EXPECT_TRUE(state.IsCellEditable(kTagColumn, Row(5)));
    EXPECT_EQ(cells.Picture(Row(5), kAckColumn), State::kGreyCheckPicture) << "kept until the cell changes";
}

TEST_F(Sdl1200CallGridStateTest, EditsFollowTheIdRulesAndOkStoresOnlyTheCallFields) {
    SetType(1, kGroup);
    SetType(2, kAllCall);
    SetType(3, 3);
    Record(4)[3] = 12;
    state.FillGrid();
    // A copy of all the records taken before the first edit, against which the bytes that must
    // survive the save are compared.
    const std::vector<std::uint8_t> before(Record(0), Record(0) + 16 * State::kCalls);

    Type(0, kIdColumn, "E001");
    EXPECT_EQ(IdStatus(0), kIdWrongColour) << "E001 is no Individual ID";
    Type(1, kIdColumn, "12");
    EXPECT_EQ(Cell(1, kIdColumn), "E012");
    EXPECT_EQ(IdStatus(1), kIdFitsColour);
    // Leaving ALL Call unlocks the ID but keeps FFFF, which no Individual may have, until the user
    // types another.
    Type(2, kTypeColumn, "Individual");
    EXPECT_EQ(Cell(2, kIdColumn), "FFFF");
    EXPECT_EQ(IdStatus(2), kIdWrongColour) << "red until edited";
    EXPECT_TRUE(state.IsCellEditable(kIdColumn, Row(2)));
    Type(5, kIdColumn, "0");
    EXPECT_EQ(Cell(5, kIdColumn), "0000");
    Type(6, kTagColumn, "DISPATCH9");
    EXPECT_EQ(Cell(6, kTagColumn), "DISPATCH");

    state.SaveGrid();
    EXPECT_EQ(GetSdl1200CallId(holder.Image(), 0), 0xE001U);
    EXPECT_EQ(GetSdl1200CallId(holder.Image(), 1), 0xE012U);
    EXPECT_EQ(GetSdl1200CallId(holder.Image(), 2), 0xFFFFU);
    EXPECT_EQ(GetSdl1200CallType(holder.Image(), 2), 0U);
    // Types and ring tones without a label show as empty cells. Saving must keep their stored
    // number and not turn the empty text into option 0.
    EXPECT_EQ(GetSdl1200CallType(holder.Image(), 3), 3U) << "type 3 stays";
    EXPECT_EQ(Record(4)[3], 12) << "ring tone 12 stays";
    EXPECT_EQ(GetSdl1200CallId(holder.Image(), 5), 0U);
    EXPECT_EQ(GetSdl1200CallName(holder.Image(), 6), "DISPATCH");
    for (int n = 0; n < State::kCalls; ++n) {
        SCOPED_TRACE(n);
        const std::uint8_t* old = before.data() + 16 * static_cast<std::size_t>(n);
        // 0xF1 covers the upper four bits and the vacant flag; type and ACK are left out because
        // edits may change them.
        EXPECT_EQ(Record(n)[2] & 0xF1, old[2] & 0xF1) << "bits 20-23 and the vacant flag";
        EXPECT_EQ(std::memcmp(Record(n) + 8, old + 8, 8), 0) << "bytes 8-15";
    }
}

TEST_F(Sdl1200CallGridStateTest, CellsTakeOnlyWhatTheirEditorWould) {
    Record(6)[2] |= 0x01; // vacant
    state.FillGrid();
    const struct {
        int call, column;
        const char* text;
        // The cases share one grid and run in order: 12G4 and 123 are refused, so the cell keeps
        // the 12A4 of the first case. A paste needs all four digits, while typing 123 is padded.
        // Unknown labels, the call number and a vacant call's TAG also stay as they are.
        const char* after;
    } cases[] = {
        {0, kIdColumn, "12a4", "12A4"},        {0, kIdColumn, "12G4", "12A4"},
        {0, kIdColumn, "123", "12A4"},         {1, kTypeColumn, "Everyone", "Individual"},
        {1, kTypeColumn, "Group", "Group"},    {2, kAckColumn, "x", kCheckSetText},
        {2, kAckColumn, "-", kCheckClearText}, {2, kAckColumn, "v", kCheckSetText},
        {3, kRingToneColumn, "J", "J"},        {3, kNumberColumn, "9", "4"},
        {3, kTagColumn, "AB", "AB      "},     {6, kTagColumn, "VACANT", "        "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " into column " + std::to_string(c.column));
        clipboard.PasteCellText(c.column, Row(c.call), c.text);
        EXPECT_EQ(Cell(c.call, c.column), c.after);
    }
    // Pasting Group turned the ID 0102 of this call into E102, just as an edit of the type would.
    EXPECT_EQ(Cell(1, kIdColumn), "E102") << "a pasted type applies its ID rule";
    EXPECT_EQ(clipboard.CopyCellText(Row(2), kAckColumn), "v");
    EXPECT_EQ(clipboard.CopyCellText(Row(2), kFirstSystemColumn + 1), "-");
}

TEST_F(Sdl1200CallGridStateTest, RowsPasteWholeOrNotAtAll) {
    Record(1)[3] = 2; // "B"
    for (int n : {4, 5, 9})
        Record(n)[2] |= 0x01;
    state.FillGrid();
    const std::string line = clipboard.BuildRowsText({Row(1)});
    EXPECT_EQ(line.rfind("2\tIndividual\t0102\tv\t        \tv\tB\t\tv\t-\t", 0), 0U) << line;
    EXPECT_EQ(clipboard.BuildRowsText({Row(0), Row(1)}), clipboard.BuildRowsText({Row(0)}) + "\n" + line);

    // The arguments are the text, the current row and the selected rows. The line is cut at its
    // last tab and so is one field short.
    clipboard.PasteRowsText(line.substr(0, line.rfind('\t')), Row(4), {Row(4)});
    EXPECT_EQ(Record(4)[2] & 1, 1) << "23 fields change nothing, not even the vacant flag";
    // With no rows selected the lines go downwards from the current row, so two lines fill call
    // indexes 4 and 5.
    clipboard.PasteRowsText(line + "\n" + line, Row(4), {});
    for (int n : {4, 5}) {
        EXPECT_EQ(Record(n)[2] & 1, 0) << "in use first, call " << n;
        EXPECT_EQ(Cell(n, kRingToneColumn), "B");
        EXPECT_EQ(Cell(n, kNumberColumn), std::to_string(n + 1));
    }

    std::string allCall = line;
    allCall.replace(allCall.find("Individual"), 10, "ALL Call");
    // A single line is repeated into each selected row. The ID field still holds 0102, so FFFF
    // comes from the ALL Call rule; call index 9 was vacant before.
    clipboard.PasteRowsText(allCall, Row(7), {Row(7), Row(8), Row(9)});
    for (int n : {7, 8, 9})
        EXPECT_EQ(Cell(n, kIdColumn), "FFFF") << "one line into every selected row, call " << n;

    std::string crLf = line;
    crLf.replace(crLf.size() - 1, 1, "v\r");
    clipboard.PasteRowsText(crLf + "\n", Row(10), {});
    EXPECT_TRUE(cells.IsChecked(Row(10), kFirstSystemColumn + 15)) << "a CR LF line pastes System 16";
    // Four lines starting at call index 14: the second is empty but still uses up index 15, and
    // the last two fall beyond the final call and must be dropped without writing past the grid.
    clipboard.PasteRowsText(line + "\n\n" + line + "\n" + line, Row(14), {});
    EXPECT_EQ(Cell(14, kRingToneColumn), "B");
    EXPECT_EQ(Cell(15, kRingToneColumn), "-") << "an empty line keeps its row";

    state.SaveGrid();
    EXPECT_EQ(GetSdl1200CallType(holder.Image(), 9), 2U);
    EXPECT_EQ(GetSdl1200CallId(holder.Image(), 9), 0xFFFFU);
    // System 16 is bit 15, cleared when set as a member, so 0xFFFE is stored as 0x7FFE.
    EXPECT_EQ(GetSdl1200CallSystemMask(holder.Image(), 10), 0x7FFEU);
}

} // namespace
