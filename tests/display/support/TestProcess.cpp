/*
 * Runs one child program at a time: Start prepares the argument and environment arrays, forks, and
 * learns through a pipe when exec failed; the other methods then follow the child by its pid. Reap
 * is the one place that collects the exit status, and the waiting and stopping methods go through
 * it, so a status is fetched once and then kept in m_exit and m_signal. After a successful Start,
 * m_pid stays positive even when the program has ended by itself, so Stop must run before the next
 * Start.
 */
#include "display/support/TestProcess.h"

#include "display/support/Waiting.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::vector<std::string> MergedEnvironment(const std::vector<std::string>& overrides) {
    std::vector<std::string> merged;
    auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        bool replaced = false;
        // Names are compared up to the "=": an override "LANG=C" drops an inherited "LANG=de" here
        // and is appended after the loop.
        for (const std::string& over : overrides)
            replaced = replaced || nameOf(over) == nameOf(text);
        if (!replaced)
            merged.push_back(text);
    }
    merged.insert(merged.end(), overrides.begin(), overrides.end());
    return merged;
}

// The result points into the strings of texts, so that vector must stay alive and unchanged until
// exec.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Runs in the child between fork and exec: only async-signal-safe calls.
void RedirectTo(const char* path, int target) {
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd >= 0) {
        ::dup2(fd, target);
        ::close(fd);
    }
}

} // namespace

TestProcess::~TestProcess() {
    Stop();
}

bool TestProcess::Start(const std::string& program, const std::vector<std::string>& arguments,
                        const Options& options) {
    if (m_pid > 0)
        return false;
    std::vector<std::string> argumentTexts{program};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environmentTexts = MergedEnvironment(options.environment);
    std::vector<char*> argv = Pointers(argumentTexts);
    std::vector<char*> envp = Pointers(environmentTexts);
    const std::string output = options.outputFile.empty() ? "/dev/null" : options.outputFile;
    const std::string error = options.errorFile.empty() ? "/dev/null" : options.errorFile;

    // The child reports a failed exec through this pipe; a successful exec closes it.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    // Taken before the fork: a child whose parent died before prctl took effect would get no death
    // signal, and sees that by comparing this pid.
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
        ::setpgid(0, 0);
        ::close(report[0]);
        RedirectTo("/dev/null", STDIN_FILENO);
        RedirectTo(output.c_str(), STDOUT_FILENO);
        RedirectTo(error.c_str(), STDERR_FILENO);
        if (options.keepDescriptor >= 0)
            ::fcntl(options.keepDescriptor, F_SETFD, 0);
        if (!options.folder.empty() && ::chdir(options.folder.c_str()) != 0)
            ::_exit(127);
        ::execvpe(argv[0], argv.data(), envp.data());
        const int code = errno;
        [[maybe_unused]] ssize_t written = ::write(report[1], &code, sizeof code);
        ::_exit(127);
    }
    ::close(report[1]);
    int code = 0;
    // Returns when the error number arrives or the child's write end closes; the parent's own
    // write end had to be closed first, or end of file would never come.
    const ssize_t got = ::read(report[0], &code, sizeof code);
    ::close(report[0]);
    m_pid = pid;
    m_exit.reset();
    m_signal = 0;
    m_stopping = false;
    if (got > 0) {
        Reap(true);
        m_pid = -1;
        return false;
    }
    return true;
}

bool TestProcess::Reap(bool block) {
    if (m_pid <= 0 || m_exit)
        return m_exit.has_value();
    int status = 0;
    const pid_t done = ::waitpid(m_pid, &status, block ? 0 : WNOHANG);
    if (done != m_pid)
        return false;
    // An exit with code 3 gives m_exit 3 and m_signal 0; a segmentation fault gives -1 and
    // SIGSEGV.
    m_exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    m_signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return true;
}

bool TestProcess::IsRunning() {
    return m_pid > 0 && !Reap(false);
}

std::optional<int> TestProcess::WaitForExit(int timeoutMs) {
    if (m_pid <= 0)
        return m_exit;
    WaitUntil([&] { return Reap(false); }, timeoutMs);
    return m_exit;
}

std::optional<int> TestProcess::Stop(int timeoutMs) {
    if (m_pid <= 0)
        return m_exit;
    if (IsRunning()) {
        // Set before the signal goes out, so that CrashSignal can tell this SIGTERM from one sent
        // by others. The negative pid below addresses the whole process group, which the child
        // opened with setpgid.
        m_stopping = true;
        ::kill(-m_pid, SIGTERM);
        if (!WaitForExit(timeoutMs)) {
            ::kill(-m_pid, SIGKILL);
            Reap(true);
        }
    }
    // Whatever the program started in its group goes with it.
    ::kill(-m_pid, SIGKILL);
    m_pid = -1;
    return m_exit;
}

int TestProcess::CrashSignal() const {
    // A SIGSEGV while stopping is still reported as a crash, since only the two signals Stop sends
    // are excused.
    const bool sentByStop = m_stopping && (m_signal == SIGTERM || m_signal == SIGKILL);
    return sentByStop ? 0 : m_signal;
}
