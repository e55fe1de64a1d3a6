#include "platform/sys/processes/SingleInstance.h"

#include "platform/sys/files/RuntimeFolder.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr std::uint32_t kMaxMessage = 1u << 20;
// How long a later copy asks a first copy that holds the lock but does not
// listen (it has only just taken the lock) before running on its own.
constexpr std::chrono::seconds kListenerPatience{3};
constexpr std::chrono::milliseconds kRetryPause{20};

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

enum class Delivery {
    Taken,      // the first copy answered that it took the message
    Unanswered, // no answer in time: the message may have arrived
    NotHeard,   // nobody listens, or the first copy went before it answered: it did not arrive
};

// The first copy answers after the whole message arrived and before it
// hands it on, so a connection that ends without an answer took nothing.
Delivery AwaitAnswer(int fd) {
    pollfd pfd{fd, POLLIN, 0};
    int ready = 0;
    while ((ready = ::poll(&pfd, 1, 2000)) < 0 && errno == EINTR) {
    }
    if (ready <= 0)
        return Delivery::Unanswered;
    char answer = 0;
    ssize_t n = 0;
    while ((n = ::recv(fd, &answer, 1, 0)) < 0 && errno == EINTR) {
    }
    if (n != 1)
        return Delivery::NotHeard;
    return answer == 1 ? Delivery::Taken : Delivery::Unanswered;
}

// One try at handing the message over.
Delivery TryHandOver(const std::string& path, const std::string& message) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path)
        return Delivery::NotHeard;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Delivery::NotHeard;
    const auto size = static_cast<std::uint32_t>(message.size());
    const bool sent = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
                      WriteAll(fd, &size, sizeof size) && WriteAll(fd, message.data(), message.size());
    const Delivery delivery = sent ? AwaitAnswer(fd) : Delivery::NotHeard;
    ::close(fd);
    return delivery;
}

} // namespace

SingleInstance::SingleInstance(const std::string& name, const std::string& runtimeFolder)
    : m_lock(name, ProgramLock::HandOver::Socket, RuntimeFolderChoices(runtimeFolder)) {}

SingleInstance::~SingleInstance() {
    if (m_listener.joinable()) {
        char wake = 1;
        (void)!::write(m_wakePipe[1], &wake, 1);
        m_listener.join();
    }
    for (int fd : m_wakePipe)
        if (fd >= 0)
            ::close(fd);
}

bool SingleInstance::Listen(MessageHandler handler) {
    if (!IsFirst() || m_listener.joinable() || ::pipe2(m_wakePipe, O_CLOEXEC) != 0)
        return false;
    m_listener = std::thread(&SingleInstance::Serve, this, std::move(handler));
    return true;
}

void SingleInstance::Serve(MessageHandler handler) {
    for (;;) {
        pollfd fds[2] = {{m_lock.Listener(), POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            return;
        if (fds[1].revents)
            return;
        if (!(fds[0].revents & POLLIN))
            continue;
        int client = ::accept4(m_lock.Listener(), nullptr, nullptr, SOCK_CLOEXEC);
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

// Only a message that surely did not arrive is sent again. Between tries the
// places are walked again, so a copy whose first copy has gone takes the
// lock, and so does one that gives up while the first copy goes.
bool SingleInstance::SendToFirst(const std::string& message) {
    if (message.size() > kMaxMessage)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + kListenerPatience;
    while (m_lock.GetState() == ProgramLock::State::HeldByAnother) {
        const Delivery delivery = TryHandOver(m_lock.SocketPath(), message);
        if (delivery == Delivery::Taken)
            return true;
        const bool again = delivery == Delivery::NotHeard && std::chrono::steady_clock::now() < deadline;
        if (again)
            std::this_thread::sleep_for(kRetryPause);
        m_lock.Walk();
        if (!again)
            return false;
    }
    return false;
}
