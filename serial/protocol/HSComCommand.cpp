/*
 * Carries out radio commands as single request and answer exchanges over the inherited serial
 * port. A command method checks its arguments where they have limits, builds a CommandFrame and
 * passes it to Exchange, which sets up a TransactionRequest with its own answer buffer.
 * TransactFrame then sends, compares the echo, reads the answer and lets an AnswerCheck accept it
 * and copy its data. The power-on wait, the clone-mode probe and the session end use the port
 * directly, because their traffic doesn't follow that pattern. The cancel byte is looked at only
 * in the loops of the power-on wait and the probe.
 */
#include "serial/protocol/HSComCommand.h"

#include "platform/sys/core/DebugOutput.h"
#include "platform/sys/devices/Clock.h"
#include "serial/protocol/CommandFrame.h"
#include "share/program/SystemHelpers.h"

#include <cstring>

namespace {

constexpr std::uint32_t kPauseBeforeRequestMs = 20;
// The 11-byte read request gets 11 * 5 = 55 ms for its echo, the same as the probe's fixed time.
constexpr int kEchoMsPerByte = 5;

enum : std::uint8_t {
    kCmdChannelChange = 0x30,
    kCmdAdSampling = 0x31,
    kCmdTx = 0x34,
    kCmdRx = 0x35,
    // One code serves two requests that differ in payload: ModulationStartRequest sends four
    // bytes, RxSaveEnable a single flag byte.
    kCmdModulationOrRxSave = 0x36,
    kCmdEndClone = 0x38,
    kCmdVarnokeChange = 0x4A,
    kCmdVarnokeGet = 0x4B,
    kCmdCpCapChange = 0x4C,
    kCmdCpCapGet = 0x4D,
    kCmdDspVolumeChange = 0x4E,
    kCmdDspVolumeGet = 0x4F,
    kCmdWriteChannel = 0x60,
    kCmdDataRamWrite = 0x61,
    kCmdAdjDataSet = 0x62,
    kCmdReadChannel = 0x63,
    kCmdChangeDspSw = 0xC3,
    kCmdReadDspSw = 0xC4,
    kCmdDataRead = 0xF3,
    kCmdDataWrite = 0xF4,
    kCmdToBackup = 0xF5,
    // Without payload this asks for the restore from backup; with a block number and a length it
    // reads flash.
    kCmdFromBackupOrFlashRead = 0xF6,
    // A flash write opens its payload with a 4-byte block number, an announcement write with a
    // 2-byte offset.
    kCmdFlashOrAnnounceWrite = 0xF7,
    kCmdAnnounceSet = 0xF8,
    kCmdAnnounceSize = 0xFB,
    kCmdAnnounceRead = 0xFC,
};

// The power-on exchange and the clone-mode probe.
constexpr std::uint8_t kCloneModeByte = 0x40;
constexpr std::uint8_t kAlignmentModeByte = 0x30;
constexpr std::uint32_t kCloneModeFinalWaitMs = 1000;
constexpr std::uint32_t kAlignmentModeFinalWaitMs = 10000;
constexpr std::uint32_t kPowerOnListenMs = 100;
constexpr std::uint32_t kModeEchoListenMs = 1;
constexpr std::uint32_t kModeAnswerDelayMs = 5;
constexpr std::uint16_t kProbeDataId = 3; // product information
constexpr std::uint32_t kProbeEchoTimeoutMs = 55;
constexpr std::uint32_t kProbeEchoFailPauseMs = 100;
constexpr std::uint32_t kProbeAnswerMs = 5000;
constexpr std::uint32_t kProbeByteMs = 100;
constexpr std::uint32_t kProbeAnswerRestSize = 5; // length, the byte read, sum
constexpr std::uint32_t kRefusalRestSize = 4;     // length, sum
constexpr std::uint32_t kAfterProbePowerOnMs = 1000;

// True once the timeGetTime value lies in the past; the tick wraps.
bool Passed(std::uint32_t deadline) {
    // The difference read as signed survives the wrap: deadline 0xFFFFFFF0 and tick 0x10 give 32,
    // so it has passed. This holds while the two lie less than 2^31 ms, about 24 days, apart.
    return static_cast<std::int32_t>(timeGetTime() - deadline) >= 0;
}

constexpr unsigned kMaxGroup = 31;
constexpr unsigned kMaxChannel = 1023;
constexpr unsigned kMaxSamplingType = 5;
constexpr int kAckAnswerSize = 5;
constexpr int kWordAnswerSize = 7;

int DataAnswerSize(std::uint16_t length) {
    // A 64-byte read thus expects 64 + 5 = 69 bytes.
    return static_cast<int>(length + CommandFrame::kOverhead);
}

} // namespace

