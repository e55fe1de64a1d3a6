// Common > Miscellaneous at a real display, menu to radio: Key Beep and the
// dual watch time changed on "Misc 1", a look at "Misc 2", OK, and Download
// to the simulated radio.
#include "display/support/DisplayTest.h"

#include "data/image/RadioDataImage.h"

#include <cstdint>

namespace {

// Dialog 610 and page 611: their sizes and controls, in dialog units; the
// pages lie 16 and 36 pixels into the dialog.
const QSize kTemplate(412, 232);
const QPoint kPageOffset(16, 36);
const QRect kKeyBeep(96, 43, 84, 12);
const QRect kDualWatchTime(288, 13, 86, 12);
const QRect kSecondTab(50, 4, 20, 12);
const QRect kOk(304, 213, 50, 14);
// Key Beep: bit 1 of image byte 120152, set while the beep is off; the
// dual watch time in tenths of a second at 125395.
constexpr std::size_t kKeyBeepByte = 120152;
constexpr std::size_t kDualWatchTimeByte = 125395;

class MiscellaneousWalk : public DisplayTest {
protected:
    XWindowId OpenMiscellaneous() {
        // Common > Miscellaneous by their mnemonics.
        Menus().OpenByKey('c');
        Key("i");
        const XWindowId dialog = WaitForWindowTitled("Miscellaneous");
        WaitUntilActive(dialog);
        return dialog;
    }
    // A control of a page: the page's offset, then dialog units as the dialog scales them.
    void ClickOnPage(XWindowId dialog, const QRect& control) {
        Click(ControlCentre(dialog, control, kTemplate) + kPageOffset);
    }
    void Choose(XWindowId dialog, const QRect& combo, const char* key) {
        ClickOnPage(dialog, combo);
        WaitUntilIdle();
        Key(key);
        Key("Return");
        WaitUntilIdle();
    }
};

TEST_F(MiscellaneousWalk, KeyBeepAndDualWatchTimeReachTheRadio) {
    const std::string saved = folder.File("radio.bin");
    const XWindowId main = StartReadyToWrite(saved);

    const XWindowId dialog = OpenMiscellaneous();
    Shot("opened");
    Choose(dialog, kKeyBeep, "Home");      // "Disable"
    Choose(dialog, kDualWatchTime, "End"); // "7.5 sec"
    Shot("edited");
    Click(ControlCentre(dialog, kSecondTab, kTemplate));
    Shot("misc-2");
    Click(ControlCentre(dialog, kOk, kTemplate));
    WaitUntilGone(dialog);
    DownloadToRadio(main);

    StopRadioSim();
    const std::string memory = ReadFile(saved);
    ASSERT_GE(memory.size(), RadioDataImage::kSize);
    EXPECT_NE(static_cast<std::uint8_t>(memory[kKeyBeepByte]) & 0x02, 0);
    EXPECT_EQ(static_cast<std::uint8_t>(memory[kDualWatchTimeByte]), 75);
}

} // namespace
