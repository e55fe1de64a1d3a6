/*
 * Carries a display test from a fresh screen through the programs it starts to the final check for
 * crashes. SetUp brings up the server and fills a temporary program folder, and the Start methods
 * run programs there with their output kept in files. A step then sends input through m_input and
 * watches the effect through m_x, by window titles, focus or pictures. Input waits until the
 * focused window is idle, and most waits end in WaitFor, which throws with a list of the windows
 * on the screen. TearDown stops the programs, reads their error output and takes the connection
 * down before the server.
 */
#include "display/support/DisplayTest.h"

#include "display/support/FaultReport.h"
#include "display/support/ScreenImage.h"
#include "display/support/Waiting.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// SetUp copies these beside the program; StartReadyToWrite also gives the second one to radiosim
// as its image.
const char* const kDefaultFiles[] = {"default_kpr480v.h730", "default_kpr480ua.h730",
                                     "default_kpr480ud.h730"};

// A screen that keeps changing (a progress bar) is saved as it is after this long.
constexpr int kSettleTimeoutMs = 2000;

// A text caret: a change of no more than this many pixels across and down
// is its blink.
constexpr int kCaretWidth = 2;
constexpr int kCaretHeight = 40;
// A selection's owner answers within this long, or there is none yet.
constexpr int kSelectionRoundMs = 2000;

// One side over its limit is enough: a change of 2 x 18 pixels passes for a blink, one of 3 x 1
// does not.
bool ChangedBeyondACaret(const QImage& before, const QImage& now) {
    const QRect changed = ScreenImage::ChangedArea(before, now);
    return changed.width() > kCaretWidth || changed.height() > kCaretHeight;
}

// As much of a program's error output as a crash shows.
constexpr std::size_t kShownOutput = 12000;

// Keeps the end, where a crash leaves its last words: of 12500 bytes the first 500 give way to
// "...".
std::string Tail(const std::string& text) {
    return text.size() <= kShownOutput ? text : "..." + text.substr(text.size() - kShownOutput);
}

// 7 becomes "07" and 12 stays "12", so up to 99 pictures sort by name in the order they were
// taken.
std::string TwoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

void DisplayTest::SetUp() {
    ASSERT_FALSE(folder.Path().empty()) << "no temporary folder";
    // Pictures of an earlier run go first, so what the folder holds afterwards comes from this
    // run.
    fs::remove_all(ShotFolder());
    fs::create_directories(ShotFolder());
    StartScreen(ScreenSize());

    // This also creates the program folder above "run", which the copies below need.
    fs::create_directories(ProgramFile("run"));
    ::chmod(ProgramFile("run").c_str(), 0700);
    fs::copy_file(HS730_PROGRAM, ProgramFile("HS730"));
    for (const char* name : kDefaultFiles)
        fs::copy_file(fs::path(HS_DEFAULT_FILES_DIR) / name, ProgramFile(name));
}

// Can be called again for another screen size. The menu driver is built on the input and the
// connection, and the input on the connection, so they are dropped in that order before their
// server is replaced. The assignment destroys an earlier server, and with it its processes, before
// the new one starts.
void DisplayTest::StartScreen(QSize size) {
    m_menus.reset();
    m_input.reset();
    m_x.reset();
    m_server = std::make_unique<DisplayServer>(folder.Path(), size.width(), size.height());
    std::string error;
    // Never skipped: a machine that cannot run these tests must say so.
    ASSERT_TRUE(m_server->Start(error)) << error;
    m_x = std::make_unique<XDisplay>(m_server->Name());
    ASSERT_TRUE(m_x->IsOpen()) << "cannot connect to the X server on " << m_server->Name();
    m_input = std::make_unique<XInput>(*m_x);
    ASSERT_TRUE(m_input->IsAvailable()) << "the X server on " << m_server->Name() << " takes no test input";
    m_menus = std::make_unique<MenuDriver>(*m_x, *m_input);
}

