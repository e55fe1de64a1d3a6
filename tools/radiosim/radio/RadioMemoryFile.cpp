/*
 * Moves the radio's memory between an image and a file whose form follows from the path's
 * extension. Load hands raw files to LoadRaw, which copies the image and tag buffer whole, and
 * data files to LoadDataFile, which merges in the blocks the file held. Both write to the caller's
 * image only after the file has been accepted. Save takes the image as const and does any
 * preparation on a copy.
 */
#include "tools/radiosim/radio/RadioMemoryFile.h"

#include "data/files/FileSizeLimits.h"
#include "data/files/PlainDataFile.h"
#include "data/files/ScrambledDataFile.h"
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/files/AtomicFileWriter.h"
#include "platform/sys/files/RegularFile.h"
#include "platform/sys/files/WinPath.h"

#include <cstring>

namespace {

// A raw image and a data file alike: nothing larger than a data file can be.
static_assert(RadioMemoryFile::kRawSize <= kDataFileMaxBytes);

// The size limit applies to raw and data files alike; error is written only when the read fails.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
    const FileReadResult read = ReadRegularFile(path, kDataFileMaxBytes, bytes);
    if (!read.Ok())
        error = read.Describe(path);
    return read.Ok();
}

} // namespace

RadioMemoryFile::Format RadioMemoryFile::FormatOf(const std::string& path) {
    if (HasExtension(path, "H730"))
        return Format::Scrambled;
    if (HasExtension(path, "K482") || HasExtension(path, "h615"))
        return Format::Plain;
    // Unknown extensions are not refused here; on loading, LoadRaw's size check turns away files
    // that are not raw images.
    return Format::Raw;
}

bool RadioMemoryFile::Load(const std::string& path, RadioDataImage* image, std::string& error) {
    std::string bytes;
    // Data files are read here too, although their own reader opens the path again: a file that
    // cannot be read or is too large thus gets its specific message instead of LoadDataFile's
    // general one.
    if (!ReadWholeFile(path, bytes, error))
        return false;
    const Format format = FormatOf(path);
    return format == Format::Raw ? LoadRaw(bytes, path, image, error)
                                 : LoadDataFile(format, path, image, error);
}

bool RadioMemoryFile::LoadRaw(const std::string& bytes, const std::string& path, RadioDataImage* image,
                              std::string& error) {
    // Both copies below take fixed sizes from bytes, so only the exact total will do. The tag
    // buffer starts right after the image bytes, at 251,064.
    if (bytes.size() != kRawSize) {
        error = "'" + path + "' is not a raw radio image: it holds " + std::to_string(bytes.size()) +
                " bytes, a raw image " + std::to_string(kRawSize);
        return false;
    }
    std::memcpy(image->bytes, bytes.data(), RadioDataImage::kSize);
    std::memcpy(image->tagBuffer->bytes, bytes.data() + RadioDataImage::kSize, TagDataBuffer::kSize);
    return true;
}

bool RadioMemoryFile::LoadDataFile(Format format, const std::string& path, RadioDataImage* image,
                                   std::string& error) {
    // Reading into a scratch image keeps the caller's image untouched if the reader fails partway,
    // and lets the loop below tell which blocks the file brought.
    RadioImageHolder scratch;
    const int read = format == Format::Scrambled ? ReadScrambledDataFile(path, scratch.Image())
                                                 : ReadPlainDataFile(path, scratch.Image());
    if (read == 0) {
        error = "'" + path + "' is not a data file of this radio (no data blocks, or another product)";
        return false;
    }
    // The radio takes the blocks the file held; the rest stay its own.
    for (const DataTypeRow& row : g_DataTypeList) {
        const auto id = static_cast<std::uint16_t>(row.record.id);
        const std::uint8_t* block = GetDataAddr(id, scratch.Image());
        // Types without an address in the image are skipped, as are those the file did not hold;
        // copying the latter would overwrite the radio's data with scratch contents.
        if (block != nullptr && scratch.Image()->Holds(id))
            std::memcpy(GetDataAddr(id, image), block, row.record.size);
    }
    return true;
}

bool RadioMemoryFile::Save(const std::string& path, const RadioDataImage* image, std::string& error) {
    bool saved = false;
    const Format format = FormatOf(path);
    if (format == Format::Raw) {
        // Both parts are joined first so that the writer gets the whole file in one call.
        std::string bytes;
        bytes.reserve(kRawSize);
        bytes.append(reinterpret_cast<const char*>(image->bytes), RadioDataImage::kSize);
        bytes.append(reinterpret_cast<const char*>(image->tagBuffer->bytes), TagDataBuffer::kSize);
        saved = DefaultFileWriter().Save(path, bytes);
    } else if (format == Format::Scrambled) {
        saved = WriteScrambledDataFile(path, image, 1) != 0;
    } else {
        // Every block of the radio, whatever the image selects.
        RadioImageHolder every;
        // The selection is set after the copy, so the source's own cannot replace it, and the
        // caller's image keeps its selection.
        CopyRadioImage(every.Image(), image);
        every.Image()->selected = DataTypeSet::Every();
        saved = WritePlainDataFile(path, every.Image()) != 0;
    }
    if (!saved)
        error = "cannot write '" + path + "'";
    return saved;
}
