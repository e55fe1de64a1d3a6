// Signaling > Selectable Tone: how the cells code the two tables of flash
// block 82, the keys and the mouse on the grid, the list of codes, the
// clipboard, the message that the tables are not kept, widths and place,
// and pictures of the dialog and its list.
#include "settings/SettingsFixture.h"

#include "data/fields/settings/FlashAreaFields.h"
#include "platform/grid/FlexGrid.h"
#include "platform/sys/core/MessageBoxTypes.h"
#include "platform/win/controls/CListBox.h"
#include "platform/win/testing/Screenshot.h"
#include "share/program/XmlProfile.h"
#include "signalling/selectabletone/CSelectableToneDlg.h"
#include "signalling/selectabletone/CSelectableTone_SubAudioDlg.h"
#include "signalling/selectabletone/SelectableToneCells.h"
#include "ui/controls/DialogHelpers.h"

#include <QImage>
#include <QTest>
#include <cstring>
#include <random>
#include <vector>

namespace {

using Dlg = CSelectableToneDlg;
using Picker = CSelectableTone_SubAudioDlg;

// Table B follows table A by 256 bytes, which is eight rows of 32, so entry 5 of table B starts at
// 46336 + 160.
constexpr std::size_t kTableStart[2] = {46080, 46336};
constexpr std::size_t kRowSize = 32;
// Number of the grid property that holds the column widths, not a width itself. It is passed to
// GetProperty and SetProperty with the column as the index.
constexpr int kColWidth = 120;
// The values are also the order of the three columns within a table, and Column adds them as an
// offset.
enum Side { kTag = 0, kDecode = 1, kEncode = 2 };

// Grid column 0 holds the entry number, so table A takes columns 1 to 3 and table B columns 4 to
// 6: Column(1, kEncode) is 1 + 3 + 2 = 6.
constexpr long Column(int table, Side side) {
    return 1 + 3 * table + side;
}

// One side of an entry as stored. Type 0 is no tone, 1 is CTCSS, 2 is DCS shown with N and 3 is
// DCS shown with I, or with B when bFlag is set. A CTCSS code counts tenths of a hertz (670 is
// 67.0); a DCS code is the value of its octal digits (023 is 19).
struct ToneBytes {
    int type, code, bFlag;
};

class SelectableToneDlgTest : public SettingsFixture {
protected:
    // The pointer goes into the image the dialog works on, so a write through it changes the
    // test's document directly. Entries count from 0.
    std::uint8_t* Row(int table, int entry) {
        return Image()->bytes + kTableStart[table] + kRowSize * static_cast<std::size_t>(entry);
    }
    // Type goes to bits 2-3 of byte 3 and the B flag to bit 0. The mask 0x0D clears just those, so
    // the encode type in bits 6-7 and the bits of neither side survive. The code is stored low
    // byte first: 1000 is 0x03E8, giving byte 6 = 0xE8 and byte 7 = 0x03.
    void SetDecode(int table, int entry, int type, int code, int bFlag = 0) {
        std::uint8_t* row = Row(table, entry);
        row[3] = static_cast<std::uint8_t>((row[3] & ~0x0D) | (type << 2) | bFlag);
        row[6] = static_cast<std::uint8_t>(code);
        row[7] = static_cast<std::uint8_t>(code >> 8);
    }
    // The encode type sits in bits 6-7 of byte 3 and its code in bytes 4 and 5, low byte first.
    // There is no B flag on this side.
    void SetEncode(int table, int entry, int type, int code) {
        std::uint8_t* row = Row(table, entry);
        row[3] = static_cast<std::uint8_t>((row[3] & ~0xC0) | (type << 6));
        row[4] = static_cast<std::uint8_t>(code);
        row[5] = static_cast<std::uint8_t>(code >> 8);
    }
    // The B flag is left at its default, so a decode side set here loses any B it had.
    void SetBoth(int table, int entry, int type, int code) {
        SetDecode(table, entry, type, code);
        SetEncode(table, entry, type, code);
    }
    // Reverse of SetDecode, read from the image and not from the grid, so a test can tell what was
    // stored from what is merely shown.
    ToneBytes Decode(int table, int entry) {
        const std::uint8_t* row = Row(table, entry);
        return {(row[3] >> 2) & 3, row[6] | (row[7] << 8), row[3] & 1};
    }
    // The flag is returned as 0, since an encode side has no bit for it.
    ToneBytes Encode(int table, int entry) {
        const std::uint8_t* row = Row(table, entry);
        return {(row[3] >> 6) & 3, row[4] | (row[5] << 8), 0};
    }
    // Every entry without a tone and with an empty tag, as OK leaves them.
    void ClearTables() {
        for (int table = 0; table < 2; ++table)
            for (int entry = 0; entry < kSelectableToneEntries; ++entry) {
                SetBoth(table, entry, 0, 0);
                // The tag is eight characters from byte 16 with no terminating zero, so an empty
                // one is eight spaces.
                std::memset(Row(table, entry) + 16, ' ', 8);
            }
    }
    // Each call builds a fresh dialog on the same image, so a second Open sees only what the first
    // left in the image or the profile. The work passed in ends the dialog itself, by OK or
    // Cancel.
    int Open(const std::function<void(Dlg&)>& work) {
        Dlg dialog(Image());
        return Run<Dlg>(dialog, work);
    }
    // Text as the grid shows it. The header rows are skipped, so entry 0 is the first row below
    // them.
    static std::string Cell(Dlg& d, int entry, long column) {
        return d.Grid()->GetTextMatrix(Dlg::kFixedRows + entry, column);
    }
    // The focus comes first because the simulated keys that follow are meant for the grid, and
    // they act on the cell made current here.
    static void GoTo(Dlg& d, int entry, long column) {
        UserInput::Focus(d.Grid());
        d.Grid()->SetRow(Dlg::kFixedRows + entry);
        d.Grid()->SetCol(column);
    }
    // Every row is deselected first, header rows included, so that exactly first to last remain
    // selected whatever was selected before.
    static void SelectEntries(Dlg& d, int first, int last) {
        for (long row = 0; row < d.Grid()->GetRows(); ++row)
            d.Grid()->SetIsSelected(row, FALSE);
        for (int entry = first; entry <= last; ++entry)
            d.Grid()->SetIsSelected(Dlg::kFixedRows + entry, TRUE);
    }
    // Replaces the clipboard and then presses Ctrl+V, so the target cell must already be current
    // with the focus on the grid: call GoTo first.
    static void PasteText(Dlg& d, const std::string& text) {
        CopyTextToClipboard(&d, text);
        UserInput::Key(Qt::Key_V, Qt::ControlModifier);
    }
    static void DoubleClick(Dlg& d, int entry, long column) {
        GoTo(d, entry, column);
        // Qt delivers mouse events of a scrolling widget to its viewport, so the events are sent
        // there and not to the control itself.
        QWidget* viewport = d.Grid()->GetControl()->viewport();
        const QPoint at =
            d.Grid()->GetControl()->CellRect(Dlg::kFixedRows + entry, static_cast<int>(column)).center();
        QTest::mouseMove(viewport, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
        UserInput::ProcessEvents();
    }
    // OK after a change: the not-kept message is answered.
    void OkTold(Dlg& d) {
        // The answer has to be waiting before the click, because the message box opens and is
        // closed while the click is still being handled.
        messageBoxes.Answer(IDOK);
        UserInput::Click(d.GetDlgItem(IDOK));
    }
    // Runs the list of the current cell (Enter), which work ends.
    void Pick(const std::function<void(Picker&)>& work) {
        // The handler is registered before the key press, since the list runs modally inside it
        // and would otherwise find nobody to end it.
        modal.Expect<Picker>(work);
        UserInput::Key(Qt::Key_Return);
    }
    static CListBox* List(Picker& p) { return static_cast<CListBox*>(p.GetDlgItem(CPopupDlg::kListId)); }
};

TEST_F(SelectableToneDlgTest, ADecodeTextIsCodedIntoItsEntryAndTheEncodeSideFollows) {
    // Codes are held to their range: C-300 ends at 254.1, an empty C- at 60.0, and D-1234 (668 as
    // octal) at 777, which is 511. A second decimal is dropped, a comma counts as the point, D-999
    // gives code 0, and an unknown letter leaves no tone.
    const struct {
        const char* text;
        ToneBytes decode;
        const char *shown, *encodeShown;
    } cases[] = {
        {"D-023B", {3, 19, 1}, "D-023B", "D-023N"},    {"C-67", {1, 670, 0}, "C-67.0", "C-67.0"},
        {"C-300", {1, 2541, 0}, "C-254.1", "C-254.1"}, {"C-", {1, 600, 0}, "C-60.0", "C-60.0"},
        {"C-67.05", {1, 670, 0}, "C-67.0", "C-67.0"},  {"C-67,5", {1, 675, 0}, "C-67.5", "C-67.5"},
        {"D-1234", {2, 511, 0}, "D-777N", "D-777N"},   {"D-999", {2, 0, 0}, "D-000N", "D-000N"},
        {"D-023I", {3, 19, 0}, "D-023I", "D-023I"},    {"X-123", {0, 0, 0}, "------", "------"},
    };
    ClearTables();
    Open([&](Dlg& d) {
        for (int table = 0; table < 2; ++table)
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(c.text) + (table ? " in B" : " in A"));
                // Encode starts as C-100.0 each time, a value none of the cases yields, so a match
                // below proves that the paste wrote this side too.
                SetEncode(table, 3, 1, 1000);
                GoTo(d, 3, Column(table, kDecode));
                PasteText(d, c.text);
                const ToneBytes decode = Decode(table, 3), encode = Encode(table, 3);
                EXPECT_EQ(decode.type, c.decode.type);
                EXPECT_EQ(decode.code, c.decode.code);
                EXPECT_EQ(decode.bFlag, c.decode.bFlag);
                // Encode cannot hold B, so a decode of D-023B gives it type 2, shown as D-023N.
                // The other types are copied as they are.
                EXPECT_EQ(encode.type, c.decode.bFlag ? 2 : c.decode.type);
                EXPECT_EQ(encode.code, c.decode.code);
                EXPECT_EQ(Cell(d, 3, Column(table, kDecode)), c.shown);
                EXPECT_EQ(Cell(d, 3, Column(table, kEncode)), c.encodeShown);
            }
        EXPECT_EQ(Decode(0, 2).type, 0) << "the entries beside are left alone";
        UserInput::Click(d.GetDlgItem(Dlg::kCancelButton));
    });
}

