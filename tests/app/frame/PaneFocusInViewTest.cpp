// On a small main window the panes that scroll over their content (the
// channel information page beside the group list, the LTR System pane)
// bring every control that Tab and Shift+Tab reach into view.
#include "AppFixture.h"

#include "app/document/DocumentDataFile.h"
#include "app/frame/LtrMainPanes.h"
#include "channels/info/CCHInfoSub.h"
#include "channels/pane/ChannelList.h"
#include "channels/pane/MixedChannelImage.h"
#include "data/image/RadioImageHolder.h"
#include "groups/CZoneInfoDlg.h"
#include "groups/CZoneList.h"
#include "groups/ltr/CLTRSystemInfo.h"
#include "groups/ltr/PaneSelectorDialog.h"
#include "platform/win/testing/Screenshot.h"

#include "support/FocusWalk.h"
#include "support/GroupImage.h"

#include <cstring>
#include <functional>
#include <iterator>

namespace {

constexpr UINT kChangeDisplayModeCommand = 32819;

const MainPaneRole kRoles[] = {
    MainPaneRole::ZoneInformation,      MainPaneRole::ChannelList,          MainPaneRole::ZoneList,
    MainPaneRole::ChannelInformation,   MainPaneRole::LtrGroupChannels,     MainPaneRole::LtrRfChannels,
    MainPaneRole::LtrSystemInformation, MainPaneRole::LtrGroupZoneList,     MainPaneRole::LtrRfZoneList,
    MainPaneRole::LtrSelectorPage,      MainPaneRole::PassportSelectorPage, MainPaneRole::VoidSelectorPage};

class PaneFocusInViewTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        InstallTestPaneTemplates();
        RegisterMainPane(MainPaneRole::ZoneInformation, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<CZoneInfoDlg>(arguments.image));
        });
        RegisterMainPane(MainPaneRole::ChannelList, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<ChannelList>(arguments.image));
        });
        RegisterMainPane(MainPaneRole::ZoneList, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<CZoneList>(arguments.image));
        });
        RegisterMainPane(MainPaneRole::ChannelInformation, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<CCHInfoSub>(arguments.image, -1, 0, false));
        });
        RegisterLtrMainPanes();
        g_SelectedPaneTab = 0;
    }
    void TearDown() override {
        for (MainPaneRole role : kRoles)
            RegisterMainPane(role, {});
        g_SelectedPaneTab = 0;
        AppFixture::TearDown();
    }
    // HS730 on 40 mixed channels in a conventional group and an LTR group,
    // its main window as large as an 800 x 600 screen.
    void StartSmall() {
        RadioImageHolder file;
        std::memset(file.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        ASSERT_EQ(ReadDocumentDataFile(dir.File("default_kpr480v.h730"), file.Image()), 1);
        MakeMixedChannels(file.Image(), 40);
        SetGroups(file.Image(), {{0, 12}, {1, 4}});
        const std::string path = dir.File("small.h730");
        ASSERT_EQ(WriteDocumentDataFile(path, file.Image()), 1);
        ASSERT_TRUE(Start({path}));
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

TEST_F(PaneFocusInViewTest, EveryControlTheKeyboardReachesInAScrollingPaneShowsWhole) {
    StartSmall();
    const struct Arrangement {
        const char* name;
        MainCell cell;
        std::function<void()> show;
    } arrangements[] = {
        {"the channel information page beside the group list", kCellListRight,
         [this] {
             frame->SendMessage(WM_COMMAND, MAKEWPARAM(kChangeDisplayModeCommand, 0), 0);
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
        ASSERT_TRUE(Screenshot::Save(frame, ::testing::TempDir() + "pane_focus_in_view_" +
                                                std::to_string(arrangement.cell) + ".png"));
    }
}

} // namespace
