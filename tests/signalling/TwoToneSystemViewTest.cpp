// The 2-tone system list: its layout and widths, the cells of a record,
// OK without an edit, editing by keys, mouse and editor, next option, the
// chooser of the auto reset time, drops from the encode and decode lists,
// copy and paste of cells and rows, its menus, the print, the display
// language and a picture.
#include "TwoToneSystemFixture.h"

#include "ImageRoundTrip.h"
#include "channels/options/CheckOptionTables.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/messages/Clipboard.h"
#include "platform/win/testing/Screenshot.h"
#include "share/language/LanguageTable.h"
#include "share/program/XmlProfile.h"
#include "signalling/C2ToneAutoResetPopup.h"
#include "signalling/ToneDragState.h"
#include "ui/menus/RuntimeMenus.h"

#include <QTest>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <regex>

namespace {

// Exercises the 2-tone system list in a window of its own, from the layout down to the stored
// bytes. A test usually prepares record bytes, calls Open, moves to a cell with GoTo and sends
// keys, mouse events or clipboard text, then reads both the cell and the byte, since an edit must
// reach the image at once. Bytes set before Open are shown by it; later direct writes do not
// appear until the view reads the row again. The keyboard and clipboard helpers need the focus in
// the grid.
constexpr long kCallCode = C2ToneSystemView1::kCallCodeColumn;
constexpr long kAutoResetTime = C2ToneSystemView1::kAutoResetTimeColumn;
constexpr long kMoniSw = C2ToneSystemView1::kMoniSwColumn;
constexpr long kCdComp = C2ToneSystemView1::kCdCompColumn;
constexpr long kSprImp = C2ToneSystemView1::kSprImpColumn;
constexpr long kDecode1 = C2ToneSystemView1::kFirstDecodeColumn;
constexpr long kPeriod1 = C2ToneSystemView1::kFirstPeriodColumn;
// Numbers of the grid properties that the helpers read through GetProperty: the width of a column
// and whether it is hidden.
constexpr int kColWidth = 120;
constexpr int kColHidden = 172;
// Bits are counted from the start of the 16-byte record: 20 and 21 are bits 4 and 5 of byte 2. For
// these two columns a set bit means unchecked.
constexpr int kCdCompBit = 20;
constexpr int kSprImpBit = 21;

long Row(int system) {
    // Systems count from 1 below three header rows, so system 1 is on row 3 and system 8 on row
    // 10.
    return C2ToneSystemView1::kFixedRows + system - 1;
}

class TwoToneSystemViewTest : public TwoToneSystemFixture {
protected:
    long Width(long column) { return Grid()->GetProperty(kColWidth, {GridVariant(column)}).ToLong(); }
    bool Hidden(long column) { return Grid()->GetProperty(kColHidden, {GridVariant(column)}).ToBool(); }
    QWidget* Viewport() { return Grid()->GetControl()->viewport(); }
    QPoint CellCenter(long row, long column) {
        // Scrolls first, because the rectangle of a cell out of view would give no point that can
        // be clicked.
        Grid()->ShowCell(row, column);
        return Grid()->GetControl()->CellRect(static_cast<int>(row), static_cast<int>(column)).center();
    }
    void DoubleClick(int system, long column) {
        // The cell is made current before the click, so that the double-click acts on a cell that
        // already has the focus.
        GoTo(system, column);
        const QPoint at = CellCenter(Row(system), column);
        QTest::mouseMove(Viewport(), at);
        QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, at);
        UserInput::ProcessEvents();
    }
    void Paste(const std::string& text) {
        // The text goes through the real clipboard and Ctrl+V, so the current cell or row
        // selection decides where it lands.
        PutClipboardText(text);
        UserInput::Key(Qt::Key_V, Qt::ControlModifier);
    }
    void FocusAway() {
        frame->SetFocus();
        UserInput::ProcessEvents();
    }
    std::string Copy() {
        // The marker shows whether Ctrl+C did anything: if it comes back, nothing was copied.
        PutClipboardText("(nothing)");
        UserInput::Key(Qt::Key_C, Qt::ControlModifier);
        return GetClipboardText();
    }
};

// ---- layout and load ---------------------------------------------------------------

