// The 5-tone system list: its columns by setup type and display, the cells
// that depend on other fields, typed timings, next option and the choosers,
// drops from the encode and decode lists, copy and paste of rows, the
// print, widths, OK without an edit and the display language.
#include "FiveToneSystemFixture.h"

#include "ImageRoundTrip.h"
#include "data/radio/RadioVariant.h"
#include "platform/win/controls/CListBox.h"
#include "platform/win/messages/Clipboard.h"
#include "share/language/LanguageTable.h"
#include "signalling/ToneDragState.h"
#include "signalling/fivetonesystem/FiveToneSystemTimeText.h"
#include "ui/controls/CPopupDlg.h"

#include <QTest>

#include <algorithm>
#include <cstring>
#include <regex>

namespace {

using View = C5ToneSystemView1;
// These aliases take their column numbers from the view, so moving a column there moves the tests
// with it; kMoniSw and the bare numbers further down do not follow and have to be changed by hand.
constexpr long kRepeaterTable = View::kRepeaterTableColumn;
constexpr long kRepeaterCode = View::kRepeaterCodeColumn;
constexpr long kCallIdTable = View::kCallIdTableColumn;
constexpr long kCall = View::kCallColumn;
constexpr long kId = View::kIdColumn;
constexpr long kMoniSw = 6;
constexpr long kLit = View::kLitColumn;
constexpr long kIdFlow = View::kIdFlowColumn;
constexpr long kCdComp = View::kCdCompColumn;
constexpr long kSprImp = View::kSprImpColumn;
constexpr long kStatusMode = View::kStatusModeColumn;
constexpr long kStatusGap = View::kStatusGapColumn;
constexpr long kAutoReset = View::kAutoResetTimeColumn;
constexpr long kPeriodicAni = View::kPeriodicAniColumn;
constexpr long kAniLockout = View::kAniLockoutColumn;
constexpr long kAutoTx = View::kAutoTxTimeColumn;
constexpr long kLeadIn = View::kLeadInDelayColumn;
constexpr long kDecode1 = View::kFirstDecodeColumn;
// The property number that Width() hands to the grid's GetProperty, with the column as its
// argument.
constexpr int kColWidth = 120;

// The record's bytes.
constexpr int kSwitches = 20;
// Its two low bits hold ID Flow (1 is "Call+ID", 3 is "ID") and its top two bits hold Status Mode,
// so 0x40 is Status Mode 1 with ID Flow 0.
constexpr int kSwitchesIdFlow = 21;
// Switch bits count from byte 20, so bit 18 is bit 2 of this byte (LIT, mask 0x04) and Status Gap
// is bit 3 (mask 0x08). A clear bit means ticked, a set bit unticked.
constexpr int kSwitchesHigh = 22;
// Counts half seconds: 3 shows as "1.5 sec" and 255 as "127.5 sec".
constexpr int kAutoResetByte = 23;
constexpr int kRepeaterTableByte = 24;
constexpr int kCallIdTableByte = 25;
// A second copy of the Call/ID table. The chooser writes both, but Status Mode goes by this one:
// 12 here alone makes its cell read "------".
constexpr int kCallIdTable2Byte = 26;
// The three code bytes count from zero, so 4 shows as "5", and 255 means that no code is set.
constexpr int kRepeaterCodeByte = 28;
constexpr int kCallByte = 29;
constexpr int kIdByte = 30;
// First of four mask bytes with one bit per Decode Code, lowest bit first and clear for ticked:
// 0xFB ticks Decode Code 3 alone.
constexpr int kDecodeMaskByte = 32;

// What an option dialog showed, copied out while it was open, since the dialog is gone by the time
// the test checks it. A selected of -1 means no row was marked.
struct Chooser {
    std::string caption;
    std::vector<std::string> rows;
    int selected = -1;
};

// Adds to the shared fixture the actions a user takes on the list, plus whole-image comparison.
// The helpers that act on a system go through GoTo(), so they need a list opened with Open()
// first.
class FiveToneSystemViewTest : public FiveToneSystemFixture {
protected:
    long Width(long column) { return Grid()->GetProperty(kColWidth, {GridVariant(column)}).ToLong(); }
    bool Hidden(long column) { return Grid()->GetColHidden(column); }
    QWidget* Viewport() { return Grid()->GetControl()->viewport(); }
    // Scrolls the cell into view before asking for its rectangle, because a cell outside the
    // visible part has no point to click on. The mouse moves there first, as a real one would, and
    // then double-clicks.
    void DoubleClick(int system, long column) {
        GoTo(system, column);
        Grid()->ShowCell(Row(system), column);
        const QPoint at =
            Grid()->GetControl()->CellRect(static_cast<int>(Row(system)), static_cast<int>(column)).center();
        QTest::mouseMove(Viewport(), at);
        QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, at);
        UserInput::ProcessEvents();
    }
    // Sends Ctrl+V to whatever has the focus, so the caller picks the target cell with GoTo()
    // beforehand.
    void Paste(const std::string& text) {
        PutClipboardText(text);
        UserInput::Key(Qt::Key_V, Qt::ControlModifier);
    }
    // The placeholder goes onto the clipboard first, so a Ctrl+C that copies nothing returns
    // "(nothing)" and not text left by an earlier step.
    std::string Copy() {
        PutClipboardText("(nothing)");
        UserInput::Key(Qt::Key_C, Qt::ControlModifier);
        return GetClipboardText();
    }
    // Enter on the cell; the chooser that opens chooses row `pick` (-1:
    // Cancel) and tells what it showed.
    Chooser Choose(int system, long column, int pick) {
        Chooser seen;
        // The handler has to be in place before Enter is sent below: the key opens a modal dialog,
        // and control comes back here only once that dialog has ended. That is also why capturing
        // the local by reference works.
        modal.Expect(CPopupDlg::IDD, [&](CDialog& d) {
            auto* list = static_cast<CListBox*>(d.GetDlgItem(CPopupDlg::kListId));
            seen.caption = d.GetWindowText();
            for (int i = 0; i < list->GetCount(); ++i)
                seen.rows.push_back(list->GetText(i));
            // Read before a row is picked, so it tells which row the dialog opened on and not the
            // one chosen here.
            seen.selected = list->GetCurSel();
            // Row 0 is a real choice ("--" in the code lists), so Cancel needs a negative number.
            if (pick < 0) {
                UserInput::Click(d.GetDlgItem(IDCANCEL));
                return;
            }
            UserInput::ChooseListItem(list, pick);
            UserInput::Click(d.GetDlgItem(IDOK));
        });
        GoTo(system, column);
        UserInput::Key(Qt::Key_Return);
        return seen;
    }
    // Copies the whole image and not just the system records, so a stray write outside them shows
    // up as well.
    std::vector<std::uint8_t> Snapshot() { return {Image()->bytes, Image()->bytes + RadioDataImage::kSize}; }
    bool Unchanged(const std::vector<std::uint8_t>& before) {
        return std::equal(before.begin(), before.end(), Image()->bytes);
    }
    // The first Enter opens the cell's editor and the second one stores the text. The assertion
    // leaves only this helper when no editor opens; the calling test carries on and fails at its
    // own checks.
    void Type(int system, long column, const std::string& text) {
        GoTo(system, column);
        UserInput::Key(Qt::Key_Return);
        ASSERT_NE(Grid()->GetEditWindow(), nullptr);
        UserInput::TypeAtCaret(text);
        UserInput::Key(Qt::Key_Return);
    }
};

