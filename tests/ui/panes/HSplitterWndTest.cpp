// The main window's splitter: locked bars, and row bars that share space by
// the owner's pane order.
#include "ui/panes/HSplitterWnd.h"

#include "platform/win/frames/CFrameWnd.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "ui/panes/HPainBaseView.h"

#include <QTest>
#include <QWidget>

namespace {

// A frame whose client is a rows x columns HSplitterWnd of pane views.
class SplitFrame : public CFrameWnd {
public:
    // The counts are kept because OnCreateClient runs later, inside Create.
    SplitFrame(int rows, int cols) : m_rows(rows), m_cols(cols) {}
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* context) override {
        // CreateStatic has to come first, as CreateView fills the cells it lays out. A FALSE from
        // either makes the creation of the frame fail, which Make reports.
        if (!splitter.CreateStatic(this, m_rows, m_cols))
            return FALSE;
        for (int r = 0; r < m_rows; ++r)
            for (int c = 0; c < m_cols; ++c)
                if (!splitter.CreateView(r, c, RUNTIME_CLASS(HPainBaseView), CSize(100, 100), context))
                    return FALSE;
        return TRUE;
    }
    HSplitterWnd splitter;

private:
    int m_rows, m_cols;
};

// Each test builds its own frame with Make, drags bars with real mouse input on the splitter's
// widget, and then reads the sizes back from the splitter.
class HSplitterWndTest : public WindowTest {
protected:
    void TearDown() override {
        // The pointer is still null when a test ends before Make. The window goes before the base
        // class tears down.
        if (frame && frame->m_hWnd)
            frame->DestroyWindow();
        WindowTest::TearDown();
    }
    // A 600 x 400 frame; rows of the given heights and minimums.
    void Make(int rows, int cols, std::vector<std::pair<int, int>> rowInfo = {}) {
        frame = new SplitFrame(rows, cols); // a frame deletes itself with its window
        ASSERT_TRUE(frame->Create(nullptr, "Split", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400)));
        frame->ShowWindow(SW_SHOW);
        frame->RecalcLayout();
        // The tests give no entry for the bottom row. It gets what the others leave, so its height
        // is read after Make and not written as a number.
        for (std::size_t row = 0; row < rowInfo.size(); ++row)
            frame->splitter.SetRowInfo(static_cast<int>(row), rowInfo[row].first, rowInfo[row].second);
        // Column 0 starts at 250 with a minimum of 20, so a drag by 30 to the right ends at 280.
        frame->splitter.SetColumnInfo(0, 250, 20);
        // New row and column sizes reach the panes only with a layout.
        frame->splitter.RecalcLayout();
    }
    int RowHeight(int row) const {
        int cur = 0, min = 0;
        frame->splitter.GetRowInfo(row, cur, min);
        return cur;
    }
    int ColumnWidth(int col) const {
        int cur = 0, min = 0;
        frame->splitter.GetColumnInfo(col, cur, min);
        return cur;
    }
    std::vector<int> Heights() const {
        std::vector<int> heights;
        for (int row = 0; row < frame->splitter.GetRowCount(); ++row)
            heights.push_back(RowHeight(row));
        return heights;
    }
    // A point on the bar under the given row, 4 pixels below its pane and in the middle of column
    // 0, clear of any column bar. It comes from the present layout, so take it again after a bar
    // has moved.
    QPoint RowBar(int bar) const {
        QRect r = frame->splitter.GetPane(bar, 0)->GetWidget()->geometry();
        return QPoint(r.center().x(), r.bottom() + 4);
    }
    // The same for the bar to the right of a column, at the middle height of row 0.
    QPoint ColumnBar(int bar) const {
        QRect r = frame->splitter.GetPane(0, bar)->GetWidget()->geometry();
        return QPoint(r.right() + 4, r.center().y());
    }
    int Hit(QPoint p) const { return frame->splitter.HitTest(CPoint(p.x(), p.y())); }
    // Presses on a bar, moves by the offset and releases.
    void Drag(QPoint from, QPoint offset) {
        QWidget* w = frame->splitter.GetWidget();
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
        // The move goes in two steps: an offset of -40 passes -20 on its way.
        QTest::mouseMove(w, from + offset / 2);
        QTest::mouseMove(w, from + offset);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, from + offset);
        UserInput::ProcessEvents();
    }

    SplitFrame* frame = nullptr;
};

TEST_F(HSplitterWndTest, WithEveryBarMovableItHitsAsTheFrameworkSplitter) {
    Make(3, 2, {{100, 20}, {100, 20}});
    // The column bar gives the x and the row bar the y, so the point lies on both.
    const QPoint crossing(ColumnBar(0).x(), RowBar(0).y());
    EXPECT_EQ(Hit(crossing), CSplitterWnd::splitterIntersection1);
    EXPECT_EQ(Hit(RowBar(0)), CSplitterWnd::vSplitterBar1);
    // The hit code of a row bar is the first code plus the bar's index.
    EXPECT_EQ(Hit(RowBar(1)), CSplitterWnd::vSplitterBar1 + 1);
    EXPECT_EQ(Hit(ColumnBar(0)), CSplitterWnd::hSplitterBar1);
    // Without a SetPaneOrder call the order has 16 entries, though this splitter has three rows.
    EXPECT_EQ(frame->splitter.GetPaneOrder().size(), 16u);
}

