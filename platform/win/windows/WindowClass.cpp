/*
 * Keeps the one list of window classes and the message handling they share. Register and Find both
 * see to the built-in classes before they touch the list. The base WndProc hands its messages to
 * DefaultProc, which acts on the handle's Qt widget or sends the message on to the parent's
 * handle. Notifications from controls climb by the same parent lookup.
 */
#include "platform/win/windows/WindowClass.h"

#include "platform/sys/core/TextUtil.h"
#include "platform/win/classes/BuiltInClasses.h"
#include "platform/win/graphics/CFont.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/UiText.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QWidget>

#include <cstring>
#include <vector>

namespace {

std::vector<std::unique_ptr<WindowClass>>& Classes() {
    static std::vector<std::unique_ptr<WindowClass>> classes;
    return classes;
}

void EnsureBuiltIns() {
    static bool done = false;
    if (!done) {
        // Set before the call, so that a Register made from inside it passes straight through here
        // instead of recursing.
        done = true;
        RegisterBuiltInClasses();
    }
}

HWND ParentOf(HWND hwnd) {
    QWidget* w = hwnd->widget;
    return w ? WindowRegistry::FromWidgetOrAncestor(w->parentWidget()) : nullptr;
}

bool IsInput(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

} // namespace

std::unique_ptr<CWnd> WindowClass::CreateWrapper() const {
    return std::make_unique<CWnd>();
}

LRESULT WindowClass::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefaultProc(hwnd, message, wParam, lParam);
}

void WindowClass::Register(std::unique_ptr<WindowClass> windowClass) {
    EnsureBuiltIns();
    for (auto& existing : Classes()) {
        if (EqualsNoCase(existing->Name(), windowClass->Name())) {
            // Destroys the class it replaces, so a pointer that Find returned earlier for this
            // name is no longer valid.
            existing = std::move(windowClass);
            return;
        }
    }
    Classes().push_back(std::move(windowClass));
}

WindowClass* WindowClass::Find(std::string_view name) {
    EnsureBuiltIns();
    for (auto& existing : Classes())
        if (EqualsNoCase(existing->Name(), name))
            return existing.get();
    return nullptr;
}

LRESULT WindowClass::DefaultProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    QWidget* widget = hwnd->widget;
    // A handle without a widget gets 0 for every message; the cases below rely on this and use the
    // widget unchecked.
    if (!widget)
        return 0;
    if (IsInput(message)) {
        MessageDispatch::PassInputToNative();
        return 0;
    }
    switch (message) {
    case WM_SETTEXT:
        widget->setWindowTitle(UiText::ToQt(lParam ? reinterpret_cast<const char*>(lParam) : ""));
        return TRUE;
    case WM_GETTEXT:
        return CopyText(UiText::FromQt(widget->windowTitle()), wParam, lParam);
    case WM_GETTEXTLENGTH:
        // Counts bytes after conversion to the code page, without the terminator, so a WM_GETTEXT
        // buffer needs one more.
        return static_cast<LRESULT>(UiText::FromQt(widget->windowTitle()).size());
    case WM_SETFONT: {
        auto* font = reinterpret_cast<CFont*>(wParam);
        // Only the pointer is kept, and WM_GETFONT gives it back, so the CFont must outlive that
        // use.
        hwnd->font = font;
        if (font)
            widget->setFont(font->GetQFont());
        if (lParam)
            widget->update();
        return 0;
    }
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(hwnd->font);
    case WM_SETREDRAW:
        widget->setUpdatesEnabled(wParam != 0);
        if (wParam)
            widget->update();
        return 0;
    case WM_CLOSE:
        if (hwnd->wnd)
            hwnd->wnd->DestroyWindow();
        return 0;
    case WM_HELP:
        // Passed up to the parent of a child window, or the owner of a popup.
        if (HWND parent = ParentOf(hwnd))
            return MessageDispatch::Send(parent, message, wParam, lParam);
        return 0;
    case WM_CONTEXTMENU:
    case WM_SETCURSOR: // the parent chooses the cursor over its child first
        // Without WS_CHILD the climb ends here with 0, whereas WM_HELP goes on to whatever parent
        // is found.
        if (HWND parent = (hwnd->style & WS_CHILD) ? ParentOf(hwnd) : nullptr)
            return MessageDispatch::Send(parent, message, wParam, lParam);
        return 0;
    default:
        return 0;
    }
}

void WindowClass::NotifyParent(HWND control, UINT code) {
    // The id travels in the low word and the code in the high one: id 5 with code 2 gives 0x20005.
    HWND parent = ParentOf(control);
    if (parent)
        MessageDispatch::Send(parent, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(control->id), code),
                              reinterpret_cast<LPARAM>(control));
}

LRESULT WindowClass::NotifyParent(HWND control, NMHDR& header) {
    header.hwndFrom = control;
    header.idFrom = static_cast<UINT_PTR>(control->id);
    HWND parent = ParentOf(control);
    if (!parent)
        return 0;
    return MessageDispatch::Send(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

LRESULT WindowClass::CopyText(const std::string& text, WPARAM bufferSize, LPARAM buffer) {
    if (!buffer || bufferSize == 0)
        return 0;
    // One byte stays free for the terminator: "Hello!" into a buffer of 5 copies "Hell" and
    // returns 4. The zero size is turned away above because the subtraction would wrap around.
    std::size_t n = std::min<std::size_t>(text.size(), bufferSize - 1);
    std::memcpy(reinterpret_cast<char*>(buffer), text.data(), n);
    reinterpret_cast<char*>(buffer)[n] = '\0';
    return static_cast<LRESULT>(n);
}
