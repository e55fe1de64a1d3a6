/*
 * Picks a boot image newer than the one in the radio and loads it. The name check both accepts a
 * file for the radio's destination and supplies the pattern by which its version is read. Versions
 * from the radio and from names are packed into 32-bit numbers in the same way, so they compare
 * directly. Candidates are then tried from the highest version down until one can be read.
 */
#include "writer/modules/BootImageSearch.h"

#include "data/files/FileSizeLimits.h"
#include "platform/sys/core/TextUtil.h"
#include "writer/dialog/FileListEntry.h"
#include "writer/dialog/WriterResults.h"
#include "writer/files/BootFileName.h"
#include "writer/files/FirmwareContainer.h"
#include "writer/link/WriterHelpers.h"

#include <algorithm>
#include <utility>

namespace zu7 {

namespace {

constexpr const char* kBootExtension = "ais";
constexpr int kVersionFields = 4;
constexpr std::size_t kDestinationFrom = 2; // product data bytes 2-3, low byte first

} // namespace

// Walks pattern and name in step: each %X takes a run of hexadecimal digits, and other characters
// must match exactly, case included. The version is set only on success.
bool ReadBootFileVersion(const std::string& fileName, const std::string& pattern, std::uint32_t& version) {
    std::uint32_t result = 0;
    int fields = 0;
    std::size_t at = 0;
    // The walk stops after the fourth field, so what follows it, such as the extension, is not
    // compared here.
    for (std::size_t p = 0; p < pattern.size() && fields < kVersionFields; ++p) {
        if (pattern.compare(p, 2, "%X") == 0) {
            std::uint32_t field = 0;
            const std::size_t start = at;
            // The run takes every hexadecimal digit it meets, so a pattern needs some other
            // character, such as '_', between two fields.
            for (; at < fileName.size() && HexDigitValue(fileName[at]) >= 0; ++at)
                field = field * 16 + static_cast<std::uint32_t>(HexDigitValue(fileName[at]));
            if (at == start)
                return false;
            // Fields 1, 2, 0 and A give 0x0102000A; a field of 1FF counts as FF.
            result = result << 8 | (field & 0xFF);
            ++fields;
            // Steps over the X; the loop's own increment steps over the percent sign.
            ++p;
        } else if (at < fileName.size() && fileName[at] == pattern[p]) {
            ++at;
        } else {
            return false;
        }
    }
    if (fields < kVersionFields)
        return false;
    version = result;
    return true;
}

bool FindBootFileForRadio(const std::string& programFolder, const VersionRecord& bootVersion,
                          const ProductData& productData, std::vector<std::uint8_t>& bootImage) {
    const std::uint32_t radioVersion = static_cast<std::uint32_t>(bootVersion[0]) << 24 |
                                       static_cast<std::uint32_t>(bootVersion[1]) << 16 |
                                       static_cast<std::uint32_t>(bootVersion[2]) << 8 | bootVersion[3];
    // Bytes 34 12 give 0x1234.
    const int destination = productData[kDestinationFrom] | productData[kDestinationFrom + 1] << 8;
    std::vector<FileListEntry> files;
    ScanFolderEntries(programFolder, kBootExtension, kBootImageMaxBytes, files);
    // Newer than the radio's, the newest first; of equal versions the first by name.
    std::vector<std::pair<std::uint32_t, std::string>> newer;
    for (const FileListEntry& file : files) {
        std::string pattern;
        std::uint32_t version = 0;
        // The order matters: the name check fills the pattern that the version reading needs. A
        // version equal to the radio's is not a candidate.
        if (CheckBootFileName(file.name, &pattern, destination) == kResultOk &&
            ReadBootFileVersion(file.name, pattern, version) && version > radioVersion)
            newer.emplace_back(version, file.name);
    }
    std::stable_sort(newer.begin(), newer.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // A file that can no longer be read when its turn comes leaves the next.
    for (const auto& [version, name] : newer) {
        std::vector<std::uint8_t> bytes;
        if (ReadBinaryFile(FileInFolder(programFolder, name), bytes) == kResultOk) {
            // The caller's image is replaced only here, so a search that fails leaves it as it
            // was.
            bootImage = std::move(bytes);
            return true;
        }
    }
    return false;
}

} // namespace zu7