void DisplayTest::TearDown() {
    // The picture comes before anything is stopped, while the windows that explain the failure are
    // still on the screen.
    if (HasFailure() && m_x && m_x->IsOpen())
        ScreenImage::SavePng(ScreenImage::Grab(*m_x), ShotFolder() + "/failed.png");
    const struct {
        TestProcess& program;
        const char* name;
        std::string errors;
    } programs[] = {{m_hs730, "HS730", ErrorFile("hs730")},
                    {m_zu7, "ZU7", ErrorFile("zu7")},
                    {m_radioSim, "radiosim", folder.File("radiosim.log")}};
    // Each program is stopped before its error output is read, so the output is complete. The
    // failures added here do not end the function, so the remaining programs are stopped and
    // checked too.
    for (const auto& [program, name, errors] : programs) {
        program.Stop();
        ExpectNoCrash(program, name, errors);
    }
    // Runs after the loop so that it also sees what the programs wrote while ending.
    ExpectNoFaultReports();
    m_menus.reset();
    m_input.reset();
    m_x.reset();
    m_server.reset();
}

// Gives a folder per test, named "Suite.Test". It needs a running test: outside one,
// current_test_info returns null.
std::string DisplayTest::ShotFolder() const {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(HS_DISPLAY_SHOTS_DIR) + "/" + test->test_suite_name() + "." + test->name();
}

// An empty name gives the program folder itself, which ProgramOptions uses as working folder and
// HOME.
std::string DisplayTest::ProgramFile(const std::string& name) const {
    return folder.File("hs730/" + name);
}

std::string DisplayTest::ReadFile(const std::string& path) {
    return TempDir::Read(path);
}

// Needs a started server for its name. The name given here separates the output files; the program
// folder, configuration and runtime folder are the same for every copy, so copies meet each
// other's lock.
TestProcess::Options DisplayTest::ProgramOptions(const std::string& name) const {
    TestProcess::Options options;
    // Its settings files stay in its own folder; the single-copy lock in its own runtime folder.
    options.environment = {"DISPLAY=" + m_server->Name(), "QT_QPA_PLATFORM=xcb",
                           "HS730_RUNTIME_DIR=" + ProgramFile("run"),
                           "XDG_CONFIG_HOME=" + ProgramFile("config"), "HOME=" + ProgramFile("")};
    options.folder = ProgramFile("");
    options.outputFile = folder.File(name + ".out");
    options.errorFile = ErrorFile(name);
    return options;
}

std::string DisplayTest::ErrorFile(const std::string& program) const {
    return folder.File(program + ".err");
}

void DisplayTest::ExpectNoCrash(const TestProcess& program, const std::string& name,
                                const std::string& errors) {
    // Zero means that no crash signal ended the program.
    if (const int signal = program.CrashSignal())
        ADD_FAILURE() << name << " ended by signal " << signal << " (" << ::strsignal(signal)
                      << "); its error output:\n"
                      << Tail(ReadFile(errors));
}

void DisplayTest::ExpectNoFaultReports() {
    const struct {
        const char* name;
        std::string errors;
    } outputs[] = {
        {"HS730", ErrorFile("hs730")}, {"ZU7", ErrorFile("zu7")}, {"radiosim", folder.File("radiosim.log")}};
    for (const auto& [name, errors] : outputs) {
        // Each fault fails the test once, at the first check that sees it.
        const std::string output = ReadFile(errors);
        // Remembers per file how much has been looked at, starting at 0. After a check at 500
        // bytes, the next one at 800 bytes looks at the last 300. Should the file be shorter than
        // the remembered size, min gives an empty piece where substr would otherwise throw.
        std::size_t& checked = m_checkedErrors[errors];
        const std::string report = FaultReport(output.substr(std::min(checked, output.size())));
        checked = output.size();
        if (!report.empty())
            ADD_FAILURE() << "the error output of " << name << " reports a fault:\n" << report;
    }
}

void DisplayTest::StartHs730(const std::vector<std::string>& arguments) {
    // A copy that ended by itself makes room for the next start.
    if (!m_hs730.IsRunning()) {
        m_hs730.Stop();
        // Checked now because m_hs730 is about to stand for the next copy, and TearDown asks it
        // only about the last one.
        ExpectNoCrash(m_hs730, "HS730", ErrorFile("hs730"));
    }
    if (!m_hs730.Start(ProgramFile("HS730"), arguments, ProgramOptions("hs730")))
        throw std::runtime_error("HS730 could not be started");
}

