// HS730 kept maximised while the screen it runs on changes from one run to
// the next (1024 x 768, then 800 x 600, and back, as a laptop's own screen
// and a projector's): every split it keeps leaves each pane of use, the
// related-items pane keeps the width the user gave it, and each screen gets
// back the splits it had once the runs took turns.
#include "display/support/DisplayTest.h"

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
        const XWindowId main = StartMain();
        WaitFor([&] { return FrameArea(main).size() == X().ScreenArea().size(); }, "the window maximised");
        WaitUntilIdle();
        Shot(name);
        Key("alt+f");
        Key("x");
        ASSERT_TRUE(Hs730Ends()) << "no question: nothing was changed";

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

} // namespace
