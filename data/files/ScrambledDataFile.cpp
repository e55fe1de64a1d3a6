#include "data/files/ScrambledDataFile.h"

#include "data/files/DataBlockParser.h"
#include "data/files/DataFileSeal.h"
#include "data/files/DataFileText.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/core/TextUtil.h"

namespace {

constexpr std::uint32_t kBytesPerLine = 16;

} // namespace

int ReadScrambledDataLines(std::string_view text, RadioDataImage* image, RejectedIdList* rejected) {
    std::vector<std::string> lines;
    std::string plain;
    ForEachTextLine(text, [&](std::string_view line) {
        if (IsCommentLine(line))
            lines.emplace_back(line);
        else if (UnscrambleLine(line, plain))
            lines.push_back(std::move(plain));
    });
    return ParseDataBlocks(rejected, lines, image, 1);
}

int ReadScrambledDataFile(const std::string& path, RadioDataImage* image, RejectedIdList* rejected) {
    std::string text;
    if (!ReadFileText(path, text))
        return 0;
    return ReadScrambledDataLines(text, image, rejected);
}

void AppendScrambledBlock(std::string& out, LineScrambler& scrambler, const char* key, std::uint16_t id,
                          const std::uint8_t* bytes, std::uint32_t size) {
    AppendScrambledBlockLines(out, scrambler, key, id, bytes, size);
    out += "\r\n";
}

void AppendScrambledBlockLines(std::string& out, LineScrambler& scrambler, const char* key, std::uint16_t id,
                               const std::uint8_t* bytes, std::uint32_t size) {
    std::string line;
    scrambler.ScrambleTextLine(line, FormatString("%s:%04X", key, id));
    out += line;
    out += "\r\n";
    for (std::uint32_t at = 0; at < size; at += kBytesPerLine) {
        scrambler.ScrambleDataLine(line, bytes + at, static_cast<int>(std::min(kBytesPerLine, size - at)));
        out += line;
        out += "\r\n";
    }
}

void WriteScrambledDataBlocks(std::string& out, const RadioDataImage* image, int force) {
    LineScrambler scrambler;
    WriteScrambledDataBlocks(out, image, force, scrambler);
}

void WriteScrambledDataBlocks(std::string& out, const RadioDataImage* image, int force,
                              LineScrambler& scrambler) {
    struct Written {
        _address_t info;
        const std::uint8_t* block;
    };
    std::vector<Written> blocks;
    DataFileSeal::BlockSet ids;
    for (std::uint32_t id = 0; id < 256; ++id) {
        _address_t info{};
        const auto typeId = static_cast<std::uint16_t>(id);
        if (GetDataTypeInfo(typeId, &info, 0) == 0 || (info.selected == 0 && force == 0))
            continue;
        if (const std::uint8_t* block = GetDataAddr(typeId, image)) {
            blocks.push_back({info, block});
            ids.set(id);
        }
    }
    // The seal: what the file holds first, each block's sum after its data.
    out += DataFileSeal::BlockListLine(ids);
    out += "\r\n";
    for (const Written& written : blocks) {
        const auto id = static_cast<std::uint16_t>(written.info.id);
        AppendScrambledBlockLines(out, scrambler, written.info.key, id, written.block, written.info.size);
        out += DataFileSeal::BlockSumLine(written.block, written.info.size);
        out += "\r\n\r\n";
    }
}

int WriteScrambledDataFile(const std::string& path, const RadioDataImage* image, int force) {
    std::string text;
    WriteScrambledDataBlocks(text, image, force);
    return SaveTextFile(path, text) ? 1 : 0;
}
