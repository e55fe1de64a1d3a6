// Speed of the grid at the sizes of the program's largest tables: the
// 1,024 x 61 channel grid and the 1,032 x 161 group allocation grid.
// Run offscreen: QT_QPA_PLATFORM=offscreen build/bench/platform/grid/bench_platform_grid
#include "platform/grid/FlexGrid.h"
#include "platform/win/testing/GuiTestApp.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

// Times a FlexGrid through bulk filling, the repaint when redraw comes back on, and scrolling, and
// then the building of a second, wider table from nothing. The channel benchmarks run
// SetUpChannelGrid before FillChannelGrid, because the fill writes to rows and columns that the
// set-up creates. The fill leaves redraw off, so each caller turns it on again. Painting goes
// straight into a QImage and does not wait for the event loop, which puts its cost inside the
// timed pass.
constexpr int kChannelRows = 1024;
constexpr int kChannelCols = 61;

// Cell texts prepared once, so the benchmark measures the grid, not the formatting.
const std::vector<std::string>& ChannelTexts() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all;
        // Row by row, so the text of a cell is at row * 61 + col, the index FillChannelGrid uses.
        // Row 1, column 2 gets (7 + 2) % 100 = 9.
        for (int row = 0; row < kChannelRows; ++row)
            for (int col = 0; col < kChannelCols; ++col)
                all.push_back(col == 6 ? "433.12500" : std::to_string((row * 7 + col) % 100));
        return all;
    }();
    return texts;
}

void SetUpChannelGrid(FlexGrid& grid) {
    grid.resize(1920, 1080);
    grid.SetCols(kChannelCols);
    // Two heading rows come first, so channel row r is grid row r + 2 and the last one is 1025.
    grid.SetRows(2 + kChannelRows);
    grid.SetFixedRows(2);
    grid.SetFixedCols(0);
    grid.SetFrozenCols(8);
    grid.SetSelectionMode(FlexGrid::SelectionMode::ListBox);
    grid.SetMergeCells(FlexGrid::kMergeFixedOnly);
    grid.SetMergeRow(0, true);
    for (int col = 0; col < kChannelCols; ++col) {
        grid.SetMergeCol(col, true);
        grid.SetColWidth(col, 615);
        // Neighbouring columns share a caption for row 0 to merge: columns 0 and 1 are both "Head
        // 0", while column 60 is alone with "Head 30".
        grid.SetTextMatrix(0, col, "Head " + std::to_string(col / 2));
        grid.SetTextMatrix(1, col, "Sub");
    }
}

// Every text and both colours of every data cell, with redraw off, as a
// rebuild of the channel grid does.
void FillChannelGrid(FlexGrid& grid) {
    const auto& texts = ChannelTexts();
    grid.SetRedraw(false);
    // The white must come before the grey cells below, or it would paint over them.
    grid.SetCell(FlexGrid::kCellBackColor, {2, 0, 2 + kChannelRows - 1, kChannelCols - 1},
                 GridVariant::FromColor(0xFFFFFF));
    for (int row = 0; row < kChannelRows; ++row) {
        for (int col = 0; col < kChannelCols; ++col)
            grid.SetTextMatrix(row + 2, col, texts[static_cast<std::size_t>(row) * kChannelCols + col]);
        // Starts at column 1, so column 0 keeps its own text colour. Rows 0, 3, 6 and so on are
        // grey, the others black.
        grid.SetCell(FlexGrid::kCellForeColor, {row + 2, 1, row + 2, kChannelCols - 1},
                     GridVariant::FromColor(row % 3 == 0 ? 0x808080 : 0x000000));
        if (row % 5 == 0)
            grid.SetCell(FlexGrid::kCellBackColor, {row + 2, 12, row + 2, 12},
                         GridVariant::FromColor(0xAAAAAA));
    }
}

// Paints the viewport as the screen would, into an image of its size.
void PaintViewport(FlexGrid& grid, QImage& image) {
    // The painter ends when it is destroyed on return, which frees the image for the next pass,
    // since a QImage takes one active painter at a time.
    QPainter painter(&image);
    grid.viewport()->render(&painter);
}

void BM_FillChannelGridRedrawOff(benchmark::State& state) {
    GuiTestAppGuard app;
    FlexGrid grid;
    SetUpChannelGrid(grid);
    // The same grid is filled again on every pass, so later passes overwrite existing cells.
    for (auto _ : state) {
        FillChannelGrid(grid);
        grid.SetRedraw(true);
    }
}
BENCHMARK(BM_FillChannelGridRedrawOff)->Unit(benchmark::kMillisecond);

