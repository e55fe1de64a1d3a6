#pragma once
// One file handed to the first copy, between the listener thread that
// answers the later copy and the window thread that decides on the file and
// opens it. The window thread takes the file or declines it and goes on at
// once; the listener waits for that decision until its deadline, answers
// the later copy and settles the ticket by the later copy's confirmation.
// Only a file taken and heard is opened, and the window thread opens it
// when the listener says so. A ticket the window thread did not come to in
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
    // Window thread: the file taken and heard was opened (or can no longer be).
    void Close();
    // Whether this hand-over still holds up the next one: the window thread
    // has not come to it yet, or a file taken and heard is still to be opened.
    bool Outstanding() const;

    // Listener thread: waits until the window thread decided, or the
    // deadline passed (the ticket is declined then); whether it took the file.
    bool AwaitDecision(Clock::time_point deadline);
    // Listener thread, after a decision to take it: whether the later copy
    // heard that; true when the file is to be opened now.
    bool Settle(bool heard);

private:
    enum class State { Waiting, Taken, Declined, Heard, NotHeard, Closed };

    bool Decide(State decision);

    mutable std::mutex m_mutex;
    std::condition_variable m_decided;
    State m_state = State::Waiting;
    bool m_seen = false;
};
