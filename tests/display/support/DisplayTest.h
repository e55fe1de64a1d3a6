#pragma once
// The base of every real-display test: a private X server with a window
// manager, HS730 (and the simulated radio) run as separate programs from a
// folder of their own, real key and mouse input, waits on window state, and
// a screenshot of each step in build/tests/display/shots/<Suite>.<Test>/.
//
// A step that cannot be done (a window that does not appear, a menu that
// does not open) throws with a message that says what was awaited and what
// the screen showed; the test then fails and its last screen is saved as
// "failed.png".
#include "display/support/DisplayServer.h"
#include "display/support/MenuDriver.h"
#include "display/support/TestProcess.h"
#include "display/support/XDisplay.h"
#include "display/support/XInput.h"
#include "support/TempDir.h"

#include <QSize>

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

class DisplayTest : public ::testing::Test {
protected:
    // Generous: a loaded machine makes a step slower, never wrong.
    static constexpr int kWindowTimeoutMs = 30000;
    // Title of the main window, whatever file it shows.
    static constexpr const char* kMainTitle = "HS730 for KPR-480";

    void SetUp() override;
    void TearDown() override;
    // The size of the test's screen; a walk of a smaller screen gives its own.
    virtual QSize ScreenSize() const { return {1280, 1024}; }
    // Starts the test's X server and window manager with a screen of this
    // size, in place of the ones before: a walk over runs of HS730 on
    // screens of other sizes starts the next run there once HS730 ended.
    void StartScreen(QSize size);

    // ---- Programs ----
    // Starts HS730 from its folder (ProgramFile) on the test's display (again
    // once the copy started before has ended).
    void StartHs730(const std::vector<std::string>& arguments = {});
    // The same, then waits until its main window has the focus; the main window.
    XWindowId StartMain(const std::vector<std::string>& arguments = {});
    // A new document with channel 1 switched on and the cursor on its CH
    // Info cell, from which Space opens Channel Information; the main window.
    XWindowId StartMainAtChInfoCell();
    // File > New (Ctrl+N) and OK in its dialog, which offers the band of
    // the radio; the dialog, which closes once any question about the
    // document left has been answered.
    XWindowId NewDocumentOk();
    // A simulated radio in clone mode on COM1 holding a new document's radio
    // (it writes its memory to saved when it stops), and HS730 started with
    // channel 1 switched on, since a write needs a channel in use; the main window.
    XWindowId StartReadyToWrite(const std::string& saved);
    // Starts another copy of HS730 from its folder, as a person starts a
    // second one, on the test's display, on the one named, or on none
    // ("offscreen", as from a terminal without a display); the file that
    // takes its error output.
    std::string StartAnotherHs730(TestProcess& copy, const std::vector<std::string>& arguments,
                                  const std::string& display = "");
    // The process of the HS730 that StartHs730 started.
    pid_t Hs730Pid() const { return m_hs730.Pid(); }
    // Starts the firmware writer ZU7 from HS730's folder, where it is copied first.
    void StartZu7(const std::vector<std::string>& arguments = {});
    // Starts the simulated radio; the path of its pseudo-terminal.
    std::string StartRadioSim(const std::vector<std::string>& arguments = {});
    // Ends the simulated radio as Ctrl+C does (it writes its --save file then).
    void StopRadioSim();
    // Points the COM number at a device in HS730's Ports.ini.
    void WritePorts(int com, const std::string& device);
    // A file in HS730's folder (settings, data files, Ports.ini).
    std::string ProgramFile(const std::string& name) const;
    static std::string ReadFile(const std::string& path);
    // What the simulated radio reported so far, one request a line.
    std::string RadioSimLog() const;
    // True when HS730 ended by itself within timeoutMs, and not by a crash.
    bool Hs730Ends(int timeoutMs = kWindowTimeoutMs);
    // True while HS730 runs: it has not ended, whether by itself or by a crash.
    bool Hs730Runs();
    // Fails the test for each fault that the programs' error output shows
    // and no check showed before (see FaultReport.h): the end of every test
    // checks once more. A firmware writer that HS730 started and a signal
    // ended shows there through HS730's report of it.
    void ExpectNoFaultReports();