// The caller owns the copy and has to stop and check it: TearDown looks neither at it nor at the
// error file whose path is returned. An empty display keeps the test's own screen, "offscreen"
// changes the Qt platform instead, and any other value is taken as a display name. The
// replacements match whole entries, so they depend on the exact strings that ProgramOptions
// writes.
std::string DisplayTest::StartAnotherHs730(TestProcess& copy, const std::vector<std::string>& arguments,
                                           const std::string& display) {
    // The first extra copy writes to hs730-1.err, the second to hs730-2.err, so their output does
    // not mix.
    const std::string name = "hs730-" + std::to_string(++m_otherCopies);
    TestProcess::Options options = ProgramOptions(name);
    if (display == "offscreen")
        std::replace(options.environment.begin(), options.environment.end(),
                     std::string("QT_QPA_PLATFORM=xcb"), std::string("QT_QPA_PLATFORM=offscreen"));
    else if (!display.empty())
        std::replace(options.environment.begin(), options.environment.end(), "DISPLAY=" + m_server->Name(),
                     "DISPLAY=" + display);
    if (!copy.Start(ProgramFile("HS730"), arguments, options))
        throw std::runtime_error("another HS730 could not be started");
    return options.errorFile;
}

void DisplayTest::StartZu7(const std::vector<std::string>& arguments) {
    // A second start in the same test finds the copy in place; copy_file would throw on an
    // existing target.
    if (!fs::exists(ProgramFile("ZU7")))
        fs::copy_file(ZU7_PROGRAM, ProgramFile("ZU7"));
    if (!m_zu7.Start(ProgramFile("ZU7"), arguments, ProgramOptions("zu7")))
        throw std::runtime_error("ZU7 could not be started");
}

std::string DisplayTest::StartRadioSim(const std::vector<std::string>& arguments) {
    TestProcess::Options options;
    options.folder = folder.Path();
    options.outputFile = folder.File("radiosim.out");
    options.errorFile = folder.File("radiosim.log");
    // The output file gathers the output of every radiosim a test starts:
    // an earlier one's path names a pseudo-terminal that is gone, or that
    // another program has been given since.
    const std::size_t earlier = ReadFile(options.outputFile).size();
    if (!m_radioSim.Start(RADIOSIM_PROGRAM, arguments, options))
        throw std::runtime_error("radiosim could not be started");
    // Its first line is the path of its pseudo-terminal.
    std::string path;
    // Also ends when radiosim dies, so a bad argument is reported at once with its log and not
    // after the full wait. The path is taken only once its newline is there, since a read may
    // catch half a line.
    WaitFor(
        [&] {
            const std::string out = ReadFile(options.outputFile).substr(earlier);
            if (out.find('\n') != std::string::npos)
                path = out.substr(0, out.find('\n'));
            return !path.empty() || !m_radioSim.IsRunning();
        },
        "radiosim's pseudo-terminal");
    if (path.empty())
        throw std::runtime_error("radiosim ended at once: " + RadioSimLog());
    return path;
}

// Unlike the stop in TearDown, which ignores the exit status, this one demands a status of 0.
void DisplayTest::StopRadioSim() {
    if (m_radioSim.Stop() != 0)
        throw std::runtime_error("radiosim did not end cleanly: " + RadioSimLog());
}

// WritePorts(1, "/dev/pts/4") writes the line COM1=/dev/pts/4 under [Ports]. StartReadyToWrite
// does this before it starts the program.
void DisplayTest::WritePorts(int com, const std::string& device) {
    folder.Write("hs730/Ports.ini", "[Ports]\nCOM" + std::to_string(com) + "=" + device + "\n");
}

std::string DisplayTest::RadioSimLog() const {
    return ReadFile(folder.File("radiosim.log"));
}