// Returns 0 so that a command method can report the bad argument and fail in one statement, before
// anything is sent.
int HSComCommand::ArgumentError(const char* method, const char* what) {
    DebugPrintf("HSComCommand::%s:%s error.\n", method, what);
    return 0;
}

int HSComCommand::TransactFrame(TransactionRequest& t, AnswerCheck check) {
    // Bytes left over from an earlier exchange would be taken for this request's echo, and the
    // comparison would fail.
    FlushInput();
    PurgeComm(PURGE_TXABORT | PURGE_TXCLEAR);
    DelayMs(kPauseBeforeRequestMs);
    if (WriteBuffer(t.request, static_cast<std::uint32_t>(t.requestLength)) <
        static_cast<std::uint32_t>(t.requestLength))
        return 0;

    std::vector<std::uint8_t> echo(static_cast<std::size_t>(t.requestLength));
    if (ReadBufferTimeout(echo.data(), t.requestLength, t.requestLength * kEchoMsPerByte) < t.requestLength ||
        std::memcmp(echo.data(), t.request, echo.size()) != 0) {
        // Lets the radio finish whatever it was sending before a retry.
        DelayMs(t.answerTimeout);
        return 0;
    }

    const int got = ReadBufferTimeout(t.answer, t.answerLength, static_cast<int>(t.answerTimeout));
    // A refusal is shorter than a data answer, so a short read still counts when it starts with
    // NAK: a 64-byte read wants 69 bytes, a refusal without payload brings 5. The sum is then
    // checked over the bytes that came, not over answerLength.
    if (got < t.answerLength && !(got > 0 && t.answer[0] == kNak))
        return 0;
    if (!CommandFrame::HasValidSum(t.answer, static_cast<std::size_t>(got)))
        return 0;
    return check ? (check(t) ? 1 : 0) : 1;
}

bool HSComCommand::IsAckAnswer(TransactionRequest& t) {
    // A refusal still fails here, but the mark lets Exchange tell its caller that the radio did
    // answer.
    t.refused = t.answer[0] == kNak;
    return t.answer[0] == kAck;
}

bool HSComCommand::CopyAnswerData(TransactionRequest& t) {
    // A data answer has to repeat the request's command byte; otherwise nothing is copied.
    if (t.answer[0] != t.request[0] || t.destination == nullptr)
        return false;
    std::memcpy(t.destination, t.answer + CommandFrame::kHeaderSize,
                static_cast<std::size_t>(t.answerLength) - CommandFrame::kOverhead);
    return true;
}

bool HSComCommand::CopyReadAnswer(TransactionRequest& t) {
    if (t.answer[0] != kNak)
        return CopyAnswerData(t);
    // Counts as success so that TransactFrame returns 1; DataSpecialRead uses the mark to tell
    // this from data that arrived.
    t.refused = true;
    return true;
}

bool HSComCommand::AwaitByte(std::uint8_t wanted, std::uint32_t readTimeoutMs, std::uint32_t deadline) {
    std::uint8_t byte = 0;
    // Other bytes are dropped. The deadline is tested only between reads, so the wait can run over
    // by about one readTimeoutMs.
    while (!Passed(deadline)) {
        if (ReadByteWithin(&byte, readTimeoutMs) && byte == wanted)
            return true;
    }
    return false;
}

