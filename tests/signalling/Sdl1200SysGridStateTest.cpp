// The SDL1200 System grid's cell rules without a window: what the first 16
// system records show, what the cells store back, the typed times and IDs,
// the LED colour and alert repeat cells, a fill and save that change only
// what the rules normalise, and the rules under a translated display.
#include "signalling/sdl1200/Sdl1200SysGridState.h"
#include "Sdl1200SystemImage.h"

#include "data/image/RadioImageHolder.h"
#include "share/language/DisplayLanguage.h"
#include "signalling/sdl1200/Sdl1200SysColumns.h"
#include "signalling/sdl1200/Sdl1200SysOptionTables.h"

#include "support/HeadlessGridCells.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

constexpr std::size_t kRecordSize = kSdl1200RecordSize;
// Header rows count as grid rows, so system n is shown in row kSdl1200SysHeaderRows + n.
constexpr int kGridRows = kSdl1200SysHeaderRows + kSdl1200SysGridSystems;

// Tests write record bytes, load them into the cells, edit through the state and save back. The
// image holds 32 systems while the grid shows the first kSdl1200SysGridSystems of them.
class Sdl1200SysGridStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadDisplayLanguage("");
        BuildSdl1200SysTimeOptions();
        TranslateSdl1200SysColumnOptions(614);
        MakeQuietSdl1200Systems(image());
    }
    // The display language outlives a test, and one test here loads a translated one.
    void TearDown() override { LoadDisplayLanguage(""); }
    std::uint8_t* Record(int n) { return Sdl1200SystemRecord(image(), n); }
    RadioDataImage* image() { return holder.Image(); }
    // Bytes 4 to 7 of a record as one number. Copying avoids an unaligned read. On a little-endian
    // host bit 19 is bit 3 of byte 6, which is how the tests name the flags.
    std::uint32_t Flags(int n) {
        std::uint32_t flags = 0;
        std::memcpy(&flags, Record(n) + 4, 4);
        return flags;
    }
    void SetFlags(int n, std::uint32_t flags) { std::memcpy(Record(n) + 4, &flags, 4); }
    // Takes the system index and adds the header rows itself. The state's own methods take the
    // column and the same index without header rows.
    std::string Cell(int column, int n = 0) const { return cells.Text(kSdl1200SysHeaderRows + n, column); }
    void Load() { state.LoadGrid(image()); }
    // The user's text in a cell, as the editor leaves it.
    void Edit(int column, int n, const std::string& text) {
        // SetText just puts the raw text in; CellEdited then applies the column's rules, such as
        // padding 12 to 0012, and updates cells that depend on it.
        state.SetText(column, n, text);
        state.CellEdited(column, n);
    }

    // The image comes first, then the cells, then the state that works on them: the state is built
    // on the cells and needs them declared before it.
    RadioImageHolder holder;
    HeadlessGridCells cells{kGridRows, kSdl1200SysColumns};
    Sdl1200SysGridState state{cells};
};

