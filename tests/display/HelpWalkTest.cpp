// Help as a new user meets it at the display. No help is installed: the
// channel cell the user moves to shows the built-in page in the help pane,
// and F1 and Help > Help Topics open the help window with it, without any
// message box. With a help folder beside the program the pane shows its page;
// a picture or style sheet of the folder that is a FIFO or too large shows
// as missing and holds nothing up. The Help button of the 2-Tone System and
// Contact List screens shows their help pane with the built-in page naming
// the screen's page.
// On the small screens users have (800 x 600, 1024 x 768) the help window
// lies wholly on the screen.
#include "display/support/DisplayTest.h"

#include "support/SparseFile.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kHelpMenu = 8;
constexpr int kHelpTopicsItem = 0;
constexpr const char* kHelpWindowTitle = "Help Topics";

class HelpWalk : public DisplayTest {
protected:
    XWindowId StartAtTheChannelGrid() {
        const XWindowId main = StartMain();
        WaitUntilIdle();
        return main;
    }
    // From the channel number to the P2 column of the first channel.
    void MoveToPriColumn(XWindowId main) {
        const QImage before = Look(main);
        Key("Right");
        WaitForChange(main, before, "the P2 cell's page in the help pane");
    }
    // A click on the main window where the help window does not cover it.
    void BackToMainWindow(XWindowId main, XWindowId help) {
        const QRect mainArea = Area(main);
        const QRect helpArea = Area(help);
        for (const QPoint point :
             {mainArea.bottomRight() - QPoint(12, 8), mainArea.bottomLeft() + QPoint(12, -8),
              mainArea.topRight() + QPoint(-60, 8)}) {
            if (!helpArea.contains(point)) {
                Click(point);
                WaitUntilActive(main);
                return;
            }
        }
        FAIL() << "the help window covers the main window";
    }
    // The page the help pane below the channel grid shows, as a person
    // selects it there.
    std::string PanePage(XWindowId main) {
        const QRect area = Area(main);
        Click(QPoint(area.left() + 100, area.bottom() - 100));
        WaitUntilIdle();
        return TextSelectedBy([&] { Key("ctrl+a"); });
    }
};

TEST_F(HelpWalk, WithoutHelpTheBuiltInPageShowsInThePaneAndTheHelpWindow) {
    const XWindowId main = StartAtTheChannelGrid();
    MoveToPriColumn(main);
    Shot("pane-built-in-page");

    Key("F1");
    const XWindowId help = WaitForWindowTitled(kHelpWindowTitle);
    WaitUntilActive(help);
    Shot("f1-help-window");

    BackToMainWindow(main, help);
    const QImage before = Look(help);
    const XWindowId menu = Menus().OpenByMouse(main, kHelpMenu);
    Menus().ClickItem(menu, kHelpTopicsItem);
    WaitForChange(help, before, "the help's first page in the help window");
    WaitUntilActive(help);
    Shot("help-topics");
    EXPECT_FALSE(X().FindWindow("HS730", true)) << "no message box";
}

TEST_F(HelpWalk, AHelpFolderBesideTheProgramGivesThePanesPage) {
    const std::string pages = ProgramFile("help/Hestara/Main/Ch");
    std::filesystem::create_directories(pages);
    std::ofstream(pages + "/PRI.htm")
        << "<html><body><h2>Pri-1</h2><p>The priority channel.</p></body></html>";
    const XWindowId main = StartAtTheChannelGrid();
    MoveToPriColumn(main);
    Shot("pane-page-from-the-folder");
    EXPECT_EQ(PanePage(main), "Pri-1\nThe priority channel.");
}

// The page the pane shows at start and the one the user moves to name a
// FIFO picture, a FIFO style sheet and a picture of a gigabyte: HS730 starts
// and shows the pages' text, and nothing waits on the FIFOs afterwards.
TEST_F(HelpWalk, FifoAndHugePicturesInTheHelpFolderShowAsMissing) {
    const std::string pages = ProgramFile("help/Hestara/Main/Ch");
    std::filesystem::create_directories(pages);
    const std::string head =
        "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"fifo.css\"></head><body>";
    const std::string pictures = "<img src=\"fifo.png\"><img src=\"huge.png\"></body></html>";
    std::ofstream(pages + "/CH_CHANNEL.htm")
        << head << "<h2>CH DATA</h2><p>The channel grid.</p>" << pictures;
    std::ofstream(pages + "/PRI.htm") << head << "<h2>Pri-1</h2><p>The priority channel.</p>" << pictures;
    const std::string fifos[] = {pages + "/fifo.png", pages + "/fifo.css"};
    for (const std::string& fifo : fifos)
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << fifo;
    MakeSparseFile(pages + "/huge.png");

    const XWindowId main = StartAtTheChannelGrid();
    Shot("start-page");
    MoveToPriColumn(main);
    Shot("pane-page-with-missing-pictures");
    EXPECT_EQ(PanePage(main).substr(0, 27), "Pri-1\nThe priority channel.");
    for (const std::string& fifo : fifos) {
        // A writer's open fails at once unless some reader has the FIFO open.
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        EXPECT_EQ(writer, -1) << fifo << " is held open";
        EXPECT_EQ(errno, ENXIO) << fifo;
        if (writer >= 0)
            ::close(writer);
    }
    EXPECT_TRUE(Hs730Runs());
}

