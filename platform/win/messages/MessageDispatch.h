#pragma once
// Delivery of messages to windows. On the user-interface thread a sent
// message runs its handler at once; from another thread it waits while the
// user-interface thread runs it in whatever message loop is active (a modal
// dialog's or a message box's included), and returns 0 without waiting
// once the window is gone. Posted messages run later, in order.
#include "platform/win/messages/WinTypes.h"

#include <functional>

class CWnd;

class MessageDispatch {
public:
    static LRESULT Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static BOOL Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Runs fn on the user-interface thread and returns its result; from that
    // thread it simply calls fn. With a target window, a target that goes
    // away before fn ran makes the call return 0 unrun.
    static LRESULT RunOnUiThread(std::function<LRESULT()> fn, HWND target = nullptr);
    // Releases every thread that waits on a message to this window (it is being destroyed).
    static void CancelCallsTo(HWND hwnd);
    static bool IsUiThread();
    // Whether the user-interface thread is inside a window's handler now,
    // or in a loop that one runs (a modal dialog's, a message box's).
    static bool IsHandlingMessage();

    // The message the window is handling now, for CWnd::Default.
    static bool CurrentMessage(const CWnd* wnd, UINT& message, WPARAM& wParam, LPARAM& lParam);

    // Input messages whose default processing is the Qt widget's own: the
    // input router opens a scope, DefWindowProc marks it, and the router
    // then lets the widget see the event.
    class NativeInputScope {
    public:
        NativeInputScope();
        ~NativeInputScope();
        bool PassedToNative() const { return m_passed; }

    private:
        friend class MessageDispatch;
        bool m_passed = false;
        NativeInputScope* m_outer;
    };
    static void PassInputToNative();

    // Code that runs a window's part without a sent message (the input
    // router's walk, a grid's events, a posted message) counts as a handler
    // while the scope lives, as a sent message's handler does.
    class HandlerScope {
    public:
        HandlerScope();
        ~HandlerScope();
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;
    };
    // Runs fn each time the user-interface thread leaves its outermost
    // handler: whatever one piece of input set off has then run in full,
    // and no handler is half-way. fn runs once at a time (what it sends
    // itself does not run it again); an empty fn ends it. A focus that a
    // click's press moves runs fn before the control under the pointer has
    // the press: a box fn shows then keeps the click whole, as a field's
    // own box does (RunKeepingTheClickWhole).
    static void SetAfterHandlers(std::function<void()> fn);

    // One piece of input is what the user-interface thread runs from
    // entering its outermost handler to leaving it: for the main window,
    // and inside a modal window's loop, from entering the outermost handler
    // of that loop (a level deeper for each modal loop open). begins and
    // ends run around each, with its level (0 outside any modal loop);
    // ends runs before the after-handlers. Empty functions end them.
    static void SetInputHooks(std::function<void(int level)> begins, std::function<void(int level)> ends);
    // A window shows its content while one lives (a dialog initialising):
    // begins and ends run around it, nested ones included. Empty functions
    // end them.
    static void SetShowingHooks(std::function<void()> begins, std::function<void()> ends);
    class Showing {
    public:
        Showing();
        ~Showing();
        Showing(const Showing&) = delete;
        Showing& operator=(const Showing&) = delete;
    };
    // A modal window's loop runs while one lives: the handlers it runs are
    // input a level deeper.
    class ModalLevel {
    public:
        ModalLevel();
        ~ModalLevel();
        ModalLevel(const ModalLevel&) = delete;
        ModalLevel& operator=(const ModalLevel&) = delete;
    };

private:
    friend class MessageScope;
};
