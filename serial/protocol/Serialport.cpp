#include "serial/protocol/Serialport.h"

#include "platform/sys/core/DebugOutput.h"
#include "platform/sys/devices/Clock.h"
#include "platform/sys/devices/ComPortMap.h"
#include "serial/protocol/CommandFrame.h"
#include "share/program/HLogPrint.h"
#include "share/program/SystemHelpers.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kReadBudgetExtraMs = 1500;
constexpr std::uint32_t kSecondPassDelayMs = 280;
constexpr std::uint32_t kFlushPauseMs = 5;
// A line that never falls silent (a device streaming on the port, a noisy
// cable) must not hold the drain for ever; the exchange that follows then
// fails on its echo and reports a communication error.
constexpr std::uint32_t kFlushLimitMs = 2000;
constexpr std::uint32_t kCloseReopenSleepMs = 100;
constexpr int kCloseStepTries = 3;

// The end of a read's time budget on the fine counter, so that a budget is
// neither cut short nor stretched by the millisecond tick.
// Without a counter the millisecond tick serves.
class ReadDeadline {
public:
    explicit ReadDeadline(std::int64_t budgetMs)
        : m_counter(QueryPerformanceFrequency() > 0),
          m_frequency(m_counter ? QueryPerformanceFrequency() : 1000),
          m_end(Now() + budgetMs * m_frequency / 1000) {}
    // The milliseconds left, rounded up.
    std::uint32_t RemainingMs() const {
        const std::int64_t left = m_end - Now();
        if (left <= 0)
            return 0;
        return static_cast<std::uint32_t>(std::min<std::int64_t>(
            (left * 1000 + m_frequency - 1) / m_frequency, std::numeric_limits<std::uint32_t>::max()));
    }
    bool Passed() const { return Now() >= m_end; }

private:
    std::int64_t Now() const {
        return m_counter ? QueryPerformanceCounter() : static_cast<std::int64_t>(timeGetTime());
    }

    bool m_counter;
    std::int64_t m_frequency;
    std::int64_t m_end;
};

// Repeats a close step until it succeeds, at most kCloseStepTries times.
template <typename Step> bool TryCloseStep(Step step) {
    for (int i = 0; i < kCloseStepTries; ++i) {
        if (step())
            return true;
    }
    return false;
}

// Both calls are made every time, whatever the first one gives.
bool SetModemLines(SerialDevice& device, std::uint32_t dtr, std::uint32_t rts) {
    const bool dtrDone = device.EscapeCommFunction(dtr);
    const bool rtsDone = device.EscapeCommFunction(rts);
    return dtrDone && rtsDone;
}

} // namespace

CSerialport::CSerialport(int portNumber, int baudRate)
    : CSerialport(portNumber, baudRate, std::make_unique<SerialDevice>()) {}

CSerialport::CSerialport(int portNumber, int baudRate, std::unique_ptr<SerialDevice> device)
    : m_device(std::move(device)), m_name(ComPortDevicePath(portNumber)), m_portNumber(portNumber),
      m_baudRate(baudRate) {}

CSerialport::~CSerialport() {
    PortClose();
}

bool CSerialport::PortOpen() {
    HS_LOG_IN();
    if (IsOpen()) {
        HS_LOG_OUT();
        return true;
    }
    // The tty driver sizes its own queues; there is nothing to set up for
    // them beyond opening the device.
    bool opened = !m_name.empty() && m_device->Open(m_name);
    HS_LOG_OUT();
    return opened;
}

void CSerialport::ApplyTimeouts() {
    m_timeouts.ReadIntervalTimeout = 10;
    m_timeouts.ReadTotalTimeoutMultiplier = 1;
    m_timeouts.ReadTotalTimeoutConstant = 10;
    m_timeouts.WriteTotalTimeoutMultiplier = 1;
    m_timeouts.WriteTotalTimeoutConstant = 100;
    if (!m_device->SetCommTimeouts(m_timeouts))
        DebugPrintf("SetCommTimeouts() err=%d\n", m_device->GetLastError());
}