// ---- columns ------------------------------------------------------------------------------

TEST_F(FiveToneSystemViewTest, TheExpertColumnsShowOnlyWithTheAdvancedSetupAndSomeNeedADisplayModel) {
    // The order matters: the first case must run while the profile still has no setup type, and
    // the later ones each overwrite the entry. The last one leaves 1 behind, which the check after
    // the loop relies on.
    const struct {
        const char* what;
        int setupType; // -1: not in the profile
        int display;
        bool expert;
        bool displayColumns;
    } cases[] = {
        {"no setup type saved", -1, 0, false, false},
        {"Simple", 0, 2, false, true},
        {"another value", 2, 5, false, true},
        {"Advanced", 1, 6, true, true},
        {"Advanced without a display model", 1, 1, true, false},
    };
    for (const auto& c : cases) {
        if (c.setupType >= 0)
            SetSetupType(c.setupType);
        // Goes in before Open(), since the columns are expected to match the display type from the
        // moment the list appears. Here 2, 5 and 6 count as display models, 0 and 1 do not.
        Image()->bytes[kVariantDisplayTypeOffset] = static_cast<std::uint8_t>(c.display);
        Open();
        // Three header rows and sixteen systems.
        ASSERT_EQ(Grid()->GetRows(), 19);
        ASSERT_EQ(Grid()->GetCols(), 74);
        for (long column = 0; column < 74; ++column) {
            // These stay hidden whatever the setup: LIT, Status Gap, the lockout period, and
            // Decode Code 17 to 31, which start at column 59 because column 73 is number 31.
            bool hidden = column == kLit || column == kStatusGap || column == kAniLockout || column >= 59;
            if (column >= 21 && column <= 42 && !c.expert)
                hidden = true;
            // Columns 21 and 22 fall under both rules, so they need the advanced setup and a
            // display model together; 16 and 17 need the display model alone.
            if ((column == 16 || column == 17 || column == 21 || column == 22) && !c.displayColumns)
                hidden = true;
            EXPECT_EQ(Hidden(column), hidden) << c.what << ", column " << column;
        }
        EXPECT_EQ(view->ShowsExpertColumns(), c.expert) << c.what;
        EXPECT_EQ(Grid()->GetCol(), 0) << c.what;
        Close();
    }
    // The default of -7 is a value no case writes, so a lost entry cannot pass for the 1 saved by
    // the last case.
    EXPECT_EQ(GetProfileInt("SetupType", "FiveTone", -7), 1) << "the list only reads the setting";
}

TEST_F(FiveToneSystemViewTest, HeadersNumbersAndDefaultWidths) {
    Open();
    EXPECT_EQ(view->GetWindowText(), "5-Tone System");
    // Row 0 is checked in a column far from the left edge, where the title has to be present too.
    EXPECT_EQ(Grid()->GetTextMatrix(0, 40), "5-Tone System");
    EXPECT_EQ(Grid()->GetTextMatrix(1, kCallIdTable), "Call/ID Code");
    EXPECT_EQ(Grid()->GetTextMatrix(2, kId), "ID");
    EXPECT_EQ(Grid()->GetTextMatrix(1, 38), "2nd Last\nGap Time");
    // The last column is headed 31, not 32: the four mask bytes have a 32nd bit, but it has no
    // column.
    EXPECT_EQ(Grid()->GetTextMatrix(2, 73), "31");
    EXPECT_EQ(Cell(16, 0), "16");
    const std::pair<long, long> widths[] = {{0, 480}, {1, 960}, {11, 1020}, {19, 1080}, {35, 900}, {73, 480}};
    for (const auto& [column, width] : widths)
        EXPECT_EQ(Width(column), width) << column;
}

// ---- cells that depend on other fields ------------------------------------------------------

