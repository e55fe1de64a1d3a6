#pragma once
// What the simulated radio and its cable still have to send, in order, each
// piece not before its time. With a baud rate set, bytes leave no faster than
// the line allows (10 bits a byte: start, 8 data, stop): a byte is handed
// over only once it would have fully arrived at the PC.
#include <chrono>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

class OutputQueue {
public:
    using Clock = std::chrono::steady_clock;

    // 0: no pacing, bytes leave as soon as their time has come.
    void SetBaudRate(unsigned baud) { m_baud = baud; }

    // Queues bytes to leave not before `notBefore` (nothing for no bytes).
    // When `cutsLine` is set the line goes dead once they have left (see
    // Consume).
    void Push(std::vector<std::uint8_t> bytes, Clock::time_point notBefore, bool cutsLine = false);
    // Marks the last queued piece as the one after which the line goes dead;
    // false when nothing is queued.
    bool CutAfterLast();
    bool Empty() const { return m_pieces.empty(); }
    void Clear();

    // When the next bytes may leave; max() when nothing is queued.
    Clock::time_point NextDue() const;
    // The bytes that may leave by `now` (all of one piece, in order).
    std::span<const std::uint8_t> Due(Clock::time_point now);
    // When the last of the first `count` bytes still to leave was due.
    Clock::time_point DueOf(std::size_t count) const;
    // Marks the first `count` due bytes as sent; true when that completed a
    // piece that cuts the line.
    bool Consume(std::size_t count);

private:
    struct Piece {
        std::vector<std::uint8_t> bytes;
        Clock::time_point notBefore;
        bool cutsLine = false;
        Clock::time_point start{}; // when its first byte begins on the line
        std::size_t sent = 0;
    };
    // When byte `index` of a piece starting at `start` has fully arrived.
    Clock::time_point Arrival(Clock::time_point start, std::size_t index) const;
    void StartHead();

    unsigned m_baud = 0;
    std::deque<Piece> m_pieces;
    Clock::time_point m_lineFree{};
};
