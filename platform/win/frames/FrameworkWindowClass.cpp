/*
 * Turns a finished QWidget into a framework window in a fixed order. CreateWindowFor adopts the
 * widget hidden, gives it font, place and title, calls beforeCreate, sends WM_CREATE and shows a
 * child only at the end. Handlers can destroy the window meanwhile, so the handle is returned only
 * if it is still live.
 */
#include "platform/win/frames/FrameworkWindowClass.h"

#include "platform/win/messages/InputRouter.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/UiText.h"
#include "platform/win/windows/WindowFactory.h"
#include "platform/win/windows/WindowFrame.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QWidget>

namespace {

WindowClass* RegisteredClass(const char* name) {
    // A class already registered under the name is reused, not registered again.
    if (WindowClass* existing = WindowClass::Find(name))
        return existing;
    WindowClass::Register(std::make_unique<FrameworkWindowClass>(name));
    return WindowClass::Find(name);
}

} // namespace

QWidget* FrameworkWindowClass::CreateWidget(QWidget* parent, const std::string&, DWORD) {
    return new QWidget(parent);
}

WindowClass* FrameworkWindowClass::FrameOrView() {
    static WindowClass* windowClass = RegisteredClass("AfxFrameOrView");
    return windowClass;
}

WindowClass* FrameworkWindowClass::Plain() {
    static WindowClass* windowClass = RegisteredClass("AfxWnd");
    return windowClass;
}

HWND FrameworkWindowClass::CreateWindowFor(CWnd* wrapper, QWidget* widget, WindowClass* windowClass,
                                           CREATESTRUCT& cs, UINT id,
                                           const std::function<void(HWND)>& beforeCreate) {
    InputRouter::Install();
    HWND parent = WindowRegistry::IsLive(cs.hwndParent) ? cs.hwndParent : nullptr;
    // WS_VISIBLE is withheld here but stays in cs, so WM_CREATE handlers still see it.
    HWND hwnd = WindowFactory::Adopt(widget, windowClass, static_cast<int>(id), cs.style & ~WS_VISIBLE,
                                     cs.dwExStyle, wrapper);
    if (parent)
        hwnd->font = parent->font;
    if (cs.style & WS_CHILD) {
        WindowFactory::PlaceChild(hwnd, RECT{cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy});
    } else {
        // The rectangle counts the frame the window will get.
        const QMargins frame = WindowFrameMargins(widget);
        // With margins of 8 left and right, x 100 and cx 400 become a widget at 108 that is 384
        // wide; sizes never drop below 1.
        widget->setGeometry(QRect(cs.x + frame.left(), cs.y + frame.top(),
                                  std::max(cs.cx - frame.left() - frame.right(), 1),
                                  std::max(cs.cy - frame.top() - frame.bottom(), 1)));
    }
    widget->setWindowTitle(UiText::ToQt(cs.lpszName));
    if (beforeCreate)
        beforeCreate(hwnd);
    // Read before the send, because a WM_CREATE handler may destroy the window and hwnd must not
    // be followed afterwards.
    std::uint64_t serial = hwnd->serial;
    if (MessageDispatch::Send(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        if (WindowRegistry::IsLive(hwnd, serial))
            WindowFactory::Destroy(hwnd);
        return nullptr;
    }
    if (!WindowRegistry::IsLive(hwnd, serial))
        return nullptr;
    // A top-level window stays hidden here, even with WS_VISIBLE.
    if ((cs.style & WS_CHILD) && (cs.style & WS_VISIBLE))
        widget->show();
    return hwnd;
}
