#pragma once
// The offscreen platform's screen at a size a test chooses. The platform
// reads its screens once, as the application starts, from a configuration
// file that QT_QPA_PLATFORM names: a fixture chooses the size in the
// constructor of its first base, before the application exists, and every
// later test of the process has that screen. A test that wants another
// screen than the process has (its application started for an earlier
// test) is told so: such a program runs each case in a process of its own
// (EACH_CASE), and --gtest_filter runs one case alone.
#include <QSize>

#include <string>

class OffscreenScreen {
public:
    // An empty size keeps the platform's own screen.
    explicit OffscreenScreen(QSize size);
    // Why the application's screen is not the one chosen; empty when it is.
    std::string Mismatch() const;

private:
    QSize m_size;
};