void BM_RedrawOnAndPaintFullScreen(benchmark::State& state) {
    GuiTestAppGuard app;
    FlexGrid grid;
    SetUpChannelGrid(grid);
    FillChannelGrid(grid);
    grid.show();
    QImage image(grid.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        // Turned off with the timer paused, so that each timed pass starts from redraw off and
        // pays for switching it on.
        grid.SetRedraw(false);
        state.ResumeTiming();
        grid.SetRedraw(true);
        PaintViewport(grid, image);
    }
}
BENCHMARK(BM_RedrawOnAndPaintFullScreen)->Unit(benchmark::kMillisecond);

void BM_ScrollOneRowAndPaint(benchmark::State& state) {
    GuiTestAppGuard app;
    FlexGrid grid;
    SetUpChannelGrid(grid);
    FillChannelGrid(grid);
    grid.SetRedraw(true);
    grid.show();
    QImage image(grid.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar* bar = grid.verticalScrollBar();
    for (auto _ : state) {
        // Wraps to the top at the end, because setting a scroll bar to the value it already has
        // scrolls nothing.
        bar->setValue(bar->value() >= bar->maximum() ? bar->minimum() : bar->value() + 1);
        PaintViewport(grid, image);
    }
}
BENCHMARK(BM_ScrollOneRowAndPaint)->Unit(benchmark::kMillisecond);

// The group allocation grid's load: 1,032 rows x 161 columns, captions,
// member texts, greyed cells and hidden rows and columns.
void BM_LoadGroupAllocationGrid(benchmark::State& state) {
    // Must come before the pixmap, since a QPixmap needs a running GUI application.
    GuiTestAppGuard app;
    QPixmap check(16, 16);
    check.fill(Qt::black);
    for (auto _ : state) {
        // Created inside the loop, so construction and destruction are part of the measured time.
        FlexGrid grid;
        grid.resize(1920, 1080);
        grid.SetRedraw(false);
        // One fixed column and five for each of 32 groups: 1 + 32 * 5 = 161. The rows are 8 above
        // the members and 1,024 members.
        grid.SetCols(161);
        grid.SetRows(1032);
        grid.SetFixedRows(1);
        grid.SetFixedCols(1);
        for (int row = 0; row <= 6; ++row)
            grid.SetMergeRow(row, true);
        grid.SetMergeCells(FlexGrid::kMergeFree);
        for (int group = 0; group < 32; ++group) {
            const std::string caption = "Group " + std::to_string(group + 1);
            for (int part = 1; part <= 5; ++part) {
                // Group 0 takes columns 1 to 5 and group 31 takes 156 to 160. All five carry the
                // same caption, so the merged row 0 can show it once.
                const int col = group * 5 + part;
                grid.SetTextMatrix(0, col, caption);
                grid.SetCell(FlexGrid::kCellAlignment, {0, col, 1031, col}, GridVariant(4));
            }
            // Zero width hides the fifth column of each group: 5, 10 and so on up to 160.
            grid.SetColWidth(group * 5 + 5, 0);
            grid.SetCell(FlexGrid::kCellPictureAlignment, {8, group * 5 + 3, 1031, group * 5 + 4},
                         GridVariant(4));
        }
        for (int row = 8; row < 1032; ++row) {
            // Row 8 is "No.1" and row 1031 is "No.1024".
            grid.SetTextMatrix(row, 0, "No." + std::to_string(row - 7));
            for (int group = 0; group < 32; ++group) {
                grid.SetTextMatrix(row, group * 5 + 1, std::to_string(row - 7));
                grid.SetTextMatrix(row, group * 5 + 2, "CHANNEL");
                grid.SetTextMatrix(row, group * 5 + 3, " - ");
                grid.SetTextMatrix(row, group * 5 + 4, "");
            }
        }
        grid.SetCell(FlexGrid::kCellBackColor, {520, 1, 1031, 160}, GridVariant::FromColor(0xAAAAAA));
        grid.SetCell(FlexGrid::kCellPicture, {8, 3, 100, 3}, GridVariant(check));
        // Hides the 512 rows greyed above, leaving members 1 to 512 in view.
        for (int row = 520; row < 1032; ++row)
            grid.SetRowHidden(row, true);
        grid.SetRedraw(true);
        benchmark::DoNotOptimize(grid.Rows());
    }
}
BENCHMARK(BM_LoadGroupAllocationGrid)->Unit(benchmark::kMillisecond);

} // namespace
