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
    if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] | 0x20) == 'x' &&
        HexDigitValue(text[i + 2]) >= 0)
        i += 2;
    std::int64_t value = 0;
    std::size_t digits = 0;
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
    if (count == 0 || (count < part.size() && part[count] != ','))
        return false;
    id = static_cast<std::uint16_t>(value & 0xFFFF);
    return true;
}

void WalkDataBlocks(const std::vector<std::string>& lines, DataBlockSink& sink) {
    WalkDataBlocks(lines, sink, ParseDataBlockHeader);
}

void WalkDataBlocks(const std::vector<std::string>& lines, DataBlockSink& sink, DataBlockHeaderParser parse) {
    enum class Place { Outside, InBlock, Skipping };
    Place place = Place::Outside;
    std::uint16_t id = 0;
    DataBlockSink::Block block;
    std::uint32_t given = 0;
    int lastHeader = -1;
    std::uint32_t stray = 0;
    auto close = [&](bool atEnd) {
        if (place == Place::InBlock)
            sink.CloseBlock(id, block.size, given, atEnd);
        place = Place::Outside;
    };
    auto endStray = [&](int nextHeader) {
        if (stray != 0)
            sink.StrayData(lastHeader, nextHeader, stray);
        stray = 0;
    };
    for (const std::string& line : lines) {
        if (IsCommentLine(line)) {
            if (sink.Comment(line, place == Place::InBlock))
                close(false);
            continue;
        }
        std::uint16_t headerId = 0;
        if (parse(line, headerId)) {
            close(false);
            endStray(headerId);
            lastHeader = headerId;
            place = Place::Skipping;
            if (auto opened = sink.OpenBlock(headerId)) {
                place = Place::InBlock;
                id = headerId;
                block = *opened;
                given = 0;
            }
            continue;
        }
        if (place == Place::InBlock) {
            ForEachDataItem(line, [&](std::uint8_t byte) {
                if (given < block.size)
                    block.bytes[given] = byte;
                ++given;
            });
        } else if (place == Place::Outside) {
            ForEachDataItem(line, [&](std::uint8_t) { ++stray; });
        }
    }
    close(true);
    endStray(256);
}
