// ZU7's start-up: the real program in a folder of its own for what only a
// separate process shows (one copy at a time, no window for an unattended
// run that cannot go ahead, the settings written back), the start-up in this
// process for what the dialog is given, and HS730's side of the hand-over.
#include "WriterFixture.h"

#include "platform/sys/processes/NamedMutex.h"
#include "platform/sys/processes/ProgramLock.h"
#include "platform/win/controls/CComboBox.h"
#include "share/program/ExternalPrograms.h"
#include "share/program/XmlProfile.h"
#include "tools/radiosim/link/RadioSimulator.h"
#include "tools/radiosim/radio/FirmwareOptions.h"
#include "writer/CZU4App.h"
#include "writer/link/Logging.h"
#include "writer/link/WriterHelpers.h"

#include "support/ChildRestrictions.h"
#include "support/FirmwareContainerFile.h"
#include "support/FirmwareUpdateTexts.h"
#include "support/NoLockPlaces.h"
#include "support/PtyPair.h"
#include "support/ScopedEnvironment.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

using namespace zu7;

constexpr const char* kWriteEndedLine = "The write ended with result ";

class StartupTest : public WriterFixture {
protected:
    void SetUp() override {
        WriterFixture::SetUp();
        std::filesystem::copy_file(ZU7_PROGRAM, dir.File("ZU7"));
        // COM 7 exists whatever this machine's ports are, so a dialog keeps it.
        dir.Write("Ports.ini", "[Ports]\r\nCOM7=" + cable.SlavePath() + "\r\n");
    }
    // Starts a copy of the program, with what it must do without.
    void StartProgram(QProcess& process, const QStringList& arguments) const {
        process.setProcessEnvironment(Environment());
        if (restriction)
            process.setChildProcessModifier(restriction);
        process.start(QString::fromStdString(program), arguments);
        EXPECT_TRUE(process.waitForStarted(PatienceMs()));
    }
    // Runs the program to its end; its exit code, or -1 when it had to be
    // stopped. errors: what it wrote on its error output.
    int RunProgram(const QStringList& arguments, std::string* errors = nullptr) const {
        QProcess process;
        StartProgram(process, arguments);
        const bool ended = process.waitForFinished(PatienceMs());
        if (!ended) {
            process.kill();
            process.waitForFinished();
        }
        if (errors)
            *errors = process.readAllStandardError().toStdString();
        return ended ? process.exitCode() : -1;
    }
    QProcessEnvironment Environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HS730_RUNTIME_DIR", QString::fromStdString(runtimeFolder));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }
    void AddFontFiles(bool all = true) {
        for (const char* name : kFontFileNames)
            if (all || std::string(name) != "KB863_Font2_01.t374")
                dir.Write(name, "");
    }
    std::string Log() const { return TempDir::Read(dir.File(kWriterLogFile)); }
    // Another copy of the program, as its locks show it.
    NamedMutex HeldLock(const char* name) { return NamedMutex(name, dir.File("run")); }
    // Whether a copy of the program holds the lock; a look that never takes
    // it, so a copy starting meanwhile is never kept out.
    bool LockIsHeld(const char* name) const { return NamedMutex::IsHeld(name, dir.File("run")); }

    PtyPair cable;
    std::string program = dir.File("ZU7");
    std::string runtimeFolder = dir.File("run");
    std::function<void()> restriction; // run in each copy before the program starts
};

