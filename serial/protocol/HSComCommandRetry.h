#pragma once
// The one object through which every exchange with the radio passes: the
// transfer jobs and the alignment screens hold a pointer to it. Each
// operation wraps one command of HSComCommand with a fixed number of
// attempts and, for most, a pause after a failed attempt before the next
// one (none after the last); the flash block operations stop when the
// cancel byte is set. The operations through
// RetryCommand do not look at the cancel byte: a cancelled job stops at its
// own next check.
//
// The ReservedNN operations stand in the interface with fixed results and
// send nothing.
#include "serial/protocol/HSComCommand.h"
#include "serial/protocol/RadioWrite.h"

#include <cstdint>

class HSComCommandRetry : public HSComCommand {
public:
    static constexpr std::uint32_t kRetryPauseMs = 300;
    // How often an operation through RetryCommand asks the radio at most.
    static constexpr int kRetryAttempts = 3;
    static constexpr std::uint16_t kFlashBlockSize = 512;

    // Builds the port (which opens nothing) and clears the cancel byte.
    HSComCommandRetry(int portNumber, int baudRate);
    // The same on a given device (tests).
    HSComCommandRetry(int portNumber, int baudRate, std::unique_ptr<SerialDevice> device);
    // Closes the port.
    virtual ~HSComCommandRetry();

    virtual int Reserved01(int, int) { return 0; }
    virtual int Reserved02(int, int) { return 0; }
    virtual int Reserved03(int, int) { return 0; }
    virtual int Reserved04(int, int) { return 0; }
    // Send nothing; fail only when the cancel byte is set.
    virtual int ReadEepromRange(unsigned start, unsigned length, std::uint8_t* buffer);
    virtual int WriteEepromRange(unsigned start, unsigned length, const std::uint8_t* data);
    // 3 attempts, 300 ms between two, none once the cancel byte is set.
    virtual int ExtendFlashSpecialRead(std::uint32_t block, std::uint16_t length, void* destination);
    virtual int ReadFlashBlock(std::uint32_t block, void* destination);
    // 10 attempts, 300 ms between two, none once the cancel byte is set.
    virtual int ExtendFlashSpecialWrite(std::uint32_t block, std::uint16_t length, const void* data);
    virtual int WriteFlashBlock(std::uint32_t block, const void* data);
    // 3 attempts in a row.
    virtual int ChannelChangeRequest(unsigned group, unsigned channel);
    // Channel index 0-1023: group index / 32, channel index % 32.
    virtual int ChannelChangeRequest(unsigned index);
    virtual int ADSamplingRequest_Retry(unsigned type, std::uint16_t* value);
    // Sampling type 0; the 16-bit value stored high byte first in value[0..1].
    // 3 attempts in a row.
    virtual int ADSamplingRequest(std::uint8_t* value);
    virtual int Reserved15(int, int) { return 1; }
    virtual int TxRequest(std::uint8_t value); // 3 attempts in a row
    virtual int RxRequest();                   // 10 attempts in a row
    virtual int ModulationStartRequest(std::uint16_t value, std::uint8_t second,
                                       std::uint8_t first); // 3 attempts in a row
    virtual int Reserved19(int) { return 1; }
    virtual int Reserved20(int) { return 1; }
    virtual int Reserved21(int, int) { return 1; }
    virtual int Reserved22(int, int) { return 1; }
    virtual int Reserved23(int) { return 1; }
    virtual int RxSaveEnable();  // flag 1, 3 attempts in a row
    virtual int RxSaveDisable(); // flag 0, 3 attempts in a row
    virtual int Reserved26(int) { return 1; }
    virtual int Reserved27(int, int, void (*)(int)) { return 1; }
    virtual int Reserved28() { return 0; }

    // Through RetryCommand: 3 attempts, 300 ms between two. A refusal is
    // asked again as a failed attempt is, so that a radio that refuses once
    // is not taken for one that has no such data: Given as soon as an
    // attempt gives the bytes, else Refused when the last attempt was
    // refused and Failed when it failed.
    virtual RadioRead DataSpecialRead_Retry(std::uint16_t id, std::uint16_t offset, std::uint16_t length,
                                            void* destination);
    // Through RetryCommand, until the radio answers: a line failure is asked
    // again, a refusal is the answer at once (Refused), for the caller to ask
    // again when it suits it. Failed when no attempt was answered.
    virtual RadioRead DataSpecialRead_UntilAnswered(std::uint16_t id, std::uint16_t offset,
                                                    std::uint16_t length, void* destination);
    // Through RetryCommand: Taken as soon as an attempt is acknowledged,
    // else Unanswered when any attempt went without a sound answer (the
    // radio may have taken that one), else Refused.
    virtual RadioWrite DataSpecialWrite_Retry(std::uint16_t id, std::uint16_t offset, std::uint16_t length,
                                              const void* data);
    virtual int DataToBackup_Retry();
    // Two attempts only: the radio may take up to 15 s for each.
    virtual int DataFromBackup_Retry(int unused);
    virtual int ChannelAnnounceDataWrite_Retry(std::uint16_t offset, std::uint16_t length, const void* data);
    virtual int ChannelAnnounceDataSetRequest_Retry(std::uint8_t number);
    virtual int ChannelAnnounceDataSizeRead_Retry(std::uint8_t number, std::uint16_t* size);
    virtual int ChannelAnnounceDataRead_Retry(std::uint8_t number, std::uint16_t offset, std::uint16_t length,
                                              void* destination);
    virtual int VarnokeChange_Retry(std::uint16_t reg, std::uint16_t value);
    virtual int VarnokeGet_Retry(std::uint16_t reg, std::uint16_t* value);
    virtual int CpCapChange_Retry(std::uint16_t reg, std::uint16_t value);
    virtual int CpCapGet_Retry(std::uint16_t reg, std::uint16_t* value);
    virtual int DspVolumeChange_Retry(std::uint8_t selector, std::uint16_t value);
    virtual int DspVolumeGet_Retry(std::uint8_t selector, std::uint16_t* value);
    virtual int ChangeDspSw_Retry(std::uint8_t sw, std::uint8_t value);
    virtual int ReadDspSw_Retry(std::uint8_t sw, std::uint8_t* value);
    virtual int WriteChannel_Retry(const void* record);
    virtual int ReadChannel_Retry(void* record);
    virtual int DataRamWrite_Retry(std::uint16_t address, std::uint16_t length, const void* data);
    virtual int AdjDataSetRequest_Retry();
    virtual int Reserved49(int) { return 0; }

protected:
    // Up to `attempts` calls of the command, 300 ms apart; its first nonzero
    // result at once, 0 after the last failed attempt (without a pause).
    template <typename Command> int RetryCommand(Command command, int attempts = kRetryAttempts);
    // Up to `tries` attempts, each only while the cancel byte is clear, 300 ms
    // apart; the first nonzero result at once, 0 after the last failed
    // attempt (without a pause) or once the cancel byte is set.
    template <typename Command> int RetryUnlessCancelled(Command command, int tries);
    // Up to `tries` attempts in a row until one succeeds; the last result.
    template <typename Command> int RepeatUntilDone(Command command, int tries);
};