bool HSComCommand::WaitRadioPowerOn(int mode, std::uint32_t timeoutMs,
                                    const std::function<void()>& answered) {
    FlushInput();
    PurgeComm(PURGE_TXABORT | PURGE_TXCLEAR);
    // Any mode but kCloneMode is taken as alignment, with its own byte and the longer final wait.
    const std::uint8_t answer = mode == kCloneMode ? kCloneModeByte : kAlignmentModeByte;
    const std::uint32_t finalWaitMs = mode == kCloneMode ? kCloneModeFinalWaitMs : kAlignmentModeFinalWaitMs;
    const std::uint32_t deadline = timeGetTime() + timeoutMs;
    std::uint8_t byte = 0;
    // Listens in slices of 100 ms so that the cancel byte and the deadline are looked at in
    // between; bytes other than "P" are skipped.
    while (!ReadByteWithin(&byte, kPowerOnListenMs) || byte != kPowerOnByte) {
        if (IsCancelled() || Passed(deadline))
            return false;
    }
    DelayMs(kModeAnswerDelayMs);
    if (WriteBuffer(&answer, 1) != 1)
        return false;
    // Runs before the echo is checked, so the method can still return false afterwards.
    if (answered)
        answered();
    // Uses what is left of the original time-out; it doesn't start afresh after the "P".
    if (!AwaitByte(answer, kModeEchoListenMs, deadline))
        return false;
    // The radio's own echo of the mode byte follows the cable's.
    ReadByteWithin(&byte, finalWaitMs);
    // The last read only takes the byte off the line; its outcome doesn't change the result.
    return true;
}

bool HSComCommand::ProbeCloneMode(const std::function<void()>& echoed) {
    std::uint8_t frame[kDataReadFrameSize];
    // The frame is F3 00 08 00 03 00 00 00 01 00 FF: id 3, offset 0, length 1, and F3 + 08 + 03 +
    // 01 = FF.
    BuildDataReadFrame(1, 0, kProbeDataId, frame);
    FlushInput();
    PurgeComm(PURGE_TXABORT | PURGE_TXCLEAR);
    DelayMs(kPauseBeforeRequestMs);
    std::uint8_t echo[kDataReadFrameSize] = {};
    const int size = static_cast<int>(kDataReadFrameSize);
    const bool echoOk = WriteBuffer(frame, kDataReadFrameSize) == kDataReadFrameSize &&
                        ReadBufferTimeout(echo, size, kProbeEchoTimeoutMs) == size &&
                        std::memcmp(echo, frame, kDataReadFrameSize) == 0;
    // The pause and the callback come before the return, so echoed runs after a failed echo as
    // well.
    if (!echoOk)
        DelayMs(kProbeEchoFailPauseMs);
    if (echoed)
        echoed();
    if (!echoOk)
        return false;
    bool poweredOn = false;
    const bool inCloneMode = ReadProbeAnswer(poweredOn);
    // AwaitByte took the cable's copy of the mode byte; this takes the radio's own, so that it
    // isn't left for a later read.
    if (poweredOn) {
        std::uint8_t modeEcho = 0;
        ReadByteWithin(&modeEcho, kAfterProbePowerOnMs);
    }
    return inCloneMode;
}

