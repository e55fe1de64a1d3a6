// Every menu of the main window's menu bar opens under its own title, by a
// click and by its Alt key, shows its items and closes with Escape.
#include "display/support/DisplayTest.h"

#include <cstdlib>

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

class MainMenuWalk : public DisplayTest {};

TEST_F(MainMenuWalk, EveryMenuOpensByClickAndByAltKeyAndClosesWithEscape) {
    StartHs730();
    const XWindowId main = WaitForWindow(kMainTitle);
    WaitUntilActive(main);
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

} // namespace
