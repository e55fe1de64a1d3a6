#pragma once
// The radio's command layer over the serial port. Every exchange in clone
// mode is one request frame and one answer frame; the cable returns every
// byte sent, so the request's echo is read back and compared before the
// answer is read. One method per radio command, each a single attempt that
// returns 1 on success and 0 on failure; retries, pauses and the cancel byte
// belong to HSComCommandRetry.
#include "serial/protocol/RadioRead.h"
#include "serial/protocol/Serialport.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

// One request/answer exchange, on the caller's stack.
struct TransactionRequest {
    int requestLength = 0;
    int answerLength = 0;
    std::uint32_t answerTimeout = 0; // ms; also the pause after a failed echo
    const std::uint8_t* request = nullptr;
    std::uint8_t* answer = nullptr; // answerLength bytes
    void* destination = nullptr;    // where a data check copies the answer's data
    // Set by the check when the radio refused the request (NAK); a read's
    // destination is then untouched.
    bool refused = false;
};

// Judges a complete answer whose sum was right.
using AnswerCheck = bool (*)(TransactionRequest& request);

class HSComCommand : public CSerialport {
public:
    using CSerialport::CSerialport;

    static constexpr std::uint8_t kAck = 0x06;
    static constexpr std::uint16_t kMaxDataLength = 2048;
    static constexpr std::size_t kChannelRecordSize = 64;
    static constexpr std::uint32_t kAnswerTimeoutMs = 100;
    static constexpr std::uint32_t kBackupRestoreTimeoutMs = 15000;
    static constexpr std::size_t kDataReadFrameSize = 11;

    // One exchange: drain, send, check the echo, read the answer and its
    // sum, then the check (none: 1). 0 on any failure.
    int TransactFrame(TransactionRequest& request, AnswerCheck check);

    // The answer's first byte is ACK; a refusal (NAK) is marked refused.
    static bool IsAckAnswer(TransactionRequest& request);
    // A data answer to this request: its data (answerLength - 5 bytes) goes
    // to the destination.
    static bool CopyAnswerData(TransactionRequest& request);
    // As CopyAnswerData, except that a refusal (NAK) is an answer too: it
    // succeeds, is marked refused, and copies nothing.
    static bool CopyReadAnswer(TransactionRequest& request);

    // The power-on exchange: the radio sends "P" as it switches on, the PC
    // answers with the mode byte, and the radio echoes it.
    enum PowerOnMode { kAlignmentDataMode = 1, kCloneMode = 2 };
    static constexpr std::uint8_t kPowerOnByte = 0x50; // "P"
    // Listens for the radio switching on until timeoutMs have passed, answers
    // it and waits for the echo; answered runs once the answer is out. False
    // on time-out, a failed write or the cancel byte.
    bool WaitRadioPowerOn(int mode, std::uint32_t timeoutMs, const std::function<void()>& answered = {});
    // Whether the radio is in clone mode: a one-byte read of the product
    // information, which the radio answers with the byte or refuses; either
    // answer counts. A radio switching on meanwhile is answered at once and
    // counts as in clone mode. echoed (when given) runs after the request's
    // echo was read, whatever it gave.
    bool ProbeCloneMode(const std::function<void()>& echoed = {});

    // Sends the session-end frame 38 00 02 00 3A; true when its echo came back.
    bool EndCloneSession();

    // The 11-byte data-type read request: F3 00 08, id, offset, length, sum.
    static void BuildDataReadFrame(std::uint16_t length, std::uint16_t offset, std::uint16_t id,
                                   std::uint8_t* frame);

    // Data types of the memory image by id: the bytes only when Given.
    RadioRead DataSpecialRead(std::uint16_t id, std::uint16_t offset, std::uint16_t length, void* destination);
    // 1 when the radio took the bytes; refused (when given) tells a refusal
    // from an exchange that failed.
    int DataSpecialWrite(std::uint16_t id, std::uint16_t offset, std::uint16_t length, const void* data,
                         bool* refused = nullptr);
    int DataToBackup();
    int DataFromBackup();

