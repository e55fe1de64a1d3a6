/*
 * Shows the LTR groups of the radio image as grid cells and writes edited cells back. Reading
 * mostly goes from the stored field to a key in CellKey and on to a label in CellText; storing
 * goes from the label to a key and then into the image, directly or through the row's
 * LtrGroupDATA. Some cells depend on others in their row, so CellList builds their options from
 * the row's current settings. NextOption stores through StoreCellText and so shares its rules.
 * Texts should pass IsValidCellText before they are stored, since an unknown label falls back to
 * the first option.
 */
#include "channels/ltr/LtrGroupRowSet.h"

#include "channels/ltr/LtrGridTable.h"
#include "channels/options/ChannelDigitalOptionTables.h"
#include "channels/options/ChannelGridOptionTables.h"
#include "channels/options/ChannelRadioOptionTables.h"
#include "channels/options/CheckOptionTables.h"
#include "channels/options/OptionRows.h"
#include "data/fields/settings/FlashAreaFields.h"
#include "data/fields/signalling/LtrGroupFields.h"

namespace {

// An announce number of 31 stands for no announcement; the type column then shows the option with
// key 255 instead of the stored type.
constexpr std::uint32_t kNoAnnounce = 31;
constexpr int kAnnounceNoneKey = 255;
constexpr std::uint32_t kTypeSdl1200 = 5;
constexpr int kTxPowerFollowsL = 256;
constexpr int kChecked = 1;
// SignalingNumberOptions: 32 numbered rows, then the four SDL1200 rows.
constexpr std::size_t kSdl1200FirstRow = 32;

// Copies count rows and closes the copy with its own end row, which NextOption looks for. first +
// count must stay inside the source: Rows(all, 33, 3) takes rows 33 to 35.
OptionTable Rows(const OptionTable& source, std::size_t first, std::size_t count) {
    OptionTable rows(source.begin() + static_cast<long>(first),
                     source.begin() + static_cast<long>(first + count));
    EndOptionTable(rows);
    return rows;
}

OptionTable OneRow(int key, const std::string& label) {
    OptionTable rows{{key, label, ""}};
    EndOptionTable(rows);
    return rows;
}

bool HasLabel(const OptionItem* table, const std::string& text) {
    return table && FindOptionRowByLabel(table, text) >= 0;
}

// The check columns that show one bit of the row as it is stored.
const AreaField* PlainBitField(int column) {
    // Columns 4, 13 and 14 are left out because their key is not the stored value: 4 is stored
    // inverted and the other two are shifted by a bit. Column 15 steps through options instead of
    // toggling, but is stored the same way.
    switch (column) {
    case 5:
        return &kArea_LtrGroupSaveRx;
    case 6:
        return &kArea_LtrGroupSaveTx;
    case 7:
        return &kArea_LtrGroupTxPower2nd;
    case 10:
        return &kArea_LtrGroupTot;
    case 15:
        return &kArea_LtrGroupMic;
    case 16:
        return &kArea_LtrGroupFlatRx;
    case 17:
        return &kArea_LtrGroupFlatTx;
    case 18:
        return &kArea_LtrGroupDsubAfOut;
    case 21:
        return &kArea_LtrGroupHornAlert;
    case 26:
        return &kArea_LtrGroupTalkAroundUser;
    case 27:
        return &kArea_LtrGroupTalkAroundFixed;
    default:
        return nullptr;
    }
}

// SDL1200 numbers show in the grid as the digits before their colon.
std::string GridNumberText(const std::string& label) {
    const std::size_t colon = label.find(':');
    return colon == std::string::npos ? label : label.substr(0, colon);
}

} // namespace

// Text that matches no row gives the key of the first row, and a missing table gives 0, so a
// caller cannot tell a failed lookup from a real one.
int KeyOfLabel(const OptionItem* table, const std::string& text) {
    if (!table)
        return 0;
    const int row = FindOptionRowByLabel(table, text);
    return table[row < 0 ? 0 : row].key;
}

