// The panes in the main window's cells: placed by role from the registry,
// switched with the arrangements of the middle row, kept in the main view's
// slots, refreshed in order, and the View state the main view keeps over
// them (columns, help, display mode).
#include "MainPanesFixture.h"

#include "channels/pane/ChannelPaneHost.h"
#include "channels/popups/ChannelPopupHost.h"

#include "app/frame/MainItemColumnTable.h"
#include "platform/win/framework/CCmdUI.h"
#include "ui/panes/HPainBaseView.h"
#include "ui/panes/HPaneSplitterView.h"
#include "ui/panes/WindowPlacement.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace {

constexpr int kFrozenColumns = 189;

using MainPanesTest = MainPanesFixture;

TEST_F(MainPanesTest, TheInformationHelpAndRelatedPanesArePlacedAtCreation) {
    EXPECT_EQ(Cell(kCellMainView), "main information");
    EXPECT_EQ(Cell(kCellZoneInfo), "zone information");
    EXPECT_EQ(Cell(kCellHelp), "help");
    EXPECT_EQ(Cell(kCellRelated), "related items");
    EXPECT_EQ(Slot(PaneSlot::MainInformation), "main information");
    EXPECT_EQ(Slot(PaneSlot::ZoneInformation), "zone information");
    EXPECT_EQ(Slot(PaneSlot::Help), "help");
    EXPECT_EQ(Slot(PaneSlot::RelatedItems), "related items");
    for (const MainPaneRole role : {MainPaneRole::MainInformation, MainPaneRole::ZoneInformation})
        EXPECT_EQ(made[role]->arguments.image, Doc()->GetWorkingImage());
    // The middle row waits for the first zone-kind decision.
    EXPECT_EQ(Cell(kCellListLeft), "none");
    EXPECT_EQ(Cell(kCellListRight), "none");
    EXPECT_TRUE(g_PaneSplitterReady);
}

TEST_F(MainPanesTest, TheArrangementsOfTheMiddleRow) {
    Post(kMsgShowChannelList);
    EXPECT_EQ(Cell(kCellListLeft), "channel list");
    EXPECT_EQ(Cell(kCellListRight), "zone list");
    EXPECT_EQ(Slot(PaneSlot::ChannelSide), "channel list");
    EXPECT_EQ(Slot(PaneSlot::ZoneSide), "zone list");

    frame->FlipNextZoneDecision();
    frame->ShowPanesForZoneType(0);
    EXPECT_EQ(g_MainPaneMode, 1);
    EXPECT_EQ(Cell(kCellListLeft), "zone list");
    EXPECT_EQ(Cell(kCellListRight), "channel information");
    EXPECT_EQ(Slot(PaneSlot::ChannelSide), "none"); // its pane went with the cell
    EXPECT_EQ(Slot(PaneSlot::ChannelInformation), "channel information");
    EXPECT_EQ(SelectorHeight(), 0);

    const std::pair<UINT, const char*> arrangements[] = {{kMsgShowLtrRf, "LTR RF channels"},
                                                         {kMsgShowLtrGroup, "LTR group channels"},
                                                         {kMsgShowLtrSystem, "LTR system"}};
    const char* rights[] = {"LTR RF zones", "LTR group zones", "LTR group zones"};
    for (std::size_t i = 0; i < 3; ++i) {
        Post(arrangements[i].first);
        EXPECT_EQ(g_MainPaneMode, 0);
        EXPECT_EQ(Cell(kCellListLeft), arrangements[i].second);
        EXPECT_EQ(Cell(kCellListRight), rights[i]);
        EXPECT_EQ(Slot(PaneSlot::ChannelSide), arrangements[i].second);
    }
}

