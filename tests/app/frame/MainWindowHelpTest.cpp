// The help pane in the running program: the channel grid's focused column
// shows its page from the help folder beside the program, or the built-in
// page without one; the View menu's Help Topic, Help Topics, the keys that
// go to the main window, and closing the window while the pane is active.
#include "AppFixture.h"
#include "TestPanes.h"

#include "channels/pane/ChannelList.h"
#include "channels/pane/ChannelPaneHost.h"
#include "channels/pane/MixedChannelImage.h"
#include "groups/CZoneInfoDlg.h"
#include "platform/grid/FlexGrid.h"
#include "platform/html/testing/RecordingHtmlPrintService.h"
#include "platform/win/testing/Screenshot.h"
#include "ui/help/CHelpHtmlView.h"
#include "ui/help/CHelpTopics.h"
#include "ui/help/HelpWindow.h"
#include "ui/panes/ZoneInformationPane.h"

#include "support/TestHelpFolder.h"

#include <QImage>
#include <QTest>
#include <QWidget>

namespace {

constexpr UINT kViewHelpTopic = 32776;
constexpr UINT kHelpTopics = 32865;

// Holds the real channel list, help and group information panes for the tests. SetUp only
// registers them and does not start the program, so a test can first write a help folder or put
// another pane in place; each test then calls Start() or StartWithChannels() itself.
class MainWindowHelpTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        CVSFlexGrid::RegisterControlClass();
        // The panes are made from these factories during Start(), so they have to be registered
        // before it.
        RegisterMainPane(MainPaneRole::ChannelList, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<ChannelList>(arguments.image));
        });
        RegisterMainPane(MainPaneRole::HelpTopics, [](const MainPaneArguments&) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<CHelpTopics>());
        });
        // Group 01's kind puts the channel list in the middle row.
        RegisterMainPane(MainPaneRole::ZoneInformation, [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<CZoneInfoDlg>(arguments.image));
        });
    }
    void TearDown() override {
        // Only the test that chooses Help Topics has this window open; in the others Current() may
        // be null and there is nothing to destroy.
        if (HelpWindow* window = HelpWindow::Current())
            window->DestroyWindow();
        // An empty factory takes each registration back, so no pane of this fixture carries over
        // into the next test.
        for (MainPaneRole role :
             {MainPaneRole::ChannelList, MainPaneRole::HelpTopics, MainPaneRole::ZoneInformation})
            RegisterMainPane(role, {});
        AppFixture::TearDown();
    }
    // A failed ASSERT_TRUE leaves only this helper, not the test that called it, so the test body
    // would go on.
    void StartWithChannels() {
        ASSERT_TRUE(Start());
        frame->MoveWindow(0, 0, 1400, 820);
        // The channels are written straight into the working image, which is why the panes are
        // told to update afterwards.
        MakeMixedChannels(Doc()->GetWorkingImage(), 40);
        g_MainView->UpdateAllPanes();
        UserInput::ProcessEvents();
    }
    // Null when the left list cell shows a pane of another type; ClickColumn relies on the channel
    // list being there.
    ChannelList* List() { return dynamic_cast<ChannelList*>(frame->GetCell(kCellListLeft)->GetPane()); }
    CHelpTopics* Pane() { return dynamic_cast<CHelpTopics*>(g_MainView->GetPaneSlot(PaneSlot::Help)); }
    CHelpHtmlView* View() { return Pane()->GetView(); }
    // The user clicks the column's cell of the first channel.
    void ClickColumn(int column) {
        FlexGrid* control = List()->Grid()->GetControl();
        // Rows count from 0, so the number of fixed rows is the index of the first row below them:
        // with one header row, row 1 is the first channel.
        QTest::mouseClick(
            control->viewport(), Qt::LeftButton, {},
            control->CellRect(static_cast<int>(List()->Grid()->GetFixedRows()), column).center());
        UserInput::ProcessEvents();
    }
    // SendMessage returns once the command is handled; the events it left in the queue run after
    // that.
    void Command(UINT id) {
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
        UserInput::ProcessEvents();
    }
    std::string PageUrl(const std::string& page) { return "file://" + dir.File("help") + "/" + page; }
    bool Shows(const std::string& text) { return View()->GetPageText().find(text) != std::string::npos; }
    void Shot(const std::string& name) {
        const std::string path = ::testing::TempDir() + name;
        ASSERT_TRUE(Screenshot::Save(frame, path));
        // Loading the file again shows that it holds a readable image, not merely that saving
        // reported success.
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
    }
};

TEST_F(MainWindowHelpTest, TheFocusedColumnsPageFromTheHelpFolder) {
    WriteTestHelpFolder(dir.File("help"));
    StartWithChannels();
    ASSERT_NE(Pane(), nullptr);
    ClickColumn(1);
    EXPECT_EQ(View()->GetCurrentUrl(), PageUrl("Hestara/Main/Ch/PRI.htm"));
    EXPECT_TRUE(Shows("The priority channel of the group."));
    Shot("hs730_main_window_help_page.png");
    // Compared with the count after the first click, not with a fixed number, so pages loaded
    // during the start do not matter.
    const int navigations = View()->GetNavigationCount();
    ClickColumn(1);
    EXPECT_EQ(View()->GetNavigationCount(), navigations) << "the same page is not loaded again";
}

