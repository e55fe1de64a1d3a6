#pragma once
// One frame of the clone protocol as the radio builds and checks it: a
// command byte, a 16-bit big-endian length (payload + 2), the payload and a
// 16-bit big-endian sum of every byte before it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class CloneFrame {
public:
    static constexpr std::uint8_t kAck = 0x06;
    static constexpr std::uint8_t kNak = 0x15;
    static constexpr std::size_t kHeaderSize = 3; // command and length
    static constexpr std::size_t kSumSize = 2;
    // The longest length field a request can carry: a 2,048-byte write with
    // its 6 bytes of address and length, plus the sum.
    static constexpr std::size_t kMaxLengthField = 2048 + 6 + kSumSize;

    // Low 16 bits of the arithmetic sum of the bytes.
    static std::uint16_t Sum(std::span<const std::uint8_t> bytes);
    // A whole frame: command, length, payload, sum.
    static std::vector<std::uint8_t> Build(std::uint8_t command, std::span<const std::uint8_t> payload);
    static std::vector<std::uint8_t> Ack() { return Build(kAck, {}); }
    static std::vector<std::uint8_t> Nak() { return Build(kNak, {}); }

    // The length field of a frame whose first three bytes are given.
    static std::size_t LengthField(std::span<const std::uint8_t> header);
    // True when the last two bytes of a whole frame are the sum of the others.
    static bool SumMatches(std::span<const std::uint8_t> frame);
};
