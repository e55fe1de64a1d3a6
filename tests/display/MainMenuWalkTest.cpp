// Every menu of the main window's menu bar opens under its own title, by a
// click and by its Alt key, shows its items and closes with Escape. The
// menus list what applies to where the focus is: the channel grid's row
// header gets the CH commands in Edit, a cell only Copy and Paste; with no
// pane focused the whole menu shows, Radio > Firmware Update with it. A
// press on CH No. of the current row that moves no further is a click there.
#include "display/support/DisplayTest.h"

#include <cstdlib>
#include <filesystem>

namespace {

struct TopMenu {
    const char* name;
    char altKey;
};

// The bar's titles left to right, each with the letter its Alt key takes.
const TopMenu kTopMenus[] = {
    {"File", 'f'},      {"Edit", 'e'},  {"View", 'v'},    {"Common", 'c'}, {"Digital", 'd'},
    {"Signaling", 's'}, {"Radio", 'r'}, {"Channel", 'a'}, {"Help", 'h'},
};

// The title a menu opened under: the one whose left edge is nearest the menu's.
int TitleAbove(const std::vector<QRect>& titles, const QRect& menu) {
    int nearest = -1;
    for (int i = 0; i < static_cast<int>(titles.size()); ++i)
        if (nearest < 0 ||
            std::abs(titles[i].left() - menu.left()) < std::abs(titles[nearest].left() - menu.left()))
            nearest = i;
    return nearest;
}

constexpr int kEditMenu = 1;
constexpr int kViewMenu = 2;
constexpr int kRadioMenu = 6;
// Radio with no pane focused: Upload, Download, Select Download, Basic
// Alignment, CH Fine Alignment, Alignment, Radio Data Recovery, ADJ-Data
// Return to Default, Firmware Update, ...
constexpr int kFirmwareUpdateItem = 8;
// The centre of channel 1's CH No. cell, from the main window's top left.
const QPoint kChannel1ChNo(25, 234);

class MainMenuWalk : public DisplayTest {
protected:
    // The number of items the menu shows when it opens by a click on its
    // title, once it shows the number expected (it may fill in steps).
    std::size_t ItemsOf(XWindowId main, int index, std::size_t expected, const std::string& shot) {
        const XWindowId menu = Menus().OpenByMouse(main, index);
        const std::size_t items = Menus().WaitForItemRows(menu, expected).size();
        Shot(shot);
        Menus().CloseAll();
        Key("Escape"); // the bar lets go of the keyboard: keys reach the grid again
        WaitUntilIdle();
        return items;
    }
};

TEST_F(MainMenuWalk, EveryMenuOpensByClickAndByAltKeyAndClosesWithEscape) {
    const XWindowId main = StartMain();
    const std::vector<QRect> titles = Menus().BarTitles(main);
    ASSERT_EQ(titles.size(), std::size(kTopMenus));

    for (int i = 0; i < static_cast<int>(std::size(kTopMenus)); ++i) {
        const TopMenu& top = kTopMenus[i];
        SCOPED_TRACE(top.name);
        XWindowId menu = Menus().OpenByMouse(main, i);
        EXPECT_EQ(TitleAbove(titles, Area(menu)), i);
        EXPECT_FALSE(Menus().ItemRows(menu).empty());
        Shot(std::string(top.name) + "-clicked");
        Menus().CloseAll();

        menu = Menus().OpenByKey(top.altKey);
        EXPECT_EQ(TitleAbove(titles, Area(menu)), i) << "Alt+" << top.altKey << " opened another menu";
        Shot(std::string(top.name) + "-alt-key");
        Menus().CloseAll();
    }
}

TEST_F(MainMenuWalk, TheMenusFollowTheFocusAndShowEverythingWithNoPaneFocused) {
    std::filesystem::copy_file(ZU7_PROGRAM, ProgramFile("ZU7"));
    const XWindowId main = StartMain();
    WaitUntilIdle();

    // The row header of channel 1: Copy, Paste and the five CH commands.
    Key("Home");
    EXPECT_EQ(ItemsOf(main, kEditMenu, 7, "edit-at-the-row-header"), 7u);
    // Four cells to the right: Copy and Paste.
    for (int step = 0; step < 4; ++step)
        Key("Right");
    EXPECT_EQ(ItemsOf(main, kEditMenu, 2, "edit-in-a-cell"), 2u);
    // Tool Bar, Status Bar, Main Items, Sub Items, Font Size, Auto Grid Width, Setup Type.
    EXPECT_EQ(ItemsOf(main, kViewMenu, 7, "view"), 7u);
    EXPECT_EQ(ItemsOf(main, kRadioMenu, 5, "radio-for-the-grid"), 5u);

    // A click on the information strip at the top, beside what it shows,
    // leaves no pane with the focus: Radio shows all it holds.
    ClickBesideInformationStrip(main);
    const XWindowId radio = Menus().OpenByMouse(main, kRadioMenu);
    EXPECT_EQ(Menus().WaitForItemRows(radio, 12).size(), 12u);
    Shot("radio-with-no-pane-focused");
    Menus().ClickItem(radio, kFirmwareUpdateItem);
    // The firmware writer starts with the port of File > Configure; HS730 waits for it.
    const XWindowId writer = WaitForWindow("ZU7");
    WaitUntilActive(writer);
    Shot("firmware-writer");
    EXPECT_NE(ReadFile(ProgramFile("ZU7.ini")).find("COM_PORT"), std::string::npos);
    EXPECT_TRUE(Eventually([&] { return !X().IsShown(main); })) << "HS730 is minimised while the writer runs";
    Key("alt+l"); // Close
    WaitUntilGone(writer);
    WaitFor([&] { return X().IsShown(main); }, "HS730 shown again");
    Shot("back-from-the-writer");
}

// Channel 1's row is selected at start, so a press on its CH No. cell may
// start a drag of the row; released where it was, it is a click, which
// brings the focus to the CH No. column and the CH commands into Edit.
TEST_F(MainMenuWalk, APressOnChNoOfTheCurrentRowBringsTheChCommandsIntoEdit) {
    const XWindowId main = StartMain();
    WaitUntilIdle();
    for (int step = 0; step < 4; ++step)
        Key("Right");
    EXPECT_EQ(ItemsOf(main, kEditMenu, 2, "edit-in-the-tag-cell"), 2u);
    Click(Area(main).topLeft() + kChannel1ChNo);
    WaitUntilIdle();
    EXPECT_EQ(ItemsOf(main, kEditMenu, 7, "edit-after-a-press-on-ch-no"), 7u);
}

} // namespace