TEST_F(StartupTest, UnattendedStartsThatCannotGoAheadShowNoWindowAndKeepTheSettings) {
    const struct {
        const char* argument;
        bool fonts, allFonts;
        bool runs;             // the dialog opened and the silent write ran
        const char* container; // CURRENT_FILE_ZU7 afterwards
    } cases[] = {
        {"silent=A.ZU7,B.ais,Font,HS730", true, true, true, "/A.ZU7"},
        {"silent=A.ZU7,B.ais,Font,HS730", true, false, false, ""},
        {"silent=A.ZU7,MISSING.ais,HS730", false, false, false, ""},
        {"Silent=a.zu7", false, false, true, "/A.ZU7"}, // names are found whatever their case
        {"silent=A.ZU7,LANG_CHN", false, false, true, "/A.ZU7"},
    };
    // No radio: a write that needs one ends when the port cannot be set up.
    dir.Write("Ports.ini", "[Ports]\r\nCOM7=/dev/null\r\n");
    for (const auto& c : cases) {
        for (const char* name : kFontFileNames)
            std::filesystem::remove(dir.File(name));
        if (c.fonts)
            AddFontFiles(c.allFonts);
        dir.Write("A.ZU7", "");
        dir.Write("B.AIS", "");
        dir.Write(kWriterLogFile, "");
        dir.Write("ZU7.ini",
                  "[Initialize]\r\nLOGLEVEL=1\r\nCOM_PORT=7\r\nBAUDRATE=9600\r\nCURRENT_FILE_ZU7=\r\n");
        EXPECT_EQ(RunProgram({c.argument}), 0) << c.argument;
        EXPECT_EQ(Log().find(kWriteEndedLine) != std::string::npos, c.runs) << c.argument;
        EXPECT_EQ(Ini("CURRENT_FILE_ZU7"), c.runs ? dir.Path() + c.container : std::string()) << c.argument;
        EXPECT_EQ(Ini("CURRENT_DIR_ZU7"), "") << c.argument; // the settings were written back
        EXPECT_EQ(Ini("COM_PORT"), "7") << c.argument;
        // Only the dialog offers the baud rates: 9600 falls back to 115200 when it opened.
        EXPECT_EQ(Ini("BAUDRATE"), c.runs ? "115200" : "9600") << c.argument;
        EXPECT_EQ(Ini("LAST_RESULT", "RETURN_CODE"), c.runs ? "0" : "<none>") << c.argument;
        // A start that cannot go ahead says why to the program that asked.
        EXPECT_EQ(Ini("LAST_WRITE", "RETURN_CODE"), "0") << c.argument;
        if (!c.runs) {
            EXPECT_EQ(Ini("LAST_MESSAGE", "RETURN_CODE"), "The file cannot be opened.") << c.argument;
        }
    }
}

TEST_F(StartupTest, OneCopyAtATimeAndOneUnattendedBesideIt) {
    dir.Write("A.ZU7", "");
    const std::string settings = "[Initialize]\r\nLOGLEVEL=1\r\nCOM_PORT=3\r\n";
    dir.Write("Ports.ini", "[Ports]\r\nCOM3=/dev/null\r\n");
    dir.Write("ZU7.ini", settings);
    {
        NamedMutex interactive = HeldLock("ZU7_MUTEX_STRING");
        std::string errors;
        EXPECT_EQ(RunProgram({}, &errors), 0); // ends at once, saying why on the error output only
        EXPECT_EQ(Occurrences(errors, "ZU7 is already running.\n"), 1) << errors;
        EXPECT_EQ(TempDir::Read(dir.File("ZU7.ini")), settings);
        EXPECT_EQ(RunProgram({"silent=A.ZU7"}), 0); // runs beside it
        EXPECT_NE(Log().find(kWriteEndedLine), std::string::npos);
        EXPECT_EQ(Ini("CURRENT_FILE_ZU7"), dir.File("A.ZU7"));
        dir.Write("ZU7.ini", settings);
        NamedMutex unattended = HeldLock("ZU7_MUTEX_STRING_SILENT");
        EXPECT_EQ(RunProgram({"silent=A.ZU7"}, &errors), 0); // not beside another unattended one
        EXPECT_EQ(Occurrences(errors, "ZU7 is already running.\n"), 1) << errors;
        EXPECT_EQ(TempDir::Read(dir.File("ZU7.ini")), settings);
    }
    // A real interactive copy keeps a second one out for as long as it
    // runs, stopped (SIGSTOP) or not.
    QProcess first;
    StartProgram(first, {});
    EXPECT_TRUE(UserInput::WaitUntil([&] { return LockIsHeld("ZU7_MUTEX_STRING"); }));
    EXPECT_EQ(RunProgram({}), 0);
    EXPECT_EQ(TempDir::Read(dir.File("ZU7.ini")), settings);
    ::kill(static_cast<pid_t>(first.processId()), SIGSTOP);
    std::string errors;
    EXPECT_EQ(RunProgram({}, &errors), 0);
    EXPECT_EQ(Occurrences(errors, "ZU7 is already running.\n"), 1) << errors;
    EXPECT_EQ(TempDir::Read(dir.File("ZU7.ini")), settings);
    ::kill(static_cast<pid_t>(first.processId()), SIGCONT);
    first.kill();
    first.waitForFinished();
    EXPECT_FALSE(LockIsHeld("ZU7_MUTEX_STRING")); // its death freed the name
}

