/*
 * Maps widgets to window handles and tells which handles are alive. Register enters a window in
 * both tables; MarkDead takes it off the live one, and the record itself is freed only when Qt
 * reports the widget destroyed. Between those two moments lookups by widget treat the window as
 * gone. The live table is under a mutex, while the widget table belongs to the user-interface
 * thread.
 */
#include "platform/win/windows/WindowRegistry.h"

#include "platform/win/windows/CWnd.h"

#include <QHash>
#include <QObject>

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace {

struct Tables {
    QHash<const QWidget*, HWND> byWidget; // user-interface thread only
    std::mutex liveMutex;
    std::unordered_map<HWND, std::uint64_t> live;
    std::uint64_t nextSerial = 1;
};

Tables& T() {
    static Tables tables;
    return tables;
}

// Screens ask whether the same window lives many thousand times in a row (a
// grid filled cell by cell); each thread keeps its last answer for as long
// as no window came or went (the generation counts those changes).
std::atomic<std::uint64_t> g_liveGeneration{0};
struct LiveAnswer {
    HWND hwnd = nullptr;
    std::uint64_t generation = ~std::uint64_t{0};
    bool live = false;
};
thread_local LiveAnswer t_lastLiveAnswer;

// After WindowFactory::Destroy the window is already dead and MarkDead changes nothing; a widget
// deleted directly is marked here. The wrapper is unhooked before the record goes, and the widget
// pointer serves only as a key.
void Release(const QWidget* widget, HWND hwnd) {
    WindowRegistry::MarkDead(hwnd);
    T().byWidget.remove(widget);
    if (hwnd->wnd && hwnd->wnd->m_hWnd == hwnd)
        hwnd->wnd->m_hWnd = nullptr;
    delete hwnd;
}

} // namespace

HWND WindowRegistry::Register(QWidget* widget, WindowClass* windowClass, int id, DWORD style, DWORD exStyle) {
    auto* hwnd = new HWND__;
    hwnd->widget = widget;
    hwnd->windowClass = windowClass;
    hwnd->id = id;
    hwnd->style = style;
    hwnd->exStyle = exStyle;
    {
        std::lock_guard lock(T().liveMutex);
        hwnd->serial = T().nextSerial++;
        T().live[hwnd] = hwnd->serial;
        ++g_liveGeneration;
    }
    T().byWidget.insert(widget, hwnd);
    QObject::connect(widget, &QObject::destroyed, [widget, hwnd] { Release(widget, hwnd); });
    return hwnd;
}

HWND WindowRegistry::FromWidget(const QWidget* widget) {
    HWND hwnd = T().byWidget.value(widget, nullptr);
    return hwnd && hwnd->alive ? hwnd : nullptr;
}

// The nearest registered widget decides, even a dying one: the search does not pass over it to a
// living parent.
HWND WindowRegistry::FromWidgetOrAncestor(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (HWND hwnd = T().byWidget.value(widget, nullptr))
            return hwnd->alive ? hwnd : nullptr; // a window being destroyed stands for none
    return nullptr;
}

// Stops at the top-level window, so a widget in a dialog never yields the dialog's owner.
HWND WindowRegistry::FromWidgetInWindow(const QWidget* widget) {
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        if (HWND hwnd = T().byWidget.value(widget, nullptr))
            return hwnd->alive ? hwnd : nullptr;
    return nullptr;
}

bool WindowRegistry::IsLive(HWND hwnd) {
    if (!hwnd)
        return false;
    LiveAnswer& last = t_lastLiveAnswer;
    if (last.hwnd == hwnd && last.generation == g_liveGeneration.load(std::memory_order_acquire))
        return last.live;
    std::lock_guard lock(T().liveMutex);
    // Relaxed order is enough because the counter changes only under this mutex, so the stored
    // generation and answer belong together.
    last = {hwnd, g_liveGeneration.load(std::memory_order_relaxed), T().live.count(hwnd) != 0};
    return last.live;
}

// Serials start at 1, which leaves 0 free to mean not live. The handle is only compared, never
// dereferenced, so a stale one may be asked about.
std::uint64_t WindowRegistry::SerialOf(HWND hwnd) {
    std::lock_guard lock(T().liveMutex);
    auto it = T().live.find(hwnd);
    return it == T().live.end() ? 0 : it->second;
}

// The serial tells a window from a later one at the same address, which the check by handle alone
// would take for it.
bool WindowRegistry::IsLive(HWND hwnd, std::uint64_t serial) {
    std::lock_guard lock(T().liveMutex);
    auto it = T().live.find(hwnd);
    return it != T().live.end() && it->second == serial;
}

void WindowRegistry::MarkDead(HWND hwnd) {
    std::lock_guard lock(T().liveMutex);
    // Only a handle still in the table is dereferenced, so a repeated call does nothing. Raising
    // the generation makes every thread's remembered answer void.
    if (T().live.erase(hwnd)) {
        hwnd->alive = false;
        ++g_liveGeneration;
    }
}
