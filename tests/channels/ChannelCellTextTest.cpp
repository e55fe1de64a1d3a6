// The text of each kind of channel grid cell and whether the cell may be
// edited for the channel. (What showing a contradicting record writes, which
// is nothing, is ChannelGridRepairsTest's.)
#include "ChannelRowsFixture.h"

#include "data/channels/AllocationBits.h"
#include "data/fields/settings/ZoneScanFields.h"

#include <cstring>
#include <functional>

namespace {

class ChannelCellTextTest : public ChannelRowsFixture {};

// One row of the table: setup prepares channel 0, then the cell in the given column has to show
// the text and carry the mark. The two are checked apart because a locked cell is not always
// empty; the ANI cell of a digital channel keeps its blank.
struct TextCase {
    const char* name;
    std::function<void(ChannelRowsFixture&)> setup;
    int column;
    std::string text;
    Mark mark;
};

void Analog(ChannelRowsFixture& f) {
    f.MakeAnalog();
}

// Sets type and code together, since the same code reads differently per type: 19 is octal 23 and
// shows as "D-023N" for type 2, while type 1 takes tenths of a hertz, so 670 is "C-67.0". With
// type 0 the code is ignored.
void AnalogSubAudioDec(ChannelRowsFixture& f, std::uint32_t type, std::uint32_t code) {
    f.MakeAnalog();
    f.SetField(kField_ChannelSubAudioDecType, type);
    f.SetField(kField_ChannelSubAudioDec, code);
}

// The value 0 switches direct mode on.
void DirectModeDigital(ChannelRowsFixture& f) {
    f.SetField(kField_ChannelDirectMode, 0);
    f.SetFrequencies(150.0, 150.0);
}

// RX and TX are equal here, so the channel is simplex. A case that needs duplex moves TX
// afterwards.
void RepeaterDigital(ChannelRowsFixture& f) {
    f.SetField(kField_ChannelDirectMode, 1);
    f.SetFrequencies(150.0, 150.0);
}

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<TextCase>& TextCases() {
    static const std::vector<TextCase> cases = {
        {"channel number", [](auto&) {}, 0, "1", Mark::None},
        {"tone decoder", [](auto& f) { AnalogSubAudioDec(f, 1, 670); }, 17, "C-67.0", Mark::Usable},
        {"DCS decoder N", [](auto& f) { AnalogSubAudioDec(f, 2, 19); }, 17, "D-023N", Mark::Usable},
        {"DCS decoder I", [](auto& f) { AnalogSubAudioDec(f, 3, 19); }, 17, "D-023I", Mark::Usable},
        {"DCS decoder B", [](auto& f) { AnalogSubAudioDec(f, 4, 19); }, 17, "D-023B", Mark::Usable},
        {"no decoder", [](auto& f) { AnalogSubAudioDec(f, 0, 670); }, 17, "------", Mark::Usable},
        {"sub-audio of a digital channel", [](auto&) {}, 18, "", Mark::Locked},
        {"mode bit 1 clear reads D but counts as analogue",
         [](auto& f) { f.SetField(kField_ChannelDigAna, 1); }, 2, "D", Mark::None},
        {"mode bit 1 clear: analogue columns open", [](auto& f) { f.SetField(kField_ChannelDigAna, 1); }, 22,
         "Open", Mark::Usable},
        {"both mode bits: A", Analog, 2, "A", Mark::None},
        {"direct mode locks TX", DirectModeDigital, 7, "", Mark::Locked},
        {"direct mode opens Rpt Slot", DirectModeDigital, 10, "1", Mark::Usable},
        {"direct mode opens Timing Leader",
         [](auto& f) {
             DirectModeDigital(f);
             f.SetField(kField_ChannelTimingLeader, 3);
         },
         11, "Preferred", Mark::Usable},
        {"repeater simplex locks Rpt Slot", RepeaterDigital, 10, "", Mark::Locked},
        {"repeater duplex opens Rpt Slot",
         [](auto& f) {
             RepeaterDigital(f);
             // This has to come after RepeaterDigital, which sets both frequencies to 150 MHz. The
             // 5 MHz between RX and TX make the channel duplex and open the slot cell.
             f.SetFrequencies(150.0, 155.0);
         },
         10, "1", Mark::Usable},
        {"repeater locks Timing Leader", RepeaterDigital, 11, "", Mark::Locked},
        {"repeater TX usable", RepeaterDigital, 7, "150.00000", Mark::Usable},
        {"TX inhibited shows the TX-off text", [](auto& f) { f.SetField(kField_ChannelTxInhibit, 1); }, 7,
         "---.-----", Mark::None},
        {"colour code: the larger nibble",
         [](auto& f) {
             // The two nibbles differ on purpose. Out of 3 and 9 the cell shows 9, the larger, not
             // the low one and not a combination of both.
             f.SetField(kField_ChannelDirectMode, 1);
             f.SetField(kField_ChannelColorCodeLow, 3);
             f.SetField(kField_ChannelColorCodeHigh, 9);
         },
         8, "9", Mark::Usable},
        {"colour code of an analogue channel", Analog, 8, "", Mark::Locked},
        {"ANI of a digital channel keeps its text", [](auto& f) { f.SetField(kField_ChannelAniType, 1); }, 19,
         " ", Mark::Locked},
        {"PRXS of a digital channel", [](auto&) {}, 23, "", Mark::Locked},
        {"VOX while TX is inhibited",
         [](auto& f) {
             // The stored 2 must not show while TX is inhibited; the next case has the same VOX
             // value without the inhibit and reads "2".
             Analog(f);
             f.SetField(kField_ChannelTxInhibit, 1);
             f.SetField(kField_ChannelVox, 2);
         },
         36, "", Mark::Locked},
        {"VOX of an analogue channel",
         [](auto& f) {
             Analog(f);
             f.SetField(kField_ChannelVox, 2);
         },
         36, "2", Mark::Usable},
        {"ENCR code of an analogue channel", Analog, 39, "", Mark::LockedPlain},
        {"ENCR code without privacy", [](auto& f) { f.SetField(kField_ChannelMicEqualizer, 4); }, 39, "4",
         Mark::Dimmed},
        {"ENCR code with privacy",
         [](auto& f) {
             // Column 39 shows the number kept in kField_ChannelMicEqualizer. Privacy does not
             // change the text, only the mark: Dimmed without it, Enabled with it.
             f.SetField(kField_ChannelMicEqualizer, 4);
             f.SetField(kField_ChannelPrivacyEncryption, 2);
         },
         39, "4", Mark::Enabled},
        {"TA of a duplex channel", [](auto& f) { f.SetFrequencies(150.0, 155.0); }, 40, " ", Mark::Usable},
        {"TA of a simplex channel", [](auto&) {}, 40, "", Mark::Locked},
        {"EMG SYS of a digital channel without one", [](auto&) {}, 34, "-", Mark::None},
        {"scan allocation bit set", [](auto& f) { SetScanAllocBit(f.image, 0, 1); }, 25, "-", Mark::None},
        {"P2 elsewhere", [](auto& f) { SetPri2Channel(f.image, 5); }, 1, "-", Mark::None},
        {"P2 here", [](auto& f) { SetPri2Channel(f.image, 0); }, 1, " ", Mark::None},
        {"a User announcement number",
         [](auto& f) {
             // The cell shows the stored number less 17, so 40 reads as "23".
             f.SetField(kField_ChannelAnnounceType, 2);
             f.SetField(kField_ChannelAnnounceNo, 40);
         },
         46, "23", Mark::None},
        {"no number without a User announcement", [](auto& f) { f.SetField(kField_ChannelAnnounceType, 1); }, 46,
         "-", Mark::None},
        {"lock-out from the digital list", [](auto& f) { f.SetField(kField_ChannelLockOut, 2); }, 41, "CC",
         Mark::None},
        {"lock-out from the analogue list",
         [](auto& f) {
             // The same stored 2 as in the case before, which reads "CC" on a digital channel.
             f.MakeAnalog();
             f.SetField(kField_ChannelLockOut, 2);
         },
         41, "BT", Mark::None},
    };
    return cases;
}

TEST_F(ChannelCellTextTest, CellTextsAndMarks) {
    // A row added to or taken from the table needs this count changed as well.
    ASSERT_EQ(TextCases().size(), 37u);
    for (const TextCase& c : TextCases()) {
        SCOPED_TRACE(c.name);
        // Each case has to start from the same state, because many set just one field and some set
        // none. A case with an empty setup counts on a digital channel even though analogue cases
        // ran before it.
        std::memset(image->bytes + 126432, 0, 64);
        marks.marks.clear();
        SetPri2Channel(image, 0xFFFF);
        SetScanAllocBit(image, 0, 0);
        c.setup(*this);
        // Asking for the text is also what marks the cell, so the mark can only be read
        // afterwards.
        EXPECT_EQ(Text(c.column), c.text);
        EXPECT_EQ(marks.At(0, c.column), c.mark);
    }
}

// A stored value without a row in the column's table does not fail: the cell takes the label of
// the end row, and its position joins the list of unknown cells.
TEST_F(ChannelCellTextTest, UnknownStoredValueIsListedAndShowsTheEndRowLabel) {
    SetField(kField_ChannelTimingLeader, 0);
    SetField(kField_ChannelDirectMode, 0);
    EXPECT_EQ(Text(11, 2), "");
    ASSERT_EQ(UnknownValueCells().size(), 1u);
    EXPECT_EQ(UnknownValueCells()[0], (GridCellRef{4, 11})) << "grid row = channel + 2 header rows";

    // The end-row label is what a table without the key shows.
    UnknownValueCells().clear();
    // Key 7 is missing, so the end row answers with "other". Channel row 1 plus 2 header rows
    // gives grid row 3, hence {3, 3}. A key that is found adds nothing, so the list stays at one
    // entry.
    const OptionItem table[] = {{1, "one", ""}, {-1, "other", ""}};
    EXPECT_EQ(GetChannelCellLabel(3, *set, 1, table, 7), "other");
    EXPECT_EQ(UnknownValueCells(), (std::vector<GridCellRef>{{3, 3}}));
    EXPECT_EQ(GetChannelCellLabel(3, *set, 1, table, 1), "one");
    EXPECT_EQ(UnknownValueCells().size(), 1u);
}

// Product type 0 locks Save RX and opens D-SUB, and type 2 does the reverse. In both columns the
// locked cell reads "-" and the usable one a blank.
TEST_F(ChannelCellTextTest, ProductTypeDecidesSaveRxAndDsubForEveryRow) {
    for (std::uint32_t productType : {0u, 2u}) {
        SCOPED_TRACE(productType);
        SetRadioInfoProductType(image, productType);
        // Only row 1 is asked for its text, yet the loop below expects the mark on all rows: the
        // product type belongs to the radio, so one cell settles its whole column.
        const std::string saveRx = Text(28, 1);
        const std::string dsub = Text(50, 1);
        const bool typeZero = productType == 0;
        EXPECT_EQ(saveRx, typeZero ? "-" : " ");
        for (int row = 0; row < marks.rows; ++row) {
            EXPECT_EQ(marks.At(row, 28), typeZero ? Mark::Locked : Mark::Usable) << row;
            EXPECT_EQ(marks.At(row, 50), typeZero ? Mark::Usable : Mark::Locked) << row;
        }
        EXPECT_EQ(dsub, typeZero ? " " : "-");
    }
}

TEST_F(ChannelCellTextTest, FrequencyTextClampsAndSkipsThe406Gap) {
    SetRadioInfoMinFrequency(image, 4000);
    SetRadioInfoMaxFrequency(image, 4700);
    struct Case {
        double storedMhz;
        std::uint8_t bandLimitFree;
        const char* text;
    } cases[] = {
        {446.00625, 0, "446.00625"}, {406.05, 0, "400.00000"}, // steps into the gap: the band's lower edge
        {406.1, 0, "400.00000"},                               // the gap's ends count
        {406.11250, 0, "406.11250"}, {406.05, 1, "406.05000"}, // no band limits: as stored
        {390.0, 0, "400.00000"},                               // below the band: its edge
        {480.0, 0, "470.00000"},     {480.0, 1, "480.00000"},
    };
    for (const Case& c : cases) {
        SetDestination(c.bandLimitFree);
        SetFrequencies(c.storedMhz, c.storedMhz);
        EXPECT_EQ(Text(6), c.text) << c.storedMhz << " free " << int(c.bandLimitFree);
        // Rounding is needed because a megahertz value times 1e6 may land just below the whole
        // hertz, and a plain cast would then lose one.
        EXPECT_EQ(Field(kField_ChannelRxFrequency),
                  static_cast<std::uint32_t>(std::llround(c.storedMhz * 1e6)))
            << "showing changes nothing";
    }
}

// An erased field is no value of the radio: the cell shows nothing of it
// rather than its raw number, with or without band limits.
TEST_F(ChannelCellTextTest, ValuesOutsideTheirFieldsShowNoRawNumber) {
    // The band is 136 to 174 MHz. Neither the erased RX field nor TX at 50 MHz is pulled to a band
    // edge as 390 MHz is in the test above; both cells stay empty.
    MakeAnalog();
    SetRadioInfoMinFrequency(image, 1360);
    SetRadioInfoMaxFrequency(image, 1740);
    SetField(kField_ChannelRxFrequency, 0xFFFFFFFF);
    SetField(kField_ChannelTxFrequency, 50000000);
    SetField(kField_ChannelTxInhibit, 0);
    // Any nonzero flag lifts the band limits, and 0xFF is what an erased byte holds. The cells
    // must be empty either way.
    for (std::uint8_t bandLimitFree : {0, 0xFF}) {
        SetDestination(bandLimitFree);
        EXPECT_EQ(Text(6), "") << int(bandLimitFree);
        EXPECT_EQ(Text(7), "") << int(bandLimitFree);
    }
    struct Case {
        std::uint32_t decType, decCode, encType, encCode;
        const char* dec;
        const char* enc;
    } cases[] = {
        {3, 0xFFFF, 3, 0xFFFF, "D-", "D-"},     // erased codes of an erased record
        {1, 9999, 1, 100, "C-", "C-"},          // no tone of 60.0-254.1 Hz
        {2, 511, 1, 2541, "D-777N", "C-254.1"}, // the last codes of both kinds
        {4, 19, 2, 512, "D-023B", "D-"},
    };
    // A code out of range keeps only the prefix, so the polarity letter goes too: 511 is octal 777
    // and shows as "D-777N", while 512 shows as "D-". Decoder and encoder are judged separately,
    // as one may be valid when the other is not.
    for (const Case& c : cases) {
        SetField(kField_ChannelSubAudioDecType, c.decType);
        SetField(kField_ChannelSubAudioDec, c.decCode);
        SetField(kField_ChannelSubAudioEncType, c.encType);
        SetField(kField_ChannelSubAudioEnc, c.encCode);
        EXPECT_EQ(Text(17), c.dec);
        EXPECT_EQ(Text(18), c.enc);
    }
}

// The two flags have opposite senses: auto search is on when its Off field is 0, auto scan when
// its field is 1. Whichever is on locks and empties the other's cell. Search value 4 reads "Group
// 5", one higher than stored.
TEST_F(ChannelCellTextTest, AutoScanAndAutoSearchLockEachOther) {
    SetField(kField_ChannelAutoSearchOff, 0);
    SetField(kField_ChannelAutoSearch, 4);
    SetField(kField_ChannelAutoScan, 0);
    EXPECT_EQ(Text(27), "Group 5");
    EXPECT_EQ(marks.At(0, 27), Mark::Usable);
    EXPECT_EQ(Text(26), "");
    EXPECT_EQ(marks.At(0, 26), Mark::Locked);

    SetField(kField_ChannelAutoSearchOff, 1);
    SetField(kField_ChannelAutoScan, 1);
    EXPECT_EQ(Text(26), "SC");
    EXPECT_EQ(Text(27), "");
    EXPECT_EQ(marks.At(0, 27), Mark::Locked);
}

// This check is stricter than Store, which turns an unknown label into row 0: here "nom" is
// refused because the case of its letters differs. Sub-audio texts are judged by their prefix, so
// "D-" alone will do.
TEST_F(ChannelCellTextTest, ColumnTablesDecideTheAcceptablePastes) {
    MakeAnalog();
    // Type 1 limits the numbers of column 21 to 1 to 8, which is why "8" passes below and "9" does
    // not.
    SetField(kField_ChannelSignalingType, 1);
    struct Case {
        int column;
        const char* text;
        bool acceptable;
    } cases[] = {
        {4, "anything", true},   {17, "C-88.5", true}, {17, "D-", true},       {17, "X-1", false},
        {20, "2T", true},        {20, "SDL", false},   {21, "8", true},        {21, "9", false},
        {23, "1", true},         {22, "Nom", true},    {22, "nom", false},     {41, "BT", true},
        {6, "146,52", true},     {6, "146.5x", false}, {7, "---.-----", true}, {7, "", false},
        {59, "whatever", false}, {2, "xyz", false},    {2, "A", true},         {14, "", false},
        {-1, "x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsChannelCellTextAcceptable(*set, c.column, 0, c.text), c.acceptable)
            << c.column << " " << c.text;
}

// Column 0 belongs to neither kind, so the digital test still answers 1 for it on an analogue
// channel.
TEST_F(ChannelCellTextTest, KindTestsAndDuplexAndPopupKinds) {
    EXPECT_EQ(DigitalColumnApplies(*set, 0, 8), 1);
    EXPECT_EQ(AnalogColumnApplies(*set, 0, 17), 0);
    MakeAnalog();
    EXPECT_EQ(DigitalColumnApplies(*set, 0, 60), 0);
    EXPECT_EQ(AnalogColumnApplies(*set, 0, 59), 1);
    EXPECT_EQ(DigitalColumnApplies(*set, 0, 0), 1);
    SetFrequencies(150.0, 150.0);
    EXPECT_EQ(IsChannelDuplex(*set, 0), 0);
    // A difference of 12.5 kHz already makes the channel duplex. The answer is then -1 and not 1,
    // so callers should compare with 0.
    SetFrequencies(150.0, 150.0125);
    EXPECT_EQ(IsChannelDuplex(*set, 0), -1);
    EXPECT_EQ(GetPopupListKind(16), 4);
    EXPECT_EQ(GetPopupListKind(24), 0);
    EXPECT_EQ(GetPopupListKind(34), 5);
    EXPECT_EQ(GetPopupListKind(38), 2);
    EXPECT_EQ(GetPopupListKind(19), 1);
    // Columns on either side of the grid give an empty text instead of reading past the table.
    EXPECT_EQ(Text(61), "");
    EXPECT_EQ(Text(-1), "");
}

} // namespace