void DisplayTest::ClickBesideInformationStrip(XWindowId main) {
    // The group information pane keeps its width at the right edge (275
    // pixels unless the profile says otherwise); the strip's own texts stand
    // at its left.
    constexpr int kGroupInformationWidth = 275;
    // For a window at x = 0 that is 1000 pixels wide, right() is 999 and the click lands at 999 -
    // 275 - 40 = 684, 40 pixels left of the pane.
    const QRect area = Area(main);
    Click(QPoint(area.right() - kGroupInformationWidth - 40, area.top() + 100));
    WaitUntilIdle();
}

// A crash within the time gives false just as a program that keeps running does; Hs730Runs tells
// the two apart.
bool DisplayTest::Hs730Ends(int timeoutMs) {
    return m_hs730.WaitForExit(timeoutMs).has_value() && m_hs730.CrashSignal() == 0;
}

bool DisplayTest::Hs730Runs() {
    return m_hs730.IsRunning();
}

// For steps the test cannot go on without. The text in what completes "in vain for", and the
// seconds are rounded down, so 2500 ms reads as 2 s. Eventually is the form that returns false
// instead.
void DisplayTest::WaitFor(const std::function<bool()>& condition, const std::string& what, int timeoutMs) {
    if (!WaitUntil(condition, timeoutMs))
        throw std::runtime_error("waited " + std::to_string(timeoutMs / 1000) + " s in vain for " + what +
                                 "; windows on the screen:" + m_x->DescribeWindows());
}

bool DisplayTest::Eventually(const std::function<bool()>& condition, int timeoutMs) {
    return WaitUntil(condition, timeoutMs);
}

// Reads until two readings in a row agree, with the programs idle in between. Readings A, B, B
// take two passes: the first compares A with B, the second B with B.
QRect DisplayTest::Settled(const std::function<QRect()>& read) {
    QRect area = read();
    WaitFor(
        [&] {
            WaitUntilIdle();
            QRect again = read();
            // The newer reading goes into area for the next pass, whether or not it matches.
            std::swap(area, again);
            return area == again;
        },
        "a window that holds still");
    return area;
}

XWindowId DisplayTest::WaitForWindow(const std::string& titlePart, int timeoutMs) {
    return WaitForShownWindow(titlePart, false, timeoutMs);
}

XWindowId DisplayTest::WaitForWindowTitled(const std::string& title, int timeoutMs) {
    return WaitForShownWindow(title, true, timeoutMs);
}

// 0 stands for "not found", as no X window has that id. Finding the window and waiting for it to
// be drawn each get the full timeoutMs, so the call can last twice as long.
XWindowId DisplayTest::WaitForShownWindow(const std::string& title, bool exact, int timeoutMs) {
    XWindowId found = 0;
    WaitFor(
        [&] {
            found = m_x->FindWindow(title, exact).value_or(0);
            return found != 0;
        },
        "a window titled \"" + title + "\"" + (exact ? "" : " (in part)"), timeoutMs);
    if (ScreenImage::Drawn(*m_x, found, timeoutMs).isNull())
        throw std::runtime_error("the window \"" + m_x->Title(found) + "\" was never drawn");
    return found;
}

void DisplayTest::WaitUntilGone(XWindowId window, int timeoutMs) {
    // Read first, because a window that has closed can no longer tell its title.
    const std::string title = m_x->Title(window);
    WaitFor([&] { return !m_x->IsShown(window); }, "the window \"" + title + "\" to close", timeoutMs);
}

// Other windows that are managed but not shown do not count. The focus is awaited afterwards,
// since it may come back only once the last other window has closed.
void DisplayTest::WaitUntilAlone(XWindowId window, int timeoutMs) {
    const auto others = [&] {
        const std::vector<XWindowId> windows = m_x->ManagedWindows();
        return std::any_of(windows.begin(), windows.end(),
                           [&](XWindowId other) { return other != window && m_x->IsShown(other); });
    };
    WaitFor([&] { return !others(); }, "\"" + m_x->Title(window) + "\" alone on the screen", timeoutMs);
    WaitUntilActive(window, timeoutMs);
}

