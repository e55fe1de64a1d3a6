#include "channels/rows/ChannelGridCells.h"

#include "channels/cells/ChannelCellColumns.h"
#include "channels/cells/ChannelCellFormats.h"
#include "channels/cells/ChannelCellOptions.h"
#include "channels/options/ChannelRadioOptionTables.h"
#include "channels/rows/ChannelGridRepairs.h"
#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelParts.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneChannelList.h"
#include "data/image/EditReads.h"
#include "data/image/ShowingData.h"
#include "data/types/DataTypeRegistry.h"
#include "data/types/HeldReads.h"

#include <algorithm>
#include <iterator>
#include <regex>

namespace {

constexpr std::uint32_t kToneStart = 670; // 67.0 Hz
constexpr std::uint32_t kDcsStart = 19;   // 023 octal

bool IsColumn(int column) {
    return column >= 0 && column < kChannelGridColumns;
}

bool IsDigitalOnlyColumn(int column) {
    return (column >= 8 && column <= 16) || column == 27 || column == 37 || column == 39 || column == 60;
}

bool IsAnalogOnlyColumn(int column) {
    return (column >= 17 && column <= 22) || column == 42 || (column >= 52 && column <= 59);
}

// Columns that take a pasted label of their own table (any text where they
// have none).
constexpr int kFreeColumns[] = {0,  1,  2,  4,  5,  8,  10, 11, 12, 13, 14, 15,
                                16, 19, 25, 32, 33, 35, 51, 52, 53, 54, 59, 60};

bool IsFreeColumn(int column) {
    return std::find(std::begin(kFreeColumns), std::end(kFreeColumns), column) != std::end(kFreeColumns);
}

bool IsLabelOf(const OptionItem* table, const std::string& text) {
    return FindOptionRowByLabel(table, text) >= 0;
}

// A label of the sub-audio table, or a tone or DCS code after its prefix as
// the cells show them (a comma for the decimal point allowed).
bool IsSubAudioText(const std::string& text) {
    const int row = FindSubAudioRow(text);
    if (row < 0)
        return false;
    if (FindOptionRowByLabel(SubAudioTypeOptions().data(), text) >= 0)
        return true;
    const std::string code = text.substr(2);
    const int type = SubAudioTypeOptions()[static_cast<std::size_t>(row)].key;
    static const std::regex tone("[0-9]{1,3}([.,][0-9]*)?");
    static const std::regex dcs("[0-7]{1,3}[NIB]?");
    return std::regex_match(code, type == 1 ? tone : dcs);
}

bool IsFrequencyText(ChannelRowSet& set, int row, const std::string& text) {
    double mhz = 0.0;
    return ParseChannelFrequency(set.Row(row), text, &mhz);
}

// Switches the channel in or out of use; channel 1 always stays in use. A
// channel taken out of use leaves every zone; one taken into use gets its own
// entry of the zones' channel list. The zones' lists are read before the
// switch changes: a list the data lack decides the step, which is refused.
void CycleInUse(ChannelRowSet& set, int row) {
    ChannelDATA& data = set.Row(row);
    const bool inUse = data.IsInUse() != 0;
    if (inUse && row == 0)
        return;
    if (inUse)
        RemoveChannelFromZones(row, set.image);
    else
        SetChListEntry(set.image, row, static_cast<std::uint32_t>(row));
    data.SetInUse(inUse ? 0 : 1);
}

// The sub-audio types in turn, each with its first code.
void CycleSubAudio(ChannelRowSet& set, int row, int column, const std::string& text) {
    const OptionItem* table = SubAudioTypeOptions().data();
    const int next = (FindSubAudioRow(text) + 1) % OptionRowCount(table);
    const auto type = static_cast<std::uint32_t>(table[next].key);
    const std::uint32_t code = type == 1 ? kToneStart : type == 2 ? kDcsStart : 0;
    if (column == ChannelColumn::kSubAudioDec)
        set.Row(row).SetSubAudioDec(code, type);
    else
        set.Row(row).SetSubAudioEnc(type, code);
}

void CycleThroughTable(ChannelRowSet& set, int row, int column, const std::string& text) {
    const OptionItem* table = set.columnTables[static_cast<std::size_t>(column)];
    if (table == nullptr || OptionRowCount(table) == 0)
        return;
    const int next = (FindOptionRowByLabel(table, text) + 1) % OptionRowCount(table);
    SetChannelCellFromText(column, set, row, table[next].label);
}

} // namespace

bool IsChannelCellHeld(const ChannelRowSet& set, int row, int column) {
    const RadioDataImage* image = set.image;
    if (!HoldsChannelRecord(image, row))
        return false;
    switch (column) {
    case ChannelColumn::kChNo:
        return HoldsChAllocBit(image, row);
    case ChannelColumn::kP2:
        return HoldsFieldRow(image, kField_Pri2Channel, 0);
    case ChannelColumn::kTag:
        return HoldsChannelTag(image, row);
    case ChannelColumn::kScanAllocation:
        return HoldsScanAllocBit(image, row);
    default:
        return true;
    }
}

std::string GetChannelCellText(int column, ChannelRowSet& set, int row) {
    if (!IsColumn(column))
        return {};
    // The text a cell shows; what it reads to show it is no edit's.
    const ShowingData showing;
    const ChannelCell cell{set, row, column};
    if (column != ChannelColumn::kChNo && !IsChannelCellHeld(set, row, column))
        return cell.Lock();
    return ComputeColumnText(cell);
}

