// Signaling > SDL1200 > SDL1200 System at a real display, menu to radio:
// system 2's Lead In Delay typed as 120 in the grid, OK, and Download to the
// simulated radio, whose system record 1 then holds 12 (units of 10 ms).
#include "display/support/DisplayTest.h"

#include "data/image/RadioDataImage.h"

#include <cstring>
#include <memory>

namespace {

// Dialog 614: its size and the OK button, in dialog units.
const QSize kTemplate(370, 263);
const QRect kOk(259, 242, 50, 14);
constexpr int kSignalingMenu = 5;
constexpr int kSdl1200Item = 3;
constexpr int kSystemItem = 1;
constexpr std::size_t kFirstSystem = 197164;
constexpr std::size_t kLeadIn = 16;

class Sdl1200SystemWalk : public DisplayTest {};

TEST_F(Sdl1200SystemWalk, ATypedLeadInDelayReachesTheRadio) {
    const std::string saved = folder.File("radio.bin");
    const XWindowId main = StartReadyToWrite(saved);

    // The menu offers SDL1200 System while no pane has the focus: a click
    // on the information strip beside what it shows.
    ClickBesideInformationStrip(main);
    const XWindowId signaling = Menus().OpenByMouse(main, kSignalingMenu);
    Menus().ClickItem(signaling, kSdl1200Item);
    WaitFor([&] { return X().OpenMenus().size() >= 2; }, "the SDL1200 menu");
    const XWindowId sdl1200 = X().OpenMenus().back();
    WaitUntilIdle();
    Shot("sdl1200-menu");
    Menus().ClickItem(sdl1200, kSystemItem);
    const XWindowId dialog = WaitForWindowTitled("SDL1200 System(Expert)");
    WaitUntilActive(dialog);
    WaitUntilIdle();
    Shot("opened");

    // The grid has the focus at system 1's number: down to system 2, to the
    // last column (ACK Dec Time) and one back to Lead in Delay Time.
    KeyAndWait(dialog, "Down", "system 2 current");
    KeyAndWait(dialog, "End", "the last column current");
    KeyAndWait(dialog, "Left", "Lead in Delay Time current");
    KeyAndWait(dialog, "Return", "the editor open");
    Type("120");
    WaitUntilIdle();
    Shot("typed-120");
    KeyAndWait(dialog, "Return", "120 msec shown");
    Shot("lead-in-120-msec");
    Click(ControlCentre(dialog, kOk, kTemplate));
    WaitUntilGone(dialog);
    DownloadToRadio(main);

    StopRadioSim();
    const std::string memory = ReadFile(saved);
    ASSERT_GE(memory.size(), RadioDataImage::kSize);
    auto radio = std::make_unique<RadioDataImage>();
    std::memcpy(radio->bytes, memory.data(), RadioDataImage::kSize);
    auto record = [&](int n) { return radio->bytes + kFirstSystem + 32 * static_cast<std::size_t>(n); };
    EXPECT_EQ(record(1)[kLeadIn], 12);
    EXPECT_NE(record(0)[kLeadIn], 12) << "system 1 kept its own";
}

} // namespace
