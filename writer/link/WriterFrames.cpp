/*
 * Builds the byte strings sent to the radio and checks the sum at the end of its answers. Each
 * command builder lays out a payload and passes it to BuildFrame, which puts the command and
 * length in front and the sum behind. Sending and checking share FrameSum, so both sides use the
 * same arithmetic. No state is kept between calls.
 */
#include "writer/link/WriterFrames.h"

#include <numeric>

namespace zu7 {

namespace {

// The casts drop everything above the low 16 bits; Put32 relies on this when it passes the whole
// value for its low half.
void Put16(Frame& frame, std::uint32_t value) {
    frame.push_back(static_cast<std::uint8_t>(value >> 8));
    frame.push_back(static_cast<std::uint8_t>(value));
}

void Put32(Frame& frame, std::uint32_t value) {
    Put16(frame, value >> 16);
    Put16(frame, value);
}

// The payload of a piece or data write: a 4-byte field, the count, the bytes.
Frame BuildPayload(std::uint32_t field, const std::uint8_t* data, std::uint16_t count) {
    Frame payload;
    payload.reserve(6 + std::size_t{count});
    Put32(payload, field);
    Put16(payload, count);
    payload.insert(payload.end(), data, data + count);
    return payload;
}

} // namespace

std::uint16_t FrameSum(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint16_t>(std::accumulate(bytes.begin(), bytes.end(), 0u));
}

bool SumMatches(std::span<const std::uint8_t> answer) {
    if (answer.size() < 2)
        return false;
    // An answer of 06 00 00 00 06 passes: the first three bytes add up to 0x0006, which the last
    // two spell out.
    const std::size_t body = answer.size() - 2;
    const std::uint16_t sum = FrameSum(answer.first(body));
    return answer[body] == (sum >> 8) && answer[body + 1] == (sum & 0xFF);
}

Frame BuildFrame(std::uint8_t command, std::span<const std::uint8_t> payload) {
    Frame frame;
    frame.reserve(payload.size() + 5);
    frame.push_back(command);
    // The length leaves out the command and itself: a payload of 6 bytes gives 8.
    Put16(frame, static_cast<std::uint32_t>(payload.size() + 2));
    frame.insert(frame.end(), payload.begin(), payload.end());
    // This must come last, since the sum covers the command, the length and the payload.
    Put16(frame, FrameSum(frame));
    return frame;
}

// Nothing here knows the image's size: the caller must keep offset + count inside it.
Frame BuildFlashWriteFrame(const std::uint8_t* image, std::uint32_t offset, std::uint16_t count) {
    return BuildFrame(0xF1, BuildPayload(offset, image + offset, count));
}

// A read of 0x100 bytes of type 6 becomes F3 00 08 00 06 00 00 01 00 01 02.
Frame BuildDataReadFrame(std::uint16_t id, std::uint16_t size) {
    const std::uint8_t payload[] = {
        static_cast<std::uint8_t>(id >> 8),   static_cast<std::uint8_t>(id),  0, 0,
        static_cast<std::uint8_t>(size >> 8), static_cast<std::uint8_t>(size)};
    return BuildFrame(0xF3, payload);
}

Frame BuildDataWriteFrame(std::uint16_t id, const std::uint8_t* data, std::uint16_t count) {
    // The id goes where a piece has the high half of its address.
    return BuildFrame(0xF4, BuildPayload(std::uint32_t{id} << 16, data, count));
}

Frame BuildBlockWriteFrame(std::uint32_t address, const std::uint8_t* data, std::uint16_t count) {
    return BuildFrame(0xE0, BuildPayload(address, data, count));
}

} // namespace zu7
