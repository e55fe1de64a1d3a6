#pragma once
// The 16 bytes by which the radio answers a version read (data type 0 boot,
// 1 CPU, 2 DSP). Byte 4 is the product code: ':' marks a known model of our
// radio. All zeros is the empty record: nothing was read.
#include "data/files/FirmwareHeaderRecord.h"

#include <array>
#include <cstdint>
#include <string>

namespace zu7 {

using VersionRecord = std::array<std::uint8_t, kVersionRecordSize>;

inline constexpr std::size_t kProductCodeByte = 4;
inline constexpr std::uint8_t kKnownModelCode = ':';

// The records of one write, as the completion message gets them.
enum VersionIndex : std::size_t {
    kBootBefore = 0,
    kCpuBefore = 1,
    kDspBefore = 2,
    kProductRecord = 4, // bytes 28-31 of the product data
    kBootAfter = 5,
    kCpuAfter = 6,
    kDspAfter = 7,
    kVersionCount = 10,
};
using VersionTable = std::array<VersionRecord, kVersionCount>;

inline bool IsEmptyRecord(const VersionRecord& record) {
    return record == VersionRecord{};
}

// "Ver.01.02", with ".03" and ".04" when those bytes are set (".03" alone
// when the fourth is 0); the placeholder "Ver.*.**.**" for the empty record.
std::string FormatVersionSuffix(const VersionRecord& record);

} // namespace zu7
