#pragma once
// Firmware containers made by the tests: CPU and DSP images whose header
// record carries a version, written as a container's scrambled records.
#include "data/files/FirmwareHeaderRecord.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace firmware_test {

using Bytes = std::vector<std::uint8_t>;

// A version record: major, minor, the product code in byte 4.
inline Bytes Version(std::uint8_t major, std::uint8_t minor, std::uint8_t product = ':') {
    Bytes version(kVersionRecordSize, 0);
    version[0] = major;
    version[1] = minor;
    version[4] = product;
    return version;
}

// An image of the size whose firmware header (a third of the way in) carries the version.
inline Bytes Image(std::size_t size, const Bytes& version, unsigned seed = 1) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7 + i / 251);
    const FirmwareHeaderRecord& header = EmptyFirmwareHeader();
    const auto at = static_cast<std::ptrdiff_t>(size / 3);
    std::copy(header.begin(), header.end(), bytes.begin() + at);
    std::copy(version.begin(), version.end(),
              bytes.begin() + at + static_cast<std::ptrdiff_t>(kFirmwareHeaderVersionOffset));
    return bytes;
}

// The records of a section: 24 data bytes each, every byte shifted by 2.
inline std::string Records(const Bytes& bytes) {
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 24) {
        const std::size_t count = std::min<std::size_t>(24, bytes.size() - at);
        char buffer[8];
        std::string line = ":02";
        unsigned sum = 0;
        for (std::size_t i = 0; i < count; ++i) {
            std::snprintf(buffer, sizeof buffer, "%02X", static_cast<std::uint8_t>(bytes[at + i] + 2));
            line += buffer;
            sum += bytes[at + i];
        }
        std::snprintf(buffer, sizeof buffer, "00%04X", sum & 0xFFFF);
        text += line + buffer + "\n";
    }
    return text;
}

// Writes a container with its information block and both sections.
inline void WriteContainerFile(const std::string& path, const Bytes& cpu, const Bytes& dsp) {
    std::ofstream(path) << "KPR-480\nV01.02\n0x1A2B\nx\nx\nx\nx\n\n\n[CPU Data]\n"
                        << Records(cpu) << "\n[DSP Data]\n"
                        << Records(dsp);
}

} // namespace firmware_test
