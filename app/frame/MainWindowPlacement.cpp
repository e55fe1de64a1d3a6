#include "app/frame/MainWindowPlacement.h"

#include "platform/sys/core/TextUtil.h"
#include "platform/win/frames/CFrameWnd.h"
#include "platform/win/windows/WindowPlacement.h"
#include "share/program/XmlProfile.h"
#include "ui/panes/WindowPlacement.h"

#include <algorithm>
#include <utility>

namespace {

// The look at the frame once the window held still after an un-maximise.
constexpr UINT_PTR kSettledTimer = 0x4D57;
constexpr UINT kSettledMs = 250;

} // namespace

MainWindowPlacement::MainWindowPlacement(CFrameWnd* window, std::string section, CSize minimum)
    : m_window(window), m_section(std::move(section)), m_minimum(minimum) {}

void MainWindowPlacement::Place() {
    // The limits first, with the frame the window has now: those of the
    // frame it had before would cut the size given below.
    m_window->ApplyTrackingLimits();
    const HWND hwnd = m_window->GetSafeHwnd();
    const RECT frame = GetWindowFrameWidths(hwnd);
    const RECT workArea = GetWorkArea(hwnd);
    const CRect area(workArea);
    const int frameWidth = frame.left + frame.right;
    const int frameHeight = frame.top + frame.bottom;
    // Without a profile the window takes the work area: the channel grid's
    // columns are wider than most screens.
    const int width = ::GetProfileInt(m_section, "X", area.Width() - frameWidth);
    const int height = ::GetProfileInt(m_section, "Y", area.Height() - frameHeight);
    const CSize size(std::max<int>(width, m_minimum.cx - frameWidth),
                     std::max<int>(height, m_minimum.cy - frameHeight));
    const CRect client = CentreClientOver(nullptr, size, frame, workArea);
    m_placedWithFrame = frame;
    // The moves and resizes of the placement itself report nothing new.
    m_placing = true;
    SetWindowClientPlacement(hwnd, KeepClientOnWorkArea(client, frame, workArea));
    m_placing = false;
}

void MainWindowPlacement::Activated() {
    if (m_state != State::GuessedFrame)
        return;
    // A maximised window shows the frame of its normal state only once it
    // is un-maximised.
    if (m_window->IsZoomed()) {
        m_state = State::AwaitsUnmaximise;
        return;
    }
    m_state = State::Framed;
    Place();
}

void MainWindowPlacement::MovedOrResized() {
    const bool following = m_state == State::AwaitsUnmaximise || m_state == State::Unmaximised;
    if (!following || m_placing || m_window->IsIconic())
        return;
    if (m_window->IsZoomed()) {
        // Maximised once more: the window manager keeps the normal place now.
        if (m_state == State::Unmaximised)
            m_state = State::Framed;
        return;
    }
    if (m_state == State::AwaitsUnmaximise) {
        m_state = State::Unmaximised;
        Place();
    } else {
        FollowFrame();
    }
    m_window->SetTimer(kSettledTimer, kSettledMs);
}

void MainWindowPlacement::TimerWentOff(UINT_PTR id) {
    if (id != kSettledTimer)
        return;
    m_window->KillTimer(kSettledTimer);
    if (m_state != State::Unmaximised)
        return;
    m_state = State::Framed;
    if (!m_window->IsZoomed() && !m_window->IsIconic())
        FollowFrame();
}

void MainWindowPlacement::FollowFrame() {
    if (CRect(GetWindowFrameWidths(m_window->GetSafeHwnd())) != m_placedWithFrame)
        Place();
}

void MainWindowPlacement::Save() const {
    CRect normal;
    if (!PlacedWithItsFrame() || !GetWindowClientPlacement(m_window->GetSafeHwnd(), &normal))
        return;
    ::WriteProfileString(m_section, "X", FormatString("%d", normal.Width()));
    ::WriteProfileString(m_section, "Y", FormatString("%d", normal.Height()));
}

bool MainWindowPlacement::PlacedWithItsFrame() const {
    return m_state == State::Unmaximised || m_state == State::Framed;
}
