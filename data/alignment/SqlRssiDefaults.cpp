#include "data/alignment/SqlRssiDefaults.h"

#include "data/fields/settings/RadioInfoFields.h"

#include <array>

namespace {

constexpr std::uint32_t kAny = 0xFFFFFFFF;

using DefaultCurves = std::array<std::array<std::int32_t, kAlignmentPointCount + 2>, kSqlRssiKindCount>;

// Variant row 0: product type 2, display group 1, UHF, frequency type 0.
constexpr DefaultCurves kRow0Curves{{
    {542, 551, 551, 553, 555, 557, 557, 559, 561, 564, 567, 569, 571, 574, 576, 579, 581, 715, kNoCloseValue},
    {232, 235, 236, 238, 240, 241, 243, 244, 245, 247, 248, 249, 251, 251, 253, 255, 255, 318, kNoCloseValue},
    {8411, 8372, 8357, 8357, 8357, 8357, 8343, 8343, 8322, 8301, 8281, 8248, 8228, 8206, 8182, 8160, 8142,
     kNoCloseValue, kNoCloseValue},
    {8690, 8626, 8650, 8626, 8648, 8626, 8646, 8625, 8607, 8587, 8568, 8516, 8498, 8479, 8457, 8438, 8426,
     kNoCloseValue, kNoCloseValue},
    {10091, 10046, 10040, 10035, 10030, 10024, 10019, 10013, 10070, 10129, 10187, 10246, 10304, 10363, 10416,
     10473, 10537, kNoCloseValue, 8724},
    {10161, 10095, 10074, 10314, 10036, 10031, 9996, 10090, 10064, 10122, 10198, 10272, 10364, 10441, 10496,
     10572, 10654, kNoCloseValue, 8798},
}};

struct SqlRssiWindow {
    std::uint32_t low, high;
};
constexpr std::array<SqlRssiWindow, kSqlRssiKindCount> kWindows{
    {{80, 1200}, {80, 800}, {5000, 15000}, {5000, 15000}, {5000, 15000}, {5000, 15000}}};

struct VariantRow {
    std::uint32_t productType, displayGroup, bandFlag, frequencyType;
    const DefaultCurves* curves;
};

// The squelch and RSSI levels are read by the DSP at the IF, behind the
// band's front end, and the 17 alignment points of every variant span its
// own band from edge to edge: the measured curves of row 0 give every
// variant working values until the radio's own alignment replaces them.
// clang-format off
constexpr std::array<VariantRow, 9> kVariantRows{{
    {2, 1, 1, 0, &kRow0Curves},       // 0: portable, display group 1, UHF-A: the measured factory curves
    {2, 0, 1, 0, &kRow0Curves},       // 1: as row 0 with the other displays, which do not touch the receiver
    {2, 1, 1, 3, &kRow0Curves},       // 2: UHF-D: the same receiver tuned 50 MHz higher, point for point
    {2, 0, 1, 3, &kRow0Curves},       // 3: UHF-D with the other displays: as row 2
    {2, 0, 0, kAny, &kRow0Curves},    // 4: VHF and low band: another front end before the same IF and DSP
    {2, 1, 0, kAny, &kRow0Curves},    // 5: VHF and low band with display group 1: as row 4
    {0, kAny, 0, kAny, &kRow0Curves}, // 6: mobile, VHF and low band: the same IF and DSP levels: as row 4
    {0, kAny, 1, 0, &kRow0Curves},    // 7: mobile, UHF-A: as row 0
    {0, kAny, 1, 3, &kRow0Curves},    // 8: mobile, UHF-D: as row 2
}};
// clang-format on

bool KeyMatches(std::uint32_t rowKey, std::uint32_t value) {
    return rowKey == kAny || rowKey == value;
}

std::uint32_t DisplayGroup(const RadioDataImage* image) {
    const std::uint32_t display = GetRadioInfoDisplayType(image);
    return display == 2 || display == 5 || display == 6 ? 1 : 0;
}

const VariantRow* FindVariantRow(const RadioDataImage* image) {
    const std::uint32_t product = GetRadioInfoProductType(image);
    const std::uint32_t display = DisplayGroup(image);
    const auto band = static_cast<std::uint32_t>(GetSqlRssiBandFlag(image));
    const std::uint32_t frequency = GetRadioInfoFrequencyType(image);
    for (const VariantRow& row : kVariantRows) {
        if (KeyMatches(row.productType, product) && KeyMatches(row.displayGroup, display) &&
            KeyMatches(row.bandFlag, band) && KeyMatches(row.frequencyType, frequency))
            return &row;
    }
    return nullptr;
}

} // namespace

int GetSqlRssiBandFlag(const RadioDataImage* image) {
    return GetRadioInfoBandType(image) == 4 ? 1 : 0;
}

int GetSqlRssiDefaults(const RadioDataImage* image, SqlRssiDefaults sets[kSqlRssiKindCount]) {
    const VariantRow* row = FindVariantRow(image);
    if (row == nullptr)
        return 0;
    for (int kind = 0; kind < kSqlRssiKindCount; ++kind) {
        sets[kind].low = kWindows[kind].low;
        sets[kind].high = kWindows[kind].high;
        for (int i = 0; i < kAlignmentPointCount + 2; ++i)
            sets[kind].values[i] = (*row->curves)[kind][i];
    }
    return 1;
}