std::string LabelOfKey(const OptionItem* table, int key, bool* unknown) {
    std::string label = GetOptionLabelOrEmpty(table, key);
    // The flag is raised here but never cleared, so one flag can collect over several cells; the
    // caller must clear it first.
    if (label.empty() && unknown)
        *unknown = true;
    return label;
}

LtrGroupRowSet::LtrGroupRowSet(RadioDataImage* image, void* owner) : m_image(image) {
    for (int row = 0; row < kRows; ++row)
        m_rows.push_back(std::make_unique<LtrGroupDATA>(image, row, owner));
}

std::uint32_t LtrGroupRowSet::Field(const AreaField& field, int row) const {
    return ReadAreaField(field, m_image, static_cast<std::uint32_t>(row));
}

void LtrGroupRowSet::SetField(const AreaField& field, int row, std::uint32_t value) {
    WriteAreaField(field, m_image, value, static_cast<std::uint32_t>(row));
}

// Null for the number, TAG and ANI columns, which have no option table.
const OptionItem* LtrGroupRowSet::ColumnTable(int column) const {
    return LtrGroupGridTable().Column(column).options;
}

bool LtrGroupRowSet::HasAni(int row) const {
    return Field(kArea_LtrGroupAni, row) != 0;
}

OptionTable LtrGroupRowSet::SignalingNoList(int row) {
    const OptionTable& all = SignalingNumberOptions();
    switch (Row(row).GetSignalingType()) {
    case 0:
        return OneRow(0, "-");
    case 1:
        return Rows(all, 0, 16);
    case 3:
        return Rows(all, 0, 10);
    case 4:
        return Rows(all, 0, 1);
    case kTypeSdl1200: {
        // The byte decides which of the last four rows are offered: 135 gives row 32, 133 and 134
        // give rows 33 to 35, and any other value gives all four.
        const std::uint32_t unit = GetByteArea519(m_image);
        if (unit == 135)
            return Rows(all, kSdl1200FirstRow, 1);
        if (unit == 133 || unit == 134)
            return Rows(all, kSdl1200FirstRow + 1, 3);
        return Rows(all, kSdl1200FirstRow, 4);
    }
    default:
        return Rows(all, 0, 32);
    }
}

OptionTable LtrGroupRowSet::DecodeLedModeList(int row) {
    const OptionTable& all = LightOptions();
    // With any signalling type set, the first mode is the only choice left.
    if (Row(row).GetSignalingType() == 0)
        return all;
    return Rows(all, 0, 1);
}

OptionTable LtrGroupRowSet::DecodeLedColorList(int row) {
    const OptionTable& all = DecodeLedColorOptions();
    switch (Row(row).GetDecodeLedMode()) {
    case 0:
        return OneRow(3, all[0].label);
    case 16:
        return Rows(all, 0, 1);
    default:
        return Rows(all, 1, 3);
    }
}

OptionTable LtrGroupRowSet::AnnounceNoList(int row) {
    const OptionTable& all = LtrAnnounceNumberOptions();
    // Without a number the list is one row with the first label, under key 0 when the type is 0
    // and under key 31 otherwise. The real numbers start at row 1.
    if (Field(kArea_LtrGroupAnnounceType, row) == 0)
        return OneRow(0, all[0].label);
    if (Field(kArea_LtrGroupAnnounceNo, row) == kNoAnnounce)
        return OneRow(static_cast<int>(kNoAnnounce), all[0].label);
    return Rows(all, 1, 17);
}

OptionTable LtrGroupRowSet::CellList(int row, int column) {
    switch (column) {
    case kSignalingNo:
        return SignalingNoList(row);
    case kDecodeLedMode:
        return DecodeLedModeList(row);
    case kDecodeLedColor:
        return DecodeLedColorList(row);
    case kAnnounceNo:
        return AnnounceNoList(row);
    default:
        return TableRows(column);
    }
}