// A first place that takes no lock file (the folder, or a stale lock file in
// it, may not be written) passes the lock on to the next place, so a second
// interactive copy ends at once, and so does one that starts once the first
// place takes the lock again. The copies give up what lets root write
// whatever the permission bits say.
TEST_F(StartupTest, OneCopyAtATimeWhereTheFirstPlaceTakesNoLock) {
    const std::string lock = "ZU7_MUTEX_STRING";
    const std::string nextPlace = dir.File("next");
    restriction = [] { GiveUpFileAccessOverride(); };
    const std::string settings = "[Initialize]\r\nLOGLEVEL=1\r\nCOM_PORT=7\r\n";
    dir.Write("ZU7.ini", settings);
    const struct {
        const char* what;
        const char* folder;
        mode_t mode;
        bool staleLock;
    } cases[] = {
        {"a folder of mode 0500", "run-0500", 0500, false},
        {"a stale lock file of mode 0400", "run-stale", 0700, true},
    };
    ASSERT_EQ(std::size(cases), 2u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string firstPlace = dir.File(c.folder);
        const std::string staleLock = firstPlace + "/" + lock + ".lock";
        runtimeFolder = firstPlace + ":" + nextPlace;
        std::filesystem::create_directory(firstPlace);
        if (c.staleLock)
            ::chmod(dir.Write(std::string(c.folder) + "/" + lock + ".lock", "").c_str(), 0400);
        ::chmod(firstPlace.c_str(), c.mode);
        QProcess first;
        StartProgram(first, {});
        EXPECT_TRUE(UserInput::WaitUntil(
            [&] { return ProgramLock::IsHeld(lock, ProgramLock::HandOver::None, {nextPlace}); }));
        EXPECT_EQ(RunProgram({}), 0); // ends at once
        EXPECT_EQ(TempDir::Read(dir.File("ZU7.ini")), settings);
        ::chmod(firstPlace.c_str(), 0700);
        if (c.staleLock)
            ::chmod(staleLock.c_str(), 0600);
        EXPECT_EQ(RunProgram({}), 0); // the first place serves again: still ends at once
        EXPECT_EQ(TempDir::Read(dir.File("ZU7.ini")), settings);
        first.kill();
        first.waitForFinished();
    }
}

// Where the system refuses the lock (a kernel without these locks answers
// EINVAL, a full lock table ENOLCK), nothing says that another copy runs:
// the writer goes ahead, says that another copy may run, and a start that
// cannot tells the caller why.
TEST_F(StartupTest, ARefusedLockLeavesTheWriterRunning) {
    for (const int error : {EINVAL, ENOLCK}) {
        SCOPED_TRACE(std::strerror(error));
        restriction = [error] {
            if (!RefuseFileDescriptionLocks(error))
                ::_exit(126);
        };
        dir.Write("ZU7.ini", "[Initialize]\r\nCOM_PORT=7\r\n");
        std::string errors;
        EXPECT_EQ(RunProgram({"silent=MISSING.ZU7,HS730"}, &errors), 0);
        EXPECT_EQ(Occurrences(errors, "ZU7 could not take its single-copy lock in " + runtimeFolder +
                                          ", so another copy of ZU7 may be running.\n"),
                  1)
            << errors;
        EXPECT_EQ(Ini("LAST_WRITE", "RETURN_CODE"), "0");
        EXPECT_EQ(Ini("LAST_MESSAGE", "RETURN_CODE"), "The file cannot be opened.");
    }
}

