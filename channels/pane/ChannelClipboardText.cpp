/*
 * Turns channel cells and whole rows into clipboard text and reads that text back. RowLine and
 * PasteLine walk the columns in the same order, skip hidden ones and count the same number of
 * fields per column; if the two walks differed, the values after that point would land in the
 * wrong columns. Ordinary cells copy the grid's text, while the ANI and TOT labels are made from
 * the image through tables of getters and setters. On the way in, CheckField converts and judges
 * an ordinary field before it is stored. Switching a channel out of use is left to the caller,
 * through PasteLine's answer.
 */
#include "channels/pane/ChannelClipboardText.h"

#include "channels/cells/ChannelCellColumns.h"
#include "channels/cells/ChannelColumnTable.h"
#include "channels/options/ChannelPopupOptionTables.h"
#include "channels/options/ChannelRadioOptionTables.h"
#include "channels/options/CheckOptionTables.h"
#include "channels/rows/ChannelGridCells.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/image/RadioDataImage.h"
#include "data/types/HeldReads.h"
#include "share/text/TextHelpers.h"
#include "ui/grid/CVSFlexGrid.h"

#include <array>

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
    // Tables are compared by address, not by content: a column whose options are anything but the
    // CheckOptions table itself gets the inverted marks. Call this for check columns only.
    const OptionItem* own = ColumnDesc(column).options;
    return own == CheckOptions().data() ? CheckMarkOptions().data() : CheckMarkOptionsInverted().data();
}

// One of the three labelled settings that the ANI and TOT columns copy as
// fields of their own.
struct LabelledField {
    // Reached through a function, so the table is fetched at each use and not while the constants
    // below are being initialised.
    OptionTable& (*table)();
    std::uint32_t (*get)(const RadioDataImage*, int);
    int (*set)(RadioDataImage*, int, std::uint32_t);
};
using LabelledFields = std::array<LabelledField, 3>;

// The order here is the order of the fields in a line, for copying and pasting alike. The type is
// stored through PasteAniType instead of the plain setter, because it may have to change the
// signalling as well.
const LabelledFields kAniFields{{{AniTypeOptions, GetChannelAniType, PasteAniType},
                                 {Sdl1200AniOptions, GetChannelSdl1200Ani, SetChannelSdl1200Ani},
                                 {EnableDisableOptions, GetChannelAniMonitor, SetChannelAniMonitor}}};
const LabelledFields kTotFields{{{TimeOutTimerOptions, GetChannelTot, SetChannelTot},
                                 {PenaltyTimerOptions, GetChannelPenaltyTimer, SetChannelPenaltyTimer},
                                 {ReleaseTimerOptions, GetChannelReleaseTimer, SetChannelReleaseTimer}}};

// Every column other than ANI gets the TOT fields, so callers test for these two columns first.
const LabelledFields& FieldsOf(int column) {
    return column == ChannelColumn::kAni ? kAniFields : kTotFields;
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
    ReadCellSources(column, m_rows, channel);
    if (ColumnDesc(column).editKind != kEditCheck)
        return text;
    // The grid shows a check cell by its label, so the row of that label picks the mark at the
    // same row of the mark table. A label that is not found copies as empty text, not as "-".
    const int row = FindOptionRowByLabel(ColumnDesc(column).options, text);
    return row < 0 ? std::string() : MarkTable(column)[row].label;
}

std::string ChannelClipboardText::LabelledText(int channel, int column) const {
    // A row the data do not hold copies blank, as the grid shows it.
    if (!HoldsChannelRecord(m_rows.image, channel))
        return "\t\t";
    std::string text;
    for (const LabelledField& field : FieldsOf(column))
        text += (text.empty() ? "" : "\t") +
                GetOptionLabel(field.table().data(), static_cast<int>(field.get(m_rows.image, channel)));
    return text;
}

std::string ChannelClipboardText::RowLine(int channel) const {
    // The line is the channel's settings, made from its record whatever
    // columns show: text copied from a record the data lack carries the lack.
    (void)GetChannelRecord(static_cast<const RadioDataImage*>(m_rows.image), channel);
    std::string line;
    for (int column = 0; column < kChannelGridColumns; ++column) {
        if (IsHidden(column))
            continue;
        // Such a column always fills three fields. When it does not apply, two tabs are written
        // here and the separator below follows them, which makes three empty fields and keeps the
        // later columns in place.
        const bool threeFields = column == ChannelColumn::kAni || column == ChannelColumn::kTot;
        if (!CellApplies(channel, column))
            line += threeFields ? "\t\t" : "";
        else if (column == ChannelColumn::kChNo)
            line += m_rows.Row(channel).IsInUse() ? "1" : "0";
        else if (threeFields)
            line += LabelledText(channel, column);
        else
            line += CellText(channel, column);
        // The test is on the last column itself, not on the last one shown: with that column
        // hidden, the line ends in a tab.
        if (column != ChannelColumn::kLast)
            line += '\t';
    }
    return line;
}

