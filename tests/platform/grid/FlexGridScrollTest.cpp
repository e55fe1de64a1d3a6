// Fixed rows and frozen columns stay on screen while the grid scrolls; merged
// header captions are drawn once. Pixels are read from an offscreen grab;
// with HS_GRID_SCREENSHOTS set to a folder the grabs are kept there as PNG.
#include "platform/grid/FlexGrid.h"
#include "platform/win/testing/GuiTestApp.h"

#include <QImage>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

// Three distinct colours let a single pixel tell which band of the grid it belongs to.
constexpr GridColor kHeader = 0xE0E0E0;
constexpr GridColor kFrozen = 0xD0FFD0;
// SetUp never sets this one: the checks against it rely on the grid's default back colour being
// white.
constexpr GridColor kData = 0xFFFFFF;

// A grid far larger than its window: 1026 rows and 61 columns of 900 twips, or 60 pixels, each.
// The two fixed rows and the three frozen columns, 180 pixels wide, are what must stay put.
class FlexGridScrollTest : public ::testing::Test {
protected:
    GuiTestAppGuard app;
    void SetUp() override {
        grid.resize(640, 360);
        // Redraw stays off while more than 62,000 cell texts are written, and comes back on before
        // the grid is shown.
        grid.SetRedraw(false);
        grid.SetCols(61);
        grid.SetRows(2 + 1024);
        grid.SetFixedRows(2);
        grid.SetFixedCols(0);
        grid.SetFrozenCols(3);
        grid.SetBackColorFixed(kHeader);
        grid.SetMergeCells(FlexGrid::kMergeFixedOnly);
        grid.SetMergeRow(0, true);
        for (int col = 0; col < 61; ++col) {
            grid.SetMergeCol(col, true);
            grid.SetColWidth(col, 900);
            grid.SetTextMatrix(0, col, "Head " + std::to_string(col));
            grid.SetTextMatrix(1, col, "Sub " + std::to_string(col));
        }
        // These captions replace some the loop has just written, so they must come after it. Equal
        // neighbours are what makes the cells merge.
        grid.SetTextMatrix(0, 0, "CH\nNo.");
        grid.SetTextMatrix(1, 0, "CH\nNo.");
        grid.SetTextMatrix(0, 6, "Frequency");
        grid.SetTextMatrix(0, 7, "Frequency");
        for (int row = 2; row < grid.Rows(); ++row)
            for (int col = 0; col < 61; ++col)
                grid.SetTextMatrix(row, col, std::to_string(row - 2) + "/" + std::to_string(col));
        // Covers the data rows of columns 0 to 2, matching the frozen count of 3; change one and
        // the other has to follow.
        grid.SetCell(FlexGrid::kCellBackColor, {2, 0, grid.Rows() - 1, 2}, GridVariant::FromColor(kFrozen));
        for (int col = 0; col < 61; ++col)
            grid.SetFixedAlignment(col, kAlignCenterCenter);
        grid.SetRedraw(true);
        grid.show();
        // Pixels are meaningful only once the window is exposed. A failure here keeps the test
        // body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    QImage Grab(const char* name) {
        QImage image = grid.viewport()->grab().toImage();
        if (const char* folder = std::getenv("HS_GRID_SCREENSHOTS"))
            image.save(QString::fromUtf8(folder) + "/" + name + ".png");
        return image;
    }

    static GridColor PixelColor(const QImage& image, QPoint point) {
        const QColor c = image.pixelColor(point);
        return RgbColor(c.red(), c.green(), c.blue());
    }

    FlexGrid grid;
};

