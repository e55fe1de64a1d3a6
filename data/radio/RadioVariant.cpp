#include "data/radio/RadioVariant.h"

#include "share/tables/StaticTables.h"

namespace {

std::uint8_t AtMost(std::uint8_t value, std::uint8_t highest) {
    return value > highest ? 255 : value;
}

RadioVariantRow ReadVariantBytes(const RadioDataImage* image) {
    const std::uint8_t* b = image->bytes;
    const std::uint8_t byte2 = b[kVariantInfoByte2Offset];
    return RadioVariantRow{kNoRadioVariant,
                           AtMost(b[kVariantProductTypeOffset], 3),
                           static_cast<std::uint8_t>(byte2 >= 26 ? 0 : byte2),
                           AtMost(b[kVariantBandTypeOffset], 4),
                           AtMost(b[kVariantFrequencyTypeOffset], 11),
                           AtMost(b[kVariantKeypadOffset], 3),
                           AtMost(b[kVariantDisplayTypeOffset], 6)};
}

bool SameBytes(const RadioVariantRow& a, const RadioVariantRow& b) {
    return a.productType == b.productType && a.infoByte2 == b.infoByte2 && a.bandType == b.bandType &&
           a.frequencyType == b.frequencyType && a.keypad == b.keypad && a.displayType == b.displayType;
}

} // namespace

const std::array<RadioVariantRow, 3>& RadioVariantTable() {
    static const std::array<RadioVariantRow, 3> table = {{
        {368, 2, 0, 3, 2, 0, 0},
        {369, 2, 0, 4, 0, 0, 0},
        {370, 2, 0, 4, 3, 0, 0},
    }};
    return table;
}

RadioVariantId GetRadioVariantId(const RadioDataImage* image) {
    const RadioVariantRow bytes = ReadVariantBytes(image);
    for (const RadioVariantRow& row : RadioVariantTable())
        if (SameBytes(row, bytes))
            return row.id;
    return kNoRadioVariant;
}

RadioVariantId GetBandVariantId(const RadioDataImage* image) {
    const RadioVariantRow bytes = ReadVariantBytes(image);
    for (const RadioVariantRow& row : RadioVariantTable())
        if (row.bandType == bytes.bandType && row.frequencyType == bytes.frequencyType)
            return row.id;
    return kNoRadioVariant;
}

void SetRadioVariantBytes(RadioDataImage* image, const RadioVariantRow& row) {
    std::uint8_t* b = image->bytes;
    b[kVariantProductTypeOffset] = row.productType;
    b[kVariantInfoByte2Offset] = row.infoByte2;
    b[kVariantBandTypeOffset] = row.bandType;
    b[kVariantFrequencyTypeOffset] = row.frequencyType;
    b[kVariantKeypadOffset] = row.keypad;
    b[kVariantDisplayTypeOffset] = row.displayType;
}

std::string GetDefaultDataFileName(RadioVariantId id, int fallback) {
    for (const DefaultDataFile& row : DefaultDataFileTable())
        if (row.variantId == id)
            return row.fileName;
    return fallback != 0 ? GetFallbackDataFileName() : std::string();
}

std::string GetFallbackDataFileName() {
    return "default_kpr480ua.h730";
}
