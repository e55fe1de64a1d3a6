/*
 * Brings messages to a window's WindowProc on the user-interface thread, whichever thread they
 * come from. Send calls it directly there; from another thread it goes through RunOnUiThread,
 * which lists a PendingCall, posts an event to the Dispatcher and blocks until Finish is called.
 * Post queues its message and returns at once. CancelCallsTo ends the wait of callers whose window
 * is going. Per-thread records of messages, handler depth and modal loops let nested handlers find
 * their message and decide when the hooks run.
 */
#include "platform/win/messages/MessageDispatch.h"

#include "platform/win/messages/ClickAcrossBox.h"
#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// One call waiting for the user-interface thread.
struct PendingCall {
    std::function<LRESULT()> fn;
    HWND target = nullptr;
    // Tells the target from a later window that has the same handle.
    std::uint64_t serial = 0;
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    LRESULT result = 0;

    void Finish(LRESULT value) {
        std::lock_guard lock(mutex);
        // The first result stands: a cancelled call's event may still arrive and try to finish it
        // again.
        if (finished)
            return;
        result = value;
        finished = true;
        done.notify_all();
    }
};

const QEvent::Type kCallEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type kPostEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

struct CallEvent : QEvent {
    explicit CallEvent(std::shared_ptr<PendingCall> c) : QEvent(kCallEvent), call(std::move(c)) {}
    // Shared by the waiting thread, the list and the event, so it outlives whichever lets go
    // first.
    std::shared_ptr<PendingCall> call;
};

struct PostEvent : QEvent {
    PostEvent(HWND h, std::uint64_t s, UINT m, WPARAM w, LPARAM l)
        : QEvent(kPostEvent), hwnd(h), serial(s), message(m), wParam(w), lParam(l) {}
    HWND hwnd;
    std::uint64_t serial;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

std::mutex g_pendingMutex;
std::list<std::shared_ptr<PendingCall>> g_pending;

void RunPending(const std::shared_ptr<PendingCall>& call) {
    {
        // Off the list before it runs: if the function destroys its own target, CancelCallsTo does
        // not finish the call, and the caller gets the function's real result.
        std::lock_guard lock(g_pendingMutex);
        g_pending.remove(call);
    }
    if (call->target && !WindowRegistry::IsLive(call->target, call->serial)) {
        call->Finish(0);
        return;
    }
    call->Finish(call->fn());
}

void RunPosted(const PostEvent& post) {
    if (!WindowRegistry::IsLive(post.hwnd, post.serial))
        return;
    MSG msg;
    msg.hwnd = post.hwnd;
    msg.message = post.message;
    msg.wParam = post.wParam;
    msg.lParam = post.lParam;
    // Posted messages pass the pre-translation walk, as they would in a message loop.
    for (QWidget* w = post.hwnd->widget; w; w = w->parentWidget()) {
        HWND h = WindowRegistry::FromWidget(w);
        if (h && h->wnd && h->wnd->PreTranslateMessage(&msg))
            return;
    }
    // A PreTranslateMessage handler may have destroyed the window; changes it made to the message
    // are sent on.
    if (WindowRegistry::IsLive(post.hwnd, post.serial))
        MessageDispatch::Send(post.hwnd, msg.message, msg.wParam, msg.lParam);
}

// Lives on the user-interface thread and runs what other threads hand it.
class Dispatcher : public QObject {
public:
    bool event(QEvent* e) override {
        MessageDispatch::HandlerScope handling;
        if (e->type() == kCallEvent) {
            RunPending(static_cast<CallEvent*>(e)->call);
            return true;
        }
        if (e->type() == kPostEvent) {
            RunPosted(*static_cast<PostEvent*>(e));
            return true;
        }
        return QObject::event(e);
    }
};

Dispatcher* TheDispatcher() {
    static Dispatcher* dispatcher = [] {
        auto* d = new Dispatcher;
        // The first use may be on a worker thread, and Qt handles events on the thread the
        // receiver belongs to.
        d->moveToThread(QCoreApplication::instance()->thread());
        return d;
    }();
    return dispatcher;
}

struct CurrentMessageEntry {
    const CWnd* wnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
thread_local std::vector<CurrentMessageEntry> t_current;
thread_local MessageDispatch::NativeInputScope* t_inputScope = nullptr;
thread_local int t_handlerDepth = 0;
thread_local bool t_runningAfterHandlers = false;
std::function<void()> g_afterHandlers;
// The handler depth at which each open modal loop runs, innermost last.
thread_local std::vector<int> t_modalBases;
std::function<void()> g_showingBegins;
std::function<void()> g_showingEnds;
std::function<void(int)> g_inputBegins;
std::function<void(int)> g_inputEnds;

// The depth at which the innermost modal loop began, so that handlers inside it are counted
// afresh.
int InputBase() {
    return t_modalBases.empty() ? 0 : t_modalBases.back();
}

int InputLevel() {
    return static_cast<int>(t_modalBases.size());
}

} // namespace

// Records the message a window is handling, for CWnd::Default.
class MessageScope {
public:
    MessageScope(const CWnd* wnd, UINT m, WPARAM w, LPARAM l) { t_current.push_back({wnd, m, w, l}); }
    ~MessageScope() { t_current.pop_back(); }
    MessageScope(const MessageScope&) = delete;
    MessageScope& operator=(const MessageScope&) = delete;
};

// The begin hook runs when the outermost handler of the present loop starts. A modal loop opened
// at depth 2 has base 2: its first handler makes the depth 3 and calls the hook with level 1, one
// nested in it makes 4 and does not.
MessageDispatch::HandlerScope::HandlerScope() {
    if (++t_handlerDepth == InputBase() + 1 && g_inputBegins)
        g_inputBegins(InputLevel());
}

MessageDispatch::HandlerScope::~HandlerScope() {
    if (t_handlerDepth == InputBase() + 1 && g_inputEnds)
        g_inputEnds(InputLevel());
    // The work runs once the last handler on the thread ends, so not inside a modal loop that a
    // handler opened. It may send messages of its own that bring the depth back to 0; the flag
    // keeps those from starting it again.
    if (--t_handlerDepth != 0 || t_runningAfterHandlers || !g_afterHandlers)
        return;
    t_runningAfterHandlers = true;
    // A copy, since the work may replace g_afterHandlers while it runs.
    const std::function<void()> after = g_afterHandlers;
    RunKeepingTheClickWhole(after);
    t_runningAfterHandlers = false;
}

void MessageDispatch::SetAfterHandlers(std::function<void()> fn) {
    g_afterHandlers = std::move(fn);
}

void MessageDispatch::SetInputHooks(std::function<void(int)> begins, std::function<void(int)> ends) {
    g_inputBegins = std::move(begins);
    g_inputEnds = std::move(ends);
}

void MessageDispatch::SetShowingHooks(std::function<void()> begins, std::function<void()> ends) {
    g_showingBegins = std::move(begins);
    g_showingEnds = std::move(ends);
}

MessageDispatch::Showing::Showing() {
    if (g_showingBegins)
        g_showingBegins();
}

MessageDispatch::Showing::~Showing() {
    if (g_showingEnds)
        g_showingEnds();
}

MessageDispatch::ModalLevel::ModalLevel() {
    t_modalBases.push_back(t_handlerDepth);
}

MessageDispatch::ModalLevel::~ModalLevel() {
    t_modalBases.pop_back();
}

bool MessageDispatch::IsUiThread() {
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

bool MessageDispatch::IsHandlingMessage() {
    return IsUiThread() && !t_current.empty();
}

LRESULT MessageDispatch::Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsUiThread()) {
        // A message to no window goes nowhere: a worker must not wait for a
        // user-interface thread that may itself be waiting for the worker
        // (a dialog gone before its job, whose handle is now null).
        if (hwnd == nullptr)
            return 0;
        return RunOnUiThread([=] { return Send(hwnd, message, wParam, lParam); }, hwnd);
    }
    if (!WindowRegistry::IsLive(hwnd) || !hwnd->wnd)
        return 0;
    CWnd* wnd = hwnd->wnd;
    // Made before the message scope and so ended after it: work that runs after handlers no longer
    // finds this message in t_current.
    HandlerScope handling;
    MessageScope scope(wnd, message, wParam, lParam);
    return wnd->WindowProc(message, wParam, lParam);
}

