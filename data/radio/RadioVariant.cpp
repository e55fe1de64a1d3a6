/*
 * Identifies a radio variant by comparing six information bytes of the image with a small fixed
 * table. GetRadioVariantId needs all six to agree, GetBandVariantId only the band and frequency
 * types. SetRadioVariantBytes writes a row's bytes back, and a variant id selects the name of a
 * default data file.
 */
#include "data/radio/RadioVariant.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "share/tables/StaticTables.h"

namespace {

// Narrows the getter's 32-bit result to the byte width of the table, so that rows compare
// directly.
std::uint8_t ByteOf(std::uint32_t (*get)(const RadioDataImage*), const RadioDataImage* image) {
    return static_cast<std::uint8_t>(get(image));
}

// The id is left out on purpose: a row read from an image carries kNoRadioVariant there.
bool SameBytes(const RadioVariantRow& a, const RadioVariantRow& b) {
    return a.productType == b.productType && a.infoByte2 == b.infoByte2 && a.bandType == b.bandType &&
           a.frequencyType == b.frequencyType && a.keypad == b.keypad && a.displayType == b.displayType;
}

} // namespace

const std::array<RadioVariantRow, 3>& RadioVariantTable() {
    // After the id come product type, information byte 2, band type, frequency type, keypad and
    // display type, in the order ReadRadioVariantBytes fills them.
    static const std::array<RadioVariantRow, 3> table = {{
        {368, 2, 0, 3, 2, 0, 0},
        {369, 2, 0, 4, 0, 0, 0},
        {370, 2, 0, 4, 3, 0, 0},
    }};
    return table;
}

RadioVariantRow ReadRadioVariantBytes(const RadioDataImage* image) {
    return RadioVariantRow{kNoRadioVariant,
                           ByteOf(GetRadioInfoProductType, image),
                           ByteOf(GetRadioInfoByte2, image),
                           ByteOf(GetRadioInfoBandType, image),
                           ByteOf(GetRadioInfoFrequencyType, image),
                           ByteOf(GetRadioInfoKeypad, image),
                           ByteOf(GetRadioInfoDisplayType, image)};
}

int GetFreqBandKey(const RadioDataImage* image) {
    const RadioVariantRow bytes = ReadRadioVariantBytes(image);
    // Band type 3 with frequency type 2 gives 3 * 256 + 2 = 770.
    return bytes.bandType * 256 + bytes.frequencyType;
}

RadioVariantId GetRadioVariantId(const RadioDataImage* image) {
    const RadioVariantRow bytes = ReadRadioVariantBytes(image);
    for (const RadioVariantRow& row : RadioVariantTable())
        if (SameBytes(row, bytes))
            return row.id;
    return kNoRadioVariant;
}

RadioVariantId GetBandVariantId(const RadioDataImage* image) {
    const RadioVariantRow bytes = ReadRadioVariantBytes(image);
    // The band and frequency pairs in the table are all different, so at most one row matches; a
    // new row that repeats a pair would lose to the earlier one.
    for (const RadioVariantRow& row : RadioVariantTable())
        if (row.bandType == bytes.bandType && row.frequencyType == bytes.frequencyType)
            return row.id;
    return kNoRadioVariant;
}

void SetRadioVariantBytes(RadioDataImage* image, const RadioVariantRow& row) {
    // The row's id is not stored; it is found again from these six bytes.
    WriteStoredField(kField_RadioInfoProductType, image->bytes, row.productType);
    WriteStoredField(kField_RadioInfoByte2, image->bytes, row.infoByte2);
    WriteStoredField(kField_RadioInfoBandType, image->bytes, row.bandType);
    WriteStoredField(kField_RadioInfoFrequencyType, image->bytes, row.frequencyType);
    WriteStoredField(kField_RadioInfoKeypad, image->bytes, row.keypad);
    WriteStoredField(kField_RadioInfoDisplayType, image->bytes, row.displayType);
}

std::string GetDefaultDataFileName(RadioVariantId id, int fallback) {
    for (const DefaultDataFile& row : DefaultDataFileTable())
        if (row.variantId == id)
            return row.fileName;
    // Reached when no row has the id; with a fallback of 0 the caller gets an empty name.
    return fallback != 0 ? GetFallbackDataFileName() : std::string();
}

std::string GetFallbackDataFileName() {
    return "default_kpr480ua.h730";
}