void CSerialport::ApplyCableSettings() {
    m_dcb.BaudRate = static_cast<std::uint32_t>(m_baudRate);
    m_dcb.fBinary = true;
    m_dcb.fParity = true;
    m_dcb.fDtrControl = DTR_CONTROL_ENABLE;
    m_dcb.fTXContinueOnXoff = true;
    m_dcb.fRtsControl = RTS_CONTROL_ENABLE;
    m_dcb.fOutxCtsFlow = false;
    m_dcb.fOutxDsrFlow = false;
    m_dcb.fOutX = false;
    m_dcb.fInX = false;
    m_dcb.fErrorChar = false;
    m_dcb.fNull = false;
    m_dcb.fAbortOnError = false;
    m_dcb.ByteSize = 8;
    m_dcb.Parity = NOPARITY;
    m_dcb.StopBits = ONESTOPBIT;
}

bool CSerialport::InitializePort() {
    HS_LOG_IN();
    if (!IsOpen())
        return false;
    const std::uint32_t start = timeGetTime();
    for (int pass = 0; pass < 2; ++pass) {
        if (pass > 0)
            DelayMs(kSecondPassDelayMs);
        if (!m_device->GetCommState(m_dcb))
            return false;
        ApplyCableSettings();
        if (!m_device->SetCommState(m_dcb))
            return false;
    }
    if (!m_device->GetCommState(m_dcb) || m_dcb.BaudRate != static_cast<std::uint32_t>(m_baudRate))
        return false;
    DebugPrintf("InitializePort timeGetTime()=[%d ms]\n", static_cast<int>(timeGetTime() - start));
    HS_LOG_OUT();
    return true;
}

bool CSerialport::OpenAndConfigure() {
    if (!PortOpen())
        return false;
    ApplyTimeouts();
    if (!InitializePort())
        return false;
    return SetCommMask(kEventMask);
}

bool CSerialport::SetCommMask(std::uint32_t mask) {
    return m_device->SetCommMask(mask);
}

bool CSerialport::PurgeComm(std::uint32_t flags) {
    return m_device->PurgeComm(flags);
}

std::uint32_t CSerialport::ReadBuffer(std::uint8_t* buffer, std::uint32_t count) {
    HS_LOG_IN();
    if (!IsOpen() || buffer == nullptr || count == 0) {
        HS_LOG_OUT();
        return 0;
    }
    for (std::uint32_t done = 0; done < count; ++done) {
        std::uint32_t got = 0;
        if (!m_device->ReadFile(buffer + done, 1, got)) {
            HS_LOG(kLogDebug1, "[OUT] error ");
            return done;
        }
        if (got == 0) {
            HS_LOG(kLogDebug1, "[OUT] timeout ");
            return done;
        }
    }
    HS_LOG_OUT();
    return count;
}

int CSerialport::ReadBufferTimeout(std::uint8_t* buffer, int count, int timeoutMs) {
    HS_LOG_IN();
    const std::int64_t budgetMs = static_cast<std::int64_t>(timeoutMs) + kReadBudgetExtraMs;
    if (!IsOpen() || buffer == nullptr || count <= 0 || budgetMs < 0)
        return 0;
    const std::uint32_t startMs = timeGetTime();
    const ReadDeadline deadline(budgetMs);
    const auto wanted = static_cast<std::uint32_t>(count);
    std::uint32_t got = 0;
    while (got < wanted) {
        // The first byte alone, so that a refusal is seen as it comes; then
        // the rest of the frame in one wait.
        const bool came = m_device->WaitForInput(got == 0 ? 1 : wanted - got, deadline.RemainingMs());
        std::uint32_t read = 0;
        const bool readable = m_device->ReadAvailable(buffer + got, wanted - got, read);
        got += read;
        if (got > 0 && buffer[0] == kNak) {
            got += ReadRefusalRest(buffer, got, wanted);
            break;
        }
        // A line that reports input and has none is gone.
        if (!readable || (came && read == 0) || (!came && deadline.Passed()))
            break;
    }
    if (got < wanted)
        DebugPrintf(" Timeout timeGetTime()=[%d ms]\n", static_cast<int>(timeGetTime() - startMs));
    HS_LOG_OUT();
    return static_cast<int>(got);
}

