#pragma once
// A pseudo-terminal pair for link tests: the code under test opens the slave
// path as its serial port, the test plays the far end on the master. The pair
// keeps one descriptor of the slave open itself, so the far end never sees a
// hang-up while the port under test is closed and opened again.
#include "platform/win/testing/Patience.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <thread>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

class PtyPair {
public:
    PtyPair() {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        const char* name = ::ptsname(m_master);
        m_slavePath = name ? name : "";
        m_slave = ::open(m_slavePath.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios tio{};
        if (m_slave >= 0 && ::tcgetattr(m_slave, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::tcsetattr(m_slave, TCSANOW, &tio);
        }
        ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    }
    ~PtyPair() {
        if (m_slave >= 0)
            ::close(m_slave);
        if (m_master >= 0)
            ::close(m_master);
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool Ok() const { return m_master >= 0 && m_slave >= 0; }
    const std::string& SlavePath() const { return m_slavePath; }
    int Master() const { return m_master; }

    // Reads from the far end until n bytes came or realMs passed.
    Bytes Read(std::size_t n, int realMs) {
        Bytes out;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
        while (out.size() < n) {
            std::uint8_t chunk[4096];
            ssize_t got = ::read(m_master, chunk, std::min(sizeof chunk, n - out.size()));
            if (got > 0) {
                out.insert(out.end(), chunk, chunk + got);
                continue;
            }
            auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                break;
            pollfd entry{m_master, POLLIN, 0};
            ::poll(&entry, 1, static_cast<int>(left.count()));
        }
        return out;
    }

    // Whatever the port under test has sent so far (waits up to realMs for
    // the first byte, then takes what follows without a gap).
    Bytes ReadAvailable(int realMs = 50) {
        Bytes out;
        pollfd entry{m_master, POLLIN, 0};
        if (::poll(&entry, 1, realMs) <= 0)
            return out;
        for (;;) {
            std::uint8_t chunk[4096];
            ssize_t got = ::read(m_master, chunk, sizeof chunk);
            if (got > 0) {
                out.insert(out.end(), chunk, chunk + got);
                continue;
            }
            if (::poll(&entry, 1, 5) <= 0)
                return out;
        }
    }

    // Sends bytes to the port under test.
    void Write(const Bytes& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::write(m_master, bytes.data() + done, bytes.size() - done);
            if (n > 0)
                done += static_cast<std::size_t>(n);
            else
                std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

    // Write, then wait until the port can read all of the bytes, so that a
    // test clock which never waits still finds them. Only while the port
    // under test is not reading at the same time.
    bool WriteSettled(const Bytes& bytes, int realMs = PatienceMs()) {
        int before = Pending();
        Write(bytes);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
        while (Pending() < before + static_cast<int>(bytes.size())) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        return true;
    }

    // Bytes waiting to be read by the port under test.
    int Pending() const {
        int n = 0;
        ::ioctl(m_slave, FIONREAD, &n);
        return n;
    }

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_slavePath;
};
