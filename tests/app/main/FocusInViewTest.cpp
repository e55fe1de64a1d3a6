// HS730 started with every screen and pane the program registers, its main
// window as large as an 800 x 600 screen: in the panes that scroll over
// their content (the channel information page beside the group list, the
// LTR System pane) and in the floating screens (2-Tone System, 5-Tone
// System, Contact List, at the size they first open in), every control Tab
// and Shift+Tab reach shows whole.
#include "AppFixture.h"
#include "MixedChannelsFile.h"
#include "ProgramScreensFixture.h"

#include "groups/CZoneInfoDlg.h"
#include "groups/ltr/CLTRSystemInfo.h"
#include "groups/ltr/PaneSelectorDialog.h"
#include "platform/win/testing/Screenshot.h"
#include "resources/ResourceIds.h"
#include "ui/floating/CDialogDmy.h"

#include "support/FocusWalk.h"

#include <functional>
#include <iterator>

namespace {

class FocusInViewTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        RegisterProgramScreensOnce();
        g_SelectedPaneTab = 0;
    }
    void TearDown() override {
        g_SelectedPaneTab = 0;
        AppFixture::TearDown();
    }
    // HS730 on 40 mixed channels in a conventional group and an LTR group.
    void StartSmall() {
        ASSERT_TRUE(Start({WriteMixedChannelsFile(dir, "small.h730", {{0, 12}, {1, 4}})}));
        frame->MoveWindow(0, 0, 800, 600);
        UserInput::ProcessEvents();
    }
    HPainBaseDlg* Pane(MainCell cell) { return frame->GetCell(cell)->GetPane(); }
    // From the pane's first control Tab (from its last Shift+Tab) until the
    // focus leaves the pane; each control reached shows whole. The number
    // of controls reached.
    static int WalkThePane(const std::string& name, HPainBaseDlg* pane, bool back) {
        CWnd* first = pane->GetNextDlgTabItem(nullptr);
        if (first && back)
            first = pane->GetNextDlgTabItem(first, TRUE);
        EXPECT_NE(first, nullptr) << name;
        if (!first)
            return 0;
        dynamic_cast<CScrollView&>(*pane->GetParent()).ScrollToPosition(POINT{0, 0});
        pane->SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first->GetSafeHwnd()), TRUE);
        UserInput::ProcessEvents();
        const std::string what = name + (back ? ", Shift+Tab" : ", Tab");
        return WalkFocus(pane, back, [&what](CWnd* focus) { ExpectShowsWhole(focus, what); });
    }
};

TEST_F(FocusInViewTest, EveryControlTheKeyboardReachesInAScrollingPaneShowsWhole) {
    StartSmall();
    const struct Arrangement {
        const char* name;
        MainCell cell;
        std::function<void()> show;
    } arrangements[] = {
        {"the channel information page beside the group list", kCellListRight,
         [this] {
             frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_VIEW_CHANGE_DISPLAY_MODE, 0), 0);
             UserInput::ProcessEvents();
         }},
        {"the LTR System pane", kCellListLeft,
         [this] {
             g_SelectedPaneTab = 3;
             dynamic_cast<CZoneInfoDlg*>(Pane(kCellZoneInfo))->SelectZone(1);
             UserInput::WaitUntil([this] { return dynamic_cast<CLTRSystemInfo*>(Pane(kCellListLeft)); });
         }},
    };
    ASSERT_EQ(std::size(arrangements), 2u);
    for (const Arrangement& arrangement : arrangements) {
        arrangement.show();
        HPainBaseDlg* pane = Pane(arrangement.cell);
        ASSERT_NE(pane, nullptr) << arrangement.name;
        CRect client;
        pane->GetParent()->GetClientRect(&client);
        ASSERT_LT(client.Height(), pane->GetInitialHeight()) << arrangement.name << " scrolls";
        for (const bool back : {false, true})
            EXPECT_GE(WalkThePane(arrangement.name, pane, back), 10) << arrangement.name;
        UserInput::ProcessEvents();
        ASSERT_TRUE(Screenshot::Save(frame, ::testing::TempDir() + "focus_in_view_pane_" +
                                                std::to_string(arrangement.cell) + ".png"));
    }
}

TEST_F(FocusInViewTest, EveryControlTheKeyboardReachesInAFloatingScreenShowsWhole) {
    StartSmall();
    const UINT commands[] = {ID_SIGNALING_2_TONE_SYSTEM, ID_SIGNALING_5_TONE_SYSTEM, ID_DIGITAL_CONTACT_LIST};
    ASSERT_EQ(std::size(commands), 3u);
    int opened = 0;
    for (const UINT command : commands) {
        modal.Expect(CDialogDmy::IDD, [](CDialog& screen) {
            ASSERT_TRUE(UserInput::WaitUntil([&screen] { return screen.IsChild(CWnd::GetFocus()); }));
            for (const bool back : {false, true}) {
                const std::string what = screen.GetWindowText() + (back ? ", Shift+Tab" : ", Tab");
                const int stops =
                    WalkFocus(&screen, back, [&what](CWnd* focus) { ExpectShowsWhole(focus, what); });
                EXPECT_GE(stops, 4) << what << ": the lists and the buttons";
                EXPECT_LT(stops, 100) << what << ": the walk comes back to where it began";
            }
            screen.EndDialog(IDCANCEL);
        });
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(command, 0), 0);
        UserInput::ProcessEvents();
        EXPECT_EQ(modal.Handled(), ++opened) << command << " opened its screen";
    }
}

} // namespace
