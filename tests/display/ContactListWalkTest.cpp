// Digital > Contact List at a real display, menu to radio: contact 7 made a
// group contact and typed into RX group list 2, a contact row dragged onto
// the RX group grid, OK, and Download to the simulated radio, whose contact
// and RX group records then hold the new values.
#include "display/support/DisplayTest.h"

#include "data/image/RadioDataImage.h"

#include <cstdint>

namespace {

constexpr std::size_t kContact7 = 125408 + 8 * 6;
constexpr std::size_t kRxGroup2 = 214912 + 32;
constexpr const char* kTitle = "Contact List/RX Group List";
// Where the first data row's "No." cell of each grid lies in the screen's
// window, and the height of a row.
const QPoint kFirstContactCell(21, 72);
const QPoint kFirstMemberCell(430, 120);
// The TX ID Type and Call ID cells right of the "No." cell.
constexpr int kTypeOffset = 127;
constexpr int kCallIdOffset = 211;
constexpr int kRowHeight = 20;
// The OK button's centre from the window's bottom-right corner.
const QPoint kOkFromBottomRight(198, 29);

class ContactListWalk : public DisplayTest {
protected:
    XWindowId OpenContactList() {
        // Digital > Contact List by their mnemonics.
        Menus().OpenByKey('d');
        Key("c");
        const XWindowId screen = WaitForWindowTitled(kTitle);
        WaitUntilActive(screen);
        return screen;
    }
    QPoint Cell(XWindowId screen, QPoint first, int row) {
        return Area(screen).topLeft() + first + QPoint(0, kRowHeight * (row - 1));
    }
};

TEST_F(ContactListWalk, AContactTypedIntoAnRxGroupListReachesTheRadio) {
    const std::string saved = folder.File("radio.bin");
    WritePorts(1, StartRadioSim(
                      {"--in-clone-mode", "--image", ProgramFile("default_kpr480ua.h730"), "--save", saved}));
    StartHs730();
    const XWindowId main = WaitForWindow(kMainTitle);
    WaitUntilActive(main);
    // A write needs a channel: channel 1 switched on in the grid.
    Key("Home");
    Key("space");
    WaitUntilIdle();

    const XWindowId screen = OpenContactList();
    Shot("opened");
    // Contact 7: TX ID type Group from its list, call ID 700.
    Click(Cell(screen, kFirstContactCell + QPoint(kTypeOffset, 0), 7));
    WaitUntilIdle();
    KeyAndWait(screen, "Return", "the TX ID Type list of contact 7");
    Key("Home");
    Key("Return");
    WaitUntilIdle();
    // A click on the call ID cell ends the list's edit.
    Click(Cell(screen, kFirstContactCell + QPoint(kCallIdOffset, 0), 7));
    WaitUntilIdle();
    KeyAndWait(screen, "7", "the call ID editor of contact 7");
    Type("00");
    KeyAndWait(screen, "Return", "contact 7's call ID stored");
    Shot("contact-7-a-group-contact");

    // F2 shows RX group list 2; contact 7 typed into its first member row.
    KeyAndWait(screen, "F2", "RX group list 2");
    Click(Cell(screen, kFirstMemberCell, 1));
    WaitUntilIdle();
    KeyAndWait(screen, "7", "the member editor");
    KeyAndWait(screen, "Return", "contact 7 in RX group list 2");
    Shot("contact-7-in-group-2");

    // Contact 7's row dragged onto member row 4: the picture while the drag is under way.
    Click(Cell(screen, kFirstContactCell, 7));
    WaitUntilIdle();
    Drag(Cell(screen, kFirstContactCell, 7), Cell(screen, kFirstMemberCell, 4), [&] { Shot("dragging"); });
    WaitUntilIdle();
    Shot("dropped");

    // OK stands at the bar's right end, at the bottom of the screen.
    Click(Area(screen).bottomRight() - kOkFromBottomRight);
    WaitUntilGone(screen);
    DownloadToRadio(main);

    StopRadioSim();
    const std::string memory = ReadFile(saved);
    ASSERT_GE(memory.size(), RadioDataImage::kSize);
    const auto byte = [&](std::size_t offset) { return static_cast<std::uint8_t>(memory[offset]); };
    EXPECT_EQ(byte(kContact7) | byte(kContact7 + 1) << 8, 700);
    EXPECT_EQ(byte(kContact7 + 4) & 3, 0) << "a group contact";
    EXPECT_EQ(byte(kRxGroup2) | byte(kRxGroup2 + 1) << 8, 6) << "contact 7 as the first member of group 2";
}

} // namespace
