/*
 * Brings up a private display in two steps that depend on each other. Start first runs Xvfb and
 * learns over a pipe which display number it took, then runs openbox on that display and connects
 * as a client to see when it manages windows. The number, kept in m_name, links the steps, so the
 * server has to report before openbox can be started. Both waits end early when their process
 * dies.
 */
#include "display/support/DisplayServer.h"

#include "display/support/Waiting.h"
#include "display/support/XDisplay.h"

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr int kStartTimeoutMs = 30000;

// Focus goes to new windows and to a clicked window, and a window's close
// box closes it; no key is bound, so every key reaches the program under
// test. (A binding of the whole frame
// would take the clicks meant for the window inside.)
const char* const kWindowManagerSettings = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy><center>yes</center></placement>
  <desktops><number>1</number></desktops>
  <keyboard/>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Close">
      <mousebind button="Left" action="Click"><action name="Close"/></mousebind>
    </context>
  </mouse>
</openbox_config>
)";

const char* const kInstallHint = " (scripts/install-deps installs it)";

// Walks PATH, or two standard folders when it is unset, one entry at a time. For "/usr/bin:/bin"
// the first pass ends at 8, the next starts at 9 and ends at the string's size 13, and start = 14
// then stops the loop.
bool IsInstalled(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        if (::access((folders.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// Reads the display number that the server writes once it accepts clients.
std::string ReadDisplayNumber(int fd, TestProcess& server) {
    std::string number;
    // The poll has no timeout and the read follows only when something is there, so a silent
    // server cannot hold the test past WaitUntil's limit. The digits may come in pieces, "1" and
    // then "2\n", so they are gathered until the newline.
    const auto ready = [&] {
        pollfd wait{fd, POLLIN, 0};
        if (::poll(&wait, 1, 0) > 0) {
            char buffer[32];
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got <= 0)
                return true; // the server closed it: ended
            number.append(buffer, static_cast<std::size_t>(got));
        }
        return number.find('\n') != std::string::npos || !server.IsRunning();
    };
    WaitUntil(ready, kStartTimeoutMs);
    // Without the newline the number may be cut short, so it counts as none; StartServer takes the
    // empty result as a failure.
    const std::size_t end = number.find('\n');
    return end == std::string::npos ? std::string() : number.substr(0, end);
}

} // namespace

DisplayServer::DisplayServer(std::string folder, int width, int height)
    : m_folder(std::move(folder)), m_width(width), m_height(height) {}

DisplayServer::~DisplayServer() {
    // The window manager is a client of the server, so it goes first.
    m_windowManager.Stop();
    m_server.Stop();
}

bool DisplayServer::Start(std::string& error) {
    return StartServer(error) && StartWindowManager(error);
}

bool DisplayServer::StartServer(std::string& error) {
    if (!IsInstalled("Xvfb")) {
        error = "cannot start an X server: Xvfb is not installed" + std::string(kInstallHint);
        return false;
    }
    int pipe[2];
    // O_CLOEXEC keeps both ends from passing to other programs; keepDescriptor names the write end
    // for the server, which gets the same number after -displayfd.
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        error = "cannot start an X server: no pipe for its display number";
        return false;
    }
    TestProcess::Options options;
    options.errorFile = m_folder + "/xvfb.log";
    options.keepDescriptor = pipe[1];
    // The server picks a free display number itself and reports it when ready.
    const std::string screen = std::to_string(m_width) + "x" + std::to_string(m_height) + "x24";
    const bool started = m_server.Start(
        "Xvfb",
        {"-displayfd", std::to_string(pipe[1]), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
        options);
    ::close(pipe[1]);
    // This process has closed its own write end by now. Otherwise the pipe would stay open after
    // the server's death and a read would not report its end.
    const std::string number = started ? ReadDisplayNumber(pipe[0], m_server) : std::string();
    ::close(pipe[0]);
    if (number.empty()) {
        error = "cannot start an X server: Xvfb " +
                std::string(started ? "did not become ready" : "could not be run") + LogOf("xvfb.log");
        return false;
    }
    m_name = ":" + number;
    return true;
}

bool DisplayServer::StartWindowManager(std::string& error) {
    if (!IsInstalled("openbox")) {
        error = "cannot start the window manager: openbox is not installed" + std::string(kInstallHint);
        return false;
    }
    const std::string settings = m_folder + "/openbox.xml";
    std::ofstream(settings) << kWindowManagerSettings;
    TestProcess::Options options;
    options.environment = {"DISPLAY=" + m_name, "HOME=" + m_folder, "XDG_CONFIG_HOME=" + m_folder};
    options.errorFile = m_folder + "/openbox.log";
    if (!m_windowManager.Start("openbox", {"--sm-disable", "--config-file", settings}, options)) {
        error = "cannot start the window manager: openbox could not be run";
        return false;
    }
    XDisplay display(m_name);
    // The wait also ends when openbox dies, so its success alone proves nothing and the window
    // manager is asked for once more.
    if (!display.IsOpen() ||
        !WaitUntil([&] { return display.HasWindowManager() || !m_windowManager.IsRunning(); },
                   kStartTimeoutMs) ||
        !display.HasWindowManager()) {
        error = "cannot start the window manager on " + m_name + LogOf("openbox.log");
        return false;
    }
    return true;
}

// A missing or empty log gives an empty string, so the message then ends without an output part.
std::string DisplayServer::LogOf(const std::string& file) const {
    std::ifstream in(m_folder + "/" + file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.empty() ? std::string() : "; its output:\n" + text;
}
