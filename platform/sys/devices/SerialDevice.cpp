/*
 * Drives a tty through termios, ioctl and poll behind calls modelled on the Win32 serial API. Open
 * claims the device; SetCommState then sets raw mode, rate and modem lines, and keeps in members
 * what termios has no place for, so that GetCommState can give it back. Received bytes pass from
 * the driver through FillInput into m_input, which ReadFile, ReadAvailable and WaitForInput share,
 * so what a wait has fetched is there for the next read. The descriptor is non-blocking, and
 * time-outs are counted on CurrentClock(). Fail keeps a failure's errno value in m_lastError.
 */
#include "platform/sys/devices/SerialDevice.h"

#include "platform/sys/devices/Clock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

struct SpeedCode {
    std::uint32_t baud;
    speed_t code;
};

const SpeedCode kSpeeds[] = {
    {50, B50},           {75, B75},           {110, B110},         {134, B134},         {150, B150},
    {200, B200},         {300, B300},         {600, B600},         {1200, B1200},       {1800, B1800},
    {2400, B2400},       {4800, B4800},       {9600, B9600},       {19200, B19200},     {38400, B38400},
    {57600, B57600},     {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000},
    {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000}, {3500000, B3500000}, {4000000, B4000000},
};

// Leaves code untouched when the rate is not in the table.
bool SpeedCodeOf(std::uint32_t baud, speed_t& code) {
    for (const SpeedCode& entry : kSpeeds) {
        if (entry.baud == baud) {
            code = entry.code;
            return true;
        }
    }
    return false;
}

std::uint32_t BaudOf(speed_t code) {
    for (const SpeedCode& entry : kSpeeds) {
        if (entry.code == code)
            return entry.baud;
    }
    return 0;
}

tcflag_t SizeFlag(std::uint8_t byteSize) {
    switch (byteSize) {
    case 5:
        return CS5;
    case 6:
        return CS6;
    case 7:
        return CS7;
    // Just 8 arrives here, because SetCommState has already refused sizes outside 5 to 8.
    default:
        return CS8;
    }
}

std::uint8_t ByteSizeOf(tcflag_t cflag) {
    switch (cflag & CSIZE) {
    case CS5:
        return 5;
    case CS6:
        return 6;
    case CS7:
        return 7;
    default:
        return 8;
    }
}

// What termios cannot express is refused rather than quietly dropped.
bool IsRepresentable(const DCB& dcb) {
    speed_t code;
    // Parity above EVENPARITY (mark and space in the Win32 numbering) and one and a half stop bits
    // are among what is refused.
    return SpeedCodeOf(dcb.BaudRate, code) && !dcb.fOutxDsrFlow && dcb.fDtrControl != DTR_CONTROL_HANDSHAKE &&
           !dcb.fErrorChar && !dcb.fNull && dcb.ByteSize >= 5 && dcb.ByteSize <= 8 &&
           dcb.Parity <= EVENPARITY && (dcb.StopBits == ONESTOPBIT || dcb.StopBits == TWOSTOPBITS);
}

// Raw binary mode: every byte passes unchanged in both directions.
void ApplyLineSettings(const DCB& dcb, termios& tio) {
    // Flags are cleared first and then set from the DCB, so nothing an earlier user of the tty
    // left in them survives. Bits not named here stay as they were.
    tio.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | IGNPAR | PARMRK | INPCK | ISTRIP | INLCR | IGNCR |
                                          ICRNL | IXON | IXOFF | IXANY | IMAXBEL | IUCLC);
    if (dcb.fParity)
        tio.c_iflag |= INPCK;
    if (dcb.fOutX)
        tio.c_iflag |= IXON;
    if (dcb.fInX)
        tio.c_iflag |= IXOFF;
    tio.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tio.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK | ECHONL | ICANON | ISIG | IEXTEN);
    // CSIZE is a field of several bits, so the old size must go before the new one is or-ed in.
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    // CREAD turns the receiver on; CLOCAL ignores carrier detect, so a cable without that line
    // still works.
    tio.c_cflag |= SizeFlag(dcb.ByteSize) | CREAD | CLOCAL;
    if (dcb.Parity != NOPARITY)
        tio.c_cflag |= PARENB;
    if (dcb.Parity == ODDPARITY)
        tio.c_cflag |= PARODD;
    if (dcb.StopBits == TWOSTOPBITS)
        tio.c_cflag |= CSTOPB;
    // termios has one flag for both directions, so asking for either CTS output flow or the RTS
    // handshake switches on both.
    if (dcb.fOutxCtsFlow || dcb.fRtsControl == RTS_CONTROL_HANDSHAKE)
        tio.c_cflag |= CRTSCTS;
    // With both at 0 a read returns at once with whatever has come; the waiting is left to the
    // loops in ReadFile and WaitForInput.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
}

