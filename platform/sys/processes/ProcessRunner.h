#pragma once
// Runs one program at a time on a thread of its own and waits for its end
// there, so the caller stays free (or waits for the runner when it must).
// A start while the runner is busy is refused.
#include "platform/sys/processes/ChildProcess.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ProcessRunner {
public:
    // Called on the runner thread: once the program is running (started =
    // true) or failed to start (false), and when it ended, with how it ended.
    struct Hooks {
        std::function<void(bool started)> onStarted;
        std::function<void(const ProcessEnd& end)> onEnded;
    };

    ProcessRunner() = default;
    ~ProcessRunner();
    ProcessRunner(const ProcessRunner&) = delete;
    ProcessRunner& operator=(const ProcessRunner&) = delete;

    // False at once when the runner is busy. The busy mark is set before the
    // thread starts, so two quick starts cannot both get through.
    bool Start(const std::string& program, const std::vector<std::string>& arguments, Hooks hooks = {});
    bool IsRunning() const { return m_running.load(); }
    // Blocks until the current run (if any) has ended.
    void WaitUntilIdle();

private:
    void Run(std::string program, std::vector<std::string> arguments, Hooks hooks);

    std::atomic<bool> m_running{false};
    std::mutex m_threadLock;
    std::thread m_thread;
};
