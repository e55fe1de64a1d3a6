// Grid events reach the screen's handlers with their arguments in the
// program's types, and the handlers' answers reach the grid.
#include "ui/grid/GridEventHost.h"
#include "platform/grid/FlexGrid.h"
#include "platform/win/testing/WindowTest.h"
#include "ui/grid/GridEventBridge.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using LONG = std::int32_t;
using BOOL = int;

// A host without any window: the handler map is all the bridge needs. The handlers log what they
// receive, and they answer by writing through the pointers they are given.
class Screen : public GridEventHost {
public:
    Screen() {
        ON_EVENT(1063, kGridEventBeforeEdit, &Screen::OnBeforeEdit);
        ON_EVENT(1063, kGridEventKeyPressEdit, &Screen::OnKeyPressEdit);
        ON_EVENT(1063, kGridEventAfterEdit, &Screen::OnAfterEdit);
        ON_EVENT(1063, kGridEventEditorCreated, &Screen::OnEditorCreated);
        ON_EVENT_RANGE(1013, 1015, kGridEventAfterEdit, &Screen::OnRangeAfterEdit);
        ON_EVENT(1013, kGridEventMouseDown, &Screen::OnMouseDown);
    }
    std::vector<std::string> calls;
    bool refuse = false;

    // The flag arrives as 0, so an edit is allowed unless the handler writes to it.
    void OnBeforeEdit(LONG row, LONG col, BOOL* cancel) {
        calls.push_back("before " + std::to_string(row) + "," + std::to_string(col) +
                        " cancel=" + std::to_string(*cancel));
        if (refuse)
            *cancel = 1;
    }
    // Changing the key in place changes what the editor receives. Other keys pass as they are, so
    // typing "ab" gives "Ab".
    void OnKeyPressEdit(LONG, LONG, short* key) {
        if (*key == 'a')
            *key = 'A';
    }
    void OnAfterEdit(LONG row, LONG col) {
        calls.push_back("after " + std::to_string(row) + "," + std::to_string(col));
    }
    void OnEditorCreated(LONG, LONG, QWidget* editor, BOOL isList) {
        calls.push_back(std::string("editor ") + (editor != nullptr ? "set" : "none") +
                        " list=" + std::to_string(isList != 0));
    }
    void OnRangeAfterEdit(unsigned int id, LONG row, LONG col) {
        calls.push_back("range " + std::to_string(id) + " " + std::to_string(row) + "," +
                        std::to_string(col));
    }
    // Cancels each click it gets, which keeps the grid from moving its current cell.
    void OnMouseDown(short button, short shift, float x, float y, BOOL* cancel) {
        calls.push_back("mouse " + std::to_string(button) + " x>0=" + std::to_string(x > 0));
        *cancel = 1;
    }
};

class GridEventHostTest : public WindowTest {
protected:
    Screen screen;
    FlexGrid grid;
    // The bridge is given a control id and a function that returns the host, not the host itself,
    // so a test can also supply none.
    GridEventBridge bridge{1063, [this] { return &screen; }};

    void SetUp() override {
        grid.SetListener(&bridge);
        grid.SetCols(4);
        grid.SetRows(6);
        grid.resize(400, 300);
        grid.show();
        // Makes (2,1) the current cell, the one that EditCell opens and that the logged events
        // name.
        grid.Select(2, 1);
    }
};

TEST_F(GridEventHostTest, EditEventsReachTypedHandlersAndAnswersComeBack) {
    grid.EditCell();
    auto* editor = qobject_cast<QLineEdit*>(grid.EditWindow());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "ab");
    EXPECT_EQ(editor->text(), "Ab");
    QTest::keyClick(editor, Qt::Key_Return);
    // The key handler logs nothing, so its effect shows only in the editor's text above.
    EXPECT_EQ(screen.calls,
              (std::vector<std::string>{"before 2,1 cancel=0", "editor set list=0", "after 2,1"}));

    // With the flag set by the handler, the second EditCell must end before an editor is made.
    screen.refuse = true;
    grid.EditCell();
    EXPECT_EQ(grid.EditWindow(), nullptr);
}

TEST_F(GridEventHostTest, RangeHandlersReceiveTheControlIdAndUnhandledEventsPass) {
    // The same grid now reports as 1014. The id a handler sees comes from the bridge, so no second
    // control is needed.
    GridEventBridge second(1014, [this] { return &screen; });
    grid.SetListener(&second);
    grid.SetTextMatrix(2, 1, "x");
    grid.EditCell(); // no BeforeEdit handler for 1014: the edit opens
    ASSERT_NE(grid.EditWindow(), nullptr);
    QTest::keyClicks(grid.EditWindow(), "y");
    grid.EndEdit(false);
    // Only the range handler is registered for 1014, so the events before it leave no entry and do
    // not stop the edit.
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"range 1014 2,1"}));
}

TEST_F(GridEventHostTest, CancelledMouseDownLeavesTheCurrentCell) {
    GridEventBridge first(1013, [this] { return &screen; });
    grid.SetListener(&first);
    // Clicks cell (4,2), away from the current one. Row 2 is still current afterwards only because
    // the handler cancelled the click.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(4, 2).center());
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"mouse 1 x>0=1"}));
    EXPECT_EQ(grid.Row(), 2);
}

TEST_F(GridEventHostTest, NoHostMeansNoHandler) {
    // With a null host no handler can answer, and the grid goes on as if nobody had objected.
    GridEventBridge orphan(1063, [] { return nullptr; });
    grid.SetListener(&orphan);
    grid.EditCell();
    EXPECT_NE(grid.EditWindow(), nullptr);
}

} // namespace
