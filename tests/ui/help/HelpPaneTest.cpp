// The help pane: the page of the reported setting from the help folder or
// the built-in page in its place, navigation only to a new page, the hidden
// pane, links, what a page names read only from regular files within their
// caps, its keys, the commands it hands back to the main view, and the
// active view when it goes.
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
#include "ui/help/HelpPageBrowser.h"
#include "ui/help/HelpTopicMap.h"
#include "ui/language/StringResourceLoader.h"
#include "ui/panes/HPainBaseView.h"
#include "ui/panes/MainInformationView.h"
#include "ui/panes/ZoneInformationPane.h"

#include "support/FifoGuard.h"
#include "support/SparseFile.h"
#include "support/TempDir.h"
#include "support/TestHelpFolder.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Builds a main window with the main view on top and the help pane below, then drives the pane by
// topic keys, clicks, keystrokes and commands. SetUp only names the help folder; a test that wants
// pages writes them first, and otherwise sees the built-in page. After an action the pending
// events are run before the URL, text or navigation count is read. Commands and zone steps end up
// in recorders, which show what the pane passed on.
const int kPriColumn = MakeRid(1, 134, 1063);

// The main window of the tests: the accelerators and the file commands of
// the program's main window; each command it runs is logged with whether
// the main view was the active view then.
class MainWindow : public CFrameWnd {
public:
    // The ranges are wider than what the pane forwards, so a command missing from the log was held
    // back by the pane and not by this window.
    MainWindow() {
        ON_COMMAND_RANGE(32775, 32900, &MainWindow::OnCommandId);
        ON_COMMAND_RANGE(57600, 57631, &MainWindow::OnCommandId);
    }
    // The active view is noted while the command runs, giving entries such as "57607 main";
    // looking afterwards would not show whether the view changed before or after the command.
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
    // The flag goes into the log with the direction, so a wrong flag fails the comparison too.
    void SelectNextZone(int flag) override { steps.push_back("next " + std::to_string(flag)); }
    void SelectPreviousZone(int flag) override { steps.push_back("previous " + std::to_string(flag)); }
    std::vector<std::string> steps;
};

class HelpPaneTest : public WindowTest {
protected:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/../../resources/hs730.rc"));
        InstallStringResourceLoader();
        // Settings go to a file in the temporary directory, where the last test reads the pane's
        // size back.
        SetProfilePath(dir.File("HS730.xml"));
        // Only the path is set; the folder does not exist until a test writes it.
        app.m_pszHelpFilePath = dir.File("help");
        main = new MainWindow; // deletes itself with its window
        ASSERT_TRUE(main->Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 600)));
        // With this table loaded, Ctrl+P typed into the page can become a command of the main
        // window.
        main->m_hAccelTable = LoadAccelerators(128);
        main->ShowWindow(SW_SHOW);
        app.m_pMainWnd = main;
        mainView = MakeView(CRect(0, 0, 900, 200));
        // The view that gets the active state and the forwarded commands back from the help pane.
        SetMainInformationView(mainView);
        helpCell = MakeView(CRect(0, 200, 900, 600));
        // The cell takes ownership of the pane, so the plain pointer is fetched back from the
        // cell.
        helpCell->SetPane(std::make_unique<CHelpTopics>(), 138, SW_SHOW, 0);
        pane = dynamic_cast<CHelpTopics*>(helpCell->GetPane());
        ASSERT_NE(pane, nullptr);
        ASSERT_NE(pane->GetView(), nullptr);
        UserInput::ProcessEvents();
    }
    void TearDown() override {
        // A source set by a test can refer to a local object of that test, which is gone by now,
        // so it is dropped before the windows are destroyed.
        SetZoneInformationPaneSource({});
        // The views die with the main window, so the global pointers to them are cleared first.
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
    // Shows a topic and runs the pending events, so that callers read the state after loading and
    // painting.
    void Show(int key) {
        pane->ShowTopic(key);
        UserInput::ProcessEvents();
    }
    // A click on the first link whose text is the text.
    void ClickLink(const QString& text) {
        QTextCursor found = Browser()->document()->find(text);
        ASSERT_FALSE(found.isNull());
        // The cursor moves one character into the match, so the click lands inside the link and
        // not on its left edge. The rectangle is in viewport coordinates, hence the click on the
        // viewport.
        found.setPosition(found.selectionStart() + 1);
        QTest::mouseClick(Browser()->viewport(), Qt::LeftButton, {}, Browser()->cursorRect(found).center());
        UserInput::ProcessEvents();
    }

    TempDir dir;
    CWinApp app;
    // None of these pointers owns anything: the window and its views delete themselves, and the
    // pane belongs to its cell.
    MainWindow* main = nullptr;
    HPainBaseView* mainView = nullptr;
    HPainBaseView* helpCell = nullptr;
    CHelpTopics* pane = nullptr;
};

