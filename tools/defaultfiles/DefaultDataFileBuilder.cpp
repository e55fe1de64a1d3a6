#include "tools/defaultfiles/DefaultDataFileBuilder.h"

#include "channels/ChannelColumnTable.h"
#include "channels/ChannelGridCells.h"
#include "channels/ChannelGridOptionTables.h"
#include "data/DataBlockParser.h"
#include "data/DataTypeRegistry.h"
#include "data/RadioImageHolder.h"
#include "data/RadioInfoFields.h"
#include "data/ScrambledDataFile.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint16_t kProductInfoId = 3;
constexpr std::uint16_t kLastFirmwareInfoId = 2; // ids 0-2
constexpr std::uint32_t kScrambleSeed = 480;
constexpr int kMaxChannels = 1024;

// Showing a channel sets up the emergency systems and repairs the fields of
// the channel that contradict each other. An erased image is full of such
// fields, so the default image takes those repairs now: a new document then
// opens as it was read, not modified by the channel grid's first look at it.
void RepairAsTheChannelGridShowsIt(RadioDataImage* image) {
    const int count = std::min(static_cast<int>(GetRadioInfoMaxCh(image)), kMaxChannels);
    FillChannelGridWidthOptions(image);
    std::unique_ptr<ChannelRowSet> rows = BuildChannelRows(count, image, nullptr, 0);
    SetColumnTablesFromDescs(*rows, ChannelColumnTable());
    for (int row = 0; row < count; ++row)
        for (int column = 0; column < kChannelGridColumns; ++column)
            GetChannelCellText(column, *rows, row);
    UnknownValueCells().clear();
}

} // namespace

void BuildDefaultDataImage(RadioDataImage* image, const RadioVariantRow& variant) {
    ResetRadioImage(image);
    if (image->tagBuffer != nullptr)
        std::memset(image->tagBuffer->bytes, 0xFF, TagDataBuffer::kSize);
    SetRadioVariantBytes(image, variant);
    std::uint8_t* product = GetDataAddr(kProductInfoId, image);
    product[2] = ProductModelCode & 0xFF;
    product[3] = ProductModelCode >> 8;
    RepairAsTheChannelGridShowsIt(image);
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
