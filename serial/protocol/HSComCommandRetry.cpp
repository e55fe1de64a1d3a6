/*
 * Repeats radio commands until one returns a nonzero result or the attempts run out, so a short
 * line failure does not end a whole job. Three loops do the work: RetryCommand pauses between
 * attempts, RetryUnlessCancelled also looks at the cancel byte, and RepeatUntilDone asks again at
 * once. The operations hand one of these loops a lambda that sends a single command; it captures
 * by reference, which holds because the loop ends before the operation returns. The special data
 * operations also carry each attempt's answer out of the lambda, since the loop passes on only an
 * int.
 */
#include "serial/protocol/HSComCommandRetry.h"

#include "share/program/SystemHelpers.h"

namespace {

constexpr int kFlashReadTries = 3;
constexpr int kFlashWriteTries = 10;
constexpr int kInARowTries = 3;
constexpr int kRxRequestTries = 10;
constexpr int kBackupRestoreAttempts = 2;
constexpr unsigned kChannelsPerGroup = 32;

} // namespace

// The pause lets the radio recover between two attempts; after the last
// one there is nothing to wait for.
template <typename Command> int HSComCommandRetry::RetryCommand(Command command, int attempts) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // Pausing before every attempt but the first gives one pause fewer than attempts: three
        // failures cost two pauses, 600 ms in all, on top of the commands' own time.
        if (attempt > 0)
            DelayMs(kRetryPauseMs);
        if (int result = command())
            return result;
    }
    return 0;
}

// The same pause between two attempts; a cancel that came during it ends
// the operation before the next one.
template <typename Command> int HSComCommandRetry::RetryUnlessCancelled(Command command, int tries) {
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (attempt > 0)
            DelayMs(kRetryPauseMs);
        // This runs before the first attempt too, so with the cancel byte already set nothing is
        // sent. The 0 looks like a failed command; a caller that must tell them apart has to ask
        // IsCancelled itself.
        if (IsCancelled())
            return 0;
        // A command that succeeds still counts when the cancel came while it was running.
        if (int result = command())
            return result;
    }
    return 0;
}

template <typename Command> int HSComCommandRetry::RepeatUntilDone(Command command, int tries) {
    int result = 0;
    for (int attempt = 0; attempt < tries && !result; ++attempt)
        result = command();
    return result;
}

HSComCommandRetry::HSComCommandRetry(int portNumber, int baudRate) : HSComCommand(portNumber, baudRate) {
    // A set cancel byte would make the flash operations return 0 without sending anything.
    SetCancel(0);
}

HSComCommandRetry::HSComCommandRetry(int portNumber, int baudRate, std::unique_ptr<SerialDevice> device)
    : HSComCommand(portNumber, baudRate, std::move(device)) {
    SetCancel(0);
}

HSComCommandRetry::~HSComCommandRetry() {
    PortClose();
}

// A result of 1 says only that the cancel byte is clear; the buffer is not touched.
int HSComCommandRetry::ReadEepromRange(unsigned, unsigned, std::uint8_t*) {
    return IsCancelled() ? 0 : 1;
}

int HSComCommandRetry::WriteEepromRange(unsigned, unsigned, const std::uint8_t*) {
    return IsCancelled() ? 0 : 1;
}

int HSComCommandRetry::ExtendFlashSpecialRead(std::uint32_t block, std::uint16_t length, void* destination) {
    // The base class has to be named: an unqualified call would reach this override again and
    // recurse without end. The same holds for the other wrappers that keep the base command's name
    // and parameters.
    return RetryUnlessCancelled(
        [&] { return HSComCommand::ExtendFlashSpecialRead(block, length, destination); }, kFlashReadTries);
}

// Goes through the override above, so it has the same attempts and cancel check. The destination
// must have room for 512 bytes.
int HSComCommandRetry::ReadFlashBlock(std::uint32_t block, void* destination) {
    return ExtendFlashSpecialRead(block, kFlashBlockSize, destination);
}

