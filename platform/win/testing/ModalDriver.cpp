#include "platform/win/testing/ModalDriver.h"

#include "platform/win/testing/Patience.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <QWidget>

ModalDriver::ModalDriver() {
    CDialog::SetModalHook([this](CDialog& dialog) { Drive(dialog); });
}

ModalDriver::~ModalDriver() {
    CDialog::SetModalHook(nullptr);
    for (const Expectation& e : m_expectations)
        if (!e.used)
            ADD_FAILURE() << "expected dialog never opened: " << e.what;
}

void ModalDriver::Expect(UINT templateId, Handler handler) {
    Add([templateId](CDialog& d) { return d.GetTemplateId() == templateId; },
        "dialog " + std::to_string(templateId), std::move(handler));
}

void ModalDriver::Add(std::function<bool(CDialog&)> matches, std::string what, Handler handler) {
    m_expectations.push_back({std::move(matches), std::move(what), std::move(handler)});
}

void ModalDriver::Drive(CDialog& dialog) {
    Handler handler; // copied: the list may grow while the handler runs
    if (Expectation* found = Waiting(dialog)) {
        found->used = true;
        handler = found->handler;
    } else if (m_fallback) {
        handler = m_fallback;
    } else {
        ADD_FAILURE() << "unexpected dialog " << dialog.GetTemplateId() << " \"" << dialog.GetWindowText()
                      << "\"";
        dialog.EndDialog(IDCANCEL);
        return;
    }
    ++m_handled;
    // A dialog that hid itself (an unattended run) or already ended never becomes active.
    if (QWidget* widget = dialog.GetWidget(); widget && widget->isVisible() && !dialog.HasEnded()) {
        widget->activateWindow();
        if (!QTest::qWaitForWindowActive(widget, PatienceMs()))
            ADD_FAILURE() << "dialog " << dialog.GetTemplateId() << " did not become the active window";
    }
    handler(dialog);
    if (!dialog.HasEnded())
        CancelUnlessEnded(dialog);
}

ModalDriver::Expectation* ModalDriver::Waiting(CDialog& dialog) {
    for (Expectation& e : m_expectations)
        if (!e.used && e.matches(dialog))
            return &e;
    return nullptr;
}

// The check comes from the dialog's own loop once the patience is over,
// rather than from a wait here: this runs inside an event, and a dialog
// that opens meanwhile (the progress of the work that ends this one) may
// be held up behind it until it returns.
void ModalDriver::CancelUnlessEnded(CDialog& dialog) {
    const HWND hwnd = dialog.m_hWnd;
    const std::uint64_t serial = hwnd->serial;
    QTimer::singleShot(PatienceMs(), dialog.GetWidget(), [&dialog, hwnd, serial] {
        if (!WindowRegistry::IsLive(hwnd, serial) || dialog.HasEnded())
            return;
        ADD_FAILURE() << "dialog " << dialog.GetTemplateId()
                      << " was still open after its handler; cancelled";
        dialog.EndDialog(IDCANCEL);
    });
}
