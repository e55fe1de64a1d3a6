/*
 * Decodes version bytes at fixed offsets in the image and offers them as numbers, comparisons and
 * feature gates. Each read goes through VersionPart, so a malformed BCD byte is treated alike in
 * all of them. The image pointer must not be null.
 */
#include "data/radio/FirmwareVersions.h"

#include <array>

namespace {

constexpr std::size_t kBootVersionOffset = 119056;
constexpr std::size_t kCpuVersionOffset = 119072;
constexpr std::size_t kDspVersionOffset = 119088;

int VersionPart(const RadioDataImage* image, std::size_t offset, int part) {
    return BcdByteValue(image->bytes[offset + static_cast<std::size_t>(part)]);
}

double VersionNumber(const RadioDataImage* image, std::size_t offset) {
    // Bytes 0x03 and 0x26 give (300 + 26) / 100 = 3.26. The last two parts are left out, so
    // 3.26.01 and 3.26.02 give the same number.
    return (VersionPart(image, offset, 0) * 100 + VersionPart(image, offset, 1)) / 100.0;
}

int CompareVersion(const RadioDataImage* image, std::size_t offset, const std::array<int, 4>& given) {
    for (int part = 0; part < 4; ++part) {
        const int difference = VersionPart(image, offset, part) - given[static_cast<std::size_t>(part)];
        if (difference != 0)
            return difference;
    }
    return 0;
}

} // namespace

int BcdByteValue(unsigned byte) {
    if (byte >= 0x9A)
        return 0;
    const int high = static_cast<int>(byte >> 4);
    const int low = static_cast<int>(byte & 0x0F);
    return low > 9 ? high : high * 10 + low;
}

double GetBootVersionNumber(const RadioDataImage* image) {
    return VersionNumber(image, kBootVersionOffset);
}

double GetCpuVersionNumber(const RadioDataImage* image) {
    return VersionNumber(image, kCpuVersionOffset);
}

double GetDspVersionNumber(const RadioDataImage* image) {
    return VersionNumber(image, kDspVersionOffset);
}

int CompareDspVersion(int a, int b, int c, int d, const RadioDataImage* image) {
    return CompareVersion(image, kDspVersionOffset, {a, b, c, d});
}

int CompareCpuVersion(int a, int b, int c, int d, const RadioDataImage* image) {
    return CompareVersion(image, kCpuVersionOffset, {a, b, c, d});
}

bool IsFirmwareFeatureSupported(const RadioDataImage* image) {
    const int major = VersionPart(image, kCpuVersionOffset, 0);
    const int minor = VersionPart(image, kCpuVersionOffset, 1);
    // Major 2 passes with minor 0; only major 1 needs a minor of at least 5.
    if (major < 1 || (major == 1 && minor < 5))
        return false;
    return CompareDspVersion(1, 6, 0, 0, image) >= 0;
}

bool IsDspVersionAtLeast3261(const RadioDataImage* image) {
    return CompareDspVersion(3, 26, 1, 0, image) >= 0;
}
