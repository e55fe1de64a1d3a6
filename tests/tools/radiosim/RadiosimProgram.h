/*
 * Forks and executes the binary named by RADIOSIM_PROGRAM and keeps the reading ends of the pipes
 * on its standard output and error. A test reads the first output line, asks the child to stop,
 * waits for its exit code and then drains the errors, in that order, because the drain goes on
 * until the writing end closes.
 */
#pragma once
// The radiosim program run as a person runs it, with its standard output
// and error on pipes.
#include "platform/win/testing/Patience.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

class Program {
public:
    explicit Program(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), RADIOSIM_PROGRAM);
        int out[2], err[2];
        // The flag closes the pipe ends in the executed program; the copies dup2 puts on 1 and 2
        // stay open.
        if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(out[1], 1);
            ::dup2(err[1], 2);
            std::vector<char*> argv;
            for (std::string& argument : arguments)
                argv.push_back(argument.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        ::close(err[1]);
        m_out = out[0];
        m_err = err[0];
    }
    ~Program() {
        // A negative m_status means not yet reaped; a reaped pid may already belong to another
        // process.
        if (m_pid > 0 && m_status < 0) {
            ::kill(m_pid, SIGKILL);
            Wait();
        }
        ::close(m_out);
        ::close(m_err);
    }

    std::string FirstLine() {
        std::string line;
        char c = 0;
        pollfd entry{m_out, POLLIN, 0};
        while (::poll(&entry, 1, PatienceMs()) > 0 && ::read(m_out, &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    }
    void Stop() { ::kill(m_pid, SIGTERM); }
    // Gives the exit code, or 128 after a signal, and keeps it for later calls.
    int Wait() {
        int status = 0;
        if (m_status < 0 && ::waitpid(m_pid, &status, 0) == m_pid)
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        return m_status;
    }
    // Everything written to standard error (after the program ended).
    std::string Errors() {
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = ::read(m_err, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
        return text;
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
    int m_err = -1;
    int m_status = -1;
};
