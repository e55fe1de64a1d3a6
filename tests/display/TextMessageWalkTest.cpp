// Digital > Text Message at a real display: message 1 typed, messages 1
// and 2 copied as two lines and pasted from row 5, OK, and Download to the
// simulated radio, whose text-message block then holds them; and a Cancel
// that leaves the document as it was, so HS730 ends without a question.
#include "display/support/DisplayTest.h"

#include "data/image/RadioDataImage.h"

#include <cstdint>
#include <string>

namespace {

constexpr const char* kTitle = "Text Message";
// The OK button's centre from the window's bottom-right corner.
const QPoint kOkFromBottomRight(151, 24);
// The text-message entries in the radio's tag buffer, after its image in the saved file.
constexpr std::size_t kFirstEntry = RadioDataImage::kSize + 131072;
constexpr std::size_t kEntrySize = 512;

class TextMessageWalk : public DisplayTest {
protected:
    XWindowId OpenTextMessage() {
        // Digital > Text Message by their mnemonics.
        Menus().OpenByKey('d');
        Key("t");
        const XWindowId dialog = WaitForWindowTitled(kTitle);
        WaitUntilActive(dialog);
        return dialog;
    }
    // The message cell of the current row, edited from the keyboard.
    void TypeMessage(XWindowId dialog, const std::string& text, const std::string& what) {
        KeyAndWait(dialog, "Return", "the editor of " + what);
        Type(text);
        Key("Return");
        WaitUntilIdle();
    }
    static std::string Message(const std::string& memory, int entry) {
        const std::size_t at = kFirstEntry + kEntrySize * static_cast<std::size_t>(entry);
        const auto word = [&](std::size_t offset) {
            return static_cast<std::uint8_t>(memory[at + offset]) |
                   static_cast<std::uint8_t>(memory[at + offset + 1]) << 8;
        };
        std::string text;
        for (int i = 0; i < word(0) && i < 32; ++i)
            text += static_cast<char>(word(16 + 2 * static_cast<std::size_t>(i)));
        return text;
    }
};

TEST_F(TextMessageWalk, TypedAndPastedMessagesReachTheRadio) {
    const std::string saved = folder.File("radio.bin");
    const XWindowId main = StartReadyToWrite(saved);

    const XWindowId dialog = OpenTextMessage();
    Shot("opened");
    // From the "No." cell of message 1 into its message cell.
    Key("Right");
    WaitUntilIdle();
    TypeMessage(dialog, "MEET AT BASE", "message 1");
    Key("Down");
    WaitUntilIdle();
    TypeMessage(dialog, "call home!", "message 2");
    Shot("two-messages-typed");

    // Messages 1 and 2 copied as two lines, pasted from message 5 on.
    Key("Up");
    Key("shift+Down");
    WaitUntilIdle();
    Key("ctrl+c");
    WaitUntilIdle();
    for (int row = 2; row < 5; ++row)
        Key("Down");
    WaitUntilIdle();
    KeyAndWait(dialog, "ctrl+v", "messages 5 and 6 pasted");
    Shot("pasted");

    Click(Area(dialog).bottomRight() - kOkFromBottomRight);
    WaitUntilGone(dialog);
    DownloadToRadio(main);

    StopRadioSim();
    const std::string memory = ReadFile(saved);
    ASSERT_GE(memory.size(), kFirstEntry + 24 * kEntrySize);
    const auto byte = [&](std::size_t offset) { return static_cast<std::uint8_t>(memory[offset]); };
    EXPECT_EQ(byte(kFirstEntry) | byte(kFirstEntry + 1) << 8, 12) << "message 1's length";
    EXPECT_EQ(Message(memory, 0), "MEET AT BASE");
    EXPECT_EQ(Message(memory, 1), "CALL HOME ") << "capitals, a blank for the refused '!'";
    EXPECT_EQ(Message(memory, 4), "MEET AT BASE");
    EXPECT_EQ(Message(memory, 5), "CALL HOME ");
}

TEST_F(TextMessageWalk, CancelLeavesTheDocumentUnchanged) {
    StartMain();
    const XWindowId dialog = OpenTextMessage();
    Key("Right");
    WaitUntilIdle();
    TypeMessage(dialog, "NOT KEPT", "message 1");
    Shot("typed-before-cancel");
    Key("Escape");
    WaitUntilGone(dialog);

    // Nothing to save: File > Exit ends HS730 without asking.
    Key("alt+f");
    Key("x");
    EXPECT_TRUE(Hs730Ends());
}

} // namespace