// The refusal's own bytes still come, as a read of the port takes them; its
// length field says how many, so the read ends with its last byte instead of
// waiting for one more that never comes.
std::uint32_t CSerialport::ReadRefusalRest(std::uint8_t* frame, std::uint32_t got, std::uint32_t room) {
    const auto header = static_cast<std::uint32_t>(CommandFrame::kHeaderSize);
    std::uint32_t read = 0;
    if (got < header)
        read += ReadBuffer(frame + got, std::min(header, room) - got);
    if (got + read < header)
        return read;
    const std::uint32_t size = std::min(room, header + ((frame[1] << 8) | frame[2]));
    if (got + read < size)
        read += ReadBuffer(frame + got + read, size - got - read);
    return read;
}

std::uint32_t CSerialport::ReadWithin(std::uint8_t* buffer, std::uint32_t count, std::uint32_t timeoutMs) {
    if (!IsOpen() || buffer == nullptr || count == 0)
        return 0;
    COMMTIMEOUTS once = m_timeouts;
    once.ReadIntervalTimeout = 0;
    once.ReadTotalTimeoutMultiplier = 0;
    once.ReadTotalTimeoutConstant = std::max<std::uint32_t>(timeoutMs, 1);
    std::uint32_t got = 0;
    if (m_device->SetCommTimeouts(once))
        m_device->ReadFile(buffer, count, got);
    m_device->SetCommTimeouts(m_timeouts);
    return got;
}

std::uint32_t CSerialport::WriteBuffer(const std::uint8_t* buffer, std::uint32_t count) {
    HS_LOG_IN();
    if (!IsOpen() || buffer == nullptr || count == 0)
        return 0;
    std::uint32_t total = 0;
    while (total < count) {
        const std::uint32_t chunk = std::min(count - total, kChunkSize);
        std::uint32_t written = 0;
        if (!m_device->WriteFile(buffer + total, chunk, written) || written == 0)
            return 0;
        total += written;
    }
    HS_LOG_OUT();
    return total;
}

void CSerialport::FlushInput() {
    if (!IsOpen())
        return;
    const std::uint32_t start = timeGetTime();
    std::uint8_t byte = 0;
    do {
        m_device->PurgeComm(PURGE_RXABORT | PURGE_RXCLEAR);
        DelayMs(kFlushPauseMs);
    } while (ReadBuffer(&byte, 1) != 0 && timeGetTime() - start < kFlushLimitMs);
}

bool CSerialport::PortClose() {
    HS_LOG_IN();
    if (!IsOpen()) {
        HS_LOGF(kLogDebug1, "[OUT] Ret = %d", 1);
        return true;
    }
    bool closed = false;
    for (int pass = 0; pass < 2; ++pass) {
        if (!IsOpen()) {
            DebugPrintf("port close retry.\n");
            Sleep(kCloseReopenSleepMs);
            bool reopened = PortOpen();
            Sleep(kCloseReopenSleepMs);
            if (!reopened) {
                closed = false;
                break;
            }
        }
        SerialDevice& device = *m_device;
        TryCloseStep([&] { return SetModemLines(device, CLRDTR, CLRRTS); });
        TryCloseStep(
            [&] { return device.PurgeComm(PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR); });
        TryCloseStep([&] { return device.SetCommMask(0); });
        TryCloseStep([&] { return SetModemLines(device, SETDTR, SETRTS); });
        closed = TryCloseStep([&] { return device.Close(); });
    }
    HS_LOGF(kLogDebug1, "[OUT] Ret = %d", closed ? 1 : 0);
    return !IsOpen();
}
