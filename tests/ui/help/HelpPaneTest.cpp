// The help pane: the page of the reported setting from the help folder or
// the built-in page in its place, navigation only to a new page, the hidden
// pane, links, its keys, the commands it hands back to the main view, and
// the active view when it goes.
#include "ui/help/CHelpTopics.h"

#include "platform/win/frames/CFrameWnd.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/menus/Accelerators.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "share/language/LanguageTable.h"
#include "share/language/StringResources.h"
#include "share/program/XmlProfile.h"
#include "ui/help/CHelpHtmlView.h"
#include "ui/help/HelpTopicMap.h"
#include "ui/language/StringResourceLoader.h"
#include "ui/panes/HPainBaseView.h"
#include "ui/panes/MainInformationView.h"
#include "ui/panes/ZoneInformationPane.h"

#include "support/TempDir.h"
#include "support/TestHelpFolder.h"

#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include <string>
#include <vector>

namespace {

const int kPriColumn = MakeRid(1, 134, 1063);

// The main window of the tests: the accelerators and the file commands of
// the program's main window; each command it runs is logged with whether
// the main view was the active view then.
class MainWindow : public CFrameWnd {
public:
    MainWindow() {
        ON_COMMAND_RANGE(32775, 32900, &MainWindow::OnCommandId);
        ON_COMMAND_RANGE(57600, 57631, &MainWindow::OnCommandId);
    }
    void OnCommandId(UINT id) {
        commands.push_back(std::to_string(id) +
                           (GetActiveView() == GetMainInformationView() ? " main" : " other"));
    }
    std::vector<std::string> commands;
};

class RecordingZonePane : public ZoneInformationPane {
public:
    int GetSelectedZone() override { return 0; }
    void SelectZone(int) override {}
    void TakePostedValue(WPARAM) override {}
    void SelectNextZone(int flag) override { steps.push_back("next " + std::to_string(flag)); }
    void SelectPreviousZone(int flag) override { steps.push_back("previous " + std::to_string(flag)); }
    std::vector<std::string> steps;
};

class HelpPaneTest : public WindowTest {
protected:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/../../resources/hs730.rc"));
        InstallStringResourceLoader();
        SetProfilePath(dir.File("HS730.xml"));
        app.m_pszHelpFilePath = dir.File("help");
        main = new MainWindow; // deletes itself with its window
        ASSERT_TRUE(main->Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 600)));
        main->m_hAccelTable = LoadAccelerators(128);
        main->ShowWindow(SW_SHOW);
        app.m_pMainWnd = main;
        mainView = MakeView(CRect(0, 0, 900, 200));
        SetMainInformationView(mainView);
        helpCell = MakeView(CRect(0, 200, 900, 600));
        helpCell->SetPane(std::make_unique<CHelpTopics>(), 138, SW_SHOW, 0);
        pane = dynamic_cast<CHelpTopics*>(helpCell->GetPane());
        ASSERT_NE(pane, nullptr);
        ASSERT_NE(pane->GetView(), nullptr);
        UserInput::ProcessEvents();
    }
    void TearDown() override {
        SetZoneInformationPaneSource({});
        SetMainInformationView(nullptr);
        app.m_pMainWnd = nullptr;
        if (main->GetSafeHwnd())
            main->DestroyWindow();
        SetProfilePath("");
        SetStringResourceLoader({});
        WindowTest::TearDown();
    }
    HPainBaseView* MakeView(const CRect& rect) {
        auto* view = new HPainBaseView; // deletes itself with its window
        EXPECT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, main, 100));
        return view;
    }
    CHelpHtmlView* View() { return pane->GetView(); }
    QTextBrowser* Browser() { return static_cast<QTextBrowser*>(View()->GetWidget()); }
    std::string Url() { return View()->GetCurrentUrl(); }
    std::string Text() { return View()->GetPageText(); }
    int Navigations() { return View()->GetNavigationCount(); }
    std::string PageUrl(const std::string& page) { return "file://" + dir.File("help") + "/" + page; }
    void Show(int key, int screen) {
        pane->ShowTopic(key, screen);
        UserInput::ProcessEvents();
    }
    // A click on the first link whose text is the text.
    void ClickLink(const QString& text) {
        QTextCursor found = Browser()->document()->find(text);
        ASSERT_FALSE(found.isNull());
        found.setPosition(found.selectionStart() + 1);
        QTest::mouseClick(Browser()->viewport(), Qt::LeftButton, {}, Browser()->cursorRect(found).center());
        UserInput::ProcessEvents();
    }

    TempDir dir;
    CWinApp app;
    MainWindow* main = nullptr;
    HPainBaseView* mainView = nullptr;
    HPainBaseView* helpCell = nullptr;
    CHelpTopics* pane = nullptr;
};