// A load and a save of an erased record must give back the same 0xFF bytes, although many of its
// cells are blank.
TEST_F(Sdl1200SysGridStateTest, AnErasedSystemShowsItsOffStatesAndSavesUnchanged) {
    std::memset(Record(0), 0xFF, kRecordSize);
    Load();
    // These columns store their check inverted, so a set bit reads as off.
    for (int column : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 31})
        EXPECT_EQ(Cell(column), " - ") << "column " << column;
    EXPECT_EQ(Cell(kSysDutyColumn), "") << "Duty is set by a set bit";
    // A ticked cell is an empty text plus the check picture, so the text alone does not tell it
    // from a blank cell.
    EXPECT_EQ(cells.Picture(kSdl1200SysHeaderRows, kSysDutyColumn), GridCellModel::kCheckPicture);
    EXPECT_EQ(Cell(kSysAniTransColumn), "Both");
    EXPECT_EQ(Cell(kSysPttSideToneColumn), "");
    EXPECT_EQ(Cell(kSysCallAlertDecodeColumn), "");
    EXPECT_EQ(Cell(kSysAlertModeColumn), "Repeat");
    EXPECT_EQ(Cell(kSysAlertRepeatColumn), "") << "repeat 255 has no label";
    EXPECT_EQ(Cell(kSysLedModeColumn), "");
    EXPECT_EQ(Cell(kSysLedColourColumn), "-----");
    EXPECT_EQ(Cell(kSysPriIdColumn), "");
    EXPECT_EQ(Cell(kSysGrpIdColumn), "");
    // A loaded 255 is blank here, while a 255 reached by typing shows as 127.5 sec in
    // TypedTimesTakeTheirStepsAndUnits.
    EXPECT_EQ(Cell(kSysAutoResetTimeColumn), "") << "erased times show blank";
    EXPECT_EQ(Cell(kSysClearToTransColumn), "No Limit");
    EXPECT_EQ(Cell(kSysTranspondDelayColumn), "");
    EXPECT_EQ(Cell(kSysAckDecTimeColumn), "");
    // Counts list cells whose stored value has no label. The blank time cells are not among them,
    // nor is the LED colour, which shows its dashes.
    const auto& invalid = state.InvalidOptionCells();
    EXPECT_EQ(invalid.size(), 7u) << "PTT, Release ANI, Call Alert, LED mode, repeat, beep tone, preamble";

    // Saving into a copy keeps the loaded image as the reference. The comparison covers the whole
    // image, so a stray write outside the record would be found too.
    RadioImageHolder saved;
    CopyRadioImage(saved.Image(), image());
    state.SaveGrid(saved.Image());
    EXPECT_EQ(std::memcmp(saved.Image()->bytes, image()->bytes, RadioDataImage::kSize), 0);
}

