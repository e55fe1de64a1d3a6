// The order of events when an edit starts and ends by keys and clicks.
#include "RecordingListener.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/VirtualKey.h"
#include "platform/win/testing/GuiTestApp.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using Events = std::vector<std::string>;

// Puts a grid of twelve rows, two of them fixed, above a line edit that can take the focus. Column
// 1 of rows 2 to 11 holds "old2" to "old11", and a test starts with the grid focused on cell 3,1
// and no events recorded. Where a test compares the whole event list, an extra, missing or
// misplaced event fails it.
class FlexGridEditTest : public ::testing::Test {
protected:
    // Declared before the window, so it is built first and destroyed last: a QWidget may not exist
    // without its application object.
    GuiTestAppGuard app;
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        grid = new FlexGrid;
        other = new QLineEdit;
        layout->addWidget(grid);
        layout->addWidget(other);
        grid->SetCols(6);
        grid->SetRows(12);
        grid->SetFixedRows(2);
        grid->SetFixedCols(0);
        for (int row = 2; row < 12; ++row)
            grid->SetTextMatrix(row, 1, "old" + std::to_string(row));
        grid->SetListener(&listener);
        listener.grid = grid;
        window.resize(500, 400);
        window.show();
        // The tests depend on focus and mouse input, which need a window that is really on the
        // screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        grid->Select(3, 1);
        grid->setFocus();
        // Forgets what the setup itself raised, so that a test sees only its own events.
        listener.events.clear();
    }

    // Opens the editor on row 3, column 1 and forgets the opening events.
    QLineEdit* OpenEditor() {
        grid->EditCell();
        // Null when no editor opened or when the cell opened a combo box instead.
        auto* editor = qobject_cast<QLineEdit*>(grid->EditWindow());
        listener.events.clear();
        return editor;
    }

    // The point is in viewport coordinates, so clicks on it go to grid->viewport() and not to the
    // grid.
    QPoint CellCenter(int row, int col) { return grid->CellRect(row, col).center(); }

    QWidget window;
    // Owned by the window through the layout, as is the line edit; the tests hold plain pointers.
    FlexGrid* grid = nullptr;
    QLineEdit* other = nullptr;
    RecordingListener listener;
};

// The old text opens fully selected, so typing replaces it. Other tests rely on this: typing "new"
// over "old3" gives "new", not "old3new".
TEST_F(FlexGridEditTest, EditStartsWithBeforeStartAndCreated) {
    grid->EditCell();
    EXPECT_EQ(listener.events, (Events{"BeforeEdit 3,1", "StartEdit 3,1", "EditorCreated 3,1 text"}));
    auto* editor = qobject_cast<QLineEdit*>(grid->EditWindow());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "old3");
    EXPECT_EQ(editor->selectedText(), "old3");
}

// The two events can each refuse the edit. A refusal in BeforeEdit keeps StartEdit from being
// raised, and one in StartEdit comes before EditorCreated. The list is not cleared between the two
// attempts, so the second is judged by its last event.
TEST_F(FlexGridEditTest, CancelInBeforeOrStartEditOpensNoEditor) {
    listener.cancelBeforeEdit = true;
    grid->EditCell();
    EXPECT_EQ(listener.events, (Events{"BeforeEdit 3,1"}));
    listener.cancelBeforeEdit = false;
    listener.cancelStartEdit = true;
    grid->EditCell();
    EXPECT_EQ(grid->EditWindow(), nullptr);
    EXPECT_EQ(listener.events.back(), "StartEdit 3,1");
}

// Enter passes both key handlers as 13 before the text is validated and stored. The editor is
// still reported during AfterEdit and gone once the key is done, and the current row stays at 3.
TEST_F(FlexGridEditTest, EnterStoresTheTextWithTheEditorStillReported) {
    QLineEdit* editor = OpenEditor();
    QTest::keyClicks(editor, "new");
    listener.events.clear();
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(listener.events,
              (Events{"KeyDownEdit 13", "KeyPressEdit 13", "ValidateEdit 3,1", "AfterEdit 3,1"}));
    EXPECT_TRUE(listener.editorWasOpenInAfterEdit);
    EXPECT_EQ(grid->EditWindow(), nullptr);
    EXPECT_EQ(grid->TextMatrix(3, 1), "new");
    EXPECT_EQ(grid->Row(), 3);
}

