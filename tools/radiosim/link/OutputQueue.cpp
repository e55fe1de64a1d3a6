/*
 * Paces queued bytes as a serial line would deliver them. Only the head piece has a start time;
 * Due offers the part of it that has arrived, and Consume advances it and, once it is finished,
 * starts the next. The span from Due points into the head piece, so its bytes must be used before
 * Consume.
 */
#include "tools/radiosim/link/OutputQueue.h"

#include <algorithm>

namespace {

constexpr std::int64_t kBitsPerByte = 10;
constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

} // namespace

OutputQueue::Clock::time_point OutputQueue::Arrival(Clock::time_point start, std::size_t index) const {
    if (m_baud == 0)
        return start;
    // index counts from 0, so the first byte needs a full 10 bits: at 9600 baud it arrives
    // 1,041,666 ns after start.
    const std::int64_t bits = static_cast<std::int64_t>(index + 1) * kBitsPerByte;
    return start + std::chrono::nanoseconds(bits * kNanosecondsPerSecond / m_baud);
}

void OutputQueue::StartHead() {
    if (!m_pieces.empty())
        m_pieces.front().start = std::max(m_pieces.front().notBefore, m_lineFree);
}

void OutputQueue::Push(std::vector<std::uint8_t> bytes, Clock::time_point notBefore, bool cutsLine) {
    if (bytes.empty())
        return;
    m_pieces.push_back({std::move(bytes), notBefore, cutsLine});
    if (m_pieces.size() == 1)
        StartHead();
}

bool OutputQueue::CutAfterLast() {
    if (m_pieces.empty())
        return false;
    m_pieces.back().cutsLine = true;
    return true;
}

void OutputQueue::Clear() {
    m_pieces.clear();
}

OutputQueue::Clock::time_point OutputQueue::NextDue() const {
    if (m_pieces.empty())
        return Clock::time_point::max();
    // Paced bytes are handed over in batches of about a millisecond's worth,
    // each once its last byte has arrived: never early, and without waking
    // for every byte.
    const Piece& head = m_pieces.front();
    // At 115200 baud a batch is 11 bytes; at 9600 the division gives 0, so the floor of 1 applies.
    const std::size_t batch = std::max<std::size_t>(1, m_baud / kBitsPerByte / 1000);
    return Arrival(head.start, std::min(head.sent + batch, head.bytes.size()) - 1);
}

std::span<const std::uint8_t> OutputQueue::Due(Clock::time_point now) {
    if (m_pieces.empty())
        return {};
    const Piece& head = m_pieces.front();
    std::size_t arrived = head.sent;
    while (arrived < head.bytes.size() && Arrival(head.start, arrived) <= now)
        ++arrived;
    return std::span(head.bytes).subspan(head.sent, arrived - head.sent);
}

OutputQueue::Clock::time_point OutputQueue::DueOf(std::size_t count) const {
    if (m_pieces.empty() || count == 0)
        return Clock::time_point{};
    const Piece& head = m_pieces.front();
    return Arrival(head.start, head.sent + count - 1);
}

bool OutputQueue::Consume(std::size_t count) {
    if (m_pieces.empty())
        return false;
    Piece& head = m_pieces.front();
    head.sent += count;
    if (head.sent < head.bytes.size())
        return false;
    // Taken from the computed arrival, not the current time, so a late wake-up does not push back
    // the pieces behind it.
    m_lineFree = Arrival(head.start, head.bytes.size() - 1);
    const bool cut = head.cutsLine;
    m_pieces.pop_front();
    StartHead();
    return cut;
}
