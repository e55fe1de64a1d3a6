/*
 * Runs the program with recording panes, so a test can ask which pane sits in which cell or slot,
 * how often it was made and with which arguments. Makers are registered before Start, because the
 * window calls them as it builds itself. Each maker hands ownership of its pane to the caller and
 * keeps a plain pointer here, through which the helpers reach the pane later. TearDown empties the
 * roles and restores the column table, both of which outlive a single test.
 */
#pragma once
// HS730 started with a test pane in every role: each pane writes what is
// asked of it into PaneLog, so that the frame's placing, slots, refreshes
// and forwarded commands can be seen.
#include "AppFixture.h"
#include "TestPanes.h"

#include "app/frame/MainItemColumnTable.h"
#include "ui/panes/HPaneSplitterView.h"

#include <map>
#include <vector>

class MainPanesFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        InstallTestPaneTemplates();
        // The log is shared between tests, so entries of an earlier one are dropped before any
        // pane is made.
        PaneLog().clear();
        // The accessor gives a reference to the program's own table, which a test may change; this
        // copy is what TearDown writes back.
        savedTable = ChannelListItemTable();
        Register(MainPaneRole::MainInformation,
                 [] { return std::make_unique<TestPane>("main information", 0); });
        Register(MainPaneRole::ZoneInformation, [this] {
            auto pane = std::make_unique<TestZoneInformationPane>();
            zoneInfo = pane.get();
            return pane;
        });
        Register(MainPaneRole::HelpTopics, [] { return std::make_unique<TestHelpPane>(); });
        Register(MainPaneRole::RelatedItems, [] { return std::make_unique<TestRelatedPane>(); });
        Register(MainPaneRole::ChannelList, [] { return std::make_unique<TestPane>("channel list", 1); });
        Register(MainPaneRole::ZoneList, [] { return std::make_unique<TestPane>("zone list", 0); });
        Register(MainPaneRole::ChannelInformation, [this] {
            auto pane = std::make_unique<TestChannelInformationPane>();
            channelInfo = pane.get();
            return pane;
        });
        Register(MainPaneRole::LtrRfChannels,
                 [] { return std::make_unique<TestPane>("LTR RF channels", 2); });
        Register(MainPaneRole::LtrGroupChannels,
                 [] { return std::make_unique<TestPane>("LTR group channels", 3); });
        Register(MainPaneRole::LtrSystemInformation,
                 [] { return std::make_unique<TestPane>("LTR system", 4); });
        Register(MainPaneRole::LtrRfZoneList, [] { return std::make_unique<TestPane>("LTR RF zones", 0); });
        Register(MainPaneRole::LtrGroupZoneList,
                 [] { return std::make_unique<TestPane>("LTR group zones", 0); });
        Register(MainPaneRole::LtrSelectorPage, [] { return std::make_unique<TestPane>("LTR selector", 0); });
        Register(MainPaneRole::PassportSelectorPage,
                 [] { return std::make_unique<TestPane>("Passport selector", 0); });
        Register(MainPaneRole::VoidSelectorPage,
                 [] { return std::make_unique<TestPane>("void selector", 0); });
        ASSERT_TRUE(Start());
        UserInput::ProcessEvents(); // the pane splitter's ready message
    }
    void TearDown() override {
        for (const MainPaneRole role : registered)
            RegisterMainPane(role, {});
        ChannelListItemTable() = savedTable;
        // Run after the table is restored, so that the shared flags follow the restored table and
        // not the test's changes.
        ShareChannelListShownFlags();
        AppFixture::TearDown();
    }

    // Wraps a function that makes a pane with the bookkeeping for its role. The pointer is noted
    // before ownership moves to the caller. If a role is made twice, the map holds the newer pane
    // and the count is 2.
    template <class Make> void Register(MainPaneRole role, Make make) {
        registered.push_back(role);
        RegisterMainPane(role, [this, role, make](const MainPaneArguments& arguments) {
            std::unique_ptr<TestPane> pane = make();
            pane->arguments = arguments;
            made[role] = pane.get();
            ++makes[role];
            return std::unique_ptr<HPainBaseDlg>(std::move(pane));
        });
    }
    // An empty cell or slot gives a null pointer, which the cast passes on as null, so it reads as
    // "none", just like a pane that is not a TestPane.
    static std::string NameOf(HPainBaseDlg* pane) {
        auto* test = dynamic_cast<TestPane*>(pane);
        return test ? test->Name() : "none";
    }
    std::string Cell(int cell) { return NameOf(frame->GetCell(cell)->GetPane()); }
    std::string Slot(PaneSlot slot) { return NameOf(g_MainView->GetPaneSlot(slot)); }
    HSplitterWnd& SelectorSplitter() { return frame->GetListSplitterView()->InnerFrame().Splitter(); }
    int SelectorHeight() {
        int height = 0, minimum = 0;
        SelectorSplitter().GetRowInfo(0, height, minimum);
        return height;
    }
    // A posted message waits in the queue, so events are run here; on return its effects can be
    // checked.
    void Post(UINT message, WPARAM wParam = 0) {
        frame->PostMessage(message, wParam);
        UserInput::ProcessEvents();
    }
    // The channel list pane must have been made already, since its pointer is used without a
    // check.
    CVSFlexGrid* ListGrid() { return dynamic_cast<TestPane*>(made[MainPaneRole::ChannelList])->Grid(); }
    // Asks the grid itself and not the column table, so it shows whether a change to the table has
    // reached the screen's grid.
    bool ColumnHidden(int column) {
        constexpr int kColumnHiddenProperty = 172;
        return ListGrid()->GetProperty(kColumnHiddenProperty, {GridVariant(column)}).ToBool();
    }

    std::vector<MainPaneRole> registered;
    // These pointers do not own the panes and are valid just as long as the window keeps them.
    std::map<MainPaneRole, TestPane*> made;
    std::map<MainPaneRole, int> makes; // how often each role's pane was made
    TestZoneInformationPane* zoneInfo = nullptr;
    TestChannelInformationPane* channelInfo = nullptr;
    MainItemColumnTable savedTable;
};
