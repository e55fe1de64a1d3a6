#include "writer/files/FirmwareContainer.h"

#include "data/files/DataFileText.h"
#include "data/files/FileSizeLimits.h"
#include "data/files/LineScrambler.h"
#include "platform/sys/files/RegularFile.h"
#include "platform/sys/files/WinPath.h"
#include "writer/dialog/WriterResults.h"

namespace zu7 {

namespace {

constexpr const char* kSectionHeaders[] = {"[CPU Data]", "[DSP Data]"};
constexpr std::size_t kShortestRecord = 10;
constexpr int kMostDataBytes = 24;

// One record's data bytes appended to out; false when the record is bad.
// A record has the line form of the data files' scrambled data lines, so
// both go through the same reader; only the limits are the container's.
bool ParseRecord(const std::string& line, std::vector<std::uint8_t>& out) {
    if (line.size() < kShortestRecord || line[0] != ':')
        return false;
    const std::string_view digits = std::string_view(line).substr(1);
    if (ScrambledByteCount(digits.size()) > kMostDataBytes)
        return false;
    return UnscrambleBytes(digits, [&out](std::uint8_t plain) { out.push_back(plain); }) ==
           ScrambledLineCheck::Intact;
}

} // namespace

int ReadInputFile(const std::string& path, std::size_t limit, std::string& bytes) {
    const FileReadResult read = ReadRegularFile(ToNativePath(path), limit, bytes);
    if (read.Ok())
        return kResultOk;
    return read.status == FileReadStatus::TooLarge ? kResultBadFile : kResultCannotOpen;
}

int ReadBinaryFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::string text;
    if (const int result = ReadInputFile(path, kBootImageMaxBytes, text))
        return result;
    bytes.assign(text.begin(), text.end());
    return kResultOk;
}

int ReadContainerSection(const std::string& path, ContainerSection section, std::vector<std::string>& lines) {
    std::string text;
    if (const int result = ReadInputFile(path, kContainerMaxBytes, text))
        return result;
    lines.clear();
    const char* header = kSectionHeaders[static_cast<int>(section)];
    bool inSection = false;
    for (std::string& line : SplitTextLines(text)) {
        if (!inSection) {
            inSection = line == header;
            continue;
        }
        if (line.empty() || line[0] == '[')
            break;
        lines.push_back(std::move(line));
    }
    return kResultOk;
}

int ParseHexRecords(std::vector<std::uint8_t>& bytes, const std::vector<std::string>& lines) {
    bytes.clear();
    for (const std::string& line : lines)
        if (!ParseRecord(line, bytes))
            return kResultBadFile;
    return kResultOk;
}

} // namespace zu7
