#pragma once
// A serial device (a tty: a UART, a USB serial adapter or a pseudo-terminal)
// driven through termios, offering the communication calls the link code was
// written against: device state (DCB), time-outs (COMMTIMEOUTS), modem lines,
// purge, and reads and writes that give up after those time-outs. Every wait
// passes through the installed Clock, so a test clock can let a time-out pass
// without waiting for it.
#include <cstddef>
#include <cstdint>
#include <string>

// Device state. Only what a tty can carry is kept; a request it cannot carry
// (DSR output flow, DTR handshake, a baud rate without a termios code) is
// refused by SetCommState.
struct DCB {
    std::uint32_t BaudRate = 0;
    bool fBinary = true;
    bool fParity = false;
    bool fOutxCtsFlow = false;
    bool fOutxDsrFlow = false;
    std::uint8_t fDtrControl = 0; // DTR_CONTROL_*
    bool fDsrSensitivity = false;
    bool fTXContinueOnXoff = false;
    bool fOutX = false;
    bool fInX = false;
    bool fErrorChar = false;
    bool fNull = false;
    std::uint8_t fRtsControl = 0; // RTS_CONTROL_*
    bool fAbortOnError = false;
    std::uint8_t ByteSize = 8;
    std::uint8_t Parity = 0;   // NOPARITY, ODDPARITY, EVENPARITY
    std::uint8_t StopBits = 0; // ONESTOPBIT, TWOSTOPBITS
};

inline constexpr std::uint8_t DTR_CONTROL_DISABLE = 0;
inline constexpr std::uint8_t DTR_CONTROL_ENABLE = 1;
inline constexpr std::uint8_t DTR_CONTROL_HANDSHAKE = 2;
inline constexpr std::uint8_t RTS_CONTROL_DISABLE = 0;
inline constexpr std::uint8_t RTS_CONTROL_ENABLE = 1;
inline constexpr std::uint8_t RTS_CONTROL_HANDSHAKE = 2;
inline constexpr std::uint8_t NOPARITY = 0;
inline constexpr std::uint8_t ODDPARITY = 1;
inline constexpr std::uint8_t EVENPARITY = 2;
inline constexpr std::uint8_t ONESTOPBIT = 0;
inline constexpr std::uint8_t TWOSTOPBITS = 2;

// Read and write time-outs in milliseconds. A read gives up when
// ReadTotalTimeoutMultiplier * count + ReadTotalTimeoutConstant have passed
// (no limit when both are 0), or, once a byte has come, when the next one
// takes longer than ReadIntervalTimeout (0: no interval limit). An interval
// of MAXDWORD with both totals 0 returns at once with what is there.
struct COMMTIMEOUTS {
    std::uint32_t ReadIntervalTimeout = 0;
    std::uint32_t ReadTotalTimeoutMultiplier = 0;
    std::uint32_t ReadTotalTimeoutConstant = 0;
    std::uint32_t WriteTotalTimeoutMultiplier = 0;
    std::uint32_t WriteTotalTimeoutConstant = 0;
};
inline constexpr std::uint32_t MAXDWORD = 0xFFFFFFFFu;

// PurgeComm flags.
inline constexpr std::uint32_t PURGE_TXABORT = 0x01;
inline constexpr std::uint32_t PURGE_RXABORT = 0x02;
inline constexpr std::uint32_t PURGE_TXCLEAR = 0x04;
inline constexpr std::uint32_t PURGE_RXCLEAR = 0x08;

// EscapeCommFunction codes.
inline constexpr std::uint32_t SETRTS = 3;
inline constexpr std::uint32_t CLRRTS = 4;
inline constexpr std::uint32_t SETDTR = 5;
inline constexpr std::uint32_t CLRDTR = 6;

// SetCommMask events.
inline constexpr std::uint32_t EV_RXCHAR = 0x0001;
inline constexpr std::uint32_t EV_TXEMPTY = 0x0004;
inline constexpr std::uint32_t EV_DSR = 0x0010;
inline constexpr std::uint32_t EV_ERR = 0x0080;