TEST_F(HelpPaneTest, ThePageOfTheSettingOrOfItsScreenOrTheBuiltInPage) {
    EXPECT_EQ(Url(), "about:blank") << "the pane starts blank";
    EXPECT_EQ(Text(), "");
    EXPECT_GT(HelpTopicCount(), 0) << "the pane filled the map";
    WriteTestHelpFolder(dir.File("help"));
    const std::string notInstalled = "Help is not installed.";
    // Column 1 has its own page and column 12 has no topic, so it gets the page of screen 134.
    // Column 2 has a topic whose file is not in the folder: the built-in page shows, and its URL
    // carries the wanted path after the question mark.
    const struct {
        int key;
        std::string url;  // the current URL afterwards
        std::string text; // a part of the page shown
    } steps[] = {
        {kPriColumn, PageUrl("Hestara/Main/Ch/PRI.htm"), "The priority channel"},
        {MakeRid(12, 134, 1063), PageUrl("Hestara/Main/Ch/CH_CHANNEL.htm"), "The channel grid."},
        {MakeRid(2, 134, 1063), "about:help-not-installed?Hestara/Main/Ch/CH_DIGIANA.htm",
         "The page Hestara/Main/Ch/CH_DIGIANA.htm was asked for."},
        // No topic for the setting or its screen: the screen's own page,
        // named after its caption, or its id where it has none.
        {MakeRid(0, 355, 2101), "about:help-not-installed?Hestara/Common/FRONTPANEL.htm", notInstalled},
        {MakeRid(0, 999, 2101), "about:help-not-installed?Hestara/999.htm",
         "The page Hestara/999.htm was asked for."},
    };
    for (const auto& step : steps) {
        Show(step.key);
        EXPECT_EQ(Url(), step.url) << step.key;
        EXPECT_NE(Text().find(step.text), std::string::npos) << step.key << ": " << Text();
    }
    // The page shown is still the built-in one of the last step, which also names the folder.
    EXPECT_NE(Text().find("Help pages are looked for in the folder " + dir.File("help") + "."),
              std::string::npos);

    Show(kPriColumn);
    const int navigations = Navigations();
    Show(kPriColumn);
    EXPECT_EQ(Navigations(), navigations) << "the page shown is not loaded again";
    pane->ClearBrowser();
    EXPECT_EQ(Url(), "about:blank");
    Show(kPriColumn);
    // One navigation for the blank page and one for the topic. The same key counts as new again
    // because the current page has changed.
    EXPECT_EQ(Navigations(), navigations + 2) << "after a blank page the topic loads again";
}

TEST_F(HelpPaneTest, WithoutAHelpFolderEveryTopicShowsTheBuiltInPage) {
    Show(kPriColumn);
    EXPECT_EQ(Text(),
              "Help is not installed.\nThe page Hestara/Main/Ch/PRI.htm was asked for.\nHelp pages are "
              "looked for in the folder " +
                  dir.File("help") + ".");
    // Control 0 makes this the key of screen 134 itself, so its own page is named.
    Show(MakeRid(0, 134, 0));
    EXPECT_NE(Text().find("Hestara/Main/Ch/CH_CHANNEL.htm"), std::string::npos);
}

