/*
 * Reads and writes data blocks as unscrambled text. For reading, PlainLines wraps the text as a
 * feed that passes its lines to the block walk, ParseDataFileBlocks runs that feed against the
 * image, and TakeDataFileParse turns the outcome into the return value and the lists. For writing,
 * the selected blocks are gathered into one string before the file is saved.
 */
#include "data/files/PlainDataFile.h"

#include "data/files/DataBlockParser.h"
#include "data/files/DataFileText.h"
#include "data/files/FileSizeLimits.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/core/TextUtil.h"

namespace {

constexpr std::uint32_t kBytesPerLine = 16;
constexpr char kHexDigits[] = "0123456789ABCDEF";

// The feed holds a view, not a copy, so the text must stay alive and unchanged until the parse has
// run.
DataBlockFeed PlainLines(std::string_view text) {
    return [text](DataBlockWalk& walk) {
        ForEachTextLine(text, [&walk](std::string_view line) { walk.Line(line); });
    };
}

} // namespace

int ReadDataFileLines(std::string_view text, RadioDataImage* image, RejectedIdList* rejected,
                      BlockFaultList* faults) {
    return TakeDataFileParse(ParseDataFileBlocks(PlainLines(text), image), rejected, faults);
}

DataFileParse ParsePlainDataFile(const std::string& path, RadioDataImage* image) {
    std::string text;
    if (!ReadFileText(path, kDataFileMaxBytes, text))
        return {};
    return ParseDataFileBlocks(PlainLines(text), image);
}

int ReadPlainDataFile(const std::string& path, RadioDataImage* image, RejectedIdList* rejected,
                      BlockFaultList* faults) {
    return TakeDataFileParse(ParsePlainDataFile(path, image), rejected, faults);
}

void AppendPlainBlock(std::string& out, const char* key, std::uint16_t id, const std::uint8_t* bytes,
                      std::uint32_t size) {
    out += FormatString("%s:%04X\r\n", key, id);
    for (std::uint32_t i = 0; i < size; ++i) {
        out += "0x";
        out += kHexDigits[bytes[i] >> 4];
        out += kHexDigits[bytes[i] & 0xF];
        // A line ends after sixteen bytes or at the last byte. Size 18 gives lines of 16 and 2;
        // size 16 gives one line with a single break; size 0 gives only the header and the empty
        // line.
        out += (i + 1 == size || (i + 1) % kBytesPerLine == 0) ? "\r\n" : ",";
    }
    out += "\r\n";
}

void WritePlainDataBlocks(std::string& out, const RadioDataImage* image) {
    for (std::uint32_t id = 0; id < 256; ++id) {
        _address_t info{};
        const auto typeId = static_cast<std::uint16_t>(id);
        if (GetDataTypeInfo(typeId, &info, 0) == 0 || !image->selected.Has(typeId))
            continue;
        if (const std::uint8_t* block = GetDataAddr(typeId, image))
            AppendPlainBlock(out, info.key, typeId, block, info.size);
    }
}

// An image that selects nothing is still saved, as an empty text.
int WritePlainDataFile(const std::string& path, const RadioDataImage* image) {
    std::string text;
    WritePlainDataBlocks(text, image);
    return SaveTextFile(path, text) ? 1 : 0;
}
