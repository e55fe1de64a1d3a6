// Common > Hardware and Common > Front Panel at a real display: Hardware's
// two tabs looked at and OK; in Front Panel the INT MIC gain and one LED
// colour changed, OK, and Download to the simulated radio.
#include "display/support/DisplayTest.h"

#include "data/fields/settings/CommonFields.h"
#include "data/image/RadioDataImage.h"

#include <cstring>
#include <memory>

namespace {

// The containers' sizes in dialog units; their pages lie 16, 36 pixels into
// the client area, in the same dialog units.
const QSize kFrontPanel(382, 232);
const QSize kHardware(262, 176);
const QPoint kPageOffset(16, 36);
const QRect kFrontPanelOk(274, 213, 50, 14);
const QRect kHardwareOk(154, 157, 50, 14);
const QRect kIntMicGain(92, 84, 80, 13);     // page 1
const QRect kAnalogTxColour(92, 32, 60, 13); // page 2

class FrontPanelWalk : public DisplayTest {
protected:
    XWindowId OpenCommand(char key, const std::string& title) {
        Menus().OpenByKey('c');
        Key(std::string(1, key));
        const XWindowId dialog = WaitForWindowTitled(title);
        WaitUntilActive(dialog);
        return dialog;
    }
    // A control of a page, given in the page's dialog units.
    QPoint PageControl(XWindowId dialog, const QRect& control, QSize container) {
        const QRect area = Area(dialog);
        const QPointF centre = QRectF(control).center();
        return QPoint(
            area.x() + kPageOffset.x() + static_cast<int>(centre.x() * area.width() / container.width()),
            area.y() + kPageOffset.y() + static_cast<int>(centre.y() * area.height() / container.height()));
    }
    // The second tab's header, right of the first one's.
    void ChooseSecondTab(XWindowId dialog) {
        const QRect area = Area(dialog);
        Click(QPoint(area.x() + 120, area.y() + 16));
        WaitUntilIdle();
    }
    void ChooseFirstRow(XWindowId dialog, const QRect& control, bool last) {
        Click(PageControl(dialog, control, kFrontPanel));
        WaitUntilIdle();
        Key(last ? "End" : "Home");
        Key("Return");
        WaitUntilIdle();
    }
};

TEST_F(FrontPanelWalk, MicGainAndLedColourReachTheRadio) {
    const std::string saved = folder.File("radio.bin");
    const XWindowId main = StartReadyToWrite(saved);

    XWindowId dialog = OpenCommand('h', "Hardware");
    Shot("hardware");
    ChooseSecondTab(dialog);
    Shot("hardware-radio-information");
    Click(ControlCentre(dialog, kHardwareOk, kHardware));
    WaitUntilGone(dialog);

    dialog = OpenCommand('f', "Front Panel");
    Shot("front-panel");
    ChooseFirstRow(dialog, kIntMicGain, false); // "-10 dB"
    Shot("int-mic-gain-chosen");
    ChooseSecondTab(dialog);
    ChooseFirstRow(dialog, kAnalogTxColour, true); // "Yellow"
    Shot("led-colour-chosen");
    Click(ControlCentre(dialog, kFrontPanelOk, kFrontPanel));
    WaitUntilGone(dialog);
    DownloadToRadio(main);

    StopRadioSim();
    const std::string memory = ReadFile(saved);
    ASSERT_GE(memory.size(), RadioDataImage::kSize);
    auto radio = std::make_unique<RadioDataImage>();
    std::memcpy(radio->bytes, memory.data(), RadioDataImage::kSize);
    EXPECT_EQ(GetCommonIntMicGain(radio.get()), 0xFFF6U);
    EXPECT_EQ(GetFrontLedColor(radio.get(), 1), 3U);
}

} // namespace
