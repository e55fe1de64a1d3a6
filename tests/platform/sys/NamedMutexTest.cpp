// The named locks of running programs: held by one process of the user at a
// time, free again when the holder lets go or dies.
#include "platform/sys/processes/NamedMutex.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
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
    EXPECT_TRUE(NamedMutex("ZU7_MUTEX_STRING", dir.Path()).AlreadyExisted());
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_EQ(NamedMutex("ZU7_MUTEX_STRING", dir.Path()).GetState(), State::Created);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(NamedMutex, AFolderOthersCanReachHoldsNoLock) {
    TempDir dir;
    ::chmod(dir.Path().c_str(), 0755);
    EXPECT_EQ(NamedMutex("ZU7_MUTEX_STRING", dir.Path()).GetState(), State::Unavailable);
}

} // namespace
