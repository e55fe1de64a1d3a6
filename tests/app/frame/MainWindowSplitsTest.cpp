// The main window's splits with the program's panes: whatever the profile
// keeps for them (nothing of use, too much, less than nothing), on a small
// and a large screen, with the window placed on the screen at the start or
// grown to it afterwards as the window manager maximises it, and after the
// window was made smaller, every pane shows at least as wide and as high as
// it can be used in every arrangement of the middle row. A window that
// starts maximised keeps the splits of its maximised size.
#include "AppFixture.h"
#include "RealMainPanes.h"

#include "platform/win/windows/SystemMetrics.h"
#include "resources/ResourceIds.h"
#include "ui/panes/WindowPlacement.h"

#include <QSize>

#include <array>
#include <string>
#include <tuple>

namespace {

constexpr UINT kChangeDisplayModeCommand = 32819;
// The narrowest a pane beside another is of use, and the lowest the
// channel grid's row and the bottom row are.
constexpr int kNarrowestPane = 150;
constexpr int kLowestPane = 100;
// Every position the main window keeps, one number or two.
const std::pair<const char*, int> kSplits[] = {{"Spl1v0", 1}, {"Spl1", 2},  {"Spl21", 2},     {"Spl2", 2},
                                               {"Spl3A", 2},  {"Spl3B", 2}, {"Spl22A_LTR", 2}};

class MainWindowSplitsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        CVSFlexGrid::RegisterControlClass();
    }
    void TearDown() override {
        SetDesktopSizeOverride(0, 0);
        AppFixture::TearDown();
    }

    void StoreEverySplit(int value) {
        const int values[] = {value, value};
        for (const auto& [section, count] : kSplits)
            SaveSplitterPositions(count, values, section);
    }
    // HS730 on a screen of this size (a smaller window grown to it once shown).
    void StartOnScreen(QSize screen, bool grown) {
        SetDesktopSizeOverride(screen.width(), screen.height());
        if (grown) {
            WriteProfileInt("MainScreen", "X", 800);
            WriteProfileInt("MainScreen", "Y", 600);
        }
        ASSERT_TRUE(Start());
        if (grown)
            Resize(screen);
    }
    void Resize(QSize size) {
        frame->MoveWindow(0, 0, size.width(), size.height());
        UserInput::ProcessEvents();
    }
    void ShowArrangement(UINT command, UINT message) {
        if (command)
            frame->SendMessage(WM_COMMAND, MAKEWPARAM(command, 0), 0);
        else
            frame->PostMessage(message);
        UserInput::ProcessEvents();
    }
    void ExpectEveryPaneUsable(const std::string& when) {
        SCOPED_TRACE(when);
        const MainSplitters& splitters = frame->Splitters();
        const std::array<int, 2> top = splitters.Widths(MainSplitters::kTopRow);
        EXPECT_GE(top[0], frame->GetCell(kCellMainView)->GetPane()->GetNarrowestWidth())
            << "main information";
        EXPECT_GE(top[1], kNarrowestPane) << "group information";
        const std::array<int, 2> middle = splitters.Widths(MainSplitters::kMiddleRow);
        EXPECT_GE(middle[0], kNarrowestPane) << "middle left";
        EXPECT_GE(middle[1], kNarrowestPane) << "middle right";
        const std::array<int, 2> bottom = splitters.Widths(MainSplitters::kBottomRow);
        EXPECT_GE(bottom[0], kNarrowestPane) << "help";
        EXPECT_GE(bottom[1], kNarrowestPane) << "related items";
        int topHeight = 0;
        int minimum = 0;
        splitters.Outer()->GetRowInfo(MainSplitters::kTopRow, topHeight, minimum);
        EXPECT_GE(topHeight, frame->TopRowMinimum()) << "information panes";
        EXPECT_GE(splitters.Heights()[0], kLowestPane) << "middle row";
        EXPECT_GE(splitters.Heights()[1], kLowestPane) << "bottom row";
    }
    // Every pane shown covers the cell that shows it, its view's client area.
    void ExpectEveryPaneFillsItsCell() {
        for (int cell = kCellMainView; cell <= kCellRelated; ++cell) {
            HPainBaseDlg* pane = frame->GetCell(cell)->GetPane();
            ASSERT_NE(pane, nullptr) << "cell " << cell;
            if (!pane->IsWindowVisible())
                continue;
            CRect host;
            CRect shown;
            pane->GetParent()->GetClientRect(&host);
            pane->GetWindowRect(&shown);
            EXPECT_GE(shown.Width(), host.Width()) << "cell " << cell;
            EXPECT_GE(shown.Height(), host.Height()) << "cell " << cell;
        }
    }
    // Each arrangement of the middle row takes its split from the profile.
    void ExpectEveryArrangementUsable(const std::string& when) {
        ExpectEveryPaneUsable(when + ", channel list");
        ShowArrangement(kChangeDisplayModeCommand, 0);
        ASSERT_EQ(g_MainPaneMode, 1);
        ExpectEveryPaneUsable(when + ", group list");
        ShowArrangement(0, kMsgShowLtrRf);
        ASSERT_EQ(g_MainPaneMode, 0);
        ExpectEveryPaneUsable(when + ", LTR RF");
    }

    RealMainPanes panes{{MainPaneRole::MainInformation, MainPaneRole::ZoneInformation,
                         MainPaneRole::ChannelList, MainPaneRole::ZoneList, MainPaneRole::HelpTopics,
                         MainPaneRole::RelatedItems, MainPaneRole::ChannelInformation},
                        RealMainPanes::kLtrRoles};
};