TEST_F(HelpPaneTest, ThePageOfTheSettingOrOfItsScreenOrTheBuiltInPage) {
    EXPECT_EQ(Url(), "about:blank") << "the first topic has no page";
    EXPECT_EQ(Text(), "");
    EXPECT_GT(HelpTopicCount(), 0) << "the pane filled the map";
    WriteTestHelpFolder(dir.File("help"));
    const std::string notInstalled = "Help is not installed.";
    const struct {
        int key;
        int screen;
        std::string url;  // the current URL afterwards
        std::string text; // a part of the page shown
    } steps[] = {
        {kPriColumn, 134, PageUrl("Hestara/Main/Ch/PRI.htm"), "The priority channel"},
        {MakeRid(12, 134, 1063), 134, PageUrl("Hestara/Main/Ch/CH_CHANNEL.htm"), "The channel grid."},
        {MakeRid(2, 134, 1063), 134, "about:help-not-installed?Hestara/Main/Ch/CH_DIGIANA.htm",
         "The page Hestara/Main/Ch/CH_DIGIANA.htm was asked for."},
        {MakeRid(0, 999, 2101), 999, "about:help-not-installed?Hestara/Main/Ch/CH_DIGIANA.htm",
         notInstalled}, // no topic at all: the page stays
    };
    for (const auto& step : steps) {
        Show(step.key, step.screen);
        EXPECT_EQ(Url(), step.url) << step.key;
        EXPECT_NE(Text().find(step.text), std::string::npos) << step.key << ": " << Text();
    }
    EXPECT_NE(Text().find("Help pages are looked for in the folder " + dir.File("help") + "."),
              std::string::npos);

    Show(kPriColumn, 134);
    const int navigations = Navigations();
    Show(kPriColumn, 134);
    EXPECT_EQ(Navigations(), navigations) << "the page shown is not loaded again";
    pane->ClearBrowser();
    EXPECT_EQ(Url(), "about:blank");
    Show(kPriColumn, 134);
    EXPECT_EQ(Navigations(), navigations + 2) << "after a blank page the topic loads again";
}

TEST_F(HelpPaneTest, WithoutAHelpFolderEveryTopicShowsTheBuiltInPage) {
    Show(kPriColumn, 134);
    EXPECT_EQ(Text(),
              "Help is not installed.\nThe page Hestara/Main/Ch/PRI.htm was asked for.\nHelp pages are "
              "looked for in the folder " +
                  dir.File("help") + ".");
    pane->ShowScreenTopic(MakeRid(0, 134, 0));
    EXPECT_NE(Text().find("Hestara/Main/Ch/CH_CHANNEL.htm"), std::string::npos);
}

TEST_F(HelpPaneTest, AHiddenPaneRemembersThePageAndLoadsItWhenShown) {
    WriteTestHelpFolder(dir.File("help"));
    pane->ShowWindow(SW_HIDE);
    const int navigations = Navigations();
    Show(kPriColumn, 134);
    EXPECT_EQ(Navigations(), navigations) << "nothing loads while hidden";
    EXPECT_EQ(Url(), PageUrl("Hestara/Main/Ch/PRI.htm"));
    EXPECT_EQ(Text(), "");
    pane->ShowWindow(SW_SHOW);
    pane->Refresh();
    EXPECT_NE(Text().find("The priority channel"), std::string::npos);
}

