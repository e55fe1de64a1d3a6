// The walk over the places of a program's lock, as the writer takes it (no
// hand-over) and as HS730 does (a socket beside it): two copies of the user
// meet at one place, whichever places served when each started and whatever
// environment each was given.
#include "platform/sys/processes/ProgramLock.h"
#include "platform/sys/files/RuntimeFolder.h"
#include "platform/sys/processes/NamedMutex.h"
#include "platform/sys/processes/SingleInstance.h"

#include "support/ChildRestrictions.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using State = ProgramLock::State;
using HandOver = ProgramLock::HandOver;

const struct {
    const char* program;
    const char* name;
    HandOver handOver;
} kPrograms[] = {
    {"the writer", "ZU7_MUTEX_STRING", HandOver::None},
    {"HS730", "HS730", HandOver::Socket},
};

std::string Describe(const ProgramLock& lock) {
    const char* states[] = {"held here", "held by another", "unavailable"};
    return std::string(states[static_cast<int>(lock.GetState())]) + " in '" + lock.Folder() + "'";
}

bool Answers(const std::string& socketPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.size() >= sizeof address.sun_path)
        return false;
    socketPath.copy(address.sun_path, socketPath.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool answered = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return answered;
}

// Runs the work in a child that is an unprivileged user; what it found
// wrong, empty when nothing.
std::string AsUnprivilegedUser(const std::function<std::string()>& work) {
    int said[2];
    if (::pipe(said) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(said[0]);
        const std::string fault = BecomeUnprivilegedUser() ? work() : "could not become an unprivileged user";
        (void)!::write(said[1], fault.data(), fault.size());
        ::_exit(0);
    }
    ::close(said[1]);
    std::string fault;
    char buffer[256];
    for (ssize_t n; (n = ::read(said[0], buffer, sizeof buffer)) > 0;)
        fault.append(buffer, static_cast<std::size_t>(n));
    ::close(said[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        fault += " (the child did not end normally)";
    return fault;
}

// The state of the first place when the first copy starts. Another user's
// folders are root's, which the unprivileged child is not.
enum class FirstPlace { Missing, Mode0500, StaleLock0400, OpenToOthers, Link, Theirs, LongPath };

struct Places {
    explicit Places(FirstPlace first, const std::string& name) {
        ::chmod(dir.Path().c_str(), 0755);
        MakeMine(user, 0700);
        const std::string lock = "/" + name + ".lock";
        switch (first) {
        case FirstPlace::Missing:
            break;
        case FirstPlace::Mode0500:
            MakeMine(list[0], 0500);
            break;
        case FirstPlace::StaleLock0400:
            MakeMine(list[0], 0700);
            std::ofstream(list[0] + lock).close();
            Mine(list[0] + lock);
            ::chmod((list[0] + lock).c_str(), 0400);
            break;
        case FirstPlace::OpenToOthers:
            list[0] = MakeFolder(dir.File("open"), 0777);
            break;
        case FirstPlace::Link:
            MakeMine(user + "/elsewhere", 0700);
            std::filesystem::create_directory_symlink(user + "/elsewhere", list[0]);
            ::lchown(list[0].c_str(), kUnprivilegedUser, kUnprivilegedUser);
            break;
        case FirstPlace::Theirs:
            list[0] = MakeFolder(dir.File("theirs"), 0700);
            break;
        case FirstPlace::LongPath:
            list[0] = user + "/" + std::string(120 - user.size(), 'x');
            MakeMine(list[0], 0700);
            break;
        }
    }
    // Made the unprivileged user's when the test runs as root.
    static void Mine(const std::string& path) {
        if (::geteuid() == 0)
            ::chown(path.c_str(), kUnprivilegedUser, kUnprivilegedUser);
    }
    // A folder of the test's own user (root's when it runs as root).
    static std::string MakeFolder(const std::string& folder, mode_t mode) {
        std::filesystem::create_directory(folder);
        ::chmod(folder.c_str(), mode);
        return folder;
    }
    static void MakeMine(const std::string& folder, mode_t mode) { Mine(MakeFolder(folder, mode)); }

    TempDir dir;
    std::string user = dir.File("user");
    // Stand-ins for the place in /tmp and the one under the home folder (not made yet).
    std::vector<std::string> list{user + "/first", user + "/home/.cache/hs730/host"};
};

// The first copy takes the lock at the first place that serves; the second,
// started when that place may serve again, finds it there, and can hand over
// to it; once the first lets go, the second takes the lock.
TEST(ProgramLock, TwoCopiesMeetWhereTheFirstTookTheLock) {
    const struct {
        const char* what;
        FirstPlace first;
        int withSocket, withoutSocket; // the place the lock goes to
    } cases[] = {
        {"no place made yet", FirstPlace::Missing, 0, 0},
        {"the first place of mode 0500 until the second copy starts", FirstPlace::Mode0500, 1, 1},
        {"a stale lock file of mode 0400 until the second copy starts", FirstPlace::StaleLock0400, 1, 1},
        {"another user's folder of mode 0777 as the first place", FirstPlace::OpenToOthers, 1, 1},
        {"a link as the first place", FirstPlace::Link, 1, 1},
        {"another user's private folder as the first place", FirstPlace::Theirs, 1, 1},
        {"a first place too long for a socket's address", FirstPlace::LongPath, 1, 0},
    };
    for (const auto& c : cases) {
        for (const auto& p : kPrograms) {
            SCOPED_TRACE(std::string(c.what) + ", " + p.program);
            if (c.first == FirstPlace::Theirs && ::geteuid() != 0)
                continue; // only root makes a folder of another user
            const Places places(c.first, p.name);
            const std::string& expected =
                places.list[p.handOver == HandOver::Socket ? c.withSocket : c.withoutSocket];
            EXPECT_EQ(AsUnprivilegedUser([&]() -> std::string {
                          ProgramLock first(p.name, p.handOver, places.list);
                          if (first.GetState() != State::Held || first.Folder() != expected)
                              return "first copy: " + Describe(first);
                          // The first place serves again, where it is the user's to mend.
                          ::chmod(places.list[0].c_str(), 0700);
                          ::chmod((places.list[0] + "/" + p.name + ".lock").c_str(), 0600);
                          ProgramLock second(p.name, p.handOver, places.list);
                          if (second.GetState() != State::HeldByAnother || second.Folder() != expected ||
                              second.SocketPath() != first.SocketPath())
                              return "second copy: " + Describe(second);
                          if (p.handOver == HandOver::Socket && !Answers(second.SocketPath()))
                              return "no answer on " + second.SocketPath();
                          first.Release();
                          second.Walk();
                          if (second.GetState() != State::Held)
                              return "second copy after the first let go: " + Describe(second);
                          return "";
                      }),
                      "");
        }
    }
}

// Two copies of the user meet wherever their environment would put a
// runtime folder or a home folder. A name of their own: the place they meet
// at is every program's of the user.
TEST(ProgramLock, TwoCopiesMeetWhateverTheirEnvironment) {
    ScopedEnvironment environment;
    environment.Set("HS730_RUNTIME_DIR", nullptr);
    TempDir session;
    ::chmod(session.Path().c_str(), 0700);
    const auto set = [&](const char* variable, const char* value) {
        return [&environment, variable, value] { environment.Set(variable, value); };
    };
    const struct {
        const char* what;
        std::function<void()> first, second;
    } cases[] = {
        {"a session's runtime folder for the first copy only", set("XDG_RUNTIME_DIR", session.Path().c_str()),
         set("XDG_RUNTIME_DIR", nullptr)},
        {"a session's runtime folder for the second copy only", set("XDG_RUNTIME_DIR", nullptr),
         set("XDG_RUNTIME_DIR", session.Path().c_str())},
        {"another home folder for the second copy", [] {}, set("HOME", session.Path().c_str())},
    };
    const std::string name = "HS730-environment-test-" + std::to_string(::getpid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.first();
        NamedMutex writer(name + "_MUTEX_STRING");
        SingleInstance hs730(name);
        c.second();
        EXPECT_EQ(writer.GetState(), NamedMutex::State::Created);
        EXPECT_TRUE(NamedMutex(name + "_MUTEX_STRING").AlreadyExisted());
        EXPECT_TRUE(hs730.IsFirst());
        SingleInstance later(name);
        EXPECT_FALSE(later.IsFirst());
        EXPECT_EQ(later.SocketPath(), hs730.SocketPath());
    }
    for (const std::string& folder : RuntimeFolderChoices())
        for (const std::string& file : {name + "_MUTEX_STRING.lock", name + ".lock"})
            std::filesystem::remove(folder + "/" + file);
}

} // namespace
