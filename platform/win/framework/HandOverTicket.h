#pragma once
// One file handed to the first copy, between the listener thread that
// answers the later copy and the window thread that opens the file. The
// window thread takes the file or declines it; the listener waits for that
// until its deadline and then answers the later copy, which confirms. The
// window thread, having taken the file, opens it only once it hears that the
// later copy heard "taken". A ticket the window thread did not come to in
// time stays declined, so the file is never opened after the later copy
// was told it was not.
#include <chrono>
#include <condition_variable>
#include <mutex>

class HandOverTicket {
public:
    using Clock = std::chrono::steady_clock;

    // Window thread: takes the file; false when the listener no longer
    // waits for the decision (the file is then never opened).
    bool Take();
    // Window thread: does not take the file; false when the listener no
    // longer waits for the decision.
    bool Decline();
    // Window thread, after Take: waits for Settle; whether the later copy heard "taken".
    bool AwaitHeard();
    // Whether the window thread came to this ticket (took or declined it).
    bool Seen() const;

    // Listener thread: waits until the window thread decided, or the
    // deadline passed (the ticket is declined then); whether it took the file.
    bool AwaitDecision(Clock::time_point deadline);
    // Listener thread, after a decision to take it: whether the later copy
    // heard that.
    void Settle(bool heard);

private:
    enum class State { Waiting, Taken, Declined, Heard, NotHeard };

    bool Decide(State decision);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    State m_state = State::Waiting;
    bool m_seen = false;
};
