// Common > Mobile D-SUB 15 at a real display, radio to radio: a mobile
// radio read with F9, the input of port 2 and row 4 of the channel switch
// table chosen by the keyboard, OK, and Download back into the radio.
#include "display/support/DisplayTest.h"

#include "data/image/RadioDataImage.h"

#include <cstdint>
#include <fstream>

namespace {

// Dialog 364: its size and the second tab's header, in dialog units.
const QSize kTemplate(262, 302);
const QRect kSwitchTableTab(40, 4, 60, 12);
const QRect kOk(151, 283, 50, 14);
// Port 2's input on page 1, row 4's group and channel on page 2.
const QRect kPort2InputCombo(100, 34, 66, 12);
const QRect kRow4Group(50, 71, 90, 12);
const QRect kRow4Channel(144, 71, 90, 12);
constexpr std::size_t kProductType = 119200;
// The accessory port block: outputs of ports 1-5, inputs of ports 1-4 from
// +6, and the switch table's 4-byte records from +12.
constexpr std::size_t kPorts = 120336;
constexpr std::size_t kPort1Input = kPorts + 6;
constexpr std::size_t kPort2Output = kPorts + 1;
constexpr std::size_t kPort2Input = kPorts + 7;
constexpr std::size_t kRow4 = kPorts + 12 + 4 * 4;

class MobileDSubWalk : public DisplayTest {
protected:
    // The shipped portable data as a raw radio memory, made a mobile.
    std::string MakeMobileRadio() {
        const std::string raw = folder.File("portable.bin");
        StartRadioSim({"--image", ProgramFile("default_kpr480ua.h730"), "--save", raw});
        StopRadioSim();
        std::string memory = ReadFile(raw);
        EXPECT_GT(memory.size(), RadioDataImage::kSize);
        memory[kProductType] = 0;
        const std::string mobile = folder.File("mobile.bin");
        std::ofstream(mobile, std::ios::binary) << memory;
        return mobile;
    }
    void ClickIn(XWindowId dialog, const QRect& control) { Click(ControlCentre(dialog, control, kTemplate)); }
    // A control of a page, in the page's dialog units: the pages lie at
    // (16, 36) pixels in the dialog's client area.
    void ClickInPage(XWindowId dialog, const QRect& control) {
        Click(ControlCentre(dialog, control, kTemplate) + QPoint(16, 36));
    }
    // Opens the combo's list and takes its second row.
    void ChooseSecondRow(XWindowId dialog, const QRect& combo) {
        ClickInPage(dialog, combo);
        WaitUntilIdle();
        Key("Home");
        Key("Down");
        Key("Return");
        WaitUntilIdle();
    }
};

TEST_F(MobileDSubWalk, APortAndASwitchRowReachTheRadio) {
    const std::string mobile = MakeMobileRadio();
    const std::string before = ReadFile(mobile);
    ASSERT_GT(before.size(), RadioDataImage::kSize);
    const std::string saved = folder.File("radio.bin");
    WritePorts(1, StartRadioSim({"--in-clone-mode", "--image", mobile, "--save", saved}));
    const XWindowId main = StartMain();

    // F9 reads the mobile radio into the document.
    UploadFromRadio(main);

    // A write needs a channel: channel 1 switched on in the grid (it is
    // group 01's first member, which row 4 takes).
    Key("Home");
    Key("space");
    WaitUntilIdle();
    Shot("mobile-read");
    // Mobile D-SUB 15 is in the full Common menu, which shows while no pane
    // has the focus: a click on the information strip beside what it shows.
    ClickBesideInformationStrip(main);
    Menus().OpenByKey('c');
    Key("d");
    const XWindowId dialog = WaitForWindowTitled("Mobile D-SUB15");
    WaitUntilActive(dialog);
    Shot("opened");
    ChooseSecondRow(dialog, kPort2InputCombo);
    Shot("port-2-input");
    ClickIn(dialog, kSwitchTableTab);
    WaitUntilIdle();
    ChooseSecondRow(dialog, kRow4Group);   // Group01 after "Not Used"
    ChooseSecondRow(dialog, kRow4Channel); // its first member after "Not Used"
    Shot("switch-row-4");
    ClickIn(dialog, kOk);
    WaitUntilGone(dialog);

    DownloadToRadio(main);
    StopRadioSim();

    const std::string radio = ReadFile(saved);
    ASSERT_GT(radio.size(), RadioDataImage::kSize);
    // The first function port 1 does not hold.
    const char expected = before[kPort1Input] == 1 ? 2 : 1;
    EXPECT_EQ(radio[kPort2Input], expected);
    EXPECT_EQ(radio[kPort2Output], 0) << "an input resets the port's output";
    EXPECT_EQ(radio[kRow4], 0) << "group 01";
    EXPECT_EQ(radio[kRow4 + 2], 0) << "its first member";
    EXPECT_EQ(radio[kRow4 + 3], 0);
}

} // namespace
