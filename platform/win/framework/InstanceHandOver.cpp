#include "platform/win/framework/InstanceHandOver.h"

#include "platform/sys/files/WinPath.h"
#include "platform/win/framework/DisplayName.h"
#include "platform/win/framework/HandOverTicket.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/WindowPlacement.h"
#include "platform/win/windows/WindowProperties.h"

#include <QApplication>
#include <QMetaObject>
#include <QThread>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <system_error>

namespace {

std::string FullPath(const std::string& file) {
    if (file.empty())
        return file;
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(ToNativePath(file), error);
    return error ? file : full.lexically_normal().string();
}

CWnd* MainWindow(const std::string& name) {
    return CWnd::FromHandle(FindTopLevelWindowWithProp(name));
}

// Free: the window thread runs the program's own loop, not one that a
// handler, a modal dialog, a message box or a menu runs inside it, and the
// window takes input. Opening a file asks to save the document first, so a
// file opened inside such a loop would change the document under a
// question still open about it.
bool IsFree(CWnd& window) {
    CWnd* popup = window.GetLastActivePopup();
    return window.IsWindowEnabled() && (!popup || popup == &window) && !QApplication::activeModalWidget() &&
           !MessageDispatch::IsHandlingMessage() && QThread::currentThread()->loopLevel() <= 1;
}

// Restored when minimised and raised, with what is open over it on top.
void BringToFront(CWnd& window) {
    if (window.IsIconic())
        window.ShowWindow(SW_RESTORE);
    window.SetForegroundWindow();
    CWnd* popup = window.GetLastActivePopup();
    if (popup && popup != &window) {
        popup->SetForegroundWindow();
    } else if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

void Open(CWnd& window, const std::string& file) {
    std::string data = file; // sent with its terminating zero
    COPYDATASTRUCT copy;
    copy.dwData = 0;
    copy.cbData = static_cast<DWORD>(data.size() + 1);
    copy.lpData = data.data();
    window.SendMessage(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
}

void OnWindowThread(std::function<void()> work) {
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
}

} // namespace

InstanceHandOver::InstanceHandOver(const std::string& name, const std::string& runtimeFolder)
    : m_name(name), m_instance(name, runtimeFolder) {}

InstanceHandOver::Outcome InstanceHandOver::HandToFirst(const std::string& file) {
    switch (m_instance.SendToFirst(FullPath(file), &m_firstCopyDisplay)) {
    case SingleInstance::Sent::Taken:
        return IsSameDisplay(m_firstCopyDisplay, ThisDisplayName()) ? Outcome::Taken
                                                                    : Outcome::TakenOnAnotherDisplay;
    case SingleInstance::Sent::Declined:
        return Outcome::Declined;
    case SingleInstance::Sent::Unanswered:
        return Outcome::Unanswered;
    case SingleInstance::Sent::NotSent:
        break;
    }
    return Outcome::NotSent;
}

bool InstanceHandOver::Listen() {
    const std::string name = m_name;
    // The listener thread's own: the ticket of the file handed over last.
    auto previous = std::make_shared<std::shared_ptr<HandOverTicket>>();
    return m_instance.Listen(
        [name, previous](const std::string& file, SingleInstance::Clock::time_point deadline) {
            return Offer(name, file, deadline, *previous);
        },
        ThisDisplayName());
}

SingleInstance::Acceptance InstanceHandOver::Offer(const std::string& name, const std::string& file,
                                                   SingleInstance::Clock::time_point deadline,
                                                   std::shared_ptr<HandOverTicket>& previous) {
    // Without a file there is nothing to decide: the window is only raised.
    if (file.empty())
        return [name](bool heard) {
            if (heard)
                OnWindowThread([name] { Raise(name); });
        };
    // A window thread that has not come yet to the file before is busy.
    if (previous && !previous->Seen())
        return {};
    auto ticket = std::make_shared<HandOverTicket>();
    previous = ticket;
    OnWindowThread([name, file, ticket] { Deliver(name, file, *ticket); });
    if (!ticket->AwaitDecision(deadline))
        return {};
    return [ticket](bool heard) { ticket->Settle(heard); };
}

void InstanceHandOver::Deliver(const std::string& name, const std::string& file, HandOverTicket& ticket) {
    CWnd* window = MainWindow(name);
    const bool free = window && IsFree(*window);
    // A ticket the listener gave up on was answered as declined already.
    if (!(free ? ticket.Take() : ticket.Decline()))
        return;
    if (window)
        BringToFront(*window);
    if (free && ticket.AwaitHeard())
        Open(*window, file);
}

void InstanceHandOver::Raise(const std::string& name) {
    if (CWnd* window = MainWindow(name))
        BringToFront(*window);
}