TEST_F(HelpPaneTest, AHiddenPaneRemembersThePageAndLoadsItWhenShown) {
    WriteTestHelpFolder(dir.File("help"));
    pane->ShowWindow(SW_HIDE);
    // Counted after hiding, so that only what ShowTopic does is measured.
    const int navigations = Navigations();
    Show(kPriColumn);
    EXPECT_EQ(Navigations(), navigations) << "nothing loads while hidden";
    // The URL is already the new page while the text is still empty: the hidden pane keeps the
    // target without loading it.
    EXPECT_EQ(Url(), PageUrl("Hestara/Main/Ch/PRI.htm"));
    EXPECT_EQ(Text(), "");
    pane->ShowWindow(SW_SHOW);
    pane->Refresh();
    EXPECT_NE(Text().find("The priority channel"), std::string::npos);
}

TEST_F(HelpPaneTest, ALinkFollowedChangesTheCurrentPage) {
    WriteTestHelpFolder(dir.File("help"));
    Show(kPriColumn);
    ClickLink("W/N");
    EXPECT_EQ(Url(), PageUrl("Hestara/Main/Ch/WN.htm"));
    EXPECT_NE(Text().find("Wide or narrow"), std::string::npos);
    // The same key as before the click still has to navigate, so the pane must compare with the
    // page now shown and not with the last key asked for.
    Show(kPriColumn);
    EXPECT_EQ(Url(), PageUrl("Hestara/Main/Ch/PRI.htm")) << "the setting's page shows again";
}

// A picture as a help page has it: a small PNG.
std::string PngBytes() {
    // The picture is encoded in memory, so the same valid bytes can start several files of
    // different sizes.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes.toStdString();
}

// A page's pictures and style sheets come only from regular files within
// their caps. A FIFO does not hold the page up and a file above its cap is
// not taken, even where its start is a good picture or style sheet: both
// show as missing, and the rest of the page shows.
TEST_F(HelpPaneTest, WhatAPageNamesIsReadOnlyFromRegularFilesWithinTheirCaps) {
    WriteTestHelpFolder(dir.File("help"));
    const std::string folder = dir.File("help/Hestara/Main/Ch/");
    const std::string png = PngBytes();
    dir.Write("help/Hestara/Main/Ch/pic.png", png);
    // A file of exactly the cap is accepted and one byte more is refused, so the limit is
    // inclusive. Both start with the same good picture, which leaves the size as the only
    // difference.
    MakeSparseFile(folder + "at-cap.png", kHelpPictureCap, png);
    MakeSparseFile(folder + "over-cap.png", kHelpPictureCap + 1, png);
    dir.Write("help/Hestara/Main/Ch/sheet.css", "h2 { color: #008000; }");
    // Style sheets are held to the cap for pages, not to the one for pictures.
    MakeSparseFile(folder + "over-cap.css", kHelpPageCap + 1, "p { color: #0000ff; }");
    FifoGuard fifoPicture(folder + "fifo.png");
    FifoGuard fifoSheet(folder + "fifo.css");
    ASSERT_TRUE(fifoPicture.Made() && fifoSheet.Made());
    // Replaces the folder's own priority page. The good style sheet is linked last, so its colour
    // also shows that the two refused ones before it do not stop the loading.
    dir.Write("help/Hestara/Main/Ch/PRI.htm",
              "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"fifo.css\">"
              "<link rel=\"stylesheet\" type=\"text/css\" href=\"over-cap.css\"><link rel=\"stylesheet\" "
              "type=\"text/css\" href=\"sheet.css\">"
              "</head><body><h2>Pri-1</h2><p>The priority channel.</p><img src=\"pic.png\">"
              "<img src=\"at-cap.png\"><img src=\"over-cap.png\"><img src=\"fifo.png\"></body></html>");
    const struct {
        const char* name;
        bool shown;
    } pictures[] = {{"pic.png", true}, {"at-cap.png", true}, {"over-cap.png", false}, {"fifo.png", false}};
    std::vector<bool> shown;
    // Once the page is shown and painted, the document holds what was read
    // for each picture (one not read yet would be read here, still guarded).
    const auto showPage = [&] {
        Show(kPriColumn);
        // Grabbing the viewport forces a paint, which makes the browser fetch the pictures.
        Browser()->viewport()->grab();
        for (const auto& picture : pictures)
            shown.push_back(!Browser()
                                 ->document()
                                 ->resource(QTextDocument::ImageResource, QUrl(picture.name))
                                 .value<QPixmap>()
                                 .isNull());
    };
    bool pictureUnwaited = false;
    // The page is loaded once inside both guards, each watching its own FIFO. The inner result
    // leaves through a variable because the outer call returns only its own.
    EXPECT_TRUE(fifoSheet.RunsWithoutWaiting([&] {
        pictureUnwaited = fifoPicture.RunsWithoutWaiting(showPage);
    })) << "fifo.css";
    EXPECT_TRUE(pictureUnwaited) << "fifo.png";
    // Four entries mean that the load ran exactly once, and make the indexing below valid.
    ASSERT_EQ(shown.size(), std::size(pictures));
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], pictures[i].shown) << pictures[i].name;
    // 27 characters are the heading, the line break and the sentence; the pictures come after
    // them, so only the start is compared.
    EXPECT_EQ(Text().substr(0, 27), "Pri-1\nThe priority channel.");
    const auto colourOf = [&](const QString& text) {
        return Browser()->document()->find(text).charFormat().foreground().color();
    };
    // The sheet's #008000 is 0, 128, 0 in decimal.
    EXPECT_EQ(colourOf("Pri-1"), QColor(0, 128, 0)) << "sheet.css";
    // Only the refused sheet's blue is ruled out, since the default text colour is not fixed here.
    EXPECT_NE(colourOf("priority"), QColor(0, 0, 255)) << "over-cap.css";
}

