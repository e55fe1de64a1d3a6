#pragma once
// Saves what a window shows as a PNG image (offscreen as well), for tests
// of screens and for reviewers who want to see them.
#include <string>

class CWnd;

class Screenshot {
public:
    // Renders the window with its children; false when it cannot be written.
    static bool Save(CWnd* window, const std::string& path);
};
