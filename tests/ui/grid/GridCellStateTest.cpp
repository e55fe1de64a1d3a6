// Cell locks and their colours, check pictures and texts, and finding the
// grid again after it was re-created.
#include "ui/grid/GridCellState.h"
#include "platform/grid/FlexGrid.h"
#include "platform/win/dialogs/CDialog.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/WindowTest.h"
#include "ui/grid/CVSFlexGrid.h"

namespace {

constexpr int kDataRows = 8;
constexpr int kCols = 5;
// The state counts data rows from zero, the grid counts its fixed rows as well. Data row r is
// therefore grid row r + 2, and the eight data rows are grid rows 2 to 9.
constexpr int kFixedRows = 2;

class GridCellStateTest : public WindowTest {
protected:
    void SetUp() override {
        CVSFlexGrid::RegisterControlClass();
        ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/grid.rc"));
        ASSERT_TRUE(pane.Create(300));
        grid = static_cast<CVSFlexGrid*>(pane.GetDlgItem(1063));
        // The template brings no data rows, so they are added before the state is attached and the
        // tests paint.
        grid->SetRows(kFixedRows + kDataRows);
        state.Attach(grid);
    }
    void TearDown() override {
        pane.DestroyWindow();
        WindowTest::TearDown();
    }

    // Reads property 6, the back colour, from the grid itself and not from the state, so it shows
    // what was really painted.
    GridColor Back(int dataRow, int col) {
        return grid->GetCell(6, GridVariant(dataRow + kFixedRows), GridVariant(col)).ToColor();
    }
    // The data cells painted with the locked colour, as "row,col" texts.
    std::vector<std::string> LockedCells() {
        // The scan goes row by row and then by column, so expected lists must be in that order,
        // whatever the order of the locks.
        std::vector<std::string> cells;
        for (int row = 0; row < kDataRows; ++row)
            for (int col = 0; col < kCols; ++col)
                if (Back(row, col) == GridCellState::kLockedColor)
                    cells.push_back(std::to_string(row) + "," + std::to_string(col));
        return cells;
    }