TEST_F(StartupTest, FoldersAreWrittenBackForFourKindsOnly) {
    const std::string elsewhere = dir.File("boot images");
    dir.Write("ZU7.ini", "[Initialize]\r\nCURRENT_DIR_ZU7=" + dir.Path() +
                             "\r\nCURRENT_DIR_BOOT=" + elsewhere + "\r\nCURRENT_DIR_FONT=" + dir.Path() +
                             "/fonts\r\nCURRENT_FILE_BOOT=B.ais\r\n");
    dir.Write("A.ZU7", "");
    EXPECT_EQ(RunProgram({"silent=A.ZU7"}), 0);
    EXPECT_EQ(Ini("CURRENT_DIR_ZU7"), "");         // the program folder is written as empty
    EXPECT_EQ(Ini("CURRENT_DIR_FONT"), "");        // a folder that is gone falls back to it
    EXPECT_EQ(Ini("CURRENT_DIR_BOOT"), elsewhere); // read, never rewritten
    EXPECT_EQ(Ini("CURRENT_FILE_BOOT"), "B.ais");
    EXPECT_EQ(Ini("CURRENT_DIR_DISP"), "");
    EXPECT_EQ(Ini("CURRENT_DIR_CPU"), "<none>");
}

TEST_F(StartupTest, TheProgramFileCarriesTheVersionItsTitleShows) {
    EXPECT_EQ(GetFileVersionText(dir.Path(), "ZU7.exe"), "Ver.1.00");
}

class StartupInProcessTest : public WriterFixture {
protected:
    void SetUp() override {
        WriterFixture::SetUp();
        app.m_pszExeName = GetModuleBaseName(); // the application object was made before the override
        app.m_instanceFolder = dir.File("run");
    }
    BOOL Start(const std::vector<std::string>& arguments) {
        app.SetCommandLine(arguments);
        return app.InitInstance();
    }
    CZU4App app;
};