TEST_F(TwoToneSystemViewTest,
       ThreeHeaderRowsEightSystemsThirtyColumnsAndTheDecodeMembersNineToSixteenHidden) {
    Open();
    EXPECT_EQ(Grid()->GetRows(), 11);
    EXPECT_EQ(Grid()->GetFixedRows(), 3);
    EXPECT_EQ(Grid()->GetCols(), 30);
    // The 16 decode members occupy columns 11 to 26. Members 9 to 16 are columns 19 to 26, which
    // stay in the grid but are hidden.
    for (long column = 0; column < 30; ++column)
        EXPECT_EQ(Hidden(column), column >= 19 && column <= 26) << column;
    EXPECT_EQ(Cell(0, 5), "2-Tone System");
    EXPECT_EQ(Cell(1, kCallCode), "Call\nCode");
    EXPECT_EQ(Cell(2, 4), "Beep");
    EXPECT_EQ(Cell(1, kDecode1), "Decode Code");
    EXPECT_EQ(Cell(2, 29), "Grp");
    EXPECT_EQ(Cell(Row(8), 0), "8");
    EXPECT_EQ(view->GetWindowText(), "2-Tone System");
    EXPECT_EQ(Width(0), 510);
    EXPECT_EQ(Width(kCallCode), 1350);
    EXPECT_EQ(Width(kPeriod1), 1140);
}

TEST_F(TwoToneSystemViewTest, SavedWidthsApplyOnlyWhenTheyCoverEveryColumn) {
    // Builds 30 widths from 700 to 729, a different one for each column, so a width applied to the
    // wrong column would show.
    std::string all;
    for (int column = 0; column < 30; ++column)
        all += std::to_string(700 + column) + ",";
    const struct {
        const char* what;
        std::string saved;
        long column0;
        long column29;
    } cases[] = {
        {"no saved widths", "", 510, 1140},
        {"a shorter list keeps the defaults of its group", "900,900,900,", 510, 1140},
        {"every column saved", all, 700, 729},
    };
    for (const auto& c : cases) {
        // The widths are read when the view opens, so each case writes the profile first and
        // closes the view afterwards.
        WriteProfileString("Tone2_System", "Grid_Width", c.saved);
        Open();
        EXPECT_EQ(Width(0), c.column0) << c.what;
        EXPECT_EQ(Width(29), c.column29) << c.what;
        Close();
    }
}

TEST_F(TwoToneSystemViewTest, AnErasedRecordShowsItsDefaultsAndValuesWithoutARowShowEmpty) {
    // Values with no row in their list must show as empty and not as some other option. Times are
    // in half seconds, so 20 is 10 sec, and periods in steps of 0.05 sec, so 30 is 1.50 sec.
    SetByte(2, 0, 9);  // call code 10: no row
    SetByte(2, 1, 7);  // odd auto reset time: no row
    SetByte(3, 0, 2);  // "Enc Code-3"
    SetByte(3, 1, 20); // 10 sec
    SetByte(3, 4, 30);
    SetByte(3, 5, 1);
    SetByte(3, 6, 0);
    Open();
    // System 1 is left erased. Its set bits read as "-" in most check columns, but column 3 works
    // the other way round and shows a check. A period of 0 shows dashes, while an erased one shows
    // nothing.
    const struct {
        int system;
        long column;
        const char* text;
        bool picture;
    } cells[] = {
        {1, kCallCode, "", false},
        {1, 2, "-", false},
        {1, 3, " ", true},
        {1, 4, "-", false},
        {1, kAutoResetTime, "", false},
        {1, kMoniSw, "Both", false},
        {1, 7, "Close", false},
        {1, 8, "-", false},
        {1, kCdComp, "-", false},
        {1, kSprImp, "-", false},
        {1, kDecode1, "-", false},
        {1, kPeriod1, "", false},
        {1, 29, "", false},
        {2, kCallCode, "", false},
        {2, kAutoResetTime, "", false},
        {2, kPeriod1, "", false},
        {3, kCallCode, "Enc Code-3", false},
        {3, kAutoResetTime, "10 sec", false},
        {3, kPeriod1, "1.50 sec", false},
        {3, 28, "0.05 sec", false},
        {3, 29, "------", false},
    };
    for (const auto& c : cells) {
        EXPECT_EQ(Cell(Row(c.system), c.column), c.text) << "system " << c.system << " column " << c.column;
        EXPECT_EQ(HasPicture(Row(c.system), c.column), c.picture)
            << "system " << c.system << " column " << c.column;
    }
}