    // 512-byte flash blocks by block number.
    int ExtendFlashSpecialRead(std::uint32_t block, std::uint16_t length, void* destination);
    int ExtendFlashSpecialWrite(std::uint32_t block, std::uint16_t length, const void* data);

    // Announcement data.
    int ChannelAnnounceDataWrite(std::uint16_t offset, std::uint16_t length, const void* data);
    int ChannelAnnounceDataSetRequest(std::uint8_t number);
    int ChannelAnnounceDataSizeRead(std::uint8_t number, std::uint16_t* size);
    int ChannelAnnounceDataRead(std::uint8_t number, std::uint16_t offset, std::uint16_t length,
                                void* destination);

    // Alignment: the radio's firmware gives the registers, selectors and
    // sampling types their meaning.
    int ChannelChangeRequest(unsigned group, unsigned channel);
    int ADSamplingRequest(unsigned type, std::uint16_t* value);
    int TxRequest(std::uint8_t value);
    int RxRequest();
    int ModulationStartRequest(std::uint16_t value, std::uint8_t second, std::uint8_t first);
    int RxSaveEnable(std::uint8_t flag);
    // One 64-byte channel record (ChannelRecord) sent or received as is.
    int WriteChannel(const void* record);
    int ReadChannel(void* record);
    int DataRamWrite(std::uint16_t address, std::uint16_t length, const void* data);
    int AdjDataSetRequest();
    int VarnokeChange(std::uint16_t reg, std::uint16_t value);
    int VarnokeGet(std::uint16_t reg, std::uint16_t* value);
    int CpCapChange(std::uint16_t reg, std::uint16_t value);
    int CpCapGet(std::uint16_t reg, std::uint16_t* value);
    int DspVolumeChange(std::uint8_t selector, std::uint16_t value);
    int DspVolumeGet(std::uint8_t selector, std::uint16_t* value);
    int ChangeDspSw(std::uint8_t sw, std::uint8_t value);
    int ReadDspSw(std::uint8_t sw, std::uint8_t* value);

    // The cancel byte: 1 when the user asked to stop. Written by the user
    // interface, read between operations by the retry layer and the jobs;
    // a transaction never looks at it.
    void SetCancel(std::uint8_t value) { m_cancel.store(value); }
    std::uint8_t GetCancel() const { return m_cancel.load(); }
    bool IsCancelled() const { return m_cancel.load() == 1; }

private:
    // The answer to the probe within the probe's time; poweredOn tells that
    // the radio sent "P" and was answered.
    bool ReadProbeAnswer(bool& poweredOn);
    // The rest of a frame whose first byte was read: restSize bytes within
    // the probe's byte time, the last two the sum of the ones before.
    bool IsRestOfFrame(std::uint8_t first, std::uint32_t restSize);
    // Reads single bytes with the given time-out until one is the byte;
    // false once the deadline (a timeGetTime value) has passed.
    bool AwaitByte(std::uint8_t wanted, std::uint32_t readTimeoutMs, std::uint32_t deadline);
    // Sends a finished request and reads an answer of answerLength bytes.
    int Exchange(const std::vector<std::uint8_t>& request, int answerLength, std::uint32_t timeout,
                 AnswerCheck check, void* destination = nullptr, bool* refused = nullptr);
    // An exchange whose answer carries a 16-bit value, high byte first.
    int ExchangeForWord(const std::vector<std::uint8_t>& request, std::uint16_t* value);
    // Writes "HSComCommand::<method>:<what> error.\n" to the debugger output.
    static int ArgumentError(const char* method, const char* what);
    static bool IsDataLength(std::uint16_t length) { return length >= 1 && length <= kMaxDataLength; }

    std::atomic<std::uint8_t> m_cancel{0};
};
