/*
 * Parses the firmware writer's option values and later writes them into the simulated radio. Set
 * stores one option at a time and touches no radio; ApplyTo does the writing, and skips the
 * versions or the product code when they were not given. The versions fill bytes 0 to 3 of their
 * blocks and the product code byte 4 of the CPU block, so neither overwrites the other.
 */
#include "tools/radiosim/radio/FirmwareOptions.h"

#include <algorithm>
#include <charconv>

namespace {

// The data types of the boot, CPU and DSP version records, in option order.
constexpr std::uint16_t kVersionTypes[] = {0, 1, 2};
constexpr std::uint16_t kCpuVersionType = 1;
constexpr std::size_t kProductCodeByte = 4;

// Two digits at most keep the number within 0xFF, so the cast loses nothing: "3A" gives 58. The
// stop check refuses trailing characters such as "3G", and a "0x" prefix fails too. On failure
// value is unchanged.
bool ParseHexByte(std::string_view text, std::uint8_t& value) {
    unsigned number = 0;
    const char* end = text.data() + text.size();
    auto [stop, problem] = std::from_chars(text.data(), end, number, 16);
    if (text.empty() || text.size() > 2 || problem != std::errc() || stop != end)
        return false;
    value = static_cast<std::uint8_t>(number);
    return true;
}

// "01.05.00": one to four bytes; those not given are 0.
bool ParseVersion(std::string_view text, FirmwareOptions::Version& version) {
    version = {};
    for (std::size_t i = 0;; ++i) {
        const std::size_t dot = text.find('.');
        // The count is tested before version[i] is formed, so a fifth part is refused instead of
        // written past the array. "01.05.00" ends as {1, 5, 0, 0}.
        if (i == version.size() || !ParseHexByte(text.substr(0, dot), version[i]))
            return false;
        if (dot == std::string_view::npos)
            return true;
        text.remove_prefix(dot + 1);
    }
}

bool ParseVersions(std::string_view text, std::array<FirmwareOptions::Version, 3>& versions) {
    for (std::size_t i = 0; i < versions.size(); ++i) {
        const std::size_t slash = text.find('/');
        // The slash must be missing at the third part and present before it, so both "1/2" and
        // "1/2/3/4" fail.
        if ((slash == std::string_view::npos) != (i + 1 == versions.size()) ||
            !ParseVersion(text.substr(0, slash), versions[i]))
            return false;
        text.remove_prefix(slash == std::string_view::npos ? text.size() : slash + 1);
    }
    return true;
}

} // namespace

bool FirmwareOptions::Takes(const std::string& name) {
    return name == "--versions" || name == "--product-code" || name == "--save-flash";
}

bool FirmwareOptions::Set(const std::string& name, const std::string& value, std::string& error) {
    if (name == "--save-flash") {
        saveFlashFolder = value;
        return true;
    }
    if (name == "--versions") {
        // Parsed into a local first, so a bad value leaves versions set earlier as they were.
        std::array<Version, 3> parsed{};
        if (!ParseVersions(value, parsed)) {
            error =
                "bad value '" + value + "' for --versions (BOOT/CPU/DSP, e.g. 01.00.00/01.05.00/01.06.00)";
            return false;
        }
        versions = parsed;
        return true;
    }
    // Any name other than the two above lands here, so callers need to ask Takes first.
    std::uint8_t code = 0;
    if (!ParseHexByte(value, code)) {
        error = "bad value '" + value + "' for --product-code (one hexadecimal byte, e.g. 3A)";
        return false;
    }
    productCode = code;
    return true;
}

void FirmwareOptions::ApplyTo(SimulatedRadio& radio) const {
    if (versions)
        for (std::size_t i = 0; i < versions->size(); ++i) {
            const Version& version = (*versions)[i];
            std::copy(version.begin(), version.end(), radio.DataBlock(kVersionTypes[i]).begin());
        }
    if (productCode)
        radio.DataBlock(kCpuVersionType)[kProductCodeByte] = *productCode;
}
