// A second start of the real program hands its file to this one, the first
// copy running in the test's process, and ends; without a file it only
// brings the first copy's window back. A first copy that holds the lock but
// does not answer keeps a later start out all the same, and a copy that
// finds no place for the lock says that another copy may run.
#include "AppFixture.h"

#include "support/NoLockPlaces.h"
#include "support/ScopedEnvironment.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>

namespace {

class SecondStartTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The program runs from the test's folder, so whatever it writes stays there.
        std::filesystem::copy_file(HS730_PROGRAM, dir.File("HS730"));
    }
    void Launch(QProcess& process, const QStringList& arguments) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HS730_RUNTIME_DIR", QString::fromStdString(dir.File("run")));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.start(QString::fromStdString(dir.File("HS730")), arguments);
        EXPECT_TRUE(process.waitForStarted(PatienceMs()));
    }
    int RunSecond(const QStringList& arguments) {
        QProcess second;
        Launch(second, arguments);
        // The first copy answers on its user-interface thread, so keep it running.
        EXPECT_TRUE(UserInput::WaitUntil([&] { return second.state() == QProcess::NotRunning; }));
        return second.exitCode();
    }
    std::string HandedFile() {
        const std::string file = dir.File("from second start.h730");
        std::filesystem::copy_file(dir.File("default_kpr480ud.h730"), file);
        return file;
    }
};

TEST_F(SecondStartTest, HandsItsFileToTheFirstCopyOrOnlyRaisesIt) {
    ASSERT_TRUE(Start());
    frame->ShowWindow(SW_SHOWMINIMIZED);
    UserInput::ProcessEvents();
    EXPECT_EQ(RunSecond({}), 0);
    EXPECT_TRUE(UserInput::WaitUntil([&] { return !frame->IsIconic(); }));
    EXPECT_TRUE(Doc()->GetPathName().empty()); // still the new document

    const std::string file = HandedFile();
    EXPECT_EQ(RunSecond({QString::fromStdString(file)}), 0);
    EXPECT_TRUE(UserInput::WaitUntil([&] { return Doc()->GetPathName() == file; }));
    EXPECT_FALSE(Doc()->IsModified());
}

// The real program, started first, is stopped (SIGSTOP) once it runs; this
// process is the later start, with a file. It offers the file for a while,
// makes no main window, says why in a message box and on the error output,
// and ends with a failure.
TEST_F(SecondStartTest, ALaterStartBesideAStoppedFirstCopySaysSoAndEnds) {
    QProcess first;
    Launch(first, {});
    ASSERT_TRUE(UserInput::WaitUntil([&] { return Log().find("---Startup HS---") != std::string::npos; }))
        << Log();
    const auto pid = static_cast<pid_t>(first.processId());
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);

    messageBoxes.Answer(IDOK);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(Start({HandedFile()}));
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(messageBoxes.Last().text, "HS730 is already running and does not answer.");
    EXPECT_EQ(messageBoxes.Last().style, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(Occurrences(errors, "HS730 is already running and does not answer.\n"), 1) << errors;
    EXPECT_EQ(app.ExitInstance(), 1);

    ::kill(pid, SIGCONT);
    first.kill();
    first.waitForFinished();
}

// Where no place takes the lock, the program runs, since nothing tells it
// that another copy does, and says once, in the log and on the error
// output, that another copy may be running.
class NoLockPlaceTest : public AppFixture, public ::testing::WithParamInterface<NoLockPlaces> {};

TEST_P(NoLockPlaceTest, TheProgramRunsAndSaysAnotherCopyMayRun) {
    if (!GetParam().CanMake())
        GTEST_SKIP() << "only root makes a folder of another user's";
    TempDir places;
    ScopedEnvironment environment;
    const std::string list = GetParam().Make(places);
    environment.Set("HS730_RUNTIME_DIR", list.c_str());
    app.m_instanceFolder.clear();

    ::testing::internal::CaptureStderr();
    const bool started = Start();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(started);
    EXPECT_TRUE(frame->IsWindowVisible());
    const std::string warning = NoLockPlaces::Warning("HS730", list);
    EXPECT_EQ(Occurrences(errors, warning + "\n"), 1) << errors;
    EXPECT_EQ(Occurrences(Log(), warning), 1) << Log();
    EXPECT_TRUE(messageBoxes.Records().empty());
}

INSTANTIATE_TEST_SUITE_P(Places, NoLockPlaceTest, ::testing::ValuesIn(kNoLockPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
