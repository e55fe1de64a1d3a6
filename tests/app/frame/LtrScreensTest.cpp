// An LTR group's screens in the real main window: the selector strip above
// the middle row offers them, remembers the tab chosen last across groups,
// gives way to the Passport tabs and to no strip at all, and the LTR system
// pane edits the document.
#include "AppFixture.h"

#include "app/document/DocumentDataFile.h"
#include "app/frame/LtrMainPanes.h"
#include "app/frame/MainMenuConditions.h"
#include "channels/ltr/CChannelSetting_LTRGrp.h"
#include "channels/ltr/CChannelSetting_LTRRF.h"
#include "channels/pane/ChannelList.h"
#include "data/groups/LtrZoneLists.h"
#include "data/image/RadioImageHolder.h"
#include "groups/CZoneInfoDlg.h"
#include "groups/ltr/CLTRSystemInfo.h"
#include "groups/ltr/CZoneList_LTRGrp.h"
#include "groups/ltr/CZoneList_LTRRF.h"
#include "groups/ltr/PaneSelectorDialog.h"
#include "platform/win/testing/Screenshot.h"
#include "ui/panes/HPaneSplitterView.h"

#include "support/GroupImage.h"

#include <cstring>

namespace {

const MainPaneRole kRoles[] = {MainPaneRole::LtrGroupChannels,     MainPaneRole::LtrRfChannels,
                               MainPaneRole::ChannelList,          MainPaneRole::ZoneInformation,
                               MainPaneRole::LtrSystemInformation, MainPaneRole::LtrGroupZoneList,
                               MainPaneRole::LtrRfZoneList,        MainPaneRole::LtrSelectorPage,
                               MainPaneRole::PassportSelectorPage, MainPaneRole::VoidSelectorPage};

class LtrScreensTest : public AppFixture {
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
        RegisterLtrMainPanes();
        g_SelectedPaneTab = 0;
    }
    void TearDown() override {
        for (MainPaneRole role : kRoles)
            RegisterMainPane(role, {});
        g_SelectedPaneTab = 0;
        AppFixture::TearDown();
    }
    // HS730 started on the default data file with the groups given.
    void StartWithGroups(std::initializer_list<TestGroup> groups) {
        RadioImageHolder file;
        std::memset(file.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        ASSERT_EQ(ReadDocumentDataFile(dir.File("default_kpr480v.h730"), file.Image()), 1);
        SetGroups(file.Image(), groups);
        const std::string path = dir.File("ltr.h730");
        ASSERT_EQ(WriteDocumentDataFile(path, file.Image()), 1);
        ASSERT_TRUE(Start({path}));
        frame->MoveWindow(0, 0, 1400, 820);
        UserInput::ProcessEvents();
    }
    CZoneInfoDlg* ZonePane() { return dynamic_cast<CZoneInfoDlg*>(frame->GetCell(kCellZoneInfo)->GetPane()); }
    std::string Shown() { return ZonePane()->GroupCombo().GetWindowText(); }
    HPainBaseDlg* Left() { return frame->GetCell(kCellListLeft)->GetPane(); }
    HPainBaseDlg* Right() { return frame->GetCell(kCellListRight)->GetPane(); }
    PaneSelectorDialog* Selector() {
        return dynamic_cast<PaneSelectorDialog*>(
            frame->GetListSplitterView()->InnerFrame().RowView(0)->GetPane());
    }
    int SelectorHeight() {
        int height = 0, minimum = 0;
        frame->GetListSplitterView()->InnerFrame().Splitter().GetRowInfo(0, height, minimum);
        return height;
    }
    std::vector<std::string> Tabs() {
        std::vector<std::string> tabs;
        for (int i = 0; i < Selector()->Tabs().GetItemCount(); ++i)
            tabs.push_back(Selector()->Tabs().GetItemText(i));
        return tabs;
    }
    std::string ChosenTab() {
        const int selected = Selector()->Tabs().GetCurSel();
        return selected < 0 ? std::string() : Selector()->Tabs().GetItemText(selected);
    }
    // The pane of the cell once the main window has placed one of the class.
    template <class Pane> Pane* WaitFor(MainCell cell) {
        UserInput::WaitUntil([&] { return dynamic_cast<Pane*>(frame->GetCell(cell)->GetPane()) != nullptr; });
        return dynamic_cast<Pane*>(frame->GetCell(cell)->GetPane());
    }
    // A click on the tab once the strip shows: the main window lays out its
    // row after it has given the row its height.
    void ChooseTab(int index) {
        EXPECT_TRUE(UserInput::WaitUntil([this] { return Selector()->GetWidget()->height() > 0; }))
            << "the selector strip shows";
        UserInput::ChooseTab(&Selector()->Tabs(), index);
        UserInput::ProcessEvents();
    }
    // The key after a click on the strip's chosen tab, the part of the strip
    // that shows.
    void PressInSelector(int qtKey) {
        ChooseTab(Selector()->Tabs().GetCurSel());
        UserInput::Key(qtKey);
        UserInput::ProcessEvents();
    }
};

const std::vector<std::string> kLtrTabs = {"  LTR RF CH  ", "  LTR Group  ", "  LTR System  "};

TEST_F(LtrScreensTest, TheSelectorOffersTheGroupsScreensAndReturnsToTheTabChosenLast) {
    StartWithGroups({{0, 4}, {1, 4}, {1, 4}, {2, 4}, {0, 4}});
    ASSERT_NE(Selector(), nullptr);
    EXPECT_TRUE(Tabs().empty()) << "a conventional group has no tabs";
    EXPECT_EQ(SelectorHeight(), 0);

    frame->FocusChannelGrid();
    UserInput::ProcessEvents();
    UserInput::Key(Qt::Key_F2);
    EXPECT_EQ(Shown(), "02");
    ASSERT_NE(WaitFor<CZoneList_LTRRF>(kCellListRight), nullptr) << "the first LTR group opens on LTR RF CH";
    EXPECT_NE(dynamic_cast<CChannelSetting_LTRRF*>(Left()), nullptr);
    EXPECT_EQ(Tabs(), kLtrTabs);
    EXPECT_EQ(ChosenTab(), kLtrTabs[0]);
    EXPECT_EQ(g_SelectedPaneTab, 1);
    EXPECT_EQ(SelectorHeight(), 25);
    ASSERT_TRUE(Screenshot::Save(frame, ::testing::TempDir() + "hs730_ltr_rf_ch_screens.png"));

    ChooseTab(1);
    ASSERT_NE(WaitFor<CZoneList_LTRGrp>(kCellListRight), nullptr);
    EXPECT_NE(WaitFor<CChannelSetting_LTRGrp>(kCellListLeft), nullptr);
    EXPECT_EQ(g_SelectedPaneTab, 2);
    ASSERT_TRUE(Screenshot::Save(frame, ::testing::TempDir() + "hs730_ltr_group_screens.png"));

    ChooseTab(2);
    auto* system = WaitFor<CLTRSystemInfo>(kCellListLeft);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->System(), 1);
    EXPECT_NE(dynamic_cast<CZoneList_LTRGrp*>(Right()), nullptr);
    EXPECT_EQ(g_SelectedPaneTab, 3);
    ASSERT_TRUE(Screenshot::Save(frame, ::testing::TempDir() + "hs730_ltr_system_screens.png"));

