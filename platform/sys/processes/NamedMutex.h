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
        Unavailable,   // no private folder for the lock: nothing is known
    };

    // runtimeFolder empty: the user's private runtime folder (RuntimeFolder.h).
    explicit NamedMutex(const std::string& name, const std::string& runtimeFolder = "");
    ~NamedMutex();
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    State GetState() const { return m_state; }
    bool AlreadyExisted() const { return m_state == State::AlreadyExists; }
    // Gives the name up before the object goes.
    void Release();

    // Whether some holder has the name now. It only looks: a program that
    // takes the name at that very moment still gets it.
    static bool IsHeld(const std::string& name, const std::string& runtimeFolder = "");

private:
    State m_state = State::Unavailable;
    int m_fd = -1;
};
