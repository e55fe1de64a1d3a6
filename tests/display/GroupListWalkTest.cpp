// The group list as a person reaches it: at start channel 1's row is
// selected, so Space switches it on at once; View > Change Display Mode
// makes group 01's list the main grid, and the same command puts the
// channel grid back. The menus offer that command only while no pane has
// the focus, so the walk first clicks the information strip beside what it
// shows, as a person following the README does.
#include "display/support/DisplayTest.h"

namespace {

class GroupListWalk : public DisplayTest {
protected:
    // A click on the information strip, then Alt+V and the item's mnemonic:
    // "Change &Display Mode".
    void ChangeDisplayMode(XWindowId main, const std::string& what) {
        const QRect area = Area(main);
        Click(QPoint(area.right() - 20, area.top() + 100));
        WaitUntilIdle();
        const QImage before = Look(main);
        Key("alt+v");
        Key("d");
        WaitForChange(main, before, what);
        WaitUntilIdle();
    }
};

TEST_F(GroupListWalk, SpaceActsAtStartAndChangeDisplayModeMakesTheGroupListTheMainGrid) {
    StartHs730();
    const XWindowId main = WaitForWindow(kMainTitle);
    WaitUntilActive(main);
    const QImage start = Look(main);
    Key("space");
    WaitForChange(main, start, "channel 1 switched on");
    Shot("channel-1-on");

    ChangeDisplayMode(main, "the group list as the main grid");
    Shot("zone-list-arrangement");
    EXPECT_NE(ReadFile(ProgramFile("HS730.xml")).find("<DisplayMode>1</DisplayMode>"), std::string::npos);
    ChangeDisplayMode(main, "the channel grid again");
    Shot("channel-list-arrangement");
    EXPECT_NE(ReadFile(ProgramFile("HS730.xml")).find("<DisplayMode>0</DisplayMode>"), std::string::npos);
}

} // namespace
