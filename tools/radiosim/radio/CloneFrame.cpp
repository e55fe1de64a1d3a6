/*
 * Builds frames for sending and checks received ones, with Sum shared by both directions.
 */
#include "tools/radiosim/radio/CloneFrame.h"

std::uint16_t CloneFrame::Sum(std::span<const std::uint8_t> bytes) {
    std::uint32_t sum = 0;
    for (std::uint8_t byte : bytes)
        sum += byte;
    return static_cast<std::uint16_t>(sum);
}

std::vector<std::uint8_t> CloneFrame::Build(std::uint8_t command, std::span<const std::uint8_t> payload) {
    const std::size_t length = payload.size() + kSumSize;
    std::vector<std::uint8_t> frame;
    frame.reserve(kHeaderSize + length);
    frame.push_back(command);
    frame.push_back(static_cast<std::uint8_t>(length >> 8));
    frame.push_back(static_cast<std::uint8_t>(length));
    frame.insert(frame.end(), payload.begin(), payload.end());
    // Taken before the sum bytes are appended, so it covers command, length and payload. An ACK
    // becomes 06 00 02 00 08, as 6 + 0 + 2 = 8.
    const std::uint16_t sum = Sum(frame);
    frame.push_back(static_cast<std::uint8_t>(sum >> 8));
    frame.push_back(static_cast<std::uint8_t>(sum));
    return frame;
}

// The caller must supply at least three bytes; nothing is checked here.
std::size_t CloneFrame::LengthField(std::span<const std::uint8_t> header) {
    return (static_cast<std::size_t>(header[1]) << 8) | header[2];
}

bool CloneFrame::SumMatches(std::span<const std::uint8_t> frame) {
    // Shorter frames have no room for header and sum. The length field itself is not compared with
    // the frame's size.
    if (frame.size() < kHeaderSize + kSumSize)
        return false;
    const std::size_t body = frame.size() - kSumSize;
    const std::uint16_t stated = static_cast<std::uint16_t>((frame[body] << 8) | frame[body + 1]);
    return Sum(frame.first(body)) == stated;
}
