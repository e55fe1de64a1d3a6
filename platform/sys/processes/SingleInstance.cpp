#include "platform/sys/processes/SingleInstance.h"

#include "platform/sys/files/RuntimeFolder.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kMaxMessage = 1u << 20;
constexpr std::uint32_t kMaxReply = 4096;
// How long a later copy offers its message to the copy that holds the lock.
// One that has only just taken the lock, or that a loaded machine slows,
// answers well within it; one that is stopped or hung never does.
constexpr std::chrono::seconds kHandOverPatience{10};
// How long the first copy gives one later copy for each of its parts, so
// that a later copy that stops halfway cannot hold up the ones after it.
constexpr std::chrono::seconds kClientPatience{2};
// How long the first copy takes at most to decide on a message. With both
// parts of the later copy's, a hand-over ends well within the later copy's
// patience.
constexpr std::chrono::seconds kDecisionPatience{2};
constexpr std::chrono::milliseconds kRetryPause{20};
constexpr char kConfirm = 1; // later copy: it heard the answer, and ends

// The first copy's answers, one byte each, and what they tell the later copy.
struct AnswerCode {
    SingleInstance::Answer answer;
    char byte;
    SingleInstance::Sent sent;
};
constexpr AnswerCode kAnswers[] = {
    {SingleInstance::Answer::Take, 1, SingleInstance::Sent::Taken},
    {SingleInstance::Answer::Decline, 2, SingleInstance::Sent::Declined},
    {SingleInstance::Answer::Refuse, 3, SingleInstance::Sent::Refused},
};

const AnswerCode* CodeOf(SingleInstance::Answer answer) {
    for (const AnswerCode& code : kAnswers)
        if (code.answer == answer)
            return &code;
    return nullptr;
}

const AnswerCode* CodeOf(char byte) {
    for (const AnswerCode& code : kAnswers)
        if (code.byte == byte)
            return &code;
    return nullptr;
}

enum class Io {
    Done,
    TimedOut, // the other side is alive, or may be, but too slow
    Closed,   // the other side went, refused, or broke the exchange
};

Io Await(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return Io::TimedOut;
        pollfd pfd{fd, events, 0};
        const int ready = ::poll(&pfd, 1, static_cast<int>(left));
        if (ready > 0)
            return Io::Done; // a hang-up or an error shows in the call that follows
        if (ready < 0 && errno != EINTR)
            return Io::Closed;
    }
}

// Sends and receives never block: whatever waits, waits for the deadline
// only. step moves what it can of the bytes left without waiting, as send
// or recv does; events is what Await waits for when it can move nothing.
template <typename Byte, typename Step>
Io MoveAll(int fd, Byte* p, std::size_t size, short events, Clock::time_point deadline, Step step) {
    while (size > 0) {
        const ssize_t n = step(p, size);
        if (n > 0) {
            p += n;
            size -= static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (const Io waited = Await(fd, events, deadline); waited != Io::Done)
                return waited;
        } else if (!(n < 0 && errno == EINTR)) {
            return Io::Closed;
        }
    }
    return Io::Done;
}

Io WriteAll(int fd, const void* data, std::size_t size, Clock::time_point deadline) {
    return MoveAll(
        fd, static_cast<const char*>(data), size, POLLOUT, deadline,
        [fd](const char* p, std::size_t left) { return ::send(fd, p, left, MSG_NOSIGNAL | MSG_DONTWAIT); });
}

Io ReadAll(int fd, void* data, std::size_t size, Clock::time_point deadline) {
    return MoveAll(fd, static_cast<char*>(data), size, POLLIN, deadline,
                   [fd](char* p, std::size_t left) { return ::recv(fd, p, left, MSG_DONTWAIT); });
}

// A text goes as its length (32 bits, this machine's order) and its bytes.
Io WriteText(int fd, const std::string& text, Clock::time_point deadline) {
    const auto size = static_cast<std::uint32_t>(text.size());
    const Io io = WriteAll(fd, &size, sizeof size, deadline);
    return io == Io::Done ? WriteAll(fd, text.data(), text.size(), deadline) : io;
}

Io ReadText(int fd, std::string* text, std::uint32_t limit, Clock::time_point deadline) {
    std::uint32_t size = 0;
    if (const Io io = ReadAll(fd, &size, sizeof size, deadline); io != Io::Done)
        return io;
    if (size > limit)
        return Io::Closed;
    text->resize(size);
    return ReadAll(fd, text->data(), size, deadline);
}

Io ReadByte(int fd, char expected, Clock::time_point deadline) {
    char byte = 0;
    const Io io = ReadAll(fd, &byte, 1, deadline);
    return io == Io::Done && byte != expected ? Io::Closed : io;
}