TEST_F(StartupInProcessTest, AnUnattendedStartHandsTheDialogItsFiles) {
    dir.Write("A.ZU7", "[CPU Data]\n:021222000030\n"); // a container needs an image to be written
    dir.Write("B.AIS", "");
    for (const char* name : kFontFileNames)
        dir.Write(name, "");
    // No port can be set up: the write ends at once, and the program with it.
    dir.Write("Ports.ini", "[Ports]\nCOM1=/dev/null\n");
    bool handed = false;
    modal.Expect(CZU4Dlg::IDD, [](CDialog&) {}); // hidden; it ends with the write
    modal.Expect(185, [&](CDialog& progress) {
        handed = true;
        auto& dialog = *static_cast<CZU4Dlg*>(app.m_pMainWnd);
        EXPECT_TRUE(progress.IsWindowVisible());
        EXPECT_EQ(dialog.m_runMode, kRunSilent);
        EXPECT_FALSE(dialog.IsWindowVisible());
        EXPECT_EQ(dialog.GetPageFile(kFirmwarePage), dir.File("A.ZU7"));
        EXPECT_EQ(dialog.GetPageFile(kBootPage), dir.File("B.AIS"));
        EXPECT_EQ(dialog.m_callerName, "HS730");
        EXPECT_EQ(dialog.m_fontFlag, 1);
        EXPECT_EQ(dialog.m_chineseFlag, 0);
        EXPECT_EQ(dialog.m_radioVariant.load(), 0);
        EXPECT_EQ(dialog.GetProp("ZU7"), &dialog); // HS730's progress window finds the writer by it
    });
    EXPECT_FALSE(Start({"silent=A.ZU7,B.ais,Font,HS730"}));
    EXPECT_TRUE(handed);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

TEST_F(StartupInProcessTest, TheWriterShowsThePortAndRateHS730WroteAndKeepsTheChoiceOnClose) {
    PtyPair cable;
    dir.Write("Ports.ini", "[Ports]\r\nCOM7=" + cable.SlavePath() + "\r\n");
    SetProfilePath(dir.File("HS730.xml"));
    WriteProfileInt("Configure", "ComPort", 7);
    WriteProfileInt("Configure", "BaudRate", 230400);
    WriteFirmwareWriterSettings();
    SetProfilePath("");
    dir.Write("A.zu7", "KPR-480\nV1\n0\n\n\n\n\n\n\n");
    modal.Expect(CZU4Dlg::IDD, [&](CDialog& shown) {
        EXPECT_EQ(shown.GetWindowText(), "ZU7 "); // no version marker in this test program
        EXPECT_EQ(shown.GetDlgItem(CZU4Dlg::kComPortCombo)->GetWindowText(), "COM7");
        EXPECT_EQ(shown.GetDlgItem(CZU4Dlg::kBaudRateCombo)->GetWindowText(), "230400 bps");
        UserInput::Click(shown.GetDlgItem(CZU4Dlg::kCloseButton));
    });
    EXPECT_FALSE(Start({}));
    EXPECT_EQ(Ini("CURRENT_FILE_ZU7"), "A.zu7");
    EXPECT_EQ(Ini("BAUDRATE"), "230400");
    EXPECT_EQ(Ini("COM_PORT"), "7");
    EXPECT_EQ(Ini("LAST_RESULT", "RETURN_CODE"), "0");
}

// The window shows the machine's first port when the settings' port is not
// among the machine's; opening and closing it keeps the settings' port.
TEST_F(StartupInProcessTest, OpeningTheWindowKeepsThePortOfTheSettings) {
    PtyPair cable;
    dir.Write("Ports.ini",
              "[Ports]\r\nCOM1=" + cable.SlavePath() + "\r\nCOM4=" + dir.File("gone/ttyUSB0") + "\r\n");
    dir.Write("ZU7.ini", "[Initialize]\r\nCOM_PORT=4\r\n");
    modal.Expect(CZU4Dlg::IDD, [&](CDialog& shown) {
        EXPECT_EQ(shown.GetDlgItem(CZU4Dlg::kComPortCombo)->GetWindowText(), "COM1");
        UserInput::Click(shown.GetDlgItem(CZU4Dlg::kCloseButton));
    });
    EXPECT_FALSE(Start({}));
    EXPECT_EQ(Ini("COM_PORT"), "4");
}

// Where no place takes the lock, the writer runs, since nothing tells it
// that another copy does, and says once, in its log and on the error
// output, that another copy may be running. Without a socket it takes its
// lock where only the socket's path would be too long.
class NoLockPlaceTest : public StartupInProcessTest, public ::testing::WithParamInterface<NoLockPlaces> {};

TEST_P(NoLockPlaceTest, TheWriterRunsAndSaysAnotherCopyMayRun) {
    if (!GetParam().CanMake())
        GTEST_SKIP() << "only root makes a folder of another user's";
    TempDir places;
    ScopedEnvironment environment;
    const std::string list = GetParam().Make(places);
    environment.Set("HS730_RUNTIME_DIR", list.c_str());
    app.m_instanceFolder.clear();
    dir.Write("ZU7.ini", "[Initialize]\r\nLOGLEVEL=1\r\n");
    bool ran = false;
    modal.Expect(CZU4Dlg::IDD, [&](CDialog& shown) {
        ran = true;
        UserInput::Click(shown.GetDlgItem(CZU4Dlg::kCloseButton));
    });

    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(Start({}));
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(ran);
    const bool placeServes = GetParam().next == NoLockPlaces::Next::LongSocketPath;
    const std::string warning = NoLockPlaces::Warning("ZU7", list);
    EXPECT_EQ(Occurrences(errors, warning + "\n"), placeServes ? 0 : 1) << errors;
    const std::string log = TempDir::Read(dir.File(kWriterLogFile));
    EXPECT_EQ(Occurrences(log, warning), placeServes ? 0 : 1) << log;
}

INSTANTIATE_TEST_SUITE_P(Places, NoLockPlaceTest, ::testing::ValuesIn(kNoLockPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

// HS730 starts the writer from Radio > Firmware Update and after a Download.
class HandOverTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        SetModulePathOverride(dir.File("HS730"));
        SetProfilePath(dir.File("HS730.xml"));
        WriteProfileInt("Configure", "ComPort", 4);
        // HS730 hands the writer its own environment.
        const char* runtime = std::getenv("HS730_RUNTIME_DIR");
        m_savedRuntime = runtime ? std::optional<std::string>(runtime) : std::nullopt;
        ::setenv("HS730_RUNTIME_DIR", dir.File("run").c_str(), 1);
    }
    void TearDown() override {
        if (m_savedRuntime)
            ::setenv("HS730_RUNTIME_DIR", m_savedRuntime->c_str(), 1);
        else
            ::unsetenv("HS730_RUNTIME_DIR");
        SetProfilePath("");
        StartupTest::TearDown();
    }
    class Owner : public ProgramOwnerWindow {
    public:
        void Minimize() override { minimized = true; }
        bool IsMinimized() const override { return minimized; }
        void Restore() override {
            minimized = false;
            restored = true;
        }
        std::atomic<bool> minimized{false}, restored{false};
    };
    // The writer HS730 started, found by its program file among our children.
    pid_t WriterProcess() const {
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            std::error_code ec;
            const auto exe = std::filesystem::read_symlink(entry.path() / "exe", ec);
            if (!ec && exe == dir.File("ZU7"))
                return static_cast<pid_t>(std::stoi(entry.path().filename().string()));
        }
        return 0;
    }
    Owner owner;

private:
    std::optional<std::string> m_savedRuntime;
};

