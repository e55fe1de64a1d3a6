// Windows keep their size and place at a real display, with the window
// manager's frames around them: HS730 started again and again comes back
// as it was left and wholly on the screen, also from a profile that an
// earlier release let grow past the screen; started maximised it keeps its
// normal size and gives it back when un-maximised. Every resizable screen
// opened and closed three times shows the same geometry each time, on the
// screen, centred over the main window the first time. A dialog of a fixed
// size asks for neither a minimise nor a maximise function, and the window
// manager lets it be neither resized nor maximised. On the small screens
// users have (800 x 600, 1024 x 768) the first start takes the screen and
// the information strip shows all its values.
#include "display/support/DisplayTest.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kSignalingMenu = 5;
constexpr int kChannelMenu = 7;

// A profile that holds only the main window's size.
std::string MainScreenProfile(int width, int height) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<InitialFile>\r\n<MainScreen>\r\n<X>" +
           std::to_string(width) + "</X>\r\n<Y>" + std::to_string(height) +
           "</Y>\r\n</MainScreen>\r\n</InitialFile>";
}

// The main window's normal size as HS730 kept it in the profile.
QSize KeptNormalSize(const std::string& profile) {
    const auto number = [&](const std::string& key) {
        const std::size_t start = profile.find("<" + key + ">");
        return start == std::string::npos ? -1 : std::atoi(profile.c_str() + start + key.size() + 2);
    };
    return {number("X"), number("Y")};
}

// The sunken boxes the image shows whole (the information strip's values):
// top and left edges of one colour, right and bottom edges of a lighter one
// that meet at its bottom right corner. A box that another pane covers in
// part, or a frame cuts off, lacks that corner.
int WholeSunkenBoxes(const QImage& image, const QRect& area) {
    const auto at = [&](int x, int y) { return qGray(image.pixel(x, y)); };
    const auto run = [&](int x, int y, int dx, int dy, int shade, int limit) {
        int length = 0;
        while (length < limit && area.contains(x + dx * length, y + dy * length) &&
               at(x + dx * length, y + dy * length) == shade)
            ++length;
        return length;
    };
    constexpr int kSmallestWidth = 20;
    constexpr int kSmallestHeight = 10;
    constexpr int kLongestEdge = 400;
    int boxes = 0;
    for (int y = area.top() + 1; y < area.bottom(); ++y)
        for (int x = area.left() + 1; x < area.right(); ++x) {
            const int dark = at(x, y);
            if (at(x - 1, y) == dark || at(x, y - 1) == dark || at(x + 1, y + 1) == dark)
                continue; // not a top-left corner
            const int width = run(x, y, 1, 0, dark, kLongestEdge);
            const int height = run(x, y, 0, 1, dark, kLongestEdge);
            if (width < kSmallestWidth || height < kSmallestHeight || !area.contains(x + width, y + height))
                continue;
            const int light = at(x + width, y);
            // The light edges end at the box's corner: not the edge of a
            // longer frame that cuts the box off.
            if (light > dark && run(x + width, y, 0, 1, light, kLongestEdge) == height + 1 &&
                run(x, y + height, 1, 0, light, kLongestEdge) == width + 1)
                ++boxes;
        }
    return boxes;
}

