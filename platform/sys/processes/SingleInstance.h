#pragma once
// One running copy of a program per user. The first start takes the
// program's lock (ProgramLock) with a local socket beside it; a later start
// finds the lock taken, hands its message (the file named on its command
// line, of any length, or nothing) to the first copy and ends. Both the lock
// and the socket live in a folder only the user can reach, and the first
// copy accepts messages only from processes of the same user.
//
// A hand-over goes in three steps: the later copy sends its message, the
// first copy answers whether it takes it, declines it for now or refuses it
// for good (with a few words of its own, its reply), and the later copy
// confirms that it heard the answer. The first copy decides before it
// answers, and acts on a message it took only once the confirmation came,
// so a later copy that gave up waiting (the first copy was stopped, or
// hung) never has its message acted on afterwards, and one that heard
// "taken" always has.
#include "platform/sys/processes/ProgramLock.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>

class SingleInstance {
public:
    using Clock = std::chrono::steady_clock;
    // The step that acts on a message the first copy took, told whether the
    // later copy heard that it was taken: only then may it act.
    using Acceptance = std::function<void(bool heard)>;
    // The first copy's answer to one message.
    enum class Answer {
        Take,    // it acts on the message once the later copy heard so
        Decline, // not now: the same message may be taken later
        Refuse,  // never: it cannot act on this message
    };
    struct Decision {
        Answer answer = Answer::Decline;
        Acceptance accepted; // with Take
    };
    // The first copy's decision on one message, on the listener thread,
    // made by the deadline.
    using MessageHandler = std::function<Decision(const std::string& message, Clock::time_point deadline)>;

    // What became of a message offered to the first copy.
    enum class Sent {
        Taken,      // the first copy took it
        Declined,   // the first copy answered that it does not take it now
        Refused,    // the first copy answered that it cannot take it; so is a message too long for any
        Unanswered, // a first copy holds the lock but did not take it in time; it never will
        NotSent,    // no first copy is left: this copy holds the lock now, or no place takes it
    };

    // runtimeFolder empty: the places of the user's private runtime folder
    // (RuntimeFolder.h), walked as every copy of the program walks them.
    explicit SingleInstance(const std::string& name, const std::string& runtimeFolder = "");
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process holds the lock (it is the first copy).
    bool IsFirst() const { return m_lock.GetState() == ProgramLock::State::Held; }
    const ProgramLock& Lock() const { return m_lock; }
    // First copy: starts handing messages to the handler, on a listener
    // thread, one at a time; those sent since the lock was taken wait for
    // it. The reply goes to every later copy it answers.
    bool Listen(MessageHandler handler, std::string reply = "");
    // Later copy: offers the message to the first copy for a while (one
    // that does not listen yet, or is slow, is given time). A first copy
    // that ends meanwhile leaves the lock to this copy, which is the first
    // copy from then on (NotSent, and IsFirst). With an answer, reply
    // holds the first copy's reply.
    Sent SendToFirst(const std::string& message, std::string* reply = nullptr);

    std::string SocketPath() const { return m_lock.SocketPath(); }

private:
    void Serve(const MessageHandler& handler);
    void AnswerOne(int client, const MessageHandler& handler) const;

    ProgramLock m_lock;
    std::string m_reply;
    int m_wakePipe[2] = {-1, -1};
    std::thread m_listener;
};
