// The related-items pane at a real display: the channel grid's cell under
// the cursor fills the bottom-right pane with the settings related to it,
// and keys pressed in the pane close nothing.
#include "display/support/DisplayTest.h"

namespace {

class RelatedItemsWalk : public DisplayTest {
protected:
    // Inside the bottom-right cell of the main window, where the pane lies:
    // the help pane to its left keeps its width, the related-items pane's
    // names and values start beside it.
    static QRect PaneArea(const QImage& main) {
        return QRect(main.width() * 45 / 100, main.height() * 77 / 100, main.width() * 50 / 100,
                     main.height() * 16 / 100);
    }
    // Presses the key in the grid and waits until the pane shows something else.
    void KeyAndWaitForThePane(XWindowId main, const std::string& chord, const std::string& what) {
        const QImage before = Look(main);
        Key(chord);
        WaitFor([&] { return Look(main).copy(PaneArea(before)) != before.copy(PaneArea(before)); }, what);
    }
};

TEST_F(RelatedItemsWalk, TheGridsCellsFillThePaneAndEnterThereClosesNothing) {
    const XWindowId main = StartMain();
    Shot("start");

    // The grid reports its first cell when it is built: CH No. of channel 1
    // shows Max CH. Channel 1 switched on, its cells may be edited; CH Info
    // has no related items.
    Key("Home");
    Key("space");
    for (int i = 0; i < 5; ++i)
        Key("Right");
    WaitUntilIdle();
    Shot("ch-info");
    // RX Freq: the band, the default split and the RX LED of the channel's kind.
    KeyAndWaitForThePane(main, "Right", "the related items of RX Freq");
    Shot("rx-frequency");

    // Enter and Esc in the pane: no window closes or opens, the pane stays as it is.
    const QRect pane = PaneArea(Look(main));
    Click(Area(main).topLeft() + pane.center());
    WaitUntilIdle();
    const QImage clicked = Look(main);
    Key("Return");
    Key("Escape");
    WaitUntilIdle();
    Shot("enter-in-the-pane");
    EXPECT_EQ(X().ActiveWindow(), std::optional<XWindowId>(main)) << "no other window came up";
    EXPECT_EQ(Look(main).copy(pane), clicked.copy(pane)) << "the pane still shows the RX Freq items";
}

} // namespace
