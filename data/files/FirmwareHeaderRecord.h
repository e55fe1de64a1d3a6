#pragma once
// The 60-byte record by which a firmware image says what it is: byte 0 0x01,
// the letters "ZMV", 0xC01FFFF0 and 16 (32-bit little-endian each), then the
// firmware's 16-byte version record (its byte 4 is the product code) and
// zeros. The writer looks for it in a CPU image before writing it; the
// simulated radio looks for it in what was flashed, to report the version
// the new firmware carries.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

inline constexpr std::size_t kFirmwareHeaderSize = 60;
// The leading bytes that identify the record wherever it lies.
inline constexpr std::size_t kFirmwareHeaderKeySize = 12;
inline constexpr std::size_t kFirmwareHeaderVersionOffset = 12;
inline constexpr std::size_t kVersionRecordSize = 16;

using FirmwareHeaderRecord = std::array<std::uint8_t, kFirmwareHeaderSize>;

// The record with an empty (all-zero) version record.
const FirmwareHeaderRecord& EmptyFirmwareHeader();

// The first offset at which the record's identifying bytes appear, looking
// only at offsets that leave a whole record to the end of the image; nothing
// when there is none.
std::optional<std::size_t> FindFirmwareHeader(std::span<const std::uint8_t> image);
