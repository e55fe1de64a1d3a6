#include "tools/radiosim/link/RadioSimulator.h"

#include "tools/radiosim/radio/CloneFrame.h"
#include "tools/radiosim/radio/FirmwareCommandSet.h"
#include "tools/radiosim/radio/RadioCommandSet.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A frame that stops arriving this long is given up: the PC writes whole
// frames, so a pause inside one means the rest is not coming.
constexpr auto kFrameGap = 200ms;
// After a header the radio cannot take, it waits for the line to fall quiet
// this long before it reads frames again.
constexpr auto kResyncQuiet = 10ms;
// How often a closed port is looked at for the PC opening it when the
// terminal cannot be watched.
constexpr auto kOpenPoll = 1ms;

bool Has(const std::vector<FaultRule>& faults, FaultKind kind) {
    return std::any_of(faults.begin(), faults.end(), [kind](const FaultRule& f) { return f.kind == kind; });
}

const FaultRule* First(const std::vector<FaultRule>& faults, FaultKind kind) {
    auto found =
        std::find_if(faults.begin(), faults.end(), [kind](const FaultRule& f) { return f.kind == kind; });
    return found == faults.end() ? nullptr : &*found;
}

AnswerKind KindOf(const std::vector<std::uint8_t>& answer) {
    if (answer.empty())
        return AnswerKind::None;
    if (answer[0] == CloneFrame::kAck)
        return AnswerKind::Ack;
    return answer[0] == CloneFrame::kNak ? AnswerKind::Nak : AnswerKind::Data;
}

// The byte a fault names, or the last one.
std::size_t ByteIndex(const FaultRule& rule, std::size_t size) {
    return std::min(rule.byteAt.value_or(size - 1), size - 1);
}

std::string FaultNames(const std::vector<FaultRule>& faults) {
    std::string names;
    for (const FaultRule& rule : faults)
        names += (names.empty() ? "" : ",") + std::string(FaultRule::KindName(rule.kind));
    return names;
}

timespec ToTimespec(std::chrono::nanoseconds wait) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait);
    return {static_cast<time_t>(seconds.count()), static_cast<long>((wait - seconds).count())};
}

} // namespace

RadioSimulator::RadioSimulator(SimulatedRadio radio, SimulatorOptions options)
    : m_radio(std::move(radio)), m_options(std::move(options)) {
    for (const FaultRule& rule : m_options.faults)
        m_faults.Add(rule);
    m_output.SetBaudRate(m_options.pace ? m_options.baud : 0);
    PublishSwitchingOn();
}

RadioSimulator::~RadioSimulator() {
    Stop();
}

bool RadioSimulator::Start(std::string& error) {
    if (m_thread.joinable()) {
        error = "the simulator is already running";
        return false;
    }
    // A radio switched on once the PC listens learns from the terminal when
    // the PC clears its input.
    if (!m_terminal.Open(error, m_options.powerOnWhenListened))
        return false;
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeFd < 0) {
        error = "cannot create the simulator's wake-up event";
        m_terminal.Close();
        return false;
    }
    m_portPath = m_terminal.SlavePath();
    m_started = Clock::now();
    m_rest.Heard(m_started);
    m_stopping = false;
    m_rest.Wake();
    m_thread = std::thread([this] { Run(); });
    ::pthread_getcpuclockid(m_thread.native_handle(), &m_cpuClock);
    return true;
}

void RadioSimulator::Stop() {
    if (m_thread.joinable()) {
        m_stopping = true;
        const std::uint64_t one = 1;
        [[maybe_unused]] ssize_t written = ::write(m_wakeFd, &one, sizeof one);
        m_thread.join();
    }
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
    m_wakeFd = -1;
    m_terminal.Close();
}