// Outside the zone-list arrangement the right cell keeps the width it was
// left with, whatever came between, and the channel grid takes the rest.
TEST_F(MainPanesTest, EachArrangementGetsBackItsSplit) {
    Post(kMsgShowChannelList);
    const std::array<int, 2> start = frame->Splitters().Widths(MainSplitters::kMiddleRow);
    const int total = start[0] + start[1];
    // None was kept: the right cell as wide as its pane's template, at least 275.
    const int paneWidth = frame->GetCell(kCellListRight)->GetPane()->GetInitialWidth();
    ASSERT_EQ(start[1], std::max(275, paneWidth));
    CSplitterWnd* middle = frame->Splitters().Row(MainSplitters::kMiddleRow);
    middle->SetColumnInfo(0, total - 320, 0); // the user drags the bar
    middle->RecalcLayout();

    frame->FlipNextZoneDecision();
    frame->ShowPanesForZoneType(0);
    EXPECT_EQ(frame->Splitters().Widths(MainSplitters::kMiddleRow)[0], 255); // the group list's own
    frame->FlipNextZoneDecision();
    frame->ShowPanesForZoneType(0);
    ASSERT_EQ(g_MainPaneMode, 0);
    EXPECT_EQ(frame->Splitters().Widths(MainSplitters::kMiddleRow), (std::array<int, 2>{total - 320, 320}));

    // A kept right cell too narrow to show its pane gets the default width.
    const int narrow[] = {100, 100};
    SaveSplitterPositions(2, narrow, "Spl22A_LTR");
    Post(kMsgShowLtrRf);
    const int ltrWidth = std::max(275, frame->GetCell(kCellListRight)->GetPane()->GetInitialWidth());
    EXPECT_EQ(frame->Splitters().Widths(MainSplitters::kMiddleRow),
              (std::array<int, 2>{total - ltrWidth, ltrWidth}));
    // Leaving the arrangement saves the split it had.
    Post(kMsgShowChannelList);
    const int defaults[] = {0, 0};
    int saved[2];
    LoadSplitterPositions(saved, 2, "Spl22A_LTR", defaults);
    EXPECT_EQ(saved[1], ltrWidth);
    EXPECT_EQ(frame->Splitters().Widths(MainSplitters::kMiddleRow)[1], 320);
}

TEST_F(MainPanesTest, TheLtrSystemPaneGetsTheChosenSystem) {
    zoneInfo->selectedZone = 3;
    Post(kMsgShowLtrSystem);
    EXPECT_EQ(made[MainPaneRole::LtrSystemInformation]->arguments.ltrSystem, 3);
    EXPECT_EQ(made[MainPaneRole::LtrSystemInformation]->arguments.image, Doc()->GetWorkingImage());
}

TEST_F(MainPanesTest, TheSelectorRowOfTheZoneKinds) {
    frame->ShowPanesForZoneType(1);
    EXPECT_EQ(NameOf(frame->GetListSplitterView()->InnerFrame().RowView(0)->GetPane()), "LTR selector");
    EXPECT_EQ(SelectorHeight(), 25);
    frame->ShowPanesForZoneType(2);
    EXPECT_EQ(NameOf(frame->GetListSplitterView()->InnerFrame().RowView(0)->GetPane()), "Passport selector");
    EXPECT_EQ(SelectorHeight(), 25);
    frame->ShowPanesForZoneType(6);
    EXPECT_EQ(NameOf(frame->GetListSplitterView()->InnerFrame().RowView(0)->GetPane()), "void selector");
    EXPECT_EQ(SelectorHeight(), 0);
    EXPECT_EQ(Cell(kCellListLeft), "channel list");
}

