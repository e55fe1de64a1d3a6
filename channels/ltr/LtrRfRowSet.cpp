/*
 * Reads and writes the cells of the LTR RF grid as text over the radio image. Reading turns a
 * stored value into a key and the key into a label of the column's option table; frequencies are
 * formatted directly. Storing goes the other way, and a text that was taken is followed by a
 * repair of the channel record. Channels count from 0 here and are shown from 1. The number of
 * rows is fixed at construction, so a changed channel limit needs a new row set.
 */
#include "channels/ltr/LtrRfRowSet.h"

#include "channels/ltr/LtrGridTable.h"
#include "channels/ltr/LtrGroupRowSet.h"
#include "channels/rows/ChannelGridRepairs.h"
#include "data/channels/AllocationBits.h"
#include "data/channels/NarrowbandRule.h"
#include "data/fields/settings/FlashAreaFields.h"
#include "data/groups/LtrZoneLists.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneSelectionRules.h"
#include "data/types/HeldReads.h"
#include "platform/sys/core/TextUtil.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr int kMaxRows = 1024;
constexpr int kChecked = 1;

const OptionItem* ColumnTable(int column) {
    return LtrRfGridTable().Column(column).options;
}

} // namespace

LtrRfRowSet::LtrRfRowSet(RadioDataImage* image, void* owner) : m_image(image) {
    const int count = RowCountOf(image);
    for (int channel = 0; channel < count; ++channel)
        m_rows.push_back(std::make_unique<ChannelDATA>(image, channel, owner));
}

int LtrRfRowSet::RowCountOf(const RadioDataImage* image) {
    return std::min(LtrRfChannelLimit(image), kMaxRows);
}

bool LtrRfRowSet::IsFrequencyCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == ',';
}

// The character test comes first, so signs, exponents and blanks are refused before any parsing.
// The whole text must then be used up: "450,5" becomes "450.5" and gives 450.5, while "1.2.3" and
// a lone "," are refused.
bool LtrRfRowSet::ParseFrequency(const std::string& text, double* mhz) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsFrequencyCharacter))
        return false;
    std::string number = text;
    std::replace(number.begin(), number.end(), ',', '.');
    if (std::count(number.begin(), number.end(), '.') > 1 || number == ".")
        return false;
    // Not strtod: the program's locale may take "," and refuse ".".
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, *mhz, std::chars_format::fixed);
    return error == std::errc() && stop == end;
}

bool LtrRfRowSet::IsPresent(int channel) const {
    return !IsChannelSlotUnused(m_image, static_cast<std::uint32_t>(channel));
}

bool LtrRfRowSet::IsHeld(int channel) const {
    return HoldsChannelRecord(m_image, channel);
}

bool LtrRfRowSet::IsInUseHeld(int channel) const {
    return IsHeld(channel) && HoldsChAllocBit(m_image, channel);
}

std::uint32_t LtrRfRowSet::CellKey(int channel, int column) {
    ChannelDATA& data = Row(channel);
    switch (column) {
    case kWidth:
        return data.GetBandwidth();
    case kSql:
        return data.GetSql();
    case 9:
        // Any non-zero value counts as 1, the key the column's list uses for the shift being on;
        // StoreField writes back just 0 or 1.
        return data.GetClockShiftRx() != 0 ? 1 : 0;
    case 10:
        return data.GetClockShiftTx() != 0 ? 1 : 0;
    case 11:
        return data.GetHpfRx();
    case 12:
        return data.GetHpfTx();
    case 13:
        return data.GetSplRx();
    case 14:
        return data.GetSplTx();
    default:
        return 0;
    }
}

// Number and frequency cells and blank ones leave unknown untouched, so the caller must give it a
// value first. Columns without a field take key 0 from CellKey.
std::string LtrRfRowSet::CellText(int channel, int column, bool* unknown) {
    if (column != kNumber && !IsHeld(channel))
        return {};
    switch (column) {
    case kNumber:
        return std::to_string(channel + 1);
    case kRxFrequency:
        return FormatString("%.5f", Row(channel).GetRxFrequency());
    case kTxFrequency:
        return FormatString("%.5f", Row(channel).GetTxFrequency());
    default:
        return LabelOfKey(ColumnTable(column), static_cast<int>(CellKey(channel, column)), unknown);
    }
}

bool LtrRfRowSet::StoreCellText(int channel, int column, const std::string& text) {
    if (!StoreField(channel, column, text))
        return false;
    RepairChannelRecord(m_image, channel);
    return true;
}

bool LtrRfRowSet::StoreField(int channel, int column, const std::string& text) {
    ChannelDATA& data = Row(channel);
    // A label the table lacks turns into the first row's key, not into a refusal, so foreign text
    // needs IsValidCellText beforehand. The frequency columns ignore the key.
    const auto key = static_cast<std::uint32_t>(KeyOfLabel(ColumnTable(column), text));
    double mhz = 0;
    switch (column) {
    case kWidth:
        SetChannelBandwidth(m_image, channel, key);
        return true;
    case kRxFrequency:
        if (!ParseFrequency(text, &mhz))
            return false;
        data.SetRxFrequency(mhz);
        return true;
    case kTxFrequency:
        if (!ParseFrequency(text, &mhz))
            return false;
        data.SetTxFrequency(mhz, 1, 1);
        return true;
    case kSql:
        data.SetSql(key);
        return true;
    case 9:
        data.SetClockShiftRx(key == kChecked ? 1 : 0);
        return true;
    case 10:
        data.SetClockShiftTx(key == kChecked ? 1 : 0);
        return true;
    case 11:
        data.SetHpfRx(key);
        return true;
    case 12:
        data.SetHpfTx(key);
        return true;
    case 13:
        data.SetSplRx(key);
        return true;
    case 14:
        data.SetSplTx(key);
        return true;
    default:
        return false;
    }
}

// Frequency texts pass here whatever they hold; StoreField refuses a bad one when it parses it.
bool LtrRfRowSet::IsValidCellText(int, int column, const std::string& text) const {
    if (column == kNumber || column == kRxFrequency || column == kTxFrequency)
        return true;
    const OptionItem* table = ColumnTable(column);
    return table && FindOptionRowByLabel(table, text) >= 0;
}

void LtrRfRowSet::NextOption(int channel, int column, const std::string& current) {
    const OptionItem* table = ColumnTable(column);
    if (!table || table[0].key == kOptionEnd)
        return;
    const int found = FindOptionRowByLabel(table, current);
    int next = found < 0 ? 0 : found + 1;
    // In a list of three rows, the label in row 2 leads to row 3, the end row, and so back to row
    // 0.
    if (table[next].key == kOptionEnd)
        next = 0;
    StoreCellText(channel, column, table[next].label);
}

bool LtrRfRowSet::ToggleInUse(int channel) {
    ChannelDATA& data = Row(channel);
    const bool inUse = data.IsInUse() != 0;
    if (channel == 0 && inUse)
        return false;
    // Only leaving use touches the groups: a channel switched off and on again is in use but not
    // back in the groups it was taken from.
    data.SetInUse(inUse ? 0 : 1);
    if (inUse)
        RemoveChannelFromZones(channel, m_image);
    return true;
}