void ReadCellSources(int column, ChannelRowSet& set, int row) {
    if (!IsColumn(column))
        return;
    if (IsChannelCellHeld(set, row, column)) {
        static_cast<void>(ComputeColumnText(ChannelCell{set, row, column}));
        return;
    }
    // A cell the data do not hold shows its lock, and working out its text
    // would repair the blank; what it lacks is read all the same.
    const RadioDataImage* image = set.image;
    static_cast<void>(GetChannelRecord(image, row));
    switch (column) {
    case ChannelColumn::kChNo:
        static_cast<void>(GetChAllocBit(image, row));
        break;
    case ChannelColumn::kP2:
        static_cast<void>(GetPri2Channel(image));
        break;
    case ChannelColumn::kTag:
        EditReads::NoteBlock(image, ChannelTagBlock(image, row));
        break;
    case ChannelColumn::kScanAllocation:
        static_cast<void>(GetScanAllocBit(image, row));
        break;
    default:
        break;
    }
}

bool SetChannelCellFromText(int column, ChannelRowSet& set, int row, const std::string& text) {
    if (column < 1 || column > ChannelColumn::kLast)
        return false;
    const bool frequency = column == ChannelColumn::kRxFrequency ||
                           (column == ChannelColumn::kTxFrequency && text != TxInhibitFrequencyText);
    if (frequency && !IsFrequencyText(set, row, text))
        return false;
    StoreColumnText(ChannelCell{set, row, column}, text);
    RepairChannelRecord(set.image, row);
    return true;
}

void CycleChannelCell(int row, int column, ChannelRowSet& set, const std::string& currentText) {
    if (!IsChannelCellHeld(set, row, column))
        return;
    switch (column) {
    case ChannelColumn::kChNo:
        CycleInUse(set, row);
        return;
    case ChannelColumn::kTxFrequency:
        set.Row(row).SetTxInhibit(set.Row(row).GetTxInhibit() != 0 ? 0 : 1);
        break;
    case ChannelColumn::kSubAudioDec:
    case ChannelColumn::kSubAudioEnc:
        CycleSubAudio(set, row, column, currentText);
        break;
    default:
        // Through SetChannelCellFromText, which puts the record right.
        if (IsColumn(column))
            CycleThroughTable(set, row, column, currentText);
        return;
    }
    RepairChannelRecord(set.image, row);
}

bool IsChannelCellTextAcceptable(ChannelRowSet& set, int column, int row, const std::string& text) {
    const OptionItem* table = IsColumn(column) ? set.columnTables[static_cast<std::size_t>(column)] : nullptr;
    // Nothing to paste (a locked or hidden source cell) or a text that names
    // no value of the column: the cell keeps what it holds.
    if (text.empty())
        return false;
    if (IsFreeColumn(column))
        return table == nullptr || IsLabelOf(table, text);
    switch (column) {
    case ChannelColumn::kRxFrequency:
        return IsFrequencyText(set, row, text);
    case ChannelColumn::kTxFrequency:
        return text == TxInhibitFrequencyText || IsFrequencyText(set, row, text);
    case ChannelColumn::kSubAudioDec:
    case ChannelColumn::kSubAudioEnc:
        return IsSubAudioText(text);
    case ChannelColumn::kSignalingType:
        return IsLabelOf(BuildSignalingTypeOptions(set, row).data(), text);
    case ChannelColumn::kSignalingNo:
        return IsLabelOf(BuildSignalingNoOptions(set, row).data(), text);
    case ChannelColumn::kPrxs:
        return IsLabelOf(BuildPrxsOptions(set, row).data(), text);
    case ChannelColumn::kAutoSearch:
        return IsLabelOf(BuildAutoSearchOptions(set, row).data(), text);
    default:
        return table != nullptr && IsLabelOf(table, text);
    }
}

std::string GetChannelCellLabel(int column, const ChannelRowSet& set, int row, const OptionItem* table,
                                int key) {
    if (GetOptionLabelOrEmpty(table, key).empty())
        UnknownValueCells().push_back({set.marks->GridRow(row), column});
    return GetOptionLabel(table, key);
}

int GetPopupListKind(int column) {
    switch (column) {
    case ChannelColumn::kContactNo:
        return 4;
    case ChannelColumn::kScanGroup:
        return 0;
    case ChannelColumn::kEmergencySystem:
        return 5;
    case ChannelColumn::kPrivacy:
        return 2;
    default:
        return 1;
    }
}

int DigitalColumnApplies(const ChannelRowSet& set, int row, int column) {
    return IsDigitalOnlyColumn(column) && set.Row(row).GetDigitalFlag() != 0 ? 0 : 1;
}

int AnalogColumnApplies(const ChannelRowSet& set, int row, int column) {
    return IsAnalogOnlyColumn(column) && set.Row(row).GetDigitalFlag() == 0 ? 0 : 1;
}

int IsChannelDuplex(const ChannelRowSet& set, int row) {
    const ChannelDATA& data = set.Row(row);
    return data.GetRxFrequency() != data.GetTxFrequency() ? -1 : 0;
}
