#include "tools/defaultfiles/DefaultDataFileBuilder.h"

#include "channels/rows/ChannelGridRepairs.h"
#include "data/channels/ChannelRecord.h"
#include "data/channels/NarrowbandRule.h"
#include "data/fields/DirectField.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/EmergencyFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/files/DataBlockParser.h"
#include "data/files/ScrambledDataFile.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneQueries.h"
#include "data/image/RadioImageHolder.h"
#include "data/radio/RadioBand.h"
#include "data/types/DataTypeRegistry.h"
#include "tools/defaultfiles/FactoryValues.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint16_t kProductInfoId = 3;
constexpr std::uint16_t kLastFirmwareInfoId = 2; // ids 0-2
constexpr std::uint16_t kPasswordId = 24;
constexpr std::size_t kPasswordBlockSize = 32;
constexpr std::uint32_t kScrambleSeed = 480;
constexpr std::uint8_t kProductLetterN = 1;
constexpr std::uint32_t kChannels = 1024;
constexpr int kGroups = 32;
constexpr std::uint8_t kHomeMarket = 0;
// A zone's channel count and the number of its name's custom tag.
constexpr DirectField kZoneChannelCount = Word(25, 122052).Rows(16, 32);

// The band each variant's radios leave the factory with, in 0.1 MHz.
struct VariantBand {
    RadioVariantId id;
    std::uint16_t lowerEdge;
    std::uint16_t upperEdge;
};
constexpr VariantBand kVariantBands[] = {
    {368, 1360, 1740}, // VHF(D0): 136-174 MHz
    {369, 4000, 4700}, // UHF-A(G6): 400-470 MHz
    {370, 4500, 5120}, // UHF-D(G7): 450-512 MHz
};

void PutLe16(std::uint8_t* at, std::uint16_t value) {
    at[0] = static_cast<std::uint8_t>(value & 0xFF);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

void SetProductInformation(RadioDataImage* image) {
    std::uint8_t* product = GetDataAddr(kProductInfoId, image);
    product[0] = 0; // a KPR-480, not one of the products 2 and 3
    product[1] = kProductLetterN;
    PutLe16(product + 2, ProductModelCode);
    PutLe16(product + 4, 0);
}

// Model, band and size of the radio; a home-market radio keeps its band limits.
void SetRadioInformation(RadioDataImage* image, const RadioVariantRow& variant, const VariantBand& band) {
    SetRadioVariantBytes(image, variant);
    SetRadioInfoMaxGroup(image, kGroups);
    SetRadioInfoMaxGroupCopy(image, kGroups);
    SetRadioInfoMaxCh(image, kChannels);
    SetRadioInfoMinFrequency(image, band.lowerEdge);
    SetRadioInfoMaxFrequency(image, band.upperEdge);
    SetDestinationCode(image, kHomeMarket);
}

// Every channel holds the factory values and is narrow, receiving and
// transmitting on the band's lower edge, its INT AF shift as that frequency
// asks.
void SetChannels(RadioDataImage* image, const VariantBand& band) {
    ApplyFactoryValues(ChannelFactoryValues(), image);
    const std::uint32_t hz = band.lowerEdge * 100000u;
    for (std::uint32_t n = 0; n < kChannels; ++n) {
        SetChannelBandwidth(image, static_cast<int>(n), kBandwidthNarrow);
        for (const DirectField* field : {&kField_ChannelRxFrequency, &kField_ChannelTxFrequency})
            WriteStoredField(*field, image->bytes, hz, n);
        UpdateChannelIntAfShift(image, static_cast<int>(n), hz);
    }
}

// Group 01 is a conventional group that holds every channel in channel order
// (a channel the user switches on is in a group at once); its name, custom
// tag 0 as every group's own, is still empty.
void SetFirstGroup(RadioDataImage* image) {
    SetZoneAllocation(image, 0, 0);
    SetZoneStatus(image, 0, kZoneKindConventional);
    WriteStoredField(kZoneChannelCount, image->bytes, kChannels, 0);
    for (int n = 0; n < kChannelListLength; ++n)
        SetChListEntry(image, n, static_cast<std::uint32_t>(n));
}

// No password: an erased block reads as "password set" with digits no one
// can type, which would lock a radio this file is written into.
void ClearPasswords(RadioDataImage* image) {
    std::uint8_t* block = GetDataAddr(kPasswordId, image);
    std::memset(block, 0, kPasswordBlockSize);
    SetPasswordByte0Bit0(image, 0);
    SetPasswordProgrammingPassword(image, 0);
}

} // namespace

void BuildDefaultDataImage(RadioDataImage* image, const RadioVariantRow& variant) {
    ResetRadioImage(image);
    if (image->tagBuffer != nullptr)
        std::memset(image->tagBuffer->bytes, 0xFF, TagDataBuffer::kSize);
    const VariantBand& band = *std::find_if(std::begin(kVariantBands), std::end(kVariantBands),
                                            [&](const VariantBand& row) { return row.id == variant.id; });
    SetProductInformation(image);
    SetRadioInformation(image, variant, band);
    SetChannels(image, band);
    ApplyFactoryValues(SettingFactoryValues(), image);
    SetFirstGroup(image);
    ClearPasswords(image);
    // A new document then opens as it was read: putting its channels right
    // as it is taken changes nothing.
    RepairChannels(image);
}

void SelectDefaultDataTypes(RadioDataImage* image) {
    image->selected = DataTypeSet{};
    for (const DataTypeRow& row : g_DataTypeList) {
        const auto id = static_cast<std::uint16_t>(row.record.id);
        if (row.record.enabled != 0 && id > kLastFirmwareInfoId)
            image->selected.Add(id);
    }
}

std::string DefaultDataFileText(const RadioVariantRow& variant) {
    RadioImageHolder holder;
    BuildDefaultDataImage(holder.Image(), variant);
    SelectDefaultDataTypes(holder.Image());
    std::string text;
    LineScrambler scrambler(kScrambleSeed + variant.id);
    WriteScrambledDataBlocks(text, holder.Image(), 0, scrambler);
    return text;
}
