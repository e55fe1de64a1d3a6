#include "data/files/FixedDataFile.h"

#include "data/files/DataBlockParser.h"
#include "data/files/DataFileText.h"
#include "data/files/FileSizeLimits.h"
#include "data/files/FixedDataIniPart.h"
#include "data/files/FixedDataSettings.h"
#include "data/files/LineScrambler.h"
#include "data/files/PlainDataFile.h"
#include "data/files/ScrambledDataFile.h"
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/files/WinPath.h"

#include <functional>

namespace {

// Reads the file's lines in one pass, each as far as it can matter: a data
// line may carry a whole block, and a text of the INI part is copied as it
// stands, so no line of a file within the cap is cut.
bool ReadFixedDataFileLines(const std::string& path, const TextLineVisit& visit) {
    return ReadTextFileLines(path, kFixedDataFileMaxBytes, kFixedDataFileMaxBytes, visit) ==
           TextFileRead::Read;
}

} // namespace

bool ReadFixedDataLines(const std::string& path, const FixedDataLineVisit& visit) {
    bool blocks = false;
    return ReadFixedDataFileLines(path, [&](std::string_view line) {
        if (blocks)
            visit(line);
        else
            blocks = line == kFixedDataMarker;
        return true;
    });
}

namespace {

using BlockLineFeed = std::function<void(std::string_view line, DataBlockWalk& walk)>;

// A read that fails part-way puts the image back as it was, with its tags.
int ReadFixedDataFile(const std::string& path, RadioDataImage* image, RejectedIdList* rejected,
                      const BlockLineFeed& feed) {
    RadioImageHolder before;
    CopyRadioImage(before.Image(), image);
    RejectedIdList found;
    bool read = false;
    ParseDataBlocks(
        &found,
        [&](DataBlockWalk& walk) {
            read = ReadFixedDataLines(path, [&](std::string_view line) { feed(line, walk); });
        },
        image, 0);
    if (!read) {
        CopyRadioImage(image, before.Image());
        return 0;
    }
    if (rejected != nullptr)
        *rejected = std::move(found);
    return 1;
}

using BlockWriter = std::function<void(std::string& out, const char* key, std::uint16_t id,
                                       const std::uint8_t* bytes, std::uint32_t size)>;

// Every listed id's block; the registry's enabled and selected flags do not matter.
void AppendListedBlocks(std::string& out, const std::vector<std::uint32_t>& ids, const RadioDataImage* image,
                        const BlockWriter& write) {
    for (std::uint32_t id : ids) {
        _address_t info{};
        if (id > 0xFFFF || GetDataTypeInfo(static_cast<std::uint16_t>(id), &info, 1) == 0)
            continue;
        if (const std::uint8_t* block = GetDataAddr(static_cast<std::uint16_t>(id), image))
            write(out, info.key, static_cast<std::uint16_t>(id), block, info.size);
    }
}

// The INI part ends at the marker: the blocks after it hold no keys.
bool ReadSettings(const std::string& source, FixedDataSettings& settings) {
    FixedDataIniPart part;
    const bool read = ReadFixedDataFileLines(source, [&part](std::string_view line) {
        if (line == kFixedDataMarker)
            return false;
        part.Line(line);
        return true;
    });
    if (read)
        settings = FixedDataSettings::Read(part.Document());
    return read;
}

} // namespace

int ReadPlainFixedDataFile(const std::string& path, RadioDataImage* image, RejectedIdList* rejected) {
    return ReadFixedDataFile(path, image, rejected,
                             [](std::string_view line, DataBlockWalk& walk) { walk.Line(line); });
}

int ReadScrambledFixedDataFile(const std::string& path, RadioDataImage* image, RejectedIdList* rejected) {
    std::string plain;
    return ReadFixedDataFile(path, image, rejected, [&plain](std::string_view line, DataBlockWalk& walk) {
        if (UnscrambleLine(line, plain))
            walk.Line(plain);
    });
}

int ConvertFixedDataToScrambled(const std::string& source, const std::string& destination,
                                const RadioDataImage* image) {
    FixedDataSettings settings;
    if (!ReadSettings(source, settings))
        return 0;
    std::string text = settings.IniText();
    text += kFixedDataMarker;
    text += "\r\n";
    LineScrambler scrambler;
    AppendListedBlocks(
        text, settings.BlockIds(), image,
        [&](std::string& out, const char* key, std::uint16_t id, const std::uint8_t* bytes,
            std::uint32_t size) { AppendScrambledBlock(out, scrambler, key, id, bytes, size); });
    return SaveTextFile(destination, text) ? 1 : 0;
}

int ConvertFixedDataToPlain(const std::string& source, const std::string& destination,
                            const RadioDataImage* image) {
    FixedDataSettings settings;
    if (!ReadSettings(source, settings))
        return 0;
    std::string text = settings.PlainText();
    text += "\r\n";
    text += kFixedDataMarker;
    text += "\r\n";
    AppendListedBlocks(text, settings.BlockIds(), image, AppendPlainBlock);
    return SaveTextFile(destination, text) ? 1 : 0;
}

std::string FixedDataTargetPath(const std::string& source, const std::string& extension) {
    const SplitPathResult parts = SplitPath(source);
    return parts.drive + parts.folder + ToLowerAscii(parts.name) + "." + extension;
}
