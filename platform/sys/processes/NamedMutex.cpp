/*
 * Maps a ProgramLock taken without a hand-over socket onto three mutex states: the constructor
 * takes or finds the lock, GetState translates the outcome, and the static IsHeld looks without
 * taking it.
 */
#include "platform/sys/processes/NamedMutex.h"

#include "platform/sys/files/RuntimeFolder.h"

NamedMutex::NamedMutex(const std::string& name, const std::string& runtimeFolder)
    : m_lock(name, ProgramLock::HandOver::None, RuntimeFolderChoices(runtimeFolder)) {}

NamedMutex::State NamedMutex::GetState() const {
    switch (m_lock.GetState()) {
    case ProgramLock::State::Held:
        return State::Created;
    case ProgramLock::State::HeldByAnother:
        return State::AlreadyExists;
    // Leaves the switch for the shared return, so Unavailable never reads as a free name.
    case ProgramLock::State::Unavailable:
        break;
    }
    return State::Unavailable;
}

bool NamedMutex::IsHeld(const std::string& name, const std::string& runtimeFolder) {
    return ProgramLock::IsHeld(name, ProgramLock::HandOver::None, RuntimeFolderChoices(runtimeFolder));
}
