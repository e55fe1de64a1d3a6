#include "platform/win/framework/InstanceHandOver.h"

#include "platform/sys/files/WinPath.h"
#include "platform/win/framework/DisplayName.h"
#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/WindowPlacement.h"
#include "platform/win/windows/WindowProperties.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <filesystem>
#include <system_error>

namespace {

std::string FullPath(const std::string& file) {
    if (file.empty())
        return file;
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(ToNativePath(file), error);
    return error ? file : full.lexically_normal().string();
}

} // namespace

InstanceHandOver::InstanceHandOver(const std::string& name, const std::string& runtimeFolder)
    : m_name(name), m_instance(name, runtimeFolder) {}

InstanceHandOver::Outcome InstanceHandOver::HandToFirst(const std::string& file) {
    switch (m_instance.SendToFirst(FullPath(file), &m_firstCopyDisplay)) {
    case SingleInstance::Sent::Taken:
        return IsSameDisplay(m_firstCopyDisplay, ThisDisplayName()) ? Outcome::Taken
                                                                    : Outcome::TakenOnAnotherDisplay;
    case SingleInstance::Sent::Unanswered:
        return Outcome::Unanswered;
    case SingleInstance::Sent::NotSent:
        break;
    }
    return Outcome::NotSent;
}

bool InstanceHandOver::Listen() {
    std::string name = m_name;
    return m_instance.Listen(
        [name](const std::string& file) {
            // The listener thread only queues the hand-over; the window is the user-interface thread's.
            if (QCoreApplication* app = QCoreApplication::instance())
                QMetaObject::invokeMethod(
                    app, [name, file] { Deliver(name, file); }, Qt::QueuedConnection);
        },
        ThisDisplayName());
}

void InstanceHandOver::Deliver(const std::string& name, const std::string& file) {
    HWND hwnd = FindTopLevelWindowWithProp(name);
    CWnd* window = CWnd::FromHandle(hwnd);
    if (!window)
        return;
    if (window->IsIconic())
        window->ShowWindow(SW_RESTORE);
    window->SetForegroundWindow();
    CWnd* popup = window->GetLastActivePopup();
    if (popup && popup != window)
        popup->SetForegroundWindow();
    // A modal dialog open over the window (which the platform shows as the
    // window being disabled) drops the file.
    if (file.empty() || !window->IsWindowEnabled() || (popup && popup != window))
        return;
    std::string data = file; // sent with its terminating zero
    COPYDATASTRUCT copy;
    copy.dwData = 0;
    copy.cbData = static_cast<DWORD>(data.size() + 1);
    copy.lpData = data.data();
    window->SendMessage(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
}