TEST_F(SelectableToneDlgTest, TagsAreFilteredPaddedAndCutToEight) {
    ClearTables();
    Open([&](Dlg& d) {
        GoTo(d, 0, Column(0, kTag));
        UserInput::Key(Qt::Key_Return);
        ASSERT_NE(d.Grid()->GetEditWindow(), nullptr);
        // Typed characters are filtered one by one and made upper case: the # is dropped, the
        // space kept, and the four characters left are padded to eight.
        UserInput::TypeAtCaret("a#b c");
        UserInput::Key(Qt::Key_Return);
        EXPECT_EQ(Cell(d, 0, Column(0, kTag)), "AB C    ") << "# refused as typed";
        EXPECT_EQ(ReadToneTag(Image(), 0), "AB C    ");

        GoTo(d, 1, Column(1, kTag));
        // A paste is judged differently from typing: one refused character empties the whole tag
        // instead of being left out, so no AB remains.
        PasteText(d, "ab#");
        EXPECT_EQ(Cell(d, 1, Column(1, kTag)), "        ");
        EXPECT_EQ(ReadToneTag2(Image(), 1), "        ");
        // Reads the raw bytes as well, so the check does not rest on ReadToneTag2 and the grid
        // agreeing with each other.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(Row(1, 1) + 16), 8), "        ");

        GoTo(d, 2, Column(0, kTag));
        PasteText(d, "abcdefghijk");
        EXPECT_EQ(Cell(d, 2, Column(0, kTag)), "ABCDEFGH");
        EXPECT_EQ(ReadToneTag(Image(), 2), "ABCDEFGH");
        OkTold(d);
    });
}

