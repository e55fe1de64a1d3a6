#pragma once
// A later copy that speaks the hand-over by hand, one step at a time, so
// that a test can stop it between steps: a length (32 bits, this machine's
// order) and the message; the first copy's answer (1 taken, 2 declined, 3
// refused) with the length and bytes of its words; one byte to confirm.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

class LaterCopyByHand {
public:
    explicit LaterCopyByHand(const std::string& socketPath) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd >= 0 && ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~LaterCopyByHand() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    LaterCopyByHand(const LaterCopyByHand&) = delete;
    LaterCopyByHand& operator=(const LaterCopyByHand&) = delete;

    bool Send(const std::string& message) {
        const auto size = static_cast<std::uint32_t>(message.size());
        return Write(&size, sizeof size) && Write(message.data(), message.size());
    }
    // The first copy's answer, once it came within the time; 0 for none.
    char Answer(int timeoutMs, std::string* words = nullptr) {
        char answer = 0;
        std::uint32_t size = 0;
        if (!Readable(timeoutMs) || !Read(&answer, 1) || !Read(&size, sizeof size))
            return 0;
        std::string text(size, '\0');
        if (!Read(text.data(), size))
            return 0;
        if (words)
            *words = text;
        return answer;
    }
    // Whether the first copy hung up within the time (whatever of its
    // answer is still unread): it is done with this copy.
    bool HungUp(int timeoutMs) const {
        pollfd hangUp{m_fd, POLLRDHUP, 0};
        return ::poll(&hangUp, 1, timeoutMs) == 1 && (hangUp.revents & (POLLRDHUP | POLLHUP)) != 0;
    }
    // Whether the confirmation went to a first copy that still waits for it.
    bool Confirm() {
        const char confirm = 1;
        return ::send(m_fd, &confirm, 1, MSG_NOSIGNAL) == 1;
    }

private:
    bool Readable(int timeoutMs) const {
        pollfd ready{m_fd, POLLIN, 0};
        return ::poll(&ready, 1, timeoutMs) == 1;
    }
    bool Write(const void* data, std::size_t size) const {
        return ::send(m_fd, data, size, MSG_NOSIGNAL) == static_cast<ssize_t>(size);
    }
    bool Read(void* data, std::size_t size) const {
        return size == 0 || ::recv(m_fd, data, size, MSG_WAITALL) == static_cast<ssize_t>(size);
    }

    int m_fd = -1;
};
