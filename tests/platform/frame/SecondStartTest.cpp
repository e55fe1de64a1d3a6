// Two copies of the sample program: the second start hands its file to the
// first and ends; without a file it only brings the first to the front. A
// first copy that holds the lock but does not answer keeps the second out
// all the same.
#include "platform/win/testing/Patience.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>

namespace {

class SecondStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::chmod(dir.Path().c_str(), 0700); // the lock and socket folder must be the user's alone
        env = QProcessEnvironment::systemEnvironment();
        env.insert("HS730_RUNTIME_DIR", QString::fromStdString(dir.Path()));
        env.insert("HS_FRAME_SAMPLE_LOG", QString::fromStdString(dir.File("log.txt")));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME",
                   QString::fromStdString(dir.Path())); // the profile goes beside nothing of the user's
    }
    void TearDown() override {
        if (first.state() != QProcess::NotRunning) {
            first.terminate();
            if (!first.waitForFinished(5000))
                first.kill();
        }
    }

    void Start(QProcess& process, const QStringList& arguments, bool minimized = false) {
        QProcessEnvironment e = env;
        if (minimized)
            e.insert("HS_FRAME_SAMPLE_MINIMIZED", "1");
        process.setProcessEnvironment(e);
        process.start(HS_FRAME_SAMPLE_PROGRAM, arguments);
        ASSERT_TRUE(process.waitForStarted(PatienceMs()));
    }
    // Starts a later copy and waits for its end; its exit code.
    int RunSecond(const QStringList& arguments) {
        QProcess second;
        Start(second, arguments);
        EXPECT_TRUE(second.waitForFinished(PatienceMs()));
        return second.exitCode();
    }
    std::string Log() const { return TempDir::Read(dir.File("log.txt")); }
    bool WaitForLine(const std::string& line) const {
        const auto deadline = std::chrono::steady_clock::now() + Patience();
        while (Log().find(line + "\n") == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    TempDir dir;
    QProcessEnvironment env;
    QProcess first;
};

TEST_F(SecondStartTest, HandsItsFileToTheFirstCopyOrOnlyRaisesIt) {
    std::string a = dir.Write("a.smp", "first file");
    std::string b = dir.Write("b b.smp", "second file");
    Start(first, {QString::fromStdString(a)}, true);
    ASSERT_TRUE(WaitForLine("started " + a)) << Log();
    ASSERT_TRUE(WaitForLine("state minimized")) << Log();

    // Without a file: the first copy comes back from the taskbar and opens nothing.
    EXPECT_EQ(RunSecond({}), 0);
    ASSERT_TRUE(WaitForLine("state normal")) << Log();
    EXPECT_NE(Log().find("handed over \n"), std::string::npos);
    EXPECT_EQ(Log().find("handed \n"), std::string::npos); // nothing reached the window
    EXPECT_EQ(Log().find("opened " + b), std::string::npos);

    // With a file: the first copy opens it through its document.
    EXPECT_EQ(RunSecond({QString::fromStdString(b)}), 0);
    ASSERT_TRUE(WaitForLine("opened " + b)) << Log();
    EXPECT_NE(Log().find("handed " + b + "\n"), std::string::npos);
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(Log().find("started " + b), std::string::npos); // no second frame was ever made
}

// A first copy stopped with SIGSTOP holds the lock and answers nothing: a
// later start offers its file for a while, then ends without a frame of its
// own. Once the first copy continues, the file that start gave up on never
// opens there, while the next start's file does.
TEST_F(SecondStartTest, AStoppedFirstCopyKeepsALaterStartOutAndNeverTakesItsFileLate) {
    std::string a = dir.Write("a.smp", "first file");
    std::string b = dir.Write("b.smp", "given up on");
    std::string c = dir.Write("c.smp", "handed later");
    Start(first, {QString::fromStdString(a)});
    ASSERT_TRUE(WaitForLine("started " + a)) << Log();
    ASSERT_EQ(::kill(static_cast<pid_t>(first.processId()), SIGSTOP), 0);
    EXPECT_EQ(RunSecond({QString::fromStdString(b)}), 0);
    EXPECT_NE(Log().find("not answered " + b + "\n"), std::string::npos) << Log();
    EXPECT_EQ(Log().find("started " + b), std::string::npos); // no second frame

    ASSERT_EQ(::kill(static_cast<pid_t>(first.processId()), SIGCONT), 0);
    EXPECT_EQ(RunSecond({QString::fromStdString(c)}), 0);
    ASSERT_TRUE(WaitForLine("opened " + c)) << Log();
    // The first copy takes its hand-overs in the order they came: b's was before c's.
    EXPECT_EQ(Log().find("handed " + b), std::string::npos) << Log();
    EXPECT_EQ(Log().find("opened " + b), std::string::npos) << Log();
}

} // namespace