// The frame stores every cell of the list on OK; a value shown empty and the
// other fields stay as they were, and only a channel switch of 0 or 3 (read
// as "Close") becomes 2, but in a system never written (all 16 bytes
// erased), which stays erased.
TEST_F(TwoToneSystemViewTest, OkWithoutAnEditChangesOnlyAChannelSwitchOutsideItsRange) {
    for (const SampleImage sample : {SampleImage::Erased, SampleImage::Zeroed, SampleImage::Random}) {
        FillSampleImage(Image(), sample);
        const std::vector<std::uint8_t> before(Image()->bytes, Image()->bytes + RadioDataImage::kSize);
        const std::vector<ByteChange> changes = RoundTripChanges(Image(), [&](RadioDataImage*) {
            // Opening, storing and closing all happen inside the measured round trip, so a write
            // made while loading or closing would be caught too.
            Open().SaveAllCells();
            Close();
        });
        // The expected changes are worked out from the bytes as they were before, and the
        // comparison is exact: a missing change fails just as an extra one does.
        std::vector<ByteChange> expected;
        for (int system = 0; system < 8; ++system) {
            const std::size_t offset = 192448 + 16 * system + 3;
            const std::uint8_t byte = before[offset];
            const auto record = before.begin() + static_cast<long>(offset - 3);
            // The whole record is looked at, because a lone 0xFF in the switch byte of a system in
            // use must still be corrected.
            const bool erased = std::all_of(record, record + 16, [](std::uint8_t x) { return x == 0xFF; });
            // The upper six bits are kept and the low two become 2: 0x57 has 3 in its low bits and
            // turns into 0x56. Values 1 and 2 are left alone.
            if (!erased && ((byte & 3) == 0 || (byte & 3) == 3))
                expected.push_back({offset, byte, static_cast<std::uint8_t>((byte & ~3) | 2)});
        }
        EXPECT_EQ(changes, expected) << SampleImageName(sample);
    }
}

// ---- editing ---------------------------------------------------------------------------