// Reads one byte at a time because three things may arrive: the "P" of a radio switching on, a
// refusal or the data answer. Bytes that start none of them are dropped until 5000 ms have passed.
// A start whose rest doesn't add up leads back to listening, with the bytes read for it gone.
bool HSComCommand::ReadProbeAnswer(bool& poweredOn) {
    poweredOn = false;
    const std::uint32_t deadline = timeGetTime() + kProbeAnswerMs;
    std::uint8_t byte = 0;
    while (!Passed(deadline)) {
        if (IsCancelled())
            return false;
        if (!ReadByteWithin(&byte, kProbeByteMs))
            continue;
        if (byte == kPowerOnByte) {
            DelayMs(kModeAnswerDelayMs);
            const std::uint8_t answer = kCloneModeByte;
            // True only when the mode byte went out and came back in time; a failure here ends the
            // probe instead of listening on.
            poweredOn = WriteBuffer(&answer, 1) == 1 && AwaitByte(answer, kModeEchoListenMs, deadline);
            return poweredOn;
        }
        // A refusal is the radio's answer too: it is in clone mode, only
        // unwilling to give that byte.
        if (byte == kNak && IsRestOfFrame(byte, kRefusalRestSize))
            return true;
        // F3 00 03, the byte read, the sum of those four, high byte first.
        if (byte == kCmdDataRead && IsRestOfFrame(byte, kProbeAnswerRestSize))
            return true;
    }
    return false;
}

bool HSComCommand::IsRestOfFrame(std::uint8_t first, std::uint32_t restSize) {
    std::uint8_t rest[kProbeAnswerRestSize] = {};
    // The rest needs at least the two sum bytes and at most what the local buffer holds.
    if (restSize < 2 || restSize > kProbeAnswerRestSize ||
        ReadWithin(rest, restSize, kProbeByteMs) != restSize)
        return false;
    unsigned sum = first;
    // Leaves out the two sum bytes: with restSize 5 it adds rest[0] to rest[2], with 4 only
    // rest[0] and rest[1].
    for (std::uint32_t i = 0; i + 2 < restSize; ++i)
        sum += rest[i];
    return (sum & 0xFFFFu) == static_cast<unsigned>((rest[restSize - 2] << 8) | rest[restSize - 1]);
}

bool HSComCommand::EndCloneSession() {
    FlushInput();
    PurgeComm(PURGE_TXABORT | PURGE_TXCLEAR);
    // The copy is needed: Finish returns a reference into the temporary frame, which is gone after
    // this statement.
    const std::vector<std::uint8_t> request = CommandFrame(kCmdEndClone).Finish();
    DelayMs(kPauseBeforeRequestMs);
    const int size = static_cast<int>(request.size());
    if (WriteBuffer(request.data(), static_cast<std::uint32_t>(size)) < static_cast<std::uint32_t>(size))
        return false;
    std::vector<std::uint8_t> echo(request.size());
    // The echo is the only confirmation taken; no answer is read after it. Five bytes get 25 ms.
    return ReadBufferTimeout(echo.data(), size, size * kEchoMsPerByte) == size && echo == request;
}

// The parameters run length, offset, id, but the frame carries id, offset, length; all three have
// one type, so swapped arguments would compile. Three words make 6 payload bytes, so the length
// field is 8 and the frame 3 + 6 + 2 = 11 bytes, which the caller's buffer must hold.
void HSComCommand::BuildDataReadFrame(std::uint16_t length, std::uint16_t offset, std::uint16_t id,
                                      std::uint8_t* frame) {
    CommandFrame request(kCmdDataRead);
    const std::vector<std::uint8_t>& bytes = request.Word(id).Word(offset).Word(length).Finish();
    std::memcpy(frame, bytes.data(), kDataReadFrameSize);
}

int HSComCommand::Exchange(const std::vector<std::uint8_t>& request, int answerLength, std::uint32_t timeout,
                           AnswerCheck check, void* destination, bool* refused) {
    // Lives only for this call, so a check has to copy what the caller wants into destination.
    std::vector<std::uint8_t> answer(static_cast<std::size_t>(answerLength));
    TransactionRequest t;
    t.requestLength = static_cast<int>(request.size());
    t.answerLength = answerLength;
    t.answerTimeout = timeout;
    t.request = request.data();
    t.answer = answer.data();
    t.destination = destination;
    const int result = TransactFrame(t, check);
    // Passed on for a failed exchange too; it stays false unless a check saw a NAK.
    if (refused)
        *refused = t.refused;
    return result;
}

