/*
 * Turns blocks of the read-back image into the facts the modules are chosen and gated by, and
 * keeps the module number in the PC programming block. Reads go through one helper that answers
 * 0xFF for a byte the image lacks, so the blocks must be read back before ReadModuleRadio gives
 * real values. Nothing is cached: each call looks at the image as it stands.
 */
#include "writer/modules/ModuleRadio.h"

#include "data/radio/ModuleNumberRecord.h"

#include <algorithm>
#include <initializer_list>

namespace zu7 {

namespace {

constexpr std::uint16_t kProductData = 3;
constexpr std::uint16_t kSerialNumber = 4;
constexpr std::uint16_t kRadioInformation = 5;
constexpr std::uint16_t kPcProgramming = 6;

constexpr std::size_t kNameFrom = 16;
constexpr std::size_t kNameLength = 10;
constexpr std::size_t kModuleNumberFrom = 9; // bytes 9-11, low byte first
constexpr std::int64_t kErasedModuleNumber = 0xFFFFFF;

// An absent block or an offset past its end reads like erased memory, so callers need no check of
// their own.
int ByteOf(const CADJFileInfo& image, std::uint16_t id, std::size_t offset) {
    const std::uint8_t* block = image.GetDataAddr(id);
    return block != nullptr && offset < CADJFileInfo::BlockSize(id) ? block[offset] : 0xFF;
}

struct GateRow {
    int band;
    std::initializer_list<int> productTypes;
    std::initializer_list<int> subKinds;
};
// All three values must fit within one row. Product type 4 with sub-kind 8 passes on band 2 but
// not on band 0, and a band read as 0xFF fits no row.
const GateRow kFixedDataGate[] = {
    {0, {1, 2, 3}, {2}},
    {0, {4}, {0, 3}},
    {2, {1, 2, 3}, {2}},
    {2, {4}, {0, 3, 8}},
};

bool Holds(std::initializer_list<int> values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

ModuleRadio ReadModuleRadio(const CADJFileInfo& image) {
    ModuleRadio radio;
    radio.band = ByteOf(image, kRadioInformation, 0);
    radio.productType = ByteOf(image, kRadioInformation, 3);
    radio.subKind = ByteOf(image, kRadioInformation, 4);
    radio.power = ByteOf(image, kRadioInformation, 10);
    radio.productName = FormatProductName(image);
    // Only the low four bits of the year and month bytes count, while the day keeps its whole
    // byte.
    radio.yearDigit = ByteOf(image, kSerialNumber, 2) & 0x0F;
    radio.month = ByteOf(image, kSerialNumber, 3) & 0x0F;
    radio.day = ByteOf(image, kSerialNumber, 4);
    return radio;
}

std::string FormatProductName(const CADJFileInfo& image) {
    std::string name;
    for (std::size_t i = 0; i < kNameLength; ++i) {
        const int c = ByteOf(image, kProductData, kNameFrom + i);
        // The name ends before the first of these bytes, so "AB-12" gives "AB"; a block that is
        // absent gives an empty name.
        if (c == '-' || c == '_' || c == 0xFF || c == 0)
            break;
        name += static_cast<char>(c);
    }
    return name;
}

bool HasProductionDate(const ModuleRadio& radio) {
    return radio.yearDigit != 0 || radio.month != 0 || radio.day != 0;
}

std::uint32_t ProductionDate(const ModuleRadio& radio) {
    // Digit 9 means 2019 and digit 1 means 2021. Digit 8, month 3 and day 15 give 20180315, so
    // dates compare in calendar order as plain numbers.
    const int year = radio.yearDigit <= 1 ? 2020 + radio.yearDigit : 2010 + radio.yearDigit;
    return static_cast<std::uint32_t>(year * 10000 + radio.month * 100 + radio.day);
}

bool BuildFixedDataFileName(const ModuleRadio& radio) {
    return std::any_of(std::begin(kFixedDataGate), std::end(kFixedDataGate), [&](const GateRow& row) {
        return row.band == radio.band && Holds(row.productTypes, radio.productType) &&
               Holds(row.subKinds, radio.subKind);
    });
}

std::int64_t GetModuleNumber(const CADJFileInfo& image) {
    std::int64_t number = 0;
    for (std::size_t i = 0; i < 3; ++i)
        number |= static_cast<std::int64_t>(ByteOf(image, kPcProgramming, kModuleNumberFrom + i)) << (8 * i);
    // An absent block also reads as all ones and so counts as 0. Bytes 2C 01 00 give 300.
    return number == kErasedModuleNumber ? 0 : number;
}

void SetModuleNumber(CADJFileInfo& image, std::int64_t number) {
    std::uint8_t* block = image.GetDataAddr(kPcProgramming);
    // Everything is checked before the first byte is stored, so a refused number cannot leave a
    // half-written one behind.
    if (block == nullptr || number < 0 || ModuleNumberTooLarge(number))
        return;
    for (std::size_t i = 0; i < 3; ++i)
        block[kModuleNumberFrom + i] = static_cast<std::uint8_t>((number >> (8 * i)) & 0xFF);
}

} // namespace zu7