TEST_F(FiveToneSystemViewTest, TableCodeAndTp40CellsFollowTheFieldsTheyDependOn) {
    // No code but a valid table: the table cell must stay blank, although byte 24 holds a value
    // that has a label.
    SetByte(1, kRepeaterCodeByte, 255);
    SetByte(1, kRepeaterTableByte, 3);
    SetByte(2, kRepeaterCodeByte, 4);
    SetByte(2, kRepeaterTableByte, 13);
    SetByte(3, kCallByte, 255);
    SetByte(3, kIdByte, 255);
    SetByte(3, kCallIdTableByte, 0);
    SetByte(4, kCallByte, 1);
    // Table 12 is TP40, which shows as blank even though this system has a Call code. It also
    // enables LIT and pins ID Flow to "Call+ID", in spite of the 0xFF written to byte 21 below.
    SetByte(4, kCallIdTableByte, 12);
    SetByte(4, kSwitchesHigh, 0xFB); // LIT ticked (bit 18 clear)
    SetByte(4, kSwitchesIdFlow, 0xFF);
    // Only the second copy says TP40 here, which is enough to blank out the stored Status Mode 1.
    SetByte(5, kCallIdTable2Byte, 12);
    SetByte(5, kSwitchesIdFlow, 0x40); // Status Mode 1
    SetByte(6, kSwitchesHigh, 0x00);   // Status Gap ticked in the record
    // With this common setting at 0 the Status Gap cell reads "-" for system 6, even though its
    // record has the bit ticked.
    Image()->bytes[kCommonLeadInToneGap] = 0;
    Open();
    const struct {
        int system;
        long column;
        const char* text;
    } cells[] = {
        {1, kRepeaterTable, ""},
        {1, kRepeaterCode, "--"},
        {2, kRepeaterTable, "User1"},
        {2, kRepeaterCode, "5"},
        {3, kCallIdTable, ""},
        {3, kCall, ""},
        {3, kId, ""},
        {4, kCallIdTable, ""},
        {4, kCall, "2"},
        {4, kLit, " "},
        {4, kIdFlow, "Call+ID"},
        {5, kStatusMode, "------"},
        {6, kStatusGap, "-"},
        {7, kLit, "-"},
    };
    for (const auto& c : cells)
        EXPECT_EQ(Cell(c.system, c.column), c.text) << "system " << c.system << " column " << c.column;

    // Taken after the list has opened, so the comparison covers just the keys and clicks that
    // follow.
    const std::vector<std::uint8_t> before = Snapshot();
    GoTo(1, kRepeaterTable);
    UserInput::Key(Qt::Key_Return);
    DoubleClick(1, kRepeaterTable);
    GoTo(3, kCallIdTable);
    UserInput::Key(Qt::Key_Return);
    GoTo(5, kStatusMode);
    UserInput::Key(Qt::Key_Return);
    GoTo(5, kIdFlow);
    UserInput::Key(Qt::Key_Space);
    EXPECT_TRUE(Unchanged(before)) << "no chooser without a code; a TP40 system's cycles store nothing";
    EXPECT_EQ(Cell(5, kStatusMode), "------");

    // Row 0 of the list is "--", so row 3 is code "3" and is stored as 2. The table byte was 3 all
    // along, which is why "PZVEI" appears without being chosen.
    Choose(1, kRepeaterCode, 3); // "3"
    EXPECT_EQ(Byte(1, kRepeaterCodeByte), 2);
    EXPECT_EQ(Cell(1, kRepeaterTable), "PZVEI") << "the table shows once a code is set";

    // Saving works from the text in the cells, so a blank cell has to leave its byte alone.
    // Otherwise system 3 would lose its 255 codes or its table 0.
    view->SaveAllCells();
    EXPECT_EQ(Byte(3, kCallByte), 255) << "an empty Call stores nothing";
    EXPECT_EQ(Byte(3, kIdByte), 255);
    EXPECT_EQ(Byte(3, kCallIdTableByte), 0);
}

// ---- typed timings ---------------------------------------------------------------------------

TEST_F(FiveToneSystemViewTest, TypedTimingsAreReadAsNumbersAndKeptInRange) {
    // Auto Reset doubles the seconds and cuts off the fraction: "2,7" gives 5.4 and stores 5,
    // "1.3" gives 2.6 and stores 2. Comma and point both work, and the result is held to 0 to 255.
    // Auto TX keeps whole seconds from 1 to 254, even for a number too long for an integer.
    const struct {
        const char* text;
        int (*parse)(const std::string&);
        int stored;
    } cases[] = {
        {"2,7", ParseAutoResetTimeText, 5},     {"1.3", ParseAutoResetTimeText, 2},
        {"200", ParseAutoResetTimeText, 255},   {"-1", ParseAutoResetTimeText, 0},
        {"2.5 sec", ParseAutoResetTimeText, 5}, {"", ParseAutoResetTimeText, 0},
        {"999", ParseAutoTxTimeText, 254},      {"", ParseAutoTxTimeText, 1},
        {"0", ParseAutoTxTimeText, 1},          {"-3", ParseAutoTxTimeText, 1},
        {"254 sec", ParseAutoTxTimeText, 254},  {"99999999999999999999", ParseAutoTxTimeText, 254},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.parse(c.text), c.stored) << '"' << c.text << '"';
    // The milliseconds are divided by the unit, rounded down and held to 0 to 255: 105 by 10 gives
    // 10, 50 by 20 gives 2, and 3000 by 10 would be 300 and becomes 255. Text without a number
    // counts as 0.
    const struct {
        const char* text;
        int unit;
        int stored;
    } delays[] = {
        {"105", 10, 10}, {"3000", 10, 255},    {"2000", 10, 200}, {"50", 20, 2},
        {"7", 5, 1},     {"100 msec", 10, 10}, {"x", 10, 0},      {"-50", 10, 0},
    };
    for (const auto& d : delays)
        EXPECT_EQ(ParseDelayText(d.text, d.unit), d.stored) << d.text;
    EXPECT_EQ(FormatAutoResetTimeCell(255), "127.5 sec");
    EXPECT_EQ(FormatAutoResetTimeCell(0), "Disable");
    // The formatter applies the same limits as the parser, so the bytes 0 and 255 read as the
    // nearest allowed times, 1 and 254 seconds.
    EXPECT_EQ(FormatAutoTxTimeCell(0), "1 sec");
    EXPECT_EQ(FormatAutoTxTimeCell(255), "254 sec");
    EXPECT_EQ(FormatDelayCell(255, 10), "2550 msec");
    EXPECT_EQ(FormatDelayCell(0, 5), "------");
}

