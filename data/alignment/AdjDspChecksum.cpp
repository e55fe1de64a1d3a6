/*
 * Adds up the DSP set data from byte 2 on, leaving out the two bytes that hold the result, so a
 * repeated call gives the same sum.
 */
#include "data/alignment/AdjDspChecksum.h"

#include "data/types/DataTypeRegistry.h"

namespace {
constexpr std::uint16_t kDspSetData = 83;
constexpr std::uint32_t kSumStart = 2;
} // namespace

std::uint16_t UpdateAdjDspChecksum(RadioDataImage* image) {
    _address_t info{};
    GetDataTypeInfo(kDspSetData, &info, 1);
    std::uint8_t* block = GetDataAddr(kDspSetData, image);
    if (block == nullptr)
        return 0;
    std::uint32_t sum = 0;
    for (std::uint32_t i = kSumStart; i < info.size; ++i)
        sum += block[i];
    // Only the low 16 bits are kept: a total of 0x12345 is stored as 45 23.
    const auto checksum = static_cast<std::uint16_t>(sum);
    block[0] = static_cast<std::uint8_t>(checksum);
    block[1] = static_cast<std::uint8_t>(checksum >> 8);
    return checksum;
}
