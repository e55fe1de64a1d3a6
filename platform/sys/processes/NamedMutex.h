#pragma once
// A named lock that tells a program whether another process of the user
// already holds the same name, as the writer's single-run rule asks: a
// lock file in the private runtime folder, held while the object lives and
// released when it goes or the process dies.
#include <string>

class NamedMutex {
public:
    enum class State {
        Created,       // this process holds the name now
        AlreadyExists, // another process holds it
        Unavailable,   // no place would take the lock (no private folder, locks refused): nothing is known
    };

    // runtimeFolder empty: the places of the user's private runtime folder
    // (RuntimeFolder.h), tried in turn. The first place whose lock file opens
    // for writing and takes the lock holds the name; a place that cannot (a
    // folder or a stale lock file this process may not write, a read-only
    // file system, a file system that refuses the lock) passes it on to the
    // next, as every copy of the program does.
    explicit NamedMutex(const std::string& name, const std::string& runtimeFolder = "");
    ~NamedMutex();
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    State GetState() const { return m_state; }
    bool AlreadyExisted() const { return m_state == State::AlreadyExists; }
    // Gives the name up before the object goes.
    void Release();

    // Whether some holder has the name now, in any of its places. It only
    // looks: it never waits, never makes a folder or a file, and a program
    // that takes the name at that very moment still gets it.
    static bool IsHeld(const std::string& name, const std::string& runtimeFolder = "");

private:
    // True when this place decided: the name is taken here, or another holds it.
    bool TakeAt(const std::string& path);

    State m_state = State::Unavailable;
    int m_fd = -1;
};
