#include "platform/sys/processes/NamedMutex.h"

#include "platform/sys/files/RuntimeFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

NamedMutex::NamedMutex(const std::string& name, const std::string& runtimeFolder) {
    const std::string folder = PrivateRuntimeFolder(runtimeFolder);
    if (folder.empty())
        return;
    const std::string path = folder + "/" + name + ".lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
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