TEST_F(MainWindowHelpTest, AHiddenPaneLoadsTheFocusedPageWhenTurnedOn) {
    WriteTestHelpFolder(dir.File("help"));
    StartWithChannels();
    // The pane starts shown, so the first command turns it off and the second, below, turns it on.
    // Its view stays reachable in between.
    Command(kViewHelpTopic);
    ASSERT_FALSE(g_MainView->IsHelpPaneShown());
    const int navigations = View()->GetNavigationCount();
    ClickColumn(1);
    EXPECT_EQ(View()->GetNavigationCount(), navigations) << "nothing loads while the pane is off";
    EXPECT_FALSE(Shows("The priority channel"));
    Command(kViewHelpTopic);
    EXPECT_TRUE(Shows("The priority channel of the group."));
}

TEST_F(MainWindowHelpTest, WithoutAHelpFolderTheBuiltInPageSaysWhatIsMissing) {
    StartWithChannels();
    ClickColumn(1);
    EXPECT_TRUE(
        Shows("Help is not installed.\nThe page Hestara/Main/Ch/PRI.htm was asked for.\nHelp pages are "
              "looked for in the folder " +
              dir.File("help") + "."))
        << View()->GetPageText();
    Shot("hs730_main_window_help_not_installed.png");
    // The help window is separate from the pane and asks for index.htm, whatever column has the
    // focus.
    Command(kHelpTopics);
    ASSERT_NE(HelpWindow::Current(), nullptr);
    EXPECT_TRUE(HelpWindow::Current()->IsWindowVisible());
    EXPECT_NE(HelpWindow::Current()->View()->GetPageText().find("The page index.htm was asked for."),
              std::string::npos);
    // Missing help is told in the page alone: no message box opens and no error goes to the log.
    EXPECT_TRUE(messageBoxes.Records().empty());
    EXPECT_EQ(Log().find("[ER]"), std::string::npos) << Log();
}

TEST_F(MainWindowHelpTest, CtrlPInThePagePrintsTheRadioAndF2F4StepTheGroup) {
    InstallTestPaneTemplates();
    TestZoneInformationPane* zones = nullptr;
    // Replaces the factory from SetUp to get hold of the pane that Start() makes. The unique_ptr
    // hands over ownership, so zones only observes it.
    RegisterMainPane(MainPaneRole::ZoneInformation, [&zones](const MainPaneArguments&) {
        auto pane = std::make_unique<TestZoneInformationPane>();
        zones = pane.get();
        return std::unique_ptr<HPainBaseDlg>(std::move(pane));
    });
    RecordingHtmlPrintService printer;
    ASSERT_TRUE(Start());
    ASSERT_NE(zones, nullptr);
    UserInput::Focus(View());
    ASSERT_EQ(frame->GetActiveView(), View());
    auto* page = View()->GetWidget();
    QTest::keyClick(page, Qt::Key_P, Qt::ControlModifier);
    UserInput::ProcessEvents();
    EXPECT_NE(std::find(printer.calls.begin(), printer.calls.end(), "print"), printer.calls.end());
    // rfind with position 0 can match only at the start, so this checks how the document begins.
    EXPECT_EQ(printer.document.rfind("<!DOCTYPE HTML PUBLIC", 0), 0u) << "the radio's document, not the page";
    EXPECT_EQ(frame->GetActiveView(), g_MainView);

    // Printing made the main view active, so the page needs the focus again before the keys are
    // tried.
    UserInput::Focus(View());
    // Drops what the panes logged so far, so that the comparison below sees the two keys only.
    PaneLog().clear();
    UserInput::Key(Qt::Key_F2);
    UserInput::Key(Qt::Key_F4);
    EXPECT_EQ(PaneLog(), (std::vector<std::string>{"next zone 1", "previous zone 1"}));
}

TEST_F(MainWindowHelpTest, F2AndF4InThePageStepTheGroupInTheGroupInformationPane) {
    ASSERT_TRUE(Start());
    ZoneInformationPane* groups = GetZoneInformationPane();
    ASSERT_NE(groups, nullptr);
    const int first = groups->GetSelectedZone();
    UserInput::Focus(View());
    // Queued before the key, because the message box opens while F2 is being handled.
    messageBoxes.Answer(IDOK); // group 02 has no channels yet: the pane says so
    UserInput::Key(Qt::Key_F2);
    EXPECT_EQ(groups->GetSelectedZone(), first + 1);
    EXPECT_EQ(GetChannelPaneHost()->PaneMode(), 1) << "the group-list flag of the help pane";
    UserInput::Key(Qt::Key_F4);
    EXPECT_EQ(groups->GetSelectedZone(), first);
}

TEST_F(MainWindowHelpTest, ClosingWithThePageActiveSavesThePaneSizeAndHandsBackTheActiveView) {
    ASSERT_TRUE(Start());
    const std::string title = frame->GetWindowText();
    UserInput::Focus(View());
    ASSERT_EQ(frame->GetActiveView(), View());
    app.OnIdle(0); // the title follows the active document when the program is idle
    EXPECT_EQ(frame->GetWindowText(), title) << "the document's name stays in the title";
    CRect rect;
    // Measured before Close(), which takes the pane away; a pane 300 wide and 200 high is kept as
    // X "300" and Y "200".
    Pane()->GetWindowRect(&rect);
    Close();
    EXPECT_EQ(Profile("HelpScreen", "X"), std::to_string(rect.Width()));
    EXPECT_EQ(Profile("HelpScreen", "Y"), std::to_string(rect.Height()));
}

} // namespace