TEST_F(FiveToneSystemViewTest, TheEditorsStartOnTheBareNumberAndTakeOnlyTheirCharacters) {
    // Auto TX and the delays are expert columns, so the advanced setup is needed to have them on
    // screen.
    SetSetupType(1);
    SetByte(2, kAutoResetByte, 3);
    SetByte(2, 11, 0);
    Open();
    GoTo(2, kAutoReset);
    UserInput::Key(Qt::Key_Return);
    ASSERT_NE(Grid()->GetEditWindow(), nullptr);
    // Byte 3 is 1.5 seconds; the editor leaves off the " sec" that the cell shows.
    EXPECT_EQ(Grid()->GetEditText(), "1.5");
    UserInput::TypeAtCaret("-2a,7");
    // The typed text replaces what was there. The comma survives as a decimal separator, so 2.7
    // seconds is stored as 5, and the cell then shows the time of the stored byte, 2.5, and not
    // the text typed.
    EXPECT_EQ(Grid()->GetEditText(), "2,7") << "no minus sign, no letter";
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(Byte(2, kAutoResetByte), 5);
    EXPECT_EQ(Cell(2, kAutoReset), "2.5 sec");

    // The cell shows the smallest allowed time for a stored 0, while the editor below opens on the
    // raw 0.
    EXPECT_EQ(Cell(2, kAutoTx), "1 sec");
    GoTo(2, kAutoTx);
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(Grid()->GetEditText(), "0") << "the stored byte";
    UserInput::TypeAtCaret("9.9,9");
    // Point and comma are both dropped, which turns "9.9,9" into 999; storing then limits it to
    // 254.
    EXPECT_EQ(Grid()->GetEditText(), "999") << "whole numbers only";
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(Byte(2, 11), 254);

    // The five delay columns sit side by side over bytes 12 to 16 but differ in unit: 105 at 10
    // msec a step stores 10, 50 at 20 msec stores 2, and 7 at 5 msec stores 1.
    Type(2, kLeadIn, "105");
    EXPECT_EQ(Byte(2, 12), 10);
    EXPECT_EQ(Cell(2, kLeadIn), "100 msec");
    Type(2, kLeadIn + 1, "50");
    EXPECT_EQ(Byte(2, 13), 2);
    EXPECT_EQ(Cell(2, kLeadIn + 1), "40 msec");
    Type(2, kLeadIn + 4, "7");
    EXPECT_EQ(Byte(2, 16), 1);
    GoTo(2, kAutoReset);
    // Pasting does not go through the editor and its character filter, so the minus sign reaches
    // the parser, which raises the value to 0.
    Paste("-1");
    EXPECT_EQ(Byte(2, kAutoResetByte), 0);
    EXPECT_EQ(Cell(2, kAutoReset), "Disable");
}

// A system set up but for its typed timings, whose bytes are still erased:
// they show blank (no "127.5 sec" or "2550 msec"), open an empty editor and
// stay erased at OK; a timing typed there shows, the longest too.
TEST_F(FiveToneSystemViewTest, TimingsOverErasedBytesShowBlankUntilOneIsTyped) {
    SetSetupType(1);
    const int timings[] = {11, 12, 13, 14, 15, 16, kAutoResetByte};
    // The other bytes become 0 so that the record counts as set up. With all 48 bytes at 0xFF it
    // would be a system never written, which is a different case.
    for (int offset = 0; offset < static_cast<int>(kRecordSize); ++offset)
        SetByte(1, offset,
                std::find(std::begin(timings), std::end(timings), offset) != std::end(timings) ? 0xFF : 0);
    Open();
    const long columns[] = {kAutoReset, kAutoTx, kLeadIn, kLeadIn + 1, kLeadIn + 2, kLeadIn + 3, kLeadIn + 4};
    for (long column : columns)
        EXPECT_EQ(Cell(1, column), "") << column;
    // Blank timing cells must not be read as 0 or 1 here, which is what their parsers return for
    // empty text.
    view->SaveAllCells();
    for (int offset : timings)
        EXPECT_EQ(Byte(1, offset), 0xFF) << "OK leaves byte " << offset << " erased";

    GoTo(1, kAutoTx);
    UserInput::Key(Qt::Key_Return);
    ASSERT_NE(Grid()->GetEditWindow(), nullptr);
    EXPECT_EQ(Grid()->GetEditText(), "");
    UserInput::Key(Qt::Key_Escape);
    // 200 seconds is limited to byte 255, the same value as an erased byte, yet this time the cell
    // must show it. The byte alone therefore cannot decide between a blank and "127.5 sec"; the
    // list has to know that a time was typed.
    Type(1, kAutoReset, "200");
    EXPECT_EQ(Byte(1, kAutoResetByte), 255);
    EXPECT_EQ(Cell(1, kAutoReset), "127.5 sec");
}

TEST_F(FiveToneSystemViewTest, PeriodicAniTimesReadFromTheLockoutPeriodAndKeepTheirKeys) {
    SetSetupType(1);
    // Byte 8 is the lockout period and byte 7 the key of the Periodic ANI time. Under a lockout of
    // 12, key 5 reads 15 seconds; under a lockout of 0 the key and the seconds are the same, so 75
    // reads 75.
    SetByte(3, 8, 12);
    SetByte(3, 7, 5);
    SetByte(4, 8, 0);
    SetByte(4, 7, 75);
    Open();
    EXPECT_EQ(Cell(3, kPeriodicAni), "15 sec");
    EXPECT_EQ(Cell(4, kPeriodicAni), "75 sec");
    EXPECT_EQ(Cell(3, kAniLockout), "") << "12 is no multiple of 5: no row";
    GoTo(3, kPeriodicAni);
    UserInput::Key(Qt::Key_Return);
    ASSERT_NE(Grid()->GetEditWindow(), nullptr);
    // The offered times begin at the first multiple of 5 above the lockout period and run to 85,
    // fifteen rows after the "------" entry.
    std::string expected = "------";
    for (int seconds = 15; seconds <= 85; seconds += 5)
        expected += "|" + std::to_string(seconds) + " sec";
    EXPECT_EQ(Grid()->GetControl()->ComboList(), expected);
    // The arrow key moves from 15 to 20 seconds and stores at once, with no Enter needed.
    UserInput::Key(Qt::Key_Down);
    EXPECT_EQ(Byte(3, 7), 10) << "\"20 sec\" stores its key";
    // Saving has to turn "20 sec" back into key 10; taking the number from the text would store
    // 20.
    view->SaveAllCells();
    EXPECT_EQ(Byte(3, 7), 10);
    EXPECT_EQ(Byte(4, 7), 75);
}

