#pragma once
// One running copy of a program per user. The first start takes a lock named
// after the program and listens on a local socket; a later start finds the
// lock taken, hands its message (the file named on its command line, of any
// length, or nothing) to the first copy and ends. Both the lock and the
// socket live in a folder only the user can reach, and the first copy
// accepts messages only from processes of the same user.
#include <functional>
#include <string>
#include <thread>

class SingleInstance {
public:
    using MessageHandler = std::function<void(const std::string& message)>;

    // runtimeFolder empty: the places of the user's private runtime folder
    // (RuntimeFolder.h), tried in turn as NamedMutex does.
    explicit SingleInstance(const std::string& name, const std::string& runtimeFolder = "");
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process holds the lock (it is the first copy).
    bool IsFirst() const { return m_lockFd >= 0; }
    // First copy: starts taking messages; the handler runs on a listener thread.
    bool Listen(MessageHandler handler);
    // Later copy: hands the message to the first copy; true when it was taken.
    bool SendToFirst(const std::string& message) const;

    const std::string& SocketPath() const { return m_socketPath; }

private:
    // True when this place decided: the lock is taken here, or another copy holds it.
    bool TakeAt(const std::string& folder, const std::string& name);
    void Serve(MessageHandler handler);
    bool ReceiveOne(int client, std::string* message) const;

    std::string m_socketPath;
    int m_lockFd = -1;
    int m_listenFd = -1;
    int m_wakePipe[2] = {-1, -1};
    std::thread m_listener;
};
