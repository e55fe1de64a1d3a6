// The operations callers reach by dispatch id, checked through the
// automation interface the wrapper uses.
#include "platform/grid/FlexGrid.h"
#include "platform/grid/FlexGridAutomation.h"
#include "platform/win/testing/GuiTestApp.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using A = FlexGridAutomation;

// Each test starts on a fresh grid of 10 columns and 22 rows, of which rows 0 and 1 are fixed and
// no column is, so data cells run from row 2 to row 21. The tests act through dispatch ids and
// check through the grid's own methods, or the other way round, so an id wired to the wrong member
// shows up.
class FlexGridOperationsTest : public ::testing::Test {
protected:
    // Must stay above grid: members are constructed in this order and destroyed in reverse, and Qt
    // needs its application object before the first widget is made.
    GuiTestAppGuard app;
    void SetUp() override {
        grid.resize(600, 400);
        A::Put(grid, 8, GridVariant(10));
        A::Put(grid, 7, GridVariant(22));
        A::Put(grid, 11, GridVariant(2));
        A::Put(grid, 12, GridVariant(0));
    }
    // Indexes such as a row and a column travel in args; Put takes the new value apart from them.
    GridVariant Get(int dispid, A::Args args = {}) { return A::Get(grid, dispid, args); }
    void Put(int dispid, A::Args args, GridVariant value) { A::Put(grid, dispid, args, value); }

    FlexGrid grid;
};

TEST_F(FlexGridOperationsTest, SizesAndPositionsRoundTrip) {
    struct Case {
        int dispid;
        int value;
    };
    // Row and column counts, fixed lines, frozen columns, scroll position, current cell.
    const Case cases[] = {{7, 1026}, {8, 61}, {11, 2},  {12, 1}, {189, 7},
                          {17, 40},  {18, 9}, {13, 30}, {14, 12}};
    // The cases run in table order on one grid, and the counts have to come first: positions such
    // as 40 and 30 do not exist among the 22 rows of the fixture, nor column 12 among its 10
    // columns.
    for (const Case& c : cases) {
        Put(c.dispid, {}, GridVariant(c.value));
        EXPECT_EQ(Get(c.dispid).ToLong(), c.value) << "DISPID " << c.dispid;
    }
    // Asks the grid itself, since an id that merely stored its number would pass the loop above.
    EXPECT_EQ(grid.Rows(), 1026);
    EXPECT_EQ(grid.FixedCols(), 1);
}

TEST_F(FlexGridOperationsTest, TextMatrixAndOutOfRangeCells) {
    Put(130, {GridVariant(2), GridVariant(3)}, GridVariant("433.12500"));
    EXPECT_EQ(Get(130, {GridVariant(2), GridVariant(3)}).ToString(), "433.12500");
    // Out of range: nothing written, empty read, no crash.
    Put(130, {GridVariant(22), GridVariant(0)}, GridVariant("x"));
    Put(130, {GridVariant(-1), GridVariant(0)}, GridVariant("x"));
    // With 22 rows the last index is 21, so row 22 is the first one past the end.
    EXPECT_EQ(Get(130, {GridVariant(22), GridVariant(0)}).ToString(), "");
    // Shrinking and growing keeps the texts that remain in range.
    Put(8, {}, GridVariant(4));
    // At 4 columns the indexes left are 0 to 3, so the text in column 3 just survives, while
    // columns 4 to 9 go and come back empty.
    Put(8, {}, GridVariant(10));
    EXPECT_EQ(grid.TextMatrix(2, 3), "433.12500");
    EXPECT_EQ(grid.TextMatrix(2, 5), "");
}

