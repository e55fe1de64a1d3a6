#include "writer/files/FirmwareContainer.h"

#include "data/files/DataFileText.h"
#include "data/files/LineScrambler.h"
#include "writer/dialog/WriterResults.h"

namespace zu7 {

namespace {

constexpr const char* kSectionHeaders[] = {"[CPU Data]", "[DSP Data]"};
constexpr std::size_t kShortestRecord = 10;
constexpr int kMostDataBytes = 24;

// One record's data bytes appended to out; false when the record is bad.
bool ParseRecord(const std::string& line, std::vector<std::uint8_t>& out) {
    if (line.size() < kShortestRecord || line[0] != ':')
        return false;
    const int count = static_cast<int>((line.size() - 1) / 2) - 4;
    const std::string_view tail = std::string_view(line).substr(line.size() - 6);
    const int shiftAt = ParseHexDigits(2, tail);
    const int sum = ParseHexDigits(4, tail.substr(2));
    if (count <= 0 || count > kMostDataBytes || shiftAt < 0 || shiftAt >= count || sum < 0)
        return false;
    int shift = -1;
    unsigned total = 0;
    std::size_t at = 1;
    for (int i = 0; i < count; ++i, at += 2) {
        if (i == shiftAt) {
            shift = ParseHexDigits(2, std::string_view(line).substr(at));
            if (shift <= 0)
                return false;
            at += 2;
        }
        const int value = ParseHexDigits(2, std::string_view(line).substr(at));
        if (value < 0)
            return false;
        const auto plain = static_cast<std::uint8_t>(shift % 2 == 0 ? value - shift : value + shift);
        out.push_back(plain);
        total += plain;
    }
    return (total & 0xFFFF) == static_cast<unsigned>(sum);
}

} // namespace

int ReadBinaryFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::string text;
    if (!ReadFileText(path, text))
        return kResultCannotOpen;
    bytes.assign(text.begin(), text.end());
    return kResultOk;
}

int ReadContainerSection(const std::string& path, ContainerSection section, std::vector<std::string>& lines) {
    std::string text;
    if (!ReadFileText(path, text))
        return kResultCannotOpen;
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
