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
    m_exitCode = -1;
    return true;
}

int ChildProcess::Wait() {
    if (m_reaped)
        return m_exitCode;
    int status = 0;
    pid_t got;
    do {
        got = ::waitpid(m_pid, &status, 0);
    } while (got < 0 && errno == EINTR);
    m_reaped = true;
    m_exitCode = (got == m_pid && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
    return m_exitCode;
}

bool ChildProcess::IsRunning() {
    if (m_reaped)
        return false;
    int status = 0;
    pid_t got = ::waitpid(m_pid, &status, WNOHANG);
    if (got == 0)
        return true;
    m_reaped = true;
    m_exitCode = (got == m_pid && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
    return false;
}
