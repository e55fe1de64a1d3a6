// The named locks of running programs: held by one process of the user at a
// time, free again when the holder lets go or dies; a look at a name from
// outside never takes it.
#include "platform/sys/processes/NamedMutex.h"

#include "support/ChildRestrictions.h"
#include "support/FifoGuard.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using State = NamedMutex::State;

TEST(NamedMutex, OneHolderAtATimeUntilItLetsGoOrDies) {
    TempDir dir;
    ::chmod(dir.Path().c_str(), 0700);
    NamedMutex first("ZU7_MUTEX_STRING", dir.Path());
    EXPECT_EQ(first.GetState(), State::Created);
    EXPECT_TRUE(NamedMutex("ZU7_MUTEX_STRING", dir.Path()).AlreadyExisted());
    EXPECT_EQ(NamedMutex("ZU7_MUTEX_STRING_SILENT", dir.Path()).GetState(), State::Created);
    first.Release();
    EXPECT_EQ(NamedMutex("ZU7_MUTEX_STRING", dir.Path()).GetState(), State::Created);

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        NamedMutex held("ZU7_MUTEX_STRING", dir.Path());
        const char state = held.GetState() == State::Created ? 'y' : 'n';
        (void)!::write(ready[1], &state, 1);
        ::pause();
        ::_exit(0);
    }
    char state = 0;
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    EXPECT_EQ(state, 'y');
    EXPECT_TRUE(NamedMutex::IsHeld("ZU7_MUTEX_STRING", dir.Path()));
    EXPECT_TRUE(NamedMutex("ZU7_MUTEX_STRING", dir.Path()).AlreadyExisted());
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_FALSE(NamedMutex::IsHeld("ZU7_MUTEX_STRING", dir.Path()));
    EXPECT_EQ(NamedMutex("ZU7_MUTEX_STRING", dir.Path()).GetState(), State::Created);
    ::close(ready[0]);
    ::close(ready[1]);
}

// A test (or any program) that asks whether a copy runs must not become that
// copy for a moment: a program starting then would see "another copy" and
// quit. The starts here race a probe that looks again and again.
TEST(NamedMutex, AProbeSeesTheHolderAndNeverTakesTheName) {
    TempDir dir;
    ::chmod(dir.Path().c_str(), 0700);
    EXPECT_FALSE(NamedMutex::IsHeld("ZU7_MUTEX_STRING", dir.Path()));
    {
        NamedMutex held("ZU7_MUTEX_STRING", dir.Path());
        EXPECT_TRUE(NamedMutex::IsHeld("ZU7_MUTEX_STRING", dir.Path()));
        EXPECT_FALSE(NamedMutex::IsHeld("ZU7_MUTEX_STRING_SILENT", dir.Path()));
        EXPECT_EQ(held.GetState(), State::Created);
    }
    EXPECT_FALSE(NamedMutex::IsHeld("ZU7_MUTEX_STRING", dir.Path()));

    std::atomic<bool> stop{false};
    std::atomic<long> looks{0};
    std::thread probe([&] {
        while (!stop) {
            NamedMutex::IsHeld("ZU7_MUTEX_STRING", dir.Path());
            ++looks;
        }
    });
    // The probe and the starts overlap for many thousands of looks.
    while (looks == 0)
        std::this_thread::yield();
    const long first = looks;
    int starts = 0, refused = 0;
    for (; starts < 2000 || looks - first < 20000; ++starts)
        refused += NamedMutex("ZU7_MUTEX_STRING", dir.Path()).GetState() == State::Created ? 0 : 1;
    stop = true;
    probe.join();
    EXPECT_EQ(refused, 0) << "of " << starts << " starts beside " << looks - first << " looks";
}

// A look never waits and never makes anything: not on a FIFO where the lock
// file would be, nor in a runtime folder that is not there.
TEST(NamedMutex, ALookNeverWaitsAndMakesNothing) {
    TempDir dir;
    ::chmod(dir.Path().c_str(), 0700);
    FifoGuard fifo(dir.File("ZU7_MUTEX_STRING.lock"));
    ASSERT_TRUE(fifo.Made());
    bool held = true;
    EXPECT_TRUE(fifo.RunsWithoutWaiting([&] { held = NamedMutex::IsHeld("ZU7_MUTEX_STRING", dir.Path()); }));
    EXPECT_FALSE(held);
    const std::string missing = dir.File("run");
    EXPECT_FALSE(NamedMutex::IsHeld("ZU7_MUTEX_STRING", missing));
    EXPECT_FALSE(std::filesystem::exists(missing));
}

// Only a lock held by another means another copy. A kernel that refuses the
// lock itself (one without these locks answers EINVAL, a full lock table
// ENOLCK) leaves nothing known, in a process that meets such a kernel.
TEST(NamedMutex, ARefusedLockIsNoOtherHolder) {
    TempDir dir;
    ::chmod(dir.Path().c_str(), 0700);
    for (const int error : {EINVAL, ENOLCK}) {
        const pid_t refused = ::fork();
        if (refused == 0) {
            if (!RefuseFileDescriptionLocks(error))
                ::_exit(2);
            ::_exit(NamedMutex("ZU7_MUTEX_STRING", dir.Path()).GetState() == State::Unavailable ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(refused, &status, 0), refused);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << std::strerror(error);
    }
}

TEST(NamedMutex, AFolderOthersCanReachHoldsNoLock) {
    TempDir dir;
    ::chmod(dir.Path().c_str(), 0755);
    EXPECT_EQ(NamedMutex("ZU7_MUTEX_STRING", dir.Path()).GetState(), State::Unavailable);
}

} // namespace
