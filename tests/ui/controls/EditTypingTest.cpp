// What the program's edits let the user type and paste.
#include "EditFixture.h"

#include "platform/win/messages/Clipboard.h"
#include "platform/win/messages/Keyboard.h"
#include "ui/edits/HEditDouble.h"
#include "ui/edits/HEditDtmf.h"
#include "ui/edits/HEditFirmwareVersion.h"
#include "ui/edits/HEditFrequency.h"
#include "ui/edits/HEditPage.h"
#include "ui/edits/HEditQVTag.h"
#include "ui/edits/HEditSrialNumber.h"
#include "ui/edits/HEditSubAudio.h"

#include <functional>

namespace {

// One edit as a screen sets it up.
using EditMaker = std::function<std::unique_ptr<HEditBase>()>;

// Checks the edits by feeding them characters one by one, by Ctrl+V and by direct WM_CHAR
// messages, then comparing the text left in the field. A test takes a maker and a format from a
// table, or builds the edit itself, and hands both to the fixture's Open, after which current is
// the edit under test. Makers are stored instead of edits because Open takes ownership of what it
// gets, so a case needs a newly made edit. The text and caret must be set after Open and before
// the input.
template <class Edit> EditMaker Plain() {
    return [] { return std::make_unique<Edit>(); };
}

// Differs from a plain edit by one switch: in decimal mode "-1a2" then leaves "-12", while the
// plain edit drops the minus of "1a-2.3" and leaves "123".
EditMaker Negative() {
    return [] {
        auto edit = std::make_unique<HEditBase>();
        edit->SetAllowNegative(true);
        return edit;
    };
}

// The arguments are captured by value because the maker runs long after this call has returned.
// Leaving out the range passes 0 and 0, with which 146.52 can still be typed.
EditMaker Frequency(int decimals, double typingMin = 0, double typingMax = 0) {
    return [=] {
        auto edit = std::make_unique<HEditFrequency>();
        edit->SetTypingDecimals(decimals);
        edit->SetTypingRange(typingMin, typingMax);
        return edit;
    };
}

// One row of the typing or the paste table. The edit is made by make only when a test reaches the
// row, and what is the text a failure prints to tell the rows apart.
struct InputCase {
    const char* what;
    EditMaker make;
    HEditFormat format;
    const char* input;
    const char* expected;
};

// Refused characters are skipped and typing goes on with the next one. In the range case 1 to 50,
// "595.5" keeps the first 5, refuses 9 and 5 because 59 and 55 exceed 50, then takes ".5" and ends
// as "5.5". In the sub-audio case "d87" the d becomes "D-", the 8 is refused and the 7 stays. In
// the serial number "1AP2Q3", A, P and 2 are refused behind the 1, and Q is the first character
// accepted there.
const InputCase kTypingCases[] = {
    {"any", Plain<HEditBase>(), Format(0), "a-Z.9", "a-Z.9"},
    {"decimal", Plain<HEditBase>(), Format(1), "1a-2.3", "123"},
    {"decimal, negatives allowed", Negative(), Format(1), "-1a2", "-12"},
    {"hexadecimal", Plain<HEditBase>(), Format(2), "1fG z9", "1f9"},
    {"octal", Plain<HEditBase>(), Format(3), "17890", "170"},
    {"below 128", Plain<HEditBase>(), Format(4), "a-~", "a-~"},
    {"DTMF", Plain<HEditDtmf>(), Format(8), "12ab*#xE9", "12ab*#9"},
    {"frequency, one separator", Frequency(5), Format(5), "146.52,1x", "146.521"},
    {"frequency, one decimal", Frequency(1), Format(5), "146.52", "146.5"},
    {"frequency, typing range", Frequency(1, 1, 50), Format(5), "595.5", "5.5"},
    {"number", Plain<HEditDouble>(), Format(6, 0, 0, 100), "12,5x-", "12,5"},
    {"number below zero", Plain<HEditDouble>(), Format(7, 0, -10, 10), "-1.5", "-1.5"},
    {"firmware version", Plain<HEditFirmwareVersion>(), Format(10), "1.2a.3", "1.2.3"},
    {"serial number", Plain<HEditSrialNumber>(), Format(12, 8), "1b34x5678", "1b345678"},
    {"serial number, no month", Plain<HEditSrialNumber>(), Format(12, 8), "1AP2Q3", "1Q3"},
    {"paging code", Plain<HEditPage>(), Format(0), "12pPx#G", "12pP"},
    {"sub-audio code", Plain<HEditSubAudio>(), Format(9), "d87", "D-7"},
    {"sub-audio code letters", Plain<HEditSubAudio>(), Format(9), "d023NBx", "D-023NB"},
    {"sub-audio tone", Plain<HEditSubAudio>(), Format(9), "xc8a8.5", "C-88.5"},
    {"tag", Plain<HEditQVTag>(), Format(11, 8), "ab~c<B>", "abc<B>"},
};

class EditTypingTest : public EditFixture {};

TEST_F(EditTypingTest, EachCharModeLetsThroughWhatItShould) {
    for (const InputCase& c : kTypingCases) {
        // A new edit for each row, so neither text nor settings carry over from the row before.
        Open(c.make(), c.format);
        EXPECT_EQ(Typed(c.input), c.expected) << c.what;
    }
}

// A paste is filtered character by character, not taken or refused as a whole: "1p-2" loses only
// its minus, and the 2 behind it still goes in. Limits hold as well: five decimals cut
// "146,5200049" to "146,52000", and a tag of length 4 keeps "ABCD".
const InputCase kPasteCases[] = {
    {"any", Plain<HEditBase>(), Format(0), "a-b", "a-b"},
    {"decimal", Plain<HEditBase>(), Format(1), "1a2-3\r\nxyz", "123"},
    {"DTMF", Plain<HEditDtmf>(), Format(8), "12ab*#xE", "12ab*#"},
    {"frequency", Frequency(5), Format(5), "146,5200049", "146,52000"},
    {"sub-audio tone", Plain<HEditSubAudio>(), Format(9), "C-88.5", "C-88.5"},
    {"paging code", Plain<HEditPage>(), Format(0), "1p-2", "1p2"},
    {"tag, at most maxLength", Plain<HEditQVTag>(), Format(11, 4), "ABCDEF", "ABCD"},
};

TEST_F(EditTypingTest, APasteGoesThroughTheSameFilter) {
    for (const InputCase& c : kPasteCases) {
        Open(c.make(), c.format);
        PutClipboardText(c.input);
        // The key press below names no window, so the edit must already be the one receiving keys.
        // Typing an empty string at it adds no character.
        UserInput::Type(current.get(), "");
        UserInput::Key(Qt::Key_V, Qt::ControlModifier); // a Ctrl combination reaches the edit
        EXPECT_EQ(current->GetWindowText(), c.expected) << c.what;
    }
}

TEST_F(EditTypingTest, TabIsNeverInserted) {
    // Covers edit classes with filters of their own, since a class that handles characters itself
    // could let the Tab through even if the base class does not.
    const std::vector<std::pair<EditMaker, HEditFormat>> edits = {
        {Plain<HEditBase>(), Format(0)},
        {Plain<HEditDtmf>(), Format(8)},
        {Frequency(5), Format(5)},
        {Plain<HEditSubAudio>(), Format(9)},
        {Plain<HEditQVTag>(), Format(11, 8)},
        {Plain<HEditSrialNumber>(), Format(12, 8)},
        {Plain<HEditPage>(), Format(0)},
        {Plain<HEditDouble>(), Format(6, 0, 0, 9)},
    };
    for (const auto& [make, format] : edits) {
        HEditBase& edit = Open(make(), format);
        edit.SetWindowText("C-1");
        // The caret stands behind the last character, so an inserted Tab would show as a fourth
        // one.
        edit.SetSel(3, 3);
        // Sent as a message and not as a key press, so that nothing on the way, such as a move of
        // the focus, can use up the Tab before the edit's filter sees it.
        edit.SendMessage(WM_CHAR, VK_TAB);
        EXPECT_EQ(edit.GetWindowText(), "C-1") << "char mode " << format.charMode;
    }
}

TEST_F(EditTypingTest, CharactersOfTheUpperHalfAreRefusedWhereOnlyAsciiIsAllowed) {
    for (int mode : {0, 4}) {
        HEditBase& edit = Open(std::make_unique<HEditBase>(), Format(mode));
        // Fixes the modifier state while the message is handled, so the result does not depend on
        // keys held down on the machine running the test.
        Keyboard::ModifierScope noKeysDown(Qt::NoModifier);
        edit.SendMessage(WM_CHAR, 0xE9); // e acute in the program's code page
        // 0xE9 is 233: mode 0 takes any character, while mode 4 takes only those below 128 and
        // leaves the field empty.
        EXPECT_EQ(edit.GetWindowText(), mode == 0 ? "\xE9" : "");
    }
}

TEST_F(EditTypingTest, AFullTagTakesNoMoreButBackspace) {
    HEditBase& tag = Open(std::make_unique<HEditQVTag>(), Format(11, 8));
    // The control's own limit is twice the tag length of 8. A ninth character would still fit
    // under it, so the refusal below has to come from the tag edit itself.
    EXPECT_EQ(tag.GetLimitText(), 16u);
    tag.SetWindowText("ABCDEFGH");
    UserInput::Focus(&tag);
    tag.SetSel(8, 8);
    UserInput::TypeAtCaret("I");
    EXPECT_EQ(tag.GetWindowText(), "ABCDEFGH");
    UserInput::Key(Qt::Key_Backspace);
    EXPECT_EQ(tag.GetWindowText(), "ABCDEFG");
    // With a selection the typed character replaces it.
    tag.SetWindowText("ABCDEFGH");
    tag.SetSel(0, 1);
    UserInput::TypeAtCaret("Z");
    EXPECT_EQ(tag.GetWindowText(), "ZBCDEFGH");
}

// A stored tag shows padded with blanks to its full length (a new
// document's: blanks only); the blanks make room for what is typed, and
// whatever the caret's place in them the typing goes on behind the typed
// text, blanks the user typed included.
TEST_F(EditTypingTest, ATagPaddedWithBlanksTakesTyping) {
    const struct {
        const char* shown;
        int caret;
        const char* typed;
        const char* result;
    } cases[] = {
        {"        ", 0, "HELLO", "HELLO   "},   {"        ", 8, "HI", "HI      "},
        {"AB      ", 8, "C", "ABC     "},       {"AB      ", 1, "X", "AXB     "},
        {"AB C    ", 4, "DEFGHI", "AB CDEFG"}, // full at last: the rest is refused
        {"        ", 4, "SHOP 12", "SHOP 12 "},
    };
    ASSERT_EQ(std::size(cases), 6u);
    HEditBase& tag = Open(std::make_unique<HEditQVTag>(), Format(11, 8));
    UserInput::Focus(&tag);
    for (const auto& c : cases) {
        // The same tag edit serves all rows, so text and caret are both set again. With "AB" and
        // six blanks and the caret at 8, C lands at position 2 and one blank goes. In "SHOP 12"
        // the typed blank counts as text, so the 1 goes to position 5 and not to 4.
        tag.SetWindowText(c.shown);
        tag.SetSel(c.caret, c.caret);
        UserInput::TypeAtCaret(c.typed);
        EXPECT_EQ(tag.GetWindowText(), c.result) << "\"" << c.shown << "\" at " << c.caret;
    }
}

TEST_F(EditTypingTest, SubAudioKindIsChosenAtTheStartOnly) {
    auto tone = std::make_unique<HEditSubAudio>();
    // Without this switch a B is accepted, as "D-023NB" in the typing table shows.
    tone->SetExcludeB(true);
    HEditBase& edit = Open(std::move(tone), Format(9));
    EXPECT_EQ(Typed("D0234B"), "D-0234") << "B excluded";
    // More than five characters after the caret: nothing more goes in.
    edit.SetWindowText("D-0234567");
    // Seven characters follow position 2, more than five, so the 1 is refused.
    edit.SetSel(2, 2);
    UserInput::TypeAtCaret("1");
    EXPECT_EQ(edit.GetWindowText(), "D-0234567");
    // Five characters, "34567", follow position 4, which is still allowed, so the 1 goes in
    // between 2 and 3.
    edit.SetSel(4, 4);
    UserInput::TypeAtCaret("1");
    EXPECT_EQ(edit.GetWindowText(), "D-02134567");
    edit.SetWindowText("D-023");
    edit.SetSel(1, 1);
    UserInput::TypeAtCaret("c");
    EXPECT_EQ(edit.GetWindowText(), "C-") << "C or D at position 1 starts over";
}

// Lower case letters stay as typed until the edit is left; only then are they upper-cased. A tag
// is also filled up with blanks, so the five characters of "ab<c>" get three more to reach 8.
TEST_F(EditTypingTest, LeavingTheEditNormalisesIt) {
    Open(std::make_unique<HEditDtmf>(), Format(8));
    Typed("12ab*d");
    LeaveEdit();
    EXPECT_EQ(current->GetWindowText(), "12AB*D");

    Open(std::make_unique<HEditQVTag>(), Format(11, 8));
    Typed("ab<c>");
    LeaveEdit();
    EXPECT_EQ(current->GetWindowText(), "AB<C>   ");
}

} // namespace
