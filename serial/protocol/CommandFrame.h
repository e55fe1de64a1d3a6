#pragma once
// One frame of the clone protocol, request or answer alike:
//   command (1) | length (2) | payload (n) | sum (2)
// Multi-byte fields are big-endian (flash block numbers excepted, which the
// radio takes little-endian). The length counts the bytes after it, payload
// and sum: n + 2. The sum is the low 16 bits of the sum of every byte before
// it. A frame without payload is 5 bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

class CommandFrame {
public:
    static constexpr std::size_t kOverhead = 5; // command, length, sum
    static constexpr std::size_t kHeaderSize = 3;

    explicit CommandFrame(std::uint8_t command);

    CommandFrame& Byte(std::uint8_t value);
    CommandFrame& Word(std::uint16_t value);   // big-endian
    CommandFrame& LongLE(std::uint32_t value); // little-endian
    CommandFrame& Data(const void* bytes, std::size_t count);

    // The whole frame with its length field and sum filled in; nothing can
    // be added after it.
    const std::vector<std::uint8_t>& Finish();

    // Low 16 bits of the arithmetic sum of the bytes.
    static std::uint16_t Sum(const std::uint8_t* bytes, std::size_t count);
    // True when the last two bytes are the sum of the ones before them.
    static bool HasValidSum(const std::uint8_t* frame, std::size_t count);

private:
    std::vector<std::uint8_t> m_bytes;
    bool m_finished = false;
};