// ---- next option and choosers ------------------------------------------------------------------

TEST_F(FiveToneSystemViewTest, NextOptionCyclesInTableOrder) {
    SetByte(1, kSwitchesIdFlow, 0x03); // ID Flow "ID"
    SetByte(1, kSwitches, 0x03);       // Moni SW "Both"
    Open();
    GoTo(1, kIdFlow);
    // Starting from "ID", the last entry, the first press wraps round to the top, and four presses
    // come back to the stored value 3.
    for (const char* label : {"Call+ID", "ID+Call", "Call", "ID"}) {
        UserInput::Key(Qt::Key_Space);
        EXPECT_EQ(Cell(1, kIdFlow), label);
    }
    EXPECT_EQ(Byte(1, kSwitchesIdFlow) & 3, 3);
    GoTo(1, kMoniSw);
    // Enter steps to the next option just as Space does; from "Both", the last entry, it wraps to
    // "-----", stored as 0.
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(Cell(1, kMoniSw), "-----");
    EXPECT_EQ(Byte(1, kSwitches) & 3, 0);
}

TEST_F(FiveToneSystemViewTest, ChoosersOfferTheirTablesWithoutTp40AndStoreTheChosenKey) {
    // A Call code must be set, or the table cell would be blank and open no chooser.
    SetByte(7, kCallByte, 0);
    SetByte(7, kCallIdTableByte, 12);
    SetByte(7, kRepeaterCodeByte, 9);
    SetByte(7, kIdByte, 255);
    Open();
    // With TP40 (key 12) left out, the rows from 12 on are one behind their keys, so picking row
    // 12 stores 13. That leaves 14 rows for the keys 0 to 14.
    Chooser seen = Choose(7, kCallIdTable, 12);
    EXPECT_EQ(seen.caption, "Call/ID Tone Table Format (No.7)");
    EXPECT_EQ(seen.rows.size(), 14U);
    EXPECT_EQ(std::count(seen.rows.begin(), seen.rows.end(), "TP40"), 0);
    EXPECT_EQ(seen.rows[12], "User1");
    EXPECT_EQ(seen.selected, -1) << "a TP40 table shows no row";
    EXPECT_EQ(Byte(7, kCallIdTableByte), 13);
    EXPECT_EQ(Byte(7, kCallIdTable2Byte), 13) << "both copies";
    EXPECT_EQ(Cell(7, kCallIdTable), "User1");

    // Row 0 clears the code by storing 255, which also blanks the table cell. The 33 rows are "--"
    // and 32 codes, and the stored 9 opens on row 10.
    seen = Choose(7, kRepeaterCode, 0);
    EXPECT_EQ(seen.caption, "Repeater Code No. (No.7)");
    EXPECT_EQ(seen.rows.front(), "--");
    EXPECT_EQ(seen.rows.size(), 33U);
    EXPECT_EQ(seen.selected, 10) << "the row of \"10\"";
    EXPECT_EQ(Byte(7, kRepeaterCodeByte), 255);
    EXPECT_EQ(Cell(7, kRepeaterTable), "");

    seen = Choose(7, kId, -1);
    EXPECT_EQ(seen.caption, "ID Code No. (No.7)");
    EXPECT_EQ(Byte(7, kIdByte), 0xFF) << "Cancel stores nothing";
}

TEST_F(FiveToneSystemViewTest, UncheckingSprImpUnchecksCdComp) {
    for (const char* how : {"Space", "paste"}) {
        // Clear bits mean ticked, so 0x00 starts both options ticked again for the second way of
        // unchecking.
        SetByte(2, kSwitches, 0x00); // both ticked
        Open();
        GoTo(2, kSprImp);
        if (std::string(how) == "Space")
            UserInput::Key(Qt::Key_Space);
        else
            Paste("-");
        // A set bit is unticked: both must be set although only one cell was changed.
        EXPECT_TRUE(Bit(2, 8 * kSwitches + 7)) << how;
        EXPECT_TRUE(Bit(2, 8 * kSwitches + 6)) << how;
        EXPECT_EQ(Cell(2, kCdComp), "-") << how;
        Close();
    }
}

// ---- drops ------------------------------------------------------------------------------------------

