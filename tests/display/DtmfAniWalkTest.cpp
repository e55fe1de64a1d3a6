// Signaling > DTMF > DTMF ANI at a real display, menu to radio: a typed ANI
// code, OK, and Download to the simulated radio, which then holds it.
#include "display/support/DisplayTest.h"

#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "data/image/RadioDataImage.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Dialog 401: its size and controls, in dialog units.
const QSize kTemplate(219, 137);
const QRect kCode(105, 61, 105, 12);
const QRect kOk(106, 116, 50, 14);

class DtmfAniWalk : public DisplayTest {
protected:
    void ClickIn(XWindowId dialog, const QRect& control) { Click(ControlCentre(dialog, control, kTemplate)); }
};

TEST_F(DtmfAniWalk, ATypedCodeReachesTheRadio) {
    const std::string saved = folder.File("radio.bin");
    const XWindowId main = StartReadyToWrite(saved);

    // Signaling > DTMF > DTMF ANI by their mnemonics.
    Menus().OpenByKey('s');
    Key("d");
    Key("a");
    const XWindowId dialog = WaitForWindowTitled("DTMF ANI");
    WaitUntilActive(dialog);
    Shot("opened");
    ClickIn(dialog, kCode);
    WaitUntilIdle();
    Key("ctrl+a");
    WaitUntilIdle();
    Type("1234");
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
    std::vector<std::uint32_t> code;
    for (int d = 0; d < 16; ++d)
        code.push_back(GetDtmfAniCodeDigit(radio.get(), d));
    std::vector<std::uint32_t> expected{1, 2, 3, 4};
    expected.resize(16, 0xFF);
    EXPECT_EQ(code, expected);
}

} // namespace