TEST_F(Sdl1200SysGridStateTest, TypedTimesTakeTheirStepsAndUnits) {
    Load();
    // Typed numbers are cut down to the step, not rounded, and capped at 255 steps. The reset time
    // has steps of 0.5 sec, so 0.7 becomes 1 step and 200 becomes 255, or 127.5 sec. The delays
    // count 10 ms, so 125 becomes 12. The lead-in has a minimum of 1 step where the other times
    // allow 0, shown as Disable.
    const struct {
        int column;
        const char* typed;
        const char* shown;
        int value;
        std::size_t offset;
    } cases[] = {
        {kSysAutoResetTimeColumn, "1,5", "1.5 sec", 3, 12},
        {kSysAutoResetTimeColumn, "0.7", "0.5 sec", 1, 12},
        {kSysAutoResetTimeColumn, "200", "127.5 sec", 255, 12},
        {kSysAutoResetTimeColumn, "0.4", "Disable", 0, 12},
        {kSysAutoResetTimeColumn, "", "Disable", 0, 12},
        {kSysAutoResetTimeColumn, "99999999999999999999", "127.5 sec", 255, 12},
        {kSysTranspondDelayColumn, "5", "Disable", 0, 23},
        {kSysTranspondDelayColumn, "125", "120 msec", 12, 23},
        {kSysTranspondDelayColumn, "99999", "2550 msec", 255, 23},
        {kSysLeadInDelayColumn, "", "10 msec", 1, 16},
        {kSysLeadInDelayColumn, "9", "10 msec", 1, 16},
        {kSysLeadInDelayColumn, "120", "120 msec", 12, 16},
        {kSysAckDecTimeColumn, "0,35", "0.3 sec", 3, 17},
        {kSysAckDecTimeColumn, "1.7", "1.7 sec", 17, 17},
        {kSysAckDecTimeColumn, "99", "25.5 sec", 255, 17},
        {kSysAckDecTimeColumn, "0.09", "Disable", 0, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in column " + std::to_string(c.column));
        // A value that no case expects, so the byte read after the save must have been written by
        // it.
        Record(3)[c.offset] = 0x5A;
        // Same order as in an edit by the user: the cell is first turned into a plain number, then
        // the typed text replaces it.
        state.PrepareNumberEdit(c.column, 3);
        Edit(c.column, 3, c.typed);
        EXPECT_EQ(Cell(c.column, 3), c.shown);
        EXPECT_EQ(state.WorkingValue(c.column, 3), c.value);
        state.SaveGrid(image());
        EXPECT_EQ(Record(3)[c.offset], c.value);
    }
    // The last reset time case above left 255 steps and the last lead-in case 12, hence the
    // numbers expected here.
    state.PrepareNumberEdit(kSysAutoResetTimeColumn, 3);
    EXPECT_EQ(Cell(kSysAutoResetTimeColumn, 3), "127.5") << "the editor starts at the plain number";
    state.PrepareNumberEdit(kSysLeadInDelayColumn, 3);
    EXPECT_EQ(Cell(kSysLeadInDelayColumn, 3), "120");
}

TEST_F(Sdl1200SysGridStateTest, IdsArePaddedAndAnFDigitOrNoIdKeepsTheStoredOne) {
    // A leading E becomes D, while 0 and an ID with an F digit show blank. Saving a blank cell
    // keeps the stored word, so 0x1F00 survives although the grid cannot show it.
    const struct {
        std::uint16_t stored;
        const char* shown;
        std::uint16_t saved;
    } priIds[] = {{0xE123, "D123", 0xD123},
                  {0, "", 0},
                  {0xFFFF, "", 0xFFFF},
                  {0x12, "0012", 0x12},
                  {0x1F00, "", 0x1F00}};
    for (int n = 0; n < 5; ++n) {
        Record(n)[0] = static_cast<std::uint8_t>(priIds[n].stored);
        Record(n)[1] = static_cast<std::uint8_t>(priIds[n].stored >> 8);
    }
    // Group 0 shows as 000, unlike a primary ID of 0, which shows blank.
    Record(0)[2] = 0;
    Record(0)[3] = 0xF0; // Group ID 0, the upper nibble not the grid's
    Record(1)[2] = 0xAB;
    Record(1)[3] = 0x0F; // Group ID 0xFAB
    Load();
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(Cell(kSysPriIdColumn, n), priIds[n].shown) << n;
    EXPECT_EQ(Cell(kSysGrpIdColumn, 0), "000");
    EXPECT_EQ(Cell(kSysGrpIdColumn, 1), "");
    state.SaveGrid(image());
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(Record(n)[0] | Record(n)[1] << 8, priIds[n].saved) << n;
    // The nibble above the group ID shares byte 3 with it and must pass through a save.
    EXPECT_EQ(Record(0)[3], 0xF0);
    EXPECT_EQ(Record(1)[2], 0xAB);

    // Typed text ends at the first F: 1F2 counts as 1 and is padded to 0001. An E is replaced by D
    // just as the first of four digits, so E5 becomes 00E5 but e5a1 becomes D5A1.
    const struct {
        int column;
        const char* typed;
        const char* shown;
    } typed[] = {
        {kSysPriIdColumn, "12", "0012"},   {kSysPriIdColumn, "0", ""},       {kSysPriIdColumn, "E5", "00E5"},
        {kSysPriIdColumn, "e5a1", "D5A1"}, {kSysPriIdColumn, "1F2", "0001"}, {kSysGrpIdColumn, "5", "005"},
        {kSysGrpIdColumn, "abc", "ABC"},
    };
    for (const auto& c : typed) {
        Edit(c.column, 6, c.typed);
        EXPECT_EQ(Cell(c.column, 6), c.shown) << c.typed;
    }
    state.SaveGrid(image());
    // Holds the last primary ID typed above, 1F2, and the last group ID, abc.
    EXPECT_EQ(Record(6)[0] | Record(6)[1] << 8, 0x0001);
    EXPECT_EQ(Record(6)[2] | (Record(6)[3] & 0x0F) << 8, 0xABC);
}

TEST_F(Sdl1200SysGridStateTest, TheLedColourFollowsTheLedMode) {
    // Three starts: a lit mode without a colour, a valid pair, and a mode with a colour that has
    // no label. The first reads as LED off, and its colour cell is locked.
    Record(0)[8] = 3; // Flash(Mid) without a colour: no LED
    Record(0)[9] = 0;
    Record(1)[8] = 2;
    Record(1)[9] = 3;
    Record(2)[8] = 1;
    Record(2)[9] = 9; // a colour without a label
    Load();
    EXPECT_EQ(Cell(kSysLedModeColumn, 0), "------");
    EXPECT_EQ(Cell(kSysLedColourColumn, 0), "-----");
    EXPECT_FALSE(state.IsCellEditable(kSysLedColourColumn, 0));
    EXPECT_EQ(Cell(kSysLedModeColumn, 1), "Flash(Slow)");
    EXPECT_EQ(Cell(kSysLedColourColumn, 1), "Yellow");
    EXPECT_EQ(Cell(kSysLedColourColumn, 2), "");

    state.SaveGrid(image());
    EXPECT_EQ(Record(0)[8], 0) << "a lit LED without a colour is stored as no LED";
    EXPECT_EQ(Record(0)[9], 0);
    EXPECT_EQ(Record(2)[9], 9) << "a colour without a label stays";

    // Stepping from off to a lit mode has to bring a colour along, since a lit mode with colour 0
    // would be stored as off. It starts with the first one, Red.
    state.SelectNextOption(kSysLedModeColumn, 0);
    EXPECT_EQ(Cell(kSysLedModeColumn, 0), "Lighting");
    EXPECT_EQ(Cell(kSysLedColourColumn, 0), "Red");
    state.SelectNextOption(kSysLedColourColumn, 0);
    state.SaveGrid(image());
    EXPECT_EQ(Record(0)[8], 1);
    EXPECT_EQ(Record(0)[9], 2) << "Green";
    // Switching the LED off writes mode 0 but does not clear the stored colour, unlike the repeat
    // time of an alert, which is reset to 0.
    Edit(kSysLedModeColumn, 1, "------");
    EXPECT_EQ(Cell(kSysLedColourColumn, 1), "-----");
    state.SaveGrid(image());
    EXPECT_EQ(Record(1)[8], 0);
    EXPECT_EQ(Record(1)[9], 3) << "the colour of no LED is left alone";
}

TEST_F(Sdl1200SysGridStateTest, TheRepeatTimeFollowsTheAlertMode) {
    // A repeat time stored under Single is hidden by dashes. Stepping on to Repeat starts at
    // Endless, so the 7 does not come back.
    Record(0)[10] = 7;
    Load();
    EXPECT_EQ(Cell(kSysAlertModeColumn), "Single");
    EXPECT_EQ(Cell(kSysAlertRepeatColumn), "-----");
    state.SelectNextOption(kSysAlertModeColumn, 0);
    EXPECT_EQ(Cell(kSysAlertRepeatColumn), "-----") << "Step";
    state.SelectNextOption(kSysAlertModeColumn, 0);
    EXPECT_EQ(Cell(kSysAlertModeColumn), "Repeat");
    EXPECT_EQ(Cell(kSysAlertRepeatColumn), "Endless");
    Edit(kSysAlertRepeatColumn, 0, "3 times");
    state.SaveGrid(image());
    EXPECT_EQ(Record(0)[7] & 3, 3);
    EXPECT_EQ(Record(0)[10], 3);
    // Leaving Repeat hides the repeat cell again, and the save writes 0 over the 3 stored before.
    Edit(kSysAlertModeColumn, 0, "Single");
    EXPECT_EQ(Cell(kSysAlertRepeatColumn), "-----");
    state.SaveGrid(image());
    EXPECT_EQ(Record(0)[7] & 3, 1);
    EXPECT_EQ(Record(0)[10], 0);
}

TEST_F(Sdl1200SysGridStateTest, ListCellsStepThroughTheirLabelsAndUnknownValuesStay) {
    Record(0)[11] = 12; // a beep tone without a label
    Load();
    EXPECT_EQ(Cell(kSysBeepToneColumn), "");
    // Saving without an edit must keep the 12, although the blank cell names no value. A chosen
    // label then replaces it with 3.
    state.SaveGrid(image());
    EXPECT_EQ(Record(0)[11], 12);
    Edit(kSysBeepToneColumn, 0, "C");
    state.SaveGrid(image());
    EXPECT_EQ(Record(0)[11], 3);

    std::vector<std::string> seen;
    // Five readings with a step after each show the whole list of four labels and the return to
    // the first.
    for (int i = 0; i < 5; ++i) {
        seen.push_back(Cell(kSysAniTransColumn));
        state.SelectNextOption(kSysAniTransColumn, 0);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"-------", "Released", "Pressed", "Both", "-------"}));
    // Set without CellEdited, so that the blank text stays in the cell for the next step.
    state.SetText(kSysCallAlertDecodeColumn, 0, "");
    state.SelectNextOption(kSysCallAlertDecodeColumn, 0);
    EXPECT_EQ(Cell(kSysCallAlertDecodeColumn), "Disable") << "a text without a label steps to the first";
}