// A group of a kind without panes of its own (CB, 5, none) and a Passport
// group keep the arrangement shown, each pane made anew for that group, so
// that no pane goes on showing (and writing for) the group chosen before.
TEST_F(MainPanesTest, AKindWithoutPanesOfItsOwnKeepsTheArrangementWithNewPanes) {
    const std::pair<int, const char*> selectors[] = {
        {3, "void selector"}, {5, "void selector"}, {255, "void selector"}, {2, "Passport selector"}};
    for (const auto& [kind, selector] : selectors) {
        SCOPED_TRACE(kind);
        frame->ShowPanesForZoneType(0);
        const int before[] = {makes[MainPaneRole::ChannelList], makes[MainPaneRole::ZoneList]};
        frame->ShowPanesForZoneType(kind);
        EXPECT_EQ(NameOf(frame->GetListSplitterView()->InnerFrame().RowView(0)->GetPane()), selector);
        EXPECT_EQ(Cell(kCellListLeft), "channel list");
        EXPECT_EQ(Cell(kCellListRight), "zone list");
        EXPECT_EQ(makes[MainPaneRole::ChannelList], before[0] + 1);
        EXPECT_EQ(makes[MainPaneRole::ZoneList], before[1] + 1);
        EXPECT_EQ(Slot(PaneSlot::ZoneSide), "zone list");
        EXPECT_EQ(g_MainPaneMode, 0);
    }

    frame->FlipNextZoneDecision();
    frame->ShowPanesForZoneType(0);
    const int information = makes[MainPaneRole::ChannelInformation];
    frame->ShowPanesForZoneType(255);
    EXPECT_EQ(g_MainPaneMode, 1);
    EXPECT_EQ(Cell(kCellListLeft), "zone list");
    EXPECT_EQ(Cell(kCellListRight), "channel information");
    EXPECT_EQ(makes[MainPaneRole::ChannelInformation], information + 1);

    // The LTR system pane is made for the system of the group now chosen.
    zoneInfo->selectedZone = 3;
    Post(kMsgShowLtrSystem);
    zoneInfo->selectedZone = 6;
    frame->ShowPanesForZoneType(255);
    EXPECT_EQ(Cell(kCellListLeft), "LTR system");
    EXPECT_EQ(Cell(kCellListRight), "LTR group zones");
    EXPECT_EQ(made[MainPaneRole::LtrSystemInformation]->arguments.ltrSystem, 6);
}

TEST_F(MainPanesTest, UpdateAllPanesRefreshesInOrderAndSkipsAPaneWithoutWindow) {
    Post(kMsgShowChannelList);
    PaneLog().clear();
    g_MainView->UpdateAllPanes();
    EXPECT_EQ(PaneLog(), (std::vector<std::string>{"zone information refresh", "main information refresh",
                                                   "channel list refresh", "zone list refresh",
                                                   "related items refresh", "help refresh"}));
    PaneLog().clear();
    made[MainPaneRole::ZoneList]->DestroyWindow();
    g_MainView->UpdateAllPanes();
    EXPECT_EQ(std::count(PaneLog().begin(), PaneLog().end(), "zone list refresh"), 0);
    EXPECT_EQ(PaneLog().size(), 5u);

    PaneLog().clear();
    g_MainView->GoToFirstCells(); // the zone side has no window: neither moves
    EXPECT_TRUE(PaneLog().empty());
}

TEST_F(MainPanesTest, PanesTheZoneInformationRefreshMakesAreNotRebuiltAgain) {
    Post(kMsgShowChannelList);
    zoneInfo->applyKind = [this] { frame->ShowPanesForZoneType(0); };
    HPainBaseDlg* oldList = made[MainPaneRole::ChannelList];
    PaneLog().clear();
    g_MainView->UpdateAllPanes();
    EXPECT_NE(made[MainPaneRole::ChannelList], oldList);
    EXPECT_EQ(PaneLog(), (std::vector<std::string>{"zone information refresh", "main information refresh",
                                                   "related items refresh", "help refresh"}));
}

