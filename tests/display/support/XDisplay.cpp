/*
 * Answers questions about windows by reading properties and attributes from the X server over one
 * connection, which the constructor opens and the destructor closes. Most window manager facts
 * come through Longs, which turns a property into a list of numbers and gives an empty list when
 * there is nothing to read, so callers test the size first. Ping, ServerTime and SelectionText
 * also take events from the connection's single queue, each looking for the one it caused. Only
 * IsOpen may be relied on when the connection failed; the requests need an open display.
 */
#include "display/support/XDisplay.h"

#include "display/support/Waiting.h"

#include <algorithm>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Windows come and go while a test looks at them; a request about a window
// that has just gone is no failure of the test.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

XDisplay::XDisplay(const std::string& name) {
    // Replaces Xlib's default handler, which ends the process on a protocol error. The handler
    // holds for the whole process, not just for this connection.
    XSetErrorHandler(IgnoreErrors);
    m_display = XOpenDisplay(name.c_str());
    if (m_display) {
        // The window is never mapped. Its property events must be selected here, or the wait in
        // ServerTime would block for good.
        m_clock = XCreateSimpleWindow(m_display, Root(), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(m_display, m_clock, PropertyChangeMask);
    }
}

XDisplay::~XDisplay() {
    if (m_display)
        XCloseDisplay(m_display);
}

XWindowId XDisplay::Root() const {
    return DefaultRootWindow(m_display);
}

void XDisplay::Sync() const {
    XSync(m_display, False);
}

unsigned long XDisplay::ServerTime() const {
    // Appending nothing to a property still changes it, and the server's
    // notice of the change carries the time.
    XChangeProperty(m_display, m_clock, AtomOf("HS_TEST_CLOCK"), XA_INTEGER, 8, PropModeAppend, nullptr, 0);
    // The wait blocks and takes only property events of m_clock. Each call removes the notice it
    // caused, so the next call cannot read an old time.
    XEvent changed{};
    XWindowEvent(m_display, m_clock, PropertyChangeMask, &changed);
    return changed.xproperty.time;
}

XDisplay::PointerState XDisplay::Pointer() const {
    Window root = None;
    Window child = None;
    int x = 0;
    int y = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int mask = 0;
    XQueryPointer(m_display, Root(), &root, &child, &x, &y, &windowX, &windowY, &mask);
    return PointerState{QPoint(x, y), (mask & Button1Mask) != 0};
}

unsigned long XDisplay::AtomOf(const char* name) const {
    // False lets the server create an atom that no program has named yet, so a lookup does not
    // fail merely because the name is new.
    return XInternAtom(m_display, name, False);
}

std::vector<unsigned long> XDisplay::Longs(XWindowId window, const char* property) const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    // The limit of 4096 counts 32-bit units, so a longer list is cut there. A missing property, a
    // window that is gone and a property of another format all give an empty list.
    if (XGetWindowProperty(m_display, window, AtomOf(property), 0, 4096, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        data != nullptr && format == 32) {
        // Xlib hands out 32-bit items as C longs, which take 8 bytes each on 64-bit Linux; reading
        // them as 4-byte integers would split the values.
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + count);
    }
    if (data)
        XFree(data);
    return values;
}

bool XDisplay::HasWindowManager() const {
    const std::vector<unsigned long> check = Longs(Root(), "_NET_SUPPORTING_WM_CHECK");
    return !check.empty() && check[0] != 0;
}

std::vector<XWindowId> XDisplay::ManagedWindows() const {
    const std::vector<unsigned long> list = Longs(Root(), "_NET_CLIENT_LIST");
    return std::vector<XWindowId>(list.begin(), list.end());
}