// One character on the line: its start bit, data bits, parity bit and stop
// bits at the rate set.
std::uint64_t CharacterNs(const DCB& dcb) {
    // Eight data bits, no parity and one stop bit make 10 bits; at 9600 baud that is
    // 10,000,000,000 / 9600 = 1,041,666 ns.
    const std::uint64_t bits =
        1u + dcb.ByteSize + (dcb.Parity != NOPARITY ? 1u : 0u) + (dcb.StopBits == TWOSTOPBITS ? 2u : 1u);
    return dcb.BaudRate == 0 ? 0 : bits * 1'000'000'000u / dcb.BaudRate;
}

// A device without modem-control lines (a pseudo-terminal) answers these.
bool IsNoModemLines(int error) {
    return error == ENOTTY || error == EINVAL;
}

} // namespace

SerialDevice::~SerialDevice() {
    Close();
}

bool SerialDevice::Fail(int error) {
    m_lastError = error;
    return false;
}

bool SerialDevice::FailClosed() {
    return Fail(EBADF);
}

bool SerialDevice::Open(const std::string& path) {
    if (IsOpen())
        return Fail(EBUSY);
    // O_NOCTTY keeps the tty from becoming the controlling terminal. O_NONBLOCK keeps the open
    // from waiting for carrier and lets the time-out loops regain control after each read or
    // write. O_CLOEXEC keeps the descriptor out of programs started later.
    int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Fail(errno);
    int error = 0;
    // The lock turns away other programs that also use flock; the exclusive flag then makes
    // ordinary later opens fail. A lock held elsewhere is reported as EBUSY, like a second Open on
    // this object.
    if (!::isatty(fd))
        error = ENOTTY;
    else if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        error = errno == EWOULDBLOCK ? EBUSY : errno;
    else if (::ioctl(fd, TIOCEXCL) != 0)
        error = errno;
    if (error != 0) {
        ::close(fd);
        // The error was saved before the close, which may change errno.
        return Fail(error);
    }
    m_fd = fd;
    m_inputBegin = m_inputEnd = 0;
    return true;
}

bool SerialDevice::Close() {
    if (!IsOpen())
        return FailClosed();
    // The exclusive flag outlives this descriptor while someone else keeps
    // the tty open (the far end of a pseudo-terminal); drop it so the device
    // can be opened again.
    ::ioctl(m_fd, TIOCNXCL);
    int fd = m_fd;
    // Forgotten before the close, so the object counts as closed even when close reports an error.
    m_fd = -1;
    m_inputBegin = m_inputEnd = 0;
    // Linux has released the descriptor even when close reports EINTR, so that is a success and
    // must not be retried.
    if (::close(fd) != 0 && errno != EINTR)
        return Fail(errno);
    return true;
}

bool SerialDevice::GetCommState(DCB& dcb) {
    termios tio{};
    if (!IsOpen())
        return FailClosed();
    if (::tcgetattr(m_fd, &tio) != 0)
        return Fail(errno);
    // A rate outside kSpeeds reads as 0, which SetCommState would refuse.
    dcb.BaudRate = BaudOf(::cfgetospeed(&tio));
    dcb.fBinary = true;
    dcb.fParity = (tio.c_iflag & INPCK) != 0;
    dcb.fOutxCtsFlow = (tio.c_cflag & CRTSCTS) != 0;
    dcb.fOutxDsrFlow = false;
    dcb.fDtrControl = m_dtrControl;
    dcb.fDsrSensitivity = m_dsrSensitivity;
    dcb.fTXContinueOnXoff = m_txContinueOnXoff;
    dcb.fOutX = (tio.c_iflag & IXON) != 0;
    dcb.fInX = (tio.c_iflag & IXOFF) != 0;
    dcb.fErrorChar = m_errorChar;
    dcb.fNull = m_null;
    // CRTSCTS stands for both directions, so a state set with fOutxCtsFlow alone reads back with
    // the RTS handshake too.
    dcb.fRtsControl = (tio.c_cflag & CRTSCTS) != 0 ? RTS_CONTROL_HANDSHAKE : m_rtsControl;
    dcb.fAbortOnError = m_abortOnError;
    dcb.ByteSize = ByteSizeOf(tio.c_cflag);
    dcb.Parity = (tio.c_cflag & PARENB) == 0   ? NOPARITY
                 : (tio.c_cflag & PARODD) != 0 ? ODDPARITY
                                               : EVENPARITY;
    dcb.StopBits = (tio.c_cflag & CSTOPB) != 0 ? TWOSTOPBITS : ONESTOPBIT;
    return true;
}