    // ---- Windows ----
    // The newest window whose title contains part, once it shows drawn.
    XWindowId WaitForWindow(const std::string& titlePart, int timeoutMs = kWindowTimeoutMs);
    // The same for a window of exactly this title (message boxes: "HS730").
    XWindowId WaitForWindowTitled(const std::string& title, int timeoutMs = kWindowTimeoutMs);
    // Waits until the window is no longer shown.
    void WaitUntilGone(XWindowId window, int timeoutMs = kWindowTimeoutMs);
    // Waits until no other window shows beside this one (a progress window
    // that outlives the work it shows, say) and it has the focus again.
    void WaitUntilAlone(XWindowId window, int timeoutMs = kWindowTimeoutMs);
    // Waits until the window has the focus and its program has taken it, so keys reach it.
    void WaitUntilActive(XWindowId window, int timeoutMs = kWindowTimeoutMs);
    // Waits until the programs on the screen have handled all input and
    // repainted what changed (they answer the window manager's ping).
    void WaitUntilIdle();
    // What the window shows now.
    QImage Look(XWindowId window) const;
    // Waits until the window shows something else than before (the effect
    // of a key or a click) and is drawn; what names the change in the failure.
    // A text caret's blink is no change: a focused edit box blinks by itself.
    void WaitForChange(XWindowId window, const QImage& before, const std::string& what,
                       int timeoutMs = kWindowTimeoutMs);
    // Waits until the condition holds; what names it in the failure.
    void WaitFor(const std::function<bool()>& condition, const std::string& what,
                 int timeoutMs = kWindowTimeoutMs);
    // Whether the condition comes to hold within the wait: for checks of a
    // state the programs reach in their own time (a title, a window's place).
    bool Eventually(const std::function<bool()>& condition, int timeoutMs = kWindowTimeoutMs);
    // A window's place as read once it holds still: two readings agree that
    // have the programs' handling of all that came before between them.
    QRect Settled(const std::function<QRect()>& read);
    std::string Title(XWindowId window) const { return m_x->Title(window); }
    // Where a control of a dialog template shows on the window of that
    // dialog: the centre of its rectangle, both in the template's dialog
    // units as the resource script gives them.
    QPoint ControlCentre(XWindowId dialog, QRect control, QSize templateSize) const;
    // The same control's rectangle, from the window's top left.
    QRect ControlArea(XWindowId dialog, QRect control, QSize templateSize) const;
    QRect Area(XWindowId window) const { return m_x->Area(window); }
    // With the window manager's frame around it.
    QRect FrameArea(XWindowId window) const { return m_x->FrameArea(window); }
    // The caption and text of a message box, as Ctrl+C on it copies them;
    // throws unless the box has the caption and the focus.
    std::string MessageText(XWindowId box, const std::string& caption);
    // Once a save was asked for: the name, a file of the test's folder,
    // typed into the file dialog, which then closes, and the main window's
    // title shows it; the file's path.
    std::string SaveInDialog(XWindowId main, const std::string& name);
    // Once a save or an export was asked for: the name, a file of the test's
    // folder, typed into the file dialog, which then closes; the file's path.
    std::string TypeIntoSaveDialog(const std::string& name);
    // Space on a channel's CH Info cell, until Channel Information has the focus; the window.
    XWindowId OpenChannelInformation();
    // The text that select selects (a double click on a word of an edit
    // box, Ctrl+A in a page) as a middle click would paste it; empty when
    // nothing was selected within the wait.
    std::string TextSelectedBy(const std::function<void()>& select);
    // The text that copy puts on the clipboard (Ctrl+C in a grid's cell);
    // empty when none came there within the wait.
    std::string TextCopiedBy(const std::function<void()>& copy);

    // ---- Input ----
    // Keys and clicks go out once the program with the focus has handled
    // what came before: one sent while a closing popup still holds the
    // keyboard or the pointer is lost or only closes the popup.
    void Key(const std::string& chord);
    void Type(const std::string& text);
    void Click(QPoint point);
    void DoubleClick(QPoint point);
    void Drag(QPoint from, QPoint to, const std::function<void()>& held = {});
    // Sends the key, then waits until the window shows its effect; what names it in the failure.
    void KeyAndWait(XWindowId window, const std::string& chord, const std::string& what);
    // Types the text, then waits until the window shows its effect.
    void TypeAndWait(XWindowId window, const std::string& text, const std::string& what);
    const MenuDriver& Menus() const { return *m_menus; }
    const XDisplay& X() const { return *m_x; }

    // A click on the information strip at the top of the main window, beside
    // what it shows (left of the group information pane): no pane keeps the
    // focus, so the menus hold every item.
    void ClickBesideInformationStrip(XWindowId main);

    // ---- Radio ----
    // F12 from the main window writes the document into the radio: the
    // question answered, the writing awaited, the result shot and closed.
    void DownloadToRadio(XWindowId main);
    // After a write was asked for: its question answered, the writing
    // awaited, the result shot and closed, back at the window given.
    void ConfirmWrite(XWindowId back);
    // After a write was asked for: its question answered, and the first box
    // the writing shows (its result, or a question on the way) awaited with
    // the focus; that box, and the progress window under it in writing.
    XWindowId AnswerWriteQuestion(XWindowId* writing);
    // F9 from the main window reads the radio: the writing awaited, the result closed.
    void UploadFromRadio(XWindowId main);

    // ---- Screenshots ----
    // Saves the whole screen as NN-step.png, once the programs are idle.
    void Shot(const std::string& step);

    TempDir folder; // the test's own: X server logs, HS730's folder, the radio's files

private:
    // A program's run that ended by a signal nobody sent it (a crash, an
    // abort) fails the test; the failure shows its error output.
    void ExpectNoCrash(const TestProcess& program, const std::string& name, const std::string& errors);
    std::string ErrorFile(const std::string& program) const;
    std::string SelectionTextAfter(XDisplay::Selection selection, const std::function<void()>& action);
    XWindowId WaitForShownWindow(const std::string& title, bool exact, int timeoutMs);
    void WaitUntilFocusIdle();
    std::string ShotFolder() const;

    std::unique_ptr<DisplayServer> m_server;
    std::unique_ptr<XDisplay> m_x;
    std::unique_ptr<XInput> m_input;
    std::unique_ptr<MenuDriver> m_menus;
    TestProcess::Options ProgramOptions(const std::string& name) const;

    TestProcess m_hs730;
    TestProcess m_zu7;
    TestProcess m_radioSim;
    // How much of each error output the fault checks have read.
    std::map<std::string, std::size_t> m_checkedErrors;
    int m_shots = 0;
    int m_otherCopies = 0;
};