// The writer stopped by a signal here updated nothing, and HS730 says so.
TEST_F(HandOverTest, FirmwareUpdateMinimisesHS730UntilTheWriterEnds) {
    FirmwareUpdateTexts texts;
    messageBoxes.Answer(IDOK);
    StartFirmwareWriter(&owner);
    EXPECT_TRUE(UserInput::WaitUntil([&] { return owner.minimized.load(); }));
    pid_t writer = 0;
    ASSERT_TRUE(UserInput::WaitUntil([&] { return (writer = WriterProcess()) != 0; }));
    EXPECT_TRUE(UserInput::WaitUntil([&] { return LockIsHeld("ZU7_MUTEX_STRING"); }));
    ::kill(writer, SIGTERM);
    EXPECT_TRUE(UserInput::WaitUntil([&] { return owner.restored.load() && !IsFirmwareWriterRunning(); }));
    EXPECT_EQ(Ini("COM_PORT"), "4");
    EXPECT_EQ(messageBoxes.Last().text,
              "The firmware was not updated.\nThe firmware writer stopped unexpectedly.");
}

TEST_F(HandOverTest, AnUnattendedRunWithMissingFilesEndsAndHS730CarriesOn) {
    // Returns when ZU7 has ended, with its reason.
    const FirmwareUpdateOutcome outcome =
        RunFirmwareUpdate(&owner, "KB482_BOOT_V0200.ais", "KPR-480_V0102.ZU7", 0);
    EXPECT_FALSE(IsFirmwareWriterRunning());
    EXPECT_TRUE(outcome.started);
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.reason, "The file cannot be opened.");
    EXPECT_EQ(Ini("CURRENT_DIR_ZU7"), ""); // written back by the writer
    EXPECT_EQ(Ini("COM_PORT"), "4");
}

