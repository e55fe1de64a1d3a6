#include "data/files/FirmwareFiles.h"

#include "data/files/FileSizeLimits.h"
#include "data/radio/FirmwareVersions.h"
#include "platform/sys/core/DebugOutput.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/files/RegularFile.h"
#include "platform/sys/files/WinPath.h"
#include "share/program/SystemHelpers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <vector>

namespace {

using VersionBytes = std::array<unsigned, 4>;

constexpr std::array<const char*, 2> kContainerPrefixes{"KPR-480_", "KB482_"};
constexpr std::array<const char*, 2> kBootPrefixes{"KPR-480_BOOT_", "KB482_BOOT_"};
constexpr std::size_t kCpuVersionOffset = 119072;
constexpr std::size_t kDspVersionOffset = 119088;
// The versions stand on a container's second line, near its start.
constexpr std::size_t kVersionLineReach = 64 * 1024;

int Hundredths(double version) {
    return static_cast<int>(std::floor(version * 100 + 0.5));
}

VersionBytes ImageVersionBytes(const RadioDataImage* image, std::size_t offset) {
    return {image->bytes[offset], image->bytes[offset + 1], image->bytes[offset + 2],
            image->bytes[offset + 3]};
}

VersionBytes BytesOfNumber(int number) {
    return {static_cast<unsigned>(number / 100) & 0xFF, static_cast<unsigned>(number % 100) & 0xFF, 0, 0};
}

int NumberOfBytes(const VersionBytes& bytes) {
    return static_cast<int>(bytes[0] * 100 + bytes[1]);
}

// The program folder's files with the extension, in name order.
std::vector<std::string> FilesWithExtension(const char* extension) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(GetModuleFolder(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!it->is_directory(ec) && HasExtension(name, extension))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return ToLowerAscii(a) < ToLowerAscii(b); });
    return names;
}

// The rest of the name after the first prefix it begins with, without regard
// to case.
template <std::size_t N>
std::optional<std::string> AfterPrefix(const std::string& name, const std::array<const char*, N>& prefixes) {
    for (const char* prefix : prefixes) {
        const std::string p = prefix;
        if (name.size() >= p.size() && EqualsNoCase(name.substr(0, p.size()), p))
            return name.substr(p.size());
    }
    return std::nullopt;
}

// "V0105_0106.ZU7" gives 105 and 106: a leading capital V and every "_"
// dropped, then numbers of four decimal digits.
int NameNumber(std::string rest, std::size_t index) {
    if (!rest.empty() && rest[0] == 'V')
        rest.erase(0, 1);
    std::erase(rest, '_');
    const std::size_t at = index * 4;
    return at < rest.size() ? std::atoi(rest.substr(at, 4).c_str()) : 0;
}

std::optional<VersionBytes> ScanVersion(const std::string& text) {
    VersionBytes v{};
    if (std::sscanf(text.c_str(), "%X.%02X.%02X.%02X", &v[0], &v[1], &v[2], &v[3]) != 4)
        return std::nullopt;
    for (unsigned& part : v)
        part &= 0xFF;
    return v;
}

struct LineVersions {
    std::optional<VersionBytes> cpu, dsp;
    // Not a regular file that can be read, or far larger than a container
    // can be: no container, whatever its name says.
    bool unusable = false;
};

// The versions on the container's second line: the first run of digits and
// dots (blanks, commas, hyphens and underscores counting as dots) is the
// CPU version, what follows from the next digit on the DSP version.
LineVersions ReadLineVersions(const std::string& path, const std::string& name) {
    std::string head;
    const FileReadResult read =
        ReadRegularFilePrefix(ToNativePath(path), kVersionLineReach, head, kContainerMaxBytes);
    if (!read.Ok())
        return {std::nullopt, std::nullopt, true};
    std::istringstream in(head);
    std::string line;
    if (!std::getline(in, line) || !std::getline(in, line))
        return {};
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == ' ' || c == ',' || c == '-' || c == '_'; }, '.');
    auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const auto cpuStart = std::find_if(line.begin(), line.end(), isDigit);
    const auto cpuEnd = std::find_if(cpuStart, line.end(), [&](char c) { return !isDigit(c) && c != '.'; });
    const auto dspStart = std::find_if(cpuEnd, line.end(), isDigit);
    const std::string cpu(cpuStart, cpuEnd);
    const std::string dsp(dspStart, line.end());
    DebugPrintf("%s Get Version. CPU:%s DSP:%s\n", name.c_str(), cpu.c_str(), dsp.c_str());
    return {ScanVersion(cpu), ScanVersion(dsp)};
}

// The newest container so far and the versions it (or at first the radio)
// carries.
struct ContainerChoice {
    VersionBytes cpuBytes, dspBytes;
    int cpuNumber, dspNumber;
    std::string name;

    void Consider(const std::string& name, const std::string& rest, const std::string& path) {
        const LineVersions line = ReadLineVersions(path, name);
        if (line.unusable)
            return;
        if (line.cpu && line.dsp) {
            if (*line.cpu > cpuBytes || *line.dsp > dspBytes)
                Take(name, *line.cpu, *line.dsp, NumberOfBytes(*line.cpu), NumberOfBytes(*line.dsp));
            return;
        }
        const int cpu = NameNumber(rest, 0);
        const int dsp = NameNumber(rest, 1);
        if (cpu > cpuNumber || dsp > dspNumber)
            Take(name, BytesOfNumber(cpu), BytesOfNumber(dsp), cpu, dsp);
    }
    void Take(const std::string& file, const VersionBytes& cpu, const VersionBytes& dsp, int cpuN, int dspN) {
        name = file;
        cpuBytes = cpu;
        dspBytes = dsp;
        cpuNumber = cpuN;
        dspNumber = dspN;
    }
};

// A boot file the writer could read: a regular file that opens, no larger
// than a boot image can be. Only its name says its version.
bool IsReadableBootFile(const std::string& path) {
    std::string none;
    return ReadRegularFilePrefix(ToNativePath(path), 0, none, kBootImageMaxBytes).Ok();
}

} // namespace

bool FindFirmwareFiles(std::string& container, const RadioDataImage* image, std::string& bootFile) {
    ContainerChoice choice{
        ImageVersionBytes(image, kCpuVersionOffset), ImageVersionBytes(image, kDspVersionOffset),
        Hundredths(GetCpuVersionNumber(image)), Hundredths(GetDspVersionNumber(image)), ""};
    for (const std::string& name : FilesWithExtension(".ZU7")) {
        if (const auto rest = AfterPrefix(name, kContainerPrefixes))
            choice.Consider(name, *rest, GetModuleFolder() + name);
    }
    int bootNumber = Hundredths(GetBootVersionNumber(image));
    std::string boot;
    for (const std::string& name : FilesWithExtension(".ais")) {
        const auto rest = AfterPrefix(name, kBootPrefixes);
        if (rest && NameNumber(*rest, 0) > bootNumber && IsReadableBootFile(GetModuleFolder() + name)) {
            bootNumber = NameNumber(*rest, 0);
            boot = name;
        }
    }
    container = choice.name;
    bootFile = boot;
    return !container.empty() || !bootFile.empty();
}