class WindowGeometryWalk : public DisplayTest {
protected:
    // The window with its frame lies on the screen, title bar and all, once
    // the window manager has placed it.
    void ExpectOnScreen(XWindowId window, const std::string& what) {
        EXPECT_TRUE(Eventually([&] { return X().ScreenArea().contains(FrameArea(window)); }))
            << what << ": frame " << Describe(FrameArea(window));
        EXPECT_TRUE(Eventually([&] { return FrameArea(window).height() > Area(window).height(); }))
            << what << ": the window manager drew no title bar";
    }
    // The window's frame centred over the main window's, give or take a pixel or two.
    bool CentredOverMain(XWindowId window, XWindowId main) {
        return Eventually(
            [&] { return (FrameArea(window).center() - FrameArea(main).center()).manhattanLength() <= 2; });
    }
    static std::string Describe(QRect area) {
        return std::to_string(area.x()) + "," + std::to_string(area.y()) + " " +
               std::to_string(area.width()) + " x " + std::to_string(area.height());
    }
    void Exit() {
        Key("alt+f");
        Key("x");
        EXPECT_TRUE(Hs730Ends()) << "no question: nothing was changed";
    }
    XWindowId Restart() {
        Exit();
        return StartMain();
    }
    // The menu's item by the mnemonics of its menu and submenus.
    XWindowId OpenByMnemonics(const std::string& keys, const std::string& title) {
        Menus().OpenByKey(keys[0]);
        for (std::size_t i = 1; i < keys.size(); ++i) {
            WaitFor([&] { return X().OpenMenus().size() >= i; }, "the menu of " + keys.substr(0, i));
            Key(std::string(1, keys[i]));
        }
        const XWindowId dialog = WaitForWindowTitled(title);
        WaitUntilActive(dialog);
        WaitUntilIdle();
        return dialog;
    }
    XWindowId OpenByMouse(XWindowId main, int menu, const std::vector<int>& items, const std::string& title) {
        XWindowId open = Menus().OpenByMouse(main, menu);
        for (std::size_t i = 0; i < items.size(); ++i) {
            Menus().ClickItem(open, items[i]);
            if (i + 1 < items.size()) {
                WaitFor([&] { return X().OpenMenus().size() >= i + 2; }, "the submenu of " + title);
                open = X().OpenMenus().back();
            }
        }
        const XWindowId dialog = WaitForWindowTitled(title);
        WaitUntilActive(dialog);
        WaitUntilIdle();
        return dialog;
    }
};

TEST_F(WindowGeometryWalk, RestartsBringTheMainWindowBackAsItWasLeft) {
    folder.Write("hs730/HS730.xml", MainScreenProfile(1000, 700));
    XWindowId main = StartMain();
    EXPECT_TRUE(Eventually([&] { return Area(main).size() == QSize(1000, 700); })) << Describe(Area(main));
    const QRect first = Settled([&] { return Area(main); });
    Shot("first-start");
    // Centred on the screen.
    EXPECT_TRUE(Eventually([&] {
        return std::abs(FrameArea(main).center().x() - X().ScreenArea().center().x()) <= 1;
    })) << Describe(FrameArea(main));
    ExpectOnScreen(main, "first start");
    for (int start = 2; start <= 3; ++start) {
        main = Restart();
        EXPECT_TRUE(Eventually([&] { return Area(main) == first; }))
            << "start " << start << ": " << Describe(Area(main)) << ", not " << Describe(first);
        ExpectOnScreen(main, "start " + std::to_string(start));
    }
    Shot("third-start");
}

TEST_F(WindowGeometryWalk, AProfileThatGrewPastTheScreenComesBackOnIt) {
    // As an earlier release left it on a 1280 x 1024 screen after some starts.
    folder.Write("hs730/HS730.xml", MainScreenProfile(1286, 1099));
    const XWindowId main = StartMain();
    Shot("grown-profile");
    ExpectOnScreen(main, "a grown profile");
    const QRect kept = Settled([&] { return Area(main); });
    const XWindowId again = Restart();
    EXPECT_TRUE(Eventually([&] { return Area(again) == kept; }))
        << Describe(Area(again)) << ", not " << Describe(kept);
    ExpectOnScreen(again, "the start after");
}

TEST_F(WindowGeometryWalk, TheFirstStartTakesTheScreen) {
    const XWindowId main = StartMain();
    Shot("first-start");
    ExpectOnScreen(main, "the first start");
    // The channel grid's columns need more than the screen: the window
    // takes all of it.
    EXPECT_TRUE(Eventually([&] { return FrameArea(main).size() == X().ScreenArea().size(); }))
        << Describe(FrameArea(main));
}

