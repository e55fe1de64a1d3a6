// Dragging selected rows from one grid onto another.
#include "RecordingListener.h"
#include "platform/grid/FlexGrid.h"
#include "platform/win/testing/GuiTestApp.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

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
        // Rows 4 and 6 selected, as a Ctrl click leaves them.
        source->Select(4, 0);
        QTest::mouseClick(source->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          source->CellRect(6, 0).center());
        ASSERT_EQ(source->SelectedRows(), 2);
        // The screen starts the drag when column 0 of a selected row is pressed.
        sourceEvents.onMouseDown = [this] {
            if (source->MouseCol() == 0 && source->IsSelected(source->MouseRow()))
                source->OLEDrag();
        };
        sourceEvents.events.clear();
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

// A press on a selected row that the mouse leaves less than the drag
// distance before the release is a click on the cell: nothing is dropped,
// not even onto the rows themselves.
TEST_F(FlexGridDragTest, AReleaseNearThePressIsAClickNotADrop) {
    const QPoint pressed = source->CellRect(4, 0).center();
    const QPoint near = pressed + QPoint(QApplication::startDragDistance() / 2, 0);
    QTest::mousePress(source->viewport(), Qt::LeftButton, {}, pressed);
    QTest::mouseMove(source->viewport(), near);
    QTest::mouseRelease(source->viewport(), Qt::LeftButton, {}, near);
    EXPECT_EQ(std::count(sourceEvents.events.begin(), sourceEvents.events.end(), "DragDrop"), 0);
    EXPECT_EQ(sourceEvents.completedEffect, 0);
    EXPECT_EQ(sourceEvents.events.back(), "Click");
    EXPECT_EQ(source->Row(), 4);
    EXPECT_TRUE(targetEvents.events.empty());
}

TEST_F(FlexGridDragTest, EscapeCancelsTheDrag) {
    QTest::mousePress(source->viewport(), Qt::LeftButton, {}, source->CellRect(4, 0).center());
    QTest::keyClick(source, Qt::Key_Escape);
    EXPECT_EQ(sourceEvents.completedEffect, 0);
    QTest::mouseRelease(source->viewport(), Qt::LeftButton, {}, source->CellRect(4, 0).center());
    EXPECT_TRUE(targetEvents.events.empty());
}

} // namespace
