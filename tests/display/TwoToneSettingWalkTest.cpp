// Signaling > 2-Tone > 2-Tone Setting at a real display, menu to radio: a
// tone and the decode precision changed, OK, and Download to the simulated
// radio, which then holds both.
#include "display/support/DisplayTest.h"

#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "data/image/RadioDataImage.h"

#include <cstring>
#include <memory>

namespace {

// Dialog 403: its size and controls, in dialog units.
const QSize kTemplate(330, 246);
const QRect kPrecision(110, 7, 70, 13);
const QRect kTone3(240, 63, 50, 11);
const QRect kOk(219, 225, 50, 14);

class TwoToneSettingWalk : public DisplayTest {
protected:
    XWindowId OpenTwoToneSetting() {
        // Signaling > 2-Tone > 2-Tone Setting by their mnemonics.
        Menus().OpenByKey('s');
        Key("2");
        Key("s");
        const XWindowId dialog = WaitForWindowTitled("2-Tone Setting");
        WaitUntilActive(dialog);
        return dialog;
    }
    void ClickIn(XWindowId dialog, const QRect& control) { Click(ControlCentre(dialog, control, kTemplate)); }
};

TEST_F(TwoToneSettingWalk, ATypedToneAndThePrecisionReachTheRadio) {
    const std::string saved = folder.File("radio.bin");
    const XWindowId main = StartReadyToWrite(saved);

    const XWindowId dialog = OpenTwoToneSetting();
    Shot("opened");
    ClickIn(dialog, kPrecision);
    WaitUntilIdle();
    Key("Home"); // "0.5%"
    Key("Return");
    ClickIn(dialog, kTone3);
    WaitUntilIdle();
    Key("ctrl+a");
    WaitUntilIdle();
    Type("1092.4");
    WaitUntilIdle();
    Key("Tab");
    WaitUntilIdle();
    Shot("edited");
    ClickIn(dialog, kOk);
    WaitUntilGone(dialog);
    DownloadToRadio(main);

    StopRadioSim();
    const std::string memory = ReadFile(saved);
    ASSERT_GE(memory.size(), RadioDataImage::kSize);
    auto radio = std::make_unique<RadioDataImage>();
    std::memcpy(radio->bytes, memory.data(), RadioDataImage::kSize);
    EXPECT_EQ(GetTwoToneCodeTableEntry(radio.get(), 3), 10924U);
    EXPECT_EQ(GetTwoToneCommonByte0(radio.get()), 5U);
}

} // namespace