std::string XDisplay::Title(XWindowId window) const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(m_display, window, AtomOf("_NET_WM_NAME"), 0, 1024, False, AtomOf("UTF8_STRING"),
                           &type, &format, &count, &after, &data) == Success &&
        data != nullptr && format == 8)
        title.assign(reinterpret_cast<const char*>(data), count);
    if (data)
        XFree(data);
    // Falls back to the older WM_NAME property for programs that set no UTF-8 title.
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(m_display, window, &name) && name)
            title = name;
        if (name)
            XFree(name);
    }
    return title;
}

std::optional<XWindowId> XDisplay::FindWindow(const std::string& title, bool exact) const {
    const std::vector<XWindowId> windows = ManagedWindows();
    // Walks the list from its end, because the newest window comes last there; with two windows of
    // the same title the newer one wins.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const std::string shown = Title(*it);
        if (IsShown(*it) && (exact ? shown == title : shown.find(title) != std::string::npos))
            return *it;
    }
    return std::nullopt;
}

std::string XDisplay::DescribeWindows() const {
    std::string text;
    for (XWindowId window : ManagedWindows())
        text += "\n  \"" + Title(window) + "\"" + (IsShown(window) ? "" : " (hidden)");
    return text.empty() ? " none" : text;
}

unsigned long XDisplay::ProcessOf(XWindowId window) const {
    const std::vector<unsigned long> process = Longs(window, "_NET_WM_PID");
    return process.empty() ? 0 : process[0];
}

std::optional<XWindowId> XDisplay::ActiveWindow() const {
    const std::vector<unsigned long> active = Longs(Root(), "_NET_ACTIVE_WINDOW");
    if (active.empty() || active[0] == 0)
        return std::nullopt;
    return active[0];
}

bool XDisplay::IsShown(XWindowId window) const {
    XWindowAttributes attributes;
    // IsViewable also requires every ancestor to be mapped, so a mapped window inside a hidden
    // frame does not count as shown.
    return XGetWindowAttributes(m_display, window, &attributes) && attributes.map_state == IsViewable;
}

bool XDisplay::IsStackedAbove(XWindowId upper, XWindowId lower) const {
    const std::vector<unsigned long> stack = Longs(Root(), "_NET_CLIENT_LIST_STACKING"); // bottom first
    const auto up = std::find(stack.begin(), stack.end(), upper);
    const auto low = std::find(stack.begin(), stack.end(), lower);
    // The list runs from bottom to top, so a later position means higher up. A window missing from
    // the list makes the answer false.
    return up != stack.end() && low != stack.end() && up > low;
}

QRect XDisplay::Area(XWindowId window) const {
    XWindowAttributes attributes;
    Window child = 0;
    int x = 0;
    int y = 0;
    // The position in the attributes is relative to the parent, which may be the window manager's
    // frame, so the window's own corner is translated to the root instead.
    if (!XGetWindowAttributes(m_display, window, &attributes) ||
        !XTranslateCoordinates(m_display, window, Root(), 0, 0, &x, &y, &child))
        return {};
    return QRect(x, y, attributes.width, attributes.height);
}

bool XDisplay::IsMaximised(XWindowId window) const {
    const std::vector<unsigned long> states = Longs(window, "_NET_WM_STATE");
    const auto has = [&](const char* name) {
        return std::find(states.begin(), states.end(), AtomOf(name)) != states.end();
    };
    return has("_NET_WM_STATE_MAXIMIZED_VERT") && has("_NET_WM_STATE_MAXIMIZED_HORZ");
}