// A screen that types down a column moves the current row from AfterEdit,
// while the editor is still reported; text set by code raises no edit event.
TEST_F(FlexGridEditTest, ARowSetInAfterEditMovesAtOnceAndCodeTextsRaiseNoEdit) {
    // Runs inside AfterEdit, so the selection events from 3,1 to 4,1 come after that event and not
    // before it.
    listener.onAfterEdit = [this] { grid->SetRow(grid->Row() + 1); };
    QLineEdit* editor = OpenEditor();
    QTest::keyClicks(editor, "n");
    listener.events.clear();
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(listener.events,
              (Events{"KeyDownEdit 13", "KeyPressEdit 13", "ValidateEdit 3,1", "AfterEdit 3,1",
                      "RowColChange", "SelChange", "AfterSelChange 3,1 4,1"}));
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(grid->EditWindow(), nullptr);
    // The closing editor gives the focus back to the grid, so that typing can go on in the new
    // row.
    EXPECT_TRUE(grid->hasFocus());

    listener.events.clear();
    grid->SetTextMatrix(4, 1, "set");
    EXPECT_TRUE(listener.events.empty());
}

// Tab reaches both key handlers as 9. It leaves the grid instead of moving to the next cell, hence
// no RowColChange in the list.
TEST_F(FlexGridEditTest, TabStoresAndMovesTheFocusOn) {
    QLineEdit* editor = OpenEditor();
    QTest::keyClicks(editor, "t");
    listener.events.clear();
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(listener.events,
              (Events{"KeyDownEdit 9", "KeyPressEdit 9", "ValidateEdit 3,1", "AfterEdit 3,1"}));
    EXPECT_EQ(grid->TextMatrix(3, 1), "t");
    EXPECT_TRUE(other->hasFocus());
}

// The key handlers still hear Escape, as 27, but the typed "zz" is thrown away.
TEST_F(FlexGridEditTest, EscapeDiscardsWithoutValidateOrAfterEdit) {
    QLineEdit* editor = OpenEditor();
    QTest::keyClicks(editor, "zz");
    listener.events.clear();
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(listener.events, (Events{"KeyDownEdit 27", "KeyPressEdit 27"}));
    EXPECT_EQ(grid->EditWindow(), nullptr);
    EXPECT_EQ(grid->TextMatrix(3, 1), "old3");
}

// The text is stored for cell 3,1 before the press moves the current cell to 5,2. In the other
// order an AfterEdit handler would find the wrong cell current.
TEST_F(FlexGridEditTest, ClickElsewhereEndsTheEditBeforeTheClick) {
    QLineEdit* editor = OpenEditor();
    QTest::keyClicks(editor, "c");
    listener.events.clear();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCenter(5, 2));
    EXPECT_EQ(listener.events, (Events{"ValidateEdit 3,1", "AfterEdit 3,1", "MouseDown 1", "RowColChange",
                                       "SelChange", "AfterSelChange 3,1 5,2", "Click"}));
    EXPECT_EQ(grid->TextMatrix(3, 1), "c");
    EXPECT_EQ(grid->Row(), 5);
    EXPECT_EQ(grid->Col(), 2);
}

// The focus changes within the setFocus call, so the events are checked at once, without running
// the event loop.
TEST_F(FlexGridEditTest, FocusToAnotherControlStoresTheEdit) {
    QLineEdit* editor = OpenEditor();
    QTest::keyClicks(editor, "f");
    listener.events.clear();
    other->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(listener.events, (Events{"ValidateEdit 3,1", "AfterEdit 3,1"}));
    EXPECT_EQ(grid->TextMatrix(3, 1), "f");
}

// F4 is key code 115 and makes no character, so no KeyPressEdit follows, and on its own it leaves
// the editor open. The second half ends the edit from inside the key handler, which the grid must
// withstand while it is still handling that key. EndEdit(false) stores the text.
TEST_F(FlexGridEditTest, F4GoesToKeyDownOnlyAndEndEditStoresIt) {
    QLineEdit* editor = OpenEditor();
    QTest::keyClicks(editor, "g");
    listener.events.clear();
    QTest::keyClick(editor, Qt::Key_F4);
    EXPECT_EQ(listener.events, (Events{"KeyDownEdit 115"}));
    EXPECT_NE(grid->EditWindow(), nullptr);
    // A screen that switches the group on F4 first ends the edit.
    listener.onKeyDownEdit = [&](short& key) {
        if (key == VK_F4)
            grid->EndEdit(false);
    };
    listener.events.clear();
    QTest::keyClick(editor, Qt::Key_F4);
    EXPECT_EQ(listener.events, (Events{"KeyDownEdit 115", "ValidateEdit 3,1", "AfterEdit 3,1"}));
    EXPECT_EQ(grid->TextMatrix(3, 1), "g");
}