    // F2 in the strip: the next LTR group shows "LTR System" again.
    PressInSelector(Qt::Key_F2);
    EXPECT_EQ(Shown(), "03");
    UserInput::WaitUntil([&] {
        auto* pane = dynamic_cast<CLTRSystemInfo*>(Left());
        return pane && pane->System() == 2;
    });
    ASSERT_NE(dynamic_cast<CLTRSystemInfo*>(Left()), nullptr);
    EXPECT_EQ(dynamic_cast<CLTRSystemInfo*>(Left())->System(), 2);
    EXPECT_EQ(ChosenTab(), kLtrTabs[2]);

    // A Passport group has no "LTR System": its first tab is chosen.
    PressInSelector(Qt::Key_F2);
    EXPECT_EQ(Shown(), "04");
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"  Passport Group  ", "  Passport System  "}));
    EXPECT_EQ(ChosenTab(), "  Passport Group  ");
    EXPECT_EQ(g_SelectedPaneTab, 4);
    EXPECT_EQ(SelectorHeight(), 25);

    PressInSelector(Qt::Key_F2);
    EXPECT_EQ(Shown(), "05");
    EXPECT_TRUE(Tabs().empty());
    EXPECT_EQ(SelectorHeight(), 0);
    EXPECT_NE(WaitFor<ChannelList>(kCellListLeft), nullptr);
    EXPECT_FALSE(Doc()->IsModified()) << "looking at the screens changes nothing";
}