// Every edit, and OK, writes only the fields of the cells: the rest of each
// 32-byte row stays as the radio had it.
TEST_F(SelectableToneDlgTest, EditsAndOkLeaveTheRestOfEveryRowAlone) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated. Random
    // filling makes a stray write to an unused byte likely to show.
    std::mt19937 random(81);
    for (int table = 0; table < 2; ++table)
        for (int entry = 0; entry < kSelectableToneEntries; ++entry) {
            for (std::size_t i = 0; i < kRowSize; ++i)
                Row(table, entry)[i] = static_cast<std::uint8_t>(random());
            std::memcpy(Row(table, entry) + 16, "TONE    ", 8);
        }
    // Copies both tables in one block of 512 bytes, since they adjoin; below, 256 * table + 32 *
    // entry finds the old row.
    const std::vector<std::uint8_t> before(Image()->bytes + kTableStart[0],
                                           Image()->bytes + kTableStart[1] + 256);
    Open([&](Dlg& d) {
        // The edits reach both tables and all three kinds of column through Space, F3 and paste,
        // so each of these ways of writing is held to the same rule. Rows without an edit are
        // rewritten by OK alone.
        GoTo(d, 0, Column(0, kDecode));
        UserInput::Key(Qt::Key_Space);
        GoTo(d, 7, Column(1, kEncode));
        UserInput::Key(Qt::Key_Space);
        UserInput::Key(Qt::Key_F3);
        GoTo(d, 4, Column(1, kTag));
        PasteText(d, "<5>");
        GoTo(d, 5, Column(1, kDecode));
        PasteText(d, "D-754I");
        OkTold(d);
    });
    // Octal 754 is 492, or 0x1EC, so byte 6 must hold 0xEC.
    EXPECT_EQ(Row(1, 5)[6], 0754 & 0xFF) << "table B entry 6 at 46336 + 160";
    EXPECT_EQ(ReadToneTag2(Image(), 4), "<5>     ");
    for (int table = 0; table < 2; ++table)
        for (int entry = 0; entry < kSelectableToneEntries; ++entry) {
            SCOPED_TRACE(testing::Message() << "table " << table << " entry " << entry);
            const std::uint8_t* old =
                before.data() + 256 * table + kRowSize * static_cast<std::size_t>(entry);
            const std::uint8_t* row = Row(table, entry);
            EXPECT_EQ(std::vector<std::uint8_t>(row, row + 3), std::vector<std::uint8_t>(old, old + 3));
            // Decode owns 0x0D of byte 3 and encode 0xC0; 0x32 is what is left, bits 1, 4 and 5.
            // With the slices around it, this leaves only bytes 4 to 7 and the tag in 16 to 23
            // free to change.
            EXPECT_EQ(row[3] & 0x32, old[3] & 0x32);
            EXPECT_EQ(std::vector<std::uint8_t>(row + 8, row + 16),
                      std::vector<std::uint8_t>(old + 8, old + 16));
            EXPECT_EQ(std::vector<std::uint8_t>(row + 24, row + 32),
                      std::vector<std::uint8_t>(old + 24, old + 32));
        }
}

