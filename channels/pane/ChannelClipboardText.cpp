#include "channels/pane/ChannelClipboardText.h"

#include "channels/ChannelAniTotOptionTables.h"
#include "channels/ChannelColumnTable.h"
#include "channels/ChannelGridCells.h"
#include "channels/CheckOptionTables.h"
#include "channels/pane/ChannelPaneColumns.h"
#include "data/ChannelRecordFields.h"
#include "data/RadioDataImage.h"
#include "share/TextHelpers.h"
#include "ui/CVSFlexGrid.h"

namespace {

constexpr int kColumnHiddenProperty = 172;
constexpr std::uint32_t kSdl1200Signaling = 4;
constexpr std::uint32_t kSdl1200AniType = 2;
constexpr std::uint32_t kLastAniType = 3;

const GridColumnDesc& ColumnDesc(int column) {
    return ChannelColumnTable()[static_cast<std::size_t>(column)];
}

// Check cells copy through the mark table that matches their table by row.
const OptionItem* MarkTable(int column) {
    const OptionItem* own = ColumnDesc(column).options;
    return own == CheckOptions().data() ? CheckMarkOptions().data() : CheckMarkOptionsInverted().data();
}

std::string Label(const OptionItem* table, std::uint32_t key) {
    return GetOptionLabel(table, static_cast<int>(key));
}

// The key of the field's label, or -1 when the line has no such field or
// the label is not in the table.
int KeyOfField(const OptionItem* table, const std::vector<std::string>& fields, std::size_t i) {
    return i < fields.size() ? FindOptionKeyByLabel(table, fields[i]) : -1;
}

} // namespace

ChannelClipboardText::ChannelClipboardText(CVSFlexGrid* grid, ChannelRowSet& rows)
    : m_grid(grid), m_rows(rows), m_keys(grid) {}

bool ChannelClipboardText::CellApplies(int channel, int column) const {
    return DigitalColumnApplies(m_rows, channel, column) != 0 &&
           AnalogColumnApplies(m_rows, channel, column) != 0;
}

bool ChannelClipboardText::IsHidden(int column) const {
    return m_grid->GetProperty(kColumnHiddenProperty, {GridVariant(static_cast<long>(column))}).ToBool();
}

std::string ChannelClipboardText::CellText(int channel, int column) const {
    const std::string text = m_grid->GetTextMatrix(channel + m_grid->GetFixedRows(), column);
    if (ColumnDesc(column).editKind != kEditCheck)
        return text;
    const int row = FindOptionRowByLabel(ColumnDesc(column).options, text);
    return row < 0 ? std::string() : MarkTable(column)[row].label;
}

std::string ChannelClipboardText::AniFields(int channel) const {
    const RadioDataImage* image = m_rows.image;
    return Label(AniTypeOptions().data(), GetChannelAniType(image, channel)) + "\t" +
           Label(Sdl1200AniOptions().data(), GetChannelSdl1200Ani(image, channel)) + "\t" +
           Label(EnableDisableOptions().data(), GetChannelAniMonitor(image, channel));
}

std::string ChannelClipboardText::TotFields(int channel) const {
    const RadioDataImage* image = m_rows.image;
    return Label(TimeOutTimerOptions().data(), GetChannelTot(image, channel)) + "\t" +
           Label(PenaltyTimerOptions().data(), GetChannelPenaltyTimer(image, channel)) + "\t" +
           Label(ReleaseTimerOptions().data(), GetChannelReleaseTimer(image, channel));
}

std::string ChannelClipboardText::RowLine(int channel) const {
    std::string line;
    for (int column = 0; column < kChannelGridColumns; ++column) {
        if (IsHidden(column))
            continue;
        const bool threeFields = column == PaneColumn::kAni || column == PaneColumn::kTot;
        if (!CellApplies(channel, column))
            line += threeFields ? "\t\t" : "";
        else if (column == PaneColumn::kChNo)
            line += m_rows.Row(channel).IsInUse() ? "1" : "0";
        else if (column == PaneColumn::kAni)
            line += AniFields(channel);
        else if (column == PaneColumn::kTot)
            line += TotFields(channel);
        else
            line += CellText(channel, column);
        if (column != PaneColumn::kLast)
            line += '\t';
    }
    return line;
}

bool ChannelClipboardText::CheckLabelOfMark(int column, const std::string& mark, std::string* label) {
    const int row = FindOptionRowByLabel(MarkTable(column), mark);
    const OptionItem* own = ColumnDesc(column).options;
    if (row < 0 || !own)
        return false;
    *label = own[row].label;
    return true;
}

