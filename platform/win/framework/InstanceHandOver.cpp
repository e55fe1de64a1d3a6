#include "platform/win/framework/InstanceHandOver.h"

#include "platform/sys/files/RegularFile.h"
#include "platform/sys/files/WinPath.h"
#include "platform/win/dialogs/ModalWindowOpen.h"
#include "platform/win/framework/DisplayName.h"
#include "platform/win/framework/HandOverTicket.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/WindowPlacement.h"
#include "platform/win/windows/WindowProperties.h"

#include <QApplication>
#include <QMetaObject>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <filesystem>
#include <functional>
#include <system_error>
#include <unistd.h>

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

// How soon a file taken looks again whether the program is free, when the
// user began something in the moment before the later copy confirmed.
constexpr std::chrono::milliseconds kFreeAgainPause{50};

// A file the first copy can open: a name without a zero byte, of a regular
// file it can read, which the program's own check opens. A missing file, a
// folder, a FIFO or a device, a name longer than the system takes: none of
// them would open.
bool CanOpen(const std::string& file, const InstanceHandOver::FileOpens& opens) {
    if (file.find('\0') != std::string::npos)
        return false;
    const int fd = OpenRegularFile(file);
    if (fd < 0)
        return false;
    ::close(fd);
    return !opens || opens(file);
}

// Free: the user is in the middle of nothing. Opening a file asks to save
// the document first and replaces what the window shows, so a file opened
// in the middle of something would change the document under a question
// still open about it, close a menu or a list under the user's eyes, or
// end a drag half done. This is the one place that decides it.
bool IsFree(CWnd& window, const InstanceHandOver::WorkUnderway& underway) {
    CWnd* popup = window.GetLastActivePopup();
    const bool busy =
        // a dialog, a file dialog or a message box open, or the window disabled for one
        !window.IsWindowEnabled() || (popup && popup != &window) || IsModalWindowOpen() ||
        // a menu of the menu bar, a context menu, a combo box's or a grid cell's drop-down list
        QApplication::activePopupWidget() ||
        // a splitter bar or rows being dragged, a scroll bar held, a press not yet released
        QApplication::mouseButtons() != Qt::NoButton ||
        // a handler at work, or a loop one runs (a command, a context menu)
        MessageDispatch::IsHandlingMessage() || QThread::currentThread()->loopLevel() > 1 ||
        // the program's own, such as an edit typed and not ended
        (underway && underway(window));
    return !busy;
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
    case SingleInstance::Sent::Refused:
        return Outcome::CannotOpen;
    case SingleInstance::Sent::Unanswered:
        return Outcome::Unanswered;
    case SingleInstance::Sent::NotSent:
        break;
    }
    return Outcome::NotSent;
}

bool InstanceHandOver::Listen(WorkUnderway underway, FileOpens opens) {
    const Target target{m_name, std::move(underway), std::move(opens)};
    // The listener thread's own: the ticket of the file handed over last.
    auto previous = std::make_shared<std::shared_ptr<HandOverTicket>>();
    return m_instance.Listen(
        [target, previous](const std::string& file, SingleInstance::Clock::time_point deadline) {
            return Offer(target, file, deadline, *previous);
        },
        ThisDisplayName());
}

SingleInstance::Decision InstanceHandOver::Offer(const Target& target, const std::string& file,
                                                 SingleInstance::Clock::time_point deadline,
                                                 std::shared_ptr<HandOverTicket>& previous) {
    using Answer = SingleInstance::Answer;
    // Without a file there is nothing to decide: the window is only raised.
    if (file.empty())
        return {Answer::Take, [name = target.name](bool heard) {
                    if (heard)
                        OnWindowThread([name] { Raise(name); });
                }};
    if (!CanOpen(file, target.opens))
        return {Answer::Refuse, {}};
    // A window thread that has not come yet to the file before, or has a
    // file taken still to open, is busy.
    if (previous && previous->Outstanding())
        return {Answer::Decline, {}};
    auto ticket = std::make_shared<HandOverTicket>();
    previous = ticket;
    OnWindowThread([target, ticket] { Deliver(target, *ticket); });
    if (!ticket->AwaitDecision(deadline))
        return {Answer::Decline, {}};
    return {Answer::Take, [target, file, ticket](bool heard) {
                if (ticket->Settle(heard))
                    OnWindowThread([target, file, ticket] { OpenWhenFree(target, file, ticket); });
            }};
}

// A ticket the listener gave up on was answered as declined already.
void InstanceHandOver::Deliver(const Target& target, HandOverTicket& ticket) {
    CWnd* window = MainWindow(target.name);
    const bool free = window && IsFree(*window, target.underway);
    if (!(free ? ticket.Take() : ticket.Decline()))
        return;
    if (window)
        BringToFront(*window);
}

// The later copy heard that its file was taken, so it opens. Should the
// user have begun something since the decision, it opens once that is done.
void InstanceHandOver::OpenWhenFree(const Target& target, const std::string& file,
                                    const std::shared_ptr<HandOverTicket>& ticket) {
    CWnd* window = MainWindow(target.name);
    if (window && !IsFree(*window, target.underway)) {
        QTimer::singleShot(kFreeAgainPause, QCoreApplication::instance(),
                           [target, file, ticket] { OpenWhenFree(target, file, ticket); });
        return;
    }
    ticket->Close();
    if (window)
        Open(*window, file);
}

void InstanceHandOver::Raise(const std::string& name) {
    if (CWnd* window = MainWindow(name))
        BringToFront(*window);
}