// OK stores each cell into its own side, so an encode tone set apart from
// its decode tone stays.
TEST_F(SelectableToneDlgTest, AnEncodeToneSetAloneOutlastsOk) {
    for (int table = 0; table < 2; ++table) {
        SCOPED_TRACE(table);
        ClearTables();
        // Both sides start equal, so any difference after OK comes from the encode edit. An edit
        // of the decode side would have carried over to encode; here nothing may carry back.
        SetBoth(table, 0, 1, 1000);
        SetBoth(table, 1, 2, 19);
        SetBoth(table, 2, 1, 1000);
        Open([&](Dlg& d) {
            GoTo(d, 0, Column(table, kEncode));
            UserInput::Key(Qt::Key_Space);
            EXPECT_EQ(Cell(d, 0, Column(table, kEncode)), "D-023N");
            GoTo(d, 1, Column(table, kEncode));
            UserInput::Key(Qt::Key_F3);
            GoTo(d, 2, Column(table, kEncode));
            Pick([](Picker& p) {
                // Item 1 of the CTCSS list is 69.3, so the encode code becomes 693 while decode
                // keeps 1000.
                UserInput::ChooseListItem(List(p), 1);
                UserInput::Click(p.GetDlgItem(IDOK));
            });
            OkTold(d);
        });
        EXPECT_EQ(Encode(table, 0).type, 2);
        EXPECT_EQ(Decode(table, 0).type, 1);
        EXPECT_EQ(Encode(table, 1).type, 3);
        EXPECT_EQ(Decode(table, 1).type, 2);
        EXPECT_EQ(Encode(table, 2).code, 693);
        EXPECT_EQ(Decode(table, 2).code, 1000);
    }
}