class SerialDevice {
public:
    SerialDevice() = default;
    virtual ~SerialDevice();
    SerialDevice(const SerialDevice&) = delete;
    SerialDevice& operator=(const SerialDevice&) = delete;

    // Opens a tty for reading and writing, for this object alone: a second
    // open of the same device, here or in another program, fails while this
    // one holds it. Not a tty: fails. Any failure leaves the device closed.
    virtual bool Open(const std::string& path);
    bool IsOpen() const { return m_fd >= 0; }
    // Closes the device; false when it was not open or close failed.
    virtual bool Close();

    bool GetCommState(DCB& dcb);
    // Applies line settings and raw binary mode; the modem lines follow
    // fDtrControl and fRtsControl where the device has them (a
    // pseudo-terminal has none, which is not an error here).
    bool SetCommState(const DCB& dcb);
    bool SetCommTimeouts(const COMMTIMEOUTS& timeouts);
    bool GetCommTimeouts(COMMTIMEOUTS& timeouts) const;
    // Records the events of interest. Nothing here waits on them; the mask
    // is kept so that it reads back as set.
    bool SetCommMask(std::uint32_t mask);
    bool GetCommMask(std::uint32_t& mask) const;
    // Sets or clears DTR or RTS; false where the device has no modem lines.
    virtual bool EscapeCommFunction(std::uint32_t function);
    // Discards unread input (PURGE_RXCLEAR) and unsent output
    // (PURGE_TXCLEAR). Reads and writes never outlive their call, so the
    // abort flags find nothing pending.
    bool PurgeComm(std::uint32_t flags);

    // Reads up to count bytes within the read time-outs. True with
    // bytesRead < count on a time-out; false on a device fault (bytesRead
    // still tells how many came before it).
    virtual bool ReadFile(void* buffer, std::uint32_t count, std::uint32_t& bytesRead);
    // Writes count bytes within the write time-out. True with
    // bytesWritten < count on a time-out; false on a device fault.
    virtual bool WriteFile(const void* buffer, std::uint32_t count, std::uint32_t& bytesWritten);

    // Waits until count bytes have come or about ms pass, apart from the
    // read time-outs; true when they have come (at most as many as the
    // input buffer holds are waited for). Bytes come no faster than the line
    // carries them at the rate set, so each time more have come the rest are
    // given the time they take on the line (a sleep) before it looks again,
    // instead of waking for every piece the driver hands over. A hang-up or
    // fault also ends the wait, with true: the next read reports the fault
    // or, after a hang-up, finds no more than had come before it.
    bool WaitForInput(std::uint32_t count, std::uint32_t ms);
    // Takes up to count bytes that have come, without waiting. False on a
    // device fault (bytesRead still tells how many came before it).
    bool ReadAvailable(void* buffer, std::uint32_t count, std::uint32_t& bytesRead);

    // errno of the last failed call.
    int GetLastError() const { return m_lastError; }

private:
    bool Fail(int error);
    bool FailClosed();
    // Moves buffered input to the caller; true when the count is complete.
    std::size_t TakeInput(std::uint8_t* out, std::size_t wanted);
    // Adds what the device has to the input buffer: 1 bytes came, 0
    // nothing there (or no room), -1 a fault.
    int FillInput();
    bool SetModemLine(int line, bool on);

    int m_fd = -1;
    COMMTIMEOUTS m_timeouts{};
    std::uint32_t m_eventMask = 0;
    std::uint8_t m_dtrControl = DTR_CONTROL_ENABLE;
    std::uint8_t m_rtsControl = RTS_CONTROL_ENABLE;
    bool m_dsrSensitivity = false;
    bool m_txContinueOnXoff = false;
    bool m_errorChar = false;
    bool m_null = false;
    bool m_abortOnError = false;
    int m_lastError = 0;
    // The time one character takes on the line at the rate set (start bit,
    // data bits, parity, stop bits); 0 when the rate is not known.
    std::uint64_t m_characterNs = 0;
    // Input taken from the device but not yet given to a reader, so that a
    // caller reading byte by byte costs one system call per burst, not per
    // byte.
    std::uint8_t m_input[4096];
    std::size_t m_inputBegin = 0;
    std::size_t m_inputEnd = 0;
};