bool SerialDevice::SetCommState(const DCB& dcb) {
    if (!IsOpen())
        return FailClosed();
    // Checked before anything is touched, so a refused DCB changes neither the line nor the
    // members.
    if (!IsRepresentable(dcb))
        return Fail(EINVAL);
    termios tio{};
    if (::tcgetattr(m_fd, &tio) != 0)
        return Fail(errno);
    speed_t code = B0;
    // Cannot fail here: IsRepresentable has just found the rate.
    SpeedCodeOf(dcb.BaudRate, code);
    ApplyLineSettings(dcb, tio);
    if (::cfsetispeed(&tio, code) != 0 || ::cfsetospeed(&tio, code) != 0)
        return Fail(errno);
    // TCSANOW does not wait for queued output, so bytes still in the queue go out under the new
    // settings.
    if (::tcsetattr(m_fd, TCSANOW, &tio) != 0)
        return Fail(errno);
    // Stored after tcsetattr has succeeded, so a failure up to that point leaves the old values in
    // place.
    m_dtrControl = dcb.fDtrControl;
    // The handshake itself lives in CRTSCTS, from which GetCommState reads it back; the member
    // holds the plain state for when that flag is off.
    m_rtsControl = dcb.fRtsControl == RTS_CONTROL_HANDSHAKE ? RTS_CONTROL_ENABLE : dcb.fRtsControl;
    m_dsrSensitivity = dcb.fDsrSensitivity;
    m_txContinueOnXoff = dcb.fTXContinueOnXoff;
    m_errorChar = dcb.fErrorChar;
    m_null = dcb.fNull;
    m_abortOnError = dcb.fAbortOnError;
    m_characterNs = CharacterNs(dcb);
    bool linesOk = SetModemLine(TIOCM_DTR, m_dtrControl == DTR_CONTROL_ENABLE);
    // Under the handshake the driver moves RTS itself. Otherwise the call stands before "&&
    // linesOk" so that RTS is set even when DTR failed.
    if (dcb.fRtsControl != RTS_CONTROL_HANDSHAKE)
        linesOk = SetModemLine(TIOCM_RTS, m_rtsControl == RTS_CONTROL_ENABLE) && linesOk;
    // A pseudo-terminal has no such lines and still succeeds, although m_lastError then holds the
    // ioctl's error.
    return linesOk || IsNoModemLines(m_lastError);
}

bool SerialDevice::SetModemLine(int line, bool on) {
    // These requests set or clear just the bits in line, so the other modem lines keep their
    // state.
    if (::ioctl(m_fd, on ? TIOCMBIS : TIOCMBIC, &line) != 0)
        return Fail(errno);
    return true;
}

bool SerialDevice::SetCommTimeouts(const COMMTIMEOUTS& timeouts) {
    if (!IsOpen())
        return FailClosed();
    // Not handed to the tty: ReadFile and WriteFile apply these limits themselves.
    m_timeouts = timeouts;
    return true;
}

bool SerialDevice::GetCommTimeouts(COMMTIMEOUTS& timeouts) const {
    if (!IsOpen())
        return false;
    timeouts = m_timeouts;
    return true;
}

bool SerialDevice::SetCommMask(std::uint32_t mask) {
    if (!IsOpen())
        return FailClosed();
    m_eventMask = mask;
    return true;
}

bool SerialDevice::GetCommMask(std::uint32_t& mask) const {
    if (!IsOpen())
        return false;
    mask = m_eventMask;
    return true;
}

bool SerialDevice::EscapeCommFunction(std::uint32_t function) {
    if (!IsOpen())
        return FailClosed();
    switch (function) {
    case SETDTR:
    case CLRDTR:
        // Unlike in SetCommState, a device without modem lines makes this fail.
        return SetModemLine(TIOCM_DTR, function == SETDTR);
    case SETRTS:
    case CLRRTS:
        return SetModemLine(TIOCM_RTS, function == SETRTS);
    default:
        return Fail(EINVAL);
    }
}

