#pragma once
// The window side of one running copy per user (platform/sys/processes/SingleInstance).
// A later start hands the file named on its command line (or nothing) to the
// first copy and ends. In the first copy, on the user-interface thread, the
// main window - the top-level window carrying the property named after the
// program - is restored when minimised and brought to the front (with a
// modal dialog or a message box open over it, that one). A file then reaches
// the window as WM_COPYDATA (wParam 0, the name with its terminating zero)
// only when the program is free: the window thread runs the program's own
// loop and handles nothing else, no modal dialog, message box or menu loop
// is open. Otherwise the file is dropped, and the later start learns that
// the first copy is busy and did not open it; a hand-over never reaches the
// window inside another one. Without such a window (the first copy is still
// starting or already closing) the hand-over does nothing. The first copy
// tells the later one the display it shows on, so that a start on another
// display can say where the file went.
#include "platform/sys/processes/SingleInstance.h"

#include <memory>
#include <string>

class HandOverTicket;

class InstanceHandOver {
public:
    enum class Outcome {
        Taken,                 // the first copy took the file, on this copy's display
        TakenOnAnotherDisplay, // the first copy took it, on FirstCopyDisplay()
        Declined,              // the first copy is busy and did not take the file
        Unanswered,            // a first copy holds the lock but did not answer in time
        NotSent, // no first copy is left: this copy holds the lock (IsFirst), or none can be had
    };

    // name: the executable's base name (the lock's and the property's name).
    explicit InstanceHandOver(const std::string& name, const std::string& runtimeFolder = "");

    bool IsFirst() const { return m_instance.IsFirst(); }
    const ProgramLock& Lock() const { return m_instance.Lock(); }
    // First copy: takes later starts' hand-overs from now on.
    bool Listen();
    // Later copy: hands the file (empty: none) to the first. A relative name
    // goes as the full path it names here, since the first copy runs in a
    // folder of its own. A first copy that ended meanwhile leaves this one
    // the first copy.
    Outcome HandToFirst(const std::string& file);
    // The display of the first copy that answered.
    const std::string& FirstCopyDisplay() const { return m_firstCopyDisplay; }

private:
    // The listener thread's part in one hand-over: the window thread's
    // decision on the file, awaited until the deadline.
    static SingleInstance::Acceptance Offer(const std::string& name, const std::string& file,
                                            SingleInstance::Clock::time_point deadline,
                                            std::shared_ptr<HandOverTicket>& previous);
    // The window thread's part.
    static void Deliver(const std::string& name, const std::string& file, HandOverTicket& ticket);
    static void Raise(const std::string& name);

    std::string m_name;
    SingleInstance m_instance;
    std::string m_firstCopyDisplay;
};
