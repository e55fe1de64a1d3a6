#include "platform/win/testing/TestApplication.h"

#include <QApplication>

void TestApplication::Ensure() {
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "hs-test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

void TestApplication::ProcessEvents() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