TEST_F(TwoToneSystemViewTest, TonePeriodTextsTakeAStopOrACommaAndAreKeptInRange) {
    // A step is 0.05 sec and fractions of a step are dropped: 1.57 is 31.4 steps and gives 31,
    // while 0.04 gives 0. The byte ends at 255, so 13 seconds becomes 12.75. Negative or
    // unreadable text gives 0, and text after the number is ignored.
    const struct {
        const char* text;
        int steps;
    } cases[] = {
        {"1,5", 30}, {"1.57", 31}, {"13", 255}, {"12.75", 255},  {"0.04", 0}, {"0.05", 1},
        {"", 0},     {"x", 0},     {"-2", 0},   {"2.5 sec", 50}, {".5", 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseTonePeriodText(c.text), c.steps) << c.text;
    EXPECT_EQ(FormatTonePeriodEdit(0), "0.00");
    EXPECT_EQ(FormatTonePeriodCell(255), "12.75 sec");
}

// A period over erased bytes opens an empty editor; what is typed there
// shows, the longest period too.
TEST_F(TwoToneSystemViewTest, ATypedTonePeriodIsStoredInFiftyMillisecondSteps) {
    Open();
    // The second period column is byte 5 of the record, one past the byte of the first period.
    GoTo(2, kPeriod1 + 1);
    UserInput::Key(Qt::Key_Return);
    ASSERT_NE(Grid()->GetEditWindow(), nullptr);
    EXPECT_EQ(Grid()->GetEditText(), "") << "no period was set";
    // 13 seconds would be 260 steps; the cell must show the limited value that was stored, not the
    // text typed.
    UserInput::TypeAtCaret("13");
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(Byte(2, 5), 255);
    EXPECT_EQ(Cell(Row(2), kPeriod1 + 1), "12.75 sec");

    UserInput::Key(Qt::Key_Return);
    ASSERT_NE(Grid()->GetEditWindow(), nullptr);
    EXPECT_EQ(Grid()->GetEditText(), "12.75") << "the editor starts on the bare number";
    EXPECT_EQ(Grid()->GetEditSelLength(), 5) << "all of it selected";
    // The selected text is replaced by the typing. The letter is dropped on the way, leaving
    // "1,5", which is 1.5 / 0.05 = 30 steps.
    UserInput::TypeAtCaret("1a,5");
    EXPECT_EQ(Grid()->GetEditText(), "1,5") << "only digits, '.' and ',' reach the editor";
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(Byte(2, 5), 30);
    EXPECT_EQ(Cell(Row(2), kPeriod1 + 1), "1.50 sec");
}

// Unchecking Spr imp also unchecks C/D Comp (bit 20 = 1), whichever way it
// is unchecked; checking it leaves C/D Comp alone.
TEST_F(TwoToneSystemViewTest, UncheckingSprImpUnchecksCdComp) {
    // Each way of editing is tried because the rule must hold wherever the cell is changed, not
    // just for one key.
    const struct {
        const char* how;
        std::function<void()> act;
    } ways[] = {
        {"Space", [this] { GoTo(4, kSprImp), UserInput::Key(Qt::Key_Space); }},
        {"Enter", [this] { GoTo(4, kSprImp), UserInput::Key(Qt::Key_Return); }},
        {"double-click", [this] { DoubleClick(4, kSprImp); }},
        {"paste of \"-\"", [this] { GoTo(4, kSprImp), Paste("-"); }},
    };
    for (const auto& way : ways) {
        // Both bits are cleared again for every way, and a new view is opened to show them, so no
        // case profits from the one before.
        SetByte(4, 2, 0x00); // Spr imp and C/D Comp checked
        Open();
        way.act();
        EXPECT_TRUE(Bit(4, kSprImpBit)) << way.how;
        EXPECT_TRUE(Bit(4, kCdCompBit)) << way.how;
        // The dependent cell must be redrawn as well as stored; otherwise the list would show a
        // check that the image no longer has.
        EXPECT_EQ(Cell(Row(4), kCdComp), "-") << way.how;
        EXPECT_FALSE(HasPicture(Row(4), kCdComp)) << way.how;
        Close();
    }
    // The reverse direction: checking clears bit 21, and bit 20 must keep its value.
    SetByte(4, 2, 0xFF);
    Open();
    GoTo(4, kSprImp);
    UserInput::Key(Qt::Key_Space);
    EXPECT_FALSE(Bit(4, kSprImpBit)) << "checked";
    EXPECT_TRUE(Bit(4, kCdCompBit)) << "C/D Comp stays unchecked";
    EXPECT_TRUE(HasPicture(Row(4), kSprImp));
}

TEST_F(TwoToneSystemViewTest, NextOptionWrapsAndStartsAnEmptyCellOnTheFirstRow) {
    // The monitor switch is the top two bits of byte 2. 0x3F sets them to 0 and leaves the check
    // bits below set.
    SetByte(1, 2, 0x3F); // Moni SW 0: "-----"
    SetByte(2, 3, 0x01); // CH SW "Open"
    Open();
    GoTo(1, kMoniSw);
    // The order is that of the option table and not of the keys: from 0 it goes to 3, 1, 2 and
    // back to 0.
    const char* cycle[] = {"Both", "Open", "Close", "-----"};
    const int stored[] = {3, 1, 2, 0};
    for (int i = 0; i < 4; ++i) {
        UserInput::Key(Qt::Key_Space);
        EXPECT_EQ(Cell(Row(1), kMoniSw), cycle[i]);
        EXPECT_EQ(Byte(1, 2) >> 6, stored[i]);
    }
    // Enter steps through the options just as Space does, here from "Open" (1) to "Close" and
    // round again.
    GoTo(2, 7);
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(Cell(Row(2), 7), "Close");
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(Cell(Row(2), 7), "Open") << "the last label wraps";
    // A cell emptied (as a value without a row shows) takes the first row.
    Grid()->SetTextMatrix(Row(1), kMoniSw, "");
    GoTo(1, kMoniSw);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(Cell(Row(1), kMoniSw), "-----");
}

TEST_F(TwoToneSystemViewTest, EnterAndSpaceOnTheRowNumbersAndSpaceOnTheAutoResetTimeDoNothing) {
    Open();
    // The copy is taken after opening, so the comparison covers the key presses alone.
    const std::vector<std::uint8_t> before(Image()->bytes, Image()->bytes + RadioDataImage::kSize);
    GoTo(3, 0);
    UserInput::Key(Qt::Key_Return);
    UserInput::Key(Qt::Key_Space);
    // Just Space is tried on this column, since Enter there opens the chooser.
    GoTo(3, kAutoResetTime);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(Grid()->GetEditWindow(), nullptr);
    EXPECT_EQ(Cell(Row(3), 0), "3");
    EXPECT_TRUE(std::equal(before.begin(), before.end(), Image()->bytes));
}

TEST_F(TwoToneSystemViewTest, TheCallCodeEditorListsTheEncodeCodesAndStoresTheChosenKey) {
    Open();
    GoTo(1, kCallCode);
    UserInput::Key(Qt::Key_Return);
    ASSERT_NE(Grid()->GetEditWindow(), nullptr);
    // The combo holds the eight codes without the empty end row, which a user could otherwise
    // pick.
    EXPECT_EQ(Grid()->GetControl()->ComboList(),
              "Enc Code-1|Enc Code-2|Enc Code-3|Enc Code-4|Enc Code-5|Enc Code-6|Enc Code-7|Enc Code-8");
    // An erased call code starts with nothing chosen, so the first Down takes the first code. It
    // is stored right away, without Enter.
    UserInput::Key(Qt::Key_Down);
    EXPECT_EQ(Cell(Row(1), kCallCode), "Enc Code-1");
    EXPECT_EQ(Byte(1, 0), 0);
    UserInput::Key(Qt::Key_Return);
    UserInput::Key(Qt::Key_Down);
    EXPECT_EQ(Cell(Row(1), kCallCode), "Enc Code-2");
    EXPECT_EQ(Byte(1, 0), 1);
}

// The grid writes the editor's text back after the edited event while the
// editor is still open, so the row is read again only then.
TEST_F(TwoToneSystemViewTest, StoringACellRereadsTheRowOnlyWhileTheEditorIsOpen) {
    SetByte(5, 4, 20);
    Open();
    // Changed behind the view's back: the first period still shows the old 1.00 sec, so a later
    // change to 2.00 sec proves that the row was read again.
    SetByte(5, 4, 40);
    Grid()->SetTextMatrix(Row(5), kPeriod1 + 1, "1.00");
    // StoreCell takes the column first and then the row. The text "1.00" gives 1.00 / 0.05 = 20
    // steps.
    view->StoreCell(kPeriod1 + 1, Row(5));
    EXPECT_EQ(Byte(5, 5), 20);
    EXPECT_EQ(Cell(Row(5), kPeriod1), "1.00 sec") << "no editor: the row is left as it shows";
    EXPECT_EQ(Cell(Row(5), kPeriod1 + 1), "1.00");

    // The editor is opened in another cell of the same row. That it is open is what matters, not
    // which cell it belongs to.
    GoTo(5, kPeriod1 + 2);
    Grid()->EditCell();
    ASSERT_NE(Grid()->GetEditWindow(), nullptr);
    view->StoreCell(kPeriod1 + 1, Row(5));
    EXPECT_EQ(Cell(Row(5), kPeriod1), "2.00 sec") << "editor open: the row shows the image";
    EXPECT_EQ(Cell(Row(5), kPeriod1 + 1), "1.00 sec");
}

// ---- the auto reset time chooser ------------------------------------------------------

TEST_F(TwoToneSystemViewTest, EnterOrADoubleClickOnTheAutoResetTimeRunsTheChooserOnACopy) {
    // An odd half-second value has no row, so the chooser has to fall back to its first one.
    SetByte(3, 1, 7);
    TagDataBuffer* tags = Image()->tagBuffer;
    Open();
    std::string caption;
    int initial = -1;
    // Registered before the key press, because the popup opens and closes inside it.
    modal.Expect(C2ToneAutoResetPopup::IDD, [&](CDialog& popup) {
        caption = popup.GetWindowText();
        CWnd* list = popup.GetDlgItem(C2TonePopup::kListId);
        initial = static_cast<int>(list->SendMessage(LB_GETCURSEL));
        EXPECT_EQ(Byte(3, 1), 7) << "nothing is written before OK";
        // Row 0 is "Endless", so row 3 is 3 seconds, which is stored as 6 half seconds.
        UserInput::ChooseListItem(list, 3); // "3 sec"
        UserInput::Click(popup.GetDlgItem(IDOK));
    });
    GoTo(3, kAutoResetTime);
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(caption, "2-Tone Auto Reset Time(No.3)");
    EXPECT_EQ(initial, 0) << "a time without a row opens on \"Endless\"";
    EXPECT_EQ(Byte(3, 1), 6);
    EXPECT_EQ(Cell(Row(3), kAutoResetTime), "3 sec");
    // The chooser works on a copy of the image, and taking over its result must not replace the
    // pointer to the buffer this image already has.
    EXPECT_EQ(Image()->tagBuffer, tags) << "the view keeps its own tag buffer";

    modal.Expect(C2ToneAutoResetPopup::IDD,
                 [&](CDialog& popup) { UserInput::Click(popup.GetDlgItem(IDCANCEL)); });
    DoubleClick(3, kAutoResetTime);
    EXPECT_EQ(Byte(3, 1), 6) << "Cancel changes nothing";
}

// ---- drops -----------------------------------------------------------------------------------

TEST_F(TwoToneSystemViewTest, DroppedEncodeRowsFillCallCodesDownAndDecodeRowsBecomeMembers) {
    Open();
    TwoToneDragState& drag = GetTwoToneDragState();
    // The drag state outlives a test, so it is reset here. The numbers then need 0xFF, because
    // that value, and not 0, marks an unused slot.
    drag = {};
    std::memset(drag.numbers, 0xFF, sizeof drag.numbers);
    drag.state = kToneDragEncodeRows;
    drag.numbers[1] = 2;
    drag.numbers[4] = 5;
    drag.numbers[6] = 7;
    // The dragged numbers are taken in slot order, 2, 5 and 7, and stored less one from the drop
    // row down. Systems 7 and 8 get 1 and 4; the third number has no system left and is dropped.
    view->DropAt(Row(7), kCallCode);
    EXPECT_EQ(Byte(7, 0), 1);
    EXPECT_EQ(Byte(8, 0), 4);
    EXPECT_EQ(Cell(Row(8), kCallCode), "Enc Code-5");
    EXPECT_EQ(Byte(6, 0), 0xFF) << "nothing above the drop row";
    view->DropAt(Row(1), kMoniSw);
    EXPECT_EQ(Byte(1, 0), 0xFF) << "encode rows act only on the call code";

    std::memset(drag.numbers, 0xFF, sizeof drag.numbers);
    drag.state = kToneDragDecodeRows;
    drag.numbers[0] = 1;
    drag.numbers[2] = 3;
    // Decode rows count for the whole row: dropped on a period column, they still become members.
    view->DropAt(Row(2), kPeriod1);
    // Entries 1 and 3 own bits 0 and 2, and a cleared bit means member: 0xFF without 0x05 is 0xFA.
    EXPECT_EQ(Byte(2, 14), 0xFA) << "bits 0 and 2 cleared";
    EXPECT_EQ(Byte(2, 15), 0xFF);
    EXPECT_EQ(Cell(Row(2), kDecode1), " ");
    EXPECT_TRUE(HasPicture(Row(2), kDecode1 + 2));

    const std::vector<std::uint8_t> before(Image()->bytes, Image()->bytes + RadioDataImage::kSize);
    drag.state = kToneDragNone;
    view->DropAt(Row(5), kDecode1);
    drag.state = kToneDragDecodeRows;
    // Row 1 is the second header row, so no system belongs to it even with a valid drag state.
    view->DropAt(1, kDecode1);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), Image()->bytes))
        << "no drag state, or a header row: nothing changes";
}

