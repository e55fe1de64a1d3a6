// The programs a walk runs: a run that a signal ended unasked (a crash, an
// abort) is told apart from one that ended by itself or that the test
// stopped, so a walk whose program crashed cannot pass.
#include "display/support/TestProcess.h"
#include "display/support/Waiting.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

namespace {

TEST(TestProcess, OnlyASignalTheTestDidNotSendCountsAsACrash) {
    const struct {
        const char* script;
        bool stopped; // the test ends it, once it says it is ready, before it ends by itself
        std::optional<int> exit;
        int crash;
    } cases[] = {
        {"exit 3", false, 3, 0},
        {"kill -SEGV $$", false, -1, SIGSEGV},
        {"kill -ABRT $$", false, -1, SIGABRT},
        {"echo ready; exec sleep 60", true, -1, 0},               // ended by the SIGTERM of Stop
        {"trap '' TERM; echo ready; exec sleep 60", true, -1, 0}, // killed when it would not end
        {"trap 'kill -SEGV $$' TERM; echo ready; sleep 60 & wait", true, -1,
         SIGSEGV}, // crashed on its way out
    };
    ASSERT_EQ(std::size(cases), 6u);
    TempDir dir;
    for (const auto& c : cases) {
        TestProcess::Options options;
        options.outputFile = dir.File("out");
        std::remove(options.outputFile.c_str());
        TestProcess program;
        ASSERT_TRUE(program.Start("/bin/sh", {"-c", c.script}, options)) << c.script;
        if (c.stopped) {
            ASSERT_TRUE(WaitUntil([&] { return TempDir::Read(options.outputFile) == "ready\n"; }, 60000));
        }
        EXPECT_EQ(c.stopped ? program.Stop(500) : program.WaitForExit(60000), c.exit) << c.script;
        EXPECT_EQ(program.CrashSignal(), c.crash) << c.script;
    }
}

} // namespace
