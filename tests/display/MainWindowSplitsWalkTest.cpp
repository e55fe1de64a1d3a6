// HS730 kept maximised while the screen it runs on changes from one run to
// the next (1024 x 768, then 800 x 600, and back, as a laptop's own screen
// and a projector's): every split it keeps leaves each pane of use, the
// related-items pane keeps the width the user gave it, and each screen gets
// back the splits it had once the runs took turns. Started maximised over a
// smaller normal size, HS730 keeps the splits of its maximised size on a
// large screen, and the panes of the middle row fill their cells.
#include "display/support/DisplayTest.h"
#include "display/support/ScreenImage.h"

#include <QImage>

#include <map>
#include <string>
#include <vector>

namespace {

// The narrowest a pane beside another is of use, and the lowest the
// channel grid's row and the bottom row are.
constexpr int kNarrowestPane = 150;
constexpr int kLowestPane = 100;
constexpr int kRelatedItemsWidth = 259;
// The profile the user left on the larger screen: the window maximised,
// the help pane 750 pixels wide and the related-items pane the rest.
const char* const kProfile = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<InitialFile>\r\n"
                             "<MainScreen>\r\n<Maximize>1</Maximize>\r\n</MainScreen>\r\n"
                             "<Spl2>\r\n<SplitterPosition>750,259,</SplitterPosition>\r\n</Spl2>\r\n"
                             "</InitialFile>";
const char* const kSplits[] = {"Spl1v0", "Spl1", "Spl21", "Spl3A", "Spl2"};
// The face of a splitter's bar is this high; the edge of the status bar
// below the main window's rows is lower.
constexpr int kBarFace = 5;
// The longest stretch of plain background a pane that fills its cell shows
// from top to bottom: a few rows of a grid.
constexpr int kLongestBareStretch = 48;

// A profile of a window kept maximised over a normal size, with splits
// ("<Spl1>\r\n<SplitterPosition>...").
std::string MaximisedProfile(QSize normal, const std::string& splits) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<InitialFile>\r\n<MainScreen>\r\n<X>" +
           std::to_string(normal.width()) + "</X>\r\n<Y>" + std::to_string(normal.height()) +
           "</Y>\r\n<Maximize>1</Maximize>\r\n</MainScreen>\r\n" + splits + "</InitialFile>";
}

std::string Split(const std::string& section, int left, int right) {
    return "<" + section + ">\r\n<SplitterPosition>" + std::to_string(left) + "," + std::to_string(right) +
           ",</SplitterPosition>\r\n</" + section + ">\r\n";
}

// Bands of screen rows all of one colour, at least kBarFace high.
std::vector<InkBand> PlainBands(const QImage& shot) {
    const auto plainIn = [&](int y, QRgb colour) {
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != colour)
                return false;
        return true;
    };
    std::vector<InkBand> bands;
    for (int y = 0; y < shot.height();) {
        const int start = y;
        const QRgb colour = shot.pixel(0, y);
        while (y < shot.height() && plainIn(y, colour))
            ++y;
        if (y - start >= kBarFace)
            bands.push_back({start, y});
        y = std::max(y, start + 1);
    }
    return bands;
}

// The longest run of the colour in the column between top and bottom.
int LongestRun(const QImage& shot, int x, int top, int bottom, QRgb colour) {
    int longest = 0;
    int run = 0;
    for (int y = top; y < bottom; ++y) {
        run = shot.pixel(x, y) == colour ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

class MainWindowSplitsWalk : public DisplayTest {
protected:
    QSize ScreenSize() const override { return {1024, 768}; }

    // The numbers HS730 saved for the split.
    std::vector<int> Saved(const std::string& profile, const std::string& section) const {
        const std::string open = "<" + section + ">\r\n<SplitterPosition>";
        const std::size_t start = profile.find(open);
        std::vector<int> numbers;
        if (start == std::string::npos)
            return numbers;
        const std::size_t end = profile.find('<', start + open.size());
        std::string text = profile.substr(start + open.size(), end - start - open.size());
        for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',')) {
            numbers.push_back(std::stoi(text.substr(0, comma)));
            text.erase(0, comma + 1);
        }
        return numbers;
    }
    std::map<std::string, std::vector<int>> SavedSplits() const {
        const std::string profile = ReadFile(ProgramFile("HS730.xml"));
        std::map<std::string, std::vector<int>> splits;
        for (const char* section : kSplits)
            splits[section] = Saved(profile, section);
        return splits;
    }
    // HS730 started maximised, its screen shot once it has the screen.
    XWindowId StartMaximised(const std::string& shot) {
        const XWindowId main = StartMain();
        WaitFor([&] { return FrameArea(main).size() == X().ScreenArea().size(); }, "the window maximised");
        WaitUntilIdle();
        Shot(shot);
        return main;
    }
    void Exit() {
        Key("alt+f");
        Key("x");
        ASSERT_TRUE(Hs730Ends()) << "no question: nothing was changed";
    }
    // The channel list and the group list reach the bar below the middle
    // row, which lies between the last two splitter bars: at the channel
    // list's left edge and at the group list's scroll bar no long stretch
    // of the bars' colour, the plain background that a pane leaves bare.
    void ExpectMiddleRowFilled() {
        const QImage shot = ScreenImage::Grab(X());
        const std::vector<InkBand> bars = PlainBands(shot);
        ASSERT_GE(bars.size(), 2U) << "the splitter bars";
        const InkBand above = bars[bars.size() - 2];
        const InkBand below = bars.back();
        const QRgb bare = shot.pixel(0, below.start);
        for (const auto& [x, pane] :
             {std::pair{20, "channel list"}, std::pair{shot.width() - 8, "group list"}})
            EXPECT_LE(LongestRun(shot, x, above.end, below.start, bare), kLongestBareStretch)
                << pane << " between rows " << above.end << " and " << below.start;
    }
    static void ExpectAtLeast(const std::vector<int>& numbers, std::vector<int> minimum, const char* what) {
        ASSERT_EQ(numbers.size(), minimum.size()) << what;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            EXPECT_GE(numbers[i], minimum[i]) << what << " " << i;
    }
};