// Relies on the mark table and the column's own table having matching rows. CheckField passes one
// string as both mark and label, which works because the mark is no longer needed once label is
// written.
bool ChannelClipboardText::CheckLabelOfMark(int column, const std::string& mark, std::string* label) {
    const int row = FindOptionRowByLabel(MarkTable(column), mark);
    const OptionItem* own = ColumnDesc(column).options;
    if (row < 0 || !own)
        return false;
    *label = own[row].label;
    return true;
}

bool ChannelClipboardText::FitTypedText(int column, std::string* text) {
    if (column == ChannelColumn::kTag) {
        // As typed: every character through the tag rule, no more than the editor holds.
        std::string tag;
        for (char ch : *text) {
            // The limit counts the characters kept, so dropped ones use up no room.
            if (static_cast<int>(tag.size()) >= ColumnDesc(column).maxLength)
                break;
            if (const short key = m_keys.Filter(column, static_cast<unsigned char>(ch)))
                tag += static_cast<char>(key);
        }
        *text = tag;
        return true;
    }
    // Other columns are left to the test in CheckField. The sub-audio filter in particular depends
    // on the caret of an open editor, which a pasted text does not have.
    if (column != ChannelColumn::kRxFrequency && column != ChannelColumn::kTxFrequency)
        return true;
    if (column == ChannelColumn::kTxFrequency && *text == TxInhibitFrequencyText)
        return true;
    // One bad character refuses the whole frequency instead of being dropped, since leaving it out
    // could give a different number. An empty text passes here and is judged by CheckField.
    for (char ch : *text)
        if (m_keys.Filter(column, static_cast<unsigned char>(ch)) == 0)
            return false;
    return true;
}

bool ChannelClipboardText::CheckField(int channel, int column, std::string* field) {
    const GridColumnDesc& desc = ColumnDesc(column);
    if (desc.editKind == kEditCheck)
        return CheckLabelOfMark(column, *field, field);
    // The order matters: FitTypedText may rewrite the field, and the acceptance test must see the
    // rewritten text.
    if (desc.editKind == kEditText)
        return FitTypedText(column, field) && IsChannelCellTextAcceptable(m_rows, column, channel, *field);
    if (desc.options)
        return IsChannelCellTextAcceptable(m_rows, column, channel, *field);
    return true;
}

void ChannelClipboardText::PasteLabelled(int channel, int column, const std::vector<std::string>& fields,
                                         std::size_t first) {
    std::size_t i = first;
    for (const LabelledField& field : FieldsOf(column)) {
        // A field missing from a short line and a label the table does not know both give -1, and
        // the setting keeps its value.
        const int key = i < fields.size() ? FindOptionKeyByLabel(field.table().data(), fields[i]) : -1;
        if (key >= 0)
            field.set(m_rows.image, channel, static_cast<std::uint32_t>(key));
        ++i;
    }
}

int ChannelClipboardText::PasteLine(int channel, const std::string& line) {
    // A row the grid shows blank takes the line as any other: the paste
    // changed a block the data lack, and is refused whole where it is judged.
    std::vector<std::string> fields;
    SplitString(line, "\t", fields);
    int inUseKey = -1;
    std::size_t m = 0;
    for (int column = 0; column < kChannelGridColumns && m < fields.size(); ++column) {
        if (IsHidden(column))
            continue;
        const bool threeFields = column == ChannelColumn::kAni || column == ChannelColumn::kTot;
        std::string field = fields[m];
        if (threeFields) {
            // The three fields are used up even when the column does not apply. With m at 5,
            // fields 5 to 7 belong to this column and the next shown one starts at 8.
            if (CellApplies(channel, column))
                PasteLabelled(channel, column, fields, m);
            m += 3;
            continue;
        }
        // Moves on before the check, so a refused field does not shift the ones after it.
        ++m;
        if (!CheckField(channel, column, &field))
            continue;
        if (column == ChannelColumn::kChNo) {
            if (field == "1" || field == "0") {
                // Both values put the channel in use for now. For "0" the key 1 goes back to
                // PasteRowText, which switches the channel off after the other fields are stored.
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
    // A value above 3 is stored as 0. With value 2 on a channel whose signalling type is 4, the
    // signalling type and the system number are both cleared to 0 as well; the ANI type stays 2.
    SetChannelAniType(image, channel, value > kLastAniType ? 0 : value);
    if (value == kSdl1200AniType &&
        ReadStoredField(kField_ChannelSignalingType, image->bytes, static_cast<std::uint32_t>(channel)) ==
            kSdl1200Signaling) {
        SetChannelSignalingType(image, channel, 0);
        SetChannelSystemNo(image, channel, 0);
    }
    return 1;
}
