#include "platform/win/testing/TestApplication.h"

#include "platform/win/testing/GuiTestApp.h"

void TestApplication::Ensure() {
    EnsureGuiTestApp();
}

void TestApplication::ProcessEvents() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