OptionTable LtrGroupRowSet::TableRows(int column) const {
    const OptionItem* table = ColumnTable(column);
    // The extra one takes the end row along. Without a table the result is empty and has no end
    // row, which is why NextOption tests for both.
    return table ? OptionTable(table, table + OptionRowCount(table) + 1) : OptionTable{};
}

std::uint32_t LtrGroupRowSet::CellKey(int row, int column) {
    LtrGroupDATA& data = Row(row);
    if (const AreaField* bit = PlainBitField(column))
        return Field(*bit, row);
    switch (column) {
    case kTxInhibit:
        // Stored the other way round: 0 in the image is a ticked box, and StoreCellText turns it
        // back.
        return Field(kArea_LtrGroupTxInhibit, row) == 0 ? 1 : 0;
    case kEncr:
        return Field(kArea_LtrGroupByte1Bits23, row);
    case 13:
        // The lowest bit is dropped: a stored 2 gives key 1, a stored 1 gives 0.
        return Field(kArea_LtrGroupCompander, row) >> 1;
    case 14:
        return Field(kArea_LtrGroupEmphasis, row) >> 1;
    case kSignalingType:
        return data.GetSignalingType();
    case kSignalingNo:
        return data.GetSignalingNo();
    case kDecodeLedMode:
        return data.GetDecodeLedMode();
    case kDecodeLedColor:
        return data.GetDecodeLedColor();
    case kAnnounceType:
        // Number 31 outranks the type, so a type left in the image is not shown.
        return Field(kArea_LtrGroupAnnounceNo, row) == kNoAnnounce ? kAnnounceNoneKey
                                                                   : Field(kArea_LtrGroupAnnounceType, row);
    case kAnnounceNo:
        return Field(kArea_LtrGroupAnnounceNo, row);
    default:
        return 0;
    }
}

bool LtrGroupRowSet::IsChecked(int row, int column) {
    return CellKey(row, column) == kChecked;
}

std::string LtrGroupRowSet::CellText(int row, int column, bool* unknown) {
    LtrGroupDATA& data = Row(row);
    switch (column) {
    case kNumber:
        return std::to_string(row + 1);
    case kTag:
        return data.GetTag();
    case kIdRx:
    case kIdTx: {
        const std::uint32_t id = Field(column == kIdRx ? kArea_LtrGroupIdRx : kArea_LtrGroupIdTx, row);
        // Id 0 and an id that is not in the table both show as "-", and neither raises unknown.
        const int found = id == 0 ? -1 : FindOptionRowByKey(ColumnTable(column), static_cast<int>(id));
        return found < 0 ? "-" : ColumnTable(column)[found].label;
    }
    case kTxPowerH:
        // While the 2nd power is off, H and L show "-" and StoreCellText ignores edits to them.
        if (data.GetTxPwr2nd() == 0)
            return "-";
        return LabelOfKey(ColumnTable(column), static_cast<int>(data.GetTxPwrH()), unknown);
    case kTxPowerL:
        if (data.GetTxPwr2nd() == 0)
            return "-";
        // The level as stored: it is brought into the range of the row's H
        // level when the user sets either of them, never by showing it.
        return LabelOfKey(ColumnTable(column), static_cast<int>(Field(kArea_LtrGroupTxPowerL, row)), unknown);
    case kAni:
        return "";
    case kDecodeLedColor:
        return GetOptionLabel(DecodeLedColorList(row).data(), static_cast<int>(CellKey(row, column)));
    case kSignalingNo: {
        const std::string label =
            LabelOfKey(SignalingNoList(row).data(), static_cast<int>(CellKey(row, column)), unknown);
        return data.GetSignalingType() == kTypeSdl1200 ? GridNumberText(label) : label;
    }
    default:
        return LabelOfKey(CellList(row, column).data(), static_cast<int>(CellKey(row, column)), unknown);
    }
}

