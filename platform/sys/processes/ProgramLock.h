#pragma once
// The lock that lets one copy of a program run per user, and, for a program
// that takes later starts' hand-overs, the local socket beside it. Every copy
// walks the same places in the same order: it first looks at each for a lock
// that another holds and, finding none, takes the lock at the first place
// that serves. So two copies meet wherever the lock went, even when a place
// served for one of them and not for the other.
//
// A place serves when it is a private folder of the user's (RuntimeFolder.h)
// whose lock file opens for writing and takes the lock, and, with a socket,
// when the socket's path fits an address and the socket listens there; one
// that does not (a folder of mode 0500 or of another user, a stale lock file
// of mode 0400, a read-only file system, a file system that refuses the
// lock) passes the lock on to the next. Only a lock held by another process
// means another copy.
#include <string>
#include <vector>

class ProgramLock {
public:
    enum class State {
        Held,          // this process holds the lock
        HeldByAnother, // another process holds it, in Folder()
        Unavailable,   // no place would take the lock: nothing is known
    };
    // What the holder offers later starts: nothing, or a socket that already
    // listens when the lock is seen held.
    enum class HandOver { None, Socket };

    // places: the folders to walk, first choice first (RuntimeFolderChoices).
    ProgramLock(std::string name, HandOver handOver, std::vector<std::string> places);
    ~ProgramLock();
    ProgramLock(const ProgramLock&) = delete;
    ProgramLock& operator=(const ProgramLock&) = delete;

    State GetState() const { return m_state; }
    // Where the lock was found held or taken; empty when Unavailable.
    const std::string& Folder() const { return m_folder; }
    // The places walked, first choice first.
    const std::vector<std::string>& Places() const { return m_places; }
    // The holder's socket; empty without one.
    std::string SocketPath() const;
    // The listening socket while this process holds the lock with one, else -1.
    int Listener() const { return m_listenFd; }

    // Walks the places again, as a new start would: a later copy whose
    // holder has gone takes the lock itself.
    void Walk();
    // Gives the lock (and the socket) up before the object goes.
    void Release();

    // Whether some holder has the lock now, in any of the places. It only
    // looks: it never waits, never makes a folder or a file, and a program
    // that takes the lock at that very moment still gets it.
    static bool IsHeld(const std::string& name, HandOver handOver, const std::vector<std::string>& places);

private:
    // The first place where another holds the lock; empty when none.
    std::string FindHolder() const;
    bool Serves(const std::string& folder, bool create) const;
    // True when this place decided: the lock is taken here, or another holds it.
    bool TakeAt(const std::string& folder);
    bool Decide(State state, const std::string& folder);
    bool ListenAt(const std::string& folder);
    std::string PathIn(const std::string& folder, const char* suffix) const;

    std::string m_name;
    HandOver m_handOver;
    std::vector<std::string> m_places;
    State m_state = State::Unavailable;
    std::string m_folder;
    int m_lockFd = -1;
    int m_listenFd = -1;
};