BOOL MessageDispatch::Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Zero means there is no such window. The caller goes on before the message is handled, so
    // what wParam or lParam points to must live until then.
    std::uint64_t serial = WindowRegistry::SerialOf(hwnd);
    if (serial == 0 || !QCoreApplication::instance())
        return FALSE;
    QCoreApplication::postEvent(TheDispatcher(), new PostEvent(hwnd, serial, message, wParam, lParam));
    return TRUE;
}

LRESULT MessageDispatch::RunOnUiThread(std::function<LRESULT()> fn, HWND target) {
    // Waiting for this same thread would never end.
    if (IsUiThread())
        return fn();
    if (!QCoreApplication::instance())
        return 0;
    auto call = std::make_shared<PendingCall>();
    call->fn = std::move(fn);
    if (target) {
        call->target = target;
        call->serial = WindowRegistry::SerialOf(target);
        if (call->serial == 0)
            return 0;
    }
    {
        std::lock_guard lock(g_pendingMutex);
        g_pending.push_back(call);
    }
    // Checked again under the list's lock: a window destroyed in between
    // has already cancelled what was listed, so this call must not wait.
    if (target && !WindowRegistry::IsLive(target, call->serial)) {
        std::lock_guard lock(g_pendingMutex);
        g_pending.remove(call);
        return 0;
    }
    QCoreApplication::postEvent(TheDispatcher(), new CallEvent(call));
    std::unique_lock lock(call->mutex);
    // The test also covers a call finished before the wait began.
    call->done.wait(lock, [&] { return call->finished; });
    return call->result;
}

void MessageDispatch::CancelCallsTo(HWND hwnd) {
    std::vector<std::shared_ptr<PendingCall>> cancelled;
    {
        std::lock_guard lock(g_pendingMutex);
        for (auto it = g_pending.begin(); it != g_pending.end();) {
            if ((*it)->target == hwnd) {
                // Gathered first and finished after the list's lock is released, so the two locks
                // are never held together.
                cancelled.push_back(*it);
                it = g_pending.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& call : cancelled)
        call->Finish(0);
}

bool MessageDispatch::CurrentMessage(const CWnd* wnd, UINT& message, WPARAM& wParam, LPARAM& lParam) {
    // Newest first: a window that sent itself a message while handling another gets the inner one.
    for (auto it = t_current.rbegin(); it != t_current.rend(); ++it) {
        if (it->wnd == wnd) {
            message = it->message, wParam = it->wParam, lParam = it->lParam;
            return true;
        }
    }
    return false;
}

MessageDispatch::NativeInputScope::NativeInputScope() : m_outer(t_inputScope) {
    // An inner scope hides the outer one, so PassInputToNative marks only the innermost input.
    t_inputScope = this;
}
MessageDispatch::NativeInputScope::~NativeInputScope() {
    t_inputScope = m_outer;
}

void MessageDispatch::PassInputToNative() {
    if (t_inputScope)
        t_inputScope->m_passed = true;
}
