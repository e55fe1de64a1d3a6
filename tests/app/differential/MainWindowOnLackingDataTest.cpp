// The main window's panes, edited one input at a time: a value put into
// each field and cell, and Space on each cell (the popup it opens walked as
// a screen), on data that hold every block and on the same data lacking
// each block the input read or changed, the radio information and the
// destination: each input is refused whole and told, or changes the blocks
// the data hold as on the full data (DifferentialWalkFixture.h).
#include "differential/DifferentialWalkFixture.h"

#include "platform/win/testing/OffscreenScreen.h"

#include <cstdlib>
#include <string>

namespace {

constexpr std::size_t kParts = 4;

struct MainWindowCase {
    DocumentCase document;
    bool zoneList; // the group list with the channel information page beside it
    std::size_t part;
};

std::string CaseName(const MainWindowCase& walk) {
    return std::string(walk.document.what) + (walk.zoneList ? "_ZoneList" : "_ChannelGrid") + "_Part" +
           std::to_string(walk.part + 1);
}

void PrintTo(const MainWindowCase& walk, std::ostream* out) {
    *out << CaseName(walk);
}

// A screen wide enough for every column of the channel grid.
constexpr QSize kScreen{5120, 1440};

class MainWindowOnLackingDataTest : protected OffscreenScreen,
                                    public DifferentialWalkFixture,
                                    public ::testing::WithParamInterface<MainWindowCase> {
protected:
    MainWindowOnLackingDataTest() : OffscreenScreen(kScreen) {}
};

TEST_P(MainWindowOnLackingDataTest, EachInputIsRefusedAndToldOrTakenAsOnTheFullData) {
    ASSERT_EQ(Mismatch(), "");
    StartWith(GetParam().document);
    if (GetParam().zoneList)
        ShowZoneList();
    ASSERT_NO_FATAL_FAILURE(TakeFullData());
    TakeNewTextsFrom(15, {});
    std::set<EditWalk::Chooser> choosers{{IDD_ZONE_INFO, IDC_ZONE_INFO_GROUP_NO},
                                         {IDD_ZONE_INFO, IDC_ZONE_INFO_GROUP_NO_SPIN},
                                         {IDD_CHANNEL_INFO_PAGE, IDC_CHANNEL_INFO_PAGE_LIST_NO}};
    const std::vector<Edit> edits =
        MainWindowEdits(GetParam().zoneList ? "main window, zone list" : "main window", choosers);
    const std::size_t part = GetParam().part;
    // HS_WALK_ONLY="1063 2,6:" walks only the inputs whose names hold the
    // text, to look into one finding without waiting for the whole part.
    const char* only = std::getenv("HS_WALK_ONLY");
    for (std::size_t i = part * edits.size() / kParts; i < (part + 1) * edits.size() / kParts; ++i)
        if (only == nullptr || edits[i].name.find(only) != std::string::npos)
            Judge(edits[i]);
    PrintSummary(CaseName(GetParam()));
    EXPECT_TRUE(findings.empty()) << "inputs on data lacking a block:" << findings;
}

constexpr DocumentCase kNewWithChannel1{"NewWithChannel1", "default_kpr480ua.h730", true, 0};

INSTANTIATE_TEST_SUITE_P(Documents, MainWindowOnLackingDataTest,
                         ::testing::Values(MainWindowCase{kNewWithChannel1, false, 0},
                                           MainWindowCase{kNewWithChannel1, false, 1},
                                           MainWindowCase{kNewWithChannel1, false, 2},
                                           MainWindowCase{kNewWithChannel1, false, 3},
                                           MainWindowCase{kNewWithChannel1, true, 0},
                                           MainWindowCase{kNewWithChannel1, true, 1},
                                           MainWindowCase{kNewWithChannel1, true, 2},
                                           MainWindowCase{kNewWithChannel1, true, 3}),
                         [](const auto& info) { return CaseName(info.param); });

} // namespace
