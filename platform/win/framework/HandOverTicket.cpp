#include "platform/win/framework/HandOverTicket.h"

bool HandOverTicket::Take() {
    return Decide(State::Taken);
}

bool HandOverTicket::Decline() {
    return Decide(State::Declined);
}

bool HandOverTicket::Decide(State decision) {
    std::lock_guard lock(m_mutex);
    m_seen = true;
    if (m_state != State::Waiting)
        return false;
    m_state = decision;
    m_changed.notify_all();
    return true;
}

bool HandOverTicket::AwaitHeard() {
    std::unique_lock lock(m_mutex);
    // The listener settles within its own deadlines, whatever the later copy does.
    m_changed.wait(lock, [this] { return m_state == State::Heard || m_state == State::NotHeard; });
    return m_state == State::Heard;
}

bool HandOverTicket::Seen() const {
    std::lock_guard lock(m_mutex);
    return m_seen;
}

bool HandOverTicket::AwaitDecision(Clock::time_point deadline) {
    std::unique_lock lock(m_mutex);
    m_changed.wait_until(lock, deadline, [this] { return m_state != State::Waiting; });
    if (m_state == State::Waiting)
        m_state = State::Declined;
    return m_state == State::Taken;
}

void HandOverTicket::Settle(bool heard) {
    std::lock_guard lock(m_mutex);
    if (m_state != State::Taken)
        return;
    m_state = heard ? State::Heard : State::NotHeard;
    m_changed.notify_all();
}