// ---- clipboard ------------------------------------------------------------------------------------

TEST_F(TwoToneSystemViewTest, RowsCopyAsThirtyFieldsAndPasteBackByteForByte) {
    FillSampleImage(Image(), SampleImage::Random);
    // Sets the channel switch to 1, since a random 0 or 3 would be stored as 2 and the pasted
    // bytes would then differ from the source.
    for (int system = 1; system <= 8; ++system)
        SetByte(system, 3, static_cast<std::uint8_t>((Byte(system, 3) & ~3) | 1));
    // Call codes and times need values with a row in their lists. Others would copy as empty text,
    // from which the byte could not be restored.
    SetByte(2, 0, 3);
    SetByte(2, 1, 4);
    SetByte(3, 0, 7);
    SetByte(3, 1, 2);
    Open();
    SelectSystems(2, 3);
    const std::string text = Copy();
    const std::vector<std::string> lines = [&] {
        std::vector<std::string> out;
        // Splits at the line breaks. The text after the last break is kept too, so a trailing
        // break would show up as a third, empty line.
        std::size_t start = 0, end;
        while ((end = text.find('\n', start)) != std::string::npos)
            out.push_back(text.substr(start, end - start)), start = end + 1;
        out.push_back(text.substr(start));
        return out;
    }();
    ASSERT_EQ(lines.size(), 2U) << text;
    for (const std::string& line : lines) {
        // 29 tabs separate 30 fields, so the hidden decode members are copied as well and a pasted
        // row brings all 16.
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 29) << line;
        EXPECT_TRUE(std::regex_search(line, std::regex("^[23]\t")));
    }
    EXPECT_EQ(text.back() == '\n', false);
    // A checked cell copies as "v", although the grid holds a space there beside the picture.
    EXPECT_NE(text.find("\tv\t"), std::string::npos);

    GoTo(5, 0);
    SelectSystems(5, 6);
    Paste(text);
    for (int offset = 0; offset < 16; ++offset) {
        if (offset >= 7 && offset <= 13)
            continue; // not shown by the list
        // Of byte 3 the list shows just the two low bits, so the other six keep the target's own
        // values and are masked out.
        EXPECT_EQ(Byte(5, offset) & (offset == 3 ? 3 : 0xFF), Byte(2, offset) & (offset == 3 ? 3 : 0xFF))
            << "byte " << offset;
        EXPECT_EQ(Byte(6, offset) & (offset == 3 ? 3 : 0xFF), Byte(3, offset) & (offset == 3 ? 3 : 0xFF))
            << "byte " << offset;
    }
    SelectSystems(5, 5);
    const std::string copied = Copy();
    // The first field is the row number, 5 here and 2 in the source, so the comparison starts at
    // the first tab.
    EXPECT_EQ(copied.substr(copied.find('\t')), lines[0].substr(lines[0].find('\t')));
}

