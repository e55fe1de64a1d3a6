#pragma once
// Works the dialogs a test opens with DoModal. Each dialog, once shown
// after OnInitDialog, goes to the first waiting handler for its template
// id or its class; the handler works its controls as a user would
// (UserInput) and ends it with a button. A dialog still open after its
// handler returns may be closed by others (a worker, a program it waits
// for) within the tests' patience (Patience.h); after that, and for a
// dialog nobody expected, the test fails and the dialog is cancelled.
// Handlers never called fail the test too.
#include "platform/win/dialogs/CDialog.h"

#include <functional>
#include <string>
#include <vector>

class ModalDriver {
public:
    using Handler = std::function<void(CDialog&)>;

    ModalDriver();
    ~ModalDriver();
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    void Expect(UINT templateId, Handler handler);
    template <class T> void Expect(std::function<void(T&)> handler) {
        Add([](CDialog& d) { return dynamic_cast<T*>(&d) != nullptr; }, "a dialog of the expected class",
            [handler](CDialog& d) { handler(static_cast<T&>(d)); });
    }
    // The next dialog, whatever its template and class.
    void ExpectAny(Handler handler) {
        Add([](CDialog&) { return true; }, "any dialog", std::move(handler));
    }
    // Works every dialog no waiting handler takes, for as long as it is
    // set (null: such a dialog fails the test); unlike a handler it may
    // never be needed.
    void SetFallback(Handler handler) { m_fallback = std::move(handler); }
    // How many dialogs were handled.
    int Handled() const { return m_handled; }

private:
    struct Expectation {
        std::function<bool(CDialog&)> matches;
        std::string what;
        Handler handler;
        bool used = false;
    };
    void Add(std::function<bool(CDialog&)> matches, std::string what, Handler handler);
    void Drive(CDialog& dialog);
    // The first unused expectation the dialog matches; null when none.
    Expectation* Waiting(CDialog& dialog);
    static void CancelUnlessEnded(CDialog& dialog);

    std::vector<Expectation> m_expectations;
    Handler m_fallback;
    int m_handled = 0;
};