TEST_F(Sdl1200SysGridStateTest, ChecksStoreTheirFlagsInvertedAndStunReviveInTwoBits) {
    // With all flags 0 the inverted checks start ticked and Duty starts clear. One toggle
    // therefore sets the bit in each of the four columns.
    SetFlags(0, 0);
    Load();
    state.ToggleCheckCell(kSysStunReviveMenuColumn, 0);
    state.ToggleCheckCell(kSysComplementColumn, 0);
    state.ToggleCheckCell(kSysDutyColumn, 0);
    state.ToggleCheckCell(kSysAutoResetBeepColumn, 0);
    EXPECT_EQ(Cell(kSysStunReviveMenuColumn), " - ");
    EXPECT_EQ(cells.Picture(kSdl1200SysHeaderRows, kSysStunReviveMenuColumn), GridCellModel::kNoPicture);
    state.SaveGrid(image());
    // Stun/revive takes bits 19 and 20 together, the complement 21, Duty 26 and the reset beep 30.
    // No other flag may move.
    EXPECT_EQ(Flags(0), (1u << 19 | 1u << 20 | 1u << 21 | 1u << 26 | 1u << 30));
}

// What a fill and a save without edits may change: an ID whose first digit
// is E becomes D, bit 20 follows bit 19, an LED mode without a colour
// becomes no LED, the repeat time of an alert that does not repeat becomes 0 and a
// lead-in delay of 0 becomes 10 ms. Nothing else of the image moves.
void Normalise(RadioDataImage* image) {
    // Stops after the systems the grid shows; the records behind them are expected to stay as they
    // are.
    for (int n = 0; n < kSdl1200SysGridSystems; ++n) {
        std::uint8_t* r = Sdl1200SystemRecord(image, n);
        const unsigned id = r[0] | r[1] << 8;
        // An ID with an F digit anywhere is shown blank and saved as it was, so the E rule must
        // not touch it: 0xE12F stays, while 0xE123 becomes 0xD123.
        bool hasF = false;
        for (int shift = 0; shift < 16; shift += 4)
            hasF = hasF || ((id >> shift) & 0xF) == 0xF;
        if (!hasF && (id >> 12) == 0xE)
            r[1] = static_cast<std::uint8_t>(0xD0 | (r[1] & 0x0F));
        // Copies bit 3 of byte 6 into bit 4 and keeps the rest: 0x08 becomes 0x18, and 0x10
        // becomes 0x00.
        r[6] = static_cast<std::uint8_t>((r[6] & ~0x10) | ((r[6] & 0x08) << 1));
        if (r[8] != 0 && r[9] == 0)
            r[8] = 0;
        // Mode 3 is Repeat; under the other three values the repeat byte is cleared.
        if ((r[7] & 3) != 3)
            r[10] = 0;
        if (r[16] == 0)
            r[16] = 1;
    }
}