TEST_F(TwoToneSystemViewTest, PastesThatDoNotFitAreIgnoredAndCrLfTextKeepsItsLastField) {
    Open();
    SelectSystems(1, 1);
    const std::string line = Copy();
    // Cutting off the last field leaves 29 of the 30, and a row with a missing field must be
    // refused as a whole.
    const std::string shortLine = line.substr(0, line.rfind('\t'));
    std::string changed = line.substr(0, line.rfind('\t')) + "\t1.00 sec";
    const std::vector<std::uint8_t> before(Image()->bytes, Image()->bytes + RadioDataImage::kSize);
    GoTo(4, 0);
    Paste(shortLine + "\n");
    GoTo(4, 3);
    // A space is what a checked cell holds in the grid, but the clipboard form is "v", so the
    // space must not be taken as a check.
    Paste(" ");
    GoTo(4, kCallCode);
    Paste("Enc Code-9");
    GoTo(4, 0);
    Paste("");
    EXPECT_TRUE(std::equal(before.begin(), before.end(), Image()->bytes))
        << "29 fields, \" \" into a check, a text that is no label, an empty clipboard";

    GoTo(4, 0);
    // Two lines pasted at system 4 fill systems 4 and 5. The carriage return must not stay on the
    // last field, where 1.00 sec gives 20 steps.
    Paste(changed + "\r\n" + changed + "\r\n");
    EXPECT_EQ(Byte(4, 6), 20) << "the last field of a CR LF line";
    EXPECT_EQ(Byte(5, 6), 20);
    EXPECT_EQ(Byte(6, 6), 0xFF) << "the empty line after the last break pastes nothing";
    GoTo(7, 3);
    Paste("-");
    EXPECT_FALSE(Bit(7, 17)) << "a check pasted as \"-\" clears duty";
    Paste("v");
    EXPECT_TRUE(Bit(7, 17));
    GoTo(7, kCallCode);
    Paste("Enc Code-4");
    EXPECT_EQ(Byte(7, 0), 3);
    EXPECT_EQ(Copy(), "Enc Code-4");
}

