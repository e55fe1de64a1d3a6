#include "platform/sys/processes/NamedMutex.h"

#include "platform/sys/files/RuntimeFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string LockPath(const std::string& folder, const std::string& name) {
    return folder + "/" + name + ".lock";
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

// The only refusal that means another holder; any other (a kernel without
// these locks, a full lock table) only says the lock cannot be had here.
bool HeldByAnother(int error) {
    return error == EAGAIN || error == EACCES;
}

// A look at one lock file: not waiting on what is no lock file (a FIFO of
// that name), and never taking the lock.
bool IsHeldAt(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false; // no lock file: nobody ever held the name here
    struct stat st {};
    struct flock lock = WholeFile();
    const bool held = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::fcntl(fd, F_OFD_GETLK, &lock) == 0 &&
                      lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

} // namespace

NamedMutex::NamedMutex(const std::string& name, const std::string& runtimeFolder) {
    for (const std::string& folder : RuntimeFolderChoices(runtimeFolder))
        if (IsPrivateFolder(folder, true) && TakeAt(LockPath(folder, name)))
            return;
}

bool NamedMutex::TakeAt(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct flock lock = WholeFile();
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) {
        m_fd = fd;
        m_state = State::Created;
        return true;
    }
    const int error = errno;
    ::close(fd);
    if (!HeldByAnother(error))
        return false;
    m_state = State::AlreadyExists;
    return true;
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
    for (const std::string& folder : RuntimeFolderChoices(runtimeFolder))
        if (IsPrivateFolder(folder, false) && IsHeldAt(LockPath(folder, name)))
            return true;
    return false;
}
