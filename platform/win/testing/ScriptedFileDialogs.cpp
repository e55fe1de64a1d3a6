/*
 * While the object lives, the responder it registers passes each file-dialog request to Respond,
 * which records it and takes the front of the answer queue.
 */
#include "platform/win/testing/ScriptedFileDialogs.h"

#include <gtest/gtest.h>

ScriptedFileDialogs::ScriptedFileDialogs() {
    SetFileDialogResponder([this](const FileDialogRequest& request) { return Respond(request); });
}

ScriptedFileDialogs::~ScriptedFileDialogs() {
    SetFileDialogResponder(nullptr);
    if (!m_answers.empty())
        ADD_FAILURE() << m_answers.size() << " scripted file-dialog answer(s) were never used";
}

void ScriptedFileDialogs::Answer(const std::string& path) {
    m_answers.push_back(path);
}

void ScriptedFileDialogs::Cancel() {
    // An empty optional means Cancel, which keeps it distinct from a path.
    m_answers.push_back(std::nullopt);
}

std::optional<std::string> ScriptedFileDialogs::Respond(const FileDialogRequest& request) {
    // Recorded before the queue is checked, so an unexpected dialog also appears in Records.
    m_records.push_back(request);
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected " << (request.open ? "open" : "save") << " file dialog \""
                      << request.title << "\"";
        return std::nullopt;
    }
    std::optional<std::string> answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}