bool SerialDevice::PurgeComm(std::uint32_t flags) {
    if (!IsOpen())
        return FailClosed();
    const bool input = (flags & PURGE_RXCLEAR) != 0;
    const bool output = (flags & PURGE_TXCLEAR) != 0;
    // Our own buffer must be emptied along with the driver's queue, or bytes from before the purge
    // would still be read after it.
    if (input)
        m_inputBegin = m_inputEnd = 0;
    if (!input && !output)
        return true;
    if (::tcflush(m_fd, input && output ? TCIOFLUSH : input ? TCIFLUSH : TCOFLUSH) != 0)
        return Fail(errno);
    return true;
}

std::size_t SerialDevice::TakeInput(std::uint8_t* out, std::size_t wanted) {
    std::size_t n = std::min(wanted, m_inputEnd - m_inputBegin);
    if (n > 0) {
        std::memcpy(out, m_input + m_inputBegin, n);
        m_inputBegin += n;
    }
    return n;
}

// Returns 1 when bytes were added, 0 when none were waiting or the buffer is full, and -1 on a
// failure.
int SerialDevice::FillInput() {
    const std::size_t kept = m_inputEnd - m_inputBegin;
    // Unread bytes move to the front so that all free space lies behind them: with begin 10 and
    // end 30, 20 bytes move and the next read starts at 20.
    if (m_inputBegin > 0) {
        std::memmove(m_input, m_input + m_inputBegin, kept);
        m_inputBegin = 0;
        m_inputEnd = kept;
    }
    // ReadFile and ReadAvailable call this with the buffer drained, and WaitForInput stops before
    // it is full, so they can take 0 to mean that nothing came.
    if (m_inputEnd == sizeof m_input)
        return 0;
    for (;;) {
        ssize_t n = ::read(m_fd, m_input + m_inputEnd, sizeof m_input - m_inputEnd);
        if (n > 0) {
            m_inputEnd += static_cast<std::size_t>(n);
            CurrentClock().Received(m_fd);
            return 1;
        }
        // Raw mode with no minimum count answers an empty queue with 0.
        if (n == 0 || errno == EAGAIN)
            return 0;
        if (errno != EINTR) {
            Fail(errno);
            return -1;
        }
    }
}

bool SerialDevice::ReadFile(void* buffer, std::uint32_t count, std::uint32_t& bytesRead) {
    auto* out = static_cast<std::uint8_t*>(buffer);
    bytesRead = 0;
    if (!IsOpen())
        return FailClosed();
    // Buffered bytes are older than those in the driver and go first. A count of 0 is also done
    // here.
    bytesRead = static_cast<std::uint32_t>(TakeInput(out, count));
    if (bytesRead == count)
        return true;

    const COMMTIMEOUTS& t = m_timeouts;
    // In the Win32 convention this combination means: return what is there without waiting.
    const bool atOnce = t.ReadIntervalTimeout == MAXDWORD && t.ReadTotalTimeoutMultiplier == 0 &&
                        t.ReadTotalTimeoutConstant == 0;
    const bool totalLimit = t.ReadTotalTimeoutMultiplier != 0 || t.ReadTotalTimeoutConstant != 0;
    const bool intervalLimit = t.ReadIntervalTimeout != 0 && t.ReadIntervalTimeout != MAXDWORD;
    // With multiplier 2, constant 100 and count 50 the limit is 200 ms. The 64-bit product cannot
    // overflow.
    const std::uint64_t total =
        static_cast<std::uint64_t>(t.ReadTotalTimeoutMultiplier) * count + t.ReadTotalTimeoutConstant;
    Clock& clock = CurrentClock();
    const std::uint32_t start = clock.TickMs();
    std::uint32_t lastByte = start;
    for (;;) {
        int filled = FillInput();
        if (filled < 0)
            return false;
        if (filled > 0) {
            bytesRead += static_cast<std::uint32_t>(TakeInput(out + bytesRead, count - bytesRead));
            if (bytesRead == count)
                return true;
            lastByte = clock.TickMs();
            // The driver is drained before any limit is looked at, so bytes that have already come
            // are delivered even when the time is up.
            continue;
        }
        if (atOnce)
            return true;
        const std::uint32_t now = clock.TickMs();
        // With no limit set the loop waits again after each wake-up until count bytes are there.
        std::uint64_t wait = MAXDWORD;
        if (totalLimit) {
            // Unsigned subtraction stays right when the tick wraps: from 0xFFFFFFF0 to 0x10 gives
            // 0x20, 32 ms.
            std::uint32_t elapsed = now - start;
            // Running out of time is a success with fewer bytes, so callers must look at
            // bytesRead.
            if (elapsed >= total)
                return true;
            wait = total - elapsed;
        }
        // The gap between bytes counts once there is a first byte; for bytes taken from the buffer
        // it runs from the start of the call.
        if (intervalLimit && bytesRead > 0) {
            std::uint32_t since = now - lastByte;
            if (since >= t.ReadIntervalTimeout)
                return true;
            wait = std::min<std::uint64_t>(wait, t.ReadIntervalTimeout - since);
        }
        clock.WaitForFd(m_fd, POLLIN, static_cast<std::uint32_t>(wait));
    }
}