void DisplayTest::WaitUntilActive(XWindowId window, int timeoutMs) {
    const std::string title = m_x->Title(window);
    WaitFor([&] { return m_x->ActiveWindow() == window; }, "the focus on \"" + title + "\"", timeoutMs);
    // The program takes the focus in its own time; keys wait until it has.
    m_x->WaitUntilIdle(window, timeoutMs);
}

// The area is asked for on each call, so the picture follows a window that has moved or changed
// size.
QImage DisplayTest::Look(XWindowId window) const {
    return ScreenImage::Grab(*m_x, m_x->Area(window));
}

// The picture in before has to be taken before the action that causes the change, as KeyAndWait
// does; taken later, it may already show the result and the wait would run out. The second wait
// lets the drawing finish, since the first ends at the first visible difference.
void DisplayTest::WaitForChange(XWindowId window, const QImage& before, const std::string& what,
                                int timeoutMs) {
    WaitFor([&] { return ChangedBeyondACaret(before, Look(window)); }, what, timeoutMs);
    if (ScreenImage::Drawn(*m_x, window, timeoutMs).isNull())
        throw std::runtime_error("the window \"" + m_x->Title(window) + "\" did not settle after " + what);
}

QPoint DisplayTest::ControlCentre(XWindowId dialog, QRect control, QSize templateSize) const {
    // Dialog units scale each axis by one factor, so the proportions hold.
    const QRect area = m_x->Area(dialog);
    // QRectF keeps the half units that QRect's integer centre would drop. With a control at (142,
    // 7) of 47 x 14 in a 196 x 62 template, the centre is (165.5, 14); in a dialog of 392 x 124
    // pixels at (100, 50) that gives (431, 78).
    const QPointF centre = QRectF(control).center();
    return QPoint(area.x() + static_cast<int>(centre.x() * area.width() / templateSize.width()),
                  area.y() + static_cast<int>(centre.y() * area.height() / templateSize.height()));
}

// The result is relative to the dialog's corner, unlike ControlCentre's point on the screen. Both
// edges are scaled rather than the size, so neighbouring controls still meet. The - 1 is there
// because QRect's second corner is inclusive: 142 to 189 units at two pixels each become 284 to
// 377, which is 94 pixels wide.
QRect DisplayTest::ControlArea(XWindowId dialog, QRect control, QSize templateSize) const {
    const QSize area = m_x->Area(dialog).size();
    const auto x = [&](int units) { return units * area.width() / templateSize.width(); };
    const auto y = [&](int units) { return units * area.height() / templateSize.height(); };
    return QRect(QPoint(x(control.left()), y(control.top())),
                 QPoint(x(control.left() + control.width()) - 1, y(control.top() + control.height()) - 1));
}

void DisplayTest::WaitUntilFocusIdle() {
    // The window with the focus may be on its way out (a box just answered):
    // nothing answers for it any more and the focus moves on, so the wait
    // asks in short rounds, each time the window that has the focus then.
    constexpr int kRoundMs = 1000;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWindowTimeoutMs);
    // Ends without an error when no window has the focus or when the deadline passes; the input is
    // then sent all the same, and a later wait shows whether it arrived.
    while (const std::optional<XWindowId> active = m_x->ActiveWindow()) {
        if (m_x->WaitUntilIdle(*active, kRoundMs) || std::chrono::steady_clock::now() >= deadline)
            return;
    }
}

void DisplayTest::Key(const std::string& chord) {
    WaitUntilFocusIdle();
    m_input->Key(chord);
}

void DisplayTest::Type(const std::string& text) {
    WaitUntilFocusIdle();
    m_input->Type(text);
}

void DisplayTest::Click(QPoint point) {
    WaitUntilFocusIdle();
    m_input->Click(point);
}

void DisplayTest::DoubleClick(QPoint point) {
    WaitUntilFocusIdle();
    m_input->DoubleClick(point);
}

void DisplayTest::Drag(QPoint from, QPoint to, const std::function<void()>& held) {
    WaitUntilFocusIdle();
    m_input->Drag(from, to, held);
}

