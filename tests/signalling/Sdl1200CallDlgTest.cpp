// Signaling > SDL1200 > SDL1200 Call: the columns a display type shows, the
// vacant toggle, the ALL Call lock, the ID editor, OK, the ring-tone
// preview, copy and paste of cells and rows, the Edit menu, the print, the
// display language, the window's size and a screenshot.
#include "DtmfFixture.h"

#include "data/fields/signalling/Sdl1200CallFields.h"
#include "data/image/TagNames.h"
#include "data/image/TagText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/GridColor.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/sound/WaveOut.h"
#include "platform/win/testing/Screenshot.h"
#include "share/program/XmlProfile.h"
#include "signalling/sdl1200/CSDL1200CallDlg.h"
#include "signalling/sdl1200/Sdl1200CallClipboard.h"
#include "signalling/sdl1200/Sdl1200CallGridState.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/print/PrintHost.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <filesystem>

namespace {

using D = CSDL1200CallDlg;
using namespace sdl1200call;

// Byte offset of the first call record in the image, not a count of calls; the count is D::kCalls.
// Record(n) adds 16 bytes per call to it.
constexpr std::size_t kCalls = 198236;
// Back colour expected on an ID cell locked by the ALL Call type. Its three bytes are equal, so
// the order of red and blue does not matter.
constexpr unsigned long kLocked = 0xAAAAAA;

// Builds a WAV file in memory: PCM, one channel, 8000 samples a second, one byte a sample. For 200
// samples the chunks take 8 + 16 + 8 + 200 = 232 bytes, so the RIFF size field holds 236 and the
// file is 244 bytes long. The callers pass even counts, which need no RIFF pad byte.
std::string Riff8BitMono(std::size_t samples) {
    // Writes the value low byte first, as RIFF requires, whatever the byte order of the host.
    auto u32 = [](std::uint32_t v) {
        return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    };
    // The explicit length 4 is needed because these strings contain zero bytes; without it
    // std::string would stop at the first one and the header would come out short.
    const std::string fmt =
        std::string("\x01\x00\x01\x00", 4) + u32(8000) + u32(8000) + std::string("\x01\x00\x08\x00", 4);
    // 0x80 is the midpoint of unsigned 8-bit samples, so the tone is silence. The tests count the
    // bytes played and do not look at their values.
    const std::string chunks = "fmt " + u32(16) + fmt + "data" + u32(static_cast<std::uint32_t>(samples)) +
                               std::string(samples, '\x80');
    return "RIFF" + u32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

class Sdl1200CallDlgTest : public DtmfFixture {
protected:
    void SetUp() override {
        DtmfFixture::SetUp();
        // The null device records what would be played, so the tone tests can check opens and
        // sample bytes. The record is cleared so that each test counts from nothing.
        UseNullWaveOutDevice(true);
        ClearNullWaveOutRecord();
        // Calls 1-16 in use: Individual IDs 0x0101 + n, ACK on, no ring
        // tone, member of system 1, names from their own tags.
        for (int n = 0; n < D::kCalls; ++n) {
            std::uint8_t* record = Record(n);
            std::memset(record, 0xFF, 16);
            // Bytes 0 and 1 hold the ID low byte first, so call index 4 gets 05 01, which is
            // 0x0105.
            record[0] = static_cast<std::uint8_t>(1 + n);
            record[1] = 1;
            // In byte 2, bit 0 is the vacant flag, bits 1-2 the type and bit 3 ACK off. 0xF0
            // therefore means in use, Individual, ACK on; the tests below use 0xF1 for vacant and
            // 0xF8 for ACK off.
            record[2] = 0xF0;
            record[3] = 0;
            // The number of the name tag, low byte first. Each call has its own number, so
            // renaming one call leaves the names of the others alone.
            record[4] = static_cast<std::uint8_t>(kSdl1200CallFirstNameTag + n);
            record[5] = static_cast<std::uint8_t>((kSdl1200CallFirstNameTag + n) >> 8);
            // Membership bits are active low: a clear bit means member. With byte 7 left at 0xFF
            // the mask is 0xFFFE, so only System 1 is set.
            record[6] = 0xFE;
            SetSdl1200CallName(Image(), n, "CALL" + std::to_string(n + 1));
        }
    }
    void TearDown() override {
        // The null device is switched by a free function and is not part of the fixture, so it
        // must be switched back here or it would stay on for later tests in the same process.
        UseNullWaveOutDevice(false);
        DtmfFixture::TearDown();
    }
    // Points straight into the image, so a write skips the field setters and any checks they make.
    // The index counts from 0, one less than the call number on screen, and must stay below
    // D::kCalls.
    std::uint8_t* Record(int n) { return Image()->bytes + kCalls + 16 * static_cast<std::size_t>(n); }
    void SetVacant(int n, bool vacant) { SetSdl1200CallVacant(Image(), n, vacant ? 1 : 0); }
    void SetType(int n, int type) { SetSdl1200CallType(Image(), n, static_cast<std::uint32_t>(type)); }
    // Runs the dialog on the fixture's image and hands it to the work while it is open. Records
    // must be prepared before this call for the grid to show them, and the work has to end the
    // dialog itself, with Cancel or a click on OK.
    int Open(const std::function<void(D&)>& work) {
        D dialog(Image());
        return Run<D>(dialog, work);
    }
    // The header rows come first in the grid, so a call's row is its zero-based index plus their
    // number.
    static long Row(int call) { return D::kFixedRows + call; }
    static std::string Cell(D& d, int call, int column) { return d.Grid()->GetTextMatrix(Row(call), column); }
    static GridColor Back(D& d, int call, int column) {
        return d.Grid()
            ->GetCell(FlexGrid::kCellBackColor, GridVariant(Row(call)), GridVariant(long{column}))
            .ToColor();
    }
    static GridColor Fore(D& d, int call, int column) {
        return d.Grid()
            ->GetCell(FlexGrid::kCellForeColor, GridVariant(Row(call)), GridVariant(long{column}))
            .ToColor();
    }
    // Makes a cell current and gives the grid the focus, which the key strokes sent by Paste,
    // Copied and Edit depend on. Tests that need a certain set of rows call SelectCalls
    // afterwards.
    static void GoTo(D& d, int call, int column) {
        UserInput::Focus(d.Grid());
        d.Grid()->SetRow(Row(call));
        d.Grid()->SetCol(column);
    }
    // Selects exactly the calls first to last, both included. Every row is deselected first,
    // header rows too, so nothing left from an earlier step joins the next copy, paste or toggle.
    static void SelectCalls(D& d, int first, int last) {
        for (long row = 0; row < d.Grid()->GetRows(); ++row)
            d.Grid()->SetIsSelected(row, FALSE);
        for (int call = first; call <= last; ++call)
            d.Grid()->SetIsSelected(Row(call), TRUE);
    }
    // Goes through the real clipboard and Ctrl+V, so it exercises the key handling as well as the
    // parsing. The text lands wherever the focus is, so GoTo comes first.
    static void Paste(D& d, const std::string& text) {
        CopyTextToClipboard(&d, text);
        UserInput::Key(Qt::Key_V, Qt::ControlModifier);
    }
    static std::string Copied(D& d) {
        UserInput::Key(Qt::Key_C, Qt::ControlModifier);
        return PasteTextFromClipboard(&d);
    }
    // The mouse pointer over the grid at the point of the viewport.
    static void MoveMouse(D& d, QPoint point) {
        QWidget* viewport = d.Grid()->GetControl()->viewport();
        QMouseEvent move(QEvent::MouseMove, point, viewport->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    // Enter opens the editor on the current cell; the text is typed and Enter ends it.
    static void Edit(D& d, const std::string& typed) {
        UserInput::Key(Qt::Key_Return);
        ASSERT_NE(d.Grid()->GetEditWindow(), nullptr);
        UserInput::TypeAtCaret(typed);
        UserInput::Key(Qt::Key_Return);
    }
    // Builds a row's clipboard text without touching the clipboard, so it serves both as the
    // expected result of a copy and as raw material for lines to paste.
    static std::string RowText(D& d, int call) { return d.Clipboard().BuildRowsText({Row(call)}); }
    // Asks a dialog that is never run for its print text. Each call makes a new dialog, so it sees
    // the records and radio settings of that moment.
    std::string Print(bool* more) {
        auto dialog = std::make_unique<D>(Image());
        std::string html;
        dialog->GetHtml(html, Image(), more, true);
        dialog->DestroyWindow();
        return html;
    }
};

TEST_F(Sdl1200CallDlgTest, ARadioWithoutADisplayShowsOnlyNumberIdAndTag) {
    const struct {
        int display;
        std::vector<int> shown;
    } cases[] = {{0, {0, 2, 4}}, {2, {0, 1, 2, 4, 5}}};
    // Display type 0 leaves columns 0, 2 and 4; type 2 adds 1 and 5. The loop visits every column,
    // so one that wrongly stays visible fails as surely as one that is missing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display);
        SetRadio(c.display, 0);
        Open([&](D& d) {
            for (int column = 0; column < kColumns; ++column) {
                const bool shown = std::find(c.shown.begin(), c.shown.end(), column) != c.shown.end();
                EXPECT_EQ(d.Grid()->GetColHidden(column), !shown) << column;
            }
            Cancel(d);
        });
    }
}

TEST_F(Sdl1200CallDlgTest, SpaceOnCallNoTogglesEverySelectedCallAtOnce) {
    for (int n = 4; n <= 6; ++n)
        SetVacant(n, true);
    Open([&](D& d) {
        EXPECT_EQ(Fore(d, 5, kTagColumn), SystemColor(COLOR_GRAYTEXT));
        GoTo(d, 4, kNumberColumn);
        // Three calls are selected although only call index 4 is current, so the checks tell a
        // toggle of the selection from a toggle of the current row.
        SelectCalls(d, 4, 6);
        UserInput::Key(Qt::Key_Space);
        for (int n = 4; n <= 6; ++n) {
            // Read while the dialog is still open, so the flag can only have been written by the
            // key and not by OK.
            EXPECT_EQ(GetSdl1200CallVacant(Image(), n), 0U) << "written at once, call " << n;
            EXPECT_EQ(Fore(d, n, kTagColumn), SystemColor(COLOR_BTNTEXT));
        }
        UserInput::Key(Qt::Key_Space);
        for (int n = 4; n <= 6; ++n) {
            EXPECT_EQ(GetSdl1200CallVacant(Image(), n), 1U) << n;
            EXPECT_EQ(Fore(d, n, kIdColumn), SystemColor(COLOR_GRAYTEXT));
        }
        // The byte went from 0xF1 to 0xF0 and back to 0xF1: type, ACK bit and the upper four bits
        // came through two toggles unchanged.
        EXPECT_EQ(Record(4)[2], 0xF1) << "only the vacant bit changed";

        // The current cell is still on call index 4, so this shows that a pointer over the header
        // rows is enough to stop Space from toggling.
        MoveMouse(d, QPoint(10, 5)); // over the header rows
        ASSERT_LT(d.Grid()->GetMouseRow(), D::kFixedRows);
        UserInput::Key(Qt::Key_Space);
        EXPECT_EQ(GetSdl1200CallVacant(Image(), 4), 1U) << "nothing toggles under a header row";
        Cancel(d);
    });
}

TEST_F(Sdl1200CallDlgTest, AnAllCallIdIsLockedUntilTheTypeChanges) {
    SetType(2, kAllCall);
    Open([&](D& d) {
        EXPECT_EQ(Cell(d, 2, kIdColumn), "FFFF");
        GoTo(d, 3, kNumberColumn); // the selection away from the ALL Call row
        SelectCalls(d, 3, 3);
        UserInput::ProcessEvents();
        EXPECT_EQ(Back(d, 2, kIdColumn), kLocked);
        GoTo(d, 2, kIdColumn);
        UserInput::Key(Qt::Key_Return);
        EXPECT_EQ(d.Grid()->GetEditWindow(), nullptr) << "no editor";
        // The lock has to hold on both ways into the cell: the editor above and the clipboard
        // here.
        Paste(d, "1234");
        EXPECT_EQ(Cell(d, 2, kIdColumn), "FFFF") << "no paste";

        // The type cell stays open to a paste, and that is the way out of the lock. The old FFFF
        // is kept and marked as wrong rather than replaced.
        GoTo(d, 2, kTypeColumn);
        Paste(d, "Individual");
        EXPECT_EQ(Cell(d, 2, kIdColumn), "FFFF");
        EXPECT_EQ(Fore(d, 2, kIdStatusColumn), kIdWrongColour) << "FFFF is no Individual ID";
        EXPECT_NE(Back(d, 2, kIdColumn), kLocked);
        GoTo(d, 2, kIdColumn);
        // Three typed digits are filled up with a leading zero to four, so 123 becomes 0123 and
        // the status colour turns to fitting.
        Edit(d, "123");
        EXPECT_EQ(Cell(d, 2, kIdColumn), "0123");
        EXPECT_EQ(Fore(d, 2, kIdStatusColumn), kIdFitsColour);
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    // Read after OK has closed the dialog: type 0 is Individual, and the ID is the edited one.
    EXPECT_EQ(GetSdl1200CallType(Image(), 2), 0U);
    EXPECT_EQ(GetSdl1200CallId(Image(), 2), 0x0123U);
}

TEST_F(Sdl1200CallDlgTest, TheIdEditorTakesHexDigitsInTheRulesOfTheType) {
    SetType(1, kGroup);
    Open([&](D& d) {
        // A Group ID has E as its first digit, so the stored 0x0102 keeps its last three digits
        // and shows as E102.
        EXPECT_EQ(Cell(d, 1, kIdColumn), "E102") << "stored 0x0102 as a Group";
        GoTo(d, 0, kIdColumn);
        Edit(d, "1ga2");
        EXPECT_EQ(Cell(d, 0, kIdColumn), "01A2") << "g refused, a upper-cased";
        // An ID that breaks the rule of its type is still accepted; only the status colour reports
        // it. OK stores it as well, as the check for 0xE001 after the dialog shows.
        Edit(d, "e001");
        EXPECT_EQ(Cell(d, 0, kIdColumn), "E001");
        EXPECT_EQ(Fore(d, 0, kIdStatusColumn), kIdWrongColour);
        GoTo(d, 1, kIdColumn);
        UserInput::Key(Qt::Key_Return);
        ASSERT_NE(d.Grid()->GetEditWindow(), nullptr);
        // Escape is pressed with nothing typed, so the cell must come back with all four digits,
        // the leading E included.
        UserInput::Key(Qt::Key_Escape);
        EXPECT_EQ(Cell(d, 1, kIdColumn), "E102") << "an edit given up keeps the ID whole";
        Edit(d, "12");
        EXPECT_EQ(Cell(d, 1, kIdColumn), "E012");
        GoTo(d, 3, kTagColumn);
        Edit(d, "DISPATCH9");
        EXPECT_EQ(Cell(d, 3, kTagColumn), "DISPATCH") << "eight characters";
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    EXPECT_EQ(GetSdl1200CallId(Image(), 0), 0xE001U);
    EXPECT_EQ(GetSdl1200CallId(Image(), 1), 0xE012U);
    std::uint8_t stored[kTagNameSize];
    std::uint8_t coded[kTagNameSize];
    // Tag texts are stored in a coded form, so the expected name is encoded too and the bytes are
    // compared, not the characters.
    EncodeTagText("DISPATCH", coded);
    ASSERT_EQ(GetCustomTagText(Image(), kSdl1200CallFirstNameTag + 3, stored), 8);
    EXPECT_EQ(std::memcmp(stored, coded, 8), 0);
}

TEST_F(Sdl1200CallDlgTest, TheRingToneSampleIsPlayedOrNamedWhenMissing) {
    // The samples are looked up in this folder under the label of the ring tone, so value 1 with
    // label A leads to A.wav.
    std::filesystem::create_directories(dir.File("Tone_sample"));
    dir.Write("Tone_sample/A.wav", Riff8BitMono(200));
    Record(0)[3] = 1;  // "A"
    Record(1)[3] = 0;  // "-"
    Record(2)[3] = 3;  // "C": no sample
    Record(3)[3] = 12; // no label
    Open([&](D& d) {
        d.PlayRingTone(Row(0));
        // The wait lets the playback finish before the count is read; 200 samples of one byte each
        // make 200 bytes.
        EXPECT_TRUE(UserInput::WaitUntil([] { return LastNullWaveOutRecord().played.size() == 200; }));
        // Cleared so that the count of opens below covers only the two calls that must stay
        // silent.
        ClearNullWaveOutRecord();
        d.PlayRingTone(Row(1));
        d.PlayRingTone(Row(3));
        UserInput::ProcessEvents();
        EXPECT_EQ(LastNullWaveOutRecord().opens, 0) << "\"-\" and an empty cell play nothing";
        EXPECT_TRUE(messageBoxes.Records().empty());
        // The answer is set before the call that raises the box, so the box has its reply ready
        // and does not hold up the test.
        messageBoxes.Answer(IDOK);
        d.PlayRingTone(Row(2));
        EXPECT_EQ(messageBoxes.Last().text, "File not found\nFile path : \n" + dir.File("Tone_sample/C.wav"));
        EXPECT_EQ(messageBoxes.Last().style & MB_ICONMASK, MB_ICONEXCLAMATION);
        Cancel(d);
    });
}

TEST_F(Sdl1200CallDlgTest, RowsCopyAndPasteAsTabSeparatedLines) {
    SetVacant(4, true);
    SetVacant(5, true);
    Record(0)[3] = 2;    // "B"
    Record(1)[2] = 0xF8; // ACK off
    Open([&](D& d) {
        GoTo(d, 0, kNumberColumn);
        SelectCalls(d, 0, 1);
        const std::string copied = Copied(d);
        EXPECT_EQ(copied, RowText(d, 0) + "\n" + RowText(d, 1));
        // A row has 24 fields and so 23 tabs, which makes 46 for two rows. The line also carries
        // columns that the print leaves out, such as the ring tone and the 16 systems.
        EXPECT_EQ(std::count(copied.begin(), copied.end(), '\t'), 46);
        // A find backwards from position 0 can match only at the start, so this is a test of the
        // prefix. The name is padded to eight characters.
        EXPECT_EQ(RowText(d, 0).rfind("1\tIndividual\t0101\tv\tCALL1   \tv\tB\t\tv\t-\t", 0), 0U);

        GoTo(d, 4, kNumberColumn);
        // Only one row is selected but two lines are pasted: they run downwards from the current
        // row, so call index 5 is filled as well. Both calls were vacant and come into use.
        SelectCalls(d, 4, 4);
        Paste(d, copied);
        for (int n : {4, 5}) {
            EXPECT_EQ(GetSdl1200CallVacant(Image(), n), 0U) << n;
            EXPECT_EQ(Cell(d, n, kNumberColumn), std::to_string(n + 1)) << "the number stays";
        }
        EXPECT_EQ(Cell(d, 4, kIdColumn), "0101");
        EXPECT_EQ(Cell(d, 4, kRingToneColumn), "B");
        EXPECT_EQ(Cell(d, 5, kAckColumn), kCheckClearText);
        EXPECT_EQ(Cell(d, 5, kTagColumn), "CALL2   ");

        // Set directly in the image while the dialog is open, so that a flag cleared by the
        // refused line would show up.
        SetVacant(7, true);
        GoTo(d, 7, kNumberColumn);
        SelectCalls(d, 7, 7);
        std::string shortLine = RowText(d, 0);
        // Cutting at the last tab removes the field of System 16 and leaves 23 of the 24 fields.
        shortLine = shortLine.substr(0, shortLine.rfind('\t'));
        Paste(d, shortLine);
        EXPECT_EQ(GetSdl1200CallVacant(Image(), 7), 1U) << "23 fields change nothing";

        std::string allCall = RowText(d, 0);
        // Only the type is changed and the ID field still says 0101, so the FFFF seen afterwards
        // comes from the type's rule and not from the pasted text.
        allCall.replace(allCall.find("Individual"), 10, "ALL Call");
        std::string crLf = RowText(d, 2);
        // The last character is the field of System 16, here a dash. The carriage return after the
        // v must be dropped, or the field would not read as a check mark.
        crLf.replace(crLf.size() - 1, 1, "v\r"); // System 16 set
        GoTo(d, 8, kNumberColumn);
        SelectCalls(d, 8, 10);
        Paste(d, allCall);
        for (int n = 8; n <= 10; ++n)
            EXPECT_EQ(Cell(d, n, kIdColumn), "FFFF") << "one line into each selected row " << n;
        GoTo(d, 11, kNumberColumn);
        Paste(d, crLf + "\n");
        EXPECT_EQ(Cell(d, 11, kFirstSystemColumn + 15), kCheckSetText) << "a CR LF line pastes System 16";
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    EXPECT_EQ(GetSdl1200CallRingTone(Image(), 4), 2U);
    EXPECT_EQ(GetSdl1200CallAckOff(Image(), 5), 1U);
    EXPECT_EQ(GetSdl1200CallId(Image(), 9), 0xFFFFU);
    EXPECT_EQ(GetSdl1200CallType(Image(), 9), 2U);
    // Setting System 16 clears bit 15 of the active-low mask, so 0xFFFE becomes 0x7FFE.
    EXPECT_EQ(GetSdl1200CallSystemMask(Image(), 11), 0x7FFEU);
}

TEST_F(Sdl1200CallDlgTest, TheEditMenuOffersRowCommandsAtCallNo) {
    Open([&](D& d) {
        CMenu* edit = d.GetMenu()->GetSubMenu(0);
        const struct {
            int column;
            bool gridFocused;
            const char *copy, *paste;
        } cases[] = {
            {0, true, "Row Cop&y\tCtrl+Y", "Row Pas&te\tCtrl+V"},
            {2, true, "&Copy\tCtrl+C", "&Paste\tCtrl+V"},
            {0, false, "&Copy\tCtrl+C", "&Paste\tCtrl+V"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.column);
            GoTo(d, 0, c.column);
            if (!c.gridFocused)
                UserInput::Focus(d.GetDlgItem(IDOK));
            // The message that comes before a menu opens is sent by hand, so the captions are
            // brought up to date without showing the menu. The count of 2 in each round shows that
            // items are not added again.
            d.SendMessage(WM_INITMENU, reinterpret_cast<WPARAM>(d.GetMenu()->GetSafeHmenu()));
            ASSERT_EQ(edit->GetMenuItemCount(), 2U);
            EXPECT_EQ(edit->GetMenuString(0, MF_BYPOSITION), c.copy);
            EXPECT_EQ(edit->GetMenuString(1, MF_BYPOSITION), c.paste);
        }
        Cancel(d);
    });
}

TEST_F(Sdl1200CallDlgTest, ThePrintListsTheCallsInUse) {
    SetVacant(1, true);
    SetVacant(4, true);
    Record(0)[2] = 0xF8; // call 1's ACK off
    SetSdl1200CallName(Image(), 2, "A<B");
    SetSdl1200CallName(Image(), 3, "");
    // Starts as true so that the false checked below must have been written by GetHtml.
    bool more = true;
    std::string html = Print(&more);
    EXPECT_FALSE(more);
    EXPECT_NE(html.find("<th colspan=\"1\">[SDL1200 Call]</th>"), std::string::npos) << html;
    EXPECT_NE(html.find("<th rowspan=\"2\" class=\"borderless\">Call\nNo.</th>"), std::string::npos) << html;
    for (const char* title : {"Call\nType", "Call\nID", "TAG", "ACK\nExp"})
        EXPECT_NE(html.find(std::string("rowspan=\"2\" class=\"borderless\">") + title), std::string::npos)
            << title;
    EXPECT_EQ(html.find("Tone"), std::string::npos) << "Ring Tone and Tone Play are not shown";
    EXPECT_NE(html.find("<tr></tr>"), std::string::npos) << "the empty second header row";
    EXPECT_NE(html.find("<tr><td>1</td>\n<td>Individual</td>\n<td>0101</td>\n<td>CALL1   </td>\n<td>-</td>"),
              std::string::npos)
        << html;
    // Three characters are padded with five blanks to eight. A second escaping would turn the
    // ampersand of &lt; into &amp;lt; and the search would fail.
    EXPECT_NE(html.find("<td>A&lt;B     </td>\n<td>v</td>"), std::string::npos) << "escaped once";
    EXPECT_NE(html.find("<td>4</td>\n<td>Individual</td>\n<td>0104</td>\n<td>--------</td>"),
              std::string::npos)
        << "a blank TAG prints dashes";
    std::vector<std::string> numbers;
    // Takes the text after each row's opening eight characters up to the next tag, which is the
    // call number. Calls 2 and 5 are vacant, so 14 numbers remain, in ascending order.
    for (std::size_t at = html.find("<tr><td>"); at != std::string::npos; at = html.find("<tr><td>", at + 1))
        numbers.push_back(html.substr(at + 8, html.find('<', at + 8) - at - 8));
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "3", "4", "6", "7", "8", "9", "10", "11", "12", "13",
                                                 "14", "15", "16"}));

    SetRadio(0, 0);
    for (int n = 0; n < D::kCalls; ++n)
        SetVacant(n, true);
    html = Print(&more);
    EXPECT_FALSE(more);
    EXPECT_EQ(html.find("<td>"), std::string::npos) << "title and header only";
    EXPECT_EQ(html.find("Type"), std::string::npos) << "no Call Type without a display";
    EXPECT_EQ(html.find("ACK"), std::string::npos);
}

TEST_F(Sdl1200CallDlgTest, UnderALanguageHeadersAndListsAreTranslatedAndTheRulesHold) {
    // The macro must expand to a string literal, because the file name is joined to it at compile
    // time.
    ASSERT_TRUE(LoadDisplayLanguage(HS_SIGNALLING_TEST_DIR "/language.xml"));
    std::filesystem::create_directories(dir.File("Tone_sample"));
    dir.Write("Tone_sample/C.wav", Riff8BitMono(100));
    Record(0)[3] = 3; // "C"
    SetType(1, kGroup);
    Open([&](D& d) {
        EXPECT_EQ(d.Grid()->GetTextMatrix(0, kTagColumn), "Name");
        EXPECT_EQ(d.Grid()->GetTextMatrix(0, kFirstSystemColumn), "Sy");
        EXPECT_EQ(Cell(d, 1, kTypeColumn), "Gruppe");
        EXPECT_EQ(Cell(d, 0, kRingToneColumn), "Ton C");
        // The cell reads Ton C, yet the file played is C.wav, so the sample name must not be taken
        // from the translated cell text.
        d.PlayRingTone(Row(0));
        EXPECT_TRUE(UserInput::WaitUntil([] { return LastNullWaveOutRecord().played.size() == 100; }))
            << "the sample is named by the English label";
        GoTo(d, 1, kIdColumn);
        Edit(d, "5");
        EXPECT_EQ(Cell(d, 1, kIdColumn), "E005");
        GoTo(d, 2, kTypeColumn);
        // The translated label is accepted in a paste and brings its ID rule along: 0x0103 becomes
        // E103. What OK stores is the type's number 1, independent of the language.
        Paste(d, "Gruppe");
        EXPECT_EQ(Cell(d, 2, kIdColumn), "E103");
        EXPECT_EQ(Fore(d, 2, kIdStatusColumn), kIdFitsColour);
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    EXPECT_EQ(GetSdl1200CallType(Image(), 2), 1U);
    EXPECT_EQ(GetSdl1200CallId(Image(), 2), 0xE103U);
    EXPECT_EQ(GetSdl1200CallRingTone(Image(), 0), 3U);
}

TEST_F(Sdl1200CallDlgTest, TheWindowKeepsItsMinimumSizePlaceAndWidths) {
    CRect opened;
    Open([&](D& d) {
        CRect window;
        d.GetWindowRect(&window);
        EXPECT_GE(window.Width(), D::kMinWidth);
        EXPECT_GE(window.Height(), D::kMinHeight);
        // Zeroed first, so the minimum sizes checked below must have been filled in by the dialog.
        MINMAXINFO info{};
        d.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(info.ptMinTrackSize.x, D::kMinWidth);
        EXPECT_EQ(info.ptMinTrackSize.y, D::kMinHeight);
        // Resized so that the saved size differs from the one the window opened with. The
        // rectangle is then read back, since the window system may not grant exactly what was
        // asked.
        d.MoveWindow(window.left, window.top, window.Width() + 60, window.Height() + 30);
        UserInput::ProcessEvents();
        d.GetWindowRect(&opened);
        Cancel(d);
    });
    // The dialog was left with Cancel, so widths, position and size are saved however it closes,
    // unlike the fields that wait for OK.
    EXPECT_NE(GetProfileString(D::kProfileSection, "Grid_Width", ""), "");
    EXPECT_NE(GetProfileString(D::kProfileSection, "Position", ""), "");
    EXPECT_EQ(GetProfileString(D::kProfileSection, "Size", ""),
              std::to_string(opened.Width()) + "," + std::to_string(opened.Height()));
}

TEST_F(Sdl1200CallDlgTest, AScreenshotShowsCallsInUseVacantAndAllCall) {
    SetVacant(3, true);
    SetVacant(4, true);
    SetType(1, kAllCall);
    SetType(2, kGroup);
    Open([&](D& d) {
        GoTo(d, 0, kNumberColumn);
        // Lets pending paints run before the picture is taken. The test only proves that an image
        // can be saved and loaded; its content is left to the eye.
        UserInput::ProcessEvents();
        const std::string path = ::testing::TempDir() + "hs730_sdl1200_call.png";
        ASSERT_TRUE(Screenshot::Save(&d, path));
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        Cancel(d);
    });
}

} // namespace
