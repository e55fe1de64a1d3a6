// The help topic map: keys of screens, controls, grid columns and layouts,
// the URL of a page, and the help context of the focused item (F1).
#include "ui/help/HelpTopicMap.h"

#include "platform/win/framework/CWinApp.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "share/language/LanguageTable.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/help/DialogHelpPage.h"
#include "ui/help/HelpTopicProvider.h"
#include "ui/help/HelpTopicRegistry.h"
#include "ui/help/HelpTopicTable.h"

#include "support/TempDir.h"
#include "support/TestHelpFolder.h"

#include <cstdlib>
#include <set>

namespace {

// Follows a help key from the topic tables through the map to a page URL, and from the focused
// control back to a key. A key is column * 10000000 + screen * 10000 + control, so column 1 of
// grid 1063 on screen 134 is 11341063. The map belongs to the whole process and keeps what is
// added to it, so the suites build it up front and the test that registers rows uses a screen
// number of its own, 998. Paths are stored with backslashes and handed out as pages with forward
// slashes.
const std::string kChannelPage = "Hestara\\Main\\Ch\\CH_CHANNEL.htm";

class HelpTopicMapTest : public WindowTest {
protected:
    static void SetUpTestSuite() { BuildHelpTopicMap(); }
};

// The map is empty until it is built. Other tests of this program build it,
// so a fresh copy of the program (the thread-safe death-test style starts
// one) looks.
TEST(HelpTopicMapDeathTest, EmptyUntilBuilt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // True only if no key of the table is found and the table has rows; an empty table would
    // otherwise pass without a check.
    const auto noTopic = [] {
        for (const HelpTopicRow& row : HelpTopicTable())
            if (HasHelpTopic(row.key))
                return false;
        return !HelpTopicTable().empty();
    };
    // The exit code carries the answer out of the child process, 0 for an empty map.
    EXPECT_EXIT(std::exit(noTopic() ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST_F(HelpTopicMapTest, KeysOfEveryKind) {
    // Several keys may share a page: screen 134 and column 0 of its grid both lead to the channel
    // page.
    const struct {
        int key;
        const char* path;
    } cases[] = {
        {1340000, "Hestara\\Main\\Ch\\CH_CHANNEL.htm"}, // screen
        {1341063, "Hestara\\Main\\Ch\\CH_CHANNEL.htm"}, // grid column 0
        {11341063, "Hestara\\Main\\Ch\\PRI.htm"},       // grid column 1
        {231341063, "Hestara\\Main\\Ch\\PRXS_PROXIMITYRANGECHECKSYSTEM.htm"},
        {601341063, "Hestara\\Main\\Ch\\INTERNAL_MIC_EQUALIZER.htm"},
        {1432109, "Hestara\\Main\\Ch\\SDL1200ANI.htm"}, // control
        {2232102, "Hestara\\Main\\Ch\\SDL1200ANI.htm"}, // control of a popup
        {1282866, "Hestara\\Help\\GETSTARTED.htm"},     // command
    };
    ASSERT_EQ(std::size(cases), 8u);
    for (const auto& c : cases) {
        EXPECT_TRUE(HasHelpTopic(c.key)) << c.key;
        EXPECT_EQ(GetHelpTopicPath(c.key), c.path) << c.key;
    }
    // The lookup is exact: a column without a row is reported as unknown although its screen has a
    // page.
    for (int column : {12, 13, 39})
        EXPECT_FALSE(HasHelpTopic(MakeRid(column, 134, 1063))) << "column " << column;
    EXPECT_EQ(MakeRid(73, 406, 1013), 734061013);
}

TEST_F(HelpTopicMapTest, FilledOnceWithOneEntryPerKey) {
    // The set drops repeated keys just as the map does, so the count holds even where registered
    // rows repeat a key, whichever test ran first.
    std::set<int> keys;
    for (const HelpTopicRow& row : HelpTopicTable())
        keys.insert(row.key);
    for (const HelpTopicRow& row : RegisteredHelpTopics())
        keys.insert(row.key);
    EXPECT_EQ(HelpTopicCount(), static_cast<int>(keys.size()));
    BuildHelpTopicMap(); // a second help pane
    EXPECT_EQ(HelpTopicCount(), static_cast<int>(keys.size()));
}

// A screen registered after the first help pane built the map still has its
// pages; a key the map holds keeps its first path.
TEST_F(HelpTopicMapTest, RowsRegisteredAfterTheMapWasBuiltJoinIt) {
    const int screenKey = MakeRid(0, 998, 0);
    const int controlKey = MakeRid(0, 998, 2101);
    ASSERT_FALSE(HasHelpTopic(screenKey));
    // Two new keys, one of them repeated within the batch, and one key already in the built map;
    // in both conflicts the earlier path has to win.
    const HelpTopicRow rows[] = {
        {screenKey, "Hestara\\Late\\SCREEN.htm"},
        {controlKey, "Hestara\\Late\\CONTROL.htm"},
        {controlKey, "Hestara\\Late\\SECOND.htm"},
        {1340000, "Hestara\\Late\\NOT_THE_CHANNEL_GRID.htm"},
    };
    RegisterHelpTopics(rows);
    EXPECT_EQ(GetHelpTopicPath(screenKey), "Hestara\\Late\\SCREEN.htm");
    EXPECT_EQ(GetHelpTopicPath(controlKey), "Hestara\\Late\\CONTROL.htm");
    EXPECT_EQ(GetHelpTopicPath(1340000), kChannelPage);
    // Control 2102 has no row, so its screen's page is given.
    EXPECT_EQ(HelpPageOfContext(MakeRid(0, 998, 2102)), "Hestara/Late/SCREEN.htm") << "another control";
}

// The page of a key (HelpPageOfContext): its own, else its screen's.
TEST_F(HelpTopicMapTest, UrlOfAKeysPageWhenTheHelpFolderHasIt) {
    // The calls below add one requirement at a time, the application, the path and then the
    // folder, and the URL stays empty until all are there.
    const auto url = [](int key) { return BuildHelpPageUrl(HelpPageOfContext(key)); };
    EXPECT_EQ(url(1340000), "") << "no application";
    CWinApp app;
    EXPECT_EQ(url(1340000), "") << "no help folder path";
    TempDir dir;
    app.m_pszHelpFilePath = dir.File("help");
    EXPECT_EQ(url(11341063), "") << "no help folder";
    WriteTestHelpFolder(dir.File("help"));
    const std::string pages = "file://" + dir.File("help") + "/Hestara/Main/Ch/";
    EXPECT_EQ(url(1340000), pages + "CH_CHANNEL.htm");
    EXPECT_EQ(url(11341063), pages + "PRI.htm");
    EXPECT_EQ(url(MakeRid(0, 134, 2101)), pages + "CH_CHANNEL.htm") << "the screen's page";
    EXPECT_EQ(url(MakeRid(12, 134, 1063)), pages + "CH_CHANNEL.htm") << "a column without a topic";
    // Falling back to the screen's page depends on the map and not on the disk: this column has a
    // topic, so its missing file gives no URL.
    EXPECT_EQ(url(MakeRid(2, 134, 1063)), "") << "the column's page is not there";
    EXPECT_EQ(BuildHelpPageUrl(kChannelPage), pages + "CH_CHANNEL.htm") << "a path as the map holds it";
}

class FocusHelpTest : public HelpTopicMapTest {
protected:
    static void SetUpTestSuite() { BuildHelpTopicMap(); }
    void SetUp() override {
        CVSFlexGrid::RegisterControlClass();
        ResourceLoader::Install(ResourceScript::Load(HS_UI_TEST_DIR "/helpers.rc"));
        ASSERT_TRUE(screen.Create(400));
        screen.ShowWindow(SW_SHOW);
        // The grid carries the same id, 1063, as the grid in the channel screen's keys, so the
        // focused column can match real topics.
        grid = static_cast<CVSFlexGrid*>(screen.GetDlgItem(1063));
        // Enough columns for both 4 and 12 to be current.
        grid->SetCols(20);
        grid->SetRows(3);
    }
    void TearDown() override {
        screen.DestroyWindow();
        HelpTopicMapTest::TearDown();
    }
    // Help of the screen as if it were the channel grid screen (134).
    int Context() { return GetFocusedHelpContext(0, 134, grid); }
    CDialog screen{400};
    CVSFlexGrid* grid = nullptr;
};

TEST_F(FocusHelpTest, TheGridColumnTheControlOrTheScreen) {
    UserInput::Focus(grid);
    grid->SetRow(1);
    grid->SetCol(1);
    EXPECT_EQ(Context(), 11341063);
    grid->SetCol(12);
    EXPECT_EQ(Context(), 1340000) << "a column without a page gives the screen's";
    UserInput::Focus(screen.GetDlgItem(2301));
    EXPECT_EQ(Context(), 1340000) << "a control without a page";
    // The screen's key comes back even though the map has no page for it, so a caller cannot take
    // the result as proof of a topic.
    EXPECT_EQ(GetFocusedHelpContext(0, 143, nullptr), 1430000) << "no page for the screen either";
}

TEST_F(FocusHelpTest, TheCellEditorCountsAsTheGrid) {
    UserInput::Focus(grid);
    grid->SetRow(1);
    grid->SetCol(4);
    grid->EditCell();
    ASSERT_NE(grid->GetEditWindow(), nullptr);
    CWnd::FromHandle(grid->GetEditWindow())->SetFocus();
    UserInput::ProcessEvents();
    CWnd* focus = CWnd::GetFocus();
    ASSERT_NE(focus, nullptr);
    // If the grid itself still had the focus, the check below would pass without testing the
    // editor.
    ASSERT_EQ(focus->GetSafeHwnd(), grid->GetEditWindow()) << "the editor has the focus";
    // Column 4 of the grid: 4 * 10000000 + 134 * 10000 + 1063.
    EXPECT_EQ(Context(), 41341063);
}

TEST_F(HelpTopicMapTest, TheProviderAnswersFromTheMapAndOpensThroughItsViewer) {
    std::vector<std::pair<int, std::string>> opened;
    // The provider opens nothing itself; it passes the key and the path to this callback.
    HelpTopicProvider provider(
        [&](int rid, const std::string& path, CWnd*) { opened.emplace_back(rid, path); });
    EXPECT_TRUE(provider.HasHelpTopic(11341063));
    // Column 12 again: the provider does not claim the screen's topic for it.
    EXPECT_FALSE(provider.HasHelpTopic(121341063));
    provider.ShowHelpContext(1340000, nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::make_pair(1340000, std::string("Hestara/Main/Ch/CH_CHANNEL.htm")));
    HelpTopicProvider silent;
    silent.ShowHelpContext(1340000, nullptr); // no viewer: nothing happens
}

} // namespace