int HSComCommandRetry::ExtendFlashSpecialWrite(std::uint32_t block, std::uint16_t length, const void* data) {
    // When all ten attempts fail, the nine pauses alone take 2.7 s; the cancel check between them
    // lets a job stop earlier.
    return RetryUnlessCancelled([&] { return HSComCommand::ExtendFlashSpecialWrite(block, length, data); },
                                kFlashWriteTries);
}

int HSComCommandRetry::WriteFlashBlock(std::uint32_t block, const void* data) {
    return ExtendFlashSpecialWrite(block, kFlashBlockSize, data);
}

int HSComCommandRetry::ChannelChangeRequest(unsigned group, unsigned channel) {
    return RepeatUntilDone([&] { return HSComCommand::ChannelChangeRequest(group, channel); }, kInARowTries);
}

int HSComCommandRetry::ChannelChangeRequest(unsigned index) {
    // Index 70 gives group 2, channel 6. The index is not range-checked here.
    return ChannelChangeRequest(index / kChannelsPerGroup, index % kChannelsPerGroup);
}

int HSComCommandRetry::ADSamplingRequest_Retry(unsigned type, std::uint16_t* value) {
    return RetryCommand([&] { return HSComCommand::ADSamplingRequest(type, value); });
}

int HSComCommandRetry::ADSamplingRequest(std::uint8_t* value) {
    // The sample lands in a local first, so the caller's two bytes change only after a success. A
    // sample of 0x0123 is stored as 0x01, 0x23; a null value skips the store but still returns the
    // result.
    std::uint16_t sample = 0;
    const int result =
        RepeatUntilDone([&] { return HSComCommand::ADSamplingRequest(0, &sample); }, kInARowTries);
    if (result && value) {
        value[0] = static_cast<std::uint8_t>(sample >> 8);
        value[1] = static_cast<std::uint8_t>(sample);
    }
    return result;
}

int HSComCommandRetry::TxRequest(std::uint8_t value) {
    return RepeatUntilDone([&] { return HSComCommand::TxRequest(value); }, kInARowTries);
}

int HSComCommandRetry::RxRequest() {
    return RepeatUntilDone([&] { return HSComCommand::RxRequest(); }, kRxRequestTries);
}

int HSComCommandRetry::ModulationStartRequest(std::uint16_t value, std::uint8_t second, std::uint8_t first) {
    // Second goes before first, as in the signature; both are bytes, so swapping them would still
    // compile.
    return RepeatUntilDone([&] { return HSComCommand::ModulationStartRequest(value, second, first); },
                           kInARowTries);
}

int HSComCommandRetry::RxSaveEnable() {
    return RepeatUntilDone([&] { return HSComCommand::RxSaveEnable(1); }, kInARowTries);
}

int HSComCommandRetry::RxSaveDisable() {
    return RepeatUntilDone([&] { return HSComCommand::RxSaveEnable(0); }, kInARowTries);
}

RadioRead HSComCommandRetry::DataSpecialRead_Retry(std::uint16_t id, std::uint16_t offset,
                                                   std::uint16_t length, void* destination) {
    // Written by each attempt, so after the loop it holds the last answer: Refused, Refused,
    // Failed ends as Failed.
    RadioRead read = RadioRead::Failed;
    RetryCommand([&] {
        read = DataSpecialRead(id, offset, length, destination);
        // Mapping Refused to 0 is what makes the loop ask again.
        return read == RadioRead::Given ? 1 : 0;
    });
    return read;
}

RadioRead HSComCommandRetry::DataSpecialRead_UntilAnswered(std::uint16_t id, std::uint16_t offset,
                                                           std::uint16_t length, void* destination) {
    RadioRead read = RadioRead::Failed;
    RetryCommand([&] {
        read = DataSpecialRead(id, offset, length, destination);
        // Here Refused counts as nonzero and ends the loop: Failed, then Refused, stops after two
        // attempts and returns Refused.
        return read == RadioRead::Failed ? 0 : 1;
    });
    return read;
}

