/*
 * Turns the lines of a data-block text into calls on a sink. A line is tested first as a comment,
 * then as a header, and otherwise taken as data. A header closes the block before it and asks the
 * sink for a buffer, into which the data bytes that follow are written directly. End must come
 * after the last line, or the final block stays open and trailing stray bytes go unreported.
 */
#include "data/files/DataBlockWalker.h"

#include "platform/sys/core/TextUtil.h"

#include <cstdint>

namespace {

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

long ParseHexNumber(std::string_view text, std::size_t& count) {
    // Files hold "0x%02X" items almost only; they need none of the rules below.
    if (text.size() == 4 && text[0] == '0' && text[1] == 'x') {
        const int high = HexDigitValue(text[2]);
        const int low = HexDigitValue(text[3]);
        if (high >= 0 && low >= 0) {
            count = 4;
            return high * 16 + low;
        }
    }
    constexpr std::int64_t kMax = 0x7FFFFFFF; // the files were written where long has 32 bits
    count = 0;
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // The prefix is passed over only when a digit follows it: "0xZZ" reads as 0 with count 1, so a
    // caller that needs the whole part rejects it.
    if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] | 0x20) == 'x' &&
        HexDigitValue(text[i + 2]) >= 0)
        i += 2;
    std::int64_t value = 0;
    std::size_t digits = 0;
    // The value stops growing once past 0x80000000, so a long run of digits cannot overflow 64
    // bits, yet each digit still counts as taken.
    for (int d; i < text.size() && (d = HexDigitValue(text[i])) >= 0; ++i, ++digits)
        value = value > kMax + 1 ? value : value * 16 + d;
    if (digits == 0)
        return 0;
    count = i;
    if (negative)
        return value > kMax + 1 ? static_cast<long>(-kMax - 1) : static_cast<long>(-value);
    return static_cast<long>(value > kMax ? kMax : value);
}

bool IsCommentLine(std::string_view line) {
    return line.size() >= 2 && line[0] == '/' && line[1] == '/';
}

bool ParseDataBlockHeader(std::string_view line, std::uint16_t& id) {
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return false;
    std::string_view part = line.substr(colon + 1);
    part = part.substr(0, part.find(':'));
    std::size_t count = 0;
    long value = ParseHexNumber(part, count);
    // "KEY:0105,20" gives id 0x0105; "KEY:01G5" stops at the G and is no header.
    if (count == 0 || (count < part.size() && part[count] != ','))
        return false;
    id = static_cast<std::uint16_t>(value & 0xFFFF);
    return true;
}

void WalkDataBlocks(const std::vector<std::string>& lines, DataBlockSink& sink) {
    WalkDataBlocks(lines, sink, ParseDataBlockHeader);
}

void WalkDataBlocks(const std::vector<std::string>& lines, DataBlockSink& sink, DataBlockHeaderParser parse) {
    DataBlockWalk walk(sink, parse);
    for (const std::string& line : lines)
        walk.Line(line);
    walk.End();
}

DataBlockWalk::DataBlockWalk(DataBlockSink& sink, DataBlockHeaderParser parse)
    : m_sink(sink), m_parse(parse) {}

void DataBlockWalk::Line(std::string_view line) {
    const bool first = !m_started;
    m_started = true;
    // This test must come before the header test: ParseDataBlockHeader would take "//sum:1234ABCD"
    // for a header.
    if (IsCommentLine(line)) {
        if (m_sink.Comment(line, m_place == Place::InBlock, first))
            Close(false);
        return;
    }
    std::uint16_t headerId = 0;
    if (m_parse(line, headerId)) {
        Close(false);
        // Stray bytes are reported before m_lastHeader changes, so that the sink gets the previous
        // header's id with them.
        EndStray(headerId);
        m_lastHeader = headerId;
        m_place = Place::Skipping;
        if (auto opened = m_sink.OpenBlock(headerId)) {
            m_place = Place::InBlock;
            m_id = headerId;
            m_block = *opened;
            m_given = 0;
        }
        return;
    }
    if (m_place == Place::InBlock)
        ForEachDataItem(line, [this](std::uint8_t byte) { Store(byte); });
    else if (m_place == Place::Outside)
        ForEachDataItem(line, [this](std::uint8_t) { ++m_stray; });
}

void DataBlockWalk::DataLine(const std::uint8_t* bytes, std::size_t count) {
    m_started = true;
    if (m_place == Place::InBlock) {
        for (std::size_t i = 0; i < count; ++i)
            Store(bytes[i]);
    } else if (m_place == Place::Outside) {
        m_stray += static_cast<std::uint32_t>(count);
    }
}

void DataBlockWalk::UnreadLine() {
    m_started = true;
}

void DataBlockWalk::End() {
    Close(true);
    EndStray(256);
}

// When a comment ends skipped lines, the sink gets no CloseBlock, but data after it counts as
// stray again.
void DataBlockWalk::Close(bool atEnd) {
    if (m_place == Place::InBlock)
        m_sink.CloseBlock(m_id, m_block.size, m_given, atEnd);
    m_place = Place::Outside;
}

void DataBlockWalk::EndStray(int nextHeader) {
    if (m_stray != 0)
        m_sink.StrayData(m_lastHeader, nextHeader, m_stray);
    m_stray = 0;
}

// Bytes past the end are counted but not written: six bytes for a block of four leave m_given at
// 6, which tells the sink of the excess.
void DataBlockWalk::Store(std::uint8_t byte) {
    if (m_given < m_block.size)
        m_block.bytes[m_given] = byte;
    ++m_given;
}