TEST_F(MainWindowSplitsWalk, EveryPaneStaysOfUseFromScreenToScreen) {
    folder.Write("hs730/HS730.xml", kProfile);
    const QSize screens[] = {{1024, 768}, {800, 600}};
    std::map<int, std::map<std::string, std::vector<int>>> savedOn; // by screen width
    for (int run = 1; run <= 5; ++run) {
        const QSize screen = screens[(run - 1) % 2];
        const std::string name = "run-" + std::to_string(run) + "-" + std::to_string(screen.width()) + "x" +
                                 std::to_string(screen.height());
        SCOPED_TRACE(name);
        if (run > 1)
            StartScreen(screen);
        StartMaximised(name);
        Exit();

        const std::map<std::string, std::vector<int>> saved = SavedSplits();
        ExpectAtLeast(saved.at("Spl1"), {kLowestPane, kLowestPane}, "middle and bottom rows");
        ExpectAtLeast(saved.at("Spl21"), {kNarrowestPane, kNarrowestPane}, "information panes");
        ExpectAtLeast(saved.at("Spl3A"), {kNarrowestPane, kNarrowestPane}, "channel grid and group list");
        ExpectAtLeast(saved.at("Spl2"), {kNarrowestPane, kNarrowestPane}, "help and related items");
        EXPECT_EQ(saved.at("Spl2").back(), kRelatedItemsWidth) << "the related-items pane's width";
        // From the third run on each screen starts from what HS730 saved on the other.
        if (run > 3) {
            EXPECT_EQ(saved, savedOn[screen.width()]) << "the splits of the run before on this screen";
        }
        savedOn[screen.width()] = saved;
    }
}

// The user keeps HS730 maximised on a large screen, its normal size
// smaller than the right and lower cells they gave most of the screen.
// Every start gives the top row the middle row's split.
TEST_F(MainWindowSplitsWalk, AMaximisedStartKeepsTheCellsOfALargeScreen) {
    StartScreen({3840, 2160});
    folder.Write("hs730/HS730.xml",
                 MaximisedProfile({1400, 1000}, Split("Spl1", 1000, 700) + Split("Spl3A", 2000, 1500) +
                                                    Split("Spl2", 1800, 1800)));
    const struct {
        const char* section;
        int kept;
        const char* cell;
    } kept[] = {{"Spl1", 700, "bottom row"},
                {"Spl21", 1500, "group information"},
                {"Spl3A", 1500, "group list"},
                {"Spl2", 1800, "related items"}};
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        StartMaximised("run-" + std::to_string(run));
        ExpectMiddleRowFilled();
        Exit();
        const std::map<std::string, std::vector<int>> saved = SavedSplits();
        for (const auto& [section, size, cell] : kept) {
            ASSERT_EQ(saved.at(section).size(), 2U) << cell;
            EXPECT_EQ(saved.at(section).back(), size) << cell;
        }
    }
}

// A small screen, the window maximised over the small normal size it had
// once: the group list fills its cell as the channel list does, start
// after start.
TEST_F(MainWindowSplitsWalk, AMaximisedStartFillsTheMiddleRow) {
    folder.Write("hs730/HS730.xml", MaximisedProfile({798, 575}, ""));
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        StartMaximised("run-" + std::to_string(run));
        ExpectMiddleRowFilled();
        Exit();
    }
}

} // namespace
