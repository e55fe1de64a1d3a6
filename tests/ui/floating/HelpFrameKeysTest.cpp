// The keys of a floating screen: Tab and Shift+Tab between the panes,
// Escape, F1, and F2/F4 of the list screen; and its splitter bars.
#include "FloatingScreenFixture.h"

#include "share/language/LanguageTable.h"

#include <QTest>
#include <QWidget>

namespace {

class HelpFrameKeysTest : public FloatingScreenFixture {
protected:
    static CWnd* Control(CDialogDmy& screen, int pane, int id) {
        return screen.Frame().GetPaneView(pane)->GetDlgItem(id);
    }
    // The pane whose view holds the focus, and the focused control's id.
    static std::pair<int, int> Focus(CDialogDmy& screen) {
        CWnd* focus = CWnd::GetFocus();
        // The pane is looked up from the parent of the focused window, which has to be the pane's
        // view. A grid reported by FindFocusedGrid therefore takes precedence over what GetFocus
        // returns.
        if (CVSFlexGrid* grid = FindFocusedGrid())
            focus = grid;
        // No pane has the number -1, so a lost focus fails every comparison.
        if (!focus)
            return {-1, 0};
        return {screen.Frame().FindPaneOfView(focus->GetParent()), focus->GetDlgCtrlID()};
    }
    static int ActivePane(CDialogDmy& screen) {
        return screen.Frame().FindPaneOfView(screen.Frame().GetActiveView());
    }
};

TEST_F(HelpFrameKeysTest, TabAndShiftTabWalkThePanes) {
    struct Step {
        int pane, control; // where the focus is
        Qt::KeyboardModifiers modifiers;
        int toPane, toControl; // where the key takes it
    };
    // Each step sets its own starting focus, so the steps don't depend on one another. Leaving
    // pane 3 forwards leads to pane 0, and leaving pane 0 backwards leads to pane 3.
    const Step systemSteps[] = {
        {2, 2301, Qt::NoModifier, 3, 2450},    // the last control of pane 2 -> the button bar
        {3, 1096, Qt::NoModifier, 0, 1013},    // the last button -> pane 0
        {0, 1013, Qt::ShiftModifier, 3, 1096}, // and back
        {3, 2450, Qt::ShiftModifier, 2, 2301},
        {0, 1013, Qt::NoModifier, 0, 2301}, // within a pane the dialog's own Tab
    };
    Open(kFiveToneSystemScreen, [&](CDialogDmy& screen) {
        for (const Step& step : systemSteps) {
            // Pane and control are packed into one number for the failure message: pane 2 with
            // control 2301 shows as 22301.
            SCOPED_TRACE(step.pane * 10000 + step.control);
            UserInput::Focus(Control(screen, step.pane, step.control));
            UserInput::Key(Qt::Key_Tab, step.modifiers);
            EXPECT_EQ(Focus(screen), std::make_pair(step.toPane, step.toControl));
            // Only a move to another pane has to change the active view. The last step stays
            // within pane 0.
            if (step.toPane != step.pane) {
                EXPECT_EQ(ActivePane(screen), step.toPane);
            }
        }
    });
    Open(kContactListScreen, [&](CDialogDmy& screen) {
        UserInput::Focus(Control(screen, 3, 1096));
        UserInput::Key(Qt::Key_Tab);
        EXPECT_EQ(Focus(screen), std::make_pair(1, 1013)) << "no pane 0 on the list screen";
        // This key starts from where the Tab before it ended, so the pair shows that the two
        // directions undo each other.
        UserInput::Key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(Focus(screen), std::make_pair(3, 1096));
    });
}

TEST_F(HelpFrameKeysTest, EscapeEndsACellEditFirstAndCancelsOtherwise) {
    const INT_PTR result = Open(kFiveToneSystemScreen, [](CDialogDmy& screen) {
        CVSFlexGrid* grid = Grid(screen, 0);
        UserInput::Focus(grid);
        // Row 0 and column 0 are fixed, so row 1 and column 1 form the first cell that holds data.
        grid->SetRow(1);
        grid->SetCol(1);
        grid->EditCell();
        // Without an open edit the first Escape would cancel the screen, so the test stops here if
        // none was opened.
        ASSERT_NE(grid->GetEditWindow(), nullptr);
        UserInput::Key(Qt::Key_Escape);
        EXPECT_EQ(grid->GetEditWindow(), nullptr) << "the edit ended";
        EXPECT_FALSE(screen.HasEnded());
        // With no edit left to end, the same key now reaches the screen and cancels it.
        UserInput::Key(Qt::Key_Escape);
        EXPECT_TRUE(screen.HasEnded());
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(Saves(), std::vector<std::string>{});
}

TEST_F(HelpFrameKeysTest, F1AsksForTheFocusedColumnAndFallsBackToTheScreen) {
    Open(kFiveToneSystemScreen, [this](CDialogDmy& screen) {
        CVSFlexGrid* grid = Grid(screen, 1);
        UserInput::Focus(grid);
        grid->SetRow(1);
        grid->SetCol(3);
        UserInput::Key(Qt::Key_F1);
        // The key is made of the current column 3, the screen's 406 and the grid's control id
        // 1014. The list holds just this one, so the fallback was opened without being asked for.
        EXPECT_EQ(help.asked, std::vector<int>{MakeRid(3, 406, 1014)});
        // RecordingHelp has no page for the column, so the key with column and control set to 0 is
        // opened in its place.
        EXPECT_EQ(help.shown, std::vector<int>{MakeRid(0, 406, 0)});

        UserInput::Focus(Control(screen, 3, 2450));
        UserInput::Key(Qt::Key_F1);
        // The list still holds the key of the first F1, so only its last entry belongs to this
        // one.
        EXPECT_EQ(help.asked.back(), MakeRid(0, 406, 2450)) << "a control of the button bar";
    });
}

TEST_F(HelpFrameKeysTest, F2AndF4StepTheGroupOnlyOnTheListScreen) {
    Open(kContactListScreen, [](CDialogDmy& screen) {
        // The focus is in pane 1, yet the entries expected below carry 9626, the template in pane
        // 2: the keys act on the second list wherever the focus is.
        UserInput::Focus(Control(screen, 1, 2301));
        UserInput::Key(Qt::Key_F2);
        UserInput::Key(Qt::Key_F4);
    });
    EXPECT_EQ(GroupSteps(), (std::vector<std::string>{"next group 9626", "previous group 9626"}));
    // The log was emptied by the check above, so an entry found after this run could only come
    // from the five-tone screen.
    Open(kFiveToneSystemScreen, [](CDialogDmy& screen) {
        UserInput::Focus(Control(screen, 2, 2301));
        UserInput::Key(Qt::Key_F2);
        UserInput::Key(Qt::Key_F4);
    });
    EXPECT_EQ(GroupSteps(), std::vector<std::string>{}) << "F2 and F4 pass through";
}

TEST_F(HelpFrameKeysTest, TheBarsAroundTheButtonBar) {
    Open(kFiveToneSystemScreen, [](CDialogDmy& screen) {
        CHelpSplitterWnd& outer = screen.Frame().OuterSplitter();
        auto barPoint = [&](int bar) {
            // QRect's bottom is the last pixel row inside the pane, so adding 4 lands on the bar
            // below it. A pane from 0 with a height of 300 has its bottom at 299 and gives 303.
            const QRect above = outer.GetPane(bar, 0)->GetWidget()->geometry();
            return QPoint(above.center().x(), above.bottom() + 4);
        };
        auto barHit = [&](int bar) { return outer.HitTest(CPoint(barPoint(bar).x(), barPoint(bar).y())); };
        auto drag = [&](int bar, int dy) {
            QWidget* widget = outer.GetWidget();
            const QPoint from = barPoint(bar);
            QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
            // The mouse goes halfway first, so the splitter sees a movement with the button down
            // before the final position: for -30 the stops are -15 and -30.
            QTest::mouseMove(widget, from + QPoint(0, dy / 2));
            QTest::mouseMove(widget, from + QPoint(0, dy));
            QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, from + QPoint(0, dy));
            UserInput::ProcessEvents();
        };
        // A hit on a bar is vSplitterBar1 plus the bar's index, so bar 0 gives the constant itself
        // and bar 1 gives one more.
        EXPECT_EQ(barHit(0), CSplitterWnd::vSplitterBar1);
        EXPECT_EQ(barHit(1), CSplitterWnd::noHit) << "above the button bar, help hidden";
        EXPECT_EQ(barHit(2), CSplitterWnd::noHit) << "below the button bar, always";
        int views = RowHeight(screen, 1);
        // Dragging the first bar up by 30 makes row 0 lower by 30, and the checks below follow
        // where that height goes.
        drag(0, -30);
        EXPECT_EQ(RowHeight(screen, 1), views + 30) << "freed height to the views' row while help is hidden";
        EXPECT_EQ(RowHeight(screen, 3), 0);

        UserInput::Click(Control(screen, 3, 2450));
        EXPECT_EQ(barHit(1), CSplitterWnd::vSplitterBar1 + 1) << "help shown";
        EXPECT_EQ(barHit(2), CSplitterWnd::noHit) << "below the button bar, always";
        // Showing the help pane took height from the views' rows, so the value from before the
        // click no longer holds.
        views = RowHeight(screen, 1);
        const int help = RowHeight(screen, 3);
        drag(0, -30);
        EXPECT_EQ(RowHeight(screen, 1), views);
        // With help shown, the same drag leaves row 1 alone and the 30 pixels go to the help row.
        EXPECT_EQ(RowHeight(screen, 3), help + 30) << "freed height to the help row";
    });
}

} // namespace
