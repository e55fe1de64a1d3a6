// Dragging selected rows from one grid onto another.
#include "RecordingListener.h"
#include "platform/grid/FlexGrid.h"
#include "platform/win/testing/GuiTestApp.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Events = std::vector<std::string>;

class FlexGridDragTest : public ::testing::Test {
protected:
    GuiTestAppGuard app;
    void SetUp() override {
        auto* layout = new QHBoxLayout(&window);
        source = new FlexGrid;
        target = new FlexGrid;
        layout->addWidget(source);
        layout->addWidget(target);
        for (FlexGrid* grid : {source, target}) {
            grid->SetCols(3);
            grid->SetRows(20);
            grid->SetFixedRows(2);
            grid->SetFixedCols(0);
        }
        source->SetSelectionMode(FlexGrid::SelectionMode::ListBox);
        source->SetListener(&sourceEvents);
        target->SetListener(&targetEvents);
        window.resize(700, 400);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        SelectRows4And6();
        // The screen starts the drag when column 0 of a selected row is pressed.
        sourceEvents.onMouseDown = [this] {
            if (source->MouseCol() == 0 && source->IsSelected(source->MouseRow()))
                source->OLEDrag();
        };
        sourceEvents.events.clear();
    }

    // Rows 4 and 6 selected, as a Ctrl click leaves them; the current cell (6, 0).
    void SelectRows4And6() {
        source->Select(4, 0);
        QTest::mouseClick(source->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          source->CellRect(6, 0).center());
        ASSERT_EQ(source->SelectedRows(), 2);
    }

    // Presses on a selected row of the source and releases over the target's cell.
    void DragTo(int row, int col) {
        const QPoint start = source->CellRect(4, 0).center();
        QTest::mousePress(source->viewport(), Qt::LeftButton, {}, start);
        const QPoint drop = target->viewport()->mapTo(&window, target->CellRect(row, col).center());
        const QPoint inSource = source->viewport()->mapFrom(&window, drop);
        QTest::mouseMove(source->viewport(), inSource);
        QTest::mouseRelease(source->viewport(), Qt::LeftButton, {}, inSource);
    }

    QWidget window;
    FlexGrid* source = nullptr;
    FlexGrid* target = nullptr;
    RecordingListener sourceEvents;
    RecordingListener targetEvents;
};

TEST_F(FlexGridDragTest, TwoSelectedRowsReachTheDropHandlerOfTheOtherGrid) {
    DragTo(9, 1);
    EXPECT_EQ(targetEvents.events, (Events{"DragDrop"}));
    EXPECT_EQ(targetEvents.dropped.source, source);
    EXPECT_EQ(targetEvents.dropped.rows, (std::vector<int>{4, 6}));
    EXPECT_EQ(target->MouseRow(), 9);
    EXPECT_EQ(target->MouseCol(), 1);
    EXPECT_EQ(sourceEvents.events, (Events{"MouseDown 1", "StartDrag 2", "CompleteDrag 3"}));
    EXPECT_EQ(source->SelectedRows(), 2) << "the press that started the drag keeps the selection";
}

TEST_F(FlexGridDragTest, RefusedDropCompletesWithNoEffect) {
    targetEvents.dropEffect = 0;
    DragTo(9, 1);
    EXPECT_EQ(sourceEvents.completedEffect, 0);
}

// A press that arms a drag and is released before the mouse moved the drag
// distance, or whose drag the screen refuses, is a click on its cell.
TEST_F(FlexGridDragTest, APressThatDoesNotBecomeADragIsAClick) {
    const Events click{"MouseDown 1", "RowColChange", "SelChange", "AfterSelChange 6,0 4,0", "Click"};
    const struct {
        const char* what;
        QPoint moved; // with the button held, before the release
        std::int32_t effects;
        Events events;
    } cases[] = {
        {"released where pressed", {0, 0}, -1, click},
        {"moved less than the drag distance", {2, 1}, -1, click},
        {"drag refused",
         {QApplication::startDragDistance() + 1, 0},
         0,
         {"MouseDown 1", "StartDrag 2", "RowColChange", "SelChange", "AfterSelChange 6,0 4,0", "Click"}},
    };
    ASSERT_EQ(std::size(cases), 3u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SelectRows4And6();
        sourceEvents.events.clear();
        sourceEvents.dragEffects = c.effects;
        const QPoint start = source->CellRect(4, 0).center();
        QTest::mouseMove(source->viewport(), start);
        QTest::mousePress(source->viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(source->viewport(), start + c.moved);
        QTest::mouseRelease(source->viewport(), Qt::LeftButton, {}, start + c.moved);
        EXPECT_EQ(sourceEvents.events, c.events);
        EXPECT_EQ(source->Row(), 4);
        EXPECT_EQ(source->Col(), 0);
        EXPECT_EQ(source->SelectedRows(), 1);
        EXPECT_TRUE(targetEvents.events.empty());
    }
}

TEST_F(FlexGridDragTest, EscapeCancelsTheDrag) {
    const QPoint start = source->CellRect(4, 0).center();
    QTest::mousePress(source->viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(source->viewport(), start + QPoint(0, 2 * QApplication::startDragDistance()));
    ASSERT_EQ(sourceEvents.events, (Events{"MouseDown 1", "StartDrag 2"}));
    QTest::keyClick(source, Qt::Key_Escape);
    EXPECT_EQ(sourceEvents.completedEffect, 0);
    QTest::mouseRelease(source->viewport(), Qt::LeftButton, {}, source->CellRect(4, 0).center());
    EXPECT_TRUE(targetEvents.events.empty());
}

} // namespace
