/*
 * For the object's lifetime, message-box requests are answered by script. The installed responder
 * runs Respond on the user-interface thread, which calls the look hook, records the request and
 * picks an answer: a standing one first, then the front of the queue, then the declining one. The
 * answers, the records and the hook are reached under one mutex.
 */
#include "platform/win/testing/ScriptedMessageBoxResponder.h"

#include "platform/win/messages/MessageDispatch.h"

#include <gtest/gtest.h>

#include <cstdio>

ScriptedMessageBoxResponder::ScriptedMessageBoxResponder() {
    SetMessageBoxResponder([this](const MessageBoxRequest& request) {
        return static_cast<int>(
            MessageDispatch::RunOnUiThread([&]() -> LRESULT { return Respond(request); }));
    });
}

ScriptedMessageBoxResponder::~ScriptedMessageBoxResponder() {
    SetMessageBoxResponder({});
    if (!m_answers.empty())
        ADD_FAILURE() << m_answers.size() << " scripted message-box answer(s) were never asked for";
}

void ScriptedMessageBoxResponder::Answer(int answer) {
    std::lock_guard lock(m_mutex);
    m_answers.push_back(answer);
}

std::vector<MessageBoxRequest> ScriptedMessageBoxResponder::Records() const {
    std::lock_guard lock(m_mutex);
    return m_records;
}

MessageBoxRequest ScriptedMessageBoxResponder::Last() const {
    std::lock_guard lock(m_mutex);
    if (m_records.empty()) {
        ADD_FAILURE() << "no message box was shown";
        return MessageBoxRequest();
    }
    return m_records.back();
}

void ScriptedMessageBoxResponder::AnswerEvery(const std::string& text, int answer) {
    std::lock_guard lock(m_mutex);
    m_standing.emplace_back(text, answer);
}

void ScriptedMessageBoxResponder::WhenShown(std::function<void(const MessageBoxRequest&)> look) {
    std::lock_guard lock(m_mutex);
    m_look = std::move(look);
}

int ScriptedMessageBoxResponder::Respond(const MessageBoxRequest& request) {
    std::function<void(const MessageBoxRequest&)> look;
    {
        std::lock_guard lock(m_mutex);
        // The hook is copied under the lock but runs without it, so it may itself call Records or
        // Answer; the mutex is not recursive.
        look = m_look;
    }
    if (look)
        look(request);
    std::lock_guard lock(m_mutex);
    m_records.push_back(request);
    // Standing answers are matched on the whole text, first match first, and leave the queue
    // untouched, so a repeated notice does not use up an answer meant for another box.
    for (const auto& [text, answer] : m_standing)
        if (text == request.text)
            return answer;
    if (m_answers.empty() && m_declineOthers)
        return DecliningAnswer(request.style);
    if (m_answers.empty()) {
        char style[16];
        std::snprintf(style, sizeof style, "0x%X", request.style);
        ADD_FAILURE() << "unexpected message box: \"" << request.text << "\", caption \"" << request.caption
                      << "\", style " << style;
        return DecliningAnswer(request.style);
    }
    int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}
