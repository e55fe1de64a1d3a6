/*
 * Finds alignment channel records inside the legacy image by offset, reads their TX frequency and
 * formats frequencies for display.
 */
#include "alignment/points/AlignmentChannels.h"

#include "data/image/LegacyDataImage.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::size_t kChannelDataOffset = 624; // legacy data type 4
constexpr std::size_t kRecordSize = 64;
constexpr std::size_t kTxFrequencyOffset = 16;
constexpr std::uint32_t kHighestShownHz = 999'900'000;

} // namespace

const std::uint8_t* GetAlignmentChannelRecord(const LegacyDataImage* legacy, int recordIndex) {
    if (legacy == nullptr || recordIndex < 0 || recordIndex >= kAlignmentChannelRecords)
        return nullptr;
    // Records lie back to back: record 2 starts at 624 + 2 * 64 = 752. The pointer refers into the
    // image and is valid only as long as the image is.
    return legacy->bytes + kChannelDataOffset + kRecordSize * static_cast<std::size_t>(recordIndex);
}

std::uint32_t GetAlignmentChannelFrequency(const LegacyDataImage* legacy, int recordIndex) {
    const std::uint8_t* record = GetAlignmentChannelRecord(legacy, recordIndex);
    if (record == nullptr)
        return 0;
    const std::uint8_t* b = record + kTxFrequencyOffset;
    // Assembled low byte first, so the result depends on neither the host's byte order nor
    // alignment.
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

std::string FormatAlignmentFrequency(std::uint32_t hz) {
    char text[32];
    // 136500000 Hz gives "136.50000"; 0xFFFFFFFF is capped to "999.90000".
    std::snprintf(text, sizeof text, "%.5f", std::min(hz, kHighestShownHz) / 1'000'000.0);
    return text;
}