TEST_F(Sdl1200SysGridStateTest, AFillAndSaveChangeOnlyWhatTheRulesNormalise) {
    // The fixed seed repeats the same images on each run, and the trace names the image that
    // failed.
    std::mt19937 random(1200);
    std::uniform_int_distribution<int> byte(0, 255);
    // The first image starts as zeros, the second as 0xFF and the rest at random. The time bytes
    // are then overwritten with a running number: 40 images of 16 rows give 640 consecutive
    // values, more than the 256 a byte can hold.
    for (int image = 0; image < 40; ++image) {
        SCOPED_TRACE(image);
        // Fills all 32 systems, also those the grid does not show, so a save that reaches too far
        // would be noticed.
        for (int n = 0; n < 32; ++n)
            for (std::size_t i = 0; i < kRecordSize; ++i)
                Record(n)[i] = image == 0 ? 0 : image == 1 ? 0xFF : static_cast<std::uint8_t>(byte(random));
        // Every stored time at least once across the images.
        for (int n = 0; n < kSdl1200SysGridSystems; ++n)
            for (std::size_t offset : {12u, 16u, 17u, 23u})
                Record(n)[offset] = static_cast<std::uint8_t>((image * 16 + n + offset) % 256);
        // The expected image is made before the grid touches anything, by applying the rules
        // directly to the bytes.
        RadioImageHolder expected;
        // The loop counter hides the method image(), so the method has to be called through this.
        CopyRadioImage(expected.Image(), this->image());
        Normalise(expected.Image());
        Load();
        state.SaveGrid(this->image());
        ASSERT_EQ(std::memcmp(expected.Image()->bytes, this->image()->bytes, RadioDataImage::kSize), 0);
    }
}

