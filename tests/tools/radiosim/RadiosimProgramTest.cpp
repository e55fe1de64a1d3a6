// The radiosim program as a person runs it: path on the first line, a line
// per request on standard error, memory saved and a summary on exit.
#include "tools/radiosim/SimulatedRadio.h"

#include "RawLink.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Bytes = RawLink::Bytes;
using ms = std::chrono::milliseconds;

// The program run with its standard output and error on pipes.
class Program {
public:
    explicit Program(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), RADIOSIM_PROGRAM);
        int out[2], err[2];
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
        while (::poll(&entry, 1, 5000) > 0 && ::read(m_out, &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    }
    void Stop() { ::kill(m_pid, SIGTERM); }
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

TEST(RadiosimProgramTest, ServesReportsAndSavesUntilStopped) {
    TempDir dir;
    const std::string saved = dir.File("radio.H730");
    Program program({"--in-clone-mode", "--password", "12AB34", "--destination", "28", "--register",
                     "0x209=0xA7FF", "--save", saved});
    const std::string path = program.FirstLine();
    ASSERT_TRUE(path.starts_with("/dev/pts/")) << path;
    {
        RawLink link(path);
        const Bytes answer = link.Transact(RawLink::ReadRequest(24, 4, 6), 11).answer;
        EXPECT_EQ(answer, RawLink::Frame(0xF3, {1, 2, 0xA, 0xB, 3, 4}));
        EXPECT_EQ(link.Transact(RawLink::WriteRequest(27, 16, Bytes(16, 0x42)), 5).answer.size(), 5u);
        EXPECT_EQ(link.Transact(RawLink::Frame(0x4B, {0x02, 0x09}), 7).answer,
                  RawLink::Frame(0x4B, {0xA7, 0xFF}));
    }
    program.Stop();
    EXPECT_EQ(program.Wait(), 0);
    const std::string errors = program.Errors();
    EXPECT_NE(errors.find(" ms  F3 DataSpecialRead id=24 offset=4 length=6 -> data\n"), std::string::npos)
        << errors;
    EXPECT_NE(errors.find(" ms  F4 DataSpecialWrite id=27 offset=16 length=16 -> ACK\n"), std::string::npos);
    EXPECT_NE(errors.find(" ms  4B VarnokeGet reg=0x0209 -> data\n"), std::string::npos);
    EXPECT_NE(errors.find("radiosim: 3 requests; 6 bytes read, 16 bytes written; "), std::string::npos);

    SimulatedRadio radio;
    std::string error;
    ASSERT_TRUE(radio.LoadMemory(saved, error)) << error;
    EXPECT_EQ(radio.Destination(), 28);
    EXPECT_EQ(radio.DataBlock(27)[16], 0x42);

    // The saved memory is served again.
    Program again({"--in-clone-mode", "--image", saved});
    RawLink link(again.FirstLine());
    EXPECT_EQ(link.Transact(RawLink::ReadRequest(27, 31, 1), 6).answer, RawLink::Frame(0xF3, {0x42}));
}

TEST(RadiosimProgramTest, BadArgumentsAndFilesFailWithAClearMessage) {
    Program badOption({"--speed", "9600"});
    EXPECT_EQ(badOption.Wait(), 2);
    const std::string usage = badOption.Errors();
    EXPECT_TRUE(usage.starts_with("radiosim: unknown option '--speed'\nusage: radiosim ")) << usage;

    TempDir dir;
    Program missing({"--image", dir.File("none.img")});
    EXPECT_EQ(missing.Wait(), 1);
    EXPECT_EQ(missing.Errors(),
              "radiosim: cannot read '" + dir.File("none.img") + "': No such file or directory\n");
}

} // namespace