// True means that count bytes are buffered, or that the device is closed or failing, so the caller
// goes on to a read that meets the error. False means that ms have passed.
bool SerialDevice::WaitForInput(std::uint32_t count, std::uint32_t ms) {
    if (!IsOpen()) {
        FailClosed();
        return true;
    }
    // More than the buffer holds could never be waiting at once.
    count = std::min<std::uint32_t>(count, sizeof m_input);
    Clock& clock = CurrentClock();
    const std::uint32_t start = clock.TickMs();
    std::uint32_t paced = 0; // what had come at the last pause for the line
    for (;;) {
        // What the driver holds is fetched, so that a wait sees only what comes next.
        if (FillInput() < 0)
            return true;
        const auto waiting = static_cast<std::uint32_t>(m_inputEnd - m_inputBegin);
        if (waiting >= count)
            return true;
        const std::uint32_t elapsed = clock.TickMs() - start;
        if (elapsed >= ms)
            return false;
        const std::uint32_t left = ms - elapsed;
        // Ten characters still due at 1,041,666 ns each give 10 ms. Less than a millisecond rounds
        // to 0 and skips the pause.
        const std::uint64_t lineMs = (count - waiting) * m_characterNs / 1'000'000;
        // Once bytes are coming in, one sleep for the rest replaces a wake-up for each of them. It
        // is repeated only if more has come since the last pause; a sender that stalls is left to
        // the poll below.
        if (waiting > paced && lineMs > 0) {
            paced = waiting;
            clock.Sleep(static_cast<std::uint32_t>(std::min<std::uint64_t>(lineMs, left)));
            continue;
        }
        if (clock.WaitForFd(m_fd, POLLIN, left) && FillInput() == 0)
            return true; // ready with nothing to read: hung up or failed
    }
}

bool SerialDevice::ReadAvailable(void* buffer, std::uint32_t count, std::uint32_t& bytesRead) {
    auto* out = static_cast<std::uint8_t*>(buffer);
    bytesRead = 0;
    if (!IsOpen())
        return FailClosed();
    bytesRead = static_cast<std::uint32_t>(TakeInput(out, count));
    // Ignores the time-outs set and ends when the driver has no more. Filling and taking in turn
    // lets count exceed the buffer's size.
    while (bytesRead < count) {
        const int filled = FillInput();
        if (filled < 0)
            return false;
        if (filled == 0)
            break;
        bytesRead += static_cast<std::uint32_t>(TakeInput(out + bytesRead, count - bytesRead));
    }
    return true;
}

bool SerialDevice::WriteFile(const void* buffer, std::uint32_t count, std::uint32_t& bytesWritten) {
    const auto* in = static_cast<const std::uint8_t*>(buffer);
    bytesWritten = 0;
    if (!IsOpen())
        return FailClosed();
    const COMMTIMEOUTS& t = m_timeouts;
    const bool totalLimit = t.WriteTotalTimeoutMultiplier != 0 || t.WriteTotalTimeoutConstant != 0;
    const std::uint64_t total =
        static_cast<std::uint64_t>(t.WriteTotalTimeoutMultiplier) * count + t.WriteTotalTimeoutConstant;
    Clock& clock = CurrentClock();
    const std::uint32_t start = clock.TickMs();
    while (bytesWritten < count) {
        // The driver may take just part of the data; the next turn goes on behind it.
        ssize_t n = ::write(m_fd, in + bytesWritten, count - bytesWritten);
        if (n > 0) {
            bytesWritten += static_cast<std::uint32_t>(n);
            continue;
        }
        // A full queue or a signal is no failure and leads to the wait below.
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return Fail(errno);
        std::uint64_t wait = MAXDWORD;
        if (totalLimit) {
            std::uint32_t elapsed = clock.TickMs() - start;
            // As in ReadFile, a time-out returns true, and bytesWritten tells how much went out.
            if (elapsed >= total)
                return true;
            wait = total - elapsed;
        }
        clock.WaitForFd(m_fd, POLLOUT, static_cast<std::uint32_t>(wait));
    }
    // The bytes are now with the driver, which may still be sending them.
    return true;
}