int HSComCommand::ExchangeForWord(const std::vector<std::uint8_t>& request, std::uint16_t* value) {
    std::uint8_t data[2] = {};
    const int result = Exchange(request, kWordAnswerSize, kAnswerTimeoutMs, CopyAnswerData, data);
    // On failure the caller's value keeps its old content, and the pointer may be null. The bytes
    // 01 2C give 300.
    if (result && value)
        *value = static_cast<std::uint16_t>((data[0] << 8) | data[1]);
    return result;
}

RadioRead HSComCommand::DataSpecialRead(std::uint16_t id, std::uint16_t offset, std::uint16_t length,
                                        void* destination) {
    if (!IsDataLength(length)) {
        ArgumentError("DataSpecialRead", "Len");
        return RadioRead::Failed;
    }
    std::uint8_t frame[kDataReadFrameSize];
    BuildDataReadFrame(length, offset, id, frame);
    bool refused = false;
    // Zero covers a lost echo, a short answer and a wrong sum alike; a refusal comes back as
    // nonzero and is sorted out below.
    if (!Exchange({frame, frame + kDataReadFrameSize}, DataAnswerSize(length), kAnswerTimeoutMs, CopyReadAnswer,
                  destination, &refused))
        return RadioRead::Failed;
    return refused ? RadioRead::Refused : RadioRead::Given;
}

int HSComCommand::DataSpecialWrite(std::uint16_t id, std::uint16_t offset, std::uint16_t length,
                                   const void* data, bool* refused) {
    // Cleared first, since a bad length returns before Exchange could set it.
    if (refused)
        *refused = false;
    if (!IsDataLength(length))
        return ArgumentError("DataSpecialWrite", "Len");
    CommandFrame request(kCmdDataWrite);
    request.Word(id).Word(offset).Word(length).Data(data, length);
    return Exchange(request.Finish(), kAckAnswerSize, kAnswerTimeoutMs, IsAckAnswer, nullptr, refused);
}

int HSComCommand::DataToBackup() {
    return Exchange(CommandFrame(kCmdToBackup).Finish(), kAckAnswerSize, kAnswerTimeoutMs, IsAckAnswer);
}

// Allows 15 s where the other commands get 100 ms. TransactFrame also uses this time as its pause
// after a failed echo, so that failure takes as long.
int HSComCommand::DataFromBackup() {
    return Exchange(CommandFrame(kCmdFromBackupOrFlashRead).Finish(), kAckAnswerSize, kBackupRestoreTimeoutMs,
                    IsAckAnswer);
}

int HSComCommand::ExtendFlashSpecialRead(std::uint32_t block, std::uint16_t length, void* destination) {
    if (!IsDataLength(length))
        return ArgumentError("ExtendFlashSpecialRead", "Len");
    CommandFrame request(kCmdFromBackupOrFlashRead);
    // The block number goes low byte first, the length high byte first: block 1 and 512 bytes
    // become 01 00 00 00 02 00.
    request.LongLE(block).Word(length);
    return Exchange(request.Finish(), DataAnswerSize(length), kAnswerTimeoutMs, CopyAnswerData, destination);
}

int HSComCommand::ExtendFlashSpecialWrite(std::uint32_t block, std::uint16_t length, const void* data) {
    if (!IsDataLength(length))
        return ArgumentError("ExtendFlashSpecialWrite", "Len");
    CommandFrame request(kCmdFlashOrAnnounceWrite);
    request.LongLE(block).Word(length).Data(data, length);
    return Exchange(request.Finish(), kAckAnswerSize, kAnswerTimeoutMs, IsAckAnswer);
}

