#pragma once
// The radio commands of the alignment, through the session's command object
// (g_AlignCommand) on the user-interface thread. Each returns true when the
// radio took it; without a session every command fails.
#include <cstdint>
#include <initializer_list>

struct LegacyDataImage;
struct RadioDataImage;

// The register that holds the transmitter's power setting in its low 10 bits.
constexpr std::uint16_t kTxPowerRegister = 0x209;

// WriteChannel of the alignment channel record: the radio tunes to it.
bool SendAlignmentChannel(const LegacyDataImage* legacy, int recordIndex);
// RxRequest: the radio receives.
bool SendReceive();
// TxRequest(0): the radio transmits.
bool SendTransmit();
// VarnokeGet and VarnokeChange: a register of the radio read and written.
bool ReadRegister(std::uint16_t reg, std::uint16_t* value);
bool WriteRegister(std::uint16_t reg, std::uint16_t value);
// The power register keeps its upper bits; the low 10 are the power.
std::uint16_t WithPowerSetting(std::uint16_t reg, std::uint16_t power);
// TxRequest(0), then the power register read and written back with its low
// 10 bits replaced by the TX-power word of the alignment point, each only
// after the one before it succeeded.
bool KeyTransmitter(const RadioDataImage* image, int txPowerPoint);
// ModulationStartRequest: the test modulation (value 0 stops it).
bool SendModulation(std::uint16_t value, std::uint8_t pattern, std::uint8_t kindMode);
// DspVolumeChange: the value the radio applies at once while it transmits.
bool SendLiveValue(std::uint8_t item, std::uint16_t value);
// The same after a pause of 50 ms, which the radio needs between a value
// and the command before it.
bool SendLiveValueAfterPause(std::uint8_t item, std::uint16_t value);
// DataRamWrite of each data type's whole block (its registry size) from
// the image, in the order given, stopping at the first refusal.
bool WriteAlignmentBlocks(const RadioDataImage* image, std::initializer_list<std::uint16_t> ids);
// AdjDataSetRequest: the radio puts the blocks written to its RAM to use.
bool ApplyAlignmentData();
