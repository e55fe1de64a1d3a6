// Starting the firmware writer and the announcement tool, with small stand-in
// programs that record how they were started.
#include "share/program/ExternalPrograms.h"
#include "platform/sys/core/MessageBoxService.h"
#include "platform/sys/files/PrivateProfile.h"
#include "platform/sys/files/ProgramFolder.h"
#include "platform/sys/processes/ChildProcess.h"
#include "platform/win/testing/Patience.h"
#include "share/program/XmlProfile.h"

#include "support/FirmwareUpdateTexts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <thread>

namespace {

// Takes the place of the program's main window and records how the writer functions treat it. The
// flag holds the present state, while the two counters show calls that cancel each other out, such
// as one Minimize followed by one Restore.
class FakeOwner : public ProgramOwnerWindow {
public:
    void Minimize() override {
        minimized = true;
        ++minimizeCalls;
    }
    bool IsMinimized() const override { return minimized; }
    void Restore() override {
        minimized = false;
        ++restoreCalls;
    }
    // Atomic, because StartFirmwareWriter returns while the writer still runs, so Restore can come
    // from another thread while the test thread polls or reads these members.
    std::atomic<bool> minimized{false};
    std::atomic<int> minimizeCalls{0}, restoreCalls{0};
};

// Gives a test its own program folder. With the module path set to HS730 inside dir, the programs
// to start, the writer's ZU7.ini and the stubs' records all lie in that folder, so a test decides
// which programs exist by installing stubs.
class ExternalPrograms : public ::testing::Test {
protected:
    void SetUp() override {
        SetModulePathOverride(dir.File("HS730"));
        // Must come before the two writes below, which go to whatever profile is current. Their
        // values turn up in ZU7.ini as COM_PORT and BAUDRATE.
        SetProfilePath(dir.File("HS730.xml"));
        WriteProfileInt("Configure", "ComPort", 7);
        WriteProfileInt("Configure", "BaudRate", 230400);
    }
    // Both overrides are set through free functions and outlive the fixture object, so they are
    // undone here and the next test does not inherit this folder.
    void TearDown() override {
        SetModulePathOverride("");
        SetProfilePath("");
    }
    // A stand-in that appends its arguments, one line each, to <name>.log
    // after an optional pause.
    // The extra lines run last (a writer's report of its result).
    void InstallStub(const std::string& name, const char* pause = "0", const std::string& extra = "") {
        // The pause comes first, so a record that is already there when a call returns proves that
        // the call waited. "$0" is the path of the stub itself, which puts the records beside it.
        // A start without arguments leaves the .log empty, and the line in .runs is what tells
        // such a start from no start at all.
        const std::string path = dir.Write(name, std::string("#!/bin/sh\nsleep ") + pause +
                                                     "\nfor a in \"$@\"; do echo \"$a\"; done >> \"$0.log\"\n"
                                                     "echo run >> \"$0.runs\"\n" +
                                                     extra);
        ::chmod(path.c_str(), 0755);
    }
    std::string Log(const std::string& name) const { return TempDir::Read(dir.File(name + ".log")); }
    // Reads as empty while the stub has not run, which the announcement tool tests rely on, both
    // to wait for a start and to show that none happened.
    std::string Runs(const std::string& name) const { return TempDir::Read(dir.File(name + ".runs")); }
    static void WaitForWriter() {
        WaitFor([] { return !IsFirmwareWriterRunning(); });
    }
    // Polls every 10 ms until the state holds or the patience runs out. A timeout is not reported
    // here, so the checks after the call have to notice it.
    static void WaitFor(const std::function<bool()>& state) {
        const auto deadline = std::chrono::steady_clock::now() + Patience();
        while (!state() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::string Ini(const char* key) const {
        return GetPrivateProfileString("Initialize", key, "", dir.File("ZU7.ini"));
    }

    TempDir dir;
    FakeOwner owner;
};

TEST_F(ExternalPrograms, UnattendedRunHandsOverSettingsAndFilesAndWaits) {
    // With the 0.2 s pause, a call that did not wait for the writer would find the log still
    // missing below.
    InstallStub("ZU7", "0.2");
    const FirmwareUpdateOutcome outcome =
        RunFirmwareUpdate(&owner, "KB482_BOOT_V0200.ais", "KPR-480_V0105_0106.ZU7", 0);
    // The whole list is one argument, hence one line in the log. The file names change places on
    // the way: the .ais file is passed first but stands second, after the .ZU7 file.
    EXPECT_EQ(Log("ZU7"), "silent=KPR-480_V0105_0106.ZU7,KB482_BOOT_V0200.ais,HS730\n"); // it has ended
    EXPECT_TRUE(outcome.started);
    EXPECT_FALSE(outcome.written) << "a writer that reported nothing wrote nothing";
    EXPECT_EQ(Ini("COM_PORT"), "7");
    EXPECT_EQ(Ini("BAUDRATE"), "230400");
    EXPECT_EQ(owner.minimizeCalls, 0);
}

// The writer's report in its settings file decides; a report left by an
// earlier run is not taken for the next one's.
TEST_F(ExternalPrograms, TheUnattendedRunReportsWhatTheWriterLeft) {
    // Shell text that writes the report from the variables RESULT and TEXT, which an earlier line
    // of the stub must set. The single ">" replaces ZU7.ini as a whole, including the settings
    // stored there before the start.
    const std::string report =
        "printf '[RETURN_CODE]\\nLAST_WRITE=%s\\nLAST_MESSAGE=%s\\n' \"$RESULT\" \"$TEXT\" "
        "> \"$(dirname \"$0\")/ZU7.ini\"\n";
    const struct {
        const char* result;
        const char* text;
        bool written;
        const char* reason;
    } cases[] = {
        {"1", "", true, ""},
        {"0", "The file cannot be opened.", false, "The file cannot be opened."},
    };
    ASSERT_EQ(std::size(cases), 2u);
    for (const auto& c : cases) {
        // The assignments stand on a line of their own without a command, so they remain set for
        // the printf line that follows. The text goes between single quotes and therefore must not
        // contain one.
        InstallStub("ZU7", "0", std::string("RESULT=") + c.result + " TEXT='" + c.text + "'\n" + report);
        const FirmwareUpdateOutcome outcome = RunFirmwareUpdate(&owner, "", "KB482_V1.ZU7", 0);
        EXPECT_TRUE(outcome.started);
        EXPECT_EQ(outcome.written, c.written) << c.result;
        EXPECT_EQ(outcome.reason, c.reason);
    }
    // A writer that ends without a word after one that completed.
    InstallStub("ZU7");
    EXPECT_FALSE(RunFirmwareUpdate(&owner, "", "KB482_V1.ZU7", 0).written);
}

// A writer that a signal ends wrote nothing, whatever it reported before:
// the update failed because the writer stopped unexpectedly, and HS730 names
// the signal on its error output.
TEST_F(ExternalPrograms, AnUnattendedWriterThatASignalEndsFailed) {
    FirmwareUpdateTexts texts;
    // The stub first reports success and then ends itself, "$$" being the process number of its
    // own shell. LAST_WRITE=1 is thus on disk, and the failure expected below can come only from
    // the signal.
    InstallStub("ZU7", "0",
                "printf '[RETURN_CODE]\\nLAST_WRITE=1\\nLAST_MESSAGE=\\n' > \"$(dirname \"$0\")/ZU7.ini\"\n"
                "kill -SEGV $$\n");
    ::testing::internal::CaptureStderr();
    const FirmwareUpdateOutcome outcome = RunFirmwareUpdate(&owner, "", "KB482_V1.ZU7", 0);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(outcome.started);
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.signal, SIGSEGV);
    EXPECT_EQ(FirmwareNotUpdatedText(outcome),
              "The firmware was not updated.\nThe firmware writer stopped unexpectedly.");
    // Searched for rather than compared, so other output on the error stream does not matter.
    EXPECT_NE(errors.find("HS730: the firmware writer stopped unexpectedly: signal 11 (SIGSEGV, Segmentation "
                          "fault)\n"),
              std::string::npos)
        << errors;
}

// The writer the user runs says what went wrong itself; only an end by a
// signal is HS730's to tell, once its window is back.
TEST_F(ExternalPrograms, AnInteractiveWriterThatASignalEndsIsReportedOverTheRestoredOwner) {
    FirmwareUpdateTexts texts;
    // SIGRTMIN is a run-time value in glibc, so the number is worked out here. Where it is 34, the
    // stub sends signal 37 and the message must name it SIGRTMIN+3.
    const std::string realTime = std::to_string(SIGRTMIN + 3);
    // Exit code 2 is listed beside 0 to show that a failing exit code alone brings neither a
    // message box nor an error line.
    const struct {
        std::string end;
        std::string errorLine; // what HS730 writes on its error output; none when empty
    } cases[] = {
        {"exit 0", ""},
        {"exit 2", ""},
        {"kill -ABRT $$", "HS730: the firmware writer stopped unexpectedly: signal 6 (SIGABRT, Aborted)\n"},
        {"kill -KILL $$", "HS730: the firmware writer stopped unexpectedly: signal 9 (SIGKILL, Killed)\n"},
        {"kill -" + realTime + " $$", "HS730: the firmware writer stopped unexpectedly: signal " + realTime +
                                          " (SIGRTMIN+3, Real-time signal 3)\n"},
    };
    ASSERT_EQ(std::size(cases), 5u);
    for (const auto& c : cases) {
        std::vector<MessageBoxRequest> shown;
        // Sampled inside the responder, since the state after the run could not tell whether the
        // owner came back before or after the box.
        std::atomic<bool> minimizedAtTheBox{false};
        SetMessageBoxResponder([&](const MessageBoxRequest& request) {
            minimizedAtTheBox = owner.minimized.load();
            shown.push_back(request);
            return IDOK;
        });
        InstallStub("ZU7", "0", c.end + "\n");
        ::testing::internal::CaptureStderr();
        StartFirmwareWriter(&owner);
        // The start returns at once, so the error output has to stay captured until the writer has
        // ended and its end has been reported.
        WaitForWriter();
        const std::string errors = ::testing::internal::GetCapturedStderr();
        // The responder refers to locals of this loop pass and must be removed before they go out
        // of scope.
        SetMessageBoxResponder({});
        EXPECT_FALSE(owner.minimized) << c.end;
        if (c.errorLine.empty()) {
            EXPECT_TRUE(shown.empty()) << c.end;
            EXPECT_EQ(errors, "") << c.end;
            continue;
        }
        // Stops the test before shown[0] is read, and makes the check of minimizedAtTheBox
        // meaningful: that flag starts as false and would also be false if no box had appeared.
        ASSERT_EQ(shown.size(), 1u) << c.end;
        EXPECT_EQ(shown[0].text, "The firmware was not updated.\nThe firmware writer stopped unexpectedly.");
        EXPECT_EQ(shown[0].style, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
        EXPECT_FALSE(minimizedAtTheBox) << c.end;
        EXPECT_NE(errors.find(c.errorLine), std::string::npos) << errors;
    }
}

// An empty name keeps its comma, so the places in the list do not shift. With 1 instead of 0 as
// the last parameter, "Font" is put in before HS730.
TEST_F(ExternalPrograms, ArgumentListsFontsAndEmptyNames) {
    EXPECT_EQ(FirmwareUpdateArgument("", "KB482_V1.ZU7", 0), "silent=KB482_V1.ZU7,,HS730");
    EXPECT_EQ(FirmwareUpdateArgument("B.ais", "", 1), "silent=,B.ais,Font,HS730");
}

TEST_F(ExternalPrograms, MissingWriterEndsTheRunWithoutAWord) {
    const FirmwareUpdateOutcome outcome = RunFirmwareUpdate(&owner, "", "KB482_V1.ZU7", 0);
    EXPECT_FALSE(outcome.started);
    EXPECT_FALSE(outcome.written);
    EXPECT_FALSE(IsFirmwareWriterRunning());
    EXPECT_EQ(owner.restoreCalls, 0);
    EXPECT_EQ(Ini("COM_PORT"), "7"); // the settings are written before every start
}

TEST_F(ExternalPrograms, InteractiveWriterRunsOnceAndMinimisesItsOwnerMeanwhile) {
    // The pause keeps the first writer alive while the next two calls are made.
    InstallStub("ZU7", "0.3");
    StartFirmwareWriter(&owner);
    StartFirmwareWriter(&owner); // ignored while the first runs
    // The unattended run is turned away too while the interactive writer is open. Had it started,
    // the log would hold a "silent=" line and the runs record a second "run".
    RunFirmwareUpdate(&owner, "", "X.ZU7", 0);
    EXPECT_TRUE(IsFirmwareWriterRunning());
    WaitForWriter();
    EXPECT_EQ(Runs("ZU7"), "run\n");
    EXPECT_EQ(Log("ZU7"), ""); // started without arguments
    EXPECT_EQ(owner.minimizeCalls, 1);
    EXPECT_EQ(owner.restoreCalls, 1);
    EXPECT_FALSE(owner.minimized);
}

TEST_F(ExternalPrograms, AnnouncementToolStartsWhenPresent) {
    EXPECT_FALSE(AnnouncementToolExists());
    StartAnnouncementTool(&owner); // missing: nothing happens
    InstallStub("Vellomir");
    EXPECT_TRUE(AnnouncementToolExists());
    StartAnnouncementTool(&owner);
    // The tool is started without waiting for it, so its record has to be polled for.
    WaitFor([&] { return !Runs("Vellomir").empty(); });
    EXPECT_EQ(Runs("Vellomir"), "run\n");
    EXPECT_EQ(owner.minimizeCalls, 0);
}

TEST_F(ExternalPrograms, AnnouncementToolAlreadyOpenIsLeftAlone) {
    InstallStub("Vellomir");
    std::filesystem::create_directory(dir.File("elsewhere"));
    // The running copy shares just the file name with the tool in the program folder. That must be
    // enough for the tool to count as open.
    std::filesystem::copy_file("/bin/sleep", dir.File("elsewhere/Vellomir"));
    // Open until the test ends it, however slowly the test goes on.
    ChildProcess open;
    // The sleep lasts as many whole seconds as the patience, so a patience of 15000 ms gives "15".
    // It ends by itself even if the test stops before the kill.
    ASSERT_TRUE(open.Start(dir.File("elsewhere/Vellomir"), {std::to_string(PatienceMs() / 1000)}));
    StartAnnouncementTool(&owner);
    ::kill(open.Pid(), SIGTERM);
    open.Wait();
    // A start that must not happen cannot be waited for, so a wrongly started stub gets 50 ms to
    // leave its record.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Runs("Vellomir"), "");
}

} // namespace
