#pragma once
// Runs this test program once more where /proc is not mounted: in a child
// process with a mount namespace of its own, in which an empty read-only
// folder covers /proc (as in a sandbox or a private mount namespace that
// mounts no /proc). The child's mounts are private, so nothing of it reaches
// the machine's own.
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// How the child comes by its mount namespace.
enum class ProcFreeNamespace {
    // A mount namespace alone, which takes root: the child keeps every
    // capability, among them that of opening files by file handle.
    Privileged,
    // In a user namespace of its own too, as any user may make one where the
    // system allows: the child has no capability on the machine's files.
    User,
};

struct ProcFreeRun {
    std::string refused; // why the machine made no such child; empty when it ran
    int status = -1;     // the test program's exit status
    std::string output;  // all it wrote
};

class ProcFreeRunner {
public:
    // launch: the name the program is started by, relative names counting
    // from the folder from; arguments: the test program's arguments;
    // restrict, when given, what the child imposes on itself before it
    // starts the program (false: it could not).
    using Restriction = bool (*)();
    ProcFreeRunner(ProcFreeNamespace kind, std::string launch, std::string from,
                   const std::vector<std::string>& arguments, Restriction restrict = nullptr)
        : m_kind(kind), m_launch(std::move(launch)), m_from(std::move(from)), m_restrict(restrict) {
        m_arguments.push_back(m_launch);
        m_arguments.insert(m_arguments.end(), arguments.begin(), arguments.end());
        m_uidMap = std::to_string(::getuid()) + " " + std::to_string(::getuid()) + " 1";
        m_gidMap = std::to_string(::getgid()) + " " + std::to_string(::getgid()) + " 1";
    }

    ProcFreeRun Run() {
        // Everything the child uses is made before the fork: a child of a
        // process with threads may only make calls of the system.
        std::vector<char*> argv;
        for (std::string& argument : m_arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        int output[2];
        int report[2];
        if (::pipe2(output, O_CLOEXEC) != 0)
            return Refused("no pipe", errno);
        if (::pipe2(report, O_CLOEXEC) != 0) {
            const int error = errno;
            CloseBoth(output);
            return Refused("no pipe", error);
        }
        const pid_t child = ::fork();
        if (child == 0)
            Child(output[1], report[1], argv.data());
        const int error = errno;
        ::close(output[1]);
        ::close(report[1]);
        ProcFreeRun run =
            child < 0 ? Refused("no child process", error) : Collect(child, output[0], report[0]);
        ::close(output[0]);
        ::close(report[0]);
        return run;
    }

private:
    enum class Step { Unshare, Groups, UserMap, GroupMap, Private, Cover, Restrict, Start };
    static constexpr const char* kStepNames[] = {
        "no namespace of its own", "no refusal of groups", "no user map",    "no group map",
        "no private mounts",       "no folder over /proc", "no restriction",
    };
    struct Failure {
        Step step;
        int error;
    };

    static ProcFreeRun Refused(const std::string& what, int error) {
        ProcFreeRun run;
        run.refused = what + ": " + std::strerror(error);
        return run;
    }

    // What the child reports before it starts the program (nothing once it
    // started), all the program writes, and how it ends.
    ProcFreeRun Collect(pid_t child, int output, int report) const {
        Failure failure{};
        const bool failed = ReadSome(report, &failure, sizeof failure) == sizeof failure;
        ProcFreeRun run;
        if (failed && failure.step < Step::Start)
            run = Refused(kStepNames[static_cast<int>(failure.step)], failure.error);
        char buffer[4096];
        for (ssize_t n; (n = ReadSome(output, buffer, sizeof buffer)) > 0;)
            run.output.append(buffer, static_cast<std::size_t>(n));
        if (failed && failure.step == Step::Start)
            run.output += "cannot start " + m_launch + ": " + std::strerror(failure.error);
        int status = 0;
        ::waitpid(child, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    static void CloseBoth(const int (&pipe)[2]) {
        ::close(pipe[0]);
        ::close(pipe[1]);
    }

    static ssize_t ReadSome(int fd, void* into, std::size_t size) {
        ssize_t n;
        do
            n = ::read(fd, into, size);
        while (n < 0 && errno == EINTR);
        return n;
    }

    static bool WriteFile(const char* path, const std::string& text) {
        const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
        const bool written =
            fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        if (fd >= 0)
            ::close(fd);
        return written;
    }

    [[noreturn]] static void Fail(int report, Step step) {
        const Failure failure{step, errno};
        (void)!::write(report, &failure, sizeof failure);
        ::_exit(127);
    }

    // Maps the user and group to themselves, so the child's files are its
    // own inside as outside.
    void MapUser(int report) const {
        if (!WriteFile("/proc/self/setgroups", "deny"))
            Fail(report, Step::Groups);
        if (!WriteFile("/proc/self/uid_map", m_uidMap))
            Fail(report, Step::UserMap);
        if (!WriteFile("/proc/self/gid_map", m_gidMap))
            Fail(report, Step::GroupMap);
    }

    [[noreturn]] void Child(int output, int report, char** argv) const {
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        const bool user = m_kind == ProcFreeNamespace::User;
        if (::unshare(CLONE_NEWNS | (user ? CLONE_NEWUSER : 0)) != 0)
            Fail(report, Step::Unshare);
        if (user)
            MapUser(report);
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            Fail(report, Step::Private);
        if (::mount("none", "/proc", "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=4k") != 0)
            Fail(report, Step::Cover);
        errno = EEXIST;
        if (::access("/proc/self", F_OK) == 0)
            Fail(report, Step::Cover);
        if (m_restrict != nullptr && !m_restrict())
            Fail(report, Step::Restrict);
        if (::chdir(m_from.c_str()) == 0)
            ::execve(m_launch.c_str(), argv, environ);
        Fail(report, Step::Start);
    }

    ProcFreeNamespace m_kind;
    std::string m_launch;
    std::string m_from;
    Restriction m_restrict;
    std::vector<std::string> m_arguments;
    std::string m_uidMap;
    std::string m_gidMap;
};