class StoredSplitsTest : public MainWindowSplitsTest,
                         public ::testing::WithParamInterface<std::tuple<int, QSize, bool>> {};

TEST_P(StoredSplitsTest, EveryPaneIsAtLeastItsMinimum) {
    const auto& [stored, screen, grown] = GetParam();
    StoreEverySplit(stored);
    StartOnScreen(screen, grown);
    ExpectEveryArrangementUsable("started");
}

INSTANTIATE_TEST_SUITE_P(Profiles, StoredSplitsTest,
                         ::testing::Combine(::testing::Values(0, 1, 5000, -300),
                                            ::testing::Values(QSize(800, 600), QSize(1400, 900)),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             const int stored = std::get<0>(info.param);
                             const QSize screen = std::get<1>(info.param);
                             return (stored < 0 ? "minus" + std::to_string(-stored)
                                                : std::to_string(stored)) +
                                    "_on_" + std::to_string(screen.width()) + "x" +
                                    std::to_string(screen.height()) +
                                    (std::get<2>(info.param) ? "_grown" : "");
                         });

// The user gave the right and lower panes most of a large window, which is
// then made as small as it can be.
TEST_F(MainWindowSplitsTest, AWindowMadeSmallerKeepsEveryPaneUsable) {
    StartOnScreen(QSize(1400, 900), false);
    for (const int row : {MainSplitters::kTopRow, MainSplitters::kMiddleRow, MainSplitters::kBottomRow}) {
        CSplitterWnd* splitter = frame->Splitters().Row(row);
        splitter->SetColumnInfo(0, row == MainSplitters::kTopRow ? 600 : 250, 0);
        splitter->RecalcLayout();
    }
    const std::array<int, 2> heights = frame->Splitters().Heights();
    frame->Splitters().Outer()->SetRowInfo(MainSplitters::kMiddleRow, 150, 0);
    frame->Splitters().Outer()->SetRowInfo(MainSplitters::kBottomRow, heights[0] + heights[1] - 150, 0);
    frame->Splitters().Outer()->RecalcLayout();
    ExpectEveryPaneUsable("before");
    Resize(QSize(800, 600));
    ExpectEveryArrangementUsable("made smaller");
}

// A user keeps HS730 maximised with a bottom row higher than the window's
// normal size holds, whichever bottom panes are shown. The window gets its
// maximised size after it showed, as from a window manager; a bottom row
// hidden at the start shows at that height when the help pane is switched on.
struct BottomPanes {
    bool help;
    bool related;
};

class MaximisedStartTest : public MainWindowSplitsTest, public ::testing::WithParamInterface<BottomPanes> {};

TEST_P(MaximisedStartTest, KeepsTheSplitsOfTheMaximisedWindow) {
    constexpr int kKeptBottom = 350;
    WriteProfileInt("MainScreen", "Maximize", 1);
    WriteProfileInt("MainScreen", "X", 800); // as small as the window gets
    WriteProfileInt("MainScreen", "Y", 400);
    WriteProfileInt("HelpScreen", "Visible", GetParam().help ? 1 : 0);
    WriteProfileInt("RelatedScreen", "Visible", GetParam().related ? 1 : 0);
    const int heights[] = {100, kKeptBottom};
    SaveSplitterPositions(2, heights, "Spl1");
    ASSERT_TRUE(Start());
    ASSERT_TRUE(frame->IsZoomed());
    if (!GetParam().help && !GetParam().related) {
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_VIEW_HELP_TOPIC, 0), 0);
        UserInput::ProcessEvents();
    }
    EXPECT_EQ(frame->Splitters().Heights()[1], kKeptBottom);
    ExpectEveryPaneFillsItsCell();
}

INSTANTIATE_TEST_SUITE_P(Shown, MaximisedStartTest,
                         ::testing::Values(BottomPanes{true, true}, BottomPanes{false, true},
                                           BottomPanes{false, false}),
                         [](const auto& info) {
                             return std::string(info.param.help ? "Help" : "NoHelp") +
                                    (info.param.related ? "Related" : "NoRelated");
                         });

} // namespace
