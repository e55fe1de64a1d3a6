#include "platform/win/testing/ScriptedMessageBoxResponder.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

int UnscriptedAnswer(UINT style) {
    switch (style & MB_TYPEMASK) {
    case MB_OK:
        return IDOK;
    case MB_YESNO:
        return IDNO;
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    default:
        return IDCANCEL;
    }
}

} // namespace

ScriptedMessageBoxResponder::ScriptedMessageBoxResponder() {
    SetMessageBoxResponder(this);
}

ScriptedMessageBoxResponder::~ScriptedMessageBoxResponder() {
    SetMessageBoxResponder(nullptr);
    if (!m_answers.empty())
        ADD_FAILURE() << m_answers.size() << " scripted message-box answer(s) were never asked for";
}

void ScriptedMessageBoxResponder::Answer(int answer) {
    std::lock_guard lock(m_mutex);
    m_answers.push_back(answer);
}

const MessageBoxRequest& ScriptedMessageBoxResponder::Last() const {
    static const MessageBoxRequest none;
    std::lock_guard lock(m_mutex);
    if (m_records.empty()) {
        ADD_FAILURE() << "no message box was shown";
        return none;
    }
    return m_records.back();
}

int ScriptedMessageBoxResponder::Show(const MessageBoxRequest& request) {
    std::lock_guard lock(m_mutex);
    m_records.push_back(request);
    if (m_answers.empty()) {
        char style[16];
        std::snprintf(style, sizeof style, "0x%X", request.style);
        ADD_FAILURE() << "unexpected message box: \"" << request.text << "\", caption \"" << request.caption
                      << "\", style " << style;
        return UnscriptedAnswer(request.style);
    }
    int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}