TEST_F(MainPanesTest, GoToFirstCellsLeavesTheFocusWithTheListOfTheMode) {
    Post(kMsgShowChannelList);
    PaneLog().clear();
    g_MainView->GoToFirstCells();
    EXPECT_EQ(PaneLog(), (std::vector<std::string>{"zone list first cell", "channel list first cell"}));
    frame->FlipNextZoneDecision();
    frame->ShowPanesForZoneType(0);
    PaneLog().clear();
    g_MainView->GoToFirstCells();
    EXPECT_EQ(PaneLog(),
              (std::vector<std::string>{"channel information first cell", "zone list first cell"}));
}

TEST_F(MainPanesTest, PostedMessagesForTheZoneInformationPane) {
    PaneLog().clear();
    Post(kMsgRefreshZoneInformation);
    Post(kMsgZoneInformationValue, 7);
    EXPECT_EQ(PaneLog(), (std::vector<std::string>{"zone information refresh", "value 7"}));
}

TEST_F(MainPanesTest, FocusGoesToTheChannelGridsThirdRow) {
    Post(kMsgShowChannelList);
    PaneLog().clear();
    frame->FocusChannelGrid();
    EXPECT_TRUE(ListGrid()->GetIsSelected(2));
    EXPECT_EQ(PaneLog(), (std::vector<std::string>{"channel list selection"}));
}

TEST_F(MainPanesTest, TheZoneListArrangementShowsTheListsCurrentMemberAtOnce) {
    Register(MainPaneRole::ZoneList, [] {
        auto pane = std::make_unique<TestPane>("zone list", 0);
        pane->currentChannel = 1;
        return pane;
    });
    frame->FlipNextZoneDecision();
    PaneLog().clear();
    frame->ShowPanesForZoneType(0);
    EXPECT_EQ(std::count(PaneLog().begin(), PaneLog().end(), "show entry 1"), 1);
}

TEST_F(MainPanesTest, SelectZoneShowsTheEntryInZoneMode) {
    frame->FlipNextZoneDecision();
    frame->ShowPanesForZoneType(0);
    PaneLog().clear();
    g_MainView->SelectZone(1);
    g_MainView->SelectZone(7); // no such row: the first
    channelInfo->currentZone = 5;
    g_MainView->SelectZone(5); // the zone shown already
    g_MainView->SelectZone(-1);
    EXPECT_EQ(PaneLog(), (std::vector<std::string>{"show entry 1", "show entry 0", "cleared"}));
    EXPECT_EQ(channelInfo->GetListCombo()->GetCurSel(), -1);
}

TEST_F(MainPanesTest, ItemHelpGoesToTheHelpAndRelatedPanes) {
    PaneLog().clear();
    g_MainView->ShowItemHelp(134002);
    g_MainView->ClearHelpPane();
    g_MainView->RepaintHelpBrowser();
    EXPECT_EQ(PaneLog(),
              (std::vector<std::string>{"topic 134002", "related 134002", "help blank", "help repaint"}));
}

TEST_F(MainPanesTest, TheChannelGridAndItsPopupsReportToTheMainWindowsPanes) {
    Post(kMsgShowChannelList);
    ChannelPaneHost* host = GetChannelPaneHost();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(dynamic_cast<ChannelPopupHost*>(host), GetChannelPopupHost());
    EXPECT_EQ(host->GroupListPane(), g_MainView->GetPaneSlot(PaneSlot::ZoneSide));
    EXPECT_EQ(host->SavedGridPosition(), (std::array<int, 4>{-1, -1, -1, -1}));
    ASSERT_TRUE(host->HasRelatedItemsPane());
    host->SetPaneMode(1);
    PaneLog().clear();
    host->SetRelatedCurrentCode(3);
    host->SetRelatedCellState(false);
    host->SetRelatedCurrentChannel(12);
    host->ShowItemHelp(16134);
    host->SelectNextZone();
    host->SelectPreviousZone();
    EXPECT_EQ(PaneLog(), (std::vector<std::string>{"code 3", "locked", "channel 12", "topic 16134",
                                                   "related 16134", "next zone 0", "previous zone 0"}));
    EXPECT_EQ(host->PaneMode(), 0);
    Close();
    EXPECT_EQ(GetChannelPaneHost(), nullptr);
    EXPECT_EQ(GetChannelPopupHost(), nullptr);
}