TEST_F(FlexGridScrollTest, FixedRowsAndFrozenColumnsStayWhileScrolling) {
    grid.SetTopRow(500);
    grid.SetLeftCol(30);
    const QImage image = Grab("grid-scrolled");
    // The start of the first line that scrolls equals the size of the band before it: row 2 gives
    // the header height, column 3 the frozen width.
    const int headerHeight = grid.RowAxis().Start(2);
    const int frozenWidth = grid.ColAxis().Start(3);
    // Header rows at the top, frozen columns at the left, scrolled cells after them.
    EXPECT_EQ(grid.CellRect(0, 31).top(), 0);
    EXPECT_EQ(grid.CellRect(500, 1).left(), grid.ColAxis().Start(1));
    EXPECT_EQ(grid.CellRect(500, 30).topLeft(), QPoint(frozenWidth, headerHeight));
    // Row 499 and column 29 lie just before the first scrolled row and column. They must have no
    // rectangle, rather than one that reaches under the fixed band.
    EXPECT_TRUE(grid.CellRect(499, 30).isEmpty());
    EXPECT_TRUE(grid.CellRect(500, 29).isEmpty());
    EXPECT_EQ(grid.CellAt(QPoint(frozenWidth + 2, headerHeight + 2)), std::make_pair(500, 30));
    EXPECT_EQ(grid.CellAt(QPoint(2, 2)), std::make_pair(0, 0));
    // Colours on screen: header in the top band, frozen colour in the left band.
    EXPECT_EQ(PixelColor(image, QPoint(frozenWidth + 3, 3)), kHeader);
    EXPECT_EQ(PixelColor(image, QPoint(3, headerHeight + 3)), kFrozen);
    EXPECT_EQ(PixelColor(image, QPoint(frozenWidth + 3, headerHeight + 3)), kData);
    EXPECT_TRUE(grid.RowIsVisible(0));
    EXPECT_FALSE(grid.RowIsVisible(499));
    EXPECT_TRUE(grid.ColIsVisible(1));
    EXPECT_FALSE(grid.ColIsVisible(29));
}

TEST_F(FlexGridScrollTest, MergedHeaderCellShowsOneCaption) {
    grid.SetFrozenCols(8);
    const QImage image = Grab("grid-merged-header");
    // Columns 6 and 7 start at pixels 360 and 420. QRect::right() is the last pixel inside, so the
    // border is sampled at 419, where an unmerged cell has its grid line, as the check on row 1
    // confirms.
    const QRect left = grid.CellRect(0, 6);
    const QRect right = grid.CellRect(0, 7);
    // No grid line between the two merged cells, and the caption centred over both.
    const QPoint border(left.right(), left.top() + 2);
    EXPECT_EQ(PixelColor(image, border), kHeader);
    const QPoint split(grid.CellRect(1, 6).right(), grid.CellRect(1, 6).top() + 2);
    EXPECT_NE(PixelColor(image, split), kHeader) << "row 1 keeps its line";
    // Searches 8 pixels to either side of the border, x from 411 to 427, for any pixel that is not
    // header colour.
    bool textNearBorder = false;
    for (int y = left.top(); y < left.bottom(); ++y)
        for (int x = left.right() - 8; x < right.left() + 8; ++x)
            textNearBorder |= PixelColor(image, QPoint(x, y)) != kHeader;
    EXPECT_TRUE(textNearBorder) << "the caption is centred across the border";
    // Called for the picture it can keep; the returned image is not needed.
    Grab("grid-top");
}

TEST_F(FlexGridScrollTest, HiddenRowsAreSkippedWhenScrolling) {
    for (int row = 10; row < 600; ++row)
        grid.SetRowHidden(row, true);
    // Rows 10 to 599 are hidden, so row 600 comes right below row 9.
    grid.SetTopRow(9);
    grid.ShowCell(600, 3);
    EXPECT_FALSE(grid.CellRect(600, 3).isEmpty());
    // Row 9 must still be on screen after row 600 is shown; if the 590 hidden rows took up space,
    // it would have scrolled away. Column 0 is frozen, so x = 2 lands in it.
    EXPECT_EQ(grid.CellAt(QPoint(2, grid.CellRect(9, 0).center().y())).first, 9);
    Grab("grid-hidden-rows");
}

} // namespace