TEST_F(Sdl1200SysGridStateTest, TheRulesHoldUnderATranslatedDisplay) {
    ASSERT_TRUE(LoadDisplayLanguage(HS_SIGNALLING_TEST_DIR "/language.xml"));
    // SetUp built the lists in the language of that time. They have to be built and translated
    // again now, or the cells would show the old labels.
    BuildSdl1200SysTimeOptions();
    TranslateSdl1200SysColumnOptions(614);
    // A second state on the same cells, made with the translated words. The fixture's own state is
    // not used in this test.
    Sdl1200SysGridState translated(cells, Sdl1200SysGridState::TranslatedWords());
    Record(0)[7] = 3; // Repeat
    Record(0)[10] = 5;
    Record(0)[12] = 3;
    Record(0)[15] = 255;
    // The bytes are read with the same rules as before and just the words differ: 3 steps of half
    // a second give 1.5 Sek.
    translated.LoadGrid(image());
    EXPECT_EQ(Cell(kSysAlertModeColumn), "Wiederholen");
    EXPECT_EQ(Cell(kSysAlertRepeatColumn), "5 times");
    EXPECT_EQ(Cell(kSysAutoResetTimeColumn), "1.5 Sek");
    EXPECT_EQ(Cell(kSysClearToTransColumn), "Unbegrenzt") << "the generated lists are translated";
    // "Einmal" takes the alert out of Repeat, so the rule that hides the repeat time has to
    // recognise the translated label.
    translated.SetText(kSysAlertModeColumn, 0, "Einmal");
    translated.CellEdited(kSysAlertModeColumn, 0);
    EXPECT_EQ(Cell(kSysAlertRepeatColumn), "-----");
    // Two steps lead from the single alert through the middle mode back to Repeat. The repeat time
    // starts at Endless again, so the 5 loaded earlier is gone.
    translated.SelectNextOption(kSysAlertModeColumn, 0);
    translated.SelectNextOption(kSysAlertModeColumn, 0);
    EXPECT_EQ(Cell(kSysAlertRepeatColumn), "Endless");
    translated.SaveGrid(image());
    EXPECT_EQ(Record(0)[7] & 3, 3);
    EXPECT_EQ(Record(0)[10], 0) << "Endless";
    EXPECT_EQ(Record(0)[12], 3);
}

} // namespace