// Writes each setting over a block of cells and reads it back cell by cell. The settings pile up
// on the same block, so one that disturbed another's storage could show in a later case.
TEST_F(FlexGridOperationsTest, CellRangeSettingsPutAndGet) {
    QPixmap picture(15, 14);
    picture.fill(Qt::red);
    struct Case {
        int setting;
        GridVariant value;
    };
    const Case cases[] = {
        {0, GridVariant(" ")},
        {2, GridVariant(4)},
        {3, GridVariant(picture)},
        {4, GridVariant(4)},
        {6, GridVariant::FromColor(0xAAAAAA)},
        {7, GridVariant::FromColor(0x0000FF)},
    };
    for (const Case& c : cases) {
        // Range rows 3..5, columns 1..2; every cell of it reads back the value.
        Put(158, {GridVariant(c.setting), GridVariant(3), GridVariant(1), GridVariant(5), GridVariant(2)},
            c.value);
        for (int row = 3; row <= 5; ++row) {
            for (int col = 1; col <= 2; ++col) {
                // Three arguments address a single cell, where the write above gave five: the
                // setting, then the first row and column, then the last row and column.
                const GridVariant got =
                    Get(158, {GridVariant(c.setting), GridVariant(row), GridVariant(col)});
                // Pictures are compared by cache key, which copies of one pixmap share until one
                // of them is modified.
                if (c.setting == 3)
                    EXPECT_EQ(got.ToPicture().cacheKey(), picture.cacheKey());
                else
                    EXPECT_EQ(got.ToString(), c.value.ToString()) << "setting " << c.setting;
            }
        }
        // Cells outside the range keep their defaults.
        const GridVariant outside = Get(158, {GridVariant(c.setting), GridVariant(6), GridVariant(1)});
        // This holds only while every value in the table differs from the cell default; a new case
        // that uses the default would fail here.
        if (c.setting == 3)
            EXPECT_TRUE(outside.ToPicture().isNull());
        else
            EXPECT_NE(outside.ToString(), c.value.ToString()) << "setting " << c.setting;
    }
    // An empty picture removes it.
    Put(158, {GridVariant(3), GridVariant(3), GridVariant(1), GridVariant(3), GridVariant(1)}, GridVariant());
    // The removal covered the range 3,1 to 3,1 alone, so the picture the loop put into 4,1 has to
    // survive it.
    EXPECT_TRUE(grid.CellPicture(3, 1).isNull());
    EXPECT_FALSE(grid.CellPicture(4, 1).isNull());
}

TEST_F(FlexGridOperationsTest, DefaultColoursOfDataAndHeaderCells) {
    // A cell without a colour of its own answers with the colour of its area: row 5 gives the
    // grid's back colour, row 0, a fixed row, gives what id 20 reports.
    EXPECT_EQ(Get(158, {GridVariant(6), GridVariant(5), GridVariant(5)}).ToColor(), grid.BackColor());
    EXPECT_EQ(Get(158, {GridVariant(6), GridVariant(0), GridVariant(5)}).ToColor(), Get(20).ToColor());
    // The current cell's back colour (the cell an editor opens on).
    grid.SetRow(4);
    // Id 45 names no cell and acts on the current one, so row and column have to be set before it.
    grid.SetCol(2);
    A::Put(grid, 45, GridVariant::FromColor(0xFFFFFF));
    EXPECT_EQ(grid.Cell(4, 2)->back, 0xFFFFFFu);
}

TEST_F(FlexGridOperationsTest, HiddenLinesWidthsAndVisibility) {
    Put(172, {GridVariant(3)}, GridVariant(true));
    Put(171, {GridVariant(5)}, GridVariant(true));
    EXPECT_TRUE(Get(172, {GridVariant(3)}).ToBool());
    EXPECT_TRUE(Get(171, {GridVariant(5)}).ToBool());
    EXPECT_FALSE(Get(172, {GridVariant(4)}).ToBool());
    EXPECT_FALSE(Get(140, {GridVariant(3)}).ToBool()) << "a hidden column is not in view";

    Put(120, {GridVariant(4)}, GridVariant(1560));
    Put(121, {GridVariant(6)}, GridVariant(600));
    EXPECT_EQ(Get(120, {GridVariant(4)}).ToLong(), 1560);
    EXPECT_EQ(Get(121, {GridVariant(6)}).ToLong(), 600);
    // Widths are kept in twips at 15 to the pixel, so 1560 becomes 104. Column 3 was hidden above
    // and takes no pixels at all.
    EXPECT_EQ(grid.ColAxis().Pixels(4), 104);
    EXPECT_EQ(grid.ColAxis().Pixels(3), 0);

    // Rows near the top are in view, rows far below are not until scrolled to.
    Put(7, {}, GridVariant(200));
    grid.show();
    EXPECT_TRUE(Get(139, {GridVariant(2)}).ToBool());
    EXPECT_FALSE(Get(139, {GridVariant(150)}).ToBool());
    // Scrolls to row 150, which must also push row 2 out of the view; the two checks after it are
    // the reverse of the two before.
    A::Call(grid, 198, {GridVariant(150), GridVariant(0)});
    EXPECT_TRUE(Get(139, {GridVariant(150)}).ToBool());
    EXPECT_FALSE(Get(139, {GridVariant(2)}).ToBool());
}

