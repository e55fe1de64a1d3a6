// A later start of the real program, without a display, hands its file to
// this one, the first copy running in the test's process, and ends: it
// says nothing when the first copy took the file, and on its error output
// that HS730 is busy, with a failure, when the first copy did not open it
// (a modal screen or a message box open there). A first copy that holds
// the lock but does not answer keeps a later start out all the same, and a
// copy that finds no place for the lock says that another copy may run.
#include "AppFixture.h"

#include "support/NoLockPlaces.h"
#include "support/ScopedEnvironment.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <functional>
#include <optional>

namespace {

constexpr std::size_t kImageByte = 126432 + 16;

struct LaterStart {
    int exitCode = -1;
    std::string errors;
};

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
    LaterStart RunSecond(const QStringList& arguments) {
        QProcess second;
        Launch(second, arguments);
        // The first copy answers on its user-interface thread, so keep it running.
        EXPECT_TRUE(UserInput::WaitUntil([&] { return second.state() == QProcess::NotRunning; }));
        return {second.exitCode(), second.readAllStandardError().toStdString()};
    }
    LaterStart RunSecond(const std::string& file) {
        return RunSecond(QStringList{QString::fromStdString(file)});
    }
    std::string DataFile(const std::string& name) {
        const std::string file = dir.File(name);
        std::filesystem::copy_file(dir.File("default_kpr480ud.h730"), file);
        return file;
    }
    static std::string Busy(const std::string& file) {
        return "HS730 is already running and is busy; it did not open " + file + ".\n";
    }
};

TEST_F(SecondStartTest, WithoutAFileALaterStartOnlyRaisesTheFirstCopy) {
    ASSERT_TRUE(Start());
    frame->ShowWindow(SW_SHOWMINIMIZED);
    UserInput::ProcessEvents();
    const LaterStart later = RunSecond(QStringList{});
    EXPECT_EQ(later.exitCode, 0);
    EXPECT_EQ(Occurrences(later.errors, "already running"), 0) << later.errors;
    EXPECT_TRUE(UserInput::WaitUntil([&] { return !frame->IsIconic(); }));
    EXPECT_TRUE(Doc()->GetPathName().empty()); // still the new document
}

// Each case: what the first copy has open when a later start hands over
// the file; what that start prints and returns, and which file the first
// copy shows afterwards.
TEST_F(SecondStartTest, ALaterStartSaysWhatTheFirstCopyDidWithItsFile) {
    const std::string y = DataFile("Y.h730");
    ASSERT_TRUE(Start({y}));
    const struct {
        const char* what;
        std::function<LaterStart(const std::string& file)> handOver;
        bool opened;
    } cases[] = {
        {"nothing open", [&](const std::string& file) { return RunSecond(file); }, true},
        {"the About screen open",
         [&](const std::string& file) {
             LaterStart later;
             modal.Expect(IDD_ABOUT, [&](CDialog& about) {
                 later = RunSecond(file);
                 about.EndDialog(IDOK);
             });
             frame->SendMessage(WM_COMMAND, ID_APP_ABOUT);
             return later;
         },
         false},
        {"a command's message box open",
         [&](const std::string& file) {
             LaterStart later;
             messageBoxes.WhenShown([&](const MessageBoxRequest&) { later = RunSecond(file); });
             messageBoxes.Answer(IDOK);
             frame->SendMessage(WM_COMMAND, ID_RADIO_BASIC_ALIGNMENT);
             messageBoxes.WhenShown({});
             return later;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string shown = Doc()->GetPathName();
        const std::string file = DataFile(std::string(c.what) + ".h730");
        const LaterStart later = c.handOver(file);
        UserInput::ProcessEvents();
        EXPECT_EQ(later.exitCode, c.opened ? 0 : 1);
        EXPECT_EQ(Occurrences(later.errors, c.opened ? "already running" : Busy(file)), c.opened ? 0 : 1)
            << later.errors;
        EXPECT_EQ(Doc()->GetPathName(), c.opened ? file : shown);
    }
}

// With an unsaved edit in Y, a start with X makes the first copy ask
// whether to save Y; a start with another file while it asks is declined,
// so the answer saves the edit in Y, where it was made, and X opens.
TEST_F(SecondStartTest, AStartWhileTheFirstCopyAsksToSaveLeavesTheEditInItsOwnFile) {
    const std::string y = DataFile("Y.h730");
    const std::string x = DataFile("X.h730");
    const std::string orig = DataFile("orig.h730");
    const std::string untouched = TempDir::Read(orig);
    ASSERT_TRUE(Start({y}));
    Doc()->GetWorkingImage()->bytes[kImageByte] ^= 0xFF;

    std::optional<LaterStart> nested;
    bool asked = false;
    messageBoxes.WhenShown([&](const MessageBoxRequest& box) {
        if (box.text == "Do you want to save changes ?" && !asked) {
            asked = true;
            nested = RunSecond(orig);
        }
    });
    messageBoxes.Answer(IDYES);
    const LaterStart withX = RunSecond(x);
    EXPECT_EQ(withX.exitCode, 0);
    EXPECT_EQ(Occurrences(withX.errors, "already running"), 0) << withX.errors;
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->exitCode, 1);
    EXPECT_EQ(Occurrences(nested->errors, Busy(orig)), 1) << nested->errors;
    UserInput::ProcessEvents();
    EXPECT_EQ(Doc()->GetPathName(), x);
    EXPECT_EQ(messageBoxes.Records().size(), 1u); // one question, never a second over it
    EXPECT_EQ(TempDir::Read(orig), untouched);
    EXPECT_NE(TempDir::Read(y), TempDir::Read(x)); // the edit, saved in Y
}

// The real program, started first, is stopped (SIGSTOP) once it runs; this
// process is the later start, with a file. It offers the file for a while,
// makes no main window, and, having no display to show a box on, says why
// on the error output only, and ends with a failure.
TEST_F(SecondStartTest, ALaterStartBesideAStoppedFirstCopySaysSoAndEnds) {
    QProcess first;
    Launch(first, {});
    ASSERT_TRUE(UserInput::WaitUntil([&] { return Log().find("---Startup HS---") != std::string::npos; }))
        << Log();
    const auto pid = static_cast<pid_t>(first.processId());
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);

    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(Start({DataFile("from second start.h730")}));
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_TRUE(messageBoxes.Records().empty());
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