// A screen with a help pane of its own, the menu and the keys that open it
// there, and the page its help asks for.
struct FloatingScreen {
    const char* name;
    const char* title;
    char menu;
    std::vector<std::string> keys;
    const char* page;
};

void PrintTo(const FloatingScreen& screen, std::ostream* out) {
    *out << screen.name;
}

// The Help button's centre from the screen's bottom-left corner, on the
// button bar at the screen's foot.
const QPoint kHelpButtonFromBottomLeft(60, -29);

class FloatingHelpWalk : public HelpWalk, public ::testing::WithParamInterface<FloatingScreen> {};

TEST_P(FloatingHelpWalk, TheHelpButtonShowsTheScreensPageInItsPane) {
    const FloatingScreen& c = GetParam();
    StartAtTheChannelGrid();
    Menus().OpenByKey(c.menu);
    for (const std::string& key : c.keys)
        Key(key);
    const XWindowId screen = WaitForWindowTitled(c.title);
    WaitUntilActive(screen);
    WaitUntilIdle();
    const QImage before = Look(screen);
    Click(Area(screen).bottomLeft() + kHelpButtonFromBottomLeft);
    WaitForChange(screen, before, "the help pane shown");
    WaitUntilIdle();
    Shot("help-pane");
    // The pane lies at the screen's foot, below the button bar.
    const QRect shown = Area(screen);
    Click(QPoint(shown.left() + 100, shown.bottom() - 40));
    WaitUntilIdle();
    const std::string page = TextSelectedBy([&] { Key("ctrl+a"); });
    EXPECT_NE(page.find("Help is not installed.\nThe page " + std::string(c.page) + " was asked for."),
              std::string::npos)
        << page;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FloatingHelpWalk,
    ::testing::Values(
        FloatingScreen{"TwoToneSystem", "2-Tone System", 's', {"2", "y"}, "Hestara/Signal/2T/404.htm"},
        FloatingScreen{"ContactList", "Contact List/RX Group List", 'd', {"c"}, "Hestara/Digital/650.htm"}),
    [](const ::testing::TestParamInfo<FloatingScreen>& info) { return info.param.name; });

class HelpSmallScreenWalk : public HelpWalk, public ::testing::WithParamInterface<QSize> {
protected:
    QSize ScreenSize() const override { return GetParam(); }
};

// Help Topics opens with its whole frame on the screen, title bar and the
// boxes at its right included; Esc stays the page's and leaves it open.
TEST_P(HelpSmallScreenWalk, HelpTopicsLiesWhollyOnTheScreen) {
    const XWindowId main = StartAtTheChannelGrid();
    const XWindowId menu = Menus().OpenByMouse(main, kHelpMenu);
    Menus().ClickItem(menu, kHelpTopicsItem);
    const XWindowId help = WaitForWindowTitled(kHelpWindowTitle);
    WaitUntilActive(help);
    Shot("help-topics");
    const QRect frame = FrameArea(help);
    EXPECT_TRUE(X().ScreenArea().contains(frame))
        << "the help window's frame " << frame.x() << "," << frame.y() << " " << frame.width() << " x "
        << frame.height();
    EXPECT_GT(Area(help).top(), frame.top()) << "the window manager drew no title bar";

    Key("Escape");
    WaitUntilIdle();
    EXPECT_TRUE(X().IsShown(help)) << "Esc closes nothing";
    EXPECT_EQ(FrameArea(help), frame);
}

INSTANTIATE_TEST_SUITE_P(Screens, HelpSmallScreenWalk, ::testing::Values(QSize(800, 600), QSize(1024, 768)),
                         [](const ::testing::TestParamInfo<QSize>& screen) {
                             return std::to_string(screen.param.width()) + "x" +
                                    std::to_string(screen.param.height());
                         });

} // namespace
