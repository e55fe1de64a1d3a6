// Every screen the program registers, opened by its menu command, every
// field of every page given a value and the screen closed with OK (one
// edit), on data that hold every block and on the same data lacking each
// block the screen read or changed, the radio information and the
// destination: each OK is refused whole and told, or changes the blocks the
// data hold as on the full data (DifferentialWalkFixture.h).
#include "differential/DifferentialWalkFixture.h"

#include <cstdlib>
#include <string>

namespace {

// The screens in parts of their registered order, each a test of its own.
constexpr std::size_t kScreenParts = 4;

struct ScreensCase {
    DocumentCase document;
    unsigned donorSeed; // the random document whose texts are the new ones
    std::size_t part;
};

std::string CaseName(const ScreensCase& walk) {
    return std::string(walk.document.what) + "_Part" + std::to_string(walk.part + 1);
}

void PrintTo(const ScreensCase& walk, std::ostream* out) {
    *out << CaseName(walk);
}

class ScreensOnLackingDataTest : public DifferentialWalkFixture,
                                 public ::testing::WithParamInterface<ScreensCase> {};

TEST_P(ScreensOnLackingDataTest, EachOkIsRefusedAndToldOrTakenAsOnTheFullData) {
    StartWith(GetParam().document);
    ASSERT_NO_FATAL_FAILURE(TakeFullData());
    const std::vector<UINT> every = RegisteredScreenCommands();
    const std::size_t part = GetParam().part;
    // HS_WALK_ONLY="32837 32849" walks only those screens, to look into one
    // finding without waiting for the whole part.
    const char* only = std::getenv("HS_WALK_ONLY");
    std::vector<UINT> commands;
    for (std::size_t i = part * every.size() / kScreenParts; i < (part + 1) * every.size() / kScreenParts; ++i)
        if (only == nullptr || std::string(only).find(std::to_string(every[i])) != std::string::npos)
            commands.push_back(every[i]);
    TakeNewTextsFrom(GetParam().donorSeed, commands);
    for (const UINT command : commands)
        Judge(ScreenEdit(command));
    PrintSummary(CaseName(GetParam()));
    EXPECT_TRUE(findings.empty()) << "edits on data lacking a block:" << findings;
}

constexpr DocumentCase kNewWithChannel1{"NewWithChannel1", "default_kpr480ua.h730", true, 0};

INSTANTIATE_TEST_SUITE_P(Documents, ScreensOnLackingDataTest,
                         ::testing::Values(ScreensCase{kNewWithChannel1, 15, 0}, ScreensCase{kNewWithChannel1, 15, 1},
                                           ScreensCase{kNewWithChannel1, 15, 2}, ScreensCase{kNewWithChannel1, 15, 3}),
                         [](const auto& info) { return CaseName(info.param); });

} // namespace
