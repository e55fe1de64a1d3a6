#pragma once
// The information block of a firmware container (.zu7): the lines in front
// of its first section header. Line 1 is the product name, lines 2-5 the
// firmware version, the checksum and two more texts, lines 8 and 9 the
// "other" texts; lines 6 and 7 are not kept.
#include <array>
#include <string>
#include <vector>

namespace zu7 {

class FWFileInfo {
public:
    static constexpr int kProductName = 0;
    static constexpr int kFirmVersion = 1;
    static constexpr int kCheckSum = 2;
    static constexpr int kOther1 = 7;
    static constexpr int kOther2 = 8;

    virtual ~FWFileInfo() = default;

    // 0, 220 when the file cannot be opened or 221 when the block is
    // incomplete or the file far larger than a container can be. Only the
    // file's start is read.
    int Read(const std::string& path);
    // The block of a container's lines: 0 when it reached line 9 or a section
    // header, 221 when the lines end before either.
    int ParseSections(const std::vector<std::string>& lines);

    std::array<std::string, 9> fields;
    int valid = 0;
};

// The section headers that end the information block, compared exactly.
bool IsContainerSectionHeader(const std::string& line);

} // namespace zu7
