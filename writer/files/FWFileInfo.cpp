#include "writer/files/FWFileInfo.h"

#include "data/files/DataFileText.h"
#include "writer/dialog/WriterResults.h"
#include "writer/files/FirmwareContainer.h"

#include <algorithm>

namespace zu7 {

namespace {

constexpr const char* kSectionHeaders[] = {"[FirmData]", "[CPU Data]", "[DSP Data]", "[HSData]"};
constexpr std::size_t kLastInfoLine = 9;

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
    if (!ReadInputFile(path, text))
        return kResultCannotOpen;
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