// A refused text stays in the editor while the cell keeps "old3".
TEST_F(FlexGridEditTest, CancelInValidateKeepsTheEditorOpen) {
    QLineEdit* editor = OpenEditor();
    QTest::keyClicks(editor, "bad");
    listener.cancelValidate = true;
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid->EditWindow(), editor);
    EXPECT_EQ(editor->text(), "bad");
    EXPECT_EQ(grid->TextMatrix(3, 1), "old3");
    // A click elsewhere is refused as well: the editor keeps the focus.
    listener.events.clear();
    // The refusal also stops the click itself: there is no MouseDown, and the current row stays at
    // 3.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCenter(6, 2));
    EXPECT_EQ(listener.events, (Events{"ValidateEdit 3,1"}));
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_TRUE(editor->hasFocus());
    // The same editor is still usable, and the text it kept is stored once validation lets it
    // through.
    listener.cancelValidate = false;
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid->TextMatrix(3, 1), "bad");
}

// The handler gets the key by reference, and the editor receives what it leaves there; 0 drops the
// character. So "ab9a" arrives as "AbA".
TEST_F(FlexGridEditTest, KeyPressHandlerReplacesAndDropsCharacters) {
    listener.onKeyPressEdit = [](short& key) {
        if (key == 'a')
            key = 'A';
        else if (key == '9')
            key = 0;
    };
    QLineEdit* editor = OpenEditor();
    QTest::keyClicks(editor, "ab9a");
    EXPECT_EQ(editor->text(), "AbA");
}

// A key set to 0 on key down goes no further: no KeyPressEdit, no validation, and the editor stays
// open.
TEST_F(FlexGridEditTest, KeyDownHandlerCanDropAKey) {
    listener.onKeyDownEdit = [](short& key) {
        if (key == VK_RETURN)
            key = 0;
    };
    QLineEdit* editor = OpenEditor();
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(listener.events, (Events{"KeyDownEdit 13"}));
    EXPECT_NE(grid->EditWindow(), nullptr);
}

// Without Shift the key gives 'x', code 120. The grid hears it first, then the editor opens and
// the same character passes through KeyPressEdit, so a filter there also covers the first one. The
// text is "x", not "old3x".
TEST_F(FlexGridEditTest, TypingOnTheGridStartsAnEditWithTheCharacter) {
    QTest::keyClick(grid, Qt::Key_X);
    EXPECT_EQ(listener.events, (Events{"KeyPress 120", "BeforeEdit 3,1", "StartEdit 3,1",
                                       "EditorCreated 3,1 text", "KeyPressEdit 120"}));
    auto* editor = qobject_cast<QLineEdit*>(grid->EditWindow());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "x");
}

// The settings are made before the editor exists and must be kept for it. The limit cuts "ABCDEFG"
// to four characters, all of them selected, so typing "123456" replaces them and stops at "1234".
TEST_F(FlexGridEditTest, SettingsMadeInStartEditApplyToTheEditor) {
    listener.onStartEdit = [&] {
        grid->SetComboList("");
        grid->SetEditMaxLength(4);
        grid->SetEditSelStart(0);
        grid->SetEditSelLength(4);
    };
    grid->SetTextMatrix(3, 1, "ABCDEFG");
    grid->EditCell();
    auto* editor = qobject_cast<QLineEdit*>(grid->EditWindow());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->maxLength(), 4);
    EXPECT_EQ(editor->selectionStart(), 0);
    EXPECT_EQ(editor->selectionLength(), 4);
    QTest::keyClicks(editor, "123456");
    EXPECT_EQ(editor->text(), "1234");
}

TEST_F(FlexGridEditTest, ChoosingFromTheDropDownListStoresTheItem) {
    listener.onStartEdit = [&] { grid->SetComboList("Open|TH|Nom|TI"); };
    grid->SetTextMatrix(3, 1, "TH");
    grid->EditCell();
    auto* list = qobject_cast<QComboBox*>(grid->EditWindow());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(listener.events.back(), "EditorCreated 3,1 list");
    EXPECT_EQ(list->currentText(), "TH");
    listener.events.clear();
    list->setCurrentIndex(3);
    // Qt emits activated for a user's choice but not for setCurrentIndex, so the test emits it
    // itself. Counted from 0, item 3 is "TI".
    emit list->activated(3);
    EXPECT_EQ(listener.events, (Events{"ValidateEdit 3,1", "AfterEdit 3,1"}));
    EXPECT_EQ(grid->TextMatrix(3, 1), "TI");
}

