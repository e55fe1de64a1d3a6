// Digital > Text Message: the messages as loaded, OK storing only the
// changed ones, the editor's limits, paste and copy, size and placement,
// the print, the display language and its tag rule, and a screenshot.
#include "settings/SettingsFixture.h"

#include "digital/messages/CTextMessageDlg.h"
#include "platform/grid/FlexGrid.h"
#include "platform/win/frames/CFrameWnd.h"
#include "platform/win/graphics/CRect.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/testing/Screenshot.h"
#include "ui/controls/DialogHelpers.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <vector>

namespace {

using Dlg = CTextMessageDlg;

constexpr std::size_t kMessages = 131072;
// Message n, counted from 0, starts at 131072 + 512 * n and shows in grid row n + 1. Row 7 is
// therefore message 6, at 134144.
constexpr std::size_t kEntry = 512;

// The owner of the dialog: the commands that reach it.
class RecordingFrame : public CFrameWnd {
public:
    // Notes the command before passing it on, so one that the base class does not handle is
    // recorded as well. Other notification codes go through without being noted.
    BOOL OnCmdMsg(UINT id, int code, void* extra) override {
        if (code == CN_COMMAND)
            commands.push_back(id);
        return CFrameWnd::OnCmdMsg(id, code, extra);
    }
    std::vector<UINT> commands;
};

// Tests write messages straight into the tag buffer, work the dialog through keys and clicks, and
// read the buffer again after it has closed. Message numbers in the buffer helpers count from 0,
// the rows in the grid helpers from 1, since row 0 is the heading.
class TextMessageDlgTest : public SettingsFixture {
protected:
    std::uint8_t* Tags() { return holder.Tags()->bytes; }
    std::size_t Entry(int message) { return kMessages + kEntry * static_cast<std::size_t>(message); }
    // Stores the low byte first whatever the byte order of the host; Word reads it back the same
    // way.
    void PutWord(std::size_t offset, std::uint16_t value) {
        Tags()[offset] = static_cast<std::uint8_t>(value);
        Tags()[offset + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    std::uint16_t Word(std::size_t offset) {
        return static_cast<std::uint16_t>(Tags()[offset] | Tags()[offset + 1] << 8);
    }
    // A stored message: length word, flags word, characters.
    void PutMessage(int message, std::uint16_t length, const std::vector<std::uint16_t>& characters,
                    std::uint16_t flags = 0xFFFF) {
        PutWord(Entry(message), length);
        PutWord(Entry(message) + 2, flags);
        for (std::size_t i = 0; i < characters.size(); ++i)
            PutWord(Entry(message) + 16 + 2 * i, characters[i]);
    }
    // Widens each char to a word, which suits ASCII. Where char is signed, a byte of 128 or more
    // would turn into 0xFFxx, so the tests write such characters out as words.
    static std::vector<std::uint16_t> Characters(const std::string& text) {
        return {text.begin(), text.end()};
    }
    // A copy of the whole buffer, not a view of it, so a snapshot taken before a dialog runs stays
    // as it was and a comparison also shows a stray write outside the messages.
    std::vector<std::uint8_t> TagBytes() { return {Tags(), Tags() + TagDataBuffer::kSize}; }

    // Returns the dialog's end code, IDOK or IDCANCEL. The work has to close the dialog itself,
    // which the tests do with Ok or Cancel as their last step.
    int Open(const std::function<void(Dlg&)>& work) {
        Dlg dialog(Image());
        return Run<Dlg>(dialog, work);
    }
    static std::string Cell(Dlg& d, long row) { return d.Grid()->GetTextMatrix(row, Dlg::kMessageColumn); }
    // Focus comes first, since the keys a test sends next go to the focused window. The row and
    // column then choose the cell they act on.
    static void GoTo(Dlg& d, long row, long column) {
        UserInput::Focus(d.Grid());
        d.Grid()->SetRow(row);
        d.Grid()->SetCol(column);
    }
    static bool Editing(Dlg& d) { return d.Grid()->GetEditWindow() != nullptr; }
    // The first Return opens the editor and the second takes the text. If the editor does not
    // open, the assertion leaves only this helper with a failure recorded, and the calling test
    // goes on.
    static void TypeInto(Dlg& d, long row, const std::string& text) {
        GoTo(d, row, Dlg::kMessageColumn);
        UserInput::Key(Qt::Key_Return);
        ASSERT_TRUE(Editing(d));
        UserInput::TypeAtCaret(text);
        UserInput::Key(Qt::Key_Return);
    }
    static void Paste(Dlg& d, long row, long column, const std::string& text) {
        GoTo(d, row, column);
        CopyTextToClipboard(&d, text);
        UserInput::Key(Qt::Key_V, Qt::ControlModifier);
    }
    static void Ok(Dlg& d) { UserInput::Click(d.GetDlgItem(IDOK)); }
    static void Cancel(Dlg& d) { UserInput::Click(d.GetDlgItem(Dlg::kCancelButton)); }
};

TEST_F(TextMessageDlgTest, EachMessageShowsTheCharactersItHolds) {
    const std::string thirtyTwo = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    PutMessage(0, 0, Characters("HIDDEN"));
    PutMessage(1, 40, Characters(thirtyTwo));
    // Length and content disagree on purpose here. The length says 6, but the 0xFFFF in the fourth
    // slot ends the text at "ABC", so "EF" must not show.
    PutMessage(2, 6, {'A', 'B', 'C', 0xFFFF, 'E', 'F'});
    PutMessage(3, 3, {'A', 0x00E9, 'C'});
    PutMessage(23, 4, Characters("LAST"));
    Open([&](Dlg& d) {
        EXPECT_EQ(d.Grid()->GetTextMatrix(0, 0), "No.");
        EXPECT_EQ(d.Grid()->GetTextMatrix(0, 1), "Text Message");
        EXPECT_EQ(d.Grid()->GetRows(), 25);
        EXPECT_EQ(d.Grid()->GetTextMatrix(1, 0), "1");
        EXPECT_EQ(d.Grid()->GetTextMatrix(24, 0), "24");
        EXPECT_EQ(Cell(d, 1), "") << "length 0";
        EXPECT_EQ(Cell(d, 2), thirtyTwo) << "length 40: the 32 there are";
        EXPECT_EQ(Cell(d, 3), "ABC") << "an empty slot ends the text";
        EXPECT_EQ(Cell(d, 4), "A C") << "characters of 128 and above show as blanks";
        EXPECT_EQ(Cell(d, 24), "LAST");
        EXPECT_EQ(Cell(d, 5), "") << "an erased entry";
        Cancel(d);
    });
}

TEST_F(TextMessageDlgTest, OkStoresOnlyTheChangedMessagesAndClearsTheirFlag) {
    PutMessage(0, 3, {'A', 0x00E9, 'C'}, 0x0001);
    PutMessage(5, 5, Characters("HELLO"), 0x8003);
    PutMessage(6, 3, Characters("OLD"), 0x0005);
    PutMessage(9, 2, Characters("HI"), 0x0001);
    const std::vector<std::uint8_t> before = TagBytes();

    // Message 0 shows as "A C" because 0x00E9 has no visible form in the grid. If OK wrote back
    // every row, that character would become a blank and the flag bits would change, so this
    // comparison covers both.
    EXPECT_EQ(Open([&](Dlg& d) { Ok(d); }), IDOK);
    EXPECT_EQ(TagBytes(), before) << "nothing changed: every entry as it was, blanked characters too";

    Open([&](Dlg& d) {
        TypeInto(d, 7, "new");
        GoTo(d, 10, Dlg::kMessageColumn);
        UserInput::Key(Qt::Key_Return);
        // One Backspace empties the two characters of "HI", so the editor must open with the whole
        // text selected.
        UserInput::Key(Qt::Key_Backspace);
        UserInput::Key(Qt::Key_Return);
        EXPECT_EQ(Cell(d, 10), "");
        Ok(d);
    });
    EXPECT_EQ(Word(Entry(6)), 3);
    EXPECT_EQ(Word(Entry(6) + 16), 'N');
    // Characters are two bytes each from offset 16: 16 is 'N', 20 is 'W', and 22 is the first slot
    // after the text, which must be 0xFFFF.
    EXPECT_EQ(Word(Entry(6) + 20), 'W');
    EXPECT_EQ(Word(Entry(6) + 22), 0xFFFF);
    EXPECT_EQ(Word(Entry(6) + 2), 0x0004) << "bit 0 cleared, the other bits kept";
    EXPECT_EQ(Word(Entry(9)), 0) << "an emptied message";
    for (int slot = 0; slot < 32; ++slot)
        EXPECT_EQ(Word(Entry(9) + 16 + 2 * static_cast<std::size_t>(slot)), 0xFFFF) << slot;
    EXPECT_EQ(Word(Entry(9) + 2), 0x0000);
    std::vector<std::uint8_t> after = TagBytes();
    // Puts the old bytes of the two changed entries back into the copy. What still differs from
    // the first snapshot would then be a write outside messages 6 and 9; message 5, for one, must
    // keep its flags 0x8003.
    for (const int changed : {6, 9})
        std::copy(before.begin() + static_cast<long>(Entry(changed)),
                  before.begin() + static_cast<long>(Entry(changed) + kEntry),
                  after.begin() + static_cast<long>(Entry(changed)));
    EXPECT_EQ(after, before) << "the other messages untouched";

    const std::vector<std::uint8_t> unchanged = TagBytes();
    EXPECT_EQ(Open([&](Dlg& d) {
                  TypeInto(d, 12, "lost");
                  Cancel(d);
              }),
              IDCANCEL);
    EXPECT_EQ(TagBytes(), unchanged);
}

TEST_F(TextMessageDlgTest, TheEditorTakes32FilteredCharactersAndOpensOnMessagesOnly) {
    Open([&](Dlg& d) {
        TypeInto(d, 1, "meet at base! and bring the radio, please");
        EXPECT_EQ(Cell(d, 1), "MEET AT BASE  AND BRING THE RADI") << "capitals, a blank for '!', 32 at most";

        GoTo(d, 2, Dlg::kMessageColumn);
        UserInput::Key(Qt::Key_Return);
        UserInput::TypeAtCaret("ab");
        // Tab must neither leave the editor nor add a character: "ab", Tab and "c" give "ABC".
        UserInput::Key(Qt::Key_Tab);
        EXPECT_TRUE(Editing(d)) << "Tab stays in the editor";
        UserInput::TypeAtCaret("c");
        UserInput::Key(Qt::Key_Return);
        EXPECT_EQ(Cell(d, 2), "ABC");

        for (const int key : {Qt::Key_Return, Qt::Key_Space}) {
            GoTo(d, 3, Dlg::kNumberColumn);
            UserInput::Key(key);
            EXPECT_FALSE(Editing(d)) << "the No. column, key " << key;
            GoTo(d, 3, Dlg::kMessageColumn);
            UserInput::Key(key);
            EXPECT_TRUE(Editing(d)) << "a message, key " << key;
            UserInput::Key(Qt::Key_Escape);
        }
        FlexGrid* grid = d.Grid()->GetControl();
        const struct {
            long row, column;
            bool opens;
        } clicks[] = {
            {4, Dlg::kMessageColumn, true}, {4, Dlg::kNumberColumn, false}, {0, Dlg::kMessageColumn, false}};
        for (const auto& c : clicks) {
            // Row 0 is the heading, so its case puts the current cell on message row 5. A double
            // click that went by the current cell instead of the pointer would open the editor
            // there and fail the case.
            GoTo(d, c.row > 0 ? c.row : 5, c.column);
            const QPoint cell = grid->CellRect(static_cast<int>(c.row), static_cast<int>(c.column)).center();
            QTest::mouseMove(grid->viewport(), cell);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
            EXPECT_EQ(Editing(d), c.opens) << "double click on row " << c.row << ", column " << c.column;
            if (Editing(d))
                UserInput::Key(Qt::Key_Escape);
        }
        Cancel(d);
    });
}

// The cases share one dialog, so rows filled by one are still filled in the next. A line without a
// TAB starts a paste by rows, while a TAB in the first line makes the whole text a single cell.
TEST_F(TextMessageDlgTest, APasteIsFilteredAsTypingIs) {
    const std::string forty(40, 'q');
    PutMessage(21, 4, Characters("KEEP"));
    Open([&](Dlg& d) {
        const struct {
            const char* what;
            long row, column;
            std::string text;
            std::vector<std::pair<long, std::string>> shown;
        } cases[] = {
            {"one word, the No. column", 5, Dlg::kNumberColumn, "hello", {{5, "HELLO"}}},
            {"rows, the empty line leaves its row",
             21,
             Dlg::kMessageColumn,
             "A\r\n\r\nB\r\nC\r\nD",
             {{21, "A"}, {22, "KEEP"}, {23, "B"}, {24, "C"}}},
            {"rows past the last are dropped",
             23,
             Dlg::kMessageColumn,
             "A\r\nB\r\n\r\nC",
             {{23, "A"}, {24, "B"}}},
            {"\\n ends a line, a second cell is ignored",
             1,
             Dlg::kMessageColumn,
             "x\ny\tz",
             {{1, "X"}, {2, "Y"}}},
            {"a lone \\r is dropped", 3, Dlg::kMessageColumn, "a\rb", {{3, "AB"}}},
            {"a TAB in the first line: one cell",
             6,
             Dlg::kMessageColumn,
             "ab\tcd\r\nef",
             {{6, "ABCDEF"}, {7, ""}}},
            {"40 characters show 32", 8, Dlg::kMessageColumn, forty, {{8, std::string(32, 'Q')}}},
            {"refused characters are blanks", 9, Dlg::kMessageColumn, "a!b?", {{9, "A B "}}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            Paste(d, c.row, c.column, c.text);
            for (const auto& [row, text] : c.shown)
                EXPECT_EQ(Cell(d, row), text) << "row " << row;
        }
        // Unlike the one word pasted into the No. column above, which reaches the message of its
        // row, text with a TAB belongs to the cell itself, and the No. cell takes none.
        Paste(d, 10, Dlg::kNumberColumn, "one\ttwo");
        EXPECT_EQ(Cell(d, 10), "") << "one cell into the No. column: nothing";

        // Into the open editor: the selection is replaced, the limit holds.
        GoTo(d, 11, Dlg::kMessageColumn);
        UserInput::Key(Qt::Key_Return);
        UserInput::TypeAtCaret("ab");
        CopyTextToClipboard(&d, "c\td\r\n" + forty);
        UserInput::Key(Qt::Key_V, Qt::ControlModifier);
        UserInput::Key(Qt::Key_Return);
        // TAB and line break take no place: two typed characters and "CD" leave room for 28 of the
        // 40 letters.
        EXPECT_EQ(Cell(d, 11), "ABCD" + std::string(28, 'Q'));
        Ok(d);
    });
    // Row 8 is message 7, which got the 40 characters and must be stored with the length 32.
    EXPECT_EQ(Word(Entry(7)), 32) << "OK stores what the grid shows";
    EXPECT_EQ(Word(Entry(0)), 1);
    EXPECT_EQ(Word(Entry(0) + 16), 'X');
}

TEST_F(TextMessageDlgTest, CopyJoinsTheSelectedMessagesByLineBreaks) {
    PutMessage(2, 3, Characters("ONE"));
    PutMessage(3, 3, Characters("TWO"));
    PutMessage(4, 5, Characters("THREE"));
    Open([&](Dlg& d) {
        GoTo(d, 3, Dlg::kMessageColumn);
        for (long row = 3; row <= 5; ++row)
            d.Grid()->SetIsSelected(row, TRUE);
        UserInput::Key(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(PasteTextFromClipboard(&d), "ONE\r\nTWO\r\nTHREE");
        // Puts a known text on the clipboard first. Otherwise the messages copied above would
        // still be there and a copy from the No. column that did nothing could not be told from
        // one that did.
        CopyTextToClipboard(&d, "unchanged");
        GoTo(d, 3, Dlg::kNumberColumn);
        UserInput::Key(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(PasteTextFromClipboard(&d), "unchanged") << "nothing copied from the No. column";

        // From the editor: its selection.
        GoTo(d, 5, Dlg::kMessageColumn);
        UserInput::Key(Qt::Key_Return);
        d.Grid()->SetEditSelStart(1);
        // Start 1 and length 3 pick "HRE" out of "THREE", so the copy takes the editor's selection
        // and not the whole cell.
        d.Grid()->SetEditSelLength(3);
        UserInput::Key(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(PasteTextFromClipboard(&d), "HRE");
        UserInput::Key(Qt::Key_Escape);
        Cancel(d);
    });
}

// The main window's keys reach the dialog for Copy and Paste; the others
// stay with the focused window and never reach the owner, whose channel and
// file commands would change the document behind the dialog's copy.
TEST_F(TextMessageDlgTest, MainWindowKeysOtherThanCopyAndPasteStayInTheDialog) {
    auto* owner = new RecordingFrame;
    ASSERT_TRUE(owner->Create(nullptr, "owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    Dlg dialog(Image(), owner);
    Run<Dlg>(dialog, [&](Dlg& d) {
        GoTo(d, 1, Dlg::kMessageColumn);
        // These go to the grid with no editor open. The editor gets its own Ctrl+X below, where
        // the key must cut the selected "AB" and leave "CD".
        for (const char key : {'I', 'W', 'N', 'S', 'X', 'Y'})
            UserInput::Key(key, Qt::ControlModifier);
        UserInput::Key(Qt::Key_Return);
        UserInput::TypeAtCaret("abcd");
        d.Grid()->SetEditSelStart(0);
        d.Grid()->SetEditSelLength(2);
        // Ctrl+X types the control character 0x18, as a keyboard does.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_X, QString(QChar(0x18)),
                            Qt::ControlModifier);
        EXPECT_EQ(d.Grid()->GetEditText(), "CD") << "the editor cuts";
        UserInput::Key(Qt::Key_Escape);
        Cancel(d);
    });
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list. The list is read before the window is destroyed.
    EXPECT_TRUE(owner->commands.empty()) << owner->commands.front();
    owner->DestroyWindow();
}

TEST_F(TextMessageDlgTest, SizeMenusPrintAndFittedWidths) {
    // Kept outside the first dialog's work because the second dialog is measured against it. The
    // first closes 60 wider and 40 higher than it opened, and the second must open at that size.
    CRect first;
    Open([&](Dlg& d) {
        d.GetWindowRect(&first);
        EXPECT_NEAR(first.Width(), Dlg::kMinWidth, 8);
        EXPECT_NEAR(first.Height(), Dlg::kMinHeight, 8);
        MINMAXINFO info{};
        d.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(info.ptMinTrackSize.x, Dlg::kMinWidth);
        EXPECT_EQ(info.ptMinTrackSize.y, Dlg::kMinHeight);
        EXPECT_EQ(d.SendMessage(DM_GETDEFID), 0x534B0000) << "no default button";

        CRect grid;
        d.Grid()->GetWindowRect(&grid);
        d.MoveWindow(first.left, first.top, first.Width() + 60, first.Height() + 40);
        CRect grown;
        d.Grid()->GetWindowRect(&grown);
        EXPECT_EQ(grown.Width(), grid.Width() + 60) << "the grid follows the window";
        EXPECT_EQ(grown.Height(), grid.Height() + 40);

        CMenu* bar = d.GetMenu();
        ASSERT_NE(bar, nullptr);
        // WM_INITMENU is what a window gets before its menu opens. It is sent by hand, as the test
        // reads the items without opening the menu.
        d.SendMessage(WM_INITMENU, reinterpret_cast<WPARAM>(bar->m_hMenu));
        CMenu* edit = bar->GetSubMenu(0);
        ASSERT_EQ(edit->GetMenuItemCount(), 2u);
        EXPECT_EQ(edit->GetMenuString(0, MF_BYPOSITION), "&Copy\tCtrl+C");
        EXPECT_EQ(edit->GetMenuString(1, MF_BYPOSITION), "&Paste\tCtrl+V");
        Cancel(d);
    });
    Open([&](Dlg& d) {
        CRect second;
        d.GetWindowRect(&second);
        // The frame may only become known once the window shows.
        EXPECT_NEAR(second.Width(), first.Width() + 60, 8) << "the saved size";
        EXPECT_NEAR(second.Height(), first.Height() + 40, 8);
        Cancel(d);
    });
    EXPECT_FALSE(GetProfileString(Dlg::kProfileSection, "Grid_Width", "").empty());

    PutMessage(0, 5, Characters("FIRST"));
    PutMessage(23, 4, Characters("LAST"));
    Dlg screen(Image());
    std::string page;
    bool more = true;
    screen.GetHtml(page, Image(), &more, true);
    EXPECT_FALSE(more) << "24 messages fit one page";
    // rfind with position 0 looks at the start only, so a result of 0 means that the page begins
    // with this table.
    EXPECT_EQ(
        page.rfind(
            "<table width=\"100%\"><colgroup span=\"1\"></colgroup>\n<tr><th colspan=\"1\">[Text Message]",
            0),
        0u)
        << page;
    EXPECT_NE(page.find("FIRST"), std::string::npos);
    EXPECT_NE(page.find("LAST"), std::string::npos);
    EXPECT_NE(page.find("<td>24</td>"), std::string::npos) << page;
    screen.DestroyWindow();

    // View > Auto Grid Width fits the columns and keeps the widths.
    WriteProfileString(Dlg::kProfileSection, "Grid_Width", "15,15,");
    Dlg fitted(Image());
    fitted.AutoFitColumns();
    EXPECT_NE(GetProfileString(Dlg::kProfileSection, "Grid_Width", ""), "15,15,");
    fitted.DestroyWindow();
}

TEST_F(TextMessageDlgTest, TheDisplayLanguageNamesTheScreenAndItsTagRuleFilters) {
    // The language is loaded before the dialog is built, so title, headings, menu and the filter
    // for typed text are all checked on a dialog that starts out with it.
    ASSERT_TRUE(LoadDisplayLanguage(HS_DIGITAL_TEST_DIR "/language.xml"));
    Open([&](Dlg& d) {
        EXPECT_EQ(d.GetWindowText(), "Textnachricht");
        EXPECT_EQ(d.Grid()->GetTextMatrix(0, 0), "Nr.");
        EXPECT_EQ(d.Grid()->GetTextMatrix(0, 1), "Nachricht");
        EXPECT_EQ(d.GetMenu()->GetMenuString(0, MF_BYPOSITION), "&Bearbeiten");
        TypeInto(d, 1, "[x]");
        EXPECT_EQ(Cell(d, 1), " X ") << "the default rule has no brackets";
        Cancel(d);
    });
    ASSERT_TRUE(LoadDisplayLanguage(HS_UI_LANGUAGE_TEST_DIR "/russian.xml"));
    Open([&](Dlg& d) {
        TypeInto(d, 1, "[x]!");
        EXPECT_EQ(Cell(d, 1), "[X] ") << "the Cyrillic rule takes brackets";
        // 0xE0 is a small letter in the Cyrillic code page and 0xC0 its capital, 0x20 lower. The
        // brackets pass under this rule, but '!' still turns into a blank.
        Paste(d, 2, Dlg::kMessageColumn, "[\xE0]!");
        EXPECT_EQ(Cell(d, 2), "[\xC0] ") << "a small Cyrillic letter pastes as its capital";
        Cancel(d);
    });
}

TEST_F(TextMessageDlgTest, Screenshot) {
    PutMessage(0, 12, Characters("MEET AT BASE"));
    PutMessage(1, 10, Characters("CALL HOME "));
    Open([&](Dlg& d) {
        const std::string path = ::testing::TempDir() + "hs730_text_message.png";
        ASSERT_TRUE(Screenshot::Save(&d, path));
        // Loading the file again shows that a readable image was written; what it pictures is not
        // compared.
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        Cancel(d);
    });
}

} // namespace
