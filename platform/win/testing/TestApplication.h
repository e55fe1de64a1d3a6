#pragma once
// The one QApplication of a test program, created on first use on the
// thread that calls it (the test thread, which becomes the user-interface
// thread). Tests run with QT_QPA_PLATFORM=offscreen.
class TestApplication {
public:
    static void Ensure();
    // Runs pending events, and deletes windows that were destroyed.
    static void ProcessEvents();
};