// Space goes from no tone to CTCSS, then to DCS N, then back to no tone. Each step starts with the
// type's first code, 67.0 or 023, so the former code is not carried over.
TEST_F(SelectableToneDlgTest, SpaceStepsTheTypeOfEverySelectedRowFromItsOwn) {
    ClearTables();
    SetBoth(0, 0, 1, 1000);
    SetBoth(1, 3, 1, 885);
    SetDecode(1, 4, 3, 0754, 1);
    Open([&](Dlg& d) {
        const long decode = Column(0, kDecode), encode = Column(0, kEncode);
        GoTo(d, 0, decode);
        EXPECT_EQ(Cell(d, 0, decode), "C-100.0");
        UserInput::Key(Qt::Key_Space);
        EXPECT_EQ(Cell(d, 0, decode), "D-023N");
        EXPECT_EQ(Cell(d, 0, encode), "D-023N");
        UserInput::Key(Qt::Key_Space);
        EXPECT_EQ(Cell(d, 0, decode), "------");
        EXPECT_EQ(Cell(d, 0, encode), "------");

        // The current cell gives the column that Space acts on, and the selection gives the rows.
        GoTo(d, 2, Column(1, kDecode));
        SelectEntries(d, 2, 4);
        UserInput::Key(Qt::Key_Space);
        // Entry 2 had no tone, entry 3 had C-88.5 and entry 4 had D-754B. Each moves one step from
        // its own type; B counts as DCS and so goes to no tone.
        const char* stepped[] = {"C-67.0", "D-023N", "------"};
        for (int entry = 2; entry <= 4; ++entry) {
            EXPECT_EQ(Cell(d, entry, Column(1, kDecode)), stepped[entry - 2]);
            EXPECT_EQ(Cell(d, entry, Column(1, kEncode)), stepped[entry - 2]);
        }
        EXPECT_EQ(Decode(1, 3).code, 19);
        OkTold(d);
    });
}

TEST_F(SelectableToneDlgTest, F3StepsTheDcsPolarityOfOneCell) {
    ClearTables();
    SetBoth(0, 0, 2, 19);
    SetBoth(0, 1, 1, 670);
    Open([&](Dlg& d) {
        const long decode = Column(0, kDecode), encode = Column(0, kEncode);
        GoTo(d, 0, decode);
        for (const char* next : {"D-023I", "D-023B", "D-023N"}) {
            UserInput::Key(Qt::Key_F3);
            EXPECT_EQ(Cell(d, 0, decode), next);
            EXPECT_EQ(Cell(d, 0, encode), "D-023N") << "the encode side is not touched";
        }
        // Encode has no B, so its cycle is two presses long.
        GoTo(d, 0, encode);
        UserInput::Key(Qt::Key_F3);
        EXPECT_EQ(Cell(d, 0, encode), "D-023I");
        UserInput::Key(Qt::Key_F3);
        EXPECT_EQ(Cell(d, 0, encode), "D-023N");
        // On a CTCSS cell there is no polarity to step, so neither the text nor the stored type
        // moves.
        GoTo(d, 1, decode);
        UserInput::Key(Qt::Key_F3);
        EXPECT_EQ(Cell(d, 1, decode), "C-67.0");
        EXPECT_EQ(Decode(0, 1).type, 1);
        UserInput::Click(d.GetDlgItem(Dlg::kCancelButton));
    });
}

