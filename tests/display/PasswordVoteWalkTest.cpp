// Common > Password and Common > Vote Menu at a real display: the
// programming password switched on and typed, OK, and Download to the
// simulated radio, which then holds the six digits and the switch; then a
// vote menu change, whose OK says that it is not kept.
#include "display/support/DisplayTest.h"

#include "data/image/RadioDataImage.h"

#include <cstdint>

namespace {

// Dialog 360 and its pages, in dialog units; the pages lie 16, 36 pixels
// into the dialog.
const QSize kPasswordTemplate(236, 186);
const QRect kPasswordOk(128, 167, 50, 14);
const QPoint kPageOffset(16, 36);
const QRect kProgrammingSwitch(110, 4, 90, 13);
const QRect kDigitsEdit(110, 22, 60, 13);
// Dialog 371.
const QSize kVoteTemplate(230, 202);
const QRect kFastVoteRssi(120, 15, 96, 13);
const QRect kVoteOk(119, 184, 50, 14);

constexpr std::size_t kPasswordBlock = 122016;
constexpr std::size_t kFirstDigit = 122020;
constexpr std::uint8_t kProgrammingOn = 0x04;

class PasswordVoteWalk : public DisplayTest {
protected:
    XWindowId OpenFromCommon(char mnemonic, const std::string& title) {
        Menus().OpenByKey('c');
        Key(std::string(1, mnemonic));
        const XWindowId dialog = WaitForWindowTitled(title);
        WaitUntilActive(dialog);
        return dialog;
    }
    void ClickOnPage(XWindowId dialog, const QRect& control) {
        Click(ControlCentre(dialog, control, kPasswordTemplate) + kPageOffset);
        WaitUntilIdle();
    }
    // A box of the program: shot, then OK.
    void Acknowledge(const std::string& step) {
        const XWindowId box = WaitForWindowTitled("HS730");
        WaitUntilActive(box);
        Shot(step);
        Key("Return");
        WaitUntilGone(box);
    }
};

TEST_F(PasswordVoteWalk, TheProgrammingPasswordReachesTheRadioAndTheVoteMenuIsNotKept) {
    const std::string saved = folder.File("radio.bin");
    const XWindowId main = StartReadyToWrite(saved);

    const XWindowId password = OpenFromCommon('w', "Password");
    // The default radio has no keypad for a power-on password: its only tab is "Programming".
    Shot("password-opened");
    ClickOnPage(password, kProgrammingSwitch);
    Key("End"); // Enable
    Key("Return");
    Acknowledge("enable-warning");
    ClickOnPage(password, kDigitsEdit);
    // The radio's own six digits give way.
    Key("End");
    for (int i = 0; i < 6; ++i)
        Key("BackSpace");
    WaitUntilIdle();
    Type("1a2b3c");
    WaitUntilIdle();
    Shot("digits-typed");
    Click(ControlCentre(password, kPasswordOk, kPasswordTemplate));
    Acknowledge("password-confirmed");
    WaitUntilGone(password);
    DownloadToRadio(main);

    // The Common menu offers Vote Menu while no pane has the focus: a click
    // on the information strip beside what it shows.
    ClickBesideInformationStrip(main);
    const XWindowId vote = OpenFromCommon('v', "Vote Menu");
    Shot("vote-opened");
    Click(ControlCentre(vote, kFastVoteRssi, kVoteTemplate));
    WaitUntilIdle();
    Key("Home"); // -120 dBm
    Key("Return");
    WaitUntilIdle();
    Shot("vote-edited");
    Click(ControlCentre(vote, kVoteOk, kVoteTemplate));
    Acknowledge("vote-not-kept");
    WaitUntilGone(vote);

    StopRadioSim();
    const std::string memory = ReadFile(saved);
    ASSERT_GE(memory.size(), RadioDataImage::kSize);
    EXPECT_EQ(memory.substr(kFirstDigit, 6), std::string("\x01\x0A\x02\x0B\x03\x0C", 6));
    EXPECT_EQ(static_cast<std::uint8_t>(memory[kPasswordBlock]) & kProgrammingOn, kProgrammingOn);
}

} // namespace
