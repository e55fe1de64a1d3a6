#pragma once
// A named lock that tells a program whether another process of the user
// already holds the same name, as the writer's single-run rule asks: the
// program's lock (ProgramLock) without a hand-over, held while the object
// lives and released when it goes or the process dies.
#include "platform/sys/processes/ProgramLock.h"

#include <string>

class NamedMutex {
public:
    enum class State {
        Created,       // this process holds the name now
        AlreadyExists, // another process holds it
        Unavailable,   // no place would take the lock (no private folder, locks refused): nothing is known
    };

    // runtimeFolder empty: the places of the user's private runtime folder
    // (RuntimeFolder.h), walked as every copy of the program walks them.
    explicit NamedMutex(const std::string& name, const std::string& runtimeFolder = "");

    State GetState() const;
    bool AlreadyExisted() const { return GetState() == State::AlreadyExists; }
    const ProgramLock& Lock() const { return m_lock; }
    // Gives the name up before the object goes.
    void Release() { m_lock.Release(); }

    // Whether some holder has the name now, in any of its places. It only
    // looks: it never waits, never makes a folder or a file, and a program
    // that takes the name at that very moment still gets it.
    static bool IsHeld(const std::string& name, const std::string& runtimeFolder = "");

private:
    ProgramLock m_lock;
};