TEST_F(FiveToneSystemViewTest, EncodeRowsFillCodesDownAndDecodeRowsBecomeMembers) {
    Open();
    FiveToneDragState& drag = GetFiveToneDragState();
    drag = {};
    // Fills the entries with 0xFF to mark them as carrying no row; the numbers set below are the
    // ones that count.
    std::memset(drag.numbers, 0xFF, sizeof drag.numbers);
    drag.state = kToneDragEncodeRows;
    // An entry holds the row's number counted from 1, so the code stored for it is one less. The
    // gaps between entries are skipped and leave no gap in the systems filled.
    drag.numbers[1] = 2;
    drag.numbers[4] = 5;
    drag.numbers[8] = 9;
    SetByte(15, kCallIdTableByte, 6);
    SetByte(16, kCallIdTableByte, 7);
    // Three rows are dropped with two systems left: 2 and 5 go to systems 15 and 16 as 1 and 4,
    // and the third finds no system and is dropped.
    view->DropAt(Row(15), kCall);
    EXPECT_EQ(Byte(15, kCallByte), 1);
    EXPECT_EQ(Byte(16, kCallByte), 4);
    EXPECT_EQ(Cell(16, kCall), "5");
    EXPECT_EQ(Cell(15, kCallIdTable), "CCIR1") << "the table applies now";
    EXPECT_EQ(Cell(16, kCallIdTable), "CCIR2");
    EXPECT_EQ(Byte(14, kCallByte), 0xFF) << "nothing above the drop row";
    // The same three rows now all fit and fill systems 1 to 3 with 1, 4 and 8.
    view->DropAt(Row(1), kRepeaterCode);
    EXPECT_EQ(Byte(1, kRepeaterCodeByte), 1);
    EXPECT_EQ(Byte(3, kRepeaterCodeByte), 8);

    std::vector<std::uint8_t> before = Snapshot();
    view->DropAt(Row(5), kMoniSw);
    EXPECT_TRUE(Unchanged(before)) << "encode rows act only on Repeater Code, Call and ID";

    std::memset(drag.numbers, 0xFF, sizeof drag.numbers);
    drag.state = kToneDragDecodeRows;
    drag.numbers[2] = 3;
    drag.numbers[31] = 0; // the group entry
    // Decode rows go by the system alone: dropping on Auto TX still ticks the Decode Code column.
    // The group entry is passed over, so the last mask byte stays 0xFF.
    view->DropAt(Row(1), kAutoTx);
    EXPECT_EQ(Byte(1, kDecodeMaskByte), 0xFB) << "Decode Code 3 ticked only";
    EXPECT_EQ(Byte(1, kDecodeMaskByte + 3), 0xFF);
    EXPECT_EQ(Cell(1, kDecode1 + 2), " ");
    EXPECT_TRUE(HasPicture(1, kDecode1 + 2));

    // A drag that starts in the system list carries nothing.
    StartFiveToneDrag(Grid(), View::kGridId);
    // Starting a drag here also clears the numbers of the previous one; entry 2 held 3 until now.
    EXPECT_EQ(drag.state, kToneDragNone);
    EXPECT_EQ(drag.numbers[2], 0);
    before = Snapshot();
    view->DropAt(Row(2), kCall);
    drag.state = kToneDragDecodeRows;
    // A plain grid row and not a system number: row 2 is the last header row. The drag state is
    // valid again, so the row alone has to stop this drop.
    view->DropAt(2, kCall);
    EXPECT_TRUE(Unchanged(before)) << "no drag, or a header row: nothing changes";
    EndFiveToneDrag();
    EXPECT_EQ(drag.state, kToneDragNone);
}

// ---- clipboard ------------------------------------------------------------------------------------

TEST_F(FiveToneSystemViewTest, RowsCopyAsSeventyFourFieldsAndPasteBackEveryCoveredByte) {
    // The fixed seed gives the same random image on each run, so a failing byte can be found
    // again.
    FillSampleImage(Image(), SampleImage::Random, 76);
    // Values every column has a label for, so every byte travels.
    for (int system = 1; system <= 16; ++system) {
        SetByte(system, 2, static_cast<std::uint8_t>(Byte(system, 2) & 3));
        // Limits the byte to 2 to 7. A value without a label would show as a blank cell and could
        // not travel as text.
        SetByte(system, 3, static_cast<std::uint8_t>(2 + Byte(system, 3) % 6));
        SetByte(system, 4, static_cast<std::uint8_t>(Byte(system, 4) & 15));
        SetByte(system, 5, static_cast<std::uint8_t>(Byte(system, 5) & 15));
        SetByte(system, 6, static_cast<std::uint8_t>(Byte(system, 6) & 15));
        SetByte(system, 7, static_cast<std::uint8_t>(5 * (Byte(system, 7) % 16)));
        SetByte(system, 8, static_cast<std::uint8_t>(5 * (Byte(system, 8) % 16)));
        SetByte(system, 9, static_cast<std::uint8_t>(10 * (Byte(system, 9) % 16)));
        SetByte(system, 10, static_cast<std::uint8_t>(Byte(system, 10) % 151));
        // Keeps to 1 to 254, since 0 and 255 are not shown as they are.
        SetByte(system, 11, static_cast<std::uint8_t>(1 + Byte(system, 11) % 254));
        SetByte(system, 17, static_cast<std::uint8_t>(10 * (Byte(system, 17) % 16)));
        SetByte(system, 18, static_cast<std::uint8_t>(Byte(system, 18) % 16));
        // Sets the two-bit field at bits 2 and 3 to 1, because 0 and 3 would be stored back as 2
        // and the comparison would fail.
        SetByte(system, kSwitches, static_cast<std::uint8_t>((Byte(system, kSwitches) & ~0x0C) | 0x04));
        SetByte(system, kSwitchesIdFlow, static_cast<std::uint8_t>(Byte(system, kSwitchesIdFlow) & 0x7F));
        // Staying below 12 keeps TP40 out, which would blank the table cells and pin ID Flow.
        SetByte(system, kRepeaterTableByte, static_cast<std::uint8_t>(Byte(system, 24) % 12));
        SetByte(system, kCallIdTableByte, static_cast<std::uint8_t>(Byte(system, 25) % 12));
        // Choosing a table writes both copies, so the source has to hold equal ones for the pasted
        // record to match it.
        SetByte(system, kCallIdTable2Byte, Byte(system, kCallIdTableByte));
        SetByte(system, kRepeaterCodeByte, static_cast<std::uint8_t>(Byte(system, 28) % 32));
        SetByte(system, kCallByte, static_cast<std::uint8_t>(Byte(system, 29) % 32));
        SetByte(system, kIdByte, static_cast<std::uint8_t>(Byte(system, 30) % 32));
    }
    // With 0 here the Status Gap cells would read "-" whatever the record says, and that bit would
    // not travel.
    Image()->bytes[kCommonLeadInToneGap] = 1;
    // The targets have no codes: their tables and Periodic ANI lists count
    // only once the codes and the lockout period of the line are in.
    for (int system : {9, 10}) {
        SetByte(system, kRepeaterCodeByte, 255);
        SetByte(system, kCallByte, 255);
        SetByte(system, kIdByte, 255);
        SetByte(system, 8, 0);
    }
    Open();
    SelectSystems(2, 3);
    const std::string text = Copy();
    const std::size_t lineBreak = text.find('\n');
    ASSERT_NE(lineBreak, std::string::npos);
    EXPECT_EQ(text.find('\n', lineBreak + 1), std::string::npos) << "no break after the last row";
    // 73 tabs separate 74 fields, so the hidden columns are copied along with the visible ones.
    for (const std::string& line : {text.substr(0, lineBreak), text.substr(lineBreak + 1)})
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 73) << line;
    EXPECT_TRUE(std::regex_search(text, std::regex("^2\t")));

    // The two lines fill downwards from the current row: system 2 goes to 9 and system 3 to 10.
    GoTo(9, 0);
    Paste(text);
    // The bits the list shows: not LIT (shown only for TP40), not bytes
    // 0, 19, 27 and 31, not the unused switch bits and decode member 32.
    const std::uint8_t covered[36] = {0x00, 0x3B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xDF, 0xFF, 0x0B, 0xFF,
                                      0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0x7F};
    // Compares two records under the mask above, so bits that the text cannot carry do not count.
    const auto same = [&](int from, int to) {
        for (int offset = 0; offset < 36; ++offset)
            EXPECT_EQ(Byte(to, offset) & covered[offset], Byte(from, offset) & covered[offset])
                << "system " << to << " byte " << offset;
    };
    same(2, 9);
    same(3, 10);

    const std::vector<std::uint8_t> before = Snapshot();
    const std::string first = text.substr(0, lineBreak);
    GoTo(12, 0);
    // Cutting at the last tab removes one field, and the whole line must then be refused, not
    // pasted as far as it goes.
    Paste(first.substr(0, first.rfind('\t')));
    EXPECT_TRUE(Unchanged(before)) << "a line of 73 fields is ignored";
}

