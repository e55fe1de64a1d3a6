/*
 * Writes and reads back the two seal lines of a data file, the map of block ids and the CRC-32 of
 * one block. Each reader accepts only the exact length its writer produces. No state is kept, and
 * comparing a map or sum with the blocks that were read is left to the caller.
 */
#include "data/files/DataFileSeal.h"

#include "platform/sys/core/TextUtil.h"

#include <array>

namespace {

constexpr std::string_view kBlockList = "//blocks:";
constexpr std::string_view kBlockSum = "//sum:";
constexpr std::size_t kMapDigits = 64;
constexpr std::size_t kSumDigits = 8;

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // One step for each bit, lowest first: for n = 128 seven shifts leave 1, and the eighth
        // step gives 0xEDB88320.
        for (int k = 0; k < 8; ++k)
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

// The value of exactly count hexadecimal digits; nothing when the text is
// not that.
std::optional<std::uint64_t> ReadHexRun(std::string_view text, std::size_t count) {
    if (text.size() != count)
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    return value;
}

} // namespace

std::uint32_t DataFileSeal::BlockSum(const std::uint8_t* bytes, std::uint32_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint32_t i = 0; i < size; ++i)
        crc = kCrcTable[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    // With size 0 the two inversions cancel, so the sum is 0 and bytes is not touched.
    return crc ^ 0xFFFFFFFFu;
}

std::string DataFileSeal::BlockListLine(const BlockSet& ids) {
    std::string line(kBlockList);
    for (std::size_t k = 0; k < ids.size() / 8; ++k) {
        unsigned byte = 0;
        // Ids 8 and 10 set bits 0 and 2 of byte 1, so the second pair of digits is "05".
        for (std::size_t b = 0; b < 8; ++b)
            byte |= ids[8 * k + b] ? 1u << b : 0u;
        line += FormatString("%02X", byte);
    }
    return line;
}

std::string DataFileSeal::BlockSumLine(const std::uint8_t* bytes, std::uint32_t size) {
    return std::string(kBlockSum) + FormatString("%08X", static_cast<unsigned>(BlockSum(bytes, size)));
}

std::optional<DataFileSeal::BlockSet> DataFileSeal::ReadBlockList(std::string_view line) {
    // The exact length keeps the substr calls below in range; a trailing blank or CR makes the
    // line no block list.
    if (line.substr(0, kBlockList.size()) != kBlockList || line.size() != kBlockList.size() + kMapDigits)
        return std::nullopt;
    line.remove_prefix(kBlockList.size());
    BlockSet ids;
    for (std::size_t k = 0; k < kMapDigits / 2; ++k) {
        const auto byte = ReadHexRun(line.substr(2 * k, 2), 2);
        if (!byte)
            return std::nullopt;
        for (std::size_t b = 0; b < 8; ++b)
            ids[8 * k + b] = ((*byte >> b) & 1) != 0;
    }
    return ids;
}

std::optional<std::uint32_t> DataFileSeal::ReadBlockSum(std::string_view line) {
    if (line.substr(0, kBlockSum.size()) != kBlockSum)
        return std::nullopt;
    // Eight digits fill 32 bits at most, so the cast below loses nothing.
    const auto sum = ReadHexRun(line.substr(kBlockSum.size()), kSumDigits);
    if (!sum)
        return std::nullopt;
    return static_cast<std::uint32_t>(*sum);
}