// Asks the windows one after another, each with its own time limit. The answers are not used, so a
// window that stays busy delays the test but does not fail it.
void DisplayTest::WaitUntilIdle() {
    for (XWindowId window : m_x->ManagedWindows())
        m_x->WaitUntilIdle(window, kWindowTimeoutMs);
}

// The third picture with step "saved" becomes 03-saved.png. A picture that cannot be saved marks
// the test as failed but lets it go on.
void DisplayTest::Shot(const std::string& step) {
    WaitUntilIdle();
    const std::string path = ShotFolder() + "/" + TwoDigits(++m_shots) + "-" + step + ".png";
    if (!ScreenImage::SavePng(ScreenImage::Settled(*m_x, {}, kSettleTimeoutMs), path))
        ADD_FAILURE() << "cannot save the screenshot " << path;
}

void DisplayTest::DownloadToRadio(XWindowId main) {
    WaitUntilActive(main);
    Key("F12");
    ConfirmWrite(main);
}

// The question and the box that reports the result have the same title, so the Download window is
// awaited between them to place the second search after the answer. On return that box has the
// focus and is still open, with the Download window behind it; the caller has to close them.
XWindowId DisplayTest::AnswerWriteQuestion(XWindowId* writing) {
    const XWindowId question = WaitForWindowTitled("HS730");
    WaitUntilActive(question);
    Key("Return");
    *writing = WaitForWindowTitled("Download");
    const XWindowId shown = WaitForWindowTitled("HS730");
    WaitUntilActive(shown);
    return shown;
}

// Expects the write question to be open or about to open. The picture is taken before Return,
// which closes the box it should show.
void DisplayTest::ConfirmWrite(XWindowId back) {
    XWindowId writing = 0;
    const XWindowId written = AnswerWriteQuestion(&writing);
    Shot("download-completed");
    Key("Return");
    WaitUntilGone(written);
    WaitUntilGone(writing);
    WaitUntilActive(back);
}

void DisplayTest::UploadFromRadio(XWindowId main) {
    WaitUntilActive(main);
    Key("F9");
    // Reading asks no question first, so the progress window and the closing box are awaited
    // directly.
    const XWindowId reading = WaitForWindowTitled("Upload");
    const XWindowId read = WaitForWindowTitled("HS730");
    WaitUntilActive(read);
    Key("Return");
    WaitUntilGone(read);
    WaitUntilGone(reading);
    WaitUntilActive(main);
}

// The name must not be in the title already, or the wait ends at once and proves nothing about the
// save.
std::string DisplayTest::SaveInDialog(XWindowId main, const std::string& name) {
    const std::string path = TypeIntoSaveDialog(name);
    WaitFor([&] { return Title(main).find(name) != std::string::npos; },
            "the saved file's name in the title");
    return path;
}

std::string DisplayTest::TypeIntoSaveDialog(const std::string& name) {
    const XWindowId saveAs = WaitForWindow("Save");
    WaitUntilActive(saveAs);
    // The full path is typed, so the folder the dialog happens to show does not matter.
    const std::string path = folder.File(name);
    Type(path);
    Key("Return");
    WaitUntilGone(saveAs);
    return path;
}

// Channel 1 is switched on first, then five presses of Right lead to the cell where
// OpenChannelInformation's space opens the dialog.
XWindowId DisplayTest::StartMainAtChInfoCell() {
    constexpr int kRightToChInfo = 5; // from the cell a new document starts on
    const XWindowId main = StartMain();
    KeyAndWait(main, "space", "channel 1 switched on");
    for (int i = 0; i < kRightToChInfo; ++i)
        Key("Right");
    WaitUntilIdle();
    return main;
}

// Returns right after the click, so the dialog may still be closing; a caller that needs it gone
// has to wait for that.
XWindowId DisplayTest::NewDocumentOk() {
    // Dialog 603 (File > New): its size and OK, in dialog units.
    const QSize newTemplate(196, 62);
    const QRect ok(142, 7, 47, 14);
    Key("ctrl+n");
    const XWindowId dialog = WaitForWindowTitled("New");
    WaitUntilActive(dialog);
    Click(ControlCentre(dialog, ok, newTemplate));
    return dialog;
}

