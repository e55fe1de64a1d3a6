/*
 * Publishes, under one mutex, what a thread sleeps on, so that another can tell whether it is
 * idle, along with the times of the last bytes heard and sent. Each Sleep, Wake or End starts a
 * new turn, which lets Still recognise a Pause that is out of date.
 */
#include "tools/radiosim/link/RadioRest.h"

#include <algorithm>
#include <iterator>

void RadioRest::Sleep(const pollfd (&fds)[3], Clock::time_point until) {
    std::lock_guard lock(m_mutex);
    std::copy(std::begin(fds), std::end(fds), m_fds);
    m_until = until;
    m_sleeping = true;
    ++m_turn;
}

void RadioRest::Wake() {
    std::lock_guard lock(m_mutex);
    m_sleeping = false;
    ++m_turn;
}

void RadioRest::End() {
    std::lock_guard lock(m_mutex);
    // poll ignores negative descriptors, so after End, with no deadline either, Now sees an
    // endless sleep with nothing pending.
    std::fill(std::begin(m_fds), std::end(m_fds), pollfd{-1, 0, 0});
    m_until = Clock::time_point::max();
    m_sleeping = true;
    ++m_turn;
}

std::optional<RadioRest::Pause> RadioRest::Now() const {
    pollfd fds[3];
    Pause pause;
    {
        std::lock_guard lock(m_mutex);
        if (!m_sleeping)
            return std::nullopt;
        std::copy(std::begin(m_fds), std::end(m_fds), fds);
        pause = {m_turn, m_until};
    }
    // Whatever would end the thread's sleep now is work it has not done yet;
    // and a thread that woke meanwhile may have taken it already.
    if (pause.until <= Clock::now() || ::poll(fds, 3, 0) != 0 || !Still(pause))
        return std::nullopt;
    return pause;
}

void RadioRest::Heard(Clock::time_point at) {
    std::lock_guard lock(m_mutex);
    m_heardAt = at;
    // Starts afresh from the time heard; Sending then only moves it later.
    m_sentDue = at;
}

void RadioRest::Sending(Clock::time_point due) {
    std::lock_guard lock(m_mutex);
    m_sentDue = std::max(m_sentDue, due);
}

RadioRest::Clock::time_point RadioRest::HeardAt() const {
    std::lock_guard lock(m_mutex);
    return m_heardAt;
}

RadioRest::Clock::time_point RadioRest::SentDue() const {
    std::lock_guard lock(m_mutex);
    return m_sentDue;
}

bool RadioRest::Still(const Pause& pause) const {
    std::lock_guard lock(m_mutex);
    return m_sleeping && m_turn == pause.turn;
}