// The openings of a path from now on, as the kernel tells them: an opening
// counts however briefly a program holds the path and however busy the
// machine is, where a look at a program's descriptors sees only what it
// holds at that moment.
class Openings {
public:
    explicit Openings(const std::string& path) : m_watch(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(::inotify_add_watch(m_watch, path.c_str(), IN_OPEN), 0) << path;
    }
    ~Openings() { ::close(m_watch); }
    Openings(const Openings&) = delete;
    Openings& operator=(const Openings&) = delete;

    int Count() {
        alignas(inotify_event) char buffer[4096];
        ssize_t count = 0;
        while ((count = ::read(m_watch, buffer, sizeof buffer)) > 0)
            for (ssize_t at = 0; at < count; ++m_count)
                at += static_cast<ssize_t>(sizeof(inotify_event) +
                                           reinterpret_cast<const inotify_event*>(buffer + at)->len);
        return m_count;
    }

private:
    int m_watch;
    int m_count = 0;
};

// A radio that switches on soon after the writer, at each opening of the
// port, listens for it: the writer runs on the system clock here.
std::unique_ptr<RadioSimulator> StartRadio(const char* fault) {
    SimulatorOptions options;
    options.powerOnAfterMs = 150;
    options.powerOnWhenListened = true;
    std::string error;
    if (fault) {
        FaultRule rule;
        EXPECT_TRUE(FaultRule::Parse(fault, rule, error)) << error;
        options.faults.push_back(rule);
    }
    SimulatedRadio radio;
    FirmwareOptions firmware;
    EXPECT_TRUE(firmware.Set("--versions", "01.00/01.00/01.00", error)) << error;
    firmware.ApplyTo(radio);
    auto simulator = std::make_unique<RadioSimulator>(std::move(radio), options);
    EXPECT_TRUE(simulator->Start(error)) << error;
    return simulator;
}

// HS730 learns in one line why an unattended run wrote nothing. A run whose
// port (HS730's, 4) cannot be opened opens no other, not even the first
// port of the machine's list where a radio waits: it ends at once, and the
// writer keeps HS730's port. A radio that refuses the flash is told apart
// from no port at all.
TEST_F(HandOverTest, AnUnattendedRunWritesThroughItsOwnPortOnly) {
    const struct {
        const char* name;
        bool portGone;
        const char* fault;
        const char* result;
        const char* reason;
    } cases[] = {
        {"its port is gone", true, nullptr, "222", "Error : 01 Comm Port Open Error"},
        {"the radio refuses the flash", false, "nak:cmd=F0", "226",
         "Error : 05 Timeout Error 1. Retry to write the firmware."},
    };
    ASSERT_EQ(std::size(cases), 2u);
    using namespace firmware_test;
    WriteContainerFile(dir.File("KPR-480_V0102.ZU7"), Image(3000, Version(1, 2)), {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<RadioSimulator> radio = StartRadio(c.fault);
        const std::string radioPort = radio->PortPath();
        dir.Write("Ports.ini", c.portGone ? "[Ports]\r\nCOM1=" + radioPort +
                                                "\r\nCOM4=" + dir.File("gone/ttyUSB0") + "\r\n"
                                          : "[Ports]\r\nCOM4=" + radioPort + "\r\n");
        dir.Write("ZU7.ini", "[Initialize]\r\nLOGLEVEL=1\r\n");
        dir.Write(kWriterLogFile, "");
        Openings openings(radioPort);
        const FirmwareUpdateOutcome outcome = RunFirmwareUpdate(&owner, "", "KPR-480_V0102.ZU7", 0);
        EXPECT_TRUE(outcome.started);
        EXPECT_FALSE(outcome.written);
        EXPECT_EQ(outcome.reason, c.reason);
        EXPECT_NE(Log().find(kWriteEndedLine + std::string(c.result) + "."), std::string::npos) << Log();
        EXPECT_EQ(Ini("COM_PORT"), "4");
        EXPECT_EQ(openings.Count() > 0, !c.portGone);
        radio->Stop(); // the log is whole once the radio has stopped
        EXPECT_EQ(radio->Requests().empty(), c.portGone);
    }
}

} // namespace
