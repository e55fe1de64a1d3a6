// Signaling > 5-Tone > 5-Tone Common at a real display, menu to radio: the
// Lead In Delay on "Common 2" set to 30 msec with the Simple setup, OK, and
// Download to the simulated radio, which then holds it in the common block
// and in every 5-tone system.
#include "display/support/DisplayTest.h"

#include "data/image/RadioDataImage.h"

#include <cstdint>

namespace {

// Dialog 407 and page 409: their sizes and controls, in dialog units; the
// pages lie 16 and 36 pixels into the dialog.
const QSize kTemplate(435, 235);
const QPoint kPageOffset(16, 36);
const QRect kSecondTab(56, 7, 20, 12);
const QRect kLeadInDelay(108, 25, 80, 12);
const QRect kOk(324, 215, 50, 14);
// The Lead In Delay in 10 ms steps: byte 12 of the common block and of
// each of the 32 system records of 48 bytes.
constexpr std::size_t kCommonLeadInDelay = 193216 + 12;
constexpr std::size_t kSystemLeadInDelay = 193804 + 12;
constexpr std::size_t kSystemSize = 48;

class FiveToneCommonWalk : public DisplayTest {
protected:
    XWindowId OpenFiveToneCommon() {
        // Signaling > 5-Tone > 5-Tone Common by their mnemonics.
        Menus().OpenByKey('s');
        Key("5");
        Key("c");
        const XWindowId dialog = WaitForWindowTitled("5-Tone Common");
        WaitUntilActive(dialog);
        return dialog;
    }
};

TEST_F(FiveToneCommonWalk, TheLeadInDelayReachesTheRadioAndEverySystem) {
    const std::string saved = folder.File("radio.bin");
    const XWindowId main = StartReadyToWrite(saved);

    const XWindowId dialog = OpenFiveToneCommon();
    Shot("common-1");
    Click(ControlCentre(dialog, kSecondTab, kTemplate));
    WaitUntilIdle();
    Shot("common-2");
    Click(ControlCentre(dialog, kLeadInDelay, kTemplate) + kPageOffset);
    WaitUntilIdle();
    Key("Home"); // "Disable"
    for (int step = 0; step < 3; ++step)
        Key("Down");
    Key("Return"); // "30 msec"
    WaitUntilIdle();
    Shot("edited");
    Click(ControlCentre(dialog, kOk, kTemplate));
    WaitUntilGone(dialog);
    DownloadToRadio(main);

    StopRadioSim();
    const std::string memory = ReadFile(saved);
    ASSERT_GE(memory.size(), RadioDataImage::kSize);
    EXPECT_EQ(static_cast<std::uint8_t>(memory[kCommonLeadInDelay]), 3);
    for (std::size_t n = 0; n < 32; ++n)
        EXPECT_EQ(static_cast<std::uint8_t>(memory[kSystemLeadInDelay + kSystemSize * n]), 3) << n;
}

} // namespace
