/*
 * Turns each alignment step into a call on the session's command object and reduces its
 * nonzero-means-success result to a bool. Each sender tests the global pointer first, so without a
 * session it fails instead of dereferencing null. No radio state is kept between calls, so the
 * order of channel, keying, modulation and block commands is up to the caller.
 */
#include "alignment/commands/AlignmentCommands.h"

#include "alignment/commands/AlignCommand.h"
#include "alignment/points/AlignmentChannels.h"
#include "data/fields/settings/HardwareAlignmentFields.h"
#include "data/types/DataTypeRegistry.h"
#include "serial/protocol/HSComCommandRetry.h"
#include "share/program/SystemHelpers.h"

namespace {

constexpr std::uint16_t kKeepUpperBits = 0xFC00;
constexpr std::uint32_t kLiveValuePauseMs = 50;

} // namespace

bool SendAlignmentChannel(const LegacyDataImage* legacy, int recordIndex) {
    // The record is looked up before the session test, which is harmless because the lookup only
    // computes a pointer.
    const std::uint8_t* record = GetAlignmentChannelRecord(legacy, recordIndex);
    return g_AlignCommand != nullptr && record != nullptr && g_AlignCommand->WriteChannel_Retry(record) != 0;
}

bool SendReceive() {
    return g_AlignCommand != nullptr && g_AlignCommand->RxRequest() != 0;
}

bool SendTransmit() {
    return g_AlignCommand != nullptr && g_AlignCommand->TxRequest(0) != 0;
}

bool ReadRegister(std::uint16_t reg, std::uint16_t* value) {
    return g_AlignCommand != nullptr && g_AlignCommand->VarnokeGet_Retry(reg, value) != 0;
}

bool WriteRegister(std::uint16_t reg, std::uint16_t value) {
    return g_AlignCommand != nullptr && g_AlignCommand->VarnokeChange_Retry(reg, value) != 0;
}

std::uint16_t WithPowerSetting(std::uint16_t reg, std::uint16_t power) {
    // The power is not masked, so it must fit in 10 bits or it would disturb the kept ones.
    // Register 0xA7FF with power 0x0123 gives 0xA400 | 0x0123 = 0xA523.
    return static_cast<std::uint16_t>((reg & kKeepUpperBits) | power);
}

bool KeyTransmitter(const RadioDataImage* image, int txPowerPoint) {
    std::uint16_t reg = 0;
    // The && chain fixes the order: the register is written only after a successful read, so the
    // initial 0 is never merged and sent.
    return SendTransmit() && ReadRegister(kTxPowerRegister, &reg) &&
           WriteRegister(kTxPowerRegister,
                         WithPowerSetting(
                             reg, static_cast<std::uint16_t>(GetAdjPointReg209Value(image, txPowerPoint))));
}

bool SendModulation(std::uint16_t value, std::uint8_t pattern, std::uint8_t kindMode) {
    return g_AlignCommand != nullptr && g_AlignCommand->ModulationStartRequest(value, pattern, kindMode) != 0;
}

bool SendLiveValue(std::uint8_t item, std::uint16_t value) {
    return g_AlignCommand != nullptr && g_AlignCommand->DspVolumeChange_Retry(item, value) != 0;
}

bool SendLiveValueAfterPause(std::uint8_t item, std::uint16_t value) {
    DelayMs(kLiveValuePauseMs);
    return SendLiveValue(item, value);
}

bool WriteAlignmentBlocks(const RadioDataImage* image, std::initializer_list<std::uint16_t> ids) {
    if (g_AlignCommand == nullptr)
        return false;
    // A failure ends the loop at once, but blocks already sent are not undone, so false can mean a
    // partial write.
    for (const std::uint16_t id : ids) {
        _address_t info{};
        GetDataTypeInfo(id, &info, 1);
        const std::uint8_t* block = GetDataAddr(id, image);
        if (block == nullptr ||
            g_AlignCommand->DataRamWrite_Retry(id, static_cast<std::uint16_t>(info.size), block) == 0)
            return false;
    }
    return true;
}

bool ApplyAlignmentData() {
    return g_AlignCommand != nullptr && g_AlignCommand->AdjDataSetRequest_Retry() != 0;
}
