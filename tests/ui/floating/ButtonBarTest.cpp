// The button bar of the floating screens: Help, Relation, OK and Cancel
// reach the screen that owns the bar, Relation only where the screen has a
// related-items window, and the buttons keep to their edges when the
// screen is resized.
#include "FloatingScreenFixture.h"

#include "ui/floating/C5ToneSystemView4.h"
#include "ui/related/CRelatedDlg.h"

namespace {

// These tests need the real bar in pane 3, so SetUp swaps it in for the bar that the fixture
// registers.
class ButtonBarTest : public FloatingScreenFixture {
protected:
    void SetUp() override {
        FloatingScreenFixture::SetUp();
        // The fixture's SetUp has to run first, because it registers TestButtonBar for pane 3 of
        // these same screens. In the other order the test bar would be the one created, and the
        // cast in Bar would give null.
        for (const int screen : {kTwoToneSystemScreen, kFiveToneSystemScreen, kContactListScreen})
            RegisterFloatingPaneView(screen, 3, RUNTIME_CLASS(C5ToneSystemView4));
    }
    static C5ToneSystemView4& Bar(CDialogDmy& screen) {
        // The cast result is dereferenced unchecked, so this holds only for screens whose pane 3
        // was registered in SetUp.
        return *dynamic_cast<C5ToneSystemView4*>(screen.Frame().GetPaneView(3));
    }
    static CWnd* Button(CDialogDmy& screen, int id) { return Bar(screen).GetDlgItem(id); }
    static CRect ButtonRect(CDialogDmy& screen, int id) {
        // The rectangle is turned from screen into bar coordinates, so positions taken before and
        // after a resize compare within the bar itself.
        CRect rect = WindowRect(Button(screen, id));
        Bar(screen).ScreenToClient(&rect);
        return rect;
    }
};

TEST_F(ButtonBarTest, RelationIsOfferedOnlyOnTheListScreen) {
    const struct {
        int screen;
        bool relation;
    } cases[] = {{kContactListScreen, true}, {kTwoToneSystemScreen, false}, {kFiveToneSystemScreen, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        Open(c.screen, [&](CDialogDmy& screen) {
            EXPECT_EQ(Button(screen, C5ToneSystemView4::kRelationButton)->IsWindowVisible() != FALSE,
                      c.relation);
            // The focus is read before the first click, since clicking a button can move it.
            const bool helpFocused = CWnd::GetFocus() == Button(screen, C5ToneSystemView4::kHelpButton);
            EXPECT_EQ(helpFocused, c.relation) << "only the list screen puts the focus on Help";
            // This return leaves only the lambda. Open then cancels the screen, and the loop goes
            // on with the next case.
            if (!c.relation)
                return;
            CRelatedDlg* related = screen.RelatedWindow();
            ASSERT_NE(related, nullptr);
            // The starting state is read, not assumed, so the test checks that one click inverts
            // it and a second click restores it.
            const bool shown = related->IsWindowVisible() != FALSE;
            UserInput::Click(Button(screen, C5ToneSystemView4::kRelationButton));
            EXPECT_EQ(related->IsWindowVisible() != FALSE, !shown);
            UserInput::Click(Button(screen, C5ToneSystemView4::kRelationButton));
            EXPECT_EQ(related->IsWindowVisible() != FALSE, shown);
        });
    }
}

TEST_F(ButtonBarTest, OkAndCancelEndTheScreenThroughItsOwnHandlers) {
    EXPECT_EQ(
        Open(kFiveToneSystemScreen,
             [&](CDialogDmy& screen) { UserInput::Click(Button(screen, C5ToneSystemView4::kCancelButton)); }),
        IDCANCEL);
    // Saves also empties the log, so the OK run below is judged by its own entries alone.
    EXPECT_EQ(Saves(), std::vector<std::string>{}) << "Cancel saves nothing";
    EXPECT_EQ(
        Open(kFiveToneSystemScreen,
             [&](CDialogDmy& screen) { UserInput::Click(Button(screen, C5ToneSystemView4::kOkButton)); }),
        IDOK);
    // The numbers are the template ids of the views in panes 0, 1 and 2, in the order the screen
    // saves them.
    EXPECT_EQ(Saves(), (std::vector<std::string>{"save 9625", "save 9626", "save 9627"}));
}

TEST_F(ButtonBarTest, HelpShowsAndHidesTheHelpPane) {
    Open(kContactListScreen, [&](CDialogDmy& screen) {
        EXPECT_FALSE(screen.IsHelpVisible());
        UserInput::Click(Button(screen, C5ToneSystemView4::kHelpButton));
        EXPECT_TRUE(screen.IsHelpVisible());
        UserInput::Click(Button(screen, C5ToneSystemView4::kHelpButton));
        EXPECT_FALSE(screen.IsHelpVisible());
    });
}

TEST_F(ButtonBarTest, OkAndCancelFollowTheRightEdge) {
    Open(kFiveToneSystemScreen, [&](CDialogDmy& screen) {
        const CRect ok = ButtonRect(screen, C5ToneSystemView4::kOkButton);
        const CRect cancel = ButtonRect(screen, C5ToneSystemView4::kCancelButton);
        const CRect help = ButtonRect(screen, C5ToneSystemView4::kHelpButton);
        const CRect window = WindowRect(&screen);
        // The top left corner stays where it is and only the width grows by 100, so a button held
        // to the right edge must shift by exactly 100.
        screen.MoveWindow(window.left, window.top, window.Width() + 100, window.Height());
        // Pending events are handled before measuring, so that the layout following the resize has
        // been done.
        UserInput::ProcessEvents();
        EXPECT_EQ(ButtonRect(screen, C5ToneSystemView4::kOkButton).left, ok.left + 100);
        EXPECT_EQ(ButtonRect(screen, C5ToneSystemView4::kCancelButton).left, cancel.left + 100);
        // The whole rectangle is compared, so Help may neither move nor change its size.
        EXPECT_EQ(ButtonRect(screen, C5ToneSystemView4::kHelpButton), help);
        EXPECT_EQ(ButtonRect(screen, C5ToneSystemView4::kOkButton).Width(), ok.Width()) << "no button grows";
    });
}

} // namespace