TEST_F(WindowGeometryWalk, ResizableScreensOpenAlikeEveryTimeAndOnTheScreen) {
    const XWindowId main = StartMain();
    const struct Screen {
        const char* title;
        std::function<XWindowId()> open;
    } screens[] = {
        {"Scan Setting", [&] { return OpenByMouse(main, kChannelMenu, {0}, "Scan Setting"); }},
        {"Group Allocation", [&] { return OpenByMouse(main, kChannelMenu, {1}, "Group Allocation"); }},
        {"Search Setting", [&] { return OpenByMouse(main, kChannelMenu, {2}, "Search Setting"); }},
        {"Text Message", [&] { return OpenByMnemonics("dt", "Text Message"); }},
        {"Contact List/RX Group List", [&] { return OpenByMnemonics("dc", "Contact List/RX Group List"); }},
        {"Emergency", [&] { return OpenByMnemonics("ce", "Emergency"); }},
        {"SDL1200 Call", [&] { return OpenByMnemonics("ssl", "SDL1200 Call"); }},
        {"2-Tone System", [&] { return OpenByMnemonics("s2y", "2-Tone System"); }},
        {"5-Tone System", [&] { return OpenByMnemonics("s5y", "5-Tone System"); }},
        {"5-Tone Table", [&] { return OpenByMnemonics("s5t", "5-Tone Table"); }},
        {"LTR Universal ID List",
         [&] {
             ClickBesideInformationStrip(main);
             return OpenByMnemonics("clu", "LTR Universal ID List");
         }},
        {"SDL1200 System(Expert)",
         [&] {
             ClickBesideInformationStrip(main);
             return OpenByMouse(main, kSignalingMenu, {3, 1}, "SDL1200 System(Expert)");
         }},
    };
    ASSERT_EQ(std::size(screens), 12u);
    for (const Screen& screen : screens) {
        QRect first;
        for (int open = 1; open <= 3; ++open) {
            const XWindowId dialog = screen.open();
            if (open == 1) {
                first = Settled([&] { return Area(dialog); });
                std::string step = screen.title;
                std::replace_if(
                    step.begin(), step.end(), [](char c) { return c == '/' || c == ' '; }, '-');
                Shot(step);
                // Opened centred over the main window, never at the screen's corner.
                EXPECT_TRUE(CentredOverMain(dialog, main))
                    << screen.title << ": " << Describe(FrameArea(dialog));
            } else {
                EXPECT_TRUE(Eventually([&] { return Area(dialog) == first; }))
                    << screen.title << ", open " << open << ": " << Describe(Area(dialog));
            }
            ExpectOnScreen(dialog, std::string(screen.title) + ", open " + std::to_string(open));
            Key("Escape");
            WaitUntilGone(dialog);
            WaitUntilActive(main);
        }
    }
}

TEST_F(WindowGeometryWalk, ChannelInformationOpensOverTheMainWindow) {
    const XWindowId main = StartMainAtChInfoCell();
    QRect first;
    for (int open = 1; open <= 2; ++open) {
        const XWindowId info = OpenChannelInformation();
        WaitUntilIdle();
        if (open == 1) {
            first = Settled([&] { return Area(info); });
            Shot("channel-information");
        } else {
            EXPECT_TRUE(Eventually([&] { return Area(info) == first; })) << Describe(Area(info));
        }
        EXPECT_TRUE(CentredOverMain(info, main)) << "open " << open << ": " << Describe(FrameArea(info));
        ExpectOnScreen(info, "Channel Information, open " + std::to_string(open));
        Key("Escape");
        WaitUntilGone(info);
        WaitUntilActive(main);
    }
}

TEST_F(WindowGeometryWalk, FixedSizeDialogsAreNeitherResizedNorMaximised) {
    const XWindowId main = StartMain();
    const struct Dialog {
        const char* keys;
        const char* title;
        bool resizable;
    } dialogs[] = {
        {"cp", "Power Saving", false},
        {"sda", "DTMF ANI", false},
        {"sdd", "DTMF Dialing", false},
        {"ce", "Emergency", true},
    };
    ASSERT_EQ(std::size(dialogs), 4u);
    for (const Dialog& d : dialogs) {
        const XWindowId dialog = OpenByMnemonics(d.keys, d.title);
        const std::vector<std::string> allowed = X().AllowedActions(dialog);
        const auto allows = [&](const std::string& action) {
            return std::find(allowed.begin(), allowed.end(), action) != allowed.end();
        };
        ASSERT_TRUE(allows("_NET_WM_ACTION_CLOSE")) << d.title << ": the window manager announced nothing";
        EXPECT_FALSE(X().RequestsMinimiseOrMaximise(dialog)) << d.title;
        EXPECT_EQ(allows("_NET_WM_ACTION_RESIZE"), d.resizable) << d.title;
        if (!d.resizable) {
            EXPECT_FALSE(allows("_NET_WM_ACTION_MAXIMIZE_HORZ")) << d.title;
            EXPECT_FALSE(allows("_NET_WM_ACTION_MAXIMIZE_VERT")) << d.title;
        }
        Key("Escape");
        WaitUntilGone(dialog);
        WaitUntilActive(main);
    }
}