TEST_F(SelectableToneDlgTest, TheToneEditorTakesOnlyWhatFitsWhereTheCaretIs) {
    ClearTables();
    Open([&](Dlg& d) {
        const long decode = Column(0, kDecode), encode = Column(0, kEncode);
        GoTo(d, 0, decode);
        UserInput::Key(Qt::Key_Return);
        UserInput::ProcessEvents();
        // The one counted is the dialog under test; an opened list would make it two.
        EXPECT_EQ(modal.Handled(), 1) << "Enter on ------ opens no list";
        EXPECT_EQ(d.Grid()->GetEditWindow(), nullptr);
        DoubleClick(d, 0, decode);
        EXPECT_EQ(modal.Handled(), 1) << "nor does a double click";
        EXPECT_EQ(d.Grid()->GetEditWindow(), nullptr) << "nor an editor";

        GoTo(d, 0, decode);
        // The first letter opens the editor and brings the dash with it, so the digits typed next
        // start at position 2.
        UserInput::TypeAtCaret("d");
        ASSERT_NE(d.Grid()->GetEditWindow(), nullptr);
        EXPECT_EQ(d.Grid()->GetEditText(), "D-");
        UserInput::TypeAtCaret("8023x9b");
        EXPECT_EQ(d.Grid()->GetEditText(), "D-023B") << "8 at 2, x and 9 refused";
        UserInput::Key(Qt::Key_Return);
        EXPECT_EQ(Cell(d, 0, encode), "D-023N");

        GoTo(d, 0, encode);
        UserInput::TypeAtCaret("d"); // the editor opens on the first key
        UserInput::TypeAtCaret("023bi");
        EXPECT_EQ(d.Grid()->GetEditText(), "D-023I") << "B refused in an encode cell";
        UserInput::Key(Qt::Key_Return);
        EXPECT_EQ(Encode(0, 0).type, 3);

        GoTo(d, 1, decode);
        UserInput::TypeAtCaret("c");
        // Of the last two digits only one is taken, since a frequency has a single decimal. The
        // text C-100.5 is then stored as 1005.
        UserInput::TypeAtCaret(".1x00.55");
        EXPECT_EQ(d.Grid()->GetEditText(), "C-100.5") << ". at 2 and x refused";
        UserInput::Key(Qt::Key_Return);
        EXPECT_EQ(Decode(0, 1).code, 1005);
        OkTold(d);
    });
}

TEST_F(SelectableToneDlgTest, TheListShowsTheSidesKindAndPicksItsCode) {
    ClearTables();
    SetBoth(0, 0, 1, 1000);
    // Code 600 is above 511, the largest three-digit octal code, so it shows as 777. The list has
    // no such item and opens on its first, 023; OK without a choice therefore stores 19.
    SetEncode(0, 1, 3, 600);
    // Entry 2 of table B mixes the kinds on purpose: decode is D-754B and encode is C-100.0.
    SetDecode(1, 2, 3, 0754, 1);
    SetEncode(1, 2, 1, 1000);
    Open([&](Dlg& d) {
        GoTo(d, 0, Column(0, kDecode));
        Pick([](Picker& p) {
            EXPECT_EQ(p.GetWindowText(), "CTCSS Frequency(Decode)");
            ASSERT_EQ(List(p)->GetCount(), 50);
            EXPECT_EQ(List(p)->GetText(List(p)->GetCurSel()), "100.0");
            EXPECT_EQ(List(p)->GetText(0), "67.0");
            EXPECT_EQ(List(p)->GetText(1), "69.3");
            // Another item is chosen before Cancel, so the unchanged 1000 shows that the choice
            // was dropped and not merely that none was made.
            UserInput::ChooseListItem(List(p), 0);
            UserInput::Click(p.GetDlgItem(IDCANCEL));
        });
        EXPECT_EQ(Decode(0, 0).code, 1000) << "Cancel changes nothing";
        EXPECT_EQ(Cell(d, 0, Column(0, kDecode)), "C-100.0");

        GoTo(d, 1, Column(0, kEncode));
        Pick([](Picker& p) {
            EXPECT_EQ(p.GetWindowText(), "DCS Code(Encode)");
            EXPECT_EQ(List(p)->GetCount(), 106);
            EXPECT_EQ(List(p)->GetText(List(p)->GetCurSel()), "023") << "600 is held to 777, not listed";
            std::string path = ::testing::TempDir() + "hs730_selectable_tone_list.png";
            EXPECT_TRUE(Screenshot::Save(&p, path));
            EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
            UserInput::Click(p.GetDlgItem(IDOK));
        });
        EXPECT_EQ(Encode(0, 1).code, 19);
        EXPECT_EQ(Cell(d, 1, Column(0, kEncode)), "D-023I");

        GoTo(d, 2, Column(1, kDecode));
        Pick([](Picker& p) {
            EXPECT_EQ(p.GetWindowText(), "DCS Code(Decode)");
            // A pick on the decode side writes the code to both sides but leaves both types and
            // the B flag. Encode stays CTCSS, so its new code 19 reads as 1.9 Hz.
            UserInput::ChooseListItem(List(p), 0);
            UserInput::Click(p.GetDlgItem(IDOK));
        });
        EXPECT_EQ(Decode(1, 2).code, 19);
        EXPECT_EQ(Encode(1, 2).code, 19) << "whatever the encode type";
        EXPECT_EQ(Decode(1, 2).type, 3);
        EXPECT_EQ(Decode(1, 2).bFlag, 1);
        EXPECT_EQ(Encode(1, 2).type, 1);
        EXPECT_EQ(Cell(d, 2, Column(1, kDecode)), "D-023B");
        EXPECT_EQ(Cell(d, 2, Column(1, kEncode)), "C-1.9");
        OkTold(d);
    });
}