// Relies on the cursor standing where StartMainAtChInfoCell leaves it; on the starting cell the
// same key switches the channel on.
XWindowId DisplayTest::OpenChannelInformation() {
    Key("space");
    const XWindowId info = WaitForWindowTitled("Channel Information");
    WaitUntilActive(info);
    return info;
}

std::string DisplayTest::MessageText(XWindowId box, const std::string& caption) {
    if (Title(box) != caption)
        throw std::runtime_error("the box to copy is \"" + Title(box) + "\", not \"" + caption + "\"");
    // Ctrl+C that reaches the program before the box has its focus there
    // copies nothing, or what another window shows; the clipboard is
    // emptied before each press, so only the box's own text, which starts
    // with its caption, ends the wait.
    constexpr int kRoundMs = 2000;
    // A prefix test: for the caption "Note", "Note\nSaved" passes and "Notes\nSaved" does not.
    const auto copied = [&](const std::string& text) { return text.rfind(caption + "\n", 0) == 0; };
    std::string text;
    WaitFor(
        [&] {
            WaitUntilActive(box);
            m_x->ClearSelection(XDisplay::Selection::Clipboard);
            Key("ctrl+c");
            // When nothing fitting arrives within a round, this gives false and the outer wait
            // takes the focus, empties the clipboard and presses Ctrl+C again.
            return WaitUntil(
                [&] { return copied(text = m_x->SelectionText(XDisplay::Selection::Clipboard, kRoundMs)); },
                kRoundMs);
        },
        "the text of \"" + caption + "\" on the clipboard");
    return text;
}

// Selecting text fills the primary selection without any copy command; TextCopiedBy reads the
// clipboard, which needs one.
std::string DisplayTest::TextSelectedBy(const std::function<void()>& select) {
    return SelectionTextAfter(XDisplay::Selection::Primary, select);
}

std::string DisplayTest::TextCopiedBy(const std::function<void()>& copy) {
    return SelectionTextAfter(XDisplay::Selection::Clipboard, copy);
}

// Returns an empty string when nothing arrives in time and does not throw, so the caller has to
// check the text. The action runs once and is not repeated, unlike the key press in MessageText.
std::string DisplayTest::SelectionTextAfter(XDisplay::Selection selection,
                                            const std::function<void()>& action) {
    // Emptied first, so that only what the action puts there ends the wait.
    m_x->ClearSelection(selection);
    action();
    std::string text;
    WaitUntil([&] { return !(text = m_x->SelectionText(selection, kSelectionRoundMs)).empty(); },
              kWindowTimeoutMs);
    return text;
}

// Suits keys with a visible effect in this window; one that changes no more than a caret's blink
// makes the wait fail.
void DisplayTest::KeyAndWait(XWindowId window, const std::string& chord, const std::string& what) {
    const QImage before = Look(window);
    Key(chord);
    WaitForChange(window, before, what);
}

void DisplayTest::TypeAndWait(XWindowId window, const std::string& text, const std::string& what) {
    const QImage before = Look(window);
    Type(text);
    WaitForChange(window, before, what);
}

// Returns once the main window is drawn and has the focus, so keys can follow directly.
XWindowId DisplayTest::StartMain(const std::vector<std::string>& arguments) {
    StartHs730(arguments);
    const XWindowId main = WaitForWindow(kMainTitle);
    WaitUntilActive(main);
    return main;
}

// radiosim comes first because its pseudo-terminal's path has to be in Ports.ini as COM1 before
// HS730 starts. The path in saved is passed on to radiosim's --save option. Home brings the cursor
// to the cell where space switches channel 1 on.
XWindowId DisplayTest::StartReadyToWrite(const std::string& saved) {
    WritePorts(1, StartRadioSim(
                      {"--in-clone-mode", "--image", ProgramFile("default_kpr480ua.h730"), "--save", saved}));
    const XWindowId main = StartMain();
    Key("Home");
    KeyAndWait(main, "space", "channel 1 switched on");
    return main;
}
