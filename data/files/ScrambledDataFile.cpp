#include "data/files/ScrambledDataFile.h"

#include "data/files/DataBlockParser.h"
#include "data/files/DataFileSeal.h"
#include "data/files/DataFileText.h"
#include "data/files/FileSizeLimits.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/core/TextUtil.h"

#include <cstring>

namespace {

constexpr std::uint32_t kBytesPerLine = 16;
constexpr std::size_t kHeaderIdDigits = 5; // ":%04X"
constexpr std::size_t kFrameDigits = 8;    // key, position and sum
constexpr std::size_t kLineEnd = 2;
constexpr std::size_t kBlockListLineLength = 9 + 64 + kLineEnd; // "//blocks:" and the map
constexpr std::size_t kBlockSumLineLength = 6 + 8 + kLineEnd;   // "//sum:" and the sum

struct BlockToWrite {
    const char* key;
    std::uint16_t id;
    const std::uint8_t* bytes;
    std::uint32_t size;
};

// The text AppendScrambledBlock makes of a block: its header line, its data
// lines (":" and two digits a byte besides the frame), the empty line.
std::size_t ScrambledBlockLength(std::size_t keyLength, std::uint32_t size) {
    const std::size_t lines = (size + kBytesPerLine - 1) / kBytesPerLine;
    return 2 * (keyLength + kHeaderIdDigits) + kFrameDigits + kLineEnd + 2 * std::size_t{size} +
           lines * (1 + kFrameDigits + kLineEnd) + kLineEnd;
}

// One pass: a data line's bytes go into their block as they are
// unscrambled, never written out as text to be parsed again. Comment lines
// go to the walk as they stand: a sealed file's list of blocks and their
// sums are comments.
DataBlockFeed ScrambledLines(std::string_view text) {
    return [text](DataBlockWalk& walk) {
        std::string plain;
        std::vector<std::uint8_t> bytes;
        ForEachTextLine(text, [&](std::string_view line) {
            if (IsCommentLine(line)) {
                walk.Line(line);
            } else if (line.starts_with(':')) {
                if (UnscrambleDataLine(line, bytes))
                    walk.DataLine(bytes.data(), bytes.size());
                else
                    walk.UnreadLine();
            } else if (UnscrambleLine(line, plain)) {
                walk.Line(plain);
            } else {
                walk.UnreadLine();
            }
        });
    };
}

} // namespace

int ReadScrambledDataLines(std::string_view text, RadioDataImage* image, RejectedIdList* rejected,
                           BlockFaultList* faults) {
    return TakeDataFileParse(ParseDataFileBlocks(ScrambledLines(text), image), rejected, faults);
}

DataFileParse ParseScrambledDataFile(const std::string& path, RadioDataImage* image) {
    std::string text;
    if (!ReadFileText(path, kDataFileMaxBytes, text))
        return {};
    return ParseDataFileBlocks(ScrambledLines(text), image);
}

int ReadScrambledDataFile(const std::string& path, RadioDataImage* image, RejectedIdList* rejected,
                          BlockFaultList* faults) {
    return TakeDataFileParse(ParseScrambledDataFile(path, image), rejected, faults);
}

void AppendScrambledBlock(std::string& out, LineScrambler& scrambler, const char* key, std::uint16_t id,
                          const std::uint8_t* bytes, std::uint32_t size) {
    AppendScrambledBlockLines(out, scrambler, key, id, bytes, size);
    out += "\r\n";
}

void AppendScrambledBlockLines(std::string& out, LineScrambler& scrambler, const char* key, std::uint16_t id,
                               const std::uint8_t* bytes, std::uint32_t size) {
    scrambler.AppendTextLine(out, FormatString("%s:%04X", key, id));
    out += "\r\n";
    for (std::uint32_t at = 0; at < size; at += kBytesPerLine) {
        scrambler.AppendDataLine(out, bytes + at, static_cast<int>(std::min(kBytesPerLine, size - at)));
        out += "\r\n";
    }
}

void WriteScrambledDataBlocks(std::string& out, const RadioDataImage* image, int force) {
    LineScrambler scrambler;
    WriteScrambledDataBlocks(out, image, force, scrambler);
}

void WriteScrambledDataBlocks(std::string& out, const RadioDataImage* image, int force,
                              LineScrambler& scrambler) {
    std::vector<BlockToWrite> blocks;
    DataFileSeal::BlockSet ids;
    std::size_t length = out.size() + kBlockListLineLength;
    for (std::uint32_t id = 0; id < 256; ++id) {
        _address_t info{};
        const auto typeId = static_cast<std::uint16_t>(id);
        if (GetDataTypeInfo(typeId, &info, 0) == 0 || (!image->selected.Has(typeId) && force == 0))
            continue;
        if (const std::uint8_t* block = GetDataAddr(typeId, image)) {
            blocks.push_back({info.key, typeId, block, info.size});
            ids.set(id);
            length += ScrambledBlockLength(std::strlen(info.key), info.size) + kBlockSumLineLength;
        }
    }
    // The whole text in one piece: growing it line by line would copy it
    // over and over.
    out.reserve(length);
    // The seal: what the file holds first, each block's sum after its data.
    out += DataFileSeal::BlockListLine(ids);
    out += "\r\n";
    for (const BlockToWrite& block : blocks) {
        AppendScrambledBlockLines(out, scrambler, block.key, block.id, block.bytes, block.size);
        out += DataFileSeal::BlockSumLine(block.bytes, block.size);
        out += "\r\n\r\n";
    }
}

int WriteScrambledDataFile(const std::string& path, const RadioDataImage* image, int force) {
    std::string text;
    WriteScrambledDataBlocks(text, image, force);
    return SaveTextFile(path, text) ? 1 : 0;
}