// A page that is no regular file, or is larger than a page can be, shows as
// not there, as a page that is missing does.
TEST_F(HelpPaneTest, APageThatCannotBeReadShowsTheBuiltInPage) {
    WriteTestHelpFolder(dir.File("help"));
    const std::string folder = dir.File("help/Hestara/Main/Ch/");
    // A page of the size given, blank but for its heading.
    const auto writePage = [&](const char* name, std::size_t size) {
        std::string page = "<html><body><h2>Big</h2></body></html>";
        // The closing body and html tags are 14 characters, so the blanks go in just before them.
        // The bare page has 38 characters and size - 38 blanks bring it to exactly the size given;
        // a size below 38 would wrap around.
        page.insert(page.size() - 14, size - page.size(), ' ');
        dir.Write("help/Hestara/Main/Ch/" + std::string(name), page);
    };
    writePage("at-cap.htm", kHelpPageCap);
    writePage("over-cap.htm", kHelpPageCap + 1);
    FifoGuard fifo(folder + "fifo.htm");
    ASSERT_TRUE(fifo.Made());
    // A folder with a page's name exists on disk but is no regular file.
    std::filesystem::create_directory(folder + "folder.htm");
    const struct {
        const char* page;
        std::string text;
    } cases[] = {
        {"at-cap.htm", "Big"},
        {"over-cap.htm", "The page Hestara/Main/Ch/over-cap.htm was asked for."},
        {"fifo.htm", "The page Hestara/Main/Ch/fifo.htm was asked for."},
        {"folder.htm", "The page Hestara/Main/Ch/folder.htm was asked for."},
    };
    for (const auto& c : cases) {
        const std::string url = PageUrl(std::string("Hestara/Main/Ch/") + c.page);
        // Navigating by URL skips the topic lookup, so these pages need no key in the map.
        EXPECT_TRUE(fifo.RunsWithoutWaiting([&] { View()->Navigate(url); })) << c.page;
        // The page's own URL stays current even where the built-in text is shown, unlike a topic
        // whose page is missing, which gets an about: URL.
        EXPECT_EQ(Url(), url);
        EXPECT_NE(Text().find(c.text), std::string::npos) << c.page << ": " << Text();
    }
}

