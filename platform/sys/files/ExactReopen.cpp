#include "platform/sys/files/ExactReopen.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kReadFlags = O_RDONLY | O_NOCTTY | O_CLOEXEC;

bool SameObject(int a, int b) {
    struct stat first {};
    struct stat second {};
    return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// Keeps a descriptor only when it stands for the handle's object: a /proc
// of another process's namespace, or a folder in its place, leads
// elsewhere.
std::optional<int> IfSame(int fd, int handle) {
    if (fd < 0 || SameObject(fd, handle))
        return fd;
    ::close(fd);
    return std::nullopt;
}

// Through the process's own entry of the handle, which leads to that object
// whatever its name stands for by now. Without /proc the entry is missing.
std::optional<int> ThroughProc(int handle, const std::string&) {
    const std::string entry = "/proc/self/fd/" + std::to_string(handle);
    const int fd = ::open(entry.c_str(), kReadFlags);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR))
        return std::nullopt;
    return IfSame(fd, handle);
}

// Rules under which a thread may open for reading the handle's object and
// nothing else, not even a folder; -1 where the kernel has no such rules.
int OnlyThisObject(int handle) {
    landlock_ruleset_attr handled{};
    handled.handled_access_fs = LANDLOCK_ACCESS_FS_READ_FILE | LANDLOCK_ACCESS_FS_READ_DIR;
    const auto rules = static_cast<int>(::syscall(SYS_landlock_create_ruleset, &handled, sizeof handled, 0));
    if (rules < 0)
        return -1;
    landlock_path_beneath_attr object{};
    object.allowed_access = LANDLOCK_ACCESS_FS_READ_FILE;
    object.parent_fd = handle;
    if (::syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &object, 0) == 0)
        return rules;
    ::close(rules);
    return -1;
}

// Opens the name in a thread of its own bound by the rules, which end with
// it; bound tells whether they bound it. -1 with errno when refused.
int OpenBound(const std::string& path, int rules, bool& bound) {
    int fd = -1;
    int error = 0;
    std::thread opener([&] {
        bound = ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
                ::syscall(SYS_landlock_restrict_self, rules, 0) == 0;
        fd = bound ? ::open(path.c_str(), kReadFlags) : -1;
        error = errno;
    });
    opener.join();
    errno = error;
    return fd;
}

// Through the name, in a thread that may read that object only: should the
// name lead elsewhere by now, a FIFO or a terminal, the kernel refuses the
// open before whatever it leads to is opened. A refusal of an object this
// process may read tells that the name led elsewhere.
std::optional<int> ThroughBoundName(int handle, const std::string& path) {
    const int rules = OnlyThisObject(handle);
    if (rules < 0)
        return std::nullopt;
    bool bound = false;
    int fd = -1;
    try {
        fd = OpenBound(path, rules, bound);
    } catch (const std::system_error&) {
        // no thread to be had
    }
    int error = errno;
    ::close(rules);
    if (!bound)
        return std::nullopt;
    if (fd >= 0 && !SameObject(fd, handle)) {
        ::close(fd);
        fd = -1;
        error = ESTALE;
    } else if (fd < 0 && error == EACCES && ::faccessat(handle, "", R_OK, AT_EMPTY_PATH | AT_EACCESS) == 0) {
        error = ESTALE;
    }
    errno = error;
    return fd;
}

using Way = std::optional<int> (*)(int handle, const std::string& path);
constexpr Way kWays[] = {ThroughProc, ThroughBoundName};

} // namespace

std::optional<int> ReopenExactly(int handle, const std::string& path) {
    for (Way way : kWays) {
        if (const std::optional<int> fd = way(handle, path))
            return fd;
    }
    return std::nullopt;
}