TEST_F(FlexGridOperationsTest, ListSelectionOfRows) {
    grid.SetSelectionMode(FlexGrid::SelectionMode::ListBox);
    // Selects rows 4 to 6, and the next line adds row 10 apart from them, giving 4, 5, 6, 10: four
    // rows, with index 0 at row 4 and index 3 at row 10. Index 4 is past the end and answers -1.
    A::Call(grid, 146, {GridVariant(4), GridVariant(0), GridVariant(6), GridVariant(0)});
    Put(143, {GridVariant(10)}, GridVariant(true));
    EXPECT_EQ(Get(167).ToLong(), 4);
    EXPECT_EQ(Get(168, {GridVariant(0)}).ToLong(), 4);
    EXPECT_EQ(Get(168, {GridVariant(3)}).ToLong(), 10);
    EXPECT_EQ(Get(168, {GridVariant(4)}).ToLong(), -1);
    // Taking row 5 out of the middle leaves 4, 6 and 10, so the count falls to 3.
    Put(143, {GridVariant(5)}, GridVariant(false));
    EXPECT_FALSE(Get(143, {GridVariant(5)}).ToBool());
    EXPECT_EQ(Get(167).ToLong(), 3);
}

TEST_F(FlexGridOperationsTest, EditorQueriesWithoutAndWithEditor) {
    // Without an editor the same id reads as 0 when taken as a number and as null when taken as a
    // window.
    EXPECT_EQ(Get(200).ToLong(), 0);
    EXPECT_EQ(Get(200).ToWindow(), nullptr);
    grid.show();
    grid.SetRow(3);
    grid.SetCol(1);
    grid.SetTextMatrix(3, 1, "TAG1");
    Put(72, {}, GridVariant(""));
    // Opens the editor on the current cell, so the cell, its text and the combo list must all be
    // in place by now.
    A::Call(grid, 132);
    ASSERT_NE(Get(200).ToLong(), 0);
    EXPECT_NE(qobject_cast<QLineEdit*>(grid.EditWindow()), nullptr)
        << "empty combo list gives a free-text editor";
    EXPECT_EQ(Get(91).ToString(), "TAG1");
    // Start 1 and length 2 pick "AG" out of "TAG1". Writing the selected text replaces just that
    // part, which turns the whole into "TXY1".
    Put(113, {}, GridVariant(1));
    Put(114, {}, GridVariant(2));
    EXPECT_EQ(Get(115).ToString(), "AG");
    Put(115, {}, GridVariant("XY"));
    EXPECT_EQ(Get(91).ToString(), "TXY1");
    // Ends the edit, after which the edited text must have reached the cell.
    A::Call(grid, 211, {GridVariant(false)});
    EXPECT_EQ(Get(200).ToLong(), 0);
    EXPECT_EQ(grid.TextMatrix(3, 1), "TXY1");

    // The bars separate the entries, so this list has three and "TH" is at index 1. It applies to
    // the next editor opened, hence the order of these two calls.
    Put(72, {}, GridVariant("Open|TH|Nom"));
    A::Call(grid, 132);
    auto* list = qobject_cast<QComboBox*>(grid.EditWindow());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(1), "TH");
    A::Call(grid, 211, {GridVariant(true)});
    EXPECT_EQ(grid.EditWindow(), nullptr);
}