TEST_F(HSplitterWndTest, ALockedBarDoesNotMove) {
    Make(3, 1, {{100, 20}, {100, 20}});
    // Bar 1 lies between rows 1 and 2. Zero locks it.
    frame->splitter.rowBarMovable[1] = 0;
    const std::vector<int> before = Heights();
    EXPECT_EQ(Hit(RowBar(1)), CSplitterWnd::noHit);
    Drag(RowBar(1), QPoint(0, -40));
    EXPECT_EQ(Heights(), before);
    EXPECT_FALSE(frame->splitter.IsTracking());
    // Its neighbour still moves.
    Drag(RowBar(0), QPoint(0, 30));
    // Row 0 had 100 and the bar went down by 30.
    EXPECT_EQ(RowHeight(0), 130);
}

TEST_F(HSplitterWndTest, TheFirstCrossingGrabsOnlyItsMovableBar) {
    Make(2, 2, {{150, 20}});
    const QPoint crossing(ColumnBar(0).x(), RowBar(0).y());
    frame->splitter.rowBarMovable[0] = 0;
    EXPECT_EQ(Hit(crossing), CSplitterWnd::hSplitterBar1);
    // The offset has both directions, so a row that moved along would show: the column goes from
    // 250 to 280, while the row stays at 150.
    Drag(crossing, QPoint(30, 30));
    EXPECT_EQ(ColumnWidth(0), 280) << "a pure column drag";
    EXPECT_EQ(RowHeight(0), 150);

    frame->splitter.rowBarMovable[0] = 1;
    frame->splitter.columnBarMovable[0] = 0;
    // The first drag moved the column bar, so the old crossing is no longer on it.
    const QPoint moved(ColumnBar(0).x(), RowBar(0).y());
    EXPECT_EQ(Hit(moved), CSplitterWnd::vSplitterBar1);
    frame->splitter.rowBarMovable[0] = 0;
    EXPECT_EQ(Hit(moved), CSplitterWnd::noHit);
}

TEST_F(HSplitterWndTest, AShrinkingRowGivesItsSpaceByPaneOrder) {
    Make(3, 1, {{120, 20}, {100, 20}});
    // The -1 ends the list and is not part of the order that GetPaneOrder returns.
    const int order[] = {1, 0, 2, -1};
    frame->splitter.SetPaneOrder(order);
    EXPECT_EQ(frame->splitter.GetPaneOrder(), (std::vector<int>{1, 0, 2}));
    const int last = RowHeight(2);
    Drag(RowBar(0), QPoint(0, -40));
    // Row 0 goes from 120 to 80, and the 40 go to row 1, the first in the order: 100 becomes 140.
    // The bottom row is untouched.
    EXPECT_EQ(Heights(), (std::vector<int>{80, 140, last})) << "row 1 takes what row 0 gave";
    Drag(RowBar(1), QPoint(0, -30));
    // Now row 1 shrinks from 140 to 110. Row 0 is next in the order but lies above the dragged
    // bar, so the 30 go to row 2.
    EXPECT_EQ(Heights(), (std::vector<int>{80, 110, last + 30})) << "row 0 never receives";
}

TEST_F(HSplitterWndTest, TheFirstReceiverNeedsAMovableUpperBar) {
    Make(4, 1, {{100, 20}, {80, 20}, {80, 20}});
    const int order[] = {1, 2, 3, -1};
    frame->splitter.SetPaneOrder(order);
    frame->splitter.rowBarMovable[0] = 0; // row 1 cannot receive; row 2 does
    const int last = RowHeight(3);
    Drag(RowBar(1), QPoint(0, -20));
    // Row 1 gives 20 and goes from 80 to 60; row 2 takes them and goes from 80 to 100. The bottom
    // row, last in the order, gets nothing.
    EXPECT_EQ(Heights(), (std::vector<int>{100, 60, 100, last}));
}

TEST_F(HSplitterWndTest, AGrowingRowTakesFromTheBottomRowFirst) {
    Make(3, 1, {{100, 20}, {100, 20}});
    const int last = RowHeight(2);
    Drag(RowBar(0), QPoint(0, 50));
    // The 50 come from the bottom row alone; row 1 keeps its 100 and only moves down.
    EXPECT_EQ(Heights(), (std::vector<int>{150, 100, last - 50}));

    // The bottom row gives no more than down to its minimum; the row above gives the rest.
    frame->splitter.SetRowInfo(2, 0, last - 60);
    Drag(RowBar(0), QPoint(0, 40));
    // The bottom row stands at last - 50 and may go down to last - 60, so it gives 10 of the 40.
    // Row 1 gives the other 30 and goes from 100 to 70.
    EXPECT_EQ(Heights(), (std::vector<int>{190, 70, last - 60}));
}

TEST_F(HSplitterWndTest, DroppedBelowItsMinimumARowHides) {
    Make(3, 1, {{100, 40}, {100, 20}});
    // 100 - 80 leaves 20, under the minimum of 40. The row then closes to 0 and does not stop at
    // 40.
    Drag(RowBar(0), QPoint(0, -80));
    EXPECT_EQ(RowHeight(0), 0);
}

} // namespace
