// Static splitters: sizes set by code, bars dragged with the mouse, a bar a
// derived splitter locks, and what the cells' views see.
#include "SampleFixture.h"

#include "platform/win/frames/CFrameWnd.h"
#include "platform/win/frames/CSplitterWnd.h"
#include "platform/win/frames/CView.h"
#include "platform/win/framework/CCreateContext.h"
#include "platform/win/testing/UserInput.h"

#include <QTest>
#include <QWidget>

#include <functional>

namespace {

// Exercises static splitters in a bare frame of plain views and, in the last test, in the sample
// application. Make builds the frame, whose OnCreateClient fills the splitter's cells; the tests
// then set sizes by code or send mouse events to the splitter's widget, and read the sizes back
// through GetColumnInfo and GetRowInfo. Sizes set by code are followed by RecalcLayout before they
// are checked. The pixel positions and expected widths rest on a 600 pixel wide client, margins of
// 2 and gaps of 7.
class PlainView : public CView {
    HS_DECLARE_DYNCREATE(PlainView)
};
HS_IMPLEMENT_DYNCREATE(PlainView, CView);

// A splitter whose column bar 0 and row bar 0 can be locked, as the
// program's own splitter does.
class LockingSplitter : public CSplitterWnd {
public:
    bool columnBarLocked = false;
    bool rowBarLocked = false;
    // Takes the base class's answer and removes the locked bars from it. hSplitterBar1 stands for
    // column bar 0 and vSplitterBar1 for row bar 0. At their crossing, one locked bar leaves the
    // other to be dragged: with only the row bar locked the result is hSplitterBar1, with only the
    // column bar locked it is vSplitterBar1, and with both locked it is noHit.
    int HitTest(CPoint pt) const override {
        int ht = CSplitterWnd::HitTest(pt);
        if (ht == splitterIntersection1)
            return rowBarLocked ? (columnBarLocked ? noHit : hSplitterBar1)
                                : (columnBarLocked ? vSplitterBar1 : ht);
        if ((ht == hSplitterBar1 && columnBarLocked) || (ht == vSplitterBar1 && rowBarLocked))
            return noHit;
        return ht;
    }
};

// A frame whose client is a rows x columns splitter of plain views.
class SplitFrame : public CFrameWnd {
public:
    SplitFrame(int rows, int cols) : m_rows(rows), m_cols(cols) {}
    // The splitter must exist before its cells can be filled, and a static splitter needs a view
    // in every cell. Returning FALSE makes the creation of the frame fail.
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* context) override {
        if (!splitter.CreateStatic(this, m_rows, m_cols))
            return FALSE;
        for (int r = 0; r < m_rows; ++r)
            for (int c = 0; c < m_cols; ++c)
                if (!splitter.CreateView(r, c, RUNTIME_CLASS(PlainView), CSize(100, 100), context))
                    return FALSE;
        return TRUE;
    }
    LockingSplitter splitter;

private:
    int m_rows, m_cols;
};

class SplitterTest : public WindowTest {
protected:
    void TearDown() override {
        // frame stays null in a test that never calls Make, such as the nesting test below.
        if (frame && frame->m_hWnd)
            frame->DestroyWindow();
        WindowTest::TearDown();
    }
    void Make(int rows, int cols) {
        frame = new SplitFrame(rows, cols); // a frame deletes itself with its window
        ASSERT_TRUE(frame->Create(nullptr, "Split", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400)));
        frame->ShowWindow(SW_SHOW);
        frame->RecalcLayout();
    }
    int ColumnWidth(int col) const {
        int cur = 0, min = 0;
        frame->splitter.GetColumnInfo(col, cur, min);
        return cur;
    }
    int RowHeight(int row) const {
        int cur = 0, min = 0;
        frame->splitter.GetRowInfo(row, cur, min);
        return cur;
    }
    QWidget* SplitterWidget() const { return frame->splitter.GetWidget(); }
    // Presses at one point of the splitter, moves and releases at another.
    void Drag(QPoint from, QPoint to) {
        QWidget* w = SplitterWidget();
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
        // The move goes through the midpoint first, so the splitter sees a drag under way before
        // it reaches the end point.
        QTest::mouseMove(w, (from + to) / 2);
        QTest::mouseMove(w, to);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
        UserInput::ProcessEvents();
    }
    // QRect::right() is the pane's last pixel, so the 7 pixel gap covers right + 1 to right + 7
    // and right + 4 is its middle. A first column 200 wide starts at 2 and ends at 201, which puts
    // the bar's point at 205.
    QPoint ColumnBar(int bar) const {
        QRect r = frame->splitter.GetPane(0, bar)->GetWidget()->geometry();
        return QPoint(r.right() + 4, r.center().y());
    }
    QPoint RowBar(int bar) const {
        QRect r = frame->splitter.GetPane(bar, 0)->GetWidget()->geometry();
        return QPoint(r.center().x(), r.bottom() + 4);
    }

    SplitFrame* frame = nullptr;
};

