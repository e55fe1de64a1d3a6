#pragma once
// Answers every message box while it lives: records each request and
// returns the queued answers in order (IDOK once the queue is empty).
#include "platform/sys/core/MessageBoxService.h"

#include <deque>
#include <vector>

class ScriptedMessageBox {
public:
    ScriptedMessageBox() {
        SetMessageBoxResponder([this](const MessageBoxRequest& request) {
            requests.push_back(request);
            if (answers.empty())
                return IDOK;
            int answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    ~ScriptedMessageBox() { SetMessageBoxResponder({}); }
    ScriptedMessageBox(const ScriptedMessageBox&) = delete;
    ScriptedMessageBox& operator=(const ScriptedMessageBox&) = delete;

    std::vector<MessageBoxRequest> requests;
    std::deque<int> answers;
};
