// Digital > DMR Common at a real display, menu to radio: the radio ID and
// the TX preamble changed with Over Write ticked, OK, and Download to the
// simulated radio; then once more with Over Write unticked at OK, where the
// radio keeps its own radio ID but takes the preamble.
#include "display/support/DisplayTest.h"

#include "data/image/RadioDataImage.h"

#include <cstdint>

namespace {

// Dialog 644 and page 647: their sizes and controls, in dialog units; the
// pages lie 16 and 76 pixels into the dialog.
const QSize kTemplate(412, 262);
const QPoint kPageOffset(16, 76);
const QRect kRadioId(66, 7, 50, 13);
const QRect kOverWrite(122, 8, 60, 10);
const QRect kPreamble(106, 39, 80, 12);
const QRect kOk(304, 243, 50, 14);
// The radio ID (a little-endian dword) and the TX preamble byte of the DMR common block.
constexpr std::size_t kRadioIdOffset = 242560;
constexpr std::size_t kPreambleOffset = 242564;

class DmrCommonWalk : public DisplayTest {
protected:
    XWindowId OpenDmrCommon() {
        // Digital > DMR Common by their mnemonics.
        Menus().OpenByKey('d');
        Key("d");
        const XWindowId dialog = WaitForWindowTitled("Digital Common");
        WaitUntilActive(dialog);
        return dialog;
    }
    // A control of a page: the page's offset, then dialog units as the dialog scales them.
    void ClickOnPage(XWindowId dialog, const QRect& control) {
        Click(ControlCentre(dialog, control, kTemplate) + kPageOffset);
        WaitUntilIdle();
    }
    void TypeRadioId(XWindowId dialog, const std::string& id) {
        ClickOnPage(dialog, kRadioId);
        Key("End");
        for (int i = 0; i < 8; ++i)
            Key("BackSpace");
        Type(id);
        WaitUntilIdle();
    }
    // Opens the preamble list and takes its first row ("0 msec") or its last ("15300 msec").
    void ChoosePreamble(XWindowId dialog, bool first) {
        ClickOnPage(dialog, kPreamble);
        Key(first ? "Home" : "End");
        Key("Return");
        WaitUntilIdle();
    }
    void PressOk(XWindowId dialog) {
        Click(ControlCentre(dialog, kOk, kTemplate));
        WaitUntilGone(dialog);
    }
};

TEST_F(DmrCommonWalk, OverWriteDecidesWhetherTheRadioTakesTheRadioId) {
    const std::string saved = folder.File("radio.bin");
    const XWindowId main = StartReadyToWrite(saved);

    XWindowId dialog = OpenDmrCommon();
    Shot("opened");
    ClickOnPage(dialog, kOverWrite);
    TypeRadioId(dialog, "1234");
    ChoosePreamble(dialog, false);
    Shot("edited-with-over-write");
    PressOk(dialog);
    DownloadToRadio(main);

    // The write unticked Over Write: a radio ID typed with the box ticked
    // and unticked before OK stays in the document, the radio keeps its own.
    dialog = OpenDmrCommon();
    Shot("reopened-after-download");
    ClickOnPage(dialog, kOverWrite);
    TypeRadioId(dialog, "4321");
    // From the radio ID to the box by the keyboard (a second click there would be a double click).
    Key("Tab");
    Key("space");
    WaitUntilIdle();
    ChoosePreamble(dialog, true);
    Shot("edited-without-over-write");
    PressOk(dialog);
    DownloadToRadio(main);

    StopRadioSim();
    const std::string memory = ReadFile(saved);
    ASSERT_GE(memory.size(), RadioDataImage::kSize);
    const auto byte = [&](std::size_t offset) { return static_cast<std::uint8_t>(memory[offset]); };
    const std::uint32_t radioId = byte(kRadioIdOffset) | byte(kRadioIdOffset + 1) << 8 |
                                  byte(kRadioIdOffset + 2) << 16 |
                                  static_cast<std::uint32_t>(byte(kRadioIdOffset + 3)) << 24;
    EXPECT_EQ(radioId, 1234U) << "the first write's radio ID, kept by the second";
    EXPECT_EQ(byte(kPreambleOffset), 0) << "the second write's preamble";
}

} // namespace
