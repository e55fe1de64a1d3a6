#pragma once
// Windows that other programs of the user may look for by name: a program
// publishes a top-level window under a name (its rectangle on the screen and,
// when it takes commands, the local socket it listens on) as one entry file
// in the user's private runtime folder, and withdraws it when the window
// goes. The firmware writer finds the window of the program that started it
// this way, to stand its progress window over it, and the power-supply
// control program, to send it commands. Entries of processes that are gone
// are passed over.
#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>

struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const ScreenRect&) const = default;
};

struct PublishedWindowEntry {
    std::string name;
    pid_t pid = 0;
    ScreenRect rect;
    std::string socketPath; // empty: the window takes no commands
};

// One published window, withdrawn when the object goes.
class PublishedWindow {
public:
    // folder empty: the user's private runtime folder (RuntimeFolder.h).
    PublishedWindow(std::string name, const ScreenRect& rect, std::string socketPath = "",
                    const std::string& folder = "");
    ~PublishedWindow();
    PublishedWindow(const PublishedWindow&) = delete;
    PublishedWindow& operator=(const PublishedWindow&) = delete;

    // Keeps the entry's rectangle current.
    void Move(const ScreenRect& rect);
    // False when no private folder was found for the entry.
    bool IsPublished() const { return !m_path.empty(); }

private:
    void Write() const;

    PublishedWindowEntry m_entry;
    std::string m_path;
};

// The first live entry whose name equals name without regard to case.
std::optional<PublishedWindowEntry> FindPublishedWindow(const std::string& name,
                                                        const std::string& folder = "");

// Sends one message line "<message> <wParam> <lParam>\n" (decimal) to the
// window's socket; false when it takes no commands or cannot be reached.
bool PostToPublishedWindow(const PublishedWindowEntry& window, std::uint32_t message, std::uint64_t wParam,
                           std::int64_t lParam);
