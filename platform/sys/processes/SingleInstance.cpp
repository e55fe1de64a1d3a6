#include "platform/sys/processes/SingleInstance.h"

#include "platform/sys/files/RuntimeFolder.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr std::uint32_t kMaxMessage = 1u << 20;

bool WriteAll(int fd, const void* data, std::size_t size) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::send(fd, p, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, void* data, std::size_t size) {
    auto* p = static_cast<char*>(data);
    while (size > 0) {
        pollfd pfd{fd, POLLIN, 0};
        if (::poll(&pfd, 1, 2000) <= 0)
            return false;
        ssize_t n = ::recv(fd, p, size, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool FillAddress(const std::string& path, sockaddr_un* addr) {
    std::memset(addr, 0, sizeof *addr);
    addr->sun_family = AF_UNIX;
    if (path.size() >= sizeof addr->sun_path)
        return false;
    std::memcpy(addr->sun_path, path.c_str(), path.size() + 1);
    return true;
}

} // namespace

// Every copy tries the places of the runtime folder in the same order, so
// the copies meet at the first place that takes both the lock and the
// socket beside it: one whose folder or stale lock file cannot be written,
// or whose file system refuses the lock, is passed over. Only a lock held
// by another copy makes this one a later copy; where no place serves, each
// copy runs on its own.
SingleInstance::SingleInstance(const std::string& name, const std::string& runtimeFolder) {
    for (const std::string& folder : RuntimeFolderChoices(runtimeFolder))
        if (IsWritablePrivateFolder(folder) && TakeAt(folder, name))
            return;
}

bool SingleInstance::TakeAt(const std::string& folder, const std::string& name) {
    const std::string lockPath = folder + "/" + name + ".lock";
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        m_lockFd = fd;
    } else {
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK)
            return false;
    }
    m_socketPath = folder + "/" + name + ".sock";
    return true;
}

SingleInstance::~SingleInstance() {
    if (m_listener.joinable()) {
        char wake = 1;
        (void)!::write(m_wakePipe[1], &wake, 1);
        m_listener.join();
    }
    for (int fd : {m_listenFd, m_wakePipe[0], m_wakePipe[1]})
        if (fd >= 0)
            ::close(fd);
    if (m_lockFd >= 0) {
        ::unlink(m_socketPath.c_str());
        ::close(m_lockFd);
    }
}

bool SingleInstance::Listen(MessageHandler handler) {
    sockaddr_un addr{};
    if (!IsFirst() || m_listener.joinable() || !FillAddress(m_socketPath, &addr))
        return false;
    ::unlink(m_socketPath.c_str()); // left by a copy that crashed; we hold the lock now
    m_listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0 || ::bind(m_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::chmod(m_socketPath.c_str(), 0600) != 0 || ::listen(m_listenFd, 4) != 0 ||
        ::pipe2(m_wakePipe, O_CLOEXEC) != 0)
        return false;
    m_listener = std::thread(&SingleInstance::Serve, this, std::move(handler));
    return true;
}

void SingleInstance::Serve(MessageHandler handler) {
    for (;;) {
        pollfd fds[2] = {{m_listenFd, POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            return;
        if (fds[1].revents)
            return;
        if (!(fds[0].revents & POLLIN))
            continue;
        int client = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        std::string message;
        if (ReceiveOne(client, &message)) {
            const char ack = 1;
            WriteAll(client, &ack, 1);
            ::close(client);
            handler(message);
            continue;
        }
        ::close(client);
    }
}

bool SingleInstance::ReceiveOne(int client, std::string* message) const {
    ucred peer{};
    socklen_t length = sizeof peer;
    if (::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != ::getuid())
        return false;
    std::uint32_t size = 0;
    if (!ReadAll(client, &size, sizeof size) || size > kMaxMessage)
        return false;
    message->resize(size);
    return size == 0 || ReadAll(client, message->data(), size);
}

bool SingleInstance::SendToFirst(const std::string& message) const {
    sockaddr_un addr{};
    if (m_socketPath.empty() || message.size() > kMaxMessage || !FillAddress(m_socketPath, &addr))
        return false;
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const auto size = static_cast<std::uint32_t>(message.size());
    char ack = 0;
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
              WriteAll(fd, &size, sizeof size) && WriteAll(fd, message.data(), message.size()) &&
              ReadAll(fd, &ack, 1) && ack == 1;
    ::close(fd);
    return ok;
}
