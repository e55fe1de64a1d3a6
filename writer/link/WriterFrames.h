#pragma once
// The frames of the writer's command set: a command byte, a 16-bit length
// (the payload and the two sum bytes), the payload and a 16-bit sum of every
// byte before it, all numbers big-endian. The radio answers with 5 bytes (the
// acknowledge byte 0x06 first when it accepts, NAK 0x15 when it refuses, and
// a sum of the first three) or, to a data read, with 3 header bytes, the
// data and a sum.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zu7 {

inline constexpr std::uint8_t kAckByte = 0x06;
inline constexpr std::uint8_t kNakByte = 0x15;
inline constexpr std::uint8_t kPowerOnByte = 0x50;
// Puts the radio into its firmware-writing mode.
inline constexpr std::uint8_t kModeByte = 0xA0;
inline constexpr std::size_t kAnswerSize = 5;
// Header and sum of a data answer around its data.
inline constexpr std::size_t kDataAnswerExtra = 5;
// The most one flash piece or font block carries.
inline constexpr std::size_t kMaxPieceSize = 2048;

using Frame = std::vector<std::uint8_t>;

// The low 16 bits of the bytes' arithmetic sum.
std::uint16_t FrameSum(std::span<const std::uint8_t> bytes);
// True when the last two bytes are the sum of all before them.
bool SumMatches(std::span<const std::uint8_t> answer);

Frame BuildFrame(std::uint8_t command, std::span<const std::uint8_t> payload);
// 0xF1: the piece of `count` bytes at `offset` of the image, sent with the
// offset as its address.
Frame BuildFlashWriteFrame(const std::uint8_t* image, std::uint32_t offset, std::uint16_t count);
// 0xF3: a read of `size` bytes of a data type.
Frame BuildDataReadFrame(std::uint16_t id, std::uint16_t size);
// 0xF4: a write of `count` bytes of a data type.
Frame BuildDataWriteFrame(std::uint16_t id, const std::uint8_t* data, std::uint16_t count);
// 0xE0: a font block of `count` bytes at its address inside the font.
Frame BuildBlockWriteFrame(std::uint32_t address, const std::uint8_t* data, std::uint16_t count);

} // namespace zu7
