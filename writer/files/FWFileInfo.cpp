#include "writer/files/FWFileInfo.h"

#include "data/files/DataFileText.h"
#include "data/files/FileSizeLimits.h"
#include "platform/sys/files/RegularFile.h"
#include "platform/sys/files/WinPath.h"
#include "writer/dialog/WriterResults.h"

#include <algorithm>

namespace zu7 {

namespace {

constexpr const char* kSectionHeaders[] = {"[FirmData]", "[CPU Data]", "[DSP Data]", "[HSData]"};
constexpr std::size_t kLastInfoLine = 9;
// The information block stands at the container's start; a list of files
// looks at it whenever a container is chosen, so the rest is not read.
constexpr std::size_t kInfoBlockReach = 64 * 1024;

// Lines 6 and 7 of the block are not kept; line n goes to field n - 1.
bool IsKeptLine(std::size_t number) {
    return number <= 5 || number == 8 || number == 9;
}

} // namespace

bool IsContainerSectionHeader(const std::string& line) {
    return std::any_of(std::begin(kSectionHeaders), std::end(kSectionHeaders),
                       [&line](const char* header) { return line == header; });
}

int FWFileInfo::Read(const std::string& path) {
    std::string text;
    valid = 0;
    const FileReadResult read =
        ReadRegularFilePrefix(ToNativePath(path), kInfoBlockReach + 1, text, kContainerMaxBytes);
    if (!read.Ok())
        return read.status == FileReadStatus::TooLarge ? kResultBadFile : kResultCannotOpen;
    // A line the reach cuts off is not whole: only the lines before it count.
    if (text.size() > kInfoBlockReach) {
        const std::size_t lastEnd = text.rfind('\n', kInfoBlockReach);
        text.erase(lastEnd == std::string::npos ? 0 : lastEnd + 1);
    }
    const int result = ParseSections(SplitTextLines(text));
    valid = result == kResultOk ? 1 : 0;
    return result;
}

int FWFileInfo::ParseSections(const std::vector<std::string>& lines) {
    fields = {};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsContainerSectionHeader(lines[i]))
            return kResultOk;
        const std::size_t number = i + 1;
        if (IsKeptLine(number))
            fields[number - 1] = lines[i];
        if (number == kLastInfoLine)
            return kResultOk;
    }
    return kResultBadFile;
}

} // namespace zu7
