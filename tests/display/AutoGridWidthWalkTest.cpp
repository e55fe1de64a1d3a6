// View > Auto Grid Width at the display: the fitted channel grid keeps every
// column View > Main Items shows, just as the grid shows the fitted widths
// when it is built anew for a new document, and its group headings whole.
#include "display/support/DisplayTest.h"

namespace {

constexpr int kViewMenu = 2;
// The View menu's rows: Tool Bar, Status Bar, Main Items, Sub Items, Font
// Size, Auto Grid Width, Setup Type.
constexpr int kAutoGridWidthItem = 5;

// The window's left part, where the channel grid stands: the group's channel
// list beside it marks its current row once a document is made anew, which
// is no part of what is compared.
QImage GridSide(const QImage& window) {
    return window.copy(0, 0, window.width() * 7 / 10, window.height());
}

class AutoGridWidthWalk : public DisplayTest {};

TEST_F(AutoGridWidthWalk, FittingKeepsEveryMainItemsColumnInView) {
    const XWindowId main = StartMain();
    WaitUntilIdle();
    Shot("start");
    const QImage start = Look(main);
    const XWindowId view = Menus().OpenByMouse(main, kViewMenu);
    Menus().ClickItem(view, kAutoGridWidthItem);
    WaitForChange(main, start, "the channel grid's columns fitted");
    Shot("fitted");
    const QImage fitted = GridSide(Look(main));

    // A new document builds the grid afresh with the stored widths, from
    // its first column on: the fitted grid looked just the same.
    WaitUntilGone(NewDocumentOk());
    WaitUntilIdle();
    Shot("new-document");
    EXPECT_EQ(GridSide(Look(main)), fitted);
    Key("alt+f");
    Key("x");
    ASSERT_TRUE(Hs730Ends());
}

} // namespace
