#include "tools/defaultfiles/SampleFirmwareContainer.h"

#include "data/files/FirmwareHeaderRecord.h"
#include "data/files/LineScrambler.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The version both images carry, major and minor (BCD): the build's name
// for the file says it too.
constexpr std::uint8_t kSampleFirmwareMajor = 0x01;
constexpr std::uint8_t kSampleFirmwareMinor = 0x02;
constexpr char kImageText[] = "SAMPLE FIRMWARE FOR THE SIMULATED RADIO, NOT FOR A RADIO. ";
constexpr std::size_t kCpuSize = 8192;
constexpr std::size_t kDspSize = 4096;
constexpr std::size_t kHeaderAt = 256;
// The product code the simulated radio reports unless told otherwise.
constexpr std::uint8_t kProductCode = ':';
constexpr std::size_t kProductCodeByte = 4;
constexpr int kRecordBytes = 16;
// A fixed seed: every build writes the same file.
constexpr std::uint32_t kScrambleSeed = 482;

// The text over and over, and the header record with the sample's version.
Bytes SampleImage(std::size_t size) {
    Bytes image(size);
    const std::string_view text = kImageText;
    for (std::size_t i = 0; i < size; ++i)
        image[i] = static_cast<std::uint8_t>(text[i % text.size()]);
    FirmwareHeaderRecord header = EmptyFirmwareHeader();
    header[kFirmwareHeaderVersionOffset] = kSampleFirmwareMajor;
    header[kFirmwareHeaderVersionOffset + 1] = kSampleFirmwareMinor;
    header[kFirmwareHeaderVersionOffset + kProductCodeByte] = kProductCode;
    std::copy(header.begin(), header.end(), image.begin() + kHeaderAt);
    return image;
}

void AppendSection(std::string& text, const char* header, const Bytes& image, LineScrambler& scrambler) {
    text += std::string(header) + "\r\n";
    for (std::size_t at = 0; at < image.size(); at += kRecordBytes) {
        const int count = static_cast<int>(std::min<std::size_t>(kRecordBytes, image.size() - at));
        scrambler.AppendDataLine(text, image.data() + at, count);
        text += "\r\n";
    }
}

// Nothing checks the sum; the writer shows it with the other lines.
unsigned Sum16(const Bytes& a, const Bytes& b) {
    unsigned sum = 0;
    for (const Bytes* image : {&a, &b})
        for (const std::uint8_t byte : *image)
            sum += byte;
    return sum & 0xFFFF;
}

} // namespace

std::string SampleFirmwareContainerText() {
    const Bytes cpu = SampleImage(kCpuSize);
    const Bytes dsp = SampleImage(kDspSize);
    char version[16], sum[16];
    std::snprintf(version, sizeof version, "V%02X.%02X", kSampleFirmwareMajor, kSampleFirmwareMinor);
    std::snprintf(sum, sizeof sum, "0x%04X", Sum16(cpu, dsp));
    // Product name, version and check sum, four lines the writer does not
    // show, and the two "other" lines, which it shows; each line it shows
    // stays within the width of its information box.
    const char* const info[] = {"KPR-480",
                                version,
                                sum,
                                "",
                                "",
                                "",
                                "",
                                "SAMPLE for trying ZU7 with radiosim",
                                "Not the firmware of any radio"};
    std::string text;
    for (const char* line : info)
        text += std::string(line) + "\r\n";
    LineScrambler scrambler(kScrambleSeed);
    AppendSection(text, "[CPU Data]", cpu, scrambler);
    text += "\r\n";
    AppendSection(text, "[DSP Data]", dsp, scrambler);
    return text;
}
