#include "platform/sys/processes/ProgramLock.h"

#include "platform/sys/files/RuntimeFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr const char* kLockSuffix = ".lock";
constexpr const char* kSocketSuffix = ".sock";

// A write lock on the whole file. Locks of an open file description belong
// to that opening of the file, so a holder's death frees them, and others
// can ask about them without taking them.
struct flock WholeFile() {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return lock;
}

// The only refusal that means another holder; any other (a kernel without
// these locks, a full lock table) only says the lock cannot be had here.
bool HeldByAnother(int error) {
    return error == EAGAIN || error == EACCES;
}

bool IsLockFile(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// A look at one lock file: not waiting on what is no lock file (a FIFO of
// that name), and never taking the lock.
bool IsHeldAt(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false; // no lock file: nobody ever held the lock here
    struct flock lock = WholeFile();
    const bool held = IsLockFile(fd) && ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

bool FitsAddress(const std::string& path) {
    return path.size() < sizeof(sockaddr_un::sun_path);
}

} // namespace

ProgramLock::ProgramLock(std::string name, HandOver handOver, std::vector<std::string> places)
    : m_name(std::move(name)), m_handOver(handOver), m_places(std::move(places)) {
    Walk();
}

ProgramLock::~ProgramLock() {
    Release();
}

std::string ProgramLock::PathIn(const std::string& folder, const char* suffix) const {
    return folder + "/" + m_name + suffix;
}

std::string ProgramLock::SocketPath() const {
    return m_handOver == HandOver::Socket && !m_folder.empty() ? PathIn(m_folder, kSocketSuffix) : "";
}

// A socket whose path cannot be an address could never take a hand-over, so
// its place serves no copy, neither for the lock nor for a look.
bool ProgramLock::Serves(const std::string& folder, bool create) const {
    return (m_handOver == HandOver::None || FitsAddress(PathIn(folder, kSocketSuffix))) &&
           IsPrivateFolder(folder, create);
}

std::string ProgramLock::FindHolder() const {
    for (const std::string& folder : m_places)
        if (Serves(folder, false) && IsHeldAt(PathIn(folder, kLockSuffix)))
            return folder;
    return {};
}

// Every place is looked at before any is taken: a copy that took a later
// place while an earlier one did not serve is still met once it serves again.
void ProgramLock::Walk() {
    Release();
    if (const std::string holder = FindHolder(); !holder.empty()) {
        Decide(State::HeldByAnother, holder);
        return;
    }
    for (const std::string& folder : m_places)
        if (TakeAt(folder))
            return;
}

bool ProgramLock::TakeAt(const std::string& folder) {
    if (!Serves(folder, true))
        return false;
    const int fd =
        ::open(PathIn(folder, kLockSuffix).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct flock lock = WholeFile();
    if (!IsLockFile(fd)) {
        ::close(fd);
        return false;
    }
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        const int error = errno;
        ::close(fd);
        // Another copy took it since the look.
        return HeldByAnother(error) && Decide(State::HeldByAnother, folder);
    }
    m_lockFd = fd;
    if (m_handOver == HandOver::Socket && !ListenAt(folder)) {
        Release();
        return false;
    }
    return Decide(State::Held, folder);
}

bool ProgramLock::Decide(State state, const std::string& folder) {
    m_state = state;
    m_folder = folder;
    return true;
}

// The socket listens before anyone can ask it, so a later copy that finds the
// lock held finds the socket too (but for the moment between the two).
bool ProgramLock::ListenAt(const std::string& folder) {
    const std::string path = PathIn(folder, kSocketSuffix);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1); // Serves made sure that it fits
    ::unlink(path.c_str()); // left by a copy that ended without removing it; the lock is ours now
    m_listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenFd >= 0 && ::bind(m_listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::chmod(path.c_str(), 0600) == 0 && ::listen(m_listenFd, 8) == 0)
        return true;
    ::unlink(path.c_str());
    if (m_listenFd >= 0)
        ::close(m_listenFd);
    m_listenFd = -1;
    return false;
}

// The socket goes while the lock is still held, so it is never the next
// holder's that is removed.
void ProgramLock::Release() {
    if (m_listenFd >= 0) {
        ::unlink(SocketPath().c_str());
        ::close(m_listenFd);
    }
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_listenFd = m_lockFd = -1;
    m_state = State::Unavailable;
    m_folder.clear();
}

bool ProgramLock::IsHeld(const std::string& name, HandOver handOver, const std::vector<std::string>& places) {
    ProgramLock look(name, handOver, {}); // no places to walk: nothing is taken or made
    look.m_places = places;
    return !look.FindHolder().empty();
}
