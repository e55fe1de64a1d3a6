/*
 * One mutex guards a state that goes from Waiting to Taken, Heard and Closed, with Declined and
 * NotHeard as dead ends; the first decision wins.
 */
#include "platform/win/framework/HandOverTicket.h"

bool HandOverTicket::Take() {
    return Decide(State::Taken);
}

bool HandOverTicket::Decline() {
    return Decide(State::Declined);
}

bool HandOverTicket::Decide(State decision) {
    std::lock_guard lock(m_mutex);
    // Set even when the decision comes too late, so that Outstanding() stops holding up the next
    // file.
    m_seen = true;
    if (m_state != State::Waiting)
        return false;
    m_state = decision;
    m_decided.notify_all();
    return true;
}

void HandOverTicket::Close() {
    std::lock_guard lock(m_mutex);
    if (m_state == State::Heard)
        m_state = State::Closed;
}

bool HandOverTicket::Outstanding() const {
    std::lock_guard lock(m_mutex);
    return !m_seen || m_state == State::Heard;
}

bool HandOverTicket::AwaitDecision(Clock::time_point deadline) {
    std::unique_lock lock(m_mutex);
    m_decided.wait_until(lock, deadline, [this] { return m_state != State::Waiting; });
    // Done under the same lock, so a later Take() returns false.
    if (m_state == State::Waiting)
        m_state = State::Declined;
    return m_state == State::Taken;
}

bool HandOverTicket::Settle(bool heard) {
    std::lock_guard lock(m_mutex);
    if (m_state != State::Taken)
        return false;
    m_state = heard ? State::Heard : State::NotHeard;
    return heard;
}