// ---- print ------------------------------------------------------------------------------------------

TEST_F(FiveToneSystemViewTest, PrintsTheExpertTableFirstOnlyWithTheAdvancedSetup) {
    // A display model, so that the columns depending on one are printed and the count of 21 expert
    // columns below holds.
    Image()->bytes[kVariantDisplayTypeOffset] = 2;
    for (int setupType : {1, 0}) {
        SetSetupType(setupType);
        C5ToneSystemView1 printed(Image());
        std::vector<std::string> parts;
        bool more = true;
        // Only the first call passes create as true, which starts the print; the later calls fetch
        // the next table until the view clears more.
        for (bool create = true; more; create = false) {
            std::string html;
            printed.GetHtml(html, Image(), &more, create);
            parts.push_back(html);
        }
        ASSERT_EQ(parts.size(), setupType == 1 ? 3U : 2U);
        EXPECT_NE(parts[0].find("[5-Tone System]"), std::string::npos);
        const std::string& decode = parts.back();
        EXPECT_TRUE(std::regex_search(decode, std::regex("colspan=\"16\"[^>]*>Decode Code<"))) << decode;
        EXPECT_EQ(decode.find(">17<"), std::string::npos) << "Decode Code 17-31 never print";
        // Counted from the end, the standard table is second to last in both setups; only the
        // advanced one has the expert table before it.
        const std::string& standard = parts[parts.size() - 2];
        EXPECT_NE(standard.find(">Moni\nSW<"), std::string::npos) << standard;
        EXPECT_EQ(standard.find(">LIT<"), std::string::npos);
        EXPECT_EQ(standard.find(">Gap<"), std::string::npos) << "no Status Gap";
        EXPECT_NE(standard.find(">Status<"), std::string::npos);
        if (setupType == 1) {
            const std::string& expert = parts[0];
            EXPECT_NE(expert.find(">TAG\nDisp<"), std::string::npos) << expert;
            EXPECT_EQ(expert.find(">Moni\nSW<"), std::string::npos);
            EXPECT_EQ(expert.find("L/O Prd"), std::string::npos);
            // The title starts over the first expert column: after column 0
            // the title cell spans the 21 printed expert columns.
            EXPECT_TRUE(std::regex_search(expert, std::regex("colspan=\"21\"[^>]*>5-Tone System<")))
                << expert;
        }
        // Sixteen systems a table.
        EXPECT_EQ(std::count_if(
                      parts.begin(), parts.end(),
                      [](const std::string& part) { return part.find("<td>16</td>") != std::string::npos; }),
                  static_cast<long>(parts.size()));
    }
}

// ---- widths and unlisted cells ----------------------------------------------------------------------

TEST_F(FiveToneSystemViewTest, WidthsComeFromTheListsOwnSection) {
    // Every column gets a width of its own, 600 plus its number, so a list read one place off
    // would be noticed.
    std::string all;
    for (int column = 0; column < 74; ++column)
        all += std::to_string(600 + column) + ",";
    WriteProfileString("Tone5_Encode", "Grid_Width", all);
    Open();
    // Column 5 keeps its default width, since the widths saved so far belong to the encode list.
    EXPECT_EQ(Width(5), 540) << "another list's section";
    Close();
    WriteProfileString("Tone5_System", "Grid_Width", all);
    Open();
    EXPECT_EQ(Width(5), 605);
    EXPECT_EQ(Width(73), 673);
}

