#pragma once
// The main window's normal size and place: its client area as large as the
// profile keeps it (the work area at the first start), centred on the work
// area and wholly on it, and the size kept for the next start.
//
// Placed before it shows, the window counts a frame the toolkit guessed, so
// it is placed again once the window manager framed it: at its first
// activation, or, shown maximised, when it is first un-maximised. A window
// manager un-maximises a window in steps of its own, and the toolkit may
// hear of the normal frame only after the last move or resize: each of them
// that reports another frame than the one the window was placed with places
// it again, and so does a look once the window held still for a moment.
#include "platform/win/graphics/CRect.h"

#include <string>

class CFrameWnd;

class MainWindowPlacement {
public:
    // The window's profile section and its smallest size, frame included.
    MainWindowPlacement(CFrameWnd* window, std::string section, CSize minimum);

    // Before the window shows, and each time it is placed again.
    void Place();
    // At every activation of the window; the first places it again.
    void Activated();
    // At every move or resize of the window.
    void MovedOrResized();
    // The window's timer with this id went off (it may be another's).
    void TimerWentOff(UINT_PTR id);
    // The normal size into the profile, once the window was placed with
    // its frame; before that the profile keeps the size it has.
    void Save() const;

private:
    enum class State { GuessedFrame, AwaitsUnmaximise, Unmaximised, Framed };

    bool PlacedWithItsFrame() const;
    // Places the window again when its frame is not the one it was placed with.
    void FollowFrame();

    CFrameWnd* m_window;
    std::string m_section;
    CSize m_minimum;
    State m_state = State::GuessedFrame;
    CRect m_placedWithFrame{};
    bool m_placing = false;
};
