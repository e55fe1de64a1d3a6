// An outside program run for a window: minimised around the firmware
// writer's interactive run, restored after it; a missing program changes nothing.
#include "SampleFixture.h"

#include "platform/win/testing/UserInput.h"
#include "platform/win/windows/WindowPlacement.h"
#include "platform/win/windows/WindowProgramOwner.h"
#include "share/program/ExternalProgramRunner.h"

#include <atomic>
#include <sys/stat.h>
#include <thread>

namespace {

// Checks how an outside program's run minimises and restores the sample application's main window.
// The fixture starts that application before each test, so the test bodies work on a live frame.
// Two tests let an ExternalProgramRunner drive a WindowProgramOwner, a third calls the owner
// directly from another thread, and the last reads and writes the frame's placement with no
// program at all. Runs end in their own time, so their effects are polled with
// UserInput::WaitUntil.
class ProgramOwnerTest : public SampleFixture {
protected:
    void SetUp() override {
        SampleFixture::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null frame.
        ASSERT_TRUE(Start());
    }
};

TEST_F(ProgramOwnerTest, TheWriterRunMinimisesTheWindowUntilTheProgramEnds) {
    std::string stop = dir.File("stop");
    // The script loops until the file stop exists, so the test itself decides when the run ends.
    std::string program =
        dir.Write("ZU7", "#!/bin/sh\nwhile [ ! -e \"" + stop + "\" ]; do sleep 0.01; done\n");
    ::chmod(program.c_str(), 0755);
    WindowProgramOwner owner(frame);
    ExternalProgramRunner runner;
    ASSERT_TRUE(runner.Start(ExternalProgramRunner::Variant::FirmwareWriter, &owner, program, {}));
    EXPECT_TRUE(UserInput::WaitUntil([&] { return frame->IsIconic() != FALSE; }));
    EXPECT_TRUE(runner.IsRunning());
    // The script is still looping here because stop has not been written, so this start meets a
    // run in progress and must be refused.
    EXPECT_FALSE(runner.Start(ExternalProgramRunner::Variant::FirmwareWriter, &owner, program, {}));

    dir.Write("stop", "");
    EXPECT_TRUE(UserInput::WaitUntil([&] { return !runner.IsRunning(); }));
    EXPECT_TRUE(UserInput::WaitUntil([&] { return frame->IsIconic() == FALSE; }));
}

TEST_F(ProgramOwnerTest, AMissingProgramLeavesTheWindowAlone) {
    WindowProgramOwner owner(frame);
    ExternalProgramRunner runner;
    // Start still returns true for a file that does not exist; the run then simply ends.
    ASSERT_TRUE(runner.Start(ExternalProgramRunner::Variant::FirmwareWriter, &owner, dir.File("ZU7"), {}));
    EXPECT_TRUE(UserInput::WaitUntil([&] { return !runner.IsRunning(); }));
    runner.WaitUntilIdle();
    EXPECT_FALSE(frame->IsIconic());
}

TEST_F(ProgramOwnerTest, AWindowGoneBeforeTheRunEndsIsLeftAlone) {
    WindowProgramOwner owner(frame);
    // The owner was built while the window existed and now outlives it. The test does not touch
    // frame again after this.
    frame->DestroyWindow();
    UserInput::ProcessEvents();
    std::atomic<bool> done{false};
    std::thread runnerThread([&] {
        owner.Minimize();
        EXPECT_FALSE(owner.IsMinimized());
        owner.Restore();
        done = true;
    });
    EXPECT_TRUE(UserInput::WaitUntil([&] { return done.load(); }));
    runnerThread.join();
}

TEST_F(ProgramOwnerTest, ThePlacementKeepsTheNormalRectangleWhileMaximised) {
    frame->MoveWindow(40, 30, 820, 610);
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    UserInput::ProcessEvents();
    WINDOWPLACEMENT placement;
    ASSERT_TRUE(frame->GetWindowPlacement(&placement));
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    EXPECT_TRUE(frame->IsZoomed());
    // The size is the one MoveWindow gave, not the maximised one.
    EXPECT_EQ(CRect(placement.rcNormalPosition).Size(), CSize(820, 610));

    placement.showCmd = SW_SHOWNORMAL;
    placement.rcNormalPosition = CRect(10, 20, 910, 720);
    ASSERT_TRUE(frame->SetWindowPlacement(&placement));
    UserInput::ProcessEvents();
    EXPECT_FALSE(frame->IsZoomed());
    CRect now;
    frame->GetWindowRect(&now);
    EXPECT_EQ(now.Size(), CSize(900, 700));
}

} // namespace
