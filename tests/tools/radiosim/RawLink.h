#pragma once
// The PC's end of the simulated radio's line, driven byte by byte without
// any of HS730's link classes: tests and benchmarks speak the protocol to the
// simulator with it and see exactly what comes back. A read that waits for
// bytes the simulator owes waits as long as the tests' patience; one that
// expects fewer bytes than it asks for (a refusal, silence) names its time.
#include "platform/win/testing/Patience.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

class RawLink {
public:
    using Bytes = std::vector<std::uint8_t>;

    explicit RawLink(const std::string& path) { Open(path); }
    ~RawLink() { Close(); }
    RawLink(const RawLink&) = delete;
    RawLink& operator=(const RawLink&) = delete;

    bool Open(const std::string& path) {
        Close();
        m_fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        termios mode{};
        if (m_fd >= 0 && ::tcgetattr(m_fd, &mode) == 0) {
            ::cfmakeraw(&mode);
            ::tcsetattr(m_fd, TCSANOW, &mode);
        }
        return m_fd >= 0;
    }
    void Close() {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    bool IsOpen() const { return m_fd >= 0; }

    bool Write(const Bytes& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
            if (n > 0)
                done += static_cast<std::size_t>(n);
            else if (!Wait(POLLOUT, PatienceMs()))
                return false;
        }
        return true;
    }

    // Up to count bytes, whatever came before the time-out.
    Bytes Read(std::size_t count, std::chrono::milliseconds timeout) {
        Bytes bytes;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (bytes.size() < count) {
            std::uint8_t buffer[4096];
            const std::size_t wanted = std::min(count - bytes.size(), sizeof buffer);
            const ssize_t n = ::read(m_fd, buffer, wanted);
            if (n > 0) {
                bytes.insert(bytes.end(), buffer, buffer + n);
                continue;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !Wait(POLLIN, static_cast<int>(left.count())))
                break;
        }
        return bytes;
    }

    // Drops what came and was not read, as a program does before it waits
    // for the radio to switch on.
    bool ClearInput() { return ::tcflush(m_fd, TCIFLUSH) == 0; }

    // True when nothing at all arrives within the time.
    bool Silent(std::chrono::milliseconds time) { return Read(1, time).empty(); }

    // Request frame: command, length, payload, sum.
    static Bytes Frame(std::uint8_t command, const Bytes& payload) {
        Bytes frame;
        frame.reserve(payload.size() + 5);
        frame.push_back(command);
        frame.push_back(static_cast<std::uint8_t>((payload.size() + 2) >> 8));
        frame.push_back(static_cast<std::uint8_t>(payload.size() + 2));
        for (std::uint8_t byte : payload)
            frame.push_back(byte);
        unsigned sum = 0;
        for (std::uint8_t byte : frame)
            sum += byte;
        frame.push_back(static_cast<std::uint8_t>(sum >> 8));
        frame.push_back(static_cast<std::uint8_t>(sum));
        return frame;
    }
    static Bytes ReadRequest(std::uint16_t id, std::uint16_t offset, std::uint16_t length) {
        return Frame(0xF3, {Hi(id), Lo(id), Hi(offset), Lo(offset), Hi(length), Lo(length)});
    }
    static Bytes WriteRequest(std::uint16_t id, std::uint16_t offset, const Bytes& data) {
        const std::size_t length = data.size();
        Bytes payload{Hi(id), Lo(id), Hi(offset), Lo(offset), Hi(length), Lo(length)};
        payload.insert(payload.end(), data.begin(), data.end());
        return Frame(0xF4, payload);
    }

    struct Exchange {
        Bytes echo;
        Bytes answer;
    };
    // Writes a request, reads its echo, which comes in its own time, and
    // then up to answerLength bytes within answerTimeout: a short one makes
    // sure that no more comes.
    Exchange Transact(const Bytes& request, std::size_t answerLength,
                      std::chrono::milliseconds answerTimeout = Patience()) {
        Exchange exchange;
        if (!Write(request))
            return exchange;
        exchange.echo = Read(request.size(), Patience());
        exchange.answer = Read(answerLength, answerTimeout);
        return exchange;
    }

private:
    static std::uint8_t Hi(std::size_t value) { return static_cast<std::uint8_t>(value >> 8); }
    static std::uint8_t Lo(std::size_t value) { return static_cast<std::uint8_t>(value); }

    bool Wait(short events, int ms) {
        pollfd entry{m_fd, events, 0};
        return ::poll(&entry, 1, ms) > 0 && (entry.revents & events) != 0;
    }

    int m_fd = -1;
};
