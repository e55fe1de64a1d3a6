#pragma once
// A program that a display test runs beside itself (the X server, the window
// manager, HS730, the simulated radio): started with an argument vector and
// extra environment, its output kept in files, and ended with the test. It
// dies with the test program too, so a crashed test leaves nothing running.
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

class TestProcess {
public:
    struct Options {
        std::vector<std::string> environment; // "NAME=value", added to or replacing the test's own
        std::string folder;                   // working folder; empty keeps the test's
        std::string outputFile;               // standard output; empty: /dev/null
        std::string errorFile;                // standard error; empty: /dev/null
        int keepDescriptor = -1;              // one descriptor the program inherits
    };

    TestProcess() = default;
    ~TestProcess();
    TestProcess(const TestProcess&) = delete;
    TestProcess& operator=(const TestProcess&) = delete;

    // False when the program cannot be started (not found, not executable).
    bool Start(const std::string& program, const std::vector<std::string>& arguments, const Options& options);
    bool IsRunning();
    // The exit code once the program ended by itself within timeoutMs (-1
    // when a signal ended it); nothing while it still runs.
    std::optional<int> WaitForExit(int timeoutMs);
    // Asks the program to end (SIGTERM), kills it when it has not ended
    // within timeoutMs and returns how it ended as WaitForExit does.
    std::optional<int> Stop(int timeoutMs = 5000);
    // The signal that ended the program's last run when Stop did not send
    // it (a crash, an abort); 0 while it runs and when it ended otherwise.
    int CrashSignal() const;
    pid_t Pid() const { return m_pid; }

private:
    bool Reap(bool block);

    pid_t m_pid = -1;
    std::optional<int> m_exit;
    int m_signal = 0;        // the signal that ended the last run
    bool m_stopping = false; // Stop asked the last run to end
};
