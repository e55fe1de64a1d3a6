#pragma once
// Publishes a top-level window for the user's other programs under a name
// (PublishedWindows.h) while the object lives, and keeps its rectangle
// current as the window moves or changes size.
#include "platform/sys/processes/PublishedWindows.h"

#include <memory>
#include <string>

class CWnd;

class WindowPublication {
public:
    WindowPublication(CWnd* window, const std::string& name, const std::string& folder = "");
    ~WindowPublication();
    WindowPublication(const WindowPublication&) = delete;
    WindowPublication& operator=(const WindowPublication&) = delete;

    // The rectangle as the entry gives it now.
    void Update();

private:
    class Tracker;
    CWnd* m_window;
    std::unique_ptr<PublishedWindow> m_entry;
    std::unique_ptr<Tracker> m_tracker;
};
