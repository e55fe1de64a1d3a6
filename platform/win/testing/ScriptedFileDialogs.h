#pragma once
// Answers file dialogs from a queue (a path as the user would type it, or
// Cancel) and records each request (title, filter, initial folder, default
// extension, flags). A dialog with no queued answer fails the test and is
// cancelled; answers never used fail it too.
#include "platform/win/dialogs/CFileDialog.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

class ScriptedFileDialogs {
public:
    ScriptedFileDialogs();
    ~ScriptedFileDialogs();
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    void Answer(const std::string& path);
    void Cancel();
    const std::vector<FileDialogRequest>& Records() const { return m_records; }

private:
    std::optional<std::string> Respond(const FileDialogRequest& request);
    std::deque<std::optional<std::string>> m_answers;
    std::vector<FileDialogRequest> m_records;
};