void LtrGroupRowSet::StoreCellText(int row, int column, const std::string& text) {
    LtrGroupDATA& data = Row(row);
    // The key comes from the column's whole table, not from the row's narrowed list.
    const int key = KeyOfLabel(ColumnTable(column), text);
    const auto value = static_cast<std::uint32_t>(key);
    if (const AreaField* bit = PlainBitField(column)) {
        SetField(*bit, row, key == kChecked ? 1 : 0);
        return;
    }
    switch (column) {
    case kTag:
        data.SetTag(text);
        break;
    case kIdRx:
        // The dash is caught here, because a failed lookup would store the key of the first
        // option.
        data.SetIdRx(text == "-" ? 0 : value);
        break;
    case kIdTx:
        data.SetIdTx(text == "-" ? 0 : value);
        break;
    case kTxInhibit:
        SetField(kArea_LtrGroupTxInhibit, row, key != kChecked ? 1 : 0);
        break;
    case kTxPowerH:
        if (data.GetTxPwr2nd() != 0)
            data.SetTxPwrH(value);
        break;
    case kTxPowerL:
        if (data.GetTxPwr2nd() != 0)
            data.SetTxPwrL(value);
        break;
    case kEncr:
        data.SetEncr(value);
        break;
    case 13:
        data.SetComp(key == kChecked ? 1 : 0);
        break;
    case 14:
        data.SetEmp(key == kChecked ? 1 : 0);
        break;
    case kSignalingType:
        data.SetSignalingType(value);
        break;
    case kSignalingNo:
        data.SetSignalingNo(value);
        break;
    case kDecodeLedMode:
        data.SetDecodeLedMode(value);
        break;
    case kDecodeLedColor:
        data.SetDecodeLedColor(value);
        break;
    case kAnnounceType:
        if (text == "--") {
            // Two fields together mean no announcement: number 31, which CellKey tests, and type
            // 1, because AnnounceNoList reaches its own test for 31 only when the type is not 0.
            data.SetAnnounceNo(kNoAnnounce);
            data.SetAnnounceType(1);
        } else {
            data.SetAnnounceType(value);
        }
        break;
    case kAnnounceNo:
        // Choosing no number stores 31 for type 1 and 0 for any other type.
        if (key == kAnnounceNoneKey)
            data.SetAnnounceNo(Field(kArea_LtrGroupAnnounceType, row) == 1 ? kNoAnnounce : 0);
        else
            data.SetAnnounceNo(value);
        break;
    default:
        break;
    }
}

bool LtrGroupRowSet::IsValidCellText(int row, int column, const std::string& text) {
    switch (column) {
    case kNumber:
    case kTag:
    case kAni:
        return true;
    case kIdRx:
    case kIdTx:
        return text == "-" || HasLabel(ColumnTable(column), text);
    // The LED texts must be in the list this row allows; with a signalling type set, only the
    // first mode passes. The default case accepts any label of the column's table.
    case kDecodeLedMode:
    case kDecodeLedColor:
        return HasLabel(CellList(row, column).data(), text);
    default:
        return HasLabel(ColumnTable(column), text);
    }
}

void LtrGroupRowSet::NextOption(int row, int column, const std::string& current) {
    const OptionTable list =
        column == kDecodeLedMode || column == kDecodeLedColor ? CellList(row, column) : TableRows(column);
    if (list.empty() || list[0].key == kOptionEnd)
        return;
    const int found = FindOptionRowByLabel(list.data(), current);
    // An unknown text starts at the first row. The step from the last row meets the end row and
    // wraps: with three options, index 2 goes to 3 and from there to 0.
    std::size_t next = found < 0 ? 0 : static_cast<std::size_t>(found) + 1;
    if (list[next].key == kOptionEnd)
        next = 0;
    StoreCellText(row, column, list[next].label);
}
