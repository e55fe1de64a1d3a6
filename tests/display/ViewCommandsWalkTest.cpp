// The View menu's commands at the display: Auto Grid Width fits the channel
// grid's columns, Main Items > Visible hides the columns unchecked in its
// dialog, Setup Type stores the key function screen's Expert choice.
#include "display/support/DisplayTest.h"

namespace {

constexpr int kViewMenu = 2;
// The View menu's rows: Tool Bar, Status Bar, Main Items, Sub Items, Font
// Size, Auto Grid Width, Setup Type.
constexpr int kAutoGridWidthItem = 5;
constexpr int kSetupTypeItem = 6;
// The dialogs' templates, in dialog units.
const QSize kVisibleDialog(370, 150);
// The boxes of the first and third items (P2, W/N), where a person clicks them.
const QRect kFirstBox(7, 7, 10, 10);
const QRect kThirdBox(7, 31, 10, 10);
const QRect kVisibleOk(259, 129, 50, 14);
const QSize kSetupTypeDialog(220, 70);
const QRect kKeyFunctionExpert(108, 22, 40, 10);
const QRect kSetupTypeOk(163, 7, 50, 14);

class ViewCommandsWalk : public DisplayTest {
protected:
    // The value of the profile key, as HS730 wrote it.
    std::string ProfileValue(const std::string& key) const {
        const std::string profile = ReadFile(ProgramFile("HS730.xml"));
        const std::string open = "<" + key + ">";
        const std::size_t start = profile.find(open);
        if (start == std::string::npos)
            return "-";
        const std::size_t end = profile.find("</" + key + ">", start);
        return profile.substr(start + open.size(), end - start - open.size());
    }
    void ClickAndSee(XWindowId window, QPoint point, const std::string& what) {
        const QImage before = Look(window);
        Click(point);
        WaitForChange(window, before, what);
    }
};

TEST_F(ViewCommandsWalk, AutoGridWidthVisibleAndSetupTypeFromTheViewMenu) {
    const XWindowId main = StartMain();
    WaitUntilIdle();

    const QImage grid = Look(main);
    XWindowId view = Menus().OpenByMouse(main, kViewMenu);
    Shot("view-menu");
    Menus().ClickItem(view, kAutoGridWidthItem);
    WaitForChange(main, grid, "the channel grid's columns fitted to their contents");
    Shot("columns-fitted");

    // View > Main Items > Visible by its keys.
    Key("alt+v");
    Key("m");
    Key("v");
    const XWindowId visible = WaitForWindowTitled("Visible");
    WaitUntilActive(visible);
    Shot("visible-dialog");
    ClickAndSee(visible, ControlCentre(visible, kFirstBox, kVisibleDialog), "P2 unchecked");
    ClickAndSee(visible, ControlCentre(visible, kThirdBox, kVisibleDialog), "W/N unchecked");
    Shot("p2-and-wn-unchecked");
    const QImage shown = Look(main);
    Click(ControlCentre(visible, kVisibleOk, kVisibleDialog));
    WaitUntilGone(visible);
    WaitForChange(main, shown, "the P2 and W/N columns hidden");
    Shot("p2-and-wn-hidden");
    Key("alt+v");
    Key("m");
    Shot("column-menu-without-their-checks");
    Menus().CloseAll();

    view = Menus().OpenByMouse(main, kViewMenu);
    Menus().ClickItem(view, kSetupTypeItem);
    const XWindowId setup = WaitForWindowTitled("Setup Type");
    WaitUntilActive(setup);
    Shot("setup-type-dialog");
    ClickAndSee(setup, ControlCentre(setup, kKeyFunctionExpert, kSetupTypeDialog), "Expert chosen");
    Click(ControlCentre(setup, kSetupTypeOk, kSetupTypeDialog));
    WaitUntilGone(setup);
    EXPECT_EQ(ProfileValue("KeyFunc"), "1");
    EXPECT_EQ(ProfileValue("FiveTone"), "0");

    Key("alt+f");
    Key("x");
    ASSERT_TRUE(Hs730Ends());
    EXPECT_EQ(ProfileValue("Grid_Visible").substr(0, 8), "1,0,1,0,");
}

} // namespace
