// Common > Key Function at a real display, menu to radio: on the portable
// radio of the default file (no display keys) Side2's press-and-hold takes
// the last function of its list, OK, and Download to the simulated radio.
#include "display/support/DisplayTest.h"

#include "data/image/RadioDataImage.h"

namespace {

// Dialog 358: its size and controls, in dialog units.
const QSize kTemplate(345, 183);
const QRect kSide2Hold(208, 37, 130, 13);
const QRect kOk(234, 162, 50, 14);
// Side2's press-and-hold function (data type 17, byte 19).
constexpr std::size_t kSide2HoldByte = 120208 + 19;
// The last function a hold key of a radio without display keys offers
// outside expert mode: "Lock".
constexpr int kLock = 102;

class KeyFunctionWalk : public DisplayTest {};

TEST_F(KeyFunctionWalk, ASide2HoldFunctionReachesTheRadio) {
    const std::string saved = folder.File("radio.bin");
    const XWindowId main = StartReadyToWrite(saved);

    Menus().OpenByKey('c');
    Key("k");
    const XWindowId dialog = WaitForWindowTitled("Key Function");
    WaitUntilActive(dialog);
    Shot("opened");
    Click(ControlCentre(dialog, kSide2Hold, kTemplate));
    WaitUntilIdle();
    Key("End");
    Key("Return");
    WaitUntilIdle();
    Shot("side2-hold-chosen");
    Click(ControlCentre(dialog, kOk, kTemplate));
    WaitUntilGone(dialog);
    DownloadToRadio(main);

    StopRadioSim();
    const std::string memory = ReadFile(saved);
    ASSERT_GE(memory.size(), RadioDataImage::kSize);
    EXPECT_EQ(static_cast<std::uint8_t>(memory[kSide2HoldByte]), kLock);
}

} // namespace
