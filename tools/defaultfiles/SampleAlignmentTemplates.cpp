/*
 * Builds sample alignment template texts in memory and returns each with its file name. Every
 * product, band and selector combination is offered to GetAlignmentTemplateFileName, and the name
 * it returns decides whether a sample is made. The text is a comment header followed by one plain
 * data block of channel records, in which only the receive and transmit frequencies are filled in.
 * Nothing is kept between calls.
 */
#include "tools/defaultfiles/SampleAlignmentTemplates.h"

#include "data/alignment/AlignmentTemplates.h"
#include "data/files/PlainDataFile.h"
#include "data/image/LegacyDataImage.h"

#include <array>
#include <cstdint>
#include <set>

namespace {

constexpr std::uint16_t kChannelDataId = 4;
constexpr std::size_t kRecords = 160;
constexpr std::size_t kRecordSize = 64;
constexpr std::size_t kRxFrequencyOffset = 12;
constexpr std::size_t kTxFrequencyOffset = 16;
// The point screens align 17 points from records 0, 32, 64 and 128; the
// single-point screens use records 17-31 and 49-63.
constexpr std::size_t kPointsPerBlock = 17;
// The 160 records make five blocks of 32, so record 33 is point 1 of the second block.
constexpr std::size_t kBlockStride = 32;
constexpr std::uint32_t kChannelStepHz = 12500;

// Band edges the samples spread their channels over (MHz). They are sample
// values for each band and frequency type, not the factory's.
struct SampleBand {
    std::uint32_t bandType;
    std::uint32_t frequencyType;
    std::uint32_t lowMhz;
    std::uint32_t highMhz;
};

// Order matters: if two rows yield the same file name, the earlier row's band edges go into the
// sample.
constexpr SampleBand kSampleBands[] = {
    {1, 2, 136, 174}, {2, 2, 136, 174}, {3, 2, 136, 174},  {4, 0, 400, 470},
    {4, 3, 450, 520}, {4, 8, 350, 400}, {4, 10, 380, 430},
};

constexpr std::uint32_t kProductTypes[] = {0, 2};
constexpr std::uint32_t kSelectors[] = {0, 45};

// Point i of 17 lies i/16 of the way up the band; the single-point records
// lie in its middle. Every frequency is on the 12.5 kHz raster.
std::uint32_t RecordFrequency(const SampleBand& band, std::size_t record) {
    const std::uint64_t low = band.lowMhz * 1'000'000ull, high = band.highMhz * 1'000'000ull;
    const std::size_t point = record % kBlockStride;
    // Multiplying before dividing keeps the fraction: for 136 to 174 MHz, point 1 is 136 + 38 * 1
    // / 16 = 138.375 MHz, and points 17 to 31 get 155 MHz.
    const std::uint64_t hz =
        point < kPointsPerBlock ? low + (high - low) * point / (kPointsPerBlock - 1) : (low + high) / 2;
    // Integer division rounds down to a whole 12.5 kHz step.
    return static_cast<std::uint32_t>(hz / kChannelStepHz * kChannelStepHz);
}

// Writes the low byte first whatever the host's byte order; the caller must provide four writable
// bytes.
void PutLe32(std::uint8_t* bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::string SampleText(const std::string& fileName, const SampleBand& band) {
    std::array<std::uint8_t, kRecords * kRecordSize> records;
    // Bytes outside the two frequency fields stay 0xFF.
    records.fill(0xFF);
    for (std::size_t r = 0; r < kRecords; ++r) {
        const std::uint32_t hz = RecordFrequency(band, r);
        PutLe32(&records[r * kRecordSize + kRxFrequencyOffset], hz);
        PutLe32(&records[r * kRecordSize + kTxFrequencyOffset], hz);
    }
    std::string text = "// " + fileName +
                       ": SAMPLE alignment template, for trying the alignment screens with the simulated "
                       "radio.\r\n// A real alignment needs the factory's template files.\r\n// Alignment "
                       "channels from " +
                       std::to_string(band.lowMhz) + " to " + std::to_string(band.highMhz) + " MHz.\r\n\r\n";
    AppendPlainBlock(text, "V928_CH_DATA", kChannelDataId, records.data(),
                     static_cast<std::uint32_t>(records.size()));
    return text;
}

} // namespace

std::vector<SampleAlignmentTemplate> BuildSampleAlignmentTemplates() {
    std::vector<SampleAlignmentTemplate> samples;
    std::set<std::string> made;
    for (const std::uint32_t product : kProductTypes)
        for (const SampleBand& band : kSampleBands)
            for (const std::uint32_t selector : kSelectors) {
                const std::string name =
                    GetAlignmentTemplateFileName(product, band.bandType, band.frequencyType, selector);
                // An empty name means no sample, and insert reports false for a name already made,
                // so each name appears once.
                if (!name.empty() && made.insert(name).second)
                    samples.push_back({name, SampleText(name, band)});
            }
    return samples;
}
