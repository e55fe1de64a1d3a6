#pragma once
// Firmware containers made by the tests: CPU and DSP images whose header
// record carries a version, written as a container's scrambled records.
#include "data/files/FirmwareHeaderRecord.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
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

// Two hexadecimal digits, in upper or lower case.
inline std::string Hex(unsigned value, bool lower) {
    char digits[3];
    std::snprintf(digits, sizeof digits, lower ? "%02x" : "%02X", value & 0xFF);
    return digits;
}

// The records of a section with every choice the format leaves free made
// at random from the seed: 1 to 24 data bytes a record, the shift (1-255)
// in front of any of them, the digits in upper or lower case. The reader
// takes an even shift away from every byte and adds an odd one.
inline std::string Records(const Bytes& bytes, unsigned seed, const char* lineEnd = "\n") {
    std::mt19937 random(seed);
    std::string text;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t count = std::min<std::size_t>(1 + random() % 24, bytes.size() - at);
        const auto shift = static_cast<std::uint8_t>(1 + random() % 255);
        const std::size_t shiftAt = random() % count;
        const bool lower = random() % 2 != 0;
        std::string line = ":";
        unsigned sum = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (i == shiftAt)
                line += Hex(shift, lower);
            const std::uint8_t plain = bytes[at + i];
            line += Hex(shift % 2 == 0 ? plain + shift : plain - shift, lower);
            sum += plain;
        }
        text += line + Hex(static_cast<unsigned>(shiftAt), lower) + Hex(sum >> 8, lower) + Hex(sum, lower) +
                lineEnd;
        at += count;
    }
    return text;
}

// Writes a container with its information block and both sections; the
// seed makes the records' free choices and the line ends.
inline void WriteContainerFile(const std::string& path, const Bytes& cpu, const Bytes& dsp,
                               unsigned seed = 1) {
    const char* end = seed % 2 == 0 ? "\r\n" : "\n";
    std::string text;
    for (const char* line : {"KPR-480", "V01.02", "0x1A2B", "x", "x", "x", "x", "", ""})
        text += std::string(line) + end;
    text += std::string("[CPU Data]") + end + Records(cpu, seed, end) + end;
    text += std::string("[DSP Data]") + end + Records(dsp, seed + 1, end);
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace firmware_test
