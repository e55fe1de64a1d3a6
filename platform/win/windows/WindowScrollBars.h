#pragma once
// The two scroll bars of a window made with WS_HSCROLL and WS_VSCROLL: they
// stand right of and below the client area (which ends where they begin) and
// report to the window as the platform does, with WM_HSCROLL and WM_VSCROLL
// (SB_LINEUP ... SB_PAGEDOWN, SB_THUMBTRACK while the thumb is dragged and
// SB_THUMBPOSITION where it is released). The bars move only when the window
// sets their position, and the window moves its content itself
// (ScrollWindow): its children, or those of the child it names as its
// content. A control inside that takes the keyboard focus while not wholly
// in view is shown the same way (FocusInView): the window hears
// SB_THUMBPOSITION with the position that shows it, as if the thumb had
// been released there.
#include "platform/win/messages/WinTypes.h"

#include <memory>

class CWnd;

constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_BOTH = 3;

class WindowScrollBars {
public:
    // Attaches the bars to the window (which must exist).
    explicit WindowScrollBars(CWnd* window);
    ~WindowScrollBars();
    WindowScrollBars(const WindowScrollBars&) = delete;
    WindowScrollBars& operator=(const WindowScrollBars&) = delete;

    // Range 0..maximum with the page size and the position; a bar whose
    // range is empty shows disabled (it never hides).
    void SetScrollInfo(int bar, int maximum, int page, int position);
    void SetScrollPos(int bar, int position);
    int GetScrollPos(int bar) const;
    int GetScrollMax(int bar) const;
    bool IsEnabled(int bar) const;
    // The child that holds what scrolls, where the window has parts that
    // stand still beside it (the window itself until set).
    void SetContent(CWnd* content);
    // Moves every child window of the content by (dx, dy) pixels.
    void ScrollWindow(int dx, int dy);

private:
    struct Bars;
    std::unique_ptr<Bars> m_bars;
};