RadioWrite HSComCommandRetry::DataSpecialWrite_Retry(std::uint16_t id, std::uint16_t offset,
                                                     std::uint16_t length, const void* data) {
    bool unanswered = false;
    const int taken = RetryCommand([&] {
        // Starts false for each attempt, so an earlier refusal cannot hide a later lost answer.
        bool refused = false;
        const int result = DataSpecialWrite(id, offset, length, data, &refused);
        // Once set, this stays set: a lost answer followed by two refusals is still Unanswered,
        // because the radio may have taken the first write.
        unanswered = unanswered || (result == 0 && !refused);
        return result;
    });
    if (taken)
        return RadioWrite::Taken;
    return unanswered ? RadioWrite::Unanswered : RadioWrite::Refused;
}

int HSComCommandRetry::DataToBackup_Retry() {
    return RetryCommand([&] { return DataToBackup(); });
}

int HSComCommandRetry::DataFromBackup_Retry(int) {
    // At up to 15 s an attempt, two attempts and one pause can hold the caller for about 30.3 s.
    // The int parameter is ignored.
    return RetryCommand([&] { return DataFromBackup(); }, kBackupRestoreAttempts);
}

int HSComCommandRetry::ChannelAnnounceDataWrite_Retry(std::uint16_t offset, std::uint16_t length,
                                                      const void* data) {
    return RetryCommand([&] { return ChannelAnnounceDataWrite(offset, length, data); });
}

int HSComCommandRetry::ChannelAnnounceDataSetRequest_Retry(std::uint8_t number) {
    return RetryCommand([&] { return ChannelAnnounceDataSetRequest(number); });
}

int HSComCommandRetry::ChannelAnnounceDataSizeRead_Retry(std::uint8_t number, std::uint16_t* size) {
    // A result of 0 means no attempt succeeded, so the size must not be used then.
    return RetryCommand([&] { return ChannelAnnounceDataSizeRead(number, size); });
}

int HSComCommandRetry::ChannelAnnounceDataRead_Retry(std::uint8_t number, std::uint16_t offset,
                                                     std::uint16_t length, void* destination) {
    return RetryCommand([&] { return ChannelAnnounceDataRead(number, offset, length, destination); });
}

int HSComCommandRetry::VarnokeChange_Retry(std::uint16_t reg, std::uint16_t value) {
    return RetryCommand([&] { return VarnokeChange(reg, value); });
}

int HSComCommandRetry::VarnokeGet_Retry(std::uint16_t reg, std::uint16_t* value) {
    return RetryCommand([&] { return VarnokeGet(reg, value); });
}

int HSComCommandRetry::CpCapChange_Retry(std::uint16_t reg, std::uint16_t value) {
    return RetryCommand([&] { return CpCapChange(reg, value); });
}

int HSComCommandRetry::CpCapGet_Retry(std::uint16_t reg, std::uint16_t* value) {
    return RetryCommand([&] { return CpCapGet(reg, value); });
}

int HSComCommandRetry::DspVolumeChange_Retry(std::uint8_t selector, std::uint16_t value) {
    return RetryCommand([&] { return DspVolumeChange(selector, value); });
}

int HSComCommandRetry::DspVolumeGet_Retry(std::uint8_t selector, std::uint16_t* value) {
    return RetryCommand([&] { return DspVolumeGet(selector, value); });
}

int HSComCommandRetry::ChangeDspSw_Retry(std::uint8_t sw, std::uint8_t value) {
    return RetryCommand([&] { return ChangeDspSw(sw, value); });
}

int HSComCommandRetry::ReadDspSw_Retry(std::uint8_t sw, std::uint8_t* value) {
    return RetryCommand([&] { return ReadDspSw(sw, value); });
}

int HSComCommandRetry::WriteChannel_Retry(const void* record) {
    return RetryCommand([&] { return WriteChannel(record); });
}

int HSComCommandRetry::ReadChannel_Retry(void* record) {
    return RetryCommand([&] { return ReadChannel(record); });
}

int HSComCommandRetry::DataRamWrite_Retry(std::uint16_t address, std::uint16_t length, const void* data) {
    // Each attempt sends the same address, length and data. Unlike DataSpecialWrite_Retry, a 0
    // here does not tell a refusal from a lost answer.
    return RetryCommand([&] { return DataRamWrite(address, length, data); });
}

int HSComCommandRetry::AdjDataSetRequest_Retry() {
    return RetryCommand([&] { return AdjDataSetRequest(); });
}
