#pragma once
// Another program started by this one: always with an argument vector, never
// through a shell, so file names reach it exactly as they are.
#include <string>
#include <sys/types.h>
#include <vector>

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts program with the arguments that follow the program's own name;
    // false when it cannot be started (missing, not executable).
    bool Start(const std::string& program, const std::vector<std::string>& arguments);
    // Waits for the end; the exit code, or -1 when the program was killed or
    // never started.
    int Wait();
    bool IsRunning();
    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    int m_exitCode = -1;
    bool m_reaped = true;
};