TEST_F(SelectableToneDlgTest, CopyAndPasteTakeOneCellAndTheEditorOnlyCopies) {
    ClearTables();
    SetBoth(0, 0, 2, 19);
    Open([&](Dlg& d) {
        GoTo(d, 0, Column(0, kDecode));
        UserInput::Key(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(PasteTextFromClipboard(&d), "D-023N");
        GoTo(d, 1, Column(0, kEncode));
        // Three rows are selected to show that a paste, unlike Space, ignores the selection. The x
        // after 88.5 is dropped, which leaves 885.
        SelectEntries(d, 1, 3);
        PasteText(d, "C-88.5x");
        EXPECT_EQ(Encode(0, 1).code, 885);
        EXPECT_EQ(Encode(0, 2).type, 0) << "only the current cell";

        GoTo(d, 0, Column(0, kTag));
        UserInput::Key(Qt::Key_Return);
        UserInput::TypeAtCaret("ABCD");
        // Start 1 and length 2 select BC of ABCD. The selection also matters for the keys below,
        // as a cut or paste that got through would replace it.
        d.Grid()->SetEditSelStart(1);
        d.Grid()->SetEditSelLength(2);
        // Other text is put on the clipboard first, so that finding BC there proves the copy took
        // place.
        CopyTextToClipboard(&d, "zz");
        UserInput::Key(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(PasteTextFromClipboard(&d), "BC");
        CopyTextToClipboard(&d, "zz");
        // Both usual key pairs for paste, cut and undo. Each must leave the text as it is and the
        // editor open, and Enter still stores the tag afterwards.
        const std::pair<int, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier},
            {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_Delete, Qt::ShiftModifier},
            {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Backspace, Qt::AltModifier},
        };
        for (const auto& [key, modifiers] : keys) {
            UserInput::Key(key, modifiers);
            EXPECT_EQ(d.Grid()->GetEditText(), "ABCD") << key;
        }
        ASSERT_NE(d.Grid()->GetEditWindow(), nullptr);
        UserInput::Key(Qt::Key_Return);
        EXPECT_EQ(ReadToneTag(Image(), 0), "ABCD    ");
        OkTold(d);
    });
}

