/*
 * Reads fixed-data files and writes them in the other form. Both public readers end in one pass
 * over the lines, which feeds the INI collector and, past the marker, the block visitor. Image
 * reading hangs a block parser on that pass, lets it fill private copies and takes them over only
 * after a whole read. Conversion reads the INI part alone and draws the block bytes from the image
 * passed in, so that image must have been filled from the same source first.
 */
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
    // Any outcome other than a complete read counts as failure, though lines may have been visited
    // by then.
    return ReadTextFileLines(path, kFixedDataFileMaxBytes, kFixedDataFileMaxBytes, visit) ==
           TextFileRead::Read;
}

} // namespace

bool ReadFixedDataFile(const std::string& path, FixedDataIniPart* ini, const FixedDataLineVisit& blockLine) {
    return ReadFixedDataFile(path, ini, blockLine, {});
}

bool ReadFixedDataFile(const std::string& path, FixedDataIniPart* ini, const FixedDataLineVisit& blockLine,
                       const FixedDataLineVisit& anyLine) {
    bool blocks = false;
    return ReadFixedDataFileLines(path, [&](std::string_view line) {
        if (anyLine)
            anyLine(line);
        if (ini != nullptr)
            ini->Line(line);
        // The test comes before the flag is set, so the first marker line itself is not handed on.
        // A second marker line is, as an ordinary block line.
        if (blocks)
            blockLine(line);
        else
            blocks = line == kFixedDataMarker;
        return true;
    });
}

FixedDataBlockLines FixedDataFileBlockLines(const std::string& path) {
    // The path is captured by value because the returned function may outlive the caller's string.
    // Each call of it opens and reads the file anew.
    return [path](const FixedDataLineVisit& visit) { return ReadFixedDataFile(path, nullptr, visit); };
}

bool ReadFixedDataBlocks(const FixedDataBlockLines& lines, FixedDataForm form,
                         const FixedDataBlockParse& parse, const std::function<void()>& keep) {
    bool whole = false;
    std::string plain;
    // The callbacks nest: parse supplies the walk, and the feed pushes lines into it. If parse
    // never runs its feed, whole stays false and nothing is kept.
    parse([&](DataBlockWalk& walk) {
        whole = lines([&](std::string_view line) {
            // A scrambled line that does not unscramble is passed over and does not make the read
            // fail.
            if (form == FixedDataForm::Plain)
                walk.Line(line);
            else if (UnscrambleLine(line, plain))
                walk.Line(plain);
        });
    });
    if (whole)
        keep();
    return whole;
}

int ReadFixedDataImage(const FixedDataBlockLines& lines, FixedDataForm form, RadioDataImage* image,
                       RejectedIdList* rejected, StoredBlockList* stored) {
    // The blocks go into a copy of the image, with a tag buffer only where
    // the image has one, so that they find the places they would find there.
    RadioImageHolder read;
    CopyRadioImage(read.Image(), image);
    if (image->tagBuffer == nullptr)
        read.Image()->tagBuffer = nullptr;
    RejectedIdList found;
    StoredBlockList taken;
    const bool whole = ReadFixedDataBlocks(
        lines, form,
        [&](const DataBlockFeed& feed) { ParseDataBlocks(&found, feed, read.Image(), 0, nullptr, &taken); },
        [&] {
            // Reached only after a whole read, so the image and both lists change together or not
            // at all.
            CopyRadioImage(image, read.Image());
            if (rejected != nullptr)
                *rejected = std::move(found);
            if (stored != nullptr)
                *stored = std::move(taken);
        });
    return whole ? 1 : 0;
}

int ReadPlainFixedDataFile(const std::string& path, RadioDataImage* image, RejectedIdList* rejected) {
    return ReadFixedDataImage(FixedDataFileBlockLines(path), FixedDataForm::Plain, image, rejected);
}

int ReadScrambledFixedDataFile(const std::string& path, RadioDataImage* image, RejectedIdList* rejected) {
    return ReadFixedDataImage(FixedDataFileBlockLines(path), FixedDataForm::Scrambled, image, rejected);
}

namespace {

using BlockWriter = std::function<void(std::string& out, const char* key, std::uint16_t id,
                                       const std::uint8_t* bytes, std::uint32_t size)>;

// Every listed id's block; whether a type is enabled or selected does not matter.
void AppendListedBlocks(std::string& out, const std::vector<std::uint32_t>& ids, const RadioDataImage* image,
                        const BlockWriter& write) {
    for (std::uint32_t id : ids) {
        _address_t info{};
        // The range test must precede the casts: 0x10005 would otherwise become 0x0005 and bring
        // in another type's block.
        if (id > 0xFFFF || GetDataTypeInfo(static_cast<std::uint16_t>(id), &info, 1) == 0)
            continue;
        // A type without an address in this image gets no block, though its entry still stands in
        // the INI part.
        if (const std::uint8_t* block = GetDataAddr(static_cast<std::uint16_t>(id), image))
            write(out, info.key, static_cast<std::uint16_t>(id), block, info.size);
    }
}

// The INI part as the INI functions read it: every section of the file,
// after the marker too.
bool ReadSettings(const std::string& source, FixedDataSettings& settings) {
    FixedDataIniPart part;
    // The block visitor does nothing but has to be callable, as it is called untested for each
    // line after the marker; an empty std::function would throw there.
    const bool read = ReadFixedDataFile(source, &part, [](std::string_view) {});
    if (read)
        settings = FixedDataSettings::Read(part);
    return read;
}

} // namespace

int ConvertFixedDataToScrambled(const std::string& source, const std::string& destination,
                                const RadioDataImage* image) {
    FixedDataSettings settings;
    if (!ReadSettings(source, settings))
        return 0;
    std::string blocks = kFixedDataMarker;
    blocks += "\r\n";
    LineScrambler scrambler;
    AppendListedBlocks(
        blocks, settings.BlockIds(), image,
        [&](std::string& out, const char* key, std::uint16_t id, const std::uint8_t* bytes,
            std::uint32_t size) { AppendScrambledBlock(out, scrambler, key, id, bytes, size); });
    // The whole text is assembled before the destination is touched, so a source that cannot be
    // read leaves it alone.
    return SaveTextFile(destination, settings.IniText(blocks)) ? 1 : 0;
}

int ConvertFixedDataToPlain(const std::string& source, const std::string& destination,
                            const RadioDataImage* image) {
    FixedDataSettings settings;
    if (!ReadSettings(source, settings))
        return 0;
    // PlainText already ends each section with an empty line; this line end adds a second one
    // before the marker.
    std::string blocks = "\r\n";
    blocks += kFixedDataMarker;
    blocks += "\r\n";
    AppendListedBlocks(blocks, settings.BlockIds(), image, AppendPlainBlock);
    return SaveTextFile(destination, settings.PlainText(blocks)) ? 1 : 0;
}

std::string FixedDataTargetPath(const std::string& source, const std::string& extension) {
    // No separator is put between folder and name, so the folder part has to bring its own. A name
    // "ABC" with extension "f482" ends as "abc.f482".
    const SplitPathResult parts = SplitPath(source);
    return parts.drive + parts.folder + ToLowerAscii(parts.name) + "." + extension;
}