TEST_F(FiveToneSystemViewTest, AFullReloadStartsANewListOfUnlistedCells) {
    // Blank cells over such values are remembered by the list, so that saving leaves their bytes
    // alone. The test corrects one of the two and checks that a reload judges both afresh.
    SetByte(1, 3, 9); // Min Dgt 10: no row
    SetByte(1, 2, 9); // Moni Mode: no row
    Open();
    EXPECT_EQ(Cell(1, 26), "");
    EXPECT_EQ(Cell(1, 27), "");
    SetByte(1, 3, 4);
    view->RefreshRow(Row(1));
    EXPECT_EQ(Cell(1, 26), "5");
    view->LoadGrid();
    EXPECT_EQ(Cell(1, 26), "5") << "the old list is gone";
    // Byte 2 still holds 9, so this cell has to come up blank again after the reload.
    EXPECT_EQ(Cell(1, 27), "");
}

// ---- OK without an edit ------------------------------------------------------------------------------

// The stored values the list shows otherwise than they are, and stores
// back as shown; nothing else may change, a timing still erased stays so,
// and a system never written (all 48 bytes erased) stays erased.
std::vector<ByteChange> ExpectedSubstitutions(const std::vector<std::uint8_t>& image) {
    // Works the result out from the raw image, apart from the view's own code. A change in what
    // the view substitutes on saving has to be repeated here.
    std::vector<ByteChange> changes;
    for (int system = 0; system < 16; ++system) {
        const std::size_t at = 193804 + 48 * static_cast<std::size_t>(system);
        std::uint8_t b[48];
        std::copy_n(image.begin() + static_cast<long>(at), 48, b);
        if (std::all_of(b, b + 48, [](std::uint8_t x) { return x == 0xFF; }))
            continue;
        // The conditions below read the untouched b and write to after, so one substitution cannot
        // trigger another.
        std::uint8_t after[48];
        std::copy_n(b, 48, after);
        // The first copy of the table decides about LIT and ID Flow, the second copy (byte 26)
        // about Status Mode.
        const bool tp40 = b[25] == 12;
        // Without TP40 the LIT cell reads "-", and saving stores that as a set bit, which is
        // unticked.
        if (!tp40)
            after[22] |= 0x04; // LIT
        if (image[193239] == 0)
            after[22] |= 0x08; // Status Gap
        if (tp40)
            after[21] = static_cast<std::uint8_t>((after[21] & ~0x03) | 0x01); // ID Flow "Call+ID"
        if (b[26] == 12)
            after[21] &= 0x3F; // Status Mode "------"
        // Shown as "1 sec" and therefore stored as 1.
        if (b[11] == 0)
            after[11] = 1;
        const int chSw = (b[20] >> 2) & 3;
        if (chSw == 0 || chSw == 3)
            after[20] = static_cast<std::uint8_t>((after[20] & ~0x0C) | 0x08);
        // The second copy of the Call/ID Code Table follows the first.
        if (b[25] <= 14 && !tp40 && (b[29] != 255 || b[30] != 255))
            after[26] = b[25];
        // Changes are listed by rising address, system by system, because the test compares the
        // two lists in order.
        for (std::size_t i = 0; i < 48; ++i)
            if (after[i] != b[i])
                changes.push_back({at + i, b[i], after[i]});
    }
    return changes;
}

TEST_F(FiveToneSystemViewTest, OkWithoutAnEditChangesOnlyTheDocumentedSubstitutions) {
    // Both setups must give the same result: hiding the expert columns may not change what is
    // saved for them.
    for (int setupType : {0, 1}) {
        SetSetupType(setupType);
        for (const SampleImage sample : {SampleImage::Erased, SampleImage::Zeroed, SampleImage::Random}) {
            // Refills the image for each pass, so the substitutions saved by the one before do not
            // hide those of the next.
            FillSampleImage(Image(), sample);
            const std::vector<std::uint8_t> before = Snapshot();
            const std::vector<ByteChange> changes = RoundTripChanges(Image(), [&](RadioDataImage*) {
                Open().SaveAllCells();
                Close();
            });
            EXPECT_EQ(changes, ExpectedSubstitutions(before)) << SampleImageName(sample) << " " << setupType;
        }
    }
}

// ---- display language and pictures --------------------------------------------------------------------

TEST_F(FiveToneSystemViewTest, EachTableIsTranslatedUnderItsOwnKeyAndStillStoresItsKeys) {
    LoadDisplayLanguage(HS_SIGNALLING_TEST_DIR "/language.xml");
    SetByte(1, kCallByte, 0);
    SetByte(1, kCallIdTableByte, 6);
    SetByte(1, kSwitches, 0x01); // Moni SW "Open"
    Open();
    // The language file's label takes the place of the built-in "CCIR1", while the byte stays 6.
    EXPECT_EQ(Cell(1, kCallIdTable), "CCIR-1");
    EXPECT_EQ(Cell(1, kMoniSw), "Auf");
    GoTo(1, kMoniSw);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(Cell(1, kMoniSw), "Close") << "no translation for this row";
    EXPECT_EQ(Byte(1, kSwitches) & 3, 2);
    // Three more steps go through 3 and 0 and back to 1, so the cycle follows the keys and is not
    // thrown off by one label being translated and the next not.
    UserInput::Key(Qt::Key_Space);
    UserInput::Key(Qt::Key_Space);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(Cell(1, kMoniSw), "Auf");
    EXPECT_EQ(Byte(1, kSwitches) & 3, 1);
    // Below TP40 the rows and keys are equal, so row 7 stores 7 and the stored 6 opens on row 6.
    Chooser seen = Choose(1, kCallIdTable, 7);
    EXPECT_EQ(seen.rows[6], "CCIR-1");
    EXPECT_EQ(seen.selected, 6);
    EXPECT_EQ(Byte(1, kCallIdTableByte), 7);
    // Saving looks the shown label up again to find its key, which has to work with the translated
    // table as well.
    view->SaveAllCells();
    EXPECT_EQ(Byte(1, kCallIdTableByte), 7);
    EXPECT_EQ(GetOptionLabel(FiveToneNumberLabels().data(), 1), "Nr.1");
}

} // namespace