bool ChannelClipboardText::FitTypedText(int column, std::string* text) {
    if (column == PaneColumn::kTag) {
        // As typed: every character through the tag rule, no more than the editor holds.
        std::string tag;
        for (char ch : *text) {
            if (static_cast<int>(tag.size()) >= ColumnDesc(column).maxLength)
                break;
            if (const short key = m_keys.Filter(column, static_cast<unsigned char>(ch)))
                tag += static_cast<char>(key);
        }
        *text = tag;
        return true;
    }
    if (column != PaneColumn::kRxFrequency && column != PaneColumn::kTxFrequency)
        return true;
    if (column == PaneColumn::kTxFrequency && *text == kTxOffText)
        return true;
    for (char ch : *text)
        if (m_keys.Filter(column, static_cast<unsigned char>(ch)) == 0)
            return false;
    return true;
}

bool ChannelClipboardText::CheckField(int channel, int column, std::string* field) {
    const GridColumnDesc& desc = ColumnDesc(column);
    if (desc.editKind == kEditCheck)
        return CheckLabelOfMark(column, *field, field);
    if (desc.editKind == kEditText)
        return FitTypedText(column, field);
    if (desc.options)
        return IsChannelCellTextAcceptable(m_rows, column, channel, *field);
    return true;
}

void ChannelClipboardText::PasteAni(int channel, const std::vector<std::string>& fields, std::size_t first) {
    RadioDataImage* image = m_rows.image;
    if (const int type = KeyOfField(AniTypeOptions().data(), fields, first); type >= 0)
        PasteAniType(image, channel, static_cast<std::uint32_t>(type));
    if (const int call = KeyOfField(Sdl1200AniOptions().data(), fields, first + 1); call >= 0)
        SetChannelSdl1200Ani(image, channel, static_cast<std::uint32_t>(call));
    if (const int monitor = KeyOfField(EnableDisableOptions().data(), fields, first + 2); monitor >= 0)
        SetChannelAniMonitor(image, channel, static_cast<std::uint32_t>(monitor));
}

void ChannelClipboardText::PasteTot(int channel, const std::vector<std::string>& fields, std::size_t first) {
    RadioDataImage* image = m_rows.image;
    if (const int tot = KeyOfField(TimeOutTimerOptions().data(), fields, first); tot >= 0)
        SetChannelTot(image, channel, static_cast<std::uint32_t>(tot));
    if (const int penalty = KeyOfField(PenaltyTimerOptions().data(), fields, first + 1); penalty >= 0)
        SetChannelPenaltyTimer(image, channel, static_cast<std::uint32_t>(penalty));
    if (const int release = KeyOfField(ReleaseTimerOptions().data(), fields, first + 2); release >= 0)
        SetChannelReleaseTimer(image, channel, static_cast<std::uint32_t>(release));
}

int ChannelClipboardText::PasteLine(int channel, const std::string& line) {
    std::vector<std::string> fields;
    SplitString(line, "\t", fields);
    int inUseKey = -1;
    std::size_t m = 0;
    for (int column = 0; column < kChannelGridColumns && m < fields.size(); ++column) {
        if (IsHidden(column))
            continue;
        const bool threeFields = column == PaneColumn::kAni || column == PaneColumn::kTot;
        std::string field = fields[m];
        if (threeFields) {
            if (CellApplies(channel, column))
                column == PaneColumn::kAni ? PasteAni(channel, fields, m) : PasteTot(channel, fields, m);
            m += 3;
            continue;
        }
        ++m;
        if (!CheckField(channel, column, &field))
            continue;
        if (column == PaneColumn::kChNo) {
            if (field == "1" || field == "0") {
                m_rows.Row(channel).SetInUse(1);
                inUseKey = field == "1" ? 0 : 1;
            }
        } else if (CellApplies(channel, column)) {
            SetChannelCellFromText(column, m_rows, channel, field);
        }
    }
    return inUseKey;
}

int PasteAniType(RadioDataImage* image, int channel, std::uint32_t value) {
    SetChannelAniType(image, channel, value > kLastAniType ? 0 : value);
    if (value == kSdl1200AniType &&
        ReadStoredField(kField_ChannelSignalingType, image->bytes, static_cast<std::uint32_t>(channel)) ==
            kSdl1200Signaling) {
        SetChannelSignalingType(image, channel, 0);
        SetChannelSystemNo(image, channel, 0);
    }
    return 1;
}
