#pragma once
// The lowest layer of the radio link: one COM port set up for the
// programming cable, with a byte reader that gives up after a time budget, a
// chunked writer, an input drain and a close that retries. It knows nothing
// of frames; everything above it talks to the radio through these calls.
#include "platform/sys/devices/SerialDevice.h"

#include <cstdint>
#include <memory>
#include <string>

class CSerialport {
public:
    static constexpr std::uint8_t kNak = 0x15;
    static constexpr std::uint32_t kChunkSize = 1024;
    // Events of interest set by OpenAndConfigure: received character,
    // transmit empty, DSR and errors.
    static constexpr std::uint32_t kEventMask = EV_RXCHAR | EV_TXEMPTY | EV_DSR | EV_ERR;

    // Takes the COM number and baud rate and finds the port's device by the
    // COM number rule; opens nothing.
    CSerialport(int portNumber, int baudRate);
    // The same on a given device (tests watch the calls the port makes).
    CSerialport(int portNumber, int baudRate, std::unique_ptr<SerialDevice> device);
    ~CSerialport();
    CSerialport(const CSerialport&) = delete;
    CSerialport& operator=(const CSerialport&) = delete;

    // True when the port is open afterwards; an open port is not reopened.
    bool PortOpen();
    // True when the port ends closed. Closes twice: the close is followed by
    // one reopen and close, as the cable's driver needs to settle its lines.
    bool PortClose();
    // Read interval 10 ms, read total 1 ms per byte + 10 ms, write total
    // 1 ms per byte + 100 ms.
    void ApplyTimeouts();
    // 8N1 binary at the baud rate, parity checking, no flow control, DTR and
    // RTS on; true only when the rate reads back as asked.
    bool InitializePort();
    bool OpenAndConfigure();
    bool SetCommMask(std::uint32_t mask);
    // Discards the sides named by the PURGE_* flags.
    bool PurgeComm(std::uint32_t flags);

    // Reads up to count bytes, one byte per device read; stops at the first
    // read that times out or fails. Returns the bytes read.
    std::uint32_t ReadBuffer(std::uint8_t* buffer, std::uint32_t count);
    // Reads count bytes within timeoutMs + 1500 ms; stops early when the
    // first byte is NAK, since a refusal is never waited out, once the
    // refusal's own frame has come (as its length field gives it). The frame
    // is waited for whole, not byte by byte: the thread sleeps while the line
    // carries it.
    int ReadBufferTimeout(std::uint8_t* buffer, int count, int timeoutMs);
    // Reads up to count bytes within one read time-out of timeoutMs (at
    // least 1 ms) in place of the port's own; the bytes read. The power-on
    // exchange listens with time-outs of its own.
    std::uint32_t ReadWithin(std::uint8_t* buffer, std::uint32_t count, std::uint32_t timeoutMs);
    bool ReadByteWithin(std::uint8_t* byte, std::uint32_t timeoutMs) {
        return ReadWithin(byte, 1, timeoutMs) == 1;
    }
    // Writes in chunks of at most 1024 bytes; the bytes written, 0 on failure.
    std::uint32_t WriteBuffer(const std::uint8_t* buffer, std::uint32_t count);
    // Empties the receive side until nothing more arrives.
    void FlushInput();

    bool IsOpen() const { return m_device->IsOpen(); }
    const std::string& DeviceName() const { return m_name; }
    int PortNumber() const { return m_portNumber; }
    int BaudRate() const { return m_baudRate; }

private:
    void ApplyCableSettings();
    // The rest of a refusal's frame, got bytes of which are at frame, at
    // most room bytes in all; the bytes read.
    std::uint32_t ReadRefusalRest(std::uint8_t* frame, std::uint32_t got, std::uint32_t room);

    std::unique_ptr<SerialDevice> m_device; // closed while the port is closed
    DCB m_dcb;
    COMMTIMEOUTS m_timeouts;
    std::string m_name;
    int m_portNumber;
    int m_baudRate;
};