int HSComCommand::ChannelAnnounceDataWrite(std::uint16_t offset, std::uint16_t length, const void* data) {
    if (!IsDataLength(length))
        return ArgumentError("ChannelAnnounceDataWrite", "Len");
    CommandFrame request(kCmdFlashOrAnnounceWrite);
    request.Word(offset).Word(length).Data(data, length);
    return Exchange(request.Finish(), kAckAnswerSize, kAnswerTimeoutMs, IsAckAnswer);
}

int HSComCommand::ChannelAnnounceDataSetRequest(std::uint8_t number) {
    return Exchange(CommandFrame(kCmdAnnounceSet).Byte(number).Finish(), kAckAnswerSize, kAnswerTimeoutMs,
                    IsAckAnswer);
}

int HSComCommand::ChannelAnnounceDataSizeRead(std::uint8_t number, std::uint16_t* size) {
    return ExchangeForWord(CommandFrame(kCmdAnnounceSize).Byte(number).Finish(), size);
}

int HSComCommand::ChannelAnnounceDataRead(std::uint8_t number, std::uint16_t offset, std::uint16_t length,
                                          void* destination) {
    // The answer buffer is sized from the length, so it takes the same
    // bounds as every other data command.
    if (!IsDataLength(length))
        return ArgumentError("ChannelAnnounceDataRead", "Len");
    CommandFrame request(kCmdAnnounceRead);
    request.Byte(number).Word(offset).Word(length);
    return Exchange(request.Finish(), DataAnswerSize(length), kAnswerTimeoutMs, CopyAnswerData, destination);
}

int HSComCommand::ChannelChangeRequest(unsigned group, unsigned channel) {
    // The limits are tested before the casts below, which would cut a larger number down to a
    // different one: group 256 would go out as 0.
    if (group > kMaxGroup)
        return ArgumentError("ChannelChangeRequest", "GroupNo");
    if (channel > kMaxChannel)
        return ArgumentError("ChannelChangeRequest", "ChannelNo");
    CommandFrame request(kCmdChannelChange);
    request.Byte(static_cast<std::uint8_t>(group)).Word(static_cast<std::uint16_t>(channel));
    return Exchange(request.Finish(), kAckAnswerSize, kAnswerTimeoutMs, IsAckAnswer);
}

int HSComCommand::ADSamplingRequest(unsigned type, std::uint16_t* value) {
    // Types 0 to 5 pass; this too has to come before the cast to one byte.
    if (type > kMaxSamplingType)
        return ArgumentError("ADSamplingRequest", "type");
    return ExchangeForWord(CommandFrame(kCmdAdSampling).Byte(static_cast<std::uint8_t>(type)).Finish(),
                           value);
}

int HSComCommand::TxRequest(std::uint8_t value) {
    return Exchange(CommandFrame(kCmdTx).Byte(value).Finish(), kAckAnswerSize, kAnswerTimeoutMs, IsAckAnswer);
}

int HSComCommand::RxRequest() {
    return Exchange(CommandFrame(kCmdRx).Finish(), kAckAnswerSize, kAnswerTimeoutMs, IsAckAnswer);
}

int HSComCommand::ModulationStartRequest(std::uint16_t value, std::uint8_t second, std::uint8_t first) {
    CommandFrame request(kCmdModulationOrRxSave);
    // The parameters are sent in reverse order: first, second, then value with its high byte
    // first.
    request.Byte(first).Byte(second).Word(value);
    return Exchange(request.Finish(), kAckAnswerSize, kAnswerTimeoutMs, IsAckAnswer);
}

int HSComCommand::RxSaveEnable(std::uint8_t flag) {
    return Exchange(CommandFrame(kCmdModulationOrRxSave).Byte(flag).Finish(), kAckAnswerSize,
                    kAnswerTimeoutMs, IsAckAnswer);
}

// Reads 64 bytes from record, so the caller's buffer must be that large; the frame comes to 69
// bytes.
int HSComCommand::WriteChannel(const void* record) {
    return Exchange(CommandFrame(kCmdWriteChannel).Data(record, kChannelRecordSize).Finish(), kAckAnswerSize,
                    kAnswerTimeoutMs, IsAckAnswer);
}

