/*
 * Finds the alignment file name for a radio by searching a fixed table from the top for a row that
 * fits four keys. GetRadioAlignmentTemplateFileName only reads those keys from the image and hands
 * them on. Product type 0 splits its selector range between two files, while product type 2 has
 * one file for the whole of it.
 */
#include "data/alignment/AlignmentTemplates.h"

#include "data/fields/settings/RadioInfoFields.h"

#include <array>

namespace {

struct AlignmentTemplateRow {
    std::uint32_t productType;
    std::uint32_t bandType;
    std::uint32_t frequencyType;
    std::uint32_t selectorMin; // inclusive
    std::uint32_t selectorMax; // exclusive
    const char* fileName;
};

// Selector ranges 0-44, 45-255 and 0-255 with both ends included, kept as
// minimum and exclusive maximum: a selector of 44 takes the "m" file, 45 the
// "h" file.
constexpr std::array<AlignmentTemplateRow, 17> kAlignmentTemplateTable{{
    {0, 3, 2, 45, 256, "mvch.v482"},
    {0, 2, 2, 45, 256, "mvch.v482"},
    {0, 1, 2, 45, 256, "mvch.v482"},
    {0, 3, 2, 0, 45, "mvcm.v482"},
    {0, 2, 2, 0, 45, "mvcm.v482"},
    {0, 1, 2, 0, 45, "mvcm.v482"},
    {0, 4, 0, 45, 256, "muah.v482"},
    {0, 4, 0, 0, 45, "muam.v482"},
    {0, 4, 3, 45, 256, "mudh.v482"},
    {0, 4, 3, 0, 45, "mudm.v482"},
    {2, 3, 2, 0, 256, "hvc.v482"},
    {2, 2, 2, 0, 256, "hvc.v482"},
    {2, 1, 2, 0, 256, "hvc.v482"},
    {2, 4, 0, 0, 256, "hua.v482"},
    {2, 4, 3, 0, 256, "hud.v482"},
    {2, 4, 8, 0, 256, "hui.v482"},
    {2, 4, 10, 0, 256, "huk.v482"},
}};

} // namespace

std::string GetAlignmentTemplateFileName(std::uint32_t productType, std::uint32_t bandType,
                                         std::uint32_t frequencyType, std::uint32_t selector) {
    for (const AlignmentTemplateRow& row : kAlignmentTemplateTable) {
        // For keys 0, 4, 0 and selector 44 the row from 45 fails and the next one, 0 to 45, gives
        // muam.v482.
        if (row.productType == productType && row.bandType == bandType &&
            row.frequencyType == frequencyType && row.selectorMin <= selector && selector < row.selectorMax)
            return row.fileName;
    }
    // A selector of 256 or more fits no row, so the caller must expect an empty name.
    return {};
}

std::string GetRadioAlignmentTemplateFileName(const RadioDataImage* image) {
    return GetAlignmentTemplateFileName(GetRadioInfoProductType(image), GetRadioInfoBandType(image),
                                        GetRadioInfoFrequencyType(image), GetRadioInfoTxPowerType(image));
}
