#include "display/support/XInput.h"

#include "display/support/Waiting.h"

#include <chrono>
#include <thread>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kPassTimeoutMs = 30000;
// A press this near the last one and this soon after it in the server's
// time makes a double click with it. The toolkit counts a few pixels and
// 400 ms (the test display sets no others); these leave a margin.
constexpr int kDoubleClickDistance = 10;
constexpr std::uint32_t kDoubleClickMs = 500;

struct Modifier {
    const char* name;
    KeySym symbol;
};

constexpr Modifier kModifiers[] = {
    {"ctrl", XK_Control_L},
    {"shift", XK_Shift_L},
    {"alt", XK_Alt_L},
};

std::vector<std::string> Split(const std::string& chord) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // A chord that ends in "+" names the plus key itself.
    while (start < chord.size()) {
        std::size_t end = chord.find('+', start + 1);
        if (end == std::string::npos)
            end = chord.size();
        parts.push_back(chord.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

} // namespace

XInput::XInput(const XDisplay& display) : m_display(display) {}

bool XInput::IsAvailable() const {
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    return m_display.IsOpen() && XTestQueryExtension(m_display.Raw(), &event, &error, &major, &minor);
}

void XInput::MoveTo(QPoint point) const {
    XTestFakeMotionEvent(m_display.Raw(), -1, point.x(), point.y(), CurrentTime);
    m_display.Sync();
}

void XInput::Button(bool down) const {
    XTestFakeButtonEvent(m_display.Raw(), 1, down ? True : False, CurrentTime);
    m_display.Sync();
    // The window manager's grab for click-to-focus holds the pointer's
    // events back until it lets the press through to the window. A release
    // and the next press sent meanwhile queue behind the grab, and the server
    // can lose them there: the window gets one press and one release of a
    // double click. A hand is never that quick: the next event goes only
    // once the server has passed this one on.
    XDisplay::PointerState pointer;
    const auto passed = [&] {
        pointer = m_display.Pointer();
        return pointer.leftButtonDown == down;
    };
    if (!WaitUntil(passed, kPassTimeoutMs))
        throw std::runtime_error(std::string("the X server held the mouse button's ") +
                                 (down ? "press" : "release") + " back for " +
                                 std::to_string(kPassTimeoutMs / 1000) + " s");
    if (down)
        m_lastPress = PressedAt{pointer.position, m_display.ServerTime()};
}

void XInput::AwayFromLastPress(QPoint point) const {
    if (!m_lastPress || (point - m_lastPress->point).manhattanLength() > kDoubleClickDistance)
        return;
    const unsigned long pressed = m_lastPress->time;
    const auto apart = [&] {
        return static_cast<std::uint32_t>(m_display.ServerTime() - pressed) > kDoubleClickMs;
    };
    if (!WaitUntil(apart, kPassTimeoutMs))
        throw std::runtime_error("the X server's clock stood still for " +
                                 std::to_string(kPassTimeoutMs / 1000) + " s");
}

void XInput::Click(QPoint point) const {
    MoveTo(point);
    AwayFromLastPress(point);
    Button(true);
    Button(false);
}

void XInput::Drag(QPoint from, QPoint to, const std::function<void()>& held) const {
    constexpr int kSteps = 8;
    // Pauses as a hand makes them: the program sees the pointer over the
    // row before the press, and the press before the pointer moves on.
    constexpr std::chrono::milliseconds kPause(150);
    MoveTo(from);
    AwayFromLastPress(from);
    std::this_thread::sleep_for(kPause);
    Button(true);
    std::this_thread::sleep_for(kPause);
    for (int step = 1; step <= kSteps; ++step) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        MoveTo(from + (to - from) * step / kSteps);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (held)
        held();
    Button(false);
}

void XInput::DoubleClick(QPoint point) const {
    Click(point);
    Button(true);
    Button(false);
}

void XInput::KeyCode(unsigned int code, bool down) const {
    XTestFakeKeyEvent(m_display.Raw(), code, down ? True : False, CurrentTime);
    m_display.Sync();
}

void XInput::Press(unsigned long symbol, bool withShift) const {
    Display* display = m_display.Raw();
    const unsigned int code = XKeysymToKeycode(display, symbol);
    if (code == 0)
        throw std::runtime_error("no key on the keyboard gives the key symbol " + std::to_string(symbol));
    // A symbol on the shifted level of its key needs Shift.
    const bool shifted = XkbKeycodeToKeysym(display, code, 0, 0) != symbol &&
                         XkbKeycodeToKeysym(display, code, 0, 1) == symbol;
    const unsigned int shift = XKeysymToKeycode(display, XK_Shift_L);
    const bool addShift = shifted && !withShift;
    if (addShift)
        KeyCode(shift, true);
    KeyCode(code, true);
    KeyCode(code, false);
    if (addShift)
        KeyCode(shift, false);
}

void XInput::Key(const std::string& chord) const {
    const std::vector<std::string> parts = Split(chord);
    if (parts.empty())
        throw std::runtime_error("no key named in \"" + chord + "\"");
    std::vector<unsigned int> held;
    bool shift = false;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        KeySym symbol = NoSymbol;
        for (const Modifier& modifier : kModifiers)
            if (parts[i] == modifier.name)
                symbol = modifier.symbol;
        if (symbol == NoSymbol)
            throw std::runtime_error("unknown modifier \"" + parts[i] + "\" in \"" + chord + "\"");
        shift = shift || symbol == XK_Shift_L;
        held.push_back(XKeysymToKeycode(m_display.Raw(), symbol));
        KeyCode(held.back(), true);
    }
    const KeySym symbol = XStringToKeysym(parts.back().c_str());
    if (symbol == NoSymbol)
        throw std::runtime_error("unknown key \"" + parts.back() + "\" in \"" + chord + "\"");
    Press(symbol, shift);
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        KeyCode(*it, false);
}

void XInput::Type(const std::string& text) const {
    for (unsigned char ch : text) {
        if (ch < 0x20 || ch > 0x7E)
            throw std::runtime_error("Type takes printable ASCII; use Key for other keys");
        // Latin-1 key symbols equal their characters.
        Press(ch, false);
    }
}
