#include "writer/files/FirmwareContainer.h"

#include "data/files/DataFileText.h"
#include "data/files/FileSizeLimits.h"
#include "data/files/LineScrambler.h"
#include "platform/sys/files/RegularFile.h"
#include "platform/sys/files/WinPath.h"
#include "writer/dialog/WriterResults.h"

#include <array>
#include <optional>

namespace zu7 {

namespace {

constexpr const char* kSectionHeaders[] = {"[CPU Data]", "[DSP Data]"};
constexpr std::size_t kShortestRecord = 10;
constexpr int kMostDataBytes = 24;
// Far longer than a record (57 characters at most) or a section header: a
// longer line is read only so far, which shows it is neither.
constexpr std::size_t kLongestLine = 1024;

// One record's data bytes appended to out; false when the record is bad.
// A record has the line form of the data files' scrambled data lines, so
// both go through the same reader; only the limits are the container's.
bool ParseRecord(std::string_view line, std::vector<std::uint8_t>& out) {
    if (line.size() < kShortestRecord || line[0] != ':')
        return false;
    const std::string_view digits = line.substr(1);
    if (ScrambledByteCount(digits.size()) > kMostDataBytes)
        return false;
    return UnscrambleBytes(digits, [&out](std::uint8_t plain) { out.push_back(plain); }) ==
           ScrambledLineCheck::Intact;
}

// Where the lines of a container stand, line by line: each section from the
// first line of its header up to an empty line or one that begins with "[".
class SectionPlaces {
public:
    // The section whose record the line is, if any.
    std::optional<ContainerSection> Take(std::string_view line) {
        std::optional<ContainerSection> record;
        for (std::size_t at = 0; at < m_places.size(); ++at) {
            Place& place = m_places[at];
            if (place == Place::Before && line == kSectionHeaders[at])
                place = Place::In;
            else if (place == Place::In && (line.empty() || line.front() == '['))
                place = Place::After;
            else if (place == Place::In)
                record = static_cast<ContainerSection>(at);
        }
        return record;
    }
    bool Over(ContainerSection section) const {
        return m_places[static_cast<std::size_t>(section)] == Place::After;
    }
    bool AllOver() const { return Over(ContainerSection::Cpu) && Over(ContainerSection::Dsp); }

private:
    enum class Place { Before, In, After };
    std::array<Place, 2> m_places{};
};

// Reads the container's lines in one pass: 0, 220 or 221.
int ReadContainerLines(const std::string& path, const TextLineVisit& visit) {
    switch (ReadTextFileLines(path, kContainerMaxBytes, kLongestLine, visit)) {
    case TextFileRead::Read:
        return kResultOk;
    case TextFileRead::TooLarge:
        return kResultBadFile;
    case TextFileRead::CannotRead:
        break;
    }
    return kResultCannotOpen;
}

void AddRecord(std::string_view line, ContainerImage& image) {
    image.hasRecords = true;
    if (image.result == kResultOk &&
        (!ParseRecord(line, image.bytes) || image.bytes.size() > kFirmwareImageMaxBytes))
        image.result = kResultBadFile;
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

int ReadContainerImages(const std::string& path, ContainerImages& images) {
    ContainerImages read;
    SectionPlaces places;
    const int result = ReadContainerLines(path, [&](std::string_view line) {
        if (const std::optional<ContainerSection> section = places.Take(line))
            AddRecord(line, read.Of(*section));
        return !places.AllOver();
    });
    if (result == kResultOk)
        images = std::move(read);
    return result;
}

} // namespace zu7
