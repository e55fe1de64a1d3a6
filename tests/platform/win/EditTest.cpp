/*
 * Exercises edit controls inside a modal dialog: typing, limits, pasting, selection and number
 * conversion. EditDialog binds two edit subclasses to controls of template 100, so keys sent by
 * the tests run through their own handlers first. Those handlers decide whether the standard
 * behaviour follows, by calling Default() or leaving it out. The dialog counts the notifications
 * that come back, which tells accepted input from refused input.
 */
#include "platform/win/controls/CEdit.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/messages/Clipboard.h"
#include "platform/win/messages/Keyboard.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"

#include <cctype>

namespace {

// An edit of the program's own kind: only hexadecimal digits are typed;
// Backspace and Ctrl combinations pass unfiltered.
class HexEdit : public CEdit {
public:
    HexEdit() { ON_WM_CHAR(&HexEdit::OnChar); }
    int rejected = 0;

private:
    // Default() passes the character on to the edit; without that call it is dropped. A negative
    // GetKeyState means the key is down, so Ctrl combinations get through although their
    // characters are not hexadecimal digits.
    void OnChar(UINT ch, UINT, UINT) {
        if (ch == VK_BACK || GetKeyState(VK_CONTROL) < 0 || std::isxdigit(static_cast<int>(ch)))
            Default();
        else
            ++rejected;
    }
};

// An edit that takes over pasting: only an eight-character text replaces its text.
class SerialEdit : public CEdit {
public:
    SerialEdit() { ON_MESSAGE(WM_PASTE, &SerialEdit::OnPaste); }

private:
    // Default() is not called, so the standard paste does not happen: a text of any other length
    // leaves the edit as it was.
    LRESULT OnPaste(WPARAM, LPARAM) {
        std::string text = GetClipboardText();
        if (text.size() == 8)
            SetWindowText(text);
        return 0;
    }
};

class EditDialog : public CDialog {
public:
    EditDialog() : CDialog(100) { ON_EN_CHANGE(2302, &EditDialog::OnChange); }
    HexEdit hex;
    SerialEdit serial;
    int changes = 0;
    int maxText = 0;

    // Ties the two members to the template's controls, after which messages for ids 2302 and 2301
    // reach HexEdit and SerialEdit. The dialog must outlive its window, since the members are part
    // of it.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, 2302, hex);
        DDX_Control(pDX, 2301, serial);
    }
    // The notification code is in the high word of wParam. After counting, the message still goes
    // to the base class, otherwise the EN_CHANGE handler would not run.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (HIWORD(wParam) == EN_MAXTEXT)
            ++maxText;
        return CDialog::OnCommand(wParam, lParam);
    }

private:
    void OnChange() { ++changes; }
};

class EditTest : public WindowTest {
protected:
    void SetUp() override { ResourceLoader::Install(ResourceScript::Load(HS_WIN_TEST_DIR "/sample.rc")); }
};

