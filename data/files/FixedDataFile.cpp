#include "data/files/FixedDataFile.h"

#include "data/files/DataBlockParser.h"
#include "data/files/DataFileText.h"
#include "data/files/FileSizeLimits.h"
#include "data/files/FixedDataSettings.h"
#include "data/files/LineScrambler.h"
#include "data/files/PlainDataFile.h"
#include "data/files/ScrambledDataFile.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/files/WinPath.h"

#include <algorithm>
#include <functional>

std::vector<std::string> FixedDataLines(std::string_view text, const FixedDataLineConverter& convert) {
    std::vector<std::string> all = SplitTextLines(text);
    auto marker = std::find(all.begin(), all.end(), kFixedDataMarker);
    std::vector<std::string> lines;
    if (marker == all.end())
        return lines;
    std::string converted;
    for (auto it = marker + 1; it != all.end(); ++it)
        if (convert(*it, converted))
            lines.push_back(std::move(converted));
    return lines;
}

namespace {

int ReadFixedDataFile(const std::string& path, RadioDataImage* image, RejectedIdList* rejected,
                      const FixedDataLineConverter& convert) {
    std::string text;
    if (!ReadFileText(path, kFixedDataFileMaxBytes, text))
        return 0;
    return ParseDataBlocks(rejected, FixedDataLines(text, convert), image, 0);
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

bool ReadSettings(const std::string& source, FixedDataSettings& settings) {
    IniDocument ini;
    std::string text;
    if (!ReadFileText(source, kFixedDataFileMaxBytes, text) || !ini.Load(ToNativePath(source)))
        return false;
    settings = FixedDataSettings::Read(ini);
    return true;
}

} // namespace

int ReadPlainFixedDataFile(const std::string& path, RadioDataImage* image, RejectedIdList* rejected) {
    return ReadFixedDataFile(path, image, rejected, [](const std::string& line, std::string& out) {
        out = line;
        return true;
    });
}

int ReadScrambledFixedDataFile(const std::string& path, RadioDataImage* image, RejectedIdList* rejected) {
    return ReadFixedDataFile(path, image, rejected, UnscrambleLine);
}

int ConvertFixedDataToScrambled(const std::string& source, const std::string& destination,
                                const RadioDataImage* image) {
    FixedDataSettings settings;
    if (!ReadSettings(source, settings))
        return 0;
    IniDocument ini;
    settings.WriteTo(ini);
    std::string text = ini.Text();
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
