#pragma once
// A test's own connection to the X display: which windows are there, their
// titles and places, which one has the focus and which menus are open, as
// the window manager and the X server see them (never the program's word).
#include <QRect>
#include <optional>
#include <string>
#include <vector>

typedef struct _XDisplay Display;
using XWindowId = unsigned long;

class XDisplay {
public:
    explicit XDisplay(const std::string& name);
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool IsOpen() const { return m_display != nullptr; }
    Display* Raw() const { return m_display; }
    XWindowId Root() const;
    // Waits until the server has handled every request sent so far.
    void Sync() const;
    // The server's clock now, in the milliseconds it stamps events with.
    unsigned long ServerTime() const;
    // Where the mouse pointer is and whether its left button is down, as the
    // server has them: a button event still held back by a grab has not
    // changed them yet.
    struct PointerState {
        QPoint position;
        bool leftButtonDown = false;
    };
    PointerState Pointer() const;

    bool HasWindowManager() const;
    // The windows the window manager manages (programs' main windows and
    // dialogs), oldest first.
    std::vector<XWindowId> ManagedWindows() const;
    std::string Title(XWindowId window) const;
    // The newest shown window whose title contains title (or is title, when exact).
    std::optional<XWindowId> FindWindow(const std::string& title, bool exact = false) const;
    // Every managed window's title, for messages.
    std::string DescribeWindows() const;
    std::optional<XWindowId> ActiveWindow() const;
    bool IsShown(XWindowId window) const;
    // The process of the program that shows the window, as the program
    // names it (_NET_WM_PID); 0 when it names none.
    unsigned long ProcessOf(XWindowId window) const;
    // Whether the window manager stacks upper above lower (both managed).
    bool IsStackedAbove(XWindowId upper, XWindowId lower) const;
    // The window's area in screen coordinates (empty when it is gone).
    QRect Area(XWindowId window) const;
    // The area with the frame the window manager drew around it (its title
    // bar and borders, as the manager announces them).
    QRect FrameArea(XWindowId window) const;
    // The whole screen.
    QRect ScreenArea() const;
    // Whether the window manager shows the window maximised (both ways).
    bool IsMaximised(XWindowId window) const;
    // Asks the window manager to maximise the window or to give it back its
    // normal size, as a person does with the title bar's button.
    void SetMaximised(XWindowId window, bool maximised) const;
    // The window manager's offer for the window: the names of the actions
    // it allows ("_NET_WM_ACTION_RESIZE", ...).
    std::vector<std::string> AllowedActions(XWindowId window) const;
    // The program's request for the window's frame: whether it asks for a
    // minimise or a maximise function (none asked counts as all of them).
    bool RequestsMinimiseOrMaximise(XWindowId window) const;
    // Whether the program's request for the frame asks for a close function
    // (none asked counts as all of them); a window manager may offer one anyway.
    bool RequestsClose(XWindowId window) const;
    // Sends the window's program the window manager's ping and waits for
    // its answer, which it gives once it has handled every event that came
    // before: input, closed windows to repaint. False without an answer
    // within timeoutMs.
    bool Ping(XWindowId window, int timeoutMs) const;
    // Two pings: the second answer comes after the repaints and focus moves
    // that the events before the first one asked for.
    bool WaitUntilIdle(XWindowId window, int timeoutMs) const;
    // Menus that are open now (drop-down and popup menus), in stacking order.
    std::vector<XWindowId> OpenMenus() const;
    // The clipboard that Ctrl+C fills, and the text a person selected last
    // (which a middle click pastes).
    enum class Selection { Clipboard, Primary };
    // The selection's text as its owner gives it (UTF-8); empty when there
    // is none or the owner gives none within timeoutMs.
    std::string SelectionText(Selection selection, int timeoutMs) const;
    // Takes the selection from its owner and leaves it without one, so that
    // text found there afterwards is new.
    void ClearSelection(Selection selection) const;

private:
    unsigned long AtomOf(const char* name) const;
    unsigned long AtomOf(Selection selection) const;
    std::vector<unsigned long> Longs(XWindowId window, const char* property) const;

    Display* m_display = nullptr;
    // A window of the test's own that nobody sees, whose property changes
    // the server stamps with its clock.
    XWindowId m_clock = 0;
    mutable long m_pings = 0;
};
