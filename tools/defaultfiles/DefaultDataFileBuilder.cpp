#include "tools/defaultfiles/DefaultDataFileBuilder.h"

#include "data/DataBlockParser.h"
#include "data/DataTypeRegistry.h"
#include "data/RadioImageHolder.h"
#include "data/ScrambledDataFile.h"

#include <cstring>

namespace {

constexpr std::uint16_t kProductInfoId = 3;
constexpr std::uint16_t kLastFirmwareInfoId = 2; // ids 0-2
constexpr std::uint32_t kScrambleSeed = 480;

} // namespace

void BuildDefaultDataImage(RadioDataImage* image, const RadioVariantRow& variant) {
    ResetRadioImage(image);
    if (image->tagBuffer != nullptr)
        std::memset(image->tagBuffer->bytes, 0xFF, TagDataBuffer::kSize);
    SetRadioVariantBytes(image, variant);
    std::uint8_t* product = GetDataAddr(kProductInfoId, image);
    product[2] = ProductModelCode & 0xFF;
    product[3] = ProductModelCode >> 8;
}

void SelectDefaultDataTypes() {
    ClearDataTypeSelection();
    for (const DataTypeRow& row : g_DataTypeList) {
        const auto id = static_cast<std::uint16_t>(row.record.id);
        if (row.record.enabled != 0 && id > kLastFirmwareInfoId)
            SetDataTypeSelected(id, 1);
    }
}

std::string DefaultDataFileText(const RadioVariantRow& variant) {
    RadioImageHolder holder;
    BuildDefaultDataImage(holder.Image(), variant);
    SelectDefaultDataTypes();
    std::string text;
    LineScrambler scrambler(kScrambleSeed + variant.id);
    WriteScrambledDataBlocks(text, holder.Image(), 0, scrambler);
    return text;
}
