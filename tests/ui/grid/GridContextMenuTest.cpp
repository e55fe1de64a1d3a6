// A grid's context menu at the mouse or, for the menu key, at the current
// cell.
#include "ui/grid/GridContextMenu.h"
#include "platform/grid/FlexGrid.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/ScriptedPopupMenus.h"
#include "platform/win/testing/WindowTest.h"
#include "ui/grid/CVSFlexGrid.h"

namespace {

// Gives the grid fixed column widths and row heights, so that the menu's expected point can be
// worked out by hand from the grid's window corner.
class GridContextMenuTest : public WindowTest {
protected:
    void SetUp() override {
        CVSFlexGrid::RegisterControlClass();
        ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/helpers.rc"));
        ASSERT_TRUE(dialog.Create(400));
        dialog.ShowWindow(SW_SHOW);
        grid = static_cast<CVSFlexGrid*>(dialog.GetDlgItem(1063));
        control = grid->GetControl();
        control->SetRows(20);
        // Sizes are set in units of 15 to a pixel: column 2 gets 600 + 600 = 1200, which is 80
        // pixels.
        for (int col = 0; col < 4; ++col)
            control->SetColWidth(col, 600 + 300 * col); // 40, 60, 80, 100 pixels
        for (int row = 0; row < 20; ++row)
            control->SetRowHeight(row, 300); // 20 pixels
        ASSERT_TRUE(menu.CreatePopupMenu());
        menu.AppendMenu(MF_STRING, 32801, "Copy");
        grid->GetWindowRect(&gridRect);
    }
    void TearDown() override {
        dialog.DestroyWindow();
        WindowTest::TearDown();
    }
    // The answer has to be queued before the menu opens. The point returned is the one the latest
    // popup was shown at, in screen coordinates.
    POINT ShownAt(int x, int y) {
        popups.Choose(0);
        ShowGridContextMenu(&menu, &dialog, x, y, grid);
        return popups.Records().back().point;
    }

    ScriptedPopupMenus popups;
    CDialog dialog;
    CVSFlexGrid* grid = nullptr;
    FlexGrid* control = nullptr;
    CMenu menu;
    CRect gridRect;
};

TEST_F(GridContextMenuTest, TheMouseKeyOpensTheMenuAtTheCurrentCell) {
    control->Select(3, 2);
    // The menu opens at the cell's lower right corner. For cell (3,2) that is the width of columns
    // 0 to 2, 180 pixels, and the height of rows 0 to 3, 80 pixels.
    EXPECT_EQ(CPoint(ShownAt(-1, -1)), CPoint(gridRect.left + 40 + 60 + 80, gridRect.top + 4 * 20));
    EXPECT_EQ(popups.Records().back().owner, dialog.GetSafeHwnd());

    // Hidden columns and rows take no room.
    control->SetColHidden(1, true);
    control->SetRowHidden(1, true);
    // Without column 1 and row 1 the same cell ends at 120 and 60 pixels.
    EXPECT_EQ(CPoint(ShownAt(-1, -1)), CPoint(gridRect.left + 40 + 80, gridRect.top + 3 * 20));

    // Never right of the grid.
    control->SetColWidth(2, 15 * 5000);
    // Column 2 is now 5000 pixels wide, so the cell's right edge lies far outside and x is held at
    // the grid's own edge.
    EXPECT_EQ(ShownAt(-1, -1).x, gridRect.left + gridRect.Width());
}

TEST_F(GridContextMenuTest, AMouseClickKeepsItsPoint) {
    control->Select(3, 2);
    EXPECT_EQ(CPoint(ShownAt(250, 120)), CPoint(250, 120));
    // Only -1 in both coordinates stands for the menu key. A single -1 is an ordinary screen
    // position and must pass unchanged.
    EXPECT_EQ(CPoint(ShownAt(-1, 120)), CPoint(-1, 120));
}

} // namespace
