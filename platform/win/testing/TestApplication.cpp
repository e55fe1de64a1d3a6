#include "platform/win/testing/TestApplication.h"

#include "tests/support/GuiTestApp.h"

void TestApplication::Ensure() {
    EnsureGuiTestApp();
}

void TestApplication::ProcessEvents() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