TEST_F(SplitterTest, SizesSetByCodeAreReadBackAndTheLastColumnTakesTheRest) {
    Make(1, 3);
    CRect client;
    frame->splitter.GetClientRect(&client);
    ASSERT_EQ(client.Width(), 600);
    struct Case {
        int ideal0, min0, ideal1, min1;
        int want0, want1, want2;
    };
    // Margins of 2 on each side and two gaps of 7: 582 pixels for the panes.
    const Case cases[] = {
        {150, 10, 200, 10, 150, 200, 232},
        {150, 10, 5, 10, 150, 0, 432}, // below its minimum a column hides
        {500, 0, 200, 0, 500, 89, 0},  // what does not fit is cut, the rest gets nothing
        {0, 0, 0, 0, 0, 0, 582},
    };
    // The cases share one splitter, so each sets both columns anew. In the first, 582 - 150 - 200
    // leaves 232 for the last column. In the third, 500 leaves 82, and the second column gets 89
    // because the 7 pixel gap before the empty last column falls to it as well.
    for (const Case& c : cases) {
        frame->splitter.SetColumnInfo(0, c.ideal0, c.min0);
        frame->splitter.SetColumnInfo(1, c.ideal1, c.min1);
        frame->splitter.RecalcLayout();
        EXPECT_EQ(ColumnWidth(0), c.want0) << c.ideal0;
        EXPECT_EQ(ColumnWidth(1), c.want1) << c.ideal0;
        EXPECT_EQ(ColumnWidth(2), c.want2) << c.ideal0;
        for (int col = 0; col < 3; ++col) {
            CRect view;
            frame->splitter.GetPane(0, col)->GetClientRect(&view);
            EXPECT_EQ(view.Width(), ColumnWidth(col)) << col;
            // The client is 400 high, less a margin of 2 above and below.
            EXPECT_EQ(view.Height(), 396);
        }
    }
    int cur = 0, min = 0;
    frame->splitter.GetColumnInfo(0, cur, min);
    EXPECT_EQ(min, 0);
}

TEST_F(SplitterTest, DraggingABarResizesItsColumnUnlessTheBarIsLocked) {
    Make(1, 2);
    frame->splitter.SetColumnInfo(0, 200, 50);
    frame->splitter.RecalcLayout();
    QPoint bar = ColumnBar(0);
    EXPECT_EQ(frame->splitter.HitTest(CPoint(bar.x(), bar.y())), CSplitterWnd::hSplitterBar1);
    // Only the horizontal part counts for a column bar: 200 + 60 gives 260, and the 25 downwards
    // changes nothing.
    Drag(bar, bar + QPoint(60, 25));
    EXPECT_EQ(ColumnWidth(0), 260);
    EXPECT_EQ(ColumnWidth(1), 600 - 4 - 7 - 260);
    EXPECT_FALSE(frame->splitter.IsTracking());

    frame->splitter.columnBarLocked = true;
    // The drag moved the bar, so its position has to be read again.
    bar = ColumnBar(0);
    EXPECT_EQ(frame->splitter.HitTest(CPoint(bar.x(), bar.y())), CSplitterWnd::noHit);
    Drag(bar, bar - QPoint(100, 0));
    EXPECT_EQ(ColumnWidth(0), 260);

    // Dropped below the column's minimum, the column hides.
    frame->splitter.columnBarLocked = false;
    // The locked drag moved nothing, so bar still holds at x = 265. Going to 20 is 245 to the
    // left, which would leave 15 pixels, less than the minimum of 50.
    Drag(bar, QPoint(20, bar.y()));
    EXPECT_EQ(ColumnWidth(0), 0);
}

TEST_F(SplitterTest, ALockedRowBarTurnsACrossingIntoAColumnDrag) {
    Make(2, 2);
    frame->splitter.SetRowInfo(0, 150, 20);
    frame->splitter.SetColumnInfo(0, 250, 20);
    frame->splitter.RecalcLayout();
    QPoint crossing(ColumnBar(0).x(), RowBar(0).y());
    EXPECT_EQ(frame->splitter.HitTest(CPoint(crossing.x(), crossing.y())),
              CSplitterWnd::splitterIntersection1);
    // With neither bar locked a crossing moves both: the column goes from 250 to 280 and the row
    // from 150 to 180.
    Drag(crossing, crossing + QPoint(30, 30));
    EXPECT_EQ(ColumnWidth(0), 280);
    EXPECT_EQ(RowHeight(0), 180);

    frame->splitter.rowBarLocked = true;
    // The same way back now moves only the column, as the hit test reports the crossing as the
    // column bar.
    Drag(crossing + QPoint(30, 30), crossing);
    EXPECT_EQ(ColumnWidth(0), 250);
    EXPECT_EQ(RowHeight(0), 180);
}

TEST_F(SplitterTest, SplittersNestInCellsAndEachCellsViewHostsAPaneThatFollowsIt) {
    SampleApp app(false);
    TempDir dir;
    app.m_pszProfileName = dir.File("sample.ini");
    ASSERT_TRUE(app.InitInstance());
    SampleFrame* sample = app.Frame();
    CSplitterWnd& middle = sample->Row(1);
    // The inner splitter is itself a pane of the outer one: it has the outer splitter as its
    // parent and carries the id of cell (1, 0).
    EXPECT_EQ(middle.GetParent(), &sample->Outer());
    EXPECT_EQ(middle.GetDlgCtrlID(), sample->Outer().IdFromRowCol(1, 0));
    // Cells are numbered row by row, two to a row, so row 1, column 1 is cell 3.
    EXPECT_EQ(middle.GetPane(0, 1), sample->Cell(3));
    int row = -1, col = -1;
    EXPECT_TRUE(middle.IsChildPane(sample->Cell(3), &row, &col));
    EXPECT_EQ(col, 1);

    middle.SetColumnInfo(0, 333, 0);
    middle.RecalcLayout();
    CRect pane;
    sample->Cell(2)->GetPane()->GetClientRect(&pane);
    EXPECT_EQ(pane.Width(), 333);
    sample->Outer().SetRowInfo(1, 140, 0);
    sample->Outer().RecalcLayout();
    sample->Cell(3)->GetPane()->GetClientRect(&pane);
    EXPECT_EQ(pane.Height(), 140 - 4); // the row's splitter keeps its own margins
    // TearDown knows only the frame made by Make, so this window is destroyed here, while app and
    // dir still exist.
    sample->DestroyWindow();
}

} // namespace
