/*
 * Holds the simulated radio's memory and a backup of it, and hands out views into that memory.
 * DataBlock finds a block by its data-type id and FlashBytes by flash block number; both return an
 * empty span when there is nothing to give, which callers have to check before indexing. The views
 * are not copies: writing through one changes the radio at once. The constructor builds a blank
 * radio in a fixed order and takes the backup last.
 */
#include "tools/radiosim/radio/SimulatedRadio.h"

#include "data/types/DataTypeRegistry.h"
#include "tools/radiosim/radio/RadioMemoryFile.h"

#include <cstring>

namespace {

// Ids of the blocks that hold the identity.
constexpr std::uint16_t kBootFirmware = 0;
constexpr std::uint16_t kArmFirmware = 1;
constexpr std::uint16_t kDspFirmware = 2;
constexpr std::uint16_t kProductInfo = 3;
constexpr std::uint16_t kRadioInfo = 5;
constexpr std::uint16_t kPcProgrammingInfo = 6;
constexpr std::uint16_t kPassword = 24;

constexpr std::size_t kDestinationByte = 8;
constexpr std::size_t kPasswordFlagByte = 0;
constexpr std::uint8_t kPasswordFlagBit = 0x04;
constexpr std::size_t kPasswordDigitsByte = 4;

// Flash access stops where the announcement parameters begin, so the flash commands cannot reach
// them.
constexpr std::size_t kFlashEnd = RadioDataImage::kAnnouncementParamOffset;

// Low byte first: 0x0482 is stored as 82 04. This is the reverse of the order in the command
// payloads' 16-bit fields.
void PutLe16(std::span<std::uint8_t> block, std::size_t offset, std::uint16_t value) {
    block[offset] = static_cast<std::uint8_t>(value);
    block[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

void ResetMemory(RadioImageHolder& memory) {
    ResetRadioImage(memory.Image());
    // The tag buffer is held apart from the image's own bytes and is filled with 0xFF here.
    std::memset(memory.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
}

} // namespace

SimulatedRadio::SimulatedRadio(const RadioIdentity& identity) {
    ResetMemory(m_memory);
    ApplyIdentity(identity);
    SetDestination(0);
    ClearPassword();
    // Done last, so that a restore before any other backup brings back the finished blank radio,
    // identity included.
    SaveToBackup();
}

void SimulatedRadio::ApplyIdentity(const RadioIdentity& identity) {
    // The three blocks get the same version; only bytes 0 to 2 are written, and byte 3 keeps its
    // reset value.
    for (std::uint16_t id : {kBootFirmware, kArmFirmware, kDspFirmware}) {
        std::span<std::uint8_t> block = DataBlock(id);
        std::copy(identity.firmwareVersion.begin(), identity.firmwareVersion.end(), block.begin());
    }
    std::span<std::uint8_t> arm = DataBlock(kArmFirmware);
    arm[4] = identity.firmwareMarker[0];
    arm[5] = identity.firmwareMarker[1];

    std::span<std::uint8_t> product = DataBlock(kProductInfo);
    product[0] = identity.productKind;
    product[1] = identity.productLetter;
    PutLe16(product, 2, identity.modelCode);
    PutLe16(product, 4, identity.productVariant);

    std::span<std::uint8_t> info = DataBlock(kRadioInfo);
    info[0] = identity.productType;
    info[3] = identity.bandType;
    info[4] = identity.frequencyType;
    info[6] = identity.maxGroup;
    PutLe16(info, 8, identity.maxChannels);
    info[10] = identity.txPowerType;
    info[13] = identity.displayType;
    // In units of 100 kHz, 1360 is 0x0550 and is stored as 50 05.
    PutLe16(info, 24, identity.lowerEdge);
    PutLe16(info, 26, identity.upperEdge);
}

void SimulatedRadio::SetDestination(std::uint8_t code) {
    DataBlock(kPcProgrammingInfo)[kDestinationByte] = code;
}

std::uint8_t SimulatedRadio::Destination() const {
    return DataBlock(kPcProgrammingInfo)[kDestinationByte];
}

void SimulatedRadio::SetPassword(const std::array<std::uint8_t, kPasswordDigits>& digits) {
    std::span<std::uint8_t> block = DataBlock(kPassword);
    // Only the flag bit is raised; the other bits of this byte keep their values.
    block[kPasswordFlagByte] |= kPasswordFlagBit;
    // One digit per byte, low four bits only, so the character '7' (0x37) and the number 7 store
    // the same.
    for (std::size_t i = 0; i < kPasswordDigits; ++i)
        block[kPasswordDigitsByte + i] = digits[i] & 0x0F;
}

void SimulatedRadio::ClearPassword() {
    // The digits stay in the block; only the flag that marks a password as set is cleared.
    DataBlock(kPassword)[kPasswordFlagByte] &= static_cast<std::uint8_t>(~kPasswordFlagBit);
}

bool SimulatedRadio::LoadMemory(const std::string& path, std::string& error) {
    // A raw file also replaces the identity, destination and password that the constructor set; a
    // data file does so only for the blocks it holds.
    return RadioMemoryFile::Load(path, Image(), error);
}

bool SimulatedRadio::SaveMemory(const std::string& path, std::string& error) const {
    return RadioMemoryFile::Save(path, Image(), error);
}

std::span<std::uint8_t> SimulatedRadio::DataBlock(std::uint16_t id) {
    _address_t info{};
    std::uint8_t* block = GetDataAddr(id, Image());
    // Both the address and the size must be known, since a span needs the two; an id lacking
    // either gives an empty span.
    if (block == nullptr || GetDataTypeInfo(id, &info, 1) == 0)
        return {};
    return {block, info.size};
}

std::span<const std::uint8_t> SimulatedRadio::DataBlock(std::uint16_t id) const {
    // Reuses the lookup above, which changes nothing itself; the result is handed on as read-only.
    return const_cast<SimulatedRadio*>(this)->DataBlock(id);
}

std::span<std::uint8_t> SimulatedRadio::FlashBytes(std::uint32_t block, std::size_t length) {
    // Computed in 64 bits because the block number comes unchecked from a request: in 32 bits a
    // large one could wrap round to a start inside the flash area.
    const std::uint64_t start =
        RadioDataImage::kFlashOffset + std::uint64_t{RadioDataImage::kFlashBlockSize} * block;
    // Only the end of the range is tested, so a length may run across several flash blocks, and
    // one ending exactly at kFlashEnd is accepted.
    if (start + length > kFlashEnd)
        return {};
    return {Image()->bytes + start, length};
}

void SimulatedRadio::SaveToBackup() {
    // Overwrites the previous backup; just one is kept.
    CopyRadioImage(m_backup.Image(), m_memory.Image());
}

void SimulatedRadio::RestoreFromBackup() {
    // The backup is only read, so it can be restored again later.
    CopyRadioImage(m_memory.Image(), m_backup.Image());
}
