#pragma once
// How long a test waits for a state that another thread or process brings
// about: a window, a message, a file, a line in a log, a program's end. A
// wait ends as soon as the state is there, so a long limit costs a passing
// test nothing and only bounds how long a broken one hangs. It is set for a
// machine that builds and tests beside the suite, never for a quiet one;
// HS_TEST_TIME_SCALE, a factor (1 when unset), stretches it for a machine
// slower still. Waits that make sure something does NOT happen keep their
// own short spans: they always last their whole time.
//
// Header only, and free of the toolkit, so every test program may use it.
#include <chrono>
#include <cstdlib>

inline int PatienceMs() {
    static const int ms = [] {
        constexpr double kBaseMs = 60000;
        const char* text = std::getenv("HS_TEST_TIME_SCALE");
        const double factor = text ? std::strtod(text, nullptr) : 0;
        return static_cast<int>(kBaseMs * (factor > 0 ? factor : 1));
    }();
    return ms;
}

inline std::chrono::milliseconds Patience() {
    return std::chrono::milliseconds(PatienceMs());
}