// The request has no payload; the 69-byte answer leaves 64 bytes for record, which must have room
// for them.
int HSComCommand::ReadChannel(void* record) {
    return Exchange(CommandFrame(kCmdReadChannel).Finish(),
                    static_cast<int>(kChannelRecordSize + CommandFrame::kOverhead), kAnswerTimeoutMs,
                    CopyAnswerData, record);
}

int HSComCommand::DataRamWrite(std::uint16_t address, std::uint16_t length, const void* data) {
    if (!IsDataLength(length))
        return ArgumentError("DataRamWrite", "Len");
    CommandFrame request(kCmdDataRamWrite);
    // data must supply length bytes, which follow the address and the length: 16 of them make a
    // frame of 4 + 16 + 5 = 25 bytes.
    request.Word(address).Word(length).Data(data, length);
    return Exchange(request.Finish(), kAckAnswerSize, kAnswerTimeoutMs, IsAckAnswer);
}

int HSComCommand::AdjDataSetRequest() {
    return Exchange(CommandFrame(kCmdAdjDataSet).Finish(), kAckAnswerSize, kAnswerTimeoutMs, IsAckAnswer);
}

// Success means the radio acknowledged the request; the new value isn't read back here.
int HSComCommand::VarnokeChange(std::uint16_t reg, std::uint16_t value) {
    return Exchange(CommandFrame(kCmdVarnokeChange).Word(reg).Word(value).Finish(), kAckAnswerSize,
                    kAnswerTimeoutMs, IsAckAnswer);
}

int HSComCommand::VarnokeGet(std::uint16_t reg, std::uint16_t* value) {
    return ExchangeForWord(CommandFrame(kCmdVarnokeGet).Word(reg).Finish(), value);
}

int HSComCommand::CpCapChange(std::uint16_t reg, std::uint16_t value) {
    return Exchange(CommandFrame(kCmdCpCapChange).Word(reg).Word(value).Finish(), kAckAnswerSize,
                    kAnswerTimeoutMs, IsAckAnswer);
}

int HSComCommand::CpCapGet(std::uint16_t reg, std::uint16_t* value) {
    return ExchangeForWord(CommandFrame(kCmdCpCapGet).Word(reg).Finish(), value);
}

// The selector is one byte where CpCapChange sends a register word, so this frame has 8 bytes
// against 9.
int HSComCommand::DspVolumeChange(std::uint8_t selector, std::uint16_t value) {
    return Exchange(CommandFrame(kCmdDspVolumeChange).Byte(selector).Word(value).Finish(), kAckAnswerSize,
                    kAnswerTimeoutMs, IsAckAnswer);
}

int HSComCommand::DspVolumeGet(std::uint8_t selector, std::uint16_t* value) {
    return ExchangeForWord(CommandFrame(kCmdDspVolumeGet).Byte(selector).Finish(), value);
}

int HSComCommand::ChangeDspSw(std::uint8_t sw, std::uint8_t value) {
    return Exchange(CommandFrame(kCmdChangeDspSw).Byte(sw).Byte(value).Finish(), kAckAnswerSize,
                    kAnswerTimeoutMs, IsAckAnswer);
}

// Unpacks its own answer because the data is one byte, 6 bytes with the overhead, while
// ExchangeForWord expects 7 and would reject it. On failure the caller's value stays as it was.
int HSComCommand::ReadDspSw(std::uint8_t sw, std::uint8_t* value) {
    std::uint8_t data = 0;
    const int result =
        Exchange(CommandFrame(kCmdReadDspSw).Byte(sw).Finish(), static_cast<int>(1 + CommandFrame::kOverhead),
                 kAnswerTimeoutMs, CopyAnswerData, &data);
    if (result && value)
        *value = data;
    return result;
}
