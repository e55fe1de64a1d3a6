#pragma once
// A private X server for one display test: Xvfb on a display number that no
// other server uses, with a small window manager, so the programs under test
// get real windows, focus and input as on a desk. Nothing of it outlives the
// test.
#include "display/support/TestProcess.h"

#include <string>

class DisplayServer {
public:
    // folder keeps the server's logs and the window manager's settings;
    // the screen is width x height pixels.
    DisplayServer(std::string folder, int width, int height);
    ~DisplayServer();
    DisplayServer(const DisplayServer&) = delete;
    DisplayServer& operator=(const DisplayServer&) = delete;

    // Starts the server and the window manager and waits until both serve;
    // false with the reason in error.
    bool Start(std::string& error);
    // ":n", for DISPLAY.
    const std::string& Name() const { return m_name; }

private:
    bool StartServer(std::string& error);
    bool StartWindowManager(std::string& error);
    std::string LogOf(const std::string& file) const;

    std::string m_folder;
    int m_width;
    int m_height;
    std::string m_name;
    TestProcess m_server;
    TestProcess m_windowManager;
};
