// The floating screens as a user opens them: their first placement and the
// profile they keep, the help pane's row, OK and Cancel, and resizing.
#include "FloatingScreenFixture.h"

#include "platform/win/testing/Screenshot.h"
#include "platform/win/windows/WindowPlacement.h"
#include "ui/floating/CDialogView.h"
#include "ui/help/CHelpTopics.h"
#include "ui/panes/WindowPlacement.h"

namespace {

class FloatingScreenTest : public FloatingScreenFixture {};

TEST_F(FloatingScreenTest, AFirstStartPlacesTheRowsAndTheFirstColumnByTheDefaultRatios) {
    struct Case {
        int screen;
        double columnRatio;
    };
    // At a width of 800 the ratios put the first column at 400 on the five-tone screen and at 264
    // on the two-tone screen.
    for (const Case& c : {Case{kFiveToneSystemScreen, 0.5}, Case{kTwoToneSystemScreen, 0.33}}) {
        SCOPED_TRACE(c.screen);
        Open(c.screen, [&](CDialogDmy& screen) {
            const CRect window = WindowRect(&screen);
            EXPECT_EQ(window.Width(), 800);
            EXPECT_EQ(window.Height(), 600);
            const int client = ClientRect(&screen).Height();
            // The cast cuts the fraction off: a client height of 561 gives 280, not 281.
            EXPECT_EQ(RowHeight(screen, 0), static_cast<int>(client * 0.5));
            EXPECT_EQ(screen.Frame().FindPaneByRow(1)->idealSize, static_cast<int>(client * 0.33));
            EXPECT_EQ(RowHeight(screen, 3), 0) << "the help row starts collapsed";
            EXPECT_EQ(FirstColumn(screen), static_cast<int>(800 * c.columnRatio));
            EXPECT_FALSE(screen.IsHelpVisible());
            EXPECT_EQ(screen.RelatedWindow(), nullptr) << "never on the system screens";
        });
    }
}

TEST_F(FloatingScreenTest, ASmallSavedSizeOpensAtTheMinimumAndMaximizeOpensMaximised) {
    // The entries must be written before Open, because the screen reads its placement as it opens.
    // 500 by 300 lies under the 800 by 600 expected below.
    WriteProfileString("Tone5_Sys", "Size", "500,300");
    WriteProfileString("Tone5_Sys", "Position", "77,66");
    CRect client;
    Open(kFiveToneSystemScreen, [&](CDialogDmy& screen) {
        const CRect window = WindowRect(&screen);
        EXPECT_EQ(window.Width(), 800);
        EXPECT_EQ(window.Height(), 600);
        EXPECT_FALSE(window.left == 77 && window.top == 66) << "a saved position is not used";
        // The client area can be read only while the window exists, so it is kept in a variable
        // outside the callback and compared once the profile has been written.
        GetWindowClientPlacement(screen.m_hWnd, &client);
    });
    // The profile keeps the client area: the window without its frame.
    EXPECT_EQ(GetProfileString("Tone5_Sys", "Size", ""),
              std::to_string(client.Width()) + "," + std::to_string(client.Height()));

    // Each screen has a profile section of its own, so the sizes kept for Tone5_Sys do not affect
    // this run.
    WriteProfileInt("Tone2_Sys", "Maximize", 1);
    Open(kTwoToneSystemScreen, [](CDialogDmy& screen) { EXPECT_TRUE(screen.IsZoomed()); });
    EXPECT_EQ(GetProfileString("Tone2_Sys", "Maximize", ""), "1");
}

TEST_F(FloatingScreenTest, OkSavesEveryViewAndCancelNone) {
    // Builds the callback for Open. The button id is captured by value, because press has returned
    // by the time the callback runs.
    auto press = [](int button) {
        return [button](CDialogDmy& screen) {
            UserInput::Click(screen.Frame().GetPaneView(3)->GetDlgItem(button));
        };
    };
    EXPECT_EQ(Open(kFiveToneSystemScreen, press(IDOK)), IDOK);
    EXPECT_EQ(Saves(), (std::vector<std::string>{"save 9625", "save 9626", "save 9627"}));
    EXPECT_EQ(Open(kContactListScreen, press(IDOK)), IDOK);
    // Two entries, not three: the list screen has test views only in panes 1 and 2, with the
    // templates 9625 and 9626.
    EXPECT_EQ(Saves(), (std::vector<std::string>{"save 9625", "save 9626"}))
        << "the list screen saves both lists";
    // 1096 is the Cancel button of the test bar.
    EXPECT_EQ(Open(kTwoToneSystemScreen, press(1096)), IDCANCEL);
    EXPECT_EQ(Saves(), std::vector<std::string>{});
}

TEST_F(FloatingScreenTest, TheHelpPaneOpensAtLeast160HighAndKeepsItsHeight) {
    // The saved height of 100 is below the least height, so the pane must open at 160 instead.
    WriteProfileInt("Tone5_Sys", "Help", 100);
    Open(kFiveToneSystemScreen, [](CDialogDmy& screen) {
        // The sum is taken before the click, so the height given up by the two rows can be
        // compared with the help row's 160.
        const int views = RowHeight(screen, 0) + RowHeight(screen, 1);
        UserInput::Click(screen.Frame().GetPaneView(3)->GetDlgItem(2450));
        EXPECT_TRUE(screen.IsHelpVisible());
        EXPECT_TRUE(screen.HelpPane().IsWindowVisible());
        EXPECT_EQ(RowHeight(screen, 3), 160);
        EXPECT_EQ(RowHeight(screen, 0) + RowHeight(screen, 1), views - 160) << "taken from the views' rows";
        // The user makes it higher.
        screen.Frame().OuterSplitter().SetRowInfo(0, RowHeight(screen, 0) - 40, 140);
        // SetRowInfo only stores the new height; RecalcLayout applies it. The 40 pixels taken from
        // row 0 go to the help row, 160 + 40 = 200.
        screen.Frame().OuterSplitter().RecalcLayout();
        EXPECT_EQ(RowHeight(screen, 3), 200);
    });
    EXPECT_EQ(GetProfileInt("Tone5_Sys", "Help", 0), 200) << "closed with help shown";
    // The default of 1 makes the check strict: a missing entry would read as 1, so the 0 must have
    // been written.
    EXPECT_EQ(GetProfileInt("HelpFrame", "Visible", 1), 0);

    // The second run starts from the 200 saved above, which is over the least height and is
    // therefore used as it is.
    Open(kFiveToneSystemScreen, [](CDialogDmy& screen) {
        UserInput::Click(screen.Frame().GetPaneView(3)->GetDlgItem(2450));
        EXPECT_EQ(RowHeight(screen, 3), 200);
        UserInput::Click(screen.Frame().GetPaneView(3)->GetDlgItem(2450));
        EXPECT_FALSE(screen.HelpPane().IsWindowVisible());
        EXPECT_EQ(RowHeight(screen, 3), 0);
    });
    // The default of -1 tells a written 0 from an entry that is missing.
    EXPECT_EQ(GetProfileInt("Tone5_Sys", "Help", -1), 0) << "closed with help hidden: the collapsed row";
    // The third run finds the saved 0 and, as with the 100 at the start, opens the pane at 160.
    Open(kFiveToneSystemScreen, [](CDialogDmy& screen) {
        UserInput::Click(screen.Frame().GetPaneView(3)->GetDlgItem(2450));
        EXPECT_EQ(RowHeight(screen, 3), 160);
    });
}

TEST_F(FloatingScreenTest, WideningWidensTheFirstColumnOnlyOnTheFiveToneScreen) {
    struct Case {
        int screen;
        bool scales;
    };
    for (const Case& c : {Case{kFiveToneSystemScreen, true}, Case{kTwoToneSystemScreen, false},
                          Case{kContactListScreen, false}}) {
        SCOPED_TRACE(c.screen);
        Open(c.screen, [&](CDialogDmy& screen) {
            const int column = FirstColumn(screen);
            const CRect window = WindowRect(&screen);
            const int client = ClientRect(&screen).Width();
            // The frame keeps its width, so the client area takes the whole increase and grows by
            // a fifth. A client width of 780 gains 156 and becomes 936, which is 1.2 times as
            // much.
            screen.MoveWindow(window.left, window.top, window.Width() + client / 5, window.Height());
            UserInput::ProcessEvents();
            // The tolerance of one pixel covers the rounding of the division above and of the
            // scaled column.
            EXPECT_NEAR(FirstColumn(screen), c.scales ? column * 1.2 : column, 1);
        });
    }
}

TEST_F(FloatingScreenTest, TheListScreenOpensCentredWithItsRelatedItemsWindow) {
    // The host is made before the screen and lives to the end of the test, so it outlasts the
    // screen that uses it.
    TestRelatedItemsHost host(image.Image());
    Open(kContactListScreen, [](CDialogDmy& screen) {
        const CRect window = WindowRect(&screen);
        EXPECT_EQ(window.Width(), 624);
        EXPECT_EQ(window.Height(), 464);
        // 624 times 0.5601 is 349.50, so the expected 350 is that value rounded up.
        EXPECT_EQ(FirstColumn(screen), 350) << "0.5601 of 624";
        ASSERT_NE(screen.RelatedWindow(), nullptr);
        // The related window may show up only after the screen itself, so the test waits for it
        // before checking its position.
        UserInput::WaitUntil([&] { return screen.RelatedWindow()->IsWindowVisible() != FALSE; });
        EXPECT_TRUE(screen.RelatedWindow()->IsWindowVisible());
        // The test's screen has no room beside the 624 pixels: the window
        // stands against the work area's right edge, at the screen's top.
        const CRect related = WindowRect(screen.RelatedWindow());
        EXPECT_EQ(related.right, CRect(GetWorkArea(screen.GetSafeHwnd())).right);
        EXPECT_EQ(related.top, window.top);
        // Hiding the window here is what leaves the "0" that is read from the profile after
        // closing.
        screen.ToggleRelatedWindow();
        EXPECT_FALSE(screen.RelatedWindow()->IsWindowVisible());

        // The entries recorded while the screen opened are dropped, so the comparison below sees
        // the refresh alone.
        FloatingViewLog().clear();
        screen.RefreshContactPanes();
        // The order counts: the first list is loaded again before the second shows its current
        // group.
        EXPECT_EQ(FloatingViewLog(), (std::vector<std::string>{"load grid 9625", "show group 9626"}));
    });
    EXPECT_EQ(GetProfileString("RelatedScreen", "Common", ""), "0") << "the user hid it";
}

TEST_F(FloatingScreenTest, ClosingKeepsTheSplittersAndTheColumnWidths) {
    // Declared outside the callbacks so that the height from the first run can be compared in the
    // second.
    int row = 0;
    Open(kFiveToneSystemScreen, [&](CDialogDmy& screen) {
        // Row 0 is moved 50 pixels off its default height. Without that, a second run that ignored
        // the profile would match as well.
        screen.Frame().OuterSplitter().SetRowInfo(0, RowHeight(screen, 0) - 50, 140);
        screen.Frame().OuterSplitter().RecalcLayout();
        row = RowHeight(screen, 0);
    });
    EXPECT_NE(GetProfileString("Tone5_Sys", "BarPosition", ""), "");
    // Each of the three grid views stores its column widths in a section of its own.
    for (const char* section : {"Tone5_System", "Tone5_Encode", "Tone5_Decode"})
        EXPECT_NE(GetProfileString(section, "Grid_Width", ""), "") << section;
    Open(kFiveToneSystemScreen, [&](CDialogDmy& screen) { EXPECT_EQ(RowHeight(screen, 0), row); });
}

TEST_F(FloatingScreenTest, TheMenuAndItsCommandsReachTheViews) {
    Open(kFiveToneSystemScreen, [](CDialogDmy& screen) {
        CVSFlexGrid* grid = Grid(screen, 1);
        // The focus makes pane 1 the active pane, and the Copy command below goes to the view of
        // that pane.
        UserInput::Focus(grid);
        grid->SetRow(1);
        CMenu* bar = screen.GetMenu();
        ASSERT_NE(bar, nullptr);
        // The first menu's top entry depends on the grid's current column: column 1 offers the row
        // copy and column 2 the plain copy.
        for (const auto& [column, copy] :
             {std::pair{1L, "Row Cop&y\tCtrl+Y"}, std::pair{2L, "&Copy\tCtrl+C"}}) {
            grid->SetCol(column);
            // The menu texts are brought up to date on WM_INITMENU, so sending the message is
            // enough and no menu has to be opened.
            screen.SendMessage(WM_INITMENU, reinterpret_cast<WPARAM>(bar->GetSafeHmenu()));
            EXPECT_EQ(bar->GetSubMenu(0)->GetMenuString(0, MF_BYPOSITION), copy);
        }
        // SendMessage returns only after the command has been handled, so the log can be read at
        // once.
        screen.SendMessage(WM_COMMAND, ID_EDIT_COPY);
        EXPECT_EQ(Logged("copy"), std::vector<std::string>{"copy 9626"}) << "to the active view";
        // 32956 is the command the test views log as "fit". Unlike Copy it reaches all three
        // views, in pane order.
        screen.SendMessage(WM_COMMAND, 32956);
        EXPECT_EQ(Logged("fit"), (std::vector<std::string>{"fit 9625", "fit 9626", "fit 9627"}));
        // Passing the command to every view must not leave the last one active: pane 1 has to be
        // the active pane again.
        EXPECT_EQ(screen.Frame().FindPaneOfView(screen.Frame().GetActiveView()), 1) << "active again";
    });
}

TEST_F(FloatingScreenTest, TheFiveToneScreenWithItsHelpPane) {
    Open(kFiveToneSystemScreen, [](CDialogDmy& screen) {
        UserInput::Click(screen.Frame().GetPaneView(3)->GetDlgItem(2450));
        UserInput::ProcessEvents();
        // Only the saving is checked. The picture goes to the test's temporary directory and is
        // not compared with another one.
        EXPECT_TRUE(Screenshot::Save(&screen, ::testing::TempDir() + "floating_five_tone.png"));
    });
}

} // namespace