TEST_F(HelpPaneTest, ALinkFollowedChangesTheCurrentPage) {
    WriteTestHelpFolder(dir.File("help"));
    Show(kPriColumn, 134);
    ClickLink("W/N");
    EXPECT_EQ(Url(), PageUrl("Hestara/Main/Ch/WN.htm"));
    EXPECT_NE(Text().find("Wide or narrow"), std::string::npos);
    Show(kPriColumn, 134);
    EXPECT_EQ(Url(), PageUrl("Hestara/Main/Ch/PRI.htm")) << "the setting's page shows again";
}

TEST_F(HelpPaneTest, EnterEscAndF5DoNothingInThePage) {
    WriteTestHelpFolder(dir.File("help"));
    Show(kPriColumn, 134);
    // What reaches the page's own widget.
    class KeyCounter : public QObject {
    public:
        bool eventFilter(QObject*, QEvent* event) override {
            keys += event->type() == QEvent::KeyPress;
            return false;
        }
        int keys = 0;
    } counter;
    Browser()->installEventFilter(&counter);
    UserInput::Focus(View());
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_F5}) {
        UserInput::Key(key);
        EXPECT_EQ(counter.keys, 0) << key;
    }
    UserInput::Key(Qt::Key_Down);
    EXPECT_EQ(counter.keys, 1) << "other keys reach the page";
    Browser()->removeEventFilter(&counter);
    EXPECT_NE(pane->GetSafeHwnd(), nullptr) << "Esc does not end the pane";
    EXPECT_EQ(Url(), PageUrl("Hestara/Main/Ch/PRI.htm"));
}

TEST_F(HelpPaneTest, FileCommandsGoBackToTheMainViewAndTheDocument) {
    UserInput::Focus(View());
    ASSERT_EQ(main->GetActiveView(), View()) << "the page's view is the active view";
    QTest::keyClick(Browser(), Qt::Key_P, Qt::ControlModifier);
    UserInput::ProcessEvents();
    EXPECT_EQ(main->commands, std::vector<std::string>{"57607 main"}) << "Ctrl+P prints the radio";
    EXPECT_EQ(main->GetActiveView(), mainView);

    const struct {
        UINT id;
        bool forwarded;
    } commands[] = {{57600, true}, {57603, true}, {57609, true},  {57620, true},  {32775, true},
                    {32812, true}, {32900, true}, {57602, false}, {57610, false}, {32811, false}};
    for (const auto& command : commands) {
        main->commands.clear();
        main->SetActiveView(View(), FALSE);
        main->SendMessage(WM_COMMAND, command.id);
        const std::vector<std::string> expected =
            command.forwarded ? std::vector<std::string>{std::to_string(command.id) + " main"}
                              : std::vector<std::string>{};
        EXPECT_EQ(main->commands, expected) << command.id;
    }
}

TEST_F(HelpPaneTest, F2AndF4StepTheGroupAsTheHelpPaneDoes) {
    RecordingZonePane zones;
    SetZoneInformationPaneSource([&zones] { return &zones; });
    UserInput::Focus(View());
    UserInput::Key(Qt::Key_F2);
    UserInput::Key(Qt::Key_F4);
    EXPECT_EQ(zones.steps, (std::vector<std::string>{"next 1", "previous 1"}));
}

TEST_F(HelpPaneTest, GoingWhileActiveHandsTheActiveViewToTheMainView) {
    UserInput::Focus(View());
    ASSERT_EQ(main->GetActiveView(), View());
    CRect rect;
    pane->GetWindowRect(&rect);
    helpCell->SetPane(nullptr, 138, SW_SHOW, 0);
    UserInput::ProcessEvents();
    EXPECT_EQ(main->GetActiveView(), mainView);
    EXPECT_EQ(GetProfileInt("HelpScreen", "X", 0), rect.Width());
    EXPECT_EQ(GetProfileInt("HelpScreen", "Y", 0), rect.Height());
}

} // namespace
