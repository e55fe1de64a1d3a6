/*
 * Reads and writes the 5-tone table in the image, converting between shown values and stored
 * units: tones in tenths of a hertz, gaps in 5 ms steps, precision in thousandths. Typed text
 * passes through LeadingInteger and is then clamped, so a stored value can differ from the text
 * and should be read back for display. FindOverlappingBands works on tones and a precision handed
 * to it, not on the image.
 */
#include "data/signalling/FiveToneTable.h"

#include "data/fields/DirectField.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace {

// A row is 16 two-byte tones, then the period at byte 32, the gap at 33 and the precision at 34.
constexpr std::uint32_t kRowSize = 36;
constexpr DirectField kTone = Word(74, 193264).Rows(kRowSize, kFiveToneFormats).Inner(2, kFiveToneDigits);
constexpr const DirectField& kTonePeriod = kFiveToneTonePeriodField;
constexpr const DirectField& kGap = kFiveToneGapField;
constexpr DirectField kPrecision = Byte(74, 193264 + 34).Rows(kRowSize, kFiveToneFormats);
constexpr std::uint32_t kNoTone = 0xFFFF;
constexpr int kGapStepMs = 5;

// The leading decimal integer of a text, held within the int range.
long long LeadingInteger(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    long long value = 0;
    // Capping at every digit keeps a long run of digits from overflowing.
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
        value = std::min<long long>(value * 10 + (text[at] - '0'), INT_MAX);
    return negative ? -value : value;
}

std::uint32_t ToneToStore(long long hz) {
    // Only an exact 0 clears the tone; a negative number is raised to 300 Hz.
    return hz == 0 ? 0 : static_cast<std::uint32_t>(std::clamp<long long>(hz, 300, 3000) * 10);
}

} // namespace

int GetFiveToneValue(const RadioDataImage& image, int format, int valueRow) {
    if (valueRow == kFiveTonePeriodRow)
        return static_cast<int>(ReadStoredField(kTonePeriod, image.bytes, format));
    if (valueRow == kFiveToneGapRow)
        return static_cast<int>(ReadStoredField(kGap, image.bytes, format)) * kGapStepMs;
    const std::uint32_t stored = ReadStoredField(kTone, image.bytes, format, valueRow);
    // Tenths are cut off: 12345 shows as 1234.
    return stored == kNoTone ? 0 : static_cast<int>(stored / 10);
}

void SetFiveToneValue(RadioDataImage& image, int format, int valueRow, const std::string& text) {
    // Text without leading digits gives 0. A gap of 12 ms is stored as 2 steps and reads back as
    // 10.
    const long long value = LeadingInteger(text);
    if (valueRow == kFiveTonePeriodRow)
        WriteStoredField(kTonePeriod, image.bytes,
                         static_cast<std::uint32_t>(std::clamp<long long>(value, 0, 255)), format);
    else if (valueRow == kFiveToneGapRow)
        WriteStoredField(kGap, image.bytes,
                         static_cast<std::uint32_t>(std::clamp<long long>(value / kGapStepMs, 0, 255)),
                         format);
    else
        WriteStoredField(kTone, image.bytes, ToneToStore(value), format, valueRow);
}

int GapForTonePeriod(int periodMs) {
    // Rounds down: 33 ms gives 49.
    return periodMs * 3 / 2;
}

bool IsWholeDecimalInteger(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    // Noted before the loop moves on, so a lone sign or only blanks is refused while the empty
    // text passes.
    const bool digits = at < text.size();
    for (; at < text.size(); ++at)
        if (!std::isdigit(static_cast<unsigned char>(text[at])))
            return false;
    return digits || text.empty();
}

double GetFiveToneDecodePrecision(const RadioDataImage& image, int format) {
    return ReadStoredField(kPrecision, image.bytes, format) * 0.001;
}

std::uint16_t FindOverlappingBands(const double (&tonesHz)[kFiveToneDigits], double precision) {
    std::uint16_t overlapping = 0;
    for (int j = 0; j < kFiveToneDigits; ++j) {
        if (tonesHz[j] == 0)
            continue;
        const double low = tonesHz[j] - tonesHz[j] * precision;
        const double high = tonesHz[j] + tonesHz[j] * precision;
        for (int k = j + 1; k < kFiveToneDigits; ++k) {
            if (tonesHz[k] == 0)
                continue;
            const double kLow = tonesHz[k] - tonesHz[k] * precision;
            const double kHigh = tonesHz[k] + tonesHz[k] * precision;
            // Testing only k's edges is enough: both bands scale with their tone, so k's cannot
            // reach past j's on both sides. At precision 0.03, 1000 Hz spans 970-1030 and 1050 Hz
            // starts at 1018.5, so both digits are marked.
            const bool within = (kLow >= low && kLow <= high) || (kHigh >= low && kHigh <= high);
            if (within)
                overlapping |= static_cast<std::uint16_t>((1u << j) | (1u << k));
        }
    }
    return overlapping;
}
