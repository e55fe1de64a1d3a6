#pragma once
// Answers message boxes from a queue and records every box shown, on the
// user-interface thread like the real box (a worker that asks waits). A
// box with no queued answer fails the test and gets the declining answer;
// answers never asked for fail it too.
#include "platform/sys/core/MessageBoxService.h"

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class ScriptedMessageBoxResponder {
public:
    ScriptedMessageBoxResponder();
    ~ScriptedMessageBoxResponder();
    ScriptedMessageBoxResponder(const ScriptedMessageBoxResponder&) = delete;
    ScriptedMessageBoxResponder& operator=(const ScriptedMessageBoxResponder&) = delete;

    // Queues the answer to the next box (IDOK, IDYES, ...).
    void Answer(int answer);
    // Answers every box with this text, however many come (a notice a
    // screen repeats); each is still recorded.
    void AnswerEvery(const std::string& text, int answer);
    // Declines every box that no other answer takes, as for a walk that
    // meets whatever boxes its values cause; each is still recorded.
    void DeclineOthers() { m_declineOthers = true; }
    // Runs look on the user-interface thread as each box opens, to see what
    // else is on the screen at that moment.
    void WhenShown(std::function<void(const MessageBoxRequest&)> look);
    std::vector<MessageBoxRequest> Records() const;
    // The last box's request; fails the test when no box was shown.
    MessageBoxRequest Last() const;

private:
    int Respond(const MessageBoxRequest& request);

    mutable std::mutex m_mutex;
    std::deque<int> m_answers;
    std::vector<std::pair<std::string, int>> m_standing;
    std::function<void(const MessageBoxRequest&)> m_look;
    std::vector<MessageBoxRequest> m_records;
    bool m_declineOthers = false;
};
