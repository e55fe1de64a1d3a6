// The help window as the viewer of context help: the topic's page or the
// built-in page, the help's first page, and the window that asked owning it.
#include "ui/help/HelpWindow.h"

#include "platform/win/dialogs/CDialog.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "platform/win/windows/SystemMetrics.h"
#include "share/language/LanguageTable.h"
#include "share/language/StringResources.h"
#include "ui/controls/CPopupDlg.h"
#include "ui/help/CHelpHtmlView.h"
#include "ui/help/ContextHelp.h"
#include "ui/help/HelpTopicMap.h"
#include "ui/language/StringResourceLoader.h"

#include "support/TempDir.h"
#include "support/TestHelpFolder.h"

#include <QWidget>

namespace {

class HelpWindowTest : public WindowTest {
protected:
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/../../resources/hs730.rc"));
        InstallStringResourceLoader();
        BuildHelpTopicMap();
        InstallHelpWindow();
        app.m_pszHelpFilePath = dir.File("help");
    }
    void TearDown() override {
        if (HelpWindow* window = HelpWindow::Current())
            window->DestroyWindow();
        SetHelpProvider(nullptr);
        SetStringResourceLoader({});
        SetDesktopSizeOverride(0, 0);
        WindowTest::TearDown();
    }
    static std::string ShownText() {
        HelpWindow* window = HelpWindow::Current();
        return window && window->View() ? window->View()->GetPageText() : "no help window";
    }
    static bool Shows(const std::string& text) { return ShownText().find(text) != std::string::npos; }

    TempDir dir;
    CWinApp app;
};

TEST_F(HelpWindowTest, HelpTopicsAndGetStartedOpenTheirPagesOrTheBuiltInPage) {
    ShowHelpContents(nullptr);
    ASSERT_NE(HelpWindow::Current(), nullptr);
    EXPECT_EQ(HelpWindow::Current()->GetWindowText(), "Help Topics");
    EXPECT_TRUE(HelpWindow::Current()->IsWindowVisible());
    EXPECT_TRUE(Shows("Help is not installed.\nThe page index.htm was asked for.")) << ShownText();
    ShowHelpContextOf(1282866, nullptr); // Get Started
    EXPECT_TRUE(Shows("The page Hestara/Help/GETSTARTED.htm was asked for.")) << ShownText();

    WriteTestHelpFolder(dir.File("help"));
    HelpWindow* window = HelpWindow::Current();
    ShowHelpContents(nullptr);
    EXPECT_EQ(HelpWindow::Current(), window) << "one help window";
    EXPECT_TRUE(Shows("HS730 help")) << ShownText();
    ShowHelpContextOf(MakeRid(1, 134, 1063), nullptr);
    EXPECT_TRUE(Shows("The priority channel")) << ShownText();
    // A screen the map has no page for asks for its own page by its caption
    // in the folder of its screen, or by its id.
    ShowHelpContextOf(MakeRid(0, 355, 2101), nullptr);
    EXPECT_TRUE(Shows("The page Hestara/Common/FRONTPANEL.htm was asked for.")) << ShownText();
    ShowHelpContextOf(MakeRid(0, 999, 0), nullptr);
    EXPECT_TRUE(Shows("The page Hestara/999.htm was asked for.")) << ShownText();
}

// At the work area's corner (+32, +32) with 800 x 600 where that fits; on a
// smaller work area moved to its corner, with whatever frame the platform
// draws, and made no larger than it.
TEST_F(HelpWindowTest, TheHelpWindowOpensWhollyOnTheWorkArea) {
    const struct Case {
        QSize workArea;
        QSize size; // of the client area
        bool inTheCorner;
    } cases[] = {
        {{1024, 768}, {800, 600}, false},
        {{800, 600}, {800, 600}, true},
        {{640, 480}, {640, 480}, true},
    };
    ASSERT_EQ(std::size(cases), 3u);
    for (const Case& c : cases) {
        SetDesktopSizeOverride(c.workArea.width(), c.workArea.height());
        ShowHelpContents(nullptr);
        ASSERT_NE(HelpWindow::Current(), nullptr);
        const QWidget* window = HelpWindow::Current()->GetWidget();
        EXPECT_EQ(window->size(), c.size) << c.workArea.width() << " x " << c.workArea.height();
        if (c.inTheCorner)
            EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(0, 0)) << c.workArea.width();
        else
            EXPECT_EQ(window->geometry().topLeft(), QPoint(32, 32)) << c.workArea.width();
        HelpWindow::Current()->DestroyWindow();
        UserInput::ProcessEvents();
    }
}

TEST_F(HelpWindowTest, F1InThePopupChooserOpensTheHelpIdsPageOverTheChooser) {
    WriteTestHelpFolder(dir.File("help"));
    OptionTable rows = MakeOptionTable({{0, "Off"}, {1, "On"}});
    int chosen = 0;
    modal.Expect(CPopupDlg::IDD, [&](CDialog& d) {
        UserInput::Focus(d.GetDlgItem(CPopupDlg::kListId));
        UserInput::Key(Qt::Key_F1);
        ASSERT_NE(HelpWindow::Current(), nullptr);
        EXPECT_TRUE(Shows("The priority channel")) << ShownText();
        EXPECT_EQ(HelpWindow::Current()->GetWidget()->parentWidget(), d.GetWidget())
            << "it belongs to the chooser";
        UserInput::Click(d.GetDlgItem(IDCANCEL));
    });
    RunPopupDlg(rows.data(), "Pri", &chosen, 0, MakeRid(1, 134, 1063));
    UserInput::ProcessEvents();
    EXPECT_EQ(HelpWindow::Current(), nullptr) << "it went with the chooser";
}

TEST_F(HelpWindowTest, TheHelpButtonOfADialogOpensTheScreensPage) {
    CDialog dialog; // File New, with its Help button, here on the channel grid's screen
    ASSERT_TRUE(dialog.Create(602));
    dialog.ShowWindow(SW_SHOW);
    UserInput::Focus(dialog.GetDlgItem(kHelpButtonId));
    ShowControlHelp(&dialog, 134, 0);
    EXPECT_TRUE(Shows("The page Hestara/Main/Ch/CH_CHANNEL.htm was asked for.")) << ShownText();
    dialog.DestroyWindow();
    UserInput::ProcessEvents();
    EXPECT_EQ(HelpWindow::Current(), nullptr);
}

} // namespace
