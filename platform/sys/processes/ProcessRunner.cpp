/*
 * Start claims the busy flag and hands the program to a new thread, where Run launches it, waits
 * and calls the hooks; the destructor blocks until that thread is done.
 */
#include "platform/sys/processes/ProcessRunner.h"

ProcessRunner::~ProcessRunner() {
    WaitUntilIdle();
}

bool ProcessRunner::Start(const std::string& program, const std::vector<std::string>& arguments,
                          Hooks hooks) {
    bool idle = false;
    if (!m_running.compare_exchange_strong(idle, true))
        return false;
    std::lock_guard<std::mutex> lock(m_threadLock);
    // A finished run leaves its thread joinable, and assigning over a joinable std::thread would
    // terminate the process.
    if (m_thread.joinable())
        m_thread.join();
    m_thread = std::thread(&ProcessRunner::Run, this, program, arguments, std::move(hooks));
    return true;
}

void ProcessRunner::Run(std::string program, std::vector<std::string> arguments, Hooks hooks) {
    ChildProcess child;
    const bool started = child.Start(program, arguments);
    if (hooks.onStarted)
        hooks.onStarted(started);
    if (started)
        child.Wait();
    if (hooks.onEnded)
        hooks.onEnded(child.End());
    // Cleared after the hooks, so a Start from inside one is refused.
    m_running.store(false);
}

void ProcessRunner::WaitUntilIdle() {
    std::lock_guard<std::mutex> lock(m_threadLock);
    if (m_thread.joinable())
        m_thread.join();
}
