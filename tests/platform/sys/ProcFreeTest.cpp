// Where /proc is not mounted, files open as they do elsewhere and the
// program still finds its own folder: the tests of both run once more in a
// mount namespace whose /proc is an empty folder, started in each way a
// program is started.
#include "support/ChildRestrictions.h"
#include "support/ProcFreeRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

// The sanitizers read their options from /proc/self/environ, which the
// runs without /proc cannot, and their leak check at the end needs /proc as
// well: in this program it is off unless the options say otherwise, as the
// sanitizer runs of the suite have it.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace {

namespace fs = std::filesystem;

// How the test program is started: the name it is given decides where it
// finds its folder without /proc.
enum class Launch { FullName, RelativeName, Link };

TEST(ProcFree, FilesOpenAndTheProgramFindsItsFolder) {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    TempDir dir;
    fs::create_symlink(program, dir.File("linked-test"));
    struct Start {
        const char* what;
        ProcFreeNamespace kind;
        ProcFreeRunner::Restriction restrict;
        Launch launch;
    };
    // Root, and any user in a namespace of its own, open exactly what they
    // looked at under Landlock rules; without them the name is opened again.
    const Start starts[] = {
        {"root, by its full name", ProcFreeNamespace::Privileged, nullptr, Launch::FullName},
        {"user namespace, by a relative name", ProcFreeNamespace::User, nullptr, Launch::RelativeName},
        {"user namespace without Landlock, through a link", ProcFreeNamespace::User, RefuseLandlock,
         Launch::Link},
    };
    ASSERT_EQ(std::size(starts), 3u);
    std::string refused;
    int ran = 0;
    for (const Start& start : starts) {
        SCOPED_TRACE(start.what);
        const std::string launch = start.launch == Launch::FullName       ? program.string()
                                   : start.launch == Launch::RelativeName ? "./" + program.filename().string()
                                                                          : dir.File("linked-test");
        ProcFreeRunner runner(start.kind, launch, program.parent_path().string(),
                              {"--gtest_filter=RegularFile.*:ProgramFolder.*", "--gtest_brief=1"},
                              start.restrict);
        const ProcFreeRun run = runner.Run();
        if (!run.refused.empty()) {
            refused += std::string(start.what) + ": " + run.refused + "; ";
            continue;
        }
        ++ran;
        EXPECT_EQ(run.status, 0) << run.output;
    }
    if (ran == 0)
        GTEST_SKIP() << "this machine makes no mount namespace of a test's own: " << refused;
    if (!refused.empty())
        GTEST_LOG_(INFO) << "not run where the machine refused: " << refused;
}

} // namespace
