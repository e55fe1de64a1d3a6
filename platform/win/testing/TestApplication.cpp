#include "platform/win/testing/TestApplication.h"

#include "platform/win/testing/GuiTestApp.h"
#include "platform/win/windows/WindowFrame.h"

#include <QWidget>

void TestApplication::Ensure() {
    EnsureGuiTestApp();
    // The program shows its main window before any screen: the frame the
    // platform draws around a window is known when a screen places itself,
    // whichever test runs first.
    static const bool frameSeen = [] {
        QWidget first;
        first.show();
        QApplication::processEvents();
        return !WindowFrameMargins(&first).isNull();
    }();
    (void)frameSeen;
}

void TestApplication::ProcessEvents() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