void XDisplay::SetMaximised(XWindowId window, bool maximised) const {
    constexpr long kRemove = 0;
    constexpr long kAdd = 1;
    constexpr long kFromPager = 2;
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = AtomOf("_NET_WM_STATE");
    request.xclient.format = 32;
    request.xclient.data.l[0] = maximised ? kAdd : kRemove;
    request.xclient.data.l[1] = static_cast<long>(AtomOf("_NET_WM_STATE_MAXIMIZED_VERT"));
    request.xclient.data.l[2] = static_cast<long>(AtomOf("_NET_WM_STATE_MAXIMIZED_HORZ"));
    request.xclient.data.l[3] = kFromPager;
    // The message goes to the root window with both masks so that the window manager receives it.
    // It is only a request: the call returns before the window changes, and a caller has to wait
    // for IsMaximised.
    XSendEvent(m_display, Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(m_display);
}

QRect XDisplay::FrameArea(XWindowId window) const {
    const QRect area = Area(window);
    const std::vector<unsigned long> extents =
        Longs(window, "_NET_FRAME_EXTENTS"); // left, right, top, bottom
    if (area.isEmpty() || extents.size() < 4)
        return area;
    // A window at (100, 100) of 400 x 300 with extents 2, 2, 24, 2 gives (98, 76) and 404 x 326.
    return area.adjusted(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]),
                         static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

QRect XDisplay::ScreenArea() const {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(m_display, Root(), &attributes))
        return {};
    return QRect(0, 0, attributes.width, attributes.height);
}

std::vector<std::string> XDisplay::AllowedActions(XWindowId window) const {
    std::vector<std::string> names;
    for (const unsigned long atom : Longs(window, "_NET_WM_ALLOWED_ACTIONS")) {
        char* name = XGetAtomName(m_display, atom);
        if (name) {
            names.emplace_back(name);
            XFree(name);
        }
    }
    return names;
}

bool XDisplay::RequestsMinimiseOrMaximise(XWindowId window) const {
    // The frame hints: flags, functions, decorations, ...; the functions
    // count only with flag bit 0.
    constexpr unsigned long kFunctionsGiven = 1, kAllFunctions = 1, kMinimise = 8, kMaximise = 16;
    constexpr unsigned long kBoth = kMinimise | kMaximise;
    const std::vector<unsigned long> hints = Longs(window, "_MOTIF_WM_HINTS");
    if (hints.size() < 2 || !(hints[0] & kFunctionsGiven))
        return true;
    // With the "all" bit set, the other bits name what is taken away: 1 + 8 = 9 removes only
    // minimise and gives true, 1 + 8 + 16 = 25 removes both and gives false.
    if (hints[1] & kAllFunctions) // all but the ones named
        return (hints[1] & kBoth) != kBoth;
    return (hints[1] & kBoth) != 0;
}

bool XDisplay::RequestsClose(XWindowId window) const {
    constexpr unsigned long kFunctionsGiven = 1, kAllFunctions = 1, kClose = 32;
    const std::vector<unsigned long> hints = Longs(window, "_MOTIF_WM_HINTS");
    if (hints.size() < 2 || !(hints[0] & kFunctionsGiven))
        return true;
    // The same reversal: 1 + 32 = 33 means all but close and gives false, while 32 alone gives
    // true.
    if (hints[1] & kAllFunctions) // all but the ones named
        return !(hints[1] & kClose);
    return (hints[1] & kClose) != 0;
}

bool XDisplay::Ping(XWindowId window, int timeoutMs) const {
    const Atom protocols = AtomOf("WM_PROTOCOLS");
    // A new number for each ping keeps a late answer to an earlier, timed-out ping from counting
    // for this one.
    const long serial = ++m_pings;
    // The answer goes to the root window, where the window manager (and we)
    // hear it; programs differ in the one of these two masks they send it with.
    XSelectInput(m_display, Root(), StructureNotifyMask | SubstructureNotifyMask);
    XEvent ping{};
    ping.xclient.type = ClientMessage;
    ping.xclient.window = window;
    ping.xclient.message_type = protocols;
    ping.xclient.format = 32;
    ping.xclient.data.l[0] = static_cast<long>(AtomOf("_NET_WM_PING"));
    ping.xclient.data.l[1] = serial;
    ping.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(m_display, window, False, NoEventMask, &ping);
    XFlush(m_display);
    bool answered = false;
    WaitUntil(
        [&] {
            // XPending does not block, so the time-out stays in force. Events other than the
            // answer are taken off the queue and dropped.
            while (!answered && XPending(m_display) > 0) {
                XEvent event;
                XNextEvent(m_display, &event);
                answered = event.type == ClientMessage && event.xclient.message_type == protocols &&
                           event.xclient.data.l[1] == serial;
            }
            return answered;
        },
        timeoutMs);
    // Ends the selection on the root window, or its events would keep piling up in the queue
    // between pings.
    XSelectInput(m_display, Root(), NoEventMask);
    return answered;
}

