/*
 * Finds out whether a lock is on by scanning a folder for LED entries whose names end in the
 * lock's suffix and reading their brightness. The form without a folder puts a short cache before
 * that scan.
 */
#include "platform/sys/devices/KeyboardLocks.h"

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

const char* Suffix(KeyLock lock) {
    switch (lock) {
    case KeyLock::Caps:
        return "::capslock";
    case KeyLock::Num:
        return "::numlock";
    default:
        return "::scrolllock";
    }
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

bool IsKeyLockOn(KeyLock lock, const std::string& ledFolder) {
    std::error_code error;
    std::filesystem::directory_iterator it(ledFolder, error);
    if (error)
        return false;
    for (const auto& entry : it) {
        if (!EndsWith(entry.path().filename().string(), Suffix(lock)))
            continue;
        std::ifstream brightness(entry.path() / "brightness");
        int value = 0;
        // A dark or unreadable LED does not end the search, since another keyboard's may be lit.
        if (brightness >> value && value > 0)
            return true;
    }
    return false;
}

bool IsKeyLockOn(KeyLock lock) {
    // The status bar asks whenever the program is idle: the LEDs are read
    // again only after a short while.
    using Clock = std::chrono::steady_clock;
    struct Cached {
        Clock::time_point read;
        bool on = false;
        bool valid = false;
    };
    // One slot for each KeyLock value, indexed by the enum, so a new value needs a larger array.
    // Being per thread, the cache needs no mutex.
    static thread_local Cached cache[3];
    Cached& entry = cache[static_cast<int>(lock)];
    Clock::time_point now = Clock::now();
    // The valid flag makes a slot's first call read the LEDs whatever the clock shows.
    if (!entry.valid || now - entry.read > std::chrono::milliseconds(250)) {
        entry.on = IsKeyLockOn(lock, "/sys/class/leds");
        entry.read = now;
        entry.valid = true;
    }
    return entry.on;
}