TEST_F(EditTest, CharacterFilterUpperCaseAndTextLimit) {
    EditDialog dialog;
    modal.Expect(100, [&](CDialog& d) {
        EXPECT_EQ(d.GetDlgItem(2302), &dialog.hex); // the subclass is what GetDlgItem finds
        dialog.hex.LimitText(6);
        EXPECT_EQ(dialog.hex.GetLimitText(), 6u);
        // The filter refuses "-" and "g", which makes two rejections, and the "a" is shown in
        // upper case.
        UserInput::Type(&dialog.hex, "1a-g2");
        EXPECT_EQ(dialog.hex.GetWindowText(), "1A2");
        EXPECT_EQ(dialog.hex.rejected, 2);
        // Three of six places are taken, so b, 3 and c fit while 4 and d do not.
        UserInput::TypeAtCaret("b3c4d");
        EXPECT_EQ(dialog.hex.GetWindowText(), "1A2B3C");
        EXPECT_EQ(dialog.maxText, 2); // one for each key that did not fit
        UserInput::Key(Qt::Key_Backspace);
        EXPECT_EQ(dialog.hex.GetWindowText(), "1A2B3");
        // Pasting is a Ctrl combination: it passes the filter and keeps to the limit.
        PutClipboardText("ff zz");
        // One place is left after Backspace, so of "ff zz" just the first f goes in.
        UserInput::Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(dialog.hex.GetWindowText(), "1A2B3F");
        // The limit binds the user, not the program.
        dialog.hex.SetWindowText("ABCDEFGH");
        EXPECT_EQ(dialog.hex.GetWindowText(), "ABCDEFGH");
        // The six accepted characters account for six changes; Backspace, pasting or SetWindowText
        // must have added more.
        EXPECT_GT(dialog.changes, 6);
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

TEST_F(EditTest, AnEditCanTakeOverPasting) {
    EditDialog dialog;
    modal.Expect(100, [&](CDialog& d) {
        UserInput::Focus(&dialog.serial);
        PutClipboardText("123456789");
        // Nine characters are one too many, so the edit stays empty. Below, Shift+Insert reaches
        // the same WM_PASTE handler as Ctrl+V.
        UserInput::Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(dialog.serial.GetWindowText(), "");
        PutClipboardText("1B345678");
        UserInput::Key(Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(dialog.serial.GetWindowText(), "1B345678");
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

TEST_F(EditTest, SelectionReplaceReadOnlyAndNumberStyle) {
    EditDialog dialog;
    modal.Expect(100, [&](CDialog& d) {
        auto* edit = static_cast<CEdit*>(d.GetDlgItem(2303)); // ES_NUMBER
        edit->SetWindowText("12345");
        edit->SetSel(0, -1);
        int start = -1, end = -1;
        edit->GetSel(start, end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, 5);
        edit->SetSel(1, 3);
        // The selection 1 to 3 covers "23", which gives "1x45". The digits-only style restrains
        // typing, not the program, so the x is accepted here but the typed "a" below is not.
        edit->ReplaceSel("x");
        EXPECT_EQ(edit->GetWindowText(), "1x45");
        UserInput::Type(edit, "7a8");
        EXPECT_EQ(edit->GetWindowText(), "78");
        edit->SetReadOnly(TRUE);
        UserInput::TypeAtCaret("9");
        EXPECT_EQ(edit->GetWindowText(), "78");
        EXPECT_TRUE(edit->GetStyle() & ES_READONLY);
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

TEST_F(EditTest, DialogItemIntegers) {
    EditDialog dialog;
    modal.Expect(100, [&](CDialog& d) {
        // The whole text must be a number, with spaces around it allowed. 4294967295 is the
        // largest 32-bit value and one more fails; a minus sign fails for unsigned. Failure gives
        // 0, so the separate flag is needed to tell it from a real zero.
        struct Case {
            const char* text;
            BOOL isSigned;
            UINT value;
            BOOL translated;
        } cases[] = {
            {" 42 ", TRUE, 42, TRUE},
            {"-7", TRUE, static_cast<UINT>(-7), TRUE},
            {"-7", FALSE, 0, FALSE},
            {"12ab", TRUE, 0, FALSE},
            {"", TRUE, 0, FALSE},
            {"4294967295", FALSE, 4294967295u, TRUE},
            {"4294967296", FALSE, 0, FALSE},
        };
        for (const Case& c : cases) {
            d.SetDlgItemText(2301, c.text);
            // -1 is neither TRUE nor FALSE, so the check also proves that the call wrote the flag.
            BOOL translated = -1;
            EXPECT_EQ(d.GetDlgItemInt(2301, &translated, c.isSigned), c.value) << c.text;
            EXPECT_EQ(translated, c.translated) << c.text;
        }
        // The negative number travels as its unsigned bit pattern; TRUE makes it be written as
        // signed again.
        d.SetDlgItemInt(2301, static_cast<UINT>(-12), TRUE);
        EXPECT_EQ(d.GetDlgItemText(2301), "-12");
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

} // namespace
