/*
 * Reads the announcement data, names and saves the files made from it, and lays out the phrase
 * table in memory. Reading accepts only the full expected length. Building a table touches no
 * file: its bytes are returned for the caller to save.
 */
#include "data/files/AnnouncementFiles.h"

#include "data/files/FileSizeLimits.h"
#include "platform/sys/files/AtomicFileWriter.h"
#include "platform/sys/files/RegularFile.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr std::uint32_t kTableBytes = kAnnouncementTableEntries * 4;

} // namespace

bool ReadAnnouncementDat(const std::string& path, std::string& bytes) {
    return ReadRegularFilePrefix(path, kAnnouncementDatBytes, bytes, kAnnouncementDatMaxBytes).Ok() &&
           bytes.size() == kAnnouncementDatBytes;
}

bool WriteAnnouncementCodeFile(const std::string& path, std::string_view codes) {
    return DefaultFileWriter().Save(path, codes);
}

std::string AnnouncementCodeFileName(const std::string& datPath, const std::tm& local) {
    const std::size_t slash = datPath.find_last_of('/');
    const std::size_t dot = datPath.find_last_of('.');
    // A dot counts only after the last slash: /a.b/voice has no extension and keeps its whole path
    // before the suffix.
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    char stamp[32];
    // std::tm counts years from 1900 and months from 0, so 124 and 2 print as 202403.
    std::snprintf(stamp, sizeof stamp, "_%04d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min);
    return (hasExtension ? datPath.substr(0, dot) : datPath) + ".s957" + stamp;
}

std::vector<std::uint8_t> BuildAnnouncementTable(const std::vector<std::int32_t>& offsets,
                                                 const std::vector<std::uint8_t>& phraseData) {
    // Filling with 0xFF first lets skipped and absent entries read as empty.
    std::vector<std::uint8_t> file(kTableBytes, 0xFF);
    for (std::size_t i = 0; i < offsets.size() && i < kAnnouncementTableEntries; ++i) {
        if (offsets[i] < 0)
            continue;
        // Offsets come in relative to the phrase data; adding the 256 table bytes makes them file
        // positions. Offset 16 becomes 272, stored as 10 01 00 00.
        const std::uint32_t value = static_cast<std::uint32_t>(offsets[i]) + kTableBytes;
        for (int b = 0; b < 4; ++b)
            file[i * 4 + static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(value >> (8 * b));
    }
    file.insert(file.end(), phraseData.begin(), phraseData.end());
    return file;
}
