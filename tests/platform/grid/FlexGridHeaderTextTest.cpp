// A header caption wider than its column shows whole in a smaller font
// where that is enough, else cut in its middle with its whole text as the
// cell's tooltip; a caption that fits keeps the grid's font.
#include "platform/grid/FlexGrid.h"
#include "platform/win/testing/GuiTestApp.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

const QChar kEllipsis(0x2026);

class FlexGridHeaderTextTest : public ::testing::Test {
protected:
    GuiTestAppGuard app;
    void SetUp() override {
        grid.resize(600, 200);
        grid.SetRows(3);
        grid.SetCols(3);
        grid.SetFixedRows(1);
        grid.SetFixedCols(0);
        grid.show();
    }
    // A column as wide as share of what the caption needs (the cell's
    // margins aside), in twips.
    void Column(int col, const char* caption, double share) {
        grid.SetTextMatrix(0, col, caption);
        const int pixels = static_cast<int>(QFontMetrics(grid.font()).horizontalAdvance(caption) * share) +
                           2 * FlexGrid::kCellTextMargin + 1;
        grid.SetColWidth(col, pixels * FlexGridAxis::kTwipsPerPixel);
    }
    QString ToolTipAt(int col) {
        QToolTip::hideText();
        const QRect cell = grid.CellRect(0, col);
        QHelpEvent help(QEvent::ToolTip, cell.center(), grid.viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(grid.viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    FlexGrid grid;
};

TEST_F(FlexGridHeaderTextTest, ACaptionTooWideShowsInASmallerFontOrCutWithItsTooltip) {
    Column(0, "CH No.", 1.5);
    Column(1, "Resume Time", 0.93);
    Column(2, "Dual Watch Resume Time 1", 0.5);
    const TextFit::Result fits = grid.HeaderText({0, 0, 0, 0});
    EXPECT_TRUE(fits.whole);
    EXPECT_EQ(fits.font, grid.font());
    EXPECT_EQ(ToolTipAt(0), QString());

    const TextFit::Result smaller = grid.HeaderText({0, 1, 0, 1});
    EXPECT_TRUE(smaller.whole);
    EXPECT_EQ(smaller.text, "Resume Time");
    EXPECT_LT(TextFit::SizeOf(smaller.font), TextFit::SizeOf(grid.font()));
    EXPECT_EQ(ToolTipAt(1), QString());

    const TextFit::Result cut = grid.HeaderText({0, 2, 0, 2});
    EXPECT_FALSE(cut.whole);
    EXPECT_TRUE(cut.text.contains(kEllipsis)) << cut.text.toStdString();
    EXPECT_TRUE(cut.text.endsWith("e 1")) << cut.text.toStdString();
    EXPECT_EQ(ToolTipAt(2), "Dual Watch Resume Time 1");
}

} // namespace
