#pragma once
// The far end of a pseudo-terminal played from a script, in step with a
// manual clock: each time the port under test waits for input, the radio
// takes the request that has come and sends back what the script says (the
// cable's echo and the answer, or a damaged echo, or nothing). Time-outs
// then pass in no real time, and nothing depends on thread timing.
#include "platform/sys/devices/ManualClock.h"

#include "support/PtyPair.h"

#include <functional>
#include <numeric>
#include <utility>
#include <vector>

// A frame as the radio sends it: command, length, payload, 16-bit sum.
inline Bytes Frame(std::uint8_t command, const Bytes& payload = {}) {
    Bytes frame{command, static_cast<std::uint8_t>((payload.size() + 2) >> 8),
                static_cast<std::uint8_t>(payload.size() + 2)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    unsigned sum = std::accumulate(frame.begin(), frame.end(), 0u);
    frame.push_back(static_cast<std::uint8_t>(sum >> 8));
    frame.push_back(static_cast<std::uint8_t>(sum));
    return frame;
}

inline const Bytes kAckFrame{0x06, 0x00, 0x02, 0x00, 0x08};
inline const Bytes kNakFrame{0x15, 0x00, 0x02, 0x00, 0x17};

inline Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ScriptedRadio {
public:
    using Reply = std::function<Bytes(const Bytes& request)>;

    explicit ScriptedRadio(PtyPair& pty) : m_pty(pty) {}

    // The next request of `size` bytes gets back whatever reply makes of it.
    void On(std::size_t size, Reply reply) { m_steps.push_back({size, std::move(reply)}); }
    // The cable's echo, then the answer.
    void Answer(std::size_t size, const Bytes& answer) {
        On(size, [answer](const Bytes& request) { return Concat(request, answer); });
    }
    // The request disappears: no echo, no answer.
    void Silent(std::size_t size) {
        On(size, [](const Bytes&) { return Bytes{}; });
    }

    // Serves at most one request; called before each wait of the port.
    void Pump(std::uint32_t nowMs) {
        if (m_next >= m_steps.size())
            return;
        Step& step = m_steps[m_next];
        Bytes got = m_pty.Read(step.size - m_partial.size(), 1);
        m_partial.insert(m_partial.end(), got.begin(), got.end());
        if (m_partial.size() < step.size)
            return;
        m_requests.push_back(m_partial);
        m_requestTimes.push_back(nowMs);
        Bytes reply = step.reply(m_partial);
        m_partial.clear();
        ++m_next;
        if (!reply.empty())
            m_pty.WriteSettled(reply);
    }

    const std::vector<Bytes>& Requests() const { return m_requests; }
    const std::vector<std::uint32_t>& RequestTimes() const { return m_requestTimes; }
    // What the port sent beyond the script.
    Bytes Unexpected() { return Concat(m_partial, m_pty.ReadAvailable(20)); }

private:
    struct Step {
        std::size_t size;
        Reply reply;
    };
    PtyPair& m_pty;
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    Bytes m_partial;
    std::vector<Bytes> m_requests;
    std::vector<std::uint32_t> m_requestTimes;
};

// A manual clock that lets the far end act before every wait for input.
class PumpedClock : public ManualClock {
public:
    std::function<void()> pump;
    bool WaitForFd(int fd, short events, std::uint32_t ms) override {
        if (pump)
            pump();
        return ManualClock::WaitForFd(fd, events, ms);
    }
};
