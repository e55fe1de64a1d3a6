/*
 * Builds a protocol frame in one growing byte vector and checks the sum of a received one. The
 * constructor leaves two zero length bytes, the chained adders append payload, and Finish fills in
 * the length and appends the sum, so it comes last.
 */
#include "serial/protocol/CommandFrame.h"

#include <numeric>

CommandFrame::CommandFrame(std::uint8_t command) {
    m_bytes.reserve(64);
    m_bytes = {command, 0, 0};
}

CommandFrame& CommandFrame::Byte(std::uint8_t value) {
    m_bytes.push_back(value);
    return *this;
}

CommandFrame& CommandFrame::Word(std::uint16_t value) {
    m_bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    m_bytes.push_back(static_cast<std::uint8_t>(value));
    return *this;
}

CommandFrame& CommandFrame::LongLE(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        m_bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    return *this;
}

CommandFrame& CommandFrame::Data(const void* bytes, std::size_t count) {
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    m_bytes.insert(m_bytes.end(), first, first + count);
    return *this;
}

const std::vector<std::uint8_t>& CommandFrame::Finish() {
    // A second call would otherwise append another sum and count the first as payload.
    if (m_finished)
        return m_bytes;
    m_finished = true;
    // Without payload this is 3 - 3 + 2 = 2.
    const std::size_t length = m_bytes.size() - kHeaderSize + 2;
    m_bytes[1] = static_cast<std::uint8_t>(length >> 8);
    m_bytes[2] = static_cast<std::uint8_t>(length);
    // The length bytes must be in place first, as they are summed too: 38 00 02 gives 00 3A.
    const std::uint16_t sum = Sum(m_bytes.data(), m_bytes.size());
    m_bytes.push_back(static_cast<std::uint8_t>(sum >> 8));
    m_bytes.push_back(static_cast<std::uint8_t>(sum));
    return m_bytes;
}

std::uint16_t CommandFrame::Sum(const std::uint8_t* bytes, std::size_t count) {
    return static_cast<std::uint16_t>(std::accumulate(bytes, bytes + count, 0u));
}

bool CommandFrame::HasValidSum(const std::uint8_t* frame, std::size_t count) {
    // Keeps count - 2 and the indexes below in range.
    if (count < 3)
        return false;
    const std::uint16_t stored = static_cast<std::uint16_t>((frame[count - 2] << 8) | frame[count - 1]);
    return Sum(frame, count - 2) == stored;
}