// The user left HS730 maximised over the normal size a start gave it: the
// whole screen at the first start, or what a profile of 1000 x 700 gives
// (on the small screen, cut to fit it). Every maximised start keeps that
// normal size as it was, and the window un-maximised takes it back, where a
// normal start places it, wholly on the screen.
class MaximisedStartWalk : public WindowGeometryWalk, public ::testing::WithParamInterface<QSize> {
protected:
    QSize ScreenSize() const override { return GetParam(); }

    void WaitUntilMaximised(XWindowId main) {
        WaitFor([&] { return X().IsMaximised(main) && FrameArea(main).size() == X().ScreenArea().size(); },
                "the window maximised");
        WaitUntilIdle();
    }
    QSize Kept() const { return KeptNormalSize(ReadFile(ProgramFile("HS730.xml"))); }
    static std::string SizeText(QSize size) {
        return std::to_string(size.width()) + " x " + std::to_string(size.height());
    }
    // A normal start, the window maximised by the user and HS730 left so;
    // the normal window's area.
    QRect LeaveMaximised(const std::string& what) {
        const XWindowId main = StartMain();
        const QRect normal = Settled([&] { return Area(main); });
        ExpectOnScreen(main, what + ", a normal start");
        X().SetMaximised(main, true);
        WaitUntilMaximised(main);
        Exit();
        return normal;
    }
    // Five maximised starts keep the normal size; the sixth, un-maximised,
    // gives back the normal window.
    void ExpectKeptAndGivenBack(const QRect& normal, const std::string& what) {
        for (int start = 1; start <= 5; ++start) {
            WaitUntilMaximised(StartMain());
            Exit();
            EXPECT_EQ(SizeText(Kept()), SizeText(normal.size())) << what << ", maximised start " << start;
        }
        const XWindowId main = StartMain();
        WaitUntilMaximised(main);
        Shot(what + "-maximised");
        X().SetMaximised(main, false);
        EXPECT_TRUE(Eventually([&] { return !X().IsMaximised(main) && Area(main) == normal; }))
            << what << ": " << Describe(Area(main)) << ", not " << Describe(normal);
        Shot(what + "-normal");
        ExpectOnScreen(main, what + ", un-maximised");
        Exit();
        EXPECT_EQ(SizeText(Kept()), SizeText(normal.size())) << what << ", un-maximised";
    }
};

TEST_P(MaximisedStartWalk, KeepsTheNormalSizeAndGivesItBackOnTheScreen) {
    ExpectKeptAndGivenBack(LeaveMaximised("screen-sized"), "screen-sized");
    folder.Write("hs730/HS730.xml", MainScreenProfile(1000, 700));
    ExpectKeptAndGivenBack(LeaveMaximised("profile-1000x700"), "profile-1000x700");
}

INSTANTIATE_TEST_SUITE_P(Screens, MaximisedStartWalk, ::testing::Values(QSize(800, 600), QSize(1920, 1200)),
                         [](const ::testing::TestParamInfo<QSize>& screen) {
                             return std::to_string(screen.param.width()) + "x" +
                                    std::to_string(screen.param.height());
                         });

class SmallScreenWalk : public WindowGeometryWalk, public ::testing::WithParamInterface<QSize> {
protected:
    QSize ScreenSize() const override { return GetParam(); }
};

TEST_P(SmallScreenWalk, TheFirstStartTakesTheScreenAndTheStripShowsAllItsValues) {
    const XWindowId main = StartMain();
    Shot("first-start");
    ExpectOnScreen(main, "the first start");
    EXPECT_TRUE(Eventually([&] { return FrameArea(main).size() == X().ScreenArea().size(); }))
        << Describe(FrameArea(main));
    // Serial No., Freq. Band, FW Ver., Max CH, Product Type, Destination,
    // above the channel grid.
    constexpr int kStripBottom = 170;
    const auto boxes = [&] {
        const QImage window = Look(main);
        return WholeSunkenBoxes(window, QRect(0, 0, window.width(), kStripBottom));
    };
    EXPECT_TRUE(Eventually([&] { return boxes() == 6; })) << boxes() << " whole boxes";
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallScreenWalk, ::testing::Values(QSize(800, 600), QSize(1024, 768)),
                         [](const ::testing::TestParamInfo<QSize>& screen) {
                             return std::to_string(screen.param.width()) + "x" +
                                    std::to_string(screen.param.height());
                         });

} // namespace
