#pragma once
// The simulated radio on the master side of a pseudo-terminal, served by a
// thread of its own. Everything the PC writes comes back as the cable's
// echo. Each time the PC opens the port the radio is either already in clone
// mode or switches on after a set time (from the opening, or from the PC's
// last clearing of its input: SimulatorOptions): it sends "P", and the mode
// byte the PC answers (0x40 clone mode, 0x30 alignment-data mode, 0xA0 the
// firmware writer's mode) is echoed by the radio as well. From then on every
// request frame is answered with an ACK, a NAK or a data frame from the
// mode's command set; 0x38 and closing the port end the mode.
//
// The simulator keeps real time (the steady clock), not the program's
// injectable clock: it plays a device, which a test clock does not stop.
#include "tools/radiosim/link/FaultSchedule.h"
#include "tools/radiosim/link/OutputQueue.h"
#include "tools/radiosim/link/PseudoTerminal.h"
#include "tools/radiosim/link/RadioRest.h"
#include "tools/radiosim/link/RequestLog.h"
#include "tools/radiosim/link/SimulatorOptions.h"
#include "tools/radiosim/radio/RadioCommandSet.h"
#include "tools/radiosim/radio/SimulatedRadio.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <time.h>
#include <vector>

class RadioSimulator {
public:
    using Clock = std::chrono::steady_clock;
    using Observer = std::function<void(const RequestRecord&)>;

    struct Summary {
        std::size_t requests = 0;
        std::uint64_t bytesRead = 0;    // data-type bytes answered to reads
        std::uint64_t bytesWritten = 0; // data-type bytes acknowledged to writes
        std::int64_t firstRequestUs = -1;
        std::int64_t lastSentUs = -1; // when the last byte went out
    };

    static constexpr std::uint8_t kPowerOnByte = 'P';
    static constexpr std::uint8_t kCloneModeByte = 0x40;
    static constexpr std::uint8_t kAlignmentModeByte = 0x30;

    RadioSimulator(SimulatedRadio radio, SimulatorOptions options);
    ~RadioSimulator();
    RadioSimulator(const RadioSimulator&) = delete;
    RadioSimulator& operator=(const RadioSimulator&) = delete;

    // Creates the pseudo-terminal and starts serving; false with a reason
    // when the pseudo-terminal cannot be made.
    bool Start(std::string& error);
    // Stops serving and closes the pseudo-terminal. What the PC sent before
    // is taken in first, so the request log is whole once Stop returns.
    void Stop();

    const std::string& PortPath() const { return m_portPath; }
    // Processor time the serving thread has used; zero while it is not
    // running. Lets a benchmark in the same process tell HS730's share.
    std::chrono::nanoseconds CpuTime() const;

    // Called on the simulator's thread for every request it serves (not for
    // those it takes in as it stops); set before Start.
    void SetObserver(Observer observer) { m_observer = std::move(observer); }
    void AddFault(const FaultRule& rule);

    // True while the PC waits for the radio to switch on: from the PC's
    // opening of the port until it answered "P" with its mode byte, for a
    // radio that is off at the opening and not kept off by a fault. The
    // radio switches on in real time, so a test clock that lets the PC's
    // own time-outs pass at once waits for real meanwhile.
    bool SwitchingOn() const { return m_switchingOn; }
    // Whether the radio rests or has something to do (see RadioRest).
    const RadioRest& Rest() const { return m_rest; }

    std::vector<RequestRecord> Requests() const { return m_log.Records(); }
    void ClearRequests() { m_log.Clear(); }
    Summary GetSummary() const;
    // "151 requests; 184216 bytes read, 0 bytes written; 4.214 s from the
    // first request to the last byte sent"
    static std::string FormatSummary(const Summary& summary);

    // Runs f on the radio while the simulator cannot touch it.
    template <class F> decltype(auto) WithRadio(F&& f) {
        std::lock_guard lock(m_mutex);
        return f(m_radio);
    }

private:
    enum class LineState { Closed, RadioOff, AwaitingMode, CloneMode, Idle, Dead };

    void Run();
    void TakeLastInput();
    bool FollowFarEnd(Clock::time_point now);
    void ServeTurn();
    bool ReadInput(Clock::time_point now);
    Clock::time_point Deadline() const;
    void OpenSession(Clock::time_point now);
    void CloseSession();
    void KillLine();
    void HearInputCleared(Clock::time_point now);
    void RunTimers(Clock::time_point now);
    void PublishSwitchingOn();
    bool Flush(Clock::time_point now);

    void Receive(std::span<const std::uint8_t> bytes, Clock::time_point now);
    void ReceiveFrameByte(std::uint8_t byte, Clock::time_point now);
    void EnterCloneMode(std::uint8_t mode, Clock::time_point now);
    void RejectHeader(Clock::time_point now);
    void HandleFrame(Clock::time_point now);
    std::vector<std::uint8_t> Answer(const RadioCommand* command, RequestRecord& record,
                                     const std::vector<FaultRule>& faults);
    void QueueRequestOutput(std::vector<std::uint8_t> echo, std::vector<std::uint8_t> answer,
                            const std::vector<FaultRule>& faults, Clock::time_point now);
    void QueueEcho(std::vector<std::uint8_t>& bytes, Clock::time_point now);
    void Record(RequestRecord record);
    std::int64_t Microseconds(Clock::time_point when) const;

    SimulatedRadio m_radio;
    const SimulatorOptions m_options;
    PseudoTerminal m_terminal;
    std::string m_portPath;
    Observer m_observer;
    RequestLog m_log;

    // Guards the radio, the faults and the summary.
    mutable std::mutex m_mutex;
    FaultSchedule m_faults;
    Summary m_summary;

    std::thread m_thread;
    clockid_t m_cpuClock{};
    std::atomic<bool> m_stopping{false};
    int m_wakeFd = -1;
    Clock::time_point m_started;

    // Owned by the simulator's thread.
    LineState m_state = LineState::Closed;
    std::atomic<bool> m_switchingOn{false}; // what SwitchingOn() tells other threads
    RadioRest m_rest;                       // what Rest() tells other threads
    OutputQueue m_output;
    bool m_writeBlocked = false;
    bool m_powerOnPending = false;
    Clock::time_point m_powerOnAt;
    std::vector<std::uint8_t> m_frame;
    Clock::time_point m_lastFrameByte;
    Clock::time_point m_resyncUntil;
    bool m_refusalPending = false;
    // The command set of the mode the PC chose.
    const RadioCommand* (*m_findCommand)(std::span<const std::uint8_t> frame) = RadioCommandSet::Find;
};
