#pragma once
// Answers message boxes from a queue and records every box shown. A box
// with no queued answer fails the test (and gets the answer Esc or No
// would give); answers never used fail it too.
#include "platform/win/MessageBox.h"

#include <deque>
#include <mutex>
#include <vector>

class ScriptedMessageBoxResponder : public MessageBoxResponder {
public:
    ScriptedMessageBoxResponder();
    ~ScriptedMessageBoxResponder() override;

    // Queues the answer to the next box (IDOK, IDYES, ...).
    void Answer(int answer);
    const std::vector<MessageBoxRequest>& Records() const { return m_records; }
    // The last box's request; fails the test when no box was shown.
    const MessageBoxRequest& Last() const;
    int Show(const MessageBoxRequest& request) override;

private:
    mutable std::mutex m_mutex;
    std::deque<int> m_answers;
    std::vector<MessageBoxRequest> m_records;
};