// ---- menus and widths ----------------------------------------------------------------------------

TEST_F(TwoToneSystemViewTest, TheEditMenuNamesRowCommandsAtTheRowNumbers) {
    Open();
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(161));
    CMenu* edit = menu.GetSubMenu(0);
    const struct {
        long column;
        bool gridFocused;
        const char* copy;
        const char* paste;
    } cases[] = {
        {0, true, "Row Cop&y\tCtrl+Y", "Row Pas&te\tCtrl+V"},
        {2, true, "&Copy\tCtrl+C", "&Paste\tCtrl+V"},
        {0, false, "&Copy\tCtrl+C", "&Paste\tCtrl+V"},
    };
    for (const auto& c : cases) {
        GoTo(1, c.column);
        if (!c.gridFocused)
            FocusAway();
        // The labels are set when the menu is about to open, so the message is sent for each case.
        // The same menu is reused, which shows that the cell labels replace the row labels again.
        view->SendMessage(WM_INITMENU, reinterpret_cast<WPARAM>(edit->GetSafeHmenu()));
        ASSERT_EQ(edit->GetMenuItemCount(), 2U);
        EXPECT_EQ(edit->GetMenuString(0, MF_BYPOSITION), c.copy) << c.column;
        EXPECT_EQ(edit->GetMenuString(1, MF_BYPOSITION), c.paste) << c.column;
    }
}

TEST_F(TwoToneSystemViewTest, TheMenuKeyOpensTheEditMenuAtTheCurrentCellAndOtherWindowsGetNone) {
    Open();
    GoTo(2, 3);
    popupMenus.Choose(0);
    view->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Grid()->GetSafeHwnd()),
                      MAKELPARAM(0xFFFF, 0xFFFF));
    ASSERT_EQ(popupMenus.Records().size(), 1U);
    const auto& shown = popupMenus.Records().back();
    EXPECT_EQ(shown.items, (std::vector<std::string>{"&Copy\tCtrl+C", "&Paste\tCtrl+V"}));
    CRect grid;
    Grid()->GetWindowRect(&grid);
    long width = 0;
    // Adds up the columns up to and including the current one. Column widths are in twips, 15 to a
    // pixel here, so 510 is 34 pixels; the point is kept within the width of the grid.
    for (long column = 0; column <= 3; ++column)
        width += Width(column);
    EXPECT_EQ(shown.point.x, grid.left + std::min<long>(grid.Width(), width / 15));
    EXPECT_LE(shown.point.x, grid.right);

    view->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(frame->GetSafeHwnd()), MAKELPARAM(10, 10));
    EXPECT_EQ(popupMenus.Records().size(), 1U) << "no grid menu for another window";
}

TEST_F(TwoToneSystemViewTest, AutoGridWidthFitsOnlyWhileTheGridHasTheFocus) {
    Open();
    FocusAway();
    // The same command is sent twice, first with the focus elsewhere and then in the grid, so the
    // focus is the one thing that differs.
    view->SendMessage(WM_COMMAND, 32956);
    EXPECT_EQ(Width(kCallCode), 1350) << "the focus elsewhere: no width changes";
    GoTo(1, 1);
    view->SendMessage(WM_COMMAND, 32956);
    EXPECT_NE(Width(kCallCode), 1350);
}

