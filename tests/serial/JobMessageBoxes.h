#pragma once
// The message boxes a job shows from its worker, for tests without windows:
// every box is recorded and answered from a queue (OK once it is empty);
// string resources read "#<id>", so a box names the string it shows.
#include "platform/sys/core/MessageBoxService.h"
#include "share/language/StringResources.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

class JobMessageBoxes {
public:
    JobMessageBoxes() {
        SetStringResourceLoader([](unsigned id, std::string* text) {
            *text = "#" + std::to_string(id);
            return true;
        });
        SetMessageBoxResponder([this](const MessageBoxRequest& request) {
            std::lock_guard lock(m_mutex);
            m_shown.push_back(request);
            if (m_answers.empty())
                return IDOK;
            const int answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        });
    }
    ~JobMessageBoxes() {
        SetMessageBoxResponder({});
        SetStringResourceLoader({});
    }
    JobMessageBoxes(const JobMessageBoxes&) = delete;
    JobMessageBoxes& operator=(const JobMessageBoxes&) = delete;

    void Answer(int answer) {
        std::lock_guard lock(m_mutex);
        m_answers.push_back(answer);
    }
    // The texts shown, in order.
    std::vector<std::string> Texts() const {
        std::lock_guard lock(m_mutex);
        std::vector<std::string> texts;
        for (const MessageBoxRequest& request : m_shown)
            texts.push_back(request.text);
        return texts;
    }
    std::vector<MessageBoxRequest> Shown() const {
        std::lock_guard lock(m_mutex);
        return m_shown;
    }

private:
    mutable std::mutex m_mutex;
    std::deque<int> m_answers;
    std::vector<MessageBoxRequest> m_shown;
};
