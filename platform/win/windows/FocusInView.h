#pragma once
// Keeps the keyboard focus in view in a window that scrolls over its
// content. When the focus moves to a control inside the window, by a key or
// by the program, and the control does not lie wholly in the window's client
// area, the window is told to scroll by just as much as shows it (its start
// where it is larger than the client area). A click moves nothing: the
// control must stay under the mouse that pressed it. Where such windows lie
// inside one another, the innermost scrolls first. A window whose content is
// a child of its own (which stands still and clips what it holds) names it
// as the view: the controls inside the view are kept in its client area.
#include <functional>

class CWnd;

class FocusInView {
public:
    // Scrolls the content by (dx, dy) pixels (positive: towards its end);
    // the window keeps its position within its range.
    using ScrollBy = std::function<void(int dx, int dy)>;

    FocusInView(CWnd* window, ScrollBy scroll);
    // The child of the window that holds the scrolling content (the window
    // itself until set).
    void SetView(CWnd* view) { m_view = view; }
    ~FocusInView();
    FocusInView(const FocusInView&) = delete;
    FocusInView& operator=(const FocusInView&) = delete;

    // The scroll along one axis that brings [start, end) into the view
    // [viewStart, viewEnd): 0 while it shows whole or covers the view.
    static int Step(int start, int end, int viewStart, int viewEnd);

private:
    friend class FocusInViewWatch;
    void Show(CWnd* control) const;

    CWnd* m_window;
    CWnd* m_view;
    ScrollBy m_scroll;
};