bool XDisplay::WaitUntilIdle(XWindowId window, int timeoutMs) const {
    // Each ping has the full time-out, so this can take up to twice timeoutMs; a failed first ping
    // skips the second.
    return Ping(window, timeoutMs) && Ping(window, timeoutMs);
}

std::vector<XWindowId> XDisplay::OpenMenus() const {
    // Menus are windows the window manager does not manage; they do not
    // always name their type, so the other such windows are told apart
    // (and the window manager's own, which it keeps off the screen).
    const unsigned long notMenus[] = {
        AtomOf("_NET_WM_WINDOW_TYPE_TOOLTIP"), AtomOf("_NET_WM_WINDOW_TYPE_COMBO"),
        AtomOf("_NET_WM_WINDOW_TYPE_NOTIFICATION"), AtomOf("_NET_WM_WINDOW_TYPE_DND")};
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<XWindowId> menus;
    if (!XQueryTree(m_display, Root(), &root, &parent, &children, &count))
        return menus;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        // Override-redirect marks windows that bypass the window manager. One that ends at or
        // before the screen's left or top edge is skipped: x = -100 with width 100 gives 0.
        if (!XGetWindowAttributes(m_display, children[i], &attributes) ||
            attributes.map_state != IsViewable || !attributes.override_redirect ||
            attributes.x + attributes.width <= 0 || attributes.y + attributes.height <= 0)
            continue;
        const std::vector<unsigned long> types = Longs(children[i], "_NET_WM_WINDOW_TYPE");
        // A window without a type has an empty list, for which none_of is true, so it counts as a
        // menu.
        if (std::none_of(types.begin(), types.end(), [&](unsigned long type) {
                return std::find(std::begin(notMenus), std::end(notMenus), type) != std::end(notMenus);
            }))
            menus.push_back(children[i]);
    }
    if (children)
        XFree(children);
    return menus;
}

unsigned long XDisplay::AtomOf(Selection selection) const {
    return selection == Selection::Clipboard ? AtomOf("CLIPBOARD") : XA_PRIMARY;
}

void XDisplay::ClearSelection(Selection selection) const {
    XSetSelectionOwner(m_display, AtomOf(selection), None, CurrentTime);
    XSync(m_display, False);
}

std::string XDisplay::SelectionText(Selection selection, int timeoutMs) const {
    // The owner writes the text into a property of a window of ours and
    // tells that window when it is there.
    const Window requestor = XCreateSimpleWindow(m_display, Root(), 0, 0, 1, 1, 0, 0, 0);
    const Atom property = AtomOf("HS_CLIPBOARD_TEXT");
    XConvertSelection(m_display, AtomOf(selection), AtomOf("UTF8_STRING"), property, requestor, CurrentTime);
    XFlush(m_display);
    XEvent notify{};
    // Removes only this window's SelectionNotify from the queue and leaves other events in place;
    // polling keeps an owner that does not answer from blocking the test.
    const bool told =
        WaitUntil([&] { return XCheckTypedWindowEvent(m_display, requestor, SelectionNotify, &notify) != 0; },
                  timeoutMs);
    std::string text;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // A property of None in the notice means that the conversion was refused or that the selection
    // has no owner. Passing True deletes the property once it has been read to its end.
    if (told && notify.xselection.property != None &&
        XGetWindowProperty(m_display, requestor, property, 0, 1 << 20, True, AnyPropertyType, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && format == 8)
        text.assign(reinterpret_cast<const char*>(data), count);
    if (data)
        XFree(data);
    XDestroyWindow(m_display, requestor);
    return text;
}