TEST_F(HelpPaneTest, EnterEscAndF5DoNothingInThePage) {
    WriteTestHelpFolder(dir.File("help"));
    Show(kPriColumn);
    // What reaches the page's own widget.
    class KeyCounter : public QObject {
    public:
        bool eventFilter(QObject*, QEvent* event) override {
            // Adds 1 for a key press and 0 for other events; returning false lets the event go on
            // to the widget.
            keys += event->type() == QEvent::KeyPress;
            return false;
        }
        int keys = 0;
    } counter;
    Browser()->installEventFilter(&counter);
    UserInput::Focus(View());
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_F5}) {
        UserInput::Key(key);
        // The filter sees an event before the widget does, so a count of 0 means that the key was
        // taken earlier.
        EXPECT_EQ(counter.keys, 0) << key;
    }
    // The control case: without it, a counter that never counts would pass the loop above.
    UserInput::Key(Qt::Key_Down);
    EXPECT_EQ(counter.keys, 1) << "other keys reach the page";
    Browser()->removeEventFilter(&counter);
    EXPECT_NE(pane->GetSafeHwnd(), nullptr) << "Esc does not end the pane";
    EXPECT_EQ(Url(), PageUrl("Hestara/Main/Ch/PRI.htm"));
}

TEST_F(HelpPaneTest, FileCommandsGoBackToTheMainViewAndTheDocument) {
    UserInput::Focus(View());
    ASSERT_EQ(main->GetActiveView(), View()) << "the page's view is the active view";
    // The key goes to the page's own widget, so the accelerator has to work from inside the
    // browser.
    QTest::keyClick(Browser(), Qt::Key_P, Qt::ControlModifier);
    UserInput::ProcessEvents();
    // "main" in the log means that the active view was switched before the command ran.
    EXPECT_EQ(main->commands, std::vector<std::string>{"57607 main"}) << "Ctrl+P prints the radio";
    EXPECT_EQ(main->GetActiveView(), mainView);

    // The three commands held back, 57602, 57610 and 32811, lie between forwarded ids and within
    // the ranges the main window logs. A plain range check in the pane would fail here.
    const struct {
        UINT id;
        bool forwarded;
    } commands[] = {{57600, true}, {57603, true}, {57609, true},  {57620, true},  {32775, true},
                    {32812, true}, {32900, true}, {57602, false}, {57610, false}, {32811, false}};
    for (const auto& command : commands) {
        main->commands.clear();
        // A forwarded command leaves the main view active, so the help view is made active again
        // for each pass.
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
    // The source hands out a pointer to the local recorder, so the keys act on it instead of a
    // real zone pane.
    SetZoneInformationPaneSource([&zones] { return &zones; });
    UserInput::Focus(View());
    UserInput::Key(Qt::Key_F2);
    UserInput::Key(Qt::Key_F4);
    EXPECT_EQ(zones.steps, (std::vector<std::string>{"next 1", "previous 1"}));
}

TEST_F(HelpPaneTest, GoingWhileActiveHandsTheActiveViewToTheMainView) {
    UserInput::Focus(View());
    ASSERT_EQ(main->GetActiveView(), View());
    // Measured before the pane is removed, as there is no window to measure afterwards.
    CRect rect;
    pane->GetWindowRect(&rect);
    // Giving the cell no pane takes the help pane away while its view is still the active one.
    helpCell->SetPane(nullptr, 138, SW_SHOW, 0);
    UserInput::ProcessEvents();
    EXPECT_EQ(main->GetActiveView(), mainView);
    // X holds the width and Y the height. The default of 0 would not match a visible pane, so an
    // entry that was not written fails.
    EXPECT_EQ(GetProfileInt("HelpScreen", "X", 0), rect.Width());
    EXPECT_EQ(GetProfileInt("HelpScreen", "Y", 0), rect.Height());
}

} // namespace