    CDialog pane{300};
    CVSFlexGrid* grid = nullptr;
    GridCellState state{kDataRows, kCols};
};

TEST_F(GridCellStateTest, FreshStateAllowsEveryEditAndPaintsNormal) {
    // Covers every data cell with a foreign colour first. Without it, ApplyColors could do nothing
    // and the test would still find white cells.
    grid->SetCell(6, GridVariant(2), GridVariant(0), GridVariant(9), GridVariant(4),
                  GridVariant::FromColor(0x123456));
    state.ApplyColors();
    EXPECT_TRUE(LockedCells().empty());
    for (int row = 0; row < kDataRows; ++row)
        for (int col = 0; col < kCols; ++col) {
            EXPECT_TRUE(state.IsEnabled(row, col));
            EXPECT_EQ(Back(row, col), GridCellState::kNormalColor);
        }
    EXPECT_TRUE(grid->GetProperty(31).ToBool()) << "redraw is on again";
}

TEST_F(GridCellStateTest, ApplyColorsPaintsExactlyTheLockedCells) {
    state.LockCell(1, 2);
    state.LockCell(6, 4);
    state.LockCell(3, 2);
    state.LockCell(3, 1);
    state.UnlockCell(3, 1); // unlocked again: its column stays flagged, the cell paints normal
    state.ApplyColors();
    EXPECT_EQ(LockedCells(), (std::vector<std::string>{"1,2", "3,2", "6,4"}));
    // The column flag outlives the lock that set it, so it cannot tell whether a given cell is
    // locked. IsEnabled answers that per cell.
    EXPECT_TRUE(state.IsColumnLocked(1));
    EXPECT_FALSE(state.IsEnabled(1, 2));
    EXPECT_TRUE(state.IsEnabled(3, 1));
}

TEST_F(GridCellStateTest, LockingTheFirstCellGreysTheWholeFirstColumn) {
    // Cell (0,0) stands for its whole column when painting: one lock here greys all eight cells.
    // Other locks colour just their own cell.
    state.LockCell(0, 0);
    state.ApplyColors();
    for (int row = 0; row < kDataRows; ++row)
        EXPECT_EQ(Back(row, 0), GridCellState::kLockedColor) << row;
    // Repaints by itself; no ApplyColors call comes before the colour is read.
    state.UnlockFirstColumn();
    EXPECT_TRUE(state.IsEnabled(0, 0));
    EXPECT_EQ(Back(0, 0), GridCellState::kNormalColor);
}

TEST_F(GridCellStateTest, OnlyRowsTheGridStillHasArePainted) {
    state.LockCell(7, 3);
    state.LockCell(2, 3);
    // Leaves grid rows 0 to 6. The lock on data row 7 would fall on grid row 9, which is gone and
    // must be skipped, while data row 2 is grid row 4 and still gets its colour.
    grid->SetRows(kFixedRows + 5);
    state.ApplyColors();
    EXPECT_EQ(Back(2, 3), GridCellState::kLockedColor);
    EXPECT_EQ(grid->GetRows(), kFixedRows + 5);
}

TEST_F(GridCellStateTest, CheckPicturesAndTexts) {
    // The picture setters take the row first, but GetCellText and SetCellText take the column
    // first. So (1, 3) here and GetCellText(3, 1) below mean the same cell.
    state.SetCellCheckedBox(1, 3);
    state.SetCellUncheckedBox(2, 3);
    state.SetCellPicture(3, 3);
    state.SetCellPictureGray(4, 3);
    auto picture = [&](int row) {
        return grid->GetCell(3, GridVariant(row + kFixedRows), GridVariant(3)).ToPicture();
    };
    // Equal cache keys mean that the cell holds the state's own pixmap and not just one that looks
    // alike. The indexes are 0 unchecked box, 1 checked box, 2 mark and 3 grey mark.
    EXPECT_EQ(picture(1).cacheKey(), state.Picture(1).cacheKey());
    EXPECT_EQ(picture(2).cacheKey(), state.Picture(0).cacheKey());
    EXPECT_EQ(picture(3).cacheKey(), state.Picture(2).cacheKey());
    EXPECT_EQ(picture(4).cacheKey(), state.Picture(3).cacheKey());
    EXPECT_EQ(state.GetCellText(3, 1), "");
    EXPECT_EQ(state.GetCellText(3, 2), "");
    // A mark leaves a single blank as the cell's text, while a box leaves it empty, so the text
    // tells the two kinds apart.
    EXPECT_EQ(state.GetCellText(3, 3), " ");
    EXPECT_EQ(state.GetCellText(3, 4), " ");
    state.ClearCellPicture(3, 3);
    EXPECT_TRUE(picture(3).isNull());
    EXPECT_EQ(state.Picture(0).size(), QSize(15, 14));
    state.SetCellText(2, 5, "433.125");
    EXPECT_EQ(grid->GetTextMatrix(5 + kFixedRows, 2), "433.125");
    EXPECT_EQ(state.GridRow(5), 7);
}

TEST_F(GridCellStateTest, RowTextColoursFollowTheSystemColours) {
    state.SetRowTextGray(2);
    // Property 7 is the text colour, and data row 2 is grid row 4.
    EXPECT_EQ(grid->GetCell(7, GridVariant(4), GridVariant(1)).ToColor(), SystemColor(COLOR_GRAYTEXT));
    state.SetRowTextNormal(2);
    EXPECT_EQ(grid->GetCell(7, GridVariant(4), GridVariant(1)).ToColor(), SystemColor(COLOR_BTNTEXT));
}

TEST_F(GridCellStateTest, RecreatedGridIsFoundWithoutAttachAndPicturesStay) {
    const qint64 checked = state.Picture(1).cacheKey();
    state.LockCell(2, 2);
    grid->DestroyWindow();
    TestApplication::ProcessEvents();
    // This grid does not come from the template, so its rows, columns and fixed rows are set by
    // hand. It takes the same parent and id 1063, by which the state can find it.
    CVSFlexGrid replacement;
    ASSERT_TRUE(replacement.Create("", WS_CHILD | WS_VISIBLE, RECT{0, 0, 300, 200}, &pane, 1063));
    replacement.SetRows(kFixedRows + kDataRows);
    replacement.SetCols(kCols);
    replacement.SetFixedRows(kFixedRows);
    // Back reads through this pointer, which would otherwise still name the destroyed grid.
    grid = &replacement;
    // Called before Attach on purpose: the state has to find the new grid on its own, and the lock
    // made on the old one must still hold.
    state.ApplyColors();
    EXPECT_EQ(Back(2, 2), GridCellState::kLockedColor);
    state.Attach(&replacement);
    EXPECT_EQ(state.Picture(1).cacheKey(), checked) << "pictures are made once";
    replacement.DestroyWindow();
}

TEST_F(GridCellStateTest, NoGridMeansNoEffect) {
    // Locks are kept in the state and need no grid. Painting and texts do need one, and without it
    // the write is dropped and the pictures stay unloaded.
    GridCellState loose(4, 4);
    loose.LockCell(1, 1);
    loose.ApplyColors();
    loose.SetCellText(1, 1, "x");
    EXPECT_EQ(loose.GetCellText(1, 1), "");
    EXPECT_FALSE(loose.PicturesLoaded());
}

TEST_F(GridCellStateTest, ChannelGridOperations) {
    // The channel functions work on columns up to 41 here, far beyond the template's five.
    grid->SetCols(61);
    g_ChannelGridCellState.Attach(grid);
    SetChannelCellLocked(3, 40);
    EXPECT_FALSE(g_ChannelGridCellState.IsEnabled(3, 40));
    EXPECT_TRUE(g_ChannelGridCellState.IsGreyed(3, 40));
    // Dimming is a third condition beside locked and enabled: the cell refuses edits and its text
    // turns grey, but it does not count as greyed.
    SetChannelCellDimmed(3, 41);
    EXPECT_FALSE(g_ChannelGridCellState.IsEnabled(3, 41));
    EXPECT_FALSE(g_ChannelGridCellState.IsGreyed(3, 41));
    EXPECT_EQ(grid->GetCell(7, GridVariant(5), GridVariant(41)).ToColor(), SystemColor(COLOR_GRAYTEXT));
    SetChannelCellEnabled(3, 40);
    EXPECT_TRUE(g_ChannelGridCellState.IsEnabled(3, 40));
    EXPECT_FALSE(IsAllowInterruptionColumnHidden());
    // Property 172 hides a column, and column 37 is the one the query looks at.
    grid->SetProperty(172, {GridVariant(37)}, GridVariant(true));
    EXPECT_TRUE(IsAllowInterruptionColumnHidden());
    // The channel state is global and outlives this test, so it must let go of the grid before
    // TearDown destroys it.
    g_ChannelGridCellState.Attach(nullptr);
}

} // namespace