TEST_F(MainPanesTest, MainItemColumnsFollowTheirRowsAndRestrictions) {
    Post(kMsgShowChannelList);
    auto* list = made[MainPaneRole::ChannelList];
    list->restrictions[8] = 4; // colour code: always hidden for this radio
    g_MainView->ApplyMainItem(33408, false);
    EXPECT_TRUE(ColumnHidden(8));
    g_MainView->ApplyMainItem(33413, true); // sub audio off
    EXPECT_TRUE(ColumnHidden(17));
    EXPECT_TRUE(ColumnHidden(18));
    g_MainView->ApplyMainItem(33413, true);
    EXPECT_FALSE(ColumnHidden(17));
    EXPECT_EQ(ListGrid()->GetProperty(kFrozenColumns).ToLong(), 8); // 1 + column 7, the last shown of 0-7

    // Analog with every member shown hides them all; again shows them all.
    g_MainView->ToggleAnalogItems();
    for (int column : {17, 18, 19, 20, 21, 22, 59, 60})
        EXPECT_TRUE(ColumnHidden(column)) << column;
    g_MainView->ToggleAnalogItems();
    for (int column : {17, 19, 22, 60})
        EXPECT_FALSE(ColumnHidden(column)) << column;

    // Digital with one member hidden shows it and leaves the others shown.
    g_MainView->ApplyMainItem(33409, true);
    g_MainView->ToggleDigitalItems();
    EXPECT_FALSE(ColumnHidden(10));
    EXPECT_FALSE(ColumnHidden(9));
    EXPECT_TRUE(ColumnHidden(8)); // restriction code 4 wins

    auto check = [&](UINT id) {
        struct Recorder : CCmdUI {
            int checked = -1;
            BOOL enabled = TRUE;
            void SetCheck(int c) override { checked = c; }
            void Enable(BOOL on) override { enabled = on; }
        } recorder;
        recorder.m_nID = id;
        g_MainView->UpdateMainItemCommand(&recorder);
        return std::make_pair(recorder.checked, recorder.enabled);
    };
    EXPECT_EQ(check(33401).first, 1);
    g_MainView->ApplyMainItem(33444, true); // not considered by the Digital mark
    EXPECT_EQ(check(33401).first, 1);
    g_MainView->ApplyMainItem(33408, true);
    EXPECT_EQ(check(33401).first, 0);
    EXPECT_EQ(check(33408), std::make_pair(0, FALSE)); // its only column is restricted away
    EXPECT_EQ(check(33413), std::make_pair(1, TRUE));
}

TEST_F(MainPanesTest, ChangeDisplayModeSelectsAListZoneAndArmsTheFlip) {
    RadioDataImage* image = Doc()->GetWorkingImage();
    image->bytes[122049] = 1;          // zone 0 (conventional in the default file): LTR
    image->bytes[122049 + 16 * 2] = 1; // zone 2: LTR
    image->bytes[122049 + 16 * 5] = 4; // zone 5: the first listed zone
    zoneInfo->selectedZone = 2;
    PaneLog().clear();
    g_MainView->ChangeDisplayMode();
    EXPECT_EQ(PaneLog(), (std::vector<std::string>{"select zone 5"}));
    EXPECT_EQ(Profile("MainScreen", "DisplayMode"), "1");
    frame->ShowPanesForZoneType(4); // the selection's decision goes to the other arrangement
    EXPECT_EQ(g_MainPaneMode, 1);

    image->bytes[122049 + 16 * 5] = 1;
    PaneLog().clear();
    g_MainView->ChangeDisplayMode(); // no listed zone: nothing
    EXPECT_TRUE(PaneLog().empty());
}

} // namespace
