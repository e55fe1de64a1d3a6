#pragma once
// One QApplication for a GUI test program, created on first use; suites call
// EnsureGuiTestApp() in their fixture before making widgets.
#include <QApplication>

inline QApplication& EnsureGuiTestApp() {
    static int argc = 1;
    static char name[] = "hs730-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// As the first member (or base) of a test fixture whose other members are
// widgets, so the application exists before they are built.
struct GuiTestAppGuard {
    GuiTestAppGuard() { EnsureGuiTestApp(); }
};