TEST_F(FlexGridOperationsTest, StoredOnlyPropertiesAndUnknownIds) {
    // These ids only have to hand back the number last written to them.
    for (int dispid : {30, 39, 65, 100, 188}) {
        Put(dispid, {}, GridVariant(7));
        EXPECT_EQ(Get(dispid).ToLong(), 7);
    }
    Put(173, {}, GridVariant(300));
    // The 300 twips act as a lower limit: a row whose own height was 240 would still take 300 / 15
    // = 20 pixels, while a taller row keeps its height.
    EXPECT_EQ(grid.RowAxis().Pixels(5), std::max(300, grid.RowHeight(5)) / 15);
    EXPECT_FALSE(A::Knows(9999));
    // An unknown id yields an empty value instead of an error.
    EXPECT_TRUE(A::Get(grid, 9999).IsEmpty());
    A::Put(grid, 33, GridVariant(1)); // read-only: ignored
    EXPECT_EQ(Get(33).ToLong(), -1);
}

TEST_F(FlexGridOperationsTest, MergedHeaderCells) {
    // Neighbours merge when their texts are equal and not empty. Merging sideways needs the row's
    // flag, set here for row 0 only; merging downwards needs the column's flag, set for all
    // columns. In this mode only fixed cells take part.
    grid.SetMergeCells(FlexGrid::kMergeFixedOnly);
    grid.SetMergeRow(0, true);
    for (int col = 0; col < grid.Cols(); ++col)
        grid.SetMergeCol(col, true);
    grid.SetTextMatrix(0, 0, "CH\nNo.");
    grid.SetTextMatrix(1, 0, "CH\nNo.");
    grid.SetTextMatrix(0, 6, "Frequency");
    grid.SetTextMatrix(0, 7, "Frequency");
    grid.SetTextMatrix(1, 6, "RX");
    grid.SetTextMatrix(1, 7, "TX");
    grid.SetTextMatrix(1, 8, "RX");
    grid.SetTextMatrix(1, 9, "RX"); // row 1 is not a merging row
    grid.SetTextMatrix(2, 2, "A");
    grid.SetTextMatrix(3, 2, "A"); // data cells: fixed-only merging

    // Asking from the second cell still returns the whole run. The range reads first row, first
    // column, last row, last column.
    EXPECT_EQ(grid.MergedRange(0, 7), (GridRange{0, 6, 0, 7}));
    EXPECT_EQ(grid.MergedRange(1, 0), (GridRange{0, 0, 1, 0}));
    EXPECT_EQ(grid.MergedRange(1, 6), (GridRange{1, 6, 1, 6}));
    EXPECT_EQ(grid.MergedRange(1, 8), (GridRange{1, 8, 1, 8}));
    EXPECT_EQ(grid.MergedRange(2, 2), (GridRange{2, 2, 2, 2}));
    EXPECT_EQ(grid.MergedRange(0, 3), (GridRange{0, 3, 0, 3})) << "empty cells never merge";
    // A run that reaches into a hidden column merges down as the run it shows.
    grid.SetTextMatrix(0, 4, "Call");
    grid.SetTextMatrix(0, 5, "Call");
    grid.SetTextMatrix(1, 5, "Call");
    // In row 0 the run covers columns 4 and 5, but in row 1 only column 5 has the text, so the two
    // shapes differ and nothing merges downwards.
    EXPECT_EQ(grid.MergedRange(1, 5), (GridRange{1, 5, 1, 5}));
    grid.SetColHidden(4, true);
    // With column 4 hidden the run above shows as column 5 alone, the same width as the cell
    // below, and the two rows join.
    EXPECT_EQ(grid.MergedRange(1, 5), (GridRange{0, 5, 1, 5}));
    grid.SetColHidden(4, false);
    grid.SetMergeCells(FlexGrid::kMergeFree);
    // Free merging takes in data cells too, so the two "A" cells in rows 2 and 3 become one.
    EXPECT_EQ(grid.MergedRange(2, 2), (GridRange{2, 2, 3, 2}));
}

// Counts the paints of the grid's viewport.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the viewport; true would swallow the very paint being
        // counted.
        return false;
    }
};

