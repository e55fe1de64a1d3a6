#include "platform/sys/processes/NamedMutex.h"

#include "platform/sys/files/RuntimeFolder.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

std::string LockPath(const std::string& name, const std::string& runtimeFolder) {
    const std::string folder = PrivateRuntimeFolder(runtimeFolder);
    return folder.empty() ? std::string() : folder + "/" + name + ".lock";
}

// A write lock on the whole file. Locks of an open file description belong
// to that opening of the file, as flock's do, so a holder's death frees them;
// unlike flock's, others can ask about them without taking them.
struct flock WholeFile() {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return lock;
}

} // namespace

NamedMutex::NamedMutex(const std::string& name, const std::string& runtimeFolder) {
    const std::string path = LockPath(name, runtimeFolder);
    if (path.empty())
        return;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    struct flock lock = WholeFile();
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        ::close(fd);
        m_state = State::AlreadyExists;
        return;
    }
    m_fd = fd;
    m_state = State::Created;
}

NamedMutex::~NamedMutex() {
    Release();
}

void NamedMutex::Release() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool NamedMutex::IsHeld(const std::string& name, const std::string& runtimeFolder) {
    const std::string path = LockPath(name, runtimeFolder);
    const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false; // no lock file: nobody ever held the name here
    struct flock lock = WholeFile();
    const bool held = ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}