TEST_F(LtrScreensTest, TheSystemPaneEditsTheDocumentAndF4LeavesForTheGroupBefore) {
    StartWithGroups({{0, 4}, {1, 4}});
    g_SelectedPaneTab = 3;
    ZonePane()->SelectZone(1);
    auto* system = WaitFor<CLTRSystemInfo>(kCellListLeft);
    ASSERT_NE(system, nullptr);
    RadioDataImage* image = Doc()->GetWorkingImage();
    image->bytes[90112 + 32 + 0] = 0; // interconnect on, so Revert CH can be chosen
    system->LoadFromImage();
    // "CH-02" chosen as the combo reports it (F4 steps the group in this pane).
    auto* revert = static_cast<CComboBox*>(system->GetDlgItem(2117));
    revert->SetCurSel(2);
    system->SendMessage(WM_COMMAND, MAKEWPARAM(2117, CBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(revert->GetSafeHwnd()));
    EXPECT_EQ(image->bytes[90112 + 32 + 18] & 0x1F, 1);
    EXPECT_TRUE(Doc()->IsModified());

    UserInput::Focus(system->GetDlgItem(2301));
    UserInput::Key(Qt::Key_F4);
    UserInput::ProcessEvents();
    EXPECT_EQ(Shown(), "01");
    EXPECT_NE(WaitFor<ChannelList>(kCellListLeft), nullptr);
    EXPECT_TRUE(Tabs().empty());
}

// Edit offers Set or Cancel the Pri-1 row on the LTR group grid's row
// header, on a radio whose display has a Pri-1 channel.
TEST_F(LtrScreensTest, TheMenusOfferThePri1CommandsForTheLtrGroupGridsRow) {
    StartWithGroups({{0, 4}, {1, 4}});
    RadioDataImage* image = Doc()->GetWorkingImage();
    image->bytes[119213] = 2;           // a display with a Pri-1 channel
    image->bytes[92160 + 32] = 7;       // group 02 holds LTR group row 7
    image->bytes[4096 + 512 + 209] = 7; // which is the Pri-1 row
    g_SelectedPaneTab = 2;
    ZonePane()->SelectZone(1);
    auto* grid = WaitFor<CChannelSetting_LTRGrp>(kCellListLeft);
    ASSERT_NE(grid, nullptr);
    grid->Grid()->SetFocus();
    UserInput::ProcessEvents();
    const struct {
        long row;
        bool set;
        bool cancel;
    } cases[] = {{7, false, true}, {8, false, false}, {0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        grid->Grid()->SetRow(grid->Grid()->GetFixedRows() + c.row);
        grid->Grid()->SetCol(0);
        const MainMenuState state = WorkOutMainMenuState(g_MainView, image);
        EXPECT_EQ(state.setPri1, c.set);
        EXPECT_EQ(state.cancelPri1, c.cancel);
    }
    image->bytes[4096 + 512 + 209] = 255;
    grid->Grid()->SetRow(grid->Grid()->GetFixedRows() + 7);
    EXPECT_TRUE(WorkOutMainMenuState(g_MainView, image).setPri1);
    image->bytes[119213] = 1;
    EXPECT_FALSE(WorkOutMainMenuState(g_MainView, image).setPri1) << "no Pri-1 on this display";
}

} // namespace
