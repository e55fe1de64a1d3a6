#pragma once
// The window side of one running copy per user (platform/sys/processes/SingleInstance).
// A later start hands the file named on its command line (or nothing) to the
// first copy and ends. In the first copy, on the user-interface thread, the
// main window - the top-level window carrying the property named after the
// program - is restored when minimised and brought to the front (with a
// modal dialog or a message box open over it, that one). A file then reaches
// the window as WM_COPYDATA (wParam 0, the name with its terminating zero)
// only when the program is free: the user is in the middle of nothing (see
// IsFree in the source for all it looks at: a dialog, a message box or a
// menu open, a drag or a press of the mouse under way, a command at work,
// the program's own work under way such as an edit typed and not ended).
// Otherwise the file is dropped, and the later start learns that the first
// copy is busy and did not open it; a hand-over never reaches the window
// inside another one. A name that is no regular file the first copy can
// read (missing, a folder, a FIFO, a name longer than the system takes), or
// a file the program's own check says it would not open, is refused before
// anything waits for it, and the later start learns that.
// The window thread never waits for the later copy: it decides and goes on,
// and opens a file taken once the later copy confirmed that it heard so.
// Without such a window (the first copy is still starting or already
// closing) the hand-over does nothing. The first copy tells the later one
// the display it shows on, so that a start on another display can say
// where the file went.
#include "platform/sys/processes/SingleInstance.h"

#include <functional>
#include <memory>
#include <string>

class CWnd;
class HandOverTicket;

class InstanceHandOver {
public:
    enum class Outcome {
        Taken,                 // the first copy took the file, on this copy's display
        TakenOnAnotherDisplay, // the first copy took it, on FirstCopyDisplay()
        Declined,              // the first copy is busy and did not take the file
        CannotOpen,            // the first copy cannot open the file
        Unanswered,            // a first copy holds the lock but did not answer in time
        NotSent, // no first copy is left: this copy holds the lock (IsFirst), or none can be had
    };

    // The program's own part of "in the middle of something" in its main
    // window, beside what the window layer sees itself.
    using WorkUnderway = std::function<bool(CWnd& window)>;
    // The program's own test of a file handed over: whether it would open it.
    // It runs on the thread that listens for later starts, beside the window
    // thread, so it may touch no window and nothing the window thread changes.
    using FileOpens = std::function<bool(const std::string& file)>;

    // name: the executable's base name (the lock's and the property's name).
    explicit InstanceHandOver(const std::string& name, const std::string& runtimeFolder = "");

    bool IsFirst() const { return m_instance.IsFirst(); }
    const ProgramLock& Lock() const { return m_instance.Lock(); }
    // First copy: takes later starts' hand-overs from now on.
    bool Listen(WorkUnderway underway = {}, FileOpens opens = {});
    // Later copy: hands the file (empty: none) to the first. A relative name
    // goes as the full path it names here, since the first copy runs in a
    // folder of its own. A first copy that ended meanwhile leaves this one
    // the first copy.
    Outcome HandToFirst(const std::string& file);
    // The display of the first copy that answered.
    const std::string& FirstCopyDisplay() const { return m_firstCopyDisplay; }

private:
    // The window that files go to, what the program counts as work under
    // way there, and the files it opens.
    struct Target {
        std::string name;
        WorkUnderway underway;
        FileOpens opens;
    };

    // The listener thread's part in one hand-over: the window thread's
    // decision on the file, awaited until the deadline.
    static SingleInstance::Decision Offer(const Target& target, const std::string& file,
                                          SingleInstance::Clock::time_point deadline,
                                          std::shared_ptr<HandOverTicket>& previous);
    // The window thread's parts: the decision, and the opening of a file
    // taken once the later copy heard so.
    static void Deliver(const Target& target, HandOverTicket& ticket);
    static void OpenWhenFree(const Target& target, const std::string& file,
                             const std::shared_ptr<HandOverTicket>& ticket);
    static void Raise(const std::string& name);

    std::string m_name;
    SingleInstance m_instance;
    std::string m_firstCopyDisplay;
};
