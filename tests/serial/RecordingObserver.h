#pragma once
// A transfer observer without windows, for job tests and benchmarks: it
// records what the job reports, answers the password prompt from a script,
// presses Cancel when told, and "shows" the dialog from RunModal until the
// job closes it. Its reports come in on the worker thread, one at a time;
// the test reads the record once RunTransferJob has returned.
#include "platform/sys/core/MessageBoxTypes.h"
#include "platform/sys/devices/Clock.h"
#include "serial/jobs/TransferObserver.h"
#include "serial/protocol/HSComCommand.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct TransferRecord {
    std::vector<int> statuses;
    std::vector<bool> cancelButton;
    int caption = -1;
    int result = -1;
    int range = 0;
    int position = -1;
    int progress = 0; // steps added since the last range or position
    int succeeded = 0;
    int failed = 0;
    int passwordPrompts = 0;
    int repaints = 0;
    std::vector<std::string> notes; // shown after the result
    std::string resultText;         // added to the result message
    bool closed = false;
    bool cancelledAtClose = false;
    bool reportBeforeShown = false;
    // Clock readings (timeGetTime) when the job began to report and when it closed.
    std::uint32_t startMs = 0;
    std::uint32_t closeMs = 0;

    // The result message the dialog shows as it closes: none once the user
    // cancelled or for a code of 0 or less.
    int ShownResult() const { return cancelledAtClose || result <= 0 ? 0 : result; }
    int LastStatus() const { return statuses.empty() ? -1 : statuses.back(); }
};

struct TransferScript {
    // Answers to the password prompt in order: the button, and the text
    // typed. Once empty, the prompt is cancelled.
    std::deque<std::pair<int, std::string>> passwords;
    // Cancel is pressed once the reported progress reaches this many steps.
    int cancelAtProgress = -1;
    // Runs as the dialog comes up, before it counts as shown.
    std::function<void()> beforeShown;
    // Runs after each status change, on the worker.
    std::function<void(int status)> onStatus;
};

class RecordingObserver : public TransferObserver {
public:
    // A record may outlive several jobs; each dialog's close and result are
    // its own, or RunModal would return at once on the last job's close.
    RecordingObserver(TransferRecord& record, TransferScript& script) : m_record(record), m_script(script) {
        m_record.closed = false;
        m_record.cancelledAtClose = false;
        m_record.result = -1;
    }

    void Attach(HSComCommand* command) override {
        m_command = command;
        m_command->SetCancel(0);
    }
    void RunModal() override {
        if (m_script.beforeShown)
            m_script.beforeShown();
        std::unique_lock lock(m_mutex);
        m_shown = true;
        m_closedSignal.wait(lock, [this] { return m_record.closed; });
    }
    bool IsShown() override {
        std::lock_guard lock(m_mutex);
        return m_shown;
    }
    void Repaint() override {
        Note([&] {
            ++m_record.repaints;
            m_record.startMs = timeGetTime();
        });
    }
    void ShowStatus(int code) override {
        Note([&] { m_record.statuses.push_back(code); });
        if (m_script.onStatus)
            m_script.onStatus(code);
    }
    void SetResult(int code) override {
        Note([&] { m_record.result = code; });
    }
    void ShowCancelButton(bool shown) override {
        Note([&] { m_record.cancelButton.push_back(shown); });
    }
    void ShowProgressBar(bool) override {}
    void SetProgressRange(int steps) override {
        Note([&] {
            m_record.range = steps;
            m_record.progress = 0;
        });
    }
    void SetProgressPosition(int steps) override {
        Note([&] {
            m_record.position = steps;
            m_record.progress = 0;
        });
    }
    void AddProgress(int steps) override {
        Note([&] { m_record.progress += steps; });
        if (m_script.cancelAtProgress >= 0 && m_record.progress >= m_script.cancelAtProgress)
            PressCancel();
    }
    // As the Cancel button does.
    void PressCancel() { m_command->SetCancel(1); }
    void SetCaption(int code) override {
        Note([&] { m_record.caption = code; });
    }
    int AskQuestion(int) override { return IDOK; }
    int AskPassword(std::string* text) override {
        Note([&] { ++m_record.passwordPrompts; });
        if (m_script.passwords.empty())
            return IDCANCEL;
        auto [button, typed] = m_script.passwords.front();
        m_script.passwords.pop_front();
        if (button == IDOK)
            *text = typed;
        return button;
    }
    void TransferSucceeded() override {
        Note([&] { ++m_record.succeeded; });
    }
    void TransferFailed() override {
        Note([&] { ++m_record.failed; });
    }
    void ShowStatusTextMessage(int) override {}
    int PendingProgress() override { return 0; }
    void AddNoteAfterResult(const std::string& text) override {
        Note([&] { m_record.notes.push_back(text); });
    }
    void AddToResultMessage(const std::string& text) override {
        Note([&] { m_record.resultText += "\n" + text; });
    }
    void Close() override {
        std::lock_guard lock(m_mutex);
        m_record.closed = true;
        m_record.closeMs = timeGetTime();
        m_record.cancelledAtClose = m_command->IsCancelled();
        m_closedSignal.notify_all();
    }

    // Makes observers on a record and a script that outlive them.
    static std::function<std::unique_ptr<TransferObserver>()> Factory(TransferRecord& record,
                                                                      TransferScript& script) {
        return [&record, &script] { return std::make_unique<RecordingObserver>(record, script); };
    }

private:
    template <typename Change> void Note(Change change) {
        std::lock_guard lock(m_mutex);
        if (!m_shown)
            m_record.reportBeforeShown = true;
        change();
    }

    TransferRecord& m_record;
    TransferScript& m_script;
    HSComCommand* m_command = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_closedSignal;
    bool m_shown = false;
};
