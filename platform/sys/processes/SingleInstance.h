#pragma once
// One running copy of a program per user. The first start takes the
// program's lock (ProgramLock) with a local socket beside it; a later start
// finds the lock taken, hands its message (the file named on its command
// line, of any length, or nothing) to the first copy and ends. Both the lock
// and the socket live in a folder only the user can reach, and the first
// copy accepts messages only from processes of the same user.
#include "platform/sys/processes/ProgramLock.h"

#include <functional>
#include <string>
#include <thread>

class SingleInstance {
public:
    using MessageHandler = std::function<void(const std::string& message)>;

    // runtimeFolder empty: the places of the user's private runtime folder
    // (RuntimeFolder.h), walked as every copy of the program walks them.
    explicit SingleInstance(const std::string& name, const std::string& runtimeFolder = "");
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process holds the lock (it is the first copy).
    bool IsFirst() const { return m_lock.GetState() == ProgramLock::State::Held; }
    // First copy: starts handing messages to the handler, on a listener
    // thread; those sent since the lock was taken wait for it.
    bool Listen(MessageHandler handler);
    // Later copy: hands the message to the first copy; true when it was
    // taken. A first copy that does not listen yet is asked again for a
    // short time; one that ends meanwhile leaves the lock to this copy,
    // which is the first copy from then on (false, and IsFirst).
    bool SendToFirst(const std::string& message);

    std::string SocketPath() const { return m_lock.SocketPath(); }

private:
    void Serve(MessageHandler handler);
    bool ReceiveOne(int client, std::string* message) const;

    ProgramLock m_lock;
    int m_wakePipe[2] = {-1, -1};
    std::thread m_listener;
};
