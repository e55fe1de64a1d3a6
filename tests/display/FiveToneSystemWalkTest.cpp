// Signaling > 5-Tone > 5-Tone System at a real display, menu to radio: the
// Advanced setup chosen under View > Setup Type, so the list shows its
// timing columns; the Lead In Delay of system 1 typed as 200 ms, OK on the
// screen's bar, and Download to the simulated radio, which then holds it.
#include "display/support/DisplayTest.h"

#include "data/image/RadioDataImage.h"

#include <cstdint>

namespace {

constexpr int kViewMenu = 2;
constexpr int kSetupTypeItem = 6;
const QSize kSetupTypeDialog(220, 70);
const QRect kFiveToneExpert(108, 8, 40, 10);
const QRect kSetupTypeOk(163, 7, 50, 14);
// Byte 12 of system 1: the Lead In Delay in 10 ms steps.
constexpr std::size_t kSystem1LeadInDelay = 193804 + 12;
// The shown columns right of the Lead In Delay: 2nd Last Gap Time to ACK
// Retry (6) and Decode Code 1-16; the column is that far left of the last.
constexpr int kColumnsRightOfLeadIn = 22;
// The OK button's centre from the screen window's bottom-right corner.
const QPoint kOkFromBottomRight(198, 29);

class FiveToneSystemWalk : public DisplayTest {
protected:
    void ChooseAdvancedFiveToneSetup(XWindowId main) {
        const XWindowId view = Menus().OpenByMouse(main, kViewMenu);
        Menus().ClickItem(view, kSetupTypeItem);
        const XWindowId setup = WaitForWindowTitled("Setup Type");
        WaitUntilActive(setup);
        const QImage before = Look(setup);
        Click(ControlCentre(setup, kFiveToneExpert, kSetupTypeDialog));
        WaitForChange(setup, before, "5-Tone Expert chosen");
        Click(ControlCentre(setup, kSetupTypeOk, kSetupTypeDialog));
        WaitUntilGone(setup);
        WaitUntilActive(main);
    }
    XWindowId OpenFiveToneSystem() {
        // Signaling > 5-Tone > 5-Tone System by their mnemonics.
        Menus().OpenByKey('s');
        Key("5");
        Key("y");
        const XWindowId screen = WaitForWindowTitled("5-Tone System");
        WaitUntilActive(screen);
        WaitUntilIdle();
        return screen;
    }
};

TEST_F(FiveToneSystemWalk, ALeadInDelayTypedInTheListReachesTheRadio) {
    const std::string saved = folder.File("radio.bin");
    const XWindowId main = StartReadyToWrite(saved);
    ChooseAdvancedFiveToneSetup(main);

    const XWindowId screen = OpenFiveToneSystem();
    Shot("opened");
    // The list opens on system 1's number: End goes to its last shown
    // column, and the Lead In Delay lies that many columns to the left.
    KeyAndWait(screen, "End", "last column current");
    for (int column = 0; column < kColumnsRightOfLeadIn; ++column)
        KeyAndWait(screen, "Left", "one column to the left");
    KeyAndWait(screen, "Return", "editor open");
    Type("200");
    Shot("typed");
    KeyAndWait(screen, "Return", "200 msec stored");
    Shot("stored");
    // The encode and decode lists lie between the grid and the bar in the
    // tab order: OK is clicked.
    Click(Area(screen).bottomRight() - kOkFromBottomRight);
    WaitUntilGone(screen);
    DownloadToRadio(main);

    StopRadioSim();
    const std::string memory = ReadFile(saved);
    ASSERT_GE(memory.size(), RadioDataImage::kSize);
    EXPECT_EQ(static_cast<std::uint8_t>(memory[kSystem1LeadInDelay]), 20) << "200 ms in 10 ms steps";
}

} // namespace