std::chrono::nanoseconds RadioSimulator::CpuTime() const {
    timespec used{};
    if (!m_thread.joinable() || ::clock_gettime(m_cpuClock, &used) != 0)
        return {};
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

void RadioSimulator::AddFault(const FaultRule& rule) {
    std::lock_guard lock(m_mutex);
    m_faults.Add(rule);
}

RadioSimulator::Summary RadioSimulator::GetSummary() const {
    std::lock_guard lock(m_mutex);
    return m_summary;
}

std::string RadioSimulator::FormatSummary(const Summary& summary) {
    const double seconds = summary.firstRequestUs < 0 || summary.lastSentUs < summary.firstRequestUs
                               ? 0.0
                               : static_cast<double>(summary.lastSentUs - summary.firstRequestUs) / 1e6;
    char line[160];
    std::snprintf(line, sizeof line,
                  "%zu requests; %llu bytes read, %llu bytes written; %.3f s from the first request to the "
                  "last byte sent",
                  summary.requests, static_cast<unsigned long long>(summary.bytesRead),
                  static_cast<unsigned long long>(summary.bytesWritten), seconds);
    return line;
}

std::int64_t RadioSimulator::Microseconds(Clock::time_point when) const {
    return std::chrono::duration_cast<std::chrono::microseconds>(when - m_started).count();
}

void RadioSimulator::Run() {
    if (m_terminal.FarEndOpen())
        OpenSession(Clock::now());
    while (!m_stopping)
        ServeTurn();
    TakeLastInput();
    m_rest.End();
}

// What the PC sent before the simulator was stopped reaches the radio and
// its log, though no answer leaves any more.
void RadioSimulator::TakeLastInput() {
    if (m_state != LineState::Closed)
        ReadInput(Clock::now());
}

RadioSimulator::Clock::time_point RadioSimulator::Deadline() const {
    if (m_state == LineState::Closed) // only the watch can tell of an opening
        return m_terminal.WatchFd() < 0 ? Clock::now() + kOpenPoll : Clock::time_point::max();
    Clock::time_point deadline = m_writeBlocked ? Clock::time_point::max() : m_output.NextDue();
    if (m_state == LineState::RadioOff && m_powerOnPending)
        deadline = std::min(deadline, m_powerOnAt);
    if (!m_frame.empty())
        deadline = std::min(deadline, m_lastFrameByte + kFrameGap);
    if (m_refusalPending)
        deadline = std::min(deadline, m_resyncUntil);
    return deadline;
}

// Follows the PC's opening and closing of the port, as the radio heard of
// it at `now`; true when a session was (re)opened just now.
bool RadioSimulator::FollowFarEnd(Clock::time_point now) {
    if (m_terminal.FarEndWasClosed() && m_state != LineState::Closed) {
        // What the PC sent before it let go of the port was on the line
        // before the closing; once the port is open again it is the next
        // session's. The watch hears of a closing before the master reports
        // the hang-up, so only an opening the watch saw counts as one.
        if (!m_terminal.ReopenedSinceClosed() || !m_terminal.FarEndOpen())
            TakeLastInput();
        CloseSession();
    }
    if (m_state != LineState::Closed || !m_terminal.FarEndOpen())
        return false;
    OpenSession(now);
    return true;
}

void RadioSimulator::ServeTurn() {
    const bool serving = m_state != LineState::Closed;
    const short masterEvents = static_cast<short>(POLLIN | (m_writeBlocked ? POLLOUT : 0));
    pollfd fds[3] = {{serving ? m_terminal.MasterFd() : -1, masterEvents, 0},
                     {m_terminal.WatchFd(), POLLIN, 0},
                     {m_wakeFd, POLLIN, 0}};
    const Clock::time_point deadline = Deadline();
    timespec wait{};
    if (deadline != Clock::time_point::max())
        wait = ToTimespec(std::max(Clock::duration::zero(), deadline - Clock::now()));
    m_rest.Sleep(fds, deadline);
    const int polled = ::ppoll(fds, 3, deadline == Clock::time_point::max() ? nullptr : &wait, nullptr);
    const Clock::time_point woke = Clock::now();
    m_rest.Wake();
    // Only an act of its own comes at its deadline; whatever else woke the
    // radio came from the PC.
    if (polled != 0)
        m_rest.Heard(woke);
    if (polled < 0 && errno != EINTR)
        return;
    if (fds[2].revents != 0)
        return;
    // What the master reported belongs to a session that has just ended.
    if (FollowFarEnd(woke) || m_state == LineState::Closed)
        return;
    if (fds[0].revents & POLLOUT)
        m_writeBlocked = false;
    bool open = true;
    if (fds[0].revents & POLLIN)
        open = ReadInput(woke);
    else if (fds[0].revents & (POLLHUP | POLLERR))
        open = false;
    if (open) {
        const Clock::time_point now = Clock::now();
        RunTimers(now);
        open = Flush(now);
    }
    if (!open)
        CloseSession();
}

bool RadioSimulator::ReadInput(Clock::time_point now) {
    std::uint8_t buffer[4096];
    for (;;) {
        const ssize_t count = ::read(m_terminal.MasterFd(), buffer, sizeof buffer);
        if (count > 0 && m_terminal.PacketMode() && buffer[0] != PseudoTerminal::kData) {
            if ((buffer[0] & TIOCPKT_FLUSHREAD) != 0)
                HearInputCleared(now);
            continue;
        }
        if (count > 0) {
            const std::size_t from = m_terminal.PacketMode() ? 1 : 0;
            Receive(std::span(buffer + from, static_cast<std::size_t>(count) - from), now);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        // EAGAIN: all read. EIO or end of file: the PC closed the port.
        return count < 0 && errno == EAGAIN;
    }
}

void RadioSimulator::OpenSession(Clock::time_point now) {
    bool withheld = false;
    {
        std::lock_guard lock(m_mutex);
        withheld = m_faults.WithholdPowerOn();
    }
    m_output.Clear();
    m_writeBlocked = false;
    m_frame.clear();
    m_resyncUntil = {};
    m_refusalPending = false;
    m_findCommand = RadioCommandSet::Find;
    m_powerOnPending = !withheld && !m_options.inCloneMode;
    m_powerOnAt = m_options.powerOnWhenListened ? Clock::time_point::max()
                                                : now + std::chrono::milliseconds(m_options.powerOnAfterMs);
    m_state = (!withheld && m_options.inCloneMode) ? LineState::CloneMode : LineState::RadioOff;
    PublishSwitchingOn();
    m_rest.Heard(now);
}

// Closing the port drops the radio out of clone mode: it starts over at the
// next opening.
void RadioSimulator::CloseSession() {
    m_state = LineState::Closed;
    m_output.Clear();
    m_frame.clear();
    m_powerOnPending = false;
    m_refusalPending = false;
    PublishSwitchingOn();
}

void RadioSimulator::KillLine() {
    m_state = LineState::Dead;
    m_output.Clear();
    m_frame.clear();
    m_refusalPending = false;
    PublishSwitchingOn();
}

// A closed line counts as switching on for a radio that is off at each
// opening: the PC may have opened the port before this thread noticed.
void RadioSimulator::PublishSwitchingOn() {
    m_switchingOn = (m_state == LineState::Closed && !m_options.inCloneMode) ||
                    (m_state == LineState::RadioOff && m_powerOnPending) ||
                    m_state == LineState::AwaitingMode;
}

// A radio switched on once the PC listens comes on a set time after the
// PC cleared its input; a clearing before then starts that time anew, so
// that "P" comes after the last one.
void RadioSimulator::HearInputCleared(Clock::time_point now) {
    if (m_state == LineState::RadioOff && m_powerOnPending)
        m_powerOnAt = now + std::chrono::milliseconds(m_options.powerOnAfterMs);
}

// Each act goes out as it was due, however late the machine let this
// thread wake for it.
void RadioSimulator::RunTimers(Clock::time_point now) {
    const auto latency = std::chrono::milliseconds(m_options.latencyMs);
    if (m_state == LineState::RadioOff && m_powerOnPending && now >= m_powerOnAt) {
        m_powerOnPending = false;
        m_state = LineState::AwaitingMode;
        PublishSwitchingOn();
        m_output.Push({kPowerOnByte}, m_powerOnAt + latency);
    }
    if (!m_frame.empty() && now >= m_lastFrameByte + kFrameGap) {
        // The cable echoed the bytes of the broken frame as they came.
        QueueEcho(m_frame, m_lastFrameByte + kFrameGap);
    }
    if (m_refusalPending && now >= m_resyncUntil) {
        m_refusalPending = false;
        m_output.Push(CloneFrame::Nak(), m_resyncUntil + latency);
    }
}

bool RadioSimulator::Flush(Clock::time_point now) {
    while (!m_writeBlocked) {
        std::span<const std::uint8_t> due = m_output.Due(now);
        if (due.empty())
            break;
        m_rest.Sending(m_output.DueOf(due.size()));
        const ssize_t written = ::write(m_terminal.MasterFd(), due.data(), due.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN)
                return false;
            m_writeBlocked = true;
            break;
        }
        {
            std::lock_guard lock(m_mutex);
            m_summary.lastSentUs = Microseconds(now);
        }
        if (m_output.Consume(static_cast<std::size_t>(written))) {
            KillLine();
            break;
        }
    }
    return true;
}

void RadioSimulator::QueueEcho(std::vector<std::uint8_t>& bytes, Clock::time_point now) {
    m_output.Push(std::move(bytes), now + std::chrono::milliseconds(m_options.latencyMs));
    bytes.clear();
}

void RadioSimulator::Receive(std::span<const std::uint8_t> bytes, Clock::time_point now) {
    std::vector<std::uint8_t> echo;
    for (std::uint8_t byte : bytes) {
        switch (m_state) {
        case LineState::Closed:
        case LineState::Dead:
            return;
        case LineState::RadioOff:
        case LineState::Idle:
            echo.push_back(byte);
            break;
        case LineState::AwaitingMode:
            echo.push_back(byte);
            if (byte == kCloneModeByte || byte == kAlignmentModeByte ||
                byte == FirmwareCommandSet::kModeByte) {
                QueueEcho(echo, now);
                EnterCloneMode(byte, now);
            }
            break;
        case LineState::CloneMode:
            if (now < m_resyncUntil) {
                echo.push_back(byte);
                m_resyncUntil = now + kResyncQuiet;
                break;
            }
            QueueEcho(echo, now);
            ReceiveFrameByte(byte, now);
            break;
        }
    }
    if (m_state != LineState::Dead)
        QueueEcho(echo, now);
}

void RadioSimulator::EnterCloneMode(std::uint8_t mode, Clock::time_point now) {
    const bool firmware = mode == FirmwareCommandSet::kModeByte;
    m_state = LineState::CloneMode;
    PublishSwitchingOn();
    m_findCommand = firmware ? FirmwareCommandSet::Find : RadioCommandSet::Find;
    m_output.Push({mode}, now + std::chrono::milliseconds(m_options.latencyMs));
    RequestRecord record;
    record.timeUs = Microseconds(now);
    record.command = mode;
    record.name = firmware ? "FirmwareMode" : "PowerOn";
    record.answer = AnswerKind::Echo;
    Record(record);
}

void RadioSimulator::ReceiveFrameByte(std::uint8_t byte, Clock::time_point now) {
    m_frame.push_back(byte);
    m_lastFrameByte = now;
    if (m_frame.size() < CloneFrame::kHeaderSize)
        return;
    const std::size_t length = CloneFrame::LengthField(m_frame);
    if (length < CloneFrame::kSumSize || length > CloneFrame::kMaxLengthField) {
        RejectHeader(now);
        return;
    }
    if (m_frame.size() == CloneFrame::kHeaderSize + length) {
        HandleFrame(now);
        m_frame.clear();
    }
}

// A length no request can have: the radio skips what follows of the frame
// and refuses it once the line has fallen quiet.
void RadioSimulator::RejectHeader(Clock::time_point now) {
    RequestRecord record;
    record.timeUs = Microseconds(now);
    record.command = m_frame[0];
    record.name = "BadLength";
    record.answer = AnswerKind::Nak;
    QueueEcho(m_frame, now);
    m_resyncUntil = now + kResyncQuiet;
    m_refusalPending = true;
    Record(record);
}

void RadioSimulator::HandleFrame(Clock::time_point now) {
    RequestRecord record;
    record.timeUs = Microseconds(now);
    record.command = m_frame[0];
    const bool sumRight = CloneFrame::SumMatches(m_frame);
    const RadioCommand* command = sumRight ? m_findCommand(m_frame) : nullptr;
    record.name = command != nullptr ? command->name : (sumRight ? "UnknownCommand" : "BadSum");
    if (command != nullptr)
        command->describe(RadioCommandSet::Payload(m_frame), record);

    std::vector<FaultRule> faults;
    std::vector<std::uint8_t> answer;
    {
        std::lock_guard lock(m_mutex);
        faults = m_faults.Strike(record);
        answer = Answer(command, record, faults);
    }
    if (command != nullptr && command->endsCloneMode && record.answer == AnswerKind::None &&
        !Has(faults, FaultKind::NoAnswer)) {
        m_state = LineState::Idle;
        PublishSwitchingOn();
    }
    record.faults = FaultNames(faults);
    QueueRequestOutput(m_frame, std::move(answer), faults, now);
    Record(record);
}

// Carries the request out unless a fault stops the radio; called locked.
std::vector<std::uint8_t> RadioSimulator::Answer(const RadioCommand* command, RequestRecord& record,
                                                 const std::vector<FaultRule>& faults) {
    std::vector<std::uint8_t> answer;
    if (Has(faults, FaultKind::NoAnswer))
        answer.clear();
    else if (command == nullptr || Has(faults, FaultKind::Nak))
        answer = CloneFrame::Nak();
    else
        answer = command->execute(m_radio, RadioCommandSet::Payload(m_frame));
    record.answer = KindOf(answer);
    if (record.answer == AnswerKind::Data && record.command == 0xF3)
        m_summary.bytesRead += record.length;
    if (record.answer == AnswerKind::Ack && record.command == 0xF4)
        m_summary.bytesWritten += record.length;
    return answer;
}

void RadioSimulator::QueueRequestOutput(std::vector<std::uint8_t> echo, std::vector<std::uint8_t> answer,
                                        const std::vector<FaultRule>& faults, Clock::time_point now) {
    if (const FaultRule* rule = First(faults, FaultKind::BadEcho))
        echo[ByteIndex(*rule, echo.size())] ^= 0xFF;
    if (!answer.empty()) {
        if (Has(faults, FaultKind::BadSum))
            answer.back() ^= 0xFF;
        if (const FaultRule* rule = First(faults, FaultKind::DropByte))
            answer.erase(answer.begin() + static_cast<std::ptrdiff_t>(ByteIndex(*rule, answer.size())));
    }
    const FaultRule* cut = First(faults, FaultKind::Cut);
    if (cut != nullptr) {
        const std::size_t keep = cut->cutAfter;
        answer.resize(std::min(answer.size(), keep > echo.size() ? keep - echo.size() : 0));
        echo.resize(std::min<std::size_t>(echo.size(), keep));
    }
    const Clock::time_point echoAt = now + std::chrono::milliseconds(m_options.latencyMs);
    const FaultRule* slow = First(faults, FaultKind::Slow);
    const Clock::time_point answerAt = echoAt + std::chrono::milliseconds(slow ? slow->milliseconds : 0);
    m_output.Push(std::move(echo), echoAt);
    m_output.Push(std::move(answer), answerAt);
    if (cut != nullptr && !m_output.CutAfterLast())
        KillLine();
}

void RadioSimulator::Record(RequestRecord record) {
    {
        std::lock_guard lock(m_mutex);
        ++m_summary.requests;
        if (m_summary.firstRequestUs < 0)
            m_summary.firstRequestUs = record.timeUs;
    }
    m_log.Add(record);
    // What is taken in as the simulator stops goes to the log only: whoever
    // watched the requests may be gone by then.
    if (m_observer && !m_stopping)
        m_observer(record);
}
