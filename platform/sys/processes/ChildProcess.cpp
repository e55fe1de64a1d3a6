#include "platform/sys/processes/ChildProcess.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

ChildProcess::~ChildProcess() {
    // A program still running is left to run; its end is collected by the
    // runner that waits for it, or by the system when we exit.
}

bool ChildProcess::Start(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> args;
    args.reserve(arguments.size() + 1);
    args.push_back(program);
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    m_pid = pid;
    m_reaped = false;
    m_end = ProcessEnd{};
    return true;
}

int ChildProcess::Wait() {
    if (m_reaped)
        return m_end.exitCode;
    int status = 0;
    pid_t got;
    do {
        got = ::waitpid(m_pid, &status, 0);
    } while (got < 0 && errno == EINTR);
    Collect(got, status);
    return m_end.exitCode;
}

bool ChildProcess::IsRunning() {
    if (m_reaped)
        return false;
    int status = 0;
    pid_t got = ::waitpid(m_pid, &status, WNOHANG);
    if (got == 0)
        return true;
    Collect(got, status);
    return false;
}

// A status that cannot be had (the end was collected elsewhere) says neither
// an exit code nor a signal.
void ChildProcess::Collect(pid_t got, int status) {
    m_reaped = true;
    m_end = ProcessEnd{};
    if (got != m_pid)
        return;
    if (WIFEXITED(status))
        m_end.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        m_end.signal = WTERMSIG(status);
}