// F4 drops the list down; the drop-down taking the focus keeps the edit
// open, and the item taken there with Enter is stored.
TEST_F(FlexGridEditTest, TheDroppedDownListKeepsTheEditUntilAnItemIsTaken) {
    listener.onStartEdit = [&] { grid->SetComboList("Open|TH|Nom|TI"); };
    grid->EditCell();
    auto* list = qobject_cast<QComboBox*>(grid->EditWindow());
    ASSERT_NE(list, nullptr);
    listener.events.clear();
    QTest::keyClick(list, Qt::Key_F4);
    // The drop-down may appear a little after the key, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->view()->isVisible(); }));
    EXPECT_EQ(grid->EditWindow(), list) << "the edit goes on in the drop-down";
    QAbstractItemView* view = list->view();
    // Starts on item 1, "TH"; Down moves to item 2, "Nom", and Enter takes that one.
    view->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }));
    EXPECT_EQ(grid->TextMatrix(3, 1), "Nom");
    EXPECT_EQ(grid->EditWindow(), nullptr);
}

// In a column narrower than its labels the opened list still shows them whole.
TEST_F(FlexGridEditTest, TheDropDownListOfANarrowColumnIsAsWideAsItsLongestLabel) {
    // Column widths count fifteen units to the pixel, so this passes 300.
    grid->SetColWidth(1, 20 * 15); // 20 pixels
    listener.onStartEdit = [&] { grid->SetComboList("-|Ineligible|Eligible|Preferred"); };
    grid->EditCell();
    auto* list = qobject_cast<QComboBox*>(grid->EditWindow());
    ASSERT_NE(list, nullptr);
    // Measured in the list's own font, so the comparison holds with whatever font the test machine
    // has.
    const QFontMetrics metrics(list->font());
    EXPECT_GT(list->view()->minimumWidth(), metrics.horizontalAdvance("Ineligible"));
    EXPECT_LT(list->width(), metrics.horizontalAdvance("Ineligible")) << "the cell itself stays narrow";
}

// The list is read after the grid is enabled again, which shows that enabling adds no event and
// does not reopen the editor.
TEST_F(FlexGridEditTest, DisablingTheGridEndsTheEdit) {
    QLineEdit* editor = OpenEditor();
    QTest::keyClicks(editor, "d");
    listener.events.clear();
    grid->setEnabled(false);
    grid->setEnabled(true);
    EXPECT_EQ(listener.events, (Events{"ValidateEdit 3,1", "AfterEdit 3,1"}));
    EXPECT_EQ(grid->TextMatrix(3, 1), "d");
    EXPECT_EQ(grid->EditWindow(), nullptr);
}

// The arrow is key code 40 and makes no character, so KeyPressEdit is missing here. The text is
// stored in row 3 before the current row becomes 4.
TEST_F(FlexGridEditTest, DownArrowStoresAndMovesToTheNextRow) {
    QLineEdit* editor = OpenEditor();
    QTest::keyClicks(editor, "v");
    listener.events.clear();
    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_EQ(listener.events, (Events{"KeyDownEdit 40", "ValidateEdit 3,1", "AfterEdit 3,1", "RowColChange",
                                       "SelChange", "AfterSelChange 3,1 4,1"}));
    EXPECT_EQ(grid->TextMatrix(3, 1), "v");
}

// SetRow ends the edit before it moves, so "r" lands in row 3, where it was typed, and not in row
// 7.
TEST_F(FlexGridEditTest, RowChangedByCodeStoresTheEdit) {
    QLineEdit* editor = OpenEditor();
    QTest::keyClicks(editor, "r");
    listener.events.clear();
    grid->SetRow(7);
    EXPECT_EQ(listener.events, (Events{"ValidateEdit 3,1", "AfterEdit 3,1", "RowColChange", "SelChange",
                                       "AfterSelChange 3,1 7,1"}));
    EXPECT_EQ(grid->TextMatrix(3, 1), "r");
}

TEST_F(FlexGridEditTest, DoubleClickStartsAnEditOnTheCell) {
    // The toolkit delivers a press, a release, then the double click.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCenter(4, 2));
    // The click before has already made 4,2 the current cell, so the edit opens there and not on
    // 3,1.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, CellCenter(4, 2));
    EXPECT_NE(grid->EditWindow(), nullptr);
    // Searched for anywhere in the list, because the events of the first click come before it and
    // those of the opening edit after it.
    EXPECT_NE(std::find(listener.events.begin(), listener.events.end(), "DblClick"), listener.events.end());
    EXPECT_EQ(listener.events.back(), "EditorCreated 4,2 text");
}

