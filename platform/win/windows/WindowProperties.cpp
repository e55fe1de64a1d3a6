/*
 * Keeps named values for windows in one table beside the window records, guarded by g_lock. Each
 * record carries its window's serial, and a record whose serial no longer matches the registry's
 * is erased when it is met or when a property is next set. The registry's own lock is taken while
 * g_lock is held, so the two must not be taken the other way round.
 */
#include "platform/win/windows/WindowProperties.h"

#include "platform/sys/core/TextUtil.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QApplication>
#include <QWidget>

#include <map>
#include <mutex>
#include <vector>

namespace {

struct Property {
    std::string name;
    void* data;
};

// The properties of each window, with the serial of the window they were
// set on, so that a record left by a destroyed window is never read.
struct WindowProperties {
    std::uint64_t serial = 0;
    std::vector<Property> properties;
};

std::mutex g_lock;
std::map<HWND, WindowProperties> g_table;

// Call with g_lock held; the pointer is good only until it is released. A new window may reuse the
// address of an old one: a record of serial 5 is dropped when the handle now has serial 9.
WindowProperties* Find(HWND hwnd) {
    auto it = g_table.find(hwnd);
    if (it == g_table.end())
        return nullptr;
    if (it->second.serial != WindowRegistry::SerialOf(hwnd)) {
        g_table.erase(it);
        return nullptr;
    }
    return &it->second;
}

Property* FindProperty(WindowProperties* props, const std::string& name) {
    if (props)
        for (Property& p : props->properties)
            if (EqualsNoCase(p.name, name))
                return &p;
    return nullptr;
}

void DropStaleRecords() {
    for (auto it = g_table.begin(); it != g_table.end();)
        it = it->second.serial == WindowRegistry::SerialOf(it->first) ? std::next(it) : g_table.erase(it);
}

} // namespace

BOOL SetProp(HWND hwnd, const std::string& name, void* data) {
    std::lock_guard lock(g_lock);
    std::uint64_t serial = WindowRegistry::SerialOf(hwnd);
    if (serial == 0 || name.empty())
        return FALSE;
    // This must come before the table is indexed: otherwise a record left at a reused address
    // would get the new serial and its old properties would pass to the new window.
    DropStaleRecords();
    WindowProperties& props = g_table[hwnd];
    props.serial = serial;
    if (Property* existing = FindProperty(&props, name))
        existing->data = data;
    else
        props.properties.push_back({name, data});
    return TRUE;
}

void* GetProp(HWND hwnd, const std::string& name) {
    std::lock_guard lock(g_lock);
    Property* p = FindProperty(Find(hwnd), name);
    return p ? p->data : nullptr;
}

void* RemoveProp(HWND hwnd, const std::string& name) {
    std::lock_guard lock(g_lock);
    WindowProperties* props = Find(hwnd);
    Property* p = FindProperty(props, name);
    if (!p)
        return nullptr;
    void* data = p->data;
    // The pointer's distance from the start of the vector is its index. The value is copied out
    // first because erasing ends the life of p.
    props->properties.erase(props->properties.begin() + (p - props->properties.data()));
    return data;
}

// Takes no lock here, as GetProp locks the same non-recursive mutex. A property whose value is
// null counts as absent.
HWND FindTopLevelWindowWithProp(const std::string& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        HWND hwnd = WindowRegistry::FromWidget(widget);
        if (hwnd && GetProp(hwnd, name))
            return hwnd;
    }
    return nullptr;
}
