#include "tools/radiosim/link/PseudoTerminal.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A master whose slave was never opened reports no hang-up, as if someone
// held the slave; only a slave closed after use makes it report one. One
// opening and closing right away puts the master into the state it keeps
// whenever no one holds the slave, so the simulator does not take its own
// start for HS730 opening the port.
bool TouchSlave(const char* path) {
    const int slave = ::open(path, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0)
        return false;
    ::close(slave);
    return true;
}

} // namespace

PseudoTerminal::~PseudoTerminal() {
    Close();
}

bool PseudoTerminal::Open(std::string& error, bool packetMode) {
    Close();
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    char name[128] = {};
    termios mode{};
    const char* step = "posix_openpt";
    if (m_master >= 0 && (step = "grantpt", ::grantpt(m_master) == 0) &&
        (step = "unlockpt", ::unlockpt(m_master) == 0) &&
        (step = "ptsname_r", ::ptsname_r(m_master, name, sizeof name) == 0) &&
        (step = "tcgetattr", ::tcgetattr(m_master, &mode) == 0)) {
        // The master's settings are the slave's: raw 8-bit, no echo.
        ::cfmakeraw(&mode);
        step = "tcsetattr";
        const int packet = packetMode ? 1 : 0;
        if (::tcsetattr(m_master, TCSANOW, &mode) == 0 &&
            (step = "TIOCPKT", ::ioctl(m_master, TIOCPKT, &packet) == 0) &&
            (step = "open", TouchSlave(name))) {
            m_slavePath = name;
            m_packetMode = packetMode;
            m_watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
            if (m_watch >= 0 && ::inotify_add_watch(m_watch, name, IN_OPEN | IN_CLOSE) < 0) {
                ::close(m_watch);
                m_watch = -1;
            }
            return true;
        }
    }
    error = std::string("cannot create a pseudo-terminal (") + step + "): " + std::strerror(errno);
    Close();
    return false;
}

void PseudoTerminal::Close() {
    if (m_watch >= 0)
        ::close(m_watch);
    m_watch = -1;
    m_holders = 0;
    m_packetMode = false;
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
    m_slavePath.clear();
}

bool PseudoTerminal::FarEndOpen() const {
    if (m_master < 0)
        return false;
    // The master reports a hang-up for as long as no one holds the slave.
    pollfd entry{m_master, POLLIN, 0};
    return ::poll(&entry, 1, 0) >= 0 && (entry.revents & POLLHUP) == 0;
}

bool PseudoTerminal::FarEndWasClosed() {
    bool closed = false;
    alignas(inotify_event) char buffer[4096];
    ssize_t count = 0;
    while (m_watch >= 0 && (count = ::read(m_watch, buffer, sizeof buffer)) > 0) {
        for (ssize_t at = 0; at < count;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if ((event->mask & IN_OPEN) != 0)
                ++m_holders;
            if ((event->mask & IN_CLOSE) != 0 && --m_holders <= 0) {
                m_holders = 0;
                closed = true;
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    // Two closes in a row can reach the watch as one event; the hang-up
    // tells that no one is left.
    if (m_holders > 0 && !FarEndOpen()) {
        m_holders = 0;
        closed = true;
    }
    return closed;
}