// A grid destroyed with an edit open (its dialog closed by the window
// manager, say) stores nothing and tells nobody: the editor going away
// takes the focus from a widget half destroyed.
TEST_F(FlexGridEditTest, AGridDestroyedWhileEditingEndsTheEditWithoutEvents) {
    QLineEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    // Setting the text directly raises no key events, so the list stays empty while the editor
    // holds a change that another ending would have stored.
    editor->setText("typed");
    ASSERT_TRUE(editor->hasFocus());
    // Becomes null when the editor is destroyed, which proves that it went with the grid.
    QPointer<QLineEdit> watched(editor);
    delete grid;
    // The deleted grid has left its parent, so the window does not delete it again; the pointer is
    // cleared so that nothing uses it.
    grid = nullptr;
    EXPECT_TRUE(watched.isNull());
    EXPECT_TRUE(listener.events.empty());
}

} // namespace

// Punctuation has no key-down code of its own, but its character is still
// the screen's to filter.
TEST_F(FlexGridEditTest, PunctuationReachesTheKeyPressHandler) {
    std::string seen;
    // Notes each character before filtering, so seen includes the semicolon that the editor never
    // gets.
    listener.onKeyPressEdit = [&seen](short& key) {
        seen += static_cast<char>(key);
        if (key == ';')
            key = 0;
    };
    QLineEdit* editor = OpenEditor();
    QTest::keyClicks(editor, "1,5.;-");
    EXPECT_EQ(seen, "1,5.;-");
    EXPECT_EQ(editor->text(), "1,5.-");
}

// An edit only looked at ends as Escape ends it, whichever way it ends: the
// screen hears no ValidateEdit and no AfterEdit, and the cell keeps its
// text. A text typed and typed back counts as untouched too.
TEST_F(FlexGridEditTest, AnEditEndingWithTheTextItOpenedWithStoresNothing) {
    // Each way of ending gets a new editor on the same cell, and its name is printed when a check
    // fails.
    const struct {
        const char* how;
        std::function<void(QLineEdit*)> end;
    } endings[] = {
        {"Enter", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Return); }},
        {"Tab", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Tab); }},
        {"typed back, Enter",
         [](QLineEdit* e) {
             // The 'x' replaces the selected text, Backspace empties the editor and setText brings
             // "old3" back. What counts is the text at the end, not whether keys were pressed.
             QTest::keyClicks(e, "x");
             QTest::keyClick(e, Qt::Key_Backspace);
             e->setText("old3");
             QTest::keyClick(e, Qt::Key_Return);
         }},
        {"a click elsewhere",
         [this](QLineEdit*) { QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCenter(5, 2)); }},
        {"the focus taken away", [this](QLineEdit*) { other->setFocus(); }},
        {"EndEdit", [this](QLineEdit*) { grid->EndEdit(false); }},
    };
    for (const auto& ending : endings) {
        // The click ending leaves 5,2 as the current cell, so every round goes back to 3,1 first.
        grid->Select(3, 1);
        QLineEdit* editor = OpenEditor();
        ASSERT_NE(editor, nullptr) << ending.how;
        ending.end(editor);
        // Runs what is still queued, so that an event raised late is caught as well.
        QApplication::processEvents();
        // Looks for these two events alone, since the endings may raise others: Enter gives
        // KeyDownEdit 13, for example.
        const bool heard =
            std::find_if(listener.events.begin(), listener.events.end(), [](const std::string& e) {
                // rfind from position 0 tests for a prefix, so the cell number behind the name
                // does not matter.
                return e.rfind("ValidateEdit", 0) == 0 || e.rfind("AfterEdit", 0) == 0;
            }) != listener.events.end();
        EXPECT_FALSE(heard) << ending.how;
        EXPECT_EQ(grid->EditWindow(), nullptr) << ending.how;
        EXPECT_EQ(grid->TextMatrix(3, 1), "old3") << ending.how;
    }

    // A list whose cell shows no item of it, opened and closed again.
    listener.onStartEdit = [&] { grid->SetComboList("Open|TH|Nom|TI"); };
    // No item matches this text, so the list cannot show it. Closing the list untouched must not
    // put one of its items into the cell.
    grid->SetTextMatrix(3, 1, "??");
    grid->Select(3, 1);
    grid->EditCell();
    // Drops the opening events, so that the empty list below speaks for EndEdit alone.
    listener.events.clear();
    grid->EndEdit(false);
    EXPECT_TRUE(listener.events.empty());
    EXPECT_EQ(grid->TextMatrix(3, 1), "??");
}