TEST_F(FlexGridOperationsTest, RedrawOffSuspendsPaintingUntilOn) {
    // A local of the test, so it is destroyed before the grid, and Qt drops an event filter when
    // its object goes.
    PaintCounter counter;
    grid.viewport()->installEventFilter(&counter);
    grid.show();
    QApplication::processEvents();
    // The paints caused by showing the grid have been handled by now; clearing the count leaves
    // only those that follow.
    counter.paints = 0;
    A::Put(grid, 31, GridVariant(0));
    // A new text, a new width and a direct update request are three ways to cause a paint, and
    // none may get through.
    grid.SetTextMatrix(5, 5, "changed");
    grid.SetColWidth(2, 2000);
    grid.viewport()->update();
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    // No update is requested after this, so switching redraw on has to bring the paint by itself.
    A::Put(grid, 31, GridVariant(1));
    QApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
}

TEST_F(FlexGridOperationsTest, AutoSizeFitsTheWidestText) {
    grid.SetTextMatrix(3, 2, "a much longer text than the default width");
    grid.SetTextMatrix(4, 2, "short");
    // Sizes columns 0 to 9. Column 2 must follow its longest text, not the "short" written after
    // it, and column 3 has no text to widen it.
    A::Call(grid, 147, {GridVariant(0), GridVariant(9), GridVariant(0), GridVariant(0)});
    const int textPixels =
        QFontMetrics(grid.font()).horizontalAdvance("a much longer text than the default width");
    EXPECT_GE(grid.ColWidth(2) / 15, textPixels);
    EXPECT_LT(grid.ColWidth(3), grid.ColWidth(2));
}

// A heading over several columns is fitted over the columns shown under it;
// a hidden column under it takes no share, and a heading that already fits
// leaves the columns as their cells need them.
TEST_F(FlexGridOperationsTest, AutoSizeMakesRoomForAHeadingSpanningColumns) {
    const std::string heading = "A heading much wider than its cells";
    struct Case {
        int hiddenCol;
        std::string cellText;
    };
    const Case cases[] = {{-1, "x"}, {3, "x"}, {-1, "a cell text wider than the whole heading above it"}};
    ASSERT_EQ(std::size(cases), 3u);
    const QFontMetrics metrics(grid.font());
    // All cases share one grid, so each pass writes again the texts and hidden flags it depends
    // on; a setting left out would carry over from the case before.
    for (const Case& c : cases) {
        Put(62, {}, GridVariant(5));
        Put(122, {GridVariant(0)}, GridVariant(true));
        for (int col = 2; col <= 4; ++col) {
            grid.SetTextMatrix(0, col, heading);
            grid.SetTextMatrix(1, col, "h");
            grid.SetTextMatrix(5, col, c.cellText);
            grid.SetColHidden(col, col == c.hiddenCol);
        }
        grid.SetTextMatrix(5, 6, "x");
        A::Call(grid, 147, {GridVariant(0), GridVariant(9), GridVariant(0), GridVariant(0)});
        // A cell needs its text plus 8 pixels, in twips: a text of 50 pixels gives (50 + 8) * 15 =
        // 870.
        const int cellNeeds = (metrics.horizontalAdvance(QString::fromStdString(c.cellText)) + 8) * 15;
        int shownTwips = 0;
        for (int col = 2; col <= 4; ++col) {
            EXPECT_EQ(grid.ColHidden(col), col == c.hiddenCol) << c.cellText;
            if (!grid.ColHidden(col)) {
                shownTwips += grid.ColWidth(col);
                EXPECT_GE(grid.ColWidth(col), cellNeeds) << c.cellText;
            }
        }
        const int headingNeeds = (metrics.horizontalAdvance(QString::fromStdString(heading)) + 8) * 15;
        // The shown columns together must hold the heading. With short cells they may exceed its
        // need by less than 15 twips, one pixel; the factor 2 below is the smallest number of
        // columns shown. In the last case each cell is already wider than the heading, so column 2
        // stays at what its cell needs.
        EXPECT_GE(shownTwips, headingNeeds) << c.hiddenCol;
        // The columns grow no more than the heading needs, to the pixel.
        if (cellNeeds * 2 < headingNeeds)
            EXPECT_LT(shownTwips, headingNeeds + 15) << c.hiddenCol;
        else
            EXPECT_EQ(grid.ColWidth(2), cellNeeds) << c.cellText;
        // Column 6 is not under the heading and must not receive any of the added width.
        EXPECT_EQ(grid.ColWidth(6), (metrics.horizontalAdvance("x") + 8) * 15);
    }
}

} // namespace