// A new document's tables are erased: OK rewrites them, which is no change
// of the user's and so no message.
TEST_F(SelectableToneDlgTest, OnlyAChangeOfTheUsersTellsThatTheTablesAreNotKept) {
    // Messages are counted from here, so the checks compare against this number and not against
    // zero.
    const std::size_t before = messageBoxes.Records().size();
    Open([&](Dlg& d) { UserInput::Click(d.GetDlgItem(IDOK)); });
    EXPECT_EQ(messageBoxes.Records().size(), before) << "OK without a change";
    Open([&](Dlg& d) {
        GoTo(d, 0, Column(0, kDecode));
        UserInput::Key(Qt::Key_Space);
        UserInput::Click(d.GetDlgItem(Dlg::kCancelButton));
    });
    EXPECT_EQ(messageBoxes.Records().size(), before) << "Cancel";
    // Queued only now, because just the last of the three runs is expected to show a message.
    messageBoxes.Answer(IDOK);
    Open([&](Dlg& d) {
        GoTo(d, 0, Column(1, kDecode));
        UserInput::Key(Qt::Key_Space);
        // With the focus on Cancel, the same command that a click on OK sends must be ignored. The
        // real click then closes the dialog and gives the single message.
        UserInput::Focus(d.GetDlgItem(Dlg::kCancelButton));
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        EXPECT_TRUE(d.IsWindowVisible()) << "OK acts only from its own button";
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    ASSERT_EQ(messageBoxes.Records().size() - before, 1U);
    EXPECT_EQ(messageBoxes.Last().text,
              "These settings are not saved in the data file and are not written to the "
              "radio; they are kept only while this document stays open.");
    EXPECT_EQ(messageBoxes.Last().style & MB_ICONMASK, MB_ICONINFORMATION);
}

TEST_F(SelectableToneDlgTest, SavedWidthsComeBackAndTheDialogKeepsItsPlace) {
    ClearTables();
    CRect first;
    Open([&](Dlg& d) {
        EXPECT_EQ(d.Grid()->GetProperty(kColWidth, {GridVariant(2L)}).ToLong(), 960);
        EXPECT_EQ(d.Grid()->GetTextMatrix(0, 4), "Selectable Tone B");
        EXPECT_EQ(d.Grid()->GetTextMatrix(1, 0), "No.");
        // Grid row 9 is entry 7 after two header rows, and entries are numbered from 1 on screen.
        EXPECT_EQ(d.Grid()->GetTextMatrix(9, 0), "8");
        d.GetWindowRect(&first);
        d.Grid()->SetProperty(kColWidth, {GridVariant(2L)}, GridVariant(1500L));
        // The window is moved after its first place was noted, so the saved position differs from
        // where the dialog opens by itself.
        d.MoveWindow(first.left + 40, first.top + 30, first.Width(), first.Height());
        const std::string path = ::testing::TempDir() + "hs730_selectable_tone.png";
        EXPECT_TRUE(Screenshot::Save(&d, path));
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        UserInput::Click(d.GetDlgItem(Dlg::kCancelButton));
    });
    EXPECT_NE(GetProfileString("SelectableTone", "Position", ""), "");
    // The widths are saved in column order with a comma after each; the 13 characters compared
    // cover columns 0 to 2, the last being the width just set.
    EXPECT_EQ(GetProfileString("SelectableTone0", "Grid_Width", "").substr(0, 13), "480,960,1500,");
    Open([&](Dlg& d) {
        EXPECT_EQ(d.Grid()->GetProperty(kColWidth, {GridVariant(2L)}).ToLong(), 1500);
        CRect again;
        d.GetWindowRect(&again);
        EXPECT_EQ(again.TopLeft(), first.TopLeft()) << "the saved place is not applied";
        UserInput::Click(d.GetDlgItem(Dlg::kCancelButton));
    });
}

TEST_F(SelectableToneDlgTest, CaptionHeadersAndMenuComeInTheDisplayLanguage) {
    // The language is loaded before the dialog is built, which then takes its caption and headers
    // from it.
    ASSERT_TRUE(LoadDisplayLanguage(HS_SIGNALLING_TEST_DIR "/language.xml"));
    ClearTables();
    Open([&](Dlg& d) {
        EXPECT_EQ(d.GetWindowText(), "Waehlbare Toene");
        EXPECT_EQ(d.Grid()->GetTextMatrix(1, Column(0, kTag)), "Name");
        EXPECT_EQ(d.Grid()->GetTextMatrix(1, Column(1, kTag)), "Name");
        EXPECT_EQ(d.Grid()->GetTextMatrix(1, Column(0, kDecode)), "Decode");
        // The choice is set up first, since the menu is answered while the message is being
        // handled.
        popupMenus.Choose(0);
        GoTo(d, 0, Column(0, kTag));
        // Both coordinates at 0xFFFF, that is -1, are how Windows marks a context menu called by
        // the keyboard and not by the mouse.
        d.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(d.Grid()->GetSafeHwnd()),
                      MAKELPARAM(0xFFFF, 0xFFFF));
        UserInput::ProcessEvents();
        ASSERT_FALSE(popupMenus.Records().empty());
        const std::vector<std::string> items = {"&Copy\tCtrl+C", "&Paste\tCtrl+V"};
        EXPECT_EQ(popupMenus.Records().back().items, items) << "cell commands only, on the TAG column too";
        UserInput::Click(d.GetDlgItem(Dlg::kCancelButton));
    });
}

} // namespace