// The later copy's confirmation. Past the deadline the first copy stops
// taking anything from the socket: a confirmation sent before that still
// arrives, and one sent after fails for the later copy, so the two copies
// always agree whether the message went.
Io AwaitConfirmation(int fd, Clock::time_point deadline) {
    const Io io = ReadByte(fd, kConfirm, deadline);
    if (io != Io::TimedOut)
        return io;
    ::shutdown(fd, SHUT_RD);
    return ReadByte(fd, kConfirm, Clock::now());
}

bool FromThisUser(int client) {
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::getuid();
}

enum class Delivery {
    Answered,   // the first copy answered, and heard that this copy knows its answer
    Unanswered, // the first copy did not answer before the deadline: it never takes it
    NotHeard,   // nobody listens, or the first copy went or broke off: it did not arrive
};

int ConnectTo(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return -1;
    path.copy(address.sun_path, path.size());
    // Not blocking: a listener whose queue is full (its copy is stopped and
    // many later copies wait) refuses at once instead of holding this one.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// One offer of the message, until the deadline at the latest; sent
// receives what the answer tells.
Delivery TryHandOver(const std::string& path, const std::string& message, Clock::time_point deadline,
                     SingleInstance::Sent* sent, std::string* reply) {
    const int fd = ConnectTo(path);
    if (fd < 0)
        return Delivery::NotHeard;
    char answer = 0;
    const AnswerCode* code = nullptr;
    Io io = WriteText(fd, message, deadline);
    if (io == Io::Done)
        io = ReadAll(fd, &answer, 1, deadline);
    if (io == Io::Done && (code = CodeOf(answer)) == nullptr)
        io = Io::Closed;
    if (io == Io::Done)
        io = ReadText(fd, reply, kMaxReply, deadline);
    if (io == Io::Done)
        io = WriteAll(fd, &kConfirm, 1, deadline);
    ::close(fd);
    switch (io) {
    case Io::Done:
        *sent = code->sent;
        return Delivery::Answered;
    case Io::TimedOut:
        return Delivery::Unanswered;
    case Io::Closed:
        break;
    }
    return Delivery::NotHeard;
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

bool SingleInstance::Listen(MessageHandler handler, std::string reply) {
    if (!IsFirst() || m_listener.joinable() || ::pipe2(m_wakePipe, O_CLOEXEC) != 0)
        return false;
    m_reply = std::move(reply);
    m_listener = std::thread(&SingleInstance::Serve, this, std::move(handler));
    return true;
}

void SingleInstance::Serve(const MessageHandler& handler) {
    for (;;) {
        pollfd fds[2] = {{m_lock.Listener(), POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            return;
        if (fds[1].revents)
            return;
        if (!(fds[0].revents & POLLIN))
            continue;
        const int client = ::accept4(m_lock.Listener(), nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        AnswerOne(client, handler);
        ::close(client);
    }
}

// The decision comes before the answer, and a message taken is acted on
// only once the later copy confirmed that it heard so.
void SingleInstance::AnswerOne(int client, const MessageHandler& handler) const {
    std::string message;
    if (!FromThisUser(client) ||
        ReadText(client, &message, kMaxMessage, Clock::now() + kClientPatience) != Io::Done)
        return;
    Decision decision = handler(message, Clock::now() + kDecisionPatience);
    if (decision.answer == Answer::Take && !decision.accepted)
        decision.answer = Answer::Decline; // nothing would act on it
    const bool taken = decision.answer == Answer::Take;
    const auto deadline = Clock::now() + kClientPatience;
    Io io = WriteAll(client, &CodeOf(decision.answer)->byte, 1, deadline);
    if (io == Io::Done)
        io = WriteText(client, m_reply, deadline);
    if (io == Io::Done)
        io = AwaitConfirmation(client, deadline);
    if (taken)
        decision.accepted(io == Io::Done);
}

// An offer that surely did not arrive is made again until the deadline.
// Between offers the places are walked again, so a copy whose first copy
// has gone takes the lock.
SingleInstance::Sent SingleInstance::SendToFirst(const std::string& message, std::string* reply) {
    if (message.size() > kMaxMessage)
        return Sent::Refused; // no first copy would take it
    std::string words;
    Sent sent = Sent::NotSent;
    const auto deadline = Clock::now() + kHandOverPatience;
    while (m_lock.GetState() == ProgramLock::State::HeldByAnother) {
        switch (TryHandOver(m_lock.SocketPath(), message, deadline, &sent, &words)) {
        case Delivery::Answered:
            if (reply)
                *reply = words;
            return sent;
        case Delivery::Unanswered:
            return Sent::Unanswered;
        case Delivery::NotHeard:
            break;
        }
        m_lock.Walk();
        if (m_lock.GetState() != ProgramLock::State::HeldByAnother)
            break;
        if (Clock::now() >= deadline)
            return Sent::Unanswered;
        std::this_thread::sleep_for(kRetryPause);
    }
    return Sent::NotSent;
}