// ---- print ------------------------------------------------------------------------------------------

TEST_F(TwoToneSystemViewTest, PrintMergesTheHeadersOverTheShownColumnsInPagesOfTwentyFiveRows) {
    // Printing works from the image and needs no window, so the view is used without being opened.
    C2ToneSystemView1 printed(Image());
    std::string html;
    bool more = true;
    printed.GetHtml(html, Image(), &more, true);
    EXPECT_FALSE(more) << "eight systems fit one page";
    EXPECT_NE(html.find("[2-Tone System]"), std::string::npos);
    // Of the 16 decode columns eight are hidden, so the merged header has to shrink to 8.
    EXPECT_TRUE(std::regex_search(html, std::regex("colspan=\"8\"[^>]*>Decode Code<"))) << html;
    // Every header row's spans add up to the 22 shown columns.
    const std::size_t header = html.find("<tr>", html.find("</tr>"));
    const std::string rows = html.substr(header, html.find("<td>") - header);
    int total = 0;
    const std::regex cell("<th([^>]*)>");
    for (auto it = std::sregex_iterator(rows.begin(), rows.end(), cell); it != std::sregex_iterator(); ++it) {
        std::smatch span;
        const std::string attributes = (*it)[1];
        // A header cell without a colspan covers one column.
        total +=
            std::regex_search(attributes, span, std::regex("colspan=\"(\\d+)\"")) ? std::stoi(span[1]) : 1;
    }
    EXPECT_EQ(total, 22 + 13) << "row 1 spans all 22; row 2 the 13 its row-spanning neighbours leave";

    // One row of four header cells, where a span of 0, 0 marks a cell covered by its neighbour.
    // Hiding column 2 takes one column from the span of 3 that starts in column 1.
    std::vector<ToneHeaderSpan> spans = {{1, 1}, {1, 3}, {0, 0}, {0, 0}};
    TakeOutHiddenColumns(spans, 1, 4, {false, false, true, false});
    EXPECT_EQ(spans[1].colSpan, 2);
    // Here the hidden column is the one that carries the span. Its span of 2 loses one column, and
    // the remaining 1 moves to the next cell, which keeps the header text in the table.
    spans = {{1, 1}, {1, 2}, {0, 0}, {1, 1}};
    TakeOutHiddenColumns(spans, 1, 4, {false, true, false, false});
    EXPECT_EQ(spans[2].colSpan, 1) << "a hidden cell hands its span on";
    EXPECT_EQ(spans[2].rowSpan, 1);
    EXPECT_EQ(spans[1].rowSpan, 0);
}

// ---- display language and picture ----------------------------------------------------------------------

TEST_F(TwoToneSystemViewTest, HeadersAndOptionLabelsFollowTheLanguageAndStoreTheirKeys) {
    // Loaded before the view opens, so that the headers and cells are filled with the translated
    // texts.
    LoadDisplayLanguage(HS_SIGNALLING_TEST_DIR "/language.xml");
    SetByte(1, 3, 0x01);
    SetByte(1, 4, 31);
    Open();
    EXPECT_EQ(Cell(1, kDecode1), "Dekodiercode");
    EXPECT_EQ(Cell(Row(1), 7), "Offen");
    GoTo(1, 7);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(Cell(Row(1), 7), "Zu");
    EXPECT_EQ(Byte(1, 3) & 3, 2);
    EXPECT_EQ(Cell(Row(1), kPeriod1), "1.55 Sek");
    // Stores the cells from their translated texts: "1.55 Sek" has to come back as 31 steps, with
    // neither the foreign unit nor rounding costing a step.
    view->SaveAllCells();
    EXPECT_EQ(Byte(1, 4), 31);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(161));
    GoTo(1, 0);
    // The row commands of the edit menu follow the language too, once the current cell is a row
    // number.
    view->SendMessage(WM_INITMENU, reinterpret_cast<WPARAM>(menu.GetSubMenu(0)->GetSafeHmenu()));
    EXPECT_EQ(menu.GetSubMenu(0)->GetMenuString(0, MF_BYPOSITION), "Zeilen kopie&ren\tCtrl+Y");
}

TEST_F(TwoToneSystemViewTest, Screenshot) {
    SetByte(1, 0, 0);
    // A zero byte checks the columns whose checks are stored as cleared bits, so the picture shows
    // check marks next to the rows left at their defaults.
    SetByte(1, 2, 0x00);
    SetByte(2, 0, 4);
    Open();
    EXPECT_TRUE(Screenshot::Save(frame, ::testing::TempDir() + "/two-tone-system-list.png"));
}

} // namespace
