#pragma once
// Another program started by this one: always with an argument vector, never
// through a shell, so file names reach it exactly as they are.
#include <string>
#include <sys/types.h>
#include <vector>

// How a started program ended.
struct ProcessEnd {
    int exitCode = -1; // its exit status; -1 when a signal ended it or it never ran
    int signal = 0;    // the signal that ended it (a crash, an abort, a kill); 0 otherwise
};

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts program with the arguments that follow the program's own name;
    // false when it cannot be started (missing, not executable).
    bool Start(const std::string& program, const std::vector<std::string>& arguments);
    // Waits for the end; the exit code, or -1 when a signal ended the program
    // or it never started (End tells which).
    int Wait();
    bool IsRunning();
    // How the program ended, once Wait or IsRunning has seen its end.
    const ProcessEnd& End() const { return m_end; }
    pid_t Pid() const { return m_pid; }

private:
    void Collect(pid_t got, int status);

    pid_t m_pid = -1;
    ProcessEnd m_end;
    bool m_reaped = true;
};
