/*
 * Shows, edits and stores 32 decode records held in the radio image, the last of them through a
 * separate set of fields. Column numbers tie the parts together: static tables give the columns
 * their look, header spans, restriction codes and image fields, and the constructor hands them to
 * the base list as one layout. Cells are drawn through FormatCellText and GetColumnValue; edits
 * return through SetColumnValue, StoreText, SelectNextOption or RunPopup, which write to the
 * image. LED mode and colour are coupled, as are alert mode and repeat count, so a change of mode
 * may write its partner too. Code, name and transpond cells have no entry in the column-to-field
 * table and take their own paths.
 */
#include "signalling/fivetone/C5ToneSystemView3.h"

#include "channels/options/CheckOptionTables.h"
#include "data/fields/signalling/FiveToneFields.h"
#include "data/image/RadioDataImage.h"
#include "data/image/TagText.h"
#include "data/radio/RadioVariantRules.h"
#include "platform/sys/core/TextUtil.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "signalling/ToneDragState.h"
#include "signalling/TwoToneListCells.h"
#include "signalling/fivetone/FiveToneListOptionTables.h"
#include "signalling/fivetonesystem/C5ToneSystemView1.h"
#include "signalling/fivetonesystem/FiveToneSystemOptionTables.h"
#include "ui/controls/CPopupDlg.h"

#include <array>
#include <vector>

// The base named here is ToneListView, although the class derives from it through the
// ToneDecodeListView template.
HS_IMPLEMENT_DYNCREATE(C5ToneSystemView3, ToneListView);

namespace {

// Combined with the column and the grid id to form the resource key of the Transpond Code chooser.
constexpr int kScreenId = 406;
constexpr long kDecIdDispColumn = 5;
constexpr long kCallDispColumn = 6;
constexpr long kFirstAccColumn = 21;
constexpr int kAccColumns = 4;

// A field of the decode entries and the same field of the group entry,
// which has accessors of its own.
struct DecodeField {
    // Indexed by the record number; the group field below takes no index.
    const DirectField* entry;
    const DirectField* group;
};

struct FieldColumn {
    long column;
    DecodeField field;
};
// Columns 0, 1, 2, 4 and 20 are absent on purpose: the row number, code, name, transpond code and
// Play cells do not map to a single field. A new column with a plain field needs a row here, or
// its reads give 0 and its writes are dropped.
const FieldColumn kFieldColumns[] = {
    {C5ToneSystemView3::kTranspondTxLedColumn,
     {&kField_FiveToneDecTranspondTxLed, &kField_FiveToneDec32TranspondTxLed}},
    {kDecIdDispColumn, {&kField_FiveToneDecDecIdDisp, &kField_FiveToneDec32DecIdDisp}},
    {kCallDispColumn, {&kField_FiveToneDecCallDisp, &kField_FiveToneDec32CallDisp}},
    {7, {&kField_FiveToneDecMuteMode, &kField_FiveToneDec32MuteMode}},
    {8, {&kField_FiveToneDecScan, &kField_FiveToneDec32Scan}},
    {9, {&kField_FiveToneDecStun, &kField_FiveToneDec32Stun}},
    {C5ToneSystemView3::kAutoTxColumn, {&kField_FiveToneDecAutoTx, &kField_FiveToneDec32AutoTx}},
    {11, {&kField_FiveToneDecEmgOff, &kField_FiveToneDec32EmgOff}},
    {C5ToneSystemView3::kEmgColumn, {&kField_FiveToneDecEmg, &kField_FiveToneDec32Emg}},
    {13, {&kField_FiveToneDecPttInh, &kField_FiveToneDec32PttInh}},
    {C5ToneSystemView3::kStReqColumn, {&kField_FiveToneDecStReq, &kField_FiveToneDec32StReq}},
    {C5ToneSystemView3::kLedModeColumn,
     {&kField_FiveToneDecDecodeLedMode, &kField_FiveToneDec32DecodeLedMode}},
    {C5ToneSystemView3::kLedColorColumn,
     {&kField_FiveToneDecDecodeLedColor, &kField_FiveToneDec32DecodeLedColor}},
    {C5ToneSystemView3::kAlertModeColumn, {&kField_FiveToneDecAlertMode, &kField_FiveToneDec32AlertMode}},
    {C5ToneSystemView3::kAlertRepeatColumn,
     {&kField_FiveToneDecAlertRepeat, &kField_FiveToneDec32AlertRepeat}},
    {C5ToneSystemView3::kAlertBeepColumn, {&kField_FiveToneDecAlertBeep, &kField_FiveToneDec32AlertBeep}},
    {kFirstAccColumn, {&kField_FiveToneDecAccControl1, &kField_FiveToneDec32AccControl1}},
    {kFirstAccColumn + 1, {&kField_FiveToneDecAccControl2, &kField_FiveToneDec32AccControl2}},
    {kFirstAccColumn + 2, {&kField_FiveToneDecAccControl3, &kField_FiveToneDec32AccControl3}},
    {kFirstAccColumn + 3, {&kField_FiveToneDecAccControl4, &kField_FiveToneDec32AccControl4}},
};
const DecodeField kTagIndex{&kField_FiveToneDecTagIndex, &kField_FiveToneDec32TagIndex};
const DecodeField kTranspondKind{&kField_FiveToneDecTranspondCodeKind,
                                 &kField_FiveToneDec32TranspondCodeKind};
const DecodeField kTranspondLow{&kField_FiveToneDecTranspondCodeLow, &kField_FiveToneDec32TranspondCodeLow};
const DecodeField kTranspondHigh{&kField_FiveToneDecTranspondCodeHigh,
                                 &kField_FiveToneDec32TranspondCodeHigh};
const DecodeField kTranspondValue{&kField_FiveToneDecTranspondCodeValue,
                                  &kField_FiveToneDec32TranspondCodeValue};

// A linear search by column number, so the order of the table does not matter. Callers must handle
// the null result for columns without a field.
const DecodeField* FieldOf(long column) {
    for (const FieldColumn& row : kFieldColumns)
        if (row.column == column)
            return &row.field;
    return nullptr;
}

bool IsGroup(int record) {
    return record == C5ToneSystemView3::kGroupEntry;
}

// Record 31 must take the group branch, because its values lie behind different accessors and not
// at index 31 of the entry fields. The record is not range-checked here.
std::uint32_t Read(const RadioDataImage* image, int record, const DecodeField& field) {
    return IsGroup(record) ? GetDirectField(*field.group, image->bytes)
                           : GetDirectField(*field.entry, image->bytes, static_cast<std::uint32_t>(record));
}

// The counterpart of Read, with the same split, so a value written for a record is read back from
// the same field.
void Write(RadioDataImage* image, int record, const DecodeField& field, int value) {
    const auto stored = static_cast<std::uint32_t>(value);
    if (IsGroup(record))
        SetDirectField(*field.group, image->bytes, stored);
    else
        SetDirectField(*field.entry, image->bytes, stored, static_cast<std::uint32_t>(record));
}

// The values are given by position: kind, low, high, value. They must stay in the member order of
// FiveToneTranspondBytes.
FiveToneTranspondBytes ReadTranspond(const RadioDataImage* image, int record) {
    return {static_cast<int>(Read(image, record, kTranspondKind)),
            static_cast<int>(Read(image, record, kTranspondLow)),
            static_cast<int>(Read(image, record, kTranspondHigh)),
            static_cast<int>(Read(image, record, kTranspondValue))};
}

// Only the bytes the new kind uses change.
void WriteTranspondKey(RadioDataImage* image, int record, int key) {
    // The current bytes are loaded first, so that the key is applied on top of the stored state
    // and not on an empty one.
    FiveToneTranspondBytes bytes = ReadTranspond(image, record);
    SetFiveToneTranspondKey(bytes, key);
    Write(image, record, kTranspondKind, bytes.kind);
    // An encode code uses the value byte and an alert tone the high and low bytes; with another
    // kind only the kind is written. Going from an alert tone to an encode code therefore leaves
    // the old high and low bytes in the image.
    if (bytes.kind == kFiveToneTranspondEncodeCode) {
        Write(image, record, kTranspondValue, bytes.value);
    } else if (bytes.kind == kFiveToneTranspondAlertTone) {
        Write(image, record, kTranspondHigh, bytes.high);
        Write(image, record, kTranspondLow, bytes.low);
    }
}

// Row {column, width group, width, options, kind, length, Space, double-click, Enter, click}.
const GridColumnDesc* DecodeColumns() {
    // Built once at the first call and kept for the life of the program, because the layout holds
    // a bare pointer to the rows. The option table pointers are also taken just once, so those
    // tables must not move their storage afterwards.
    static const std::vector<GridColumnDesc> columns = [] {
        // A column that steps through its options: Space, double-click and Enter all carry action
        // 4, and a single click does nothing.
        const auto option = [](int column, int width, OptionTable& table) {
            return GridColumnDesc{column, 0, width, table.data(), kToneColumnOption, 0, 4, 4, 4, 0};
        };
        // Like option, but with action 5 and the one inverted check table shared by the check
        // columns.
        const auto check = [](int column, int width) {
            return GridColumnDesc{column, 0, width, CheckOptionsInverted().data(), kToneColumnCheck, 0, 5,
                                  5,      5, 0};
        };
        OptionItem* transpond = FiveToneDecodeTranspondCodeOptions().data();
        std::vector<GridColumnDesc> rows{
            {0, 0, 480, nullptr, kToneColumnNumber, 0, 0, 0, 0, 0},
            {1, 0, 1080, nullptr, kToneColumnText, 8, 2, 2, 2, 0},
            {2, 0, 1080, nullptr, kToneColumnText, 8, 2, 2, 2, 0},
            check(3, 840),
            {4, 0, 1600, transpond, kToneColumnOption, 0, 0, 6, 6, 0},
            option(5, 1020, FiveToneDecodeDecIdDispOptions()),
            option(6, 900, FiveToneDecodeCallDispOptions()),
            option(7, 900, FiveToneDecodeMuteModeOptions()),
            option(8, 900, FiveToneDecodeScanOptions()),
            option(9, 900, FiveToneDecodeStunOptions()),
            check(10, 540),
            check(11, 480),
            check(12, 480),
            check(13, 480),
            check(14, 480),
            option(15, 1440, FiveToneDecodeLedModeOptions()),
            option(16, 900, FiveToneDecodeLedColorOptions()),
            option(17, 960, FiveToneDecodeAlertModeOptions()),
            {18, 0, 1020, FiveToneDecodeAlertRepeatOptions().data(), kToneColumnList, 0, 3, 3, 3, 0},
            {19, 0, 540, FiveToneDecodeAlertBeepOptions().data(), kToneColumnList, 0, 3, 3, 3, 3},
            {20, 0, 540, nullptr, kToneColumnOption, 0, 1, 1, 1, 0},
        };
        // Adds columns 21 to 24, which complete the 25 columns of the grid in ascending order.
        for (int k = 0; k < kAccColumns; ++k)
            rows.push_back(option(kFirstAccColumn + k, 600, FiveToneDecodeAccControlOptions()));
        // One default row follows the 25 real ones, so the array is one longer than kColumns.
        rows.push_back({});
        return rows;
    }();
    return columns.data();
}

// Emg never shows; Dec/ID Disp, Call Disp and ST Req only where the list's
// display rule says so; the ACC Controls only for radio variants 3 and 4.
const std::uint8_t* DecodeRestrictionCodes() {
    // There are 15 codes per column, stored column after column, and a column not set below keeps
    // code 0. Code 3 hides; code 5 leaves the choice to the display rule in IsShownByColumnRule.
    static const auto codes = [] {
        std::array<std::uint8_t, C5ToneSystemView3::kColumns * 15> table{};
        const auto set = [&](long column, std::uint8_t code) {
            std::fill_n(table.begin() + column * 15, 15, code);
        };
        set(kDecIdDispColumn, 5);
        set(kCallDispColumn, 5);
        set(C5ToneSystemView3::kStReqColumn, 5);
        set(C5ToneSystemView3::kEmgColumn, 3);
        // The 15 codes of a column are three for each of five radio variants, so 3 * 3 covers
        // variants 0 to 2. Column 21 starts at index 21 * 15 = 315: codes 315 to 323 become 3,
        // while 324 to 329, for variants 3 and 4, stay 0.
        for (int k = 0; k < kAccColumns; ++k)
            std::fill_n(table.begin() + (kFirstAccColumn + k) * 15, 3 * 3, std::uint8_t{3});
        return table;
    }();
    return codes.data();
}

// The Play column's cells are taken out of the print with the hidden ones.
const ToneHeaderSpan* DecodeHeaderSpans() {
    // One span of {rows, columns} for each cell of the three header rows, at index row * n +
    // column. A cell left at its default is covered by the span of a neighbour to the left or
    // above.
    static const auto spans = [] {
        constexpr int n = C5ToneSystemView3::kColumns;
        std::array<ToneHeaderSpan, 3 * n> table{};
        table[0] = {1, 1};
        // The top row is the number cell and one title across the other 24 columns.
        table[1] = {1, n - 1};
        for (int column = 0; column <= 14; ++column)
            table[n + column] = {2, 1};
        // These lines must follow the loop, which has just given columns 3 and 4 a two-row cell
        // each. They become one heading over two columns, and the covered cell of column 4 is
        // cleared.
        table[n + 3] = {1, 2};
        table[n + 4] = {};
        table[n + 15] = {1, 2};
        // Alert mode, repeat, beep and Play share one heading, columns 17 to 20.
        table[n + 17] = {1, 4};
        table[n + kFirstAccColumn] = {1, kAccColumns};
        // Only columns under a shared heading have a cell in the third row; the others are already
        // filled by their two-row cell. Changing a heading above means changing this list with it.
        for (long column : {3, 4, 15, 16, 17, 18, 19, 20})
            table[2 * n + column] = {1, 1};
        for (int k = 0; k < kAccColumns; ++k)
            table[2 * n + kFirstAccColumn + k] = {1, 1};
        return table;
    }();
    return spans.data();
}

// The list is handed on without a count, so the null row has to stay last.
const ToneListTable kDecodeTables[] = {
    {FiveToneDecodeTranspondCodeOptions, 3301},
    {FiveToneDecodeDecIdDispOptions, 3302},
    {FiveToneDecodeCallDispOptions, 3303},
    {FiveToneDecodeMuteModeOptions, 3304},
    {FiveToneDecodeScanOptions, 3305},
    {FiveToneDecodeStunOptions, 3306},
    {FiveToneDecodeLedModeOptions, 3307},
    {FiveToneDecodeLedColorOptions, 3308},
    {FiveToneDecodeAlertModeOptions, 3309},
    {FiveToneDecodeAlertRepeatOptions, 3310},
    {FiveToneDecodeAlertBeepOptions, 3311},
    {FiveToneDecodeAccControlOptions, 3312},
    {nullptr, 0},
};

const ToneListLayout& DecodeLayout() {
    // The layout keeps only the character pointer, so the string must be static and be built
    // before it.
    static const std::string section = FiveToneListProfileSections()[2].label;
    static const ToneListLayout layout{C5ToneSystemView3::IDD,
                                       C5ToneSystemView3::kGridId,
                                       section.c_str(),
                                       nullptr,
                                       C5ToneSystemView3::kFixedRows,
                                       C5ToneSystemView3::kDataRows,
                                       C5ToneSystemView3::kColumns,
                                       DecodeColumns(),
                                       DecodeRestrictionCodes(),
                                       DecodeHeaderSpans(),
                                       kDecodeTables,
                                       C5ToneSystemView3::kDataRows,
                                       "5"};
    return layout;
}

// Tells the shared decode list which columns and keys play the LED, alert and Play parts here. The
// values are positional, so their order must match ToneDecodeColumns.
const ToneDecodeColumns kDecodeColumns{C5ToneSystemView3::kLedModeColumn,
                                       C5ToneSystemView3::kLedColorColumn,
                                       C5ToneSystemView3::kAlertModeColumn,
                                       C5ToneSystemView3::kAlertRepeatColumn,
                                       C5ToneSystemView3::kAlertBeepColumn,
                                       C5ToneSystemView3::kPlayColumn,
                                       kFiveToneLedModeBlank,
                                       kFiveToneLedModeOff,
                                       kFiveToneAlertModeRepeat,
                                       kFiveToneAlertBeepNone,
                                       FiveToneDecodeLedModeOptions,
                                       FiveToneDecodeLedOffOptions,
                                       FiveToneDecodeNoRepeatText};

} // namespace

C5ToneSystemView3::C5ToneSystemView3() : C5ToneSystemView3(nullptr) {}

// The HTML cache is obtained through the class and not from a member, so it is tied to the type
// and not to one view object.
C5ToneSystemView3::C5ToneSystemView3(RadioDataImage* image)
    : ToneDecodeListView(kDecodeColumns, ClassHtmlCache<C5ToneSystemView3>::Cache(), DecodeLayout(), image) {}

void C5ToneSystemView3::OnInitialUpdate() {
    // The group row shows the system list's label in that list's
    // translation, also when this list is set up before the system list.
    OptionItem* group = FiveToneGroupRowLabel().data();
    // The base texts are saved before the translation replaces the labels. Both steps come before
    // the base class's initial update, so that cells formatted there already find the translated
    // group label.
    SaveOptionBaseTexts(group);
    TranslateOptionTable(MakeRid(0, C5ToneSystemView1::IDD, kFiveToneGroupRowLabelKey), group);
    ToneDecodeListView::OnInitialUpdate();
}

// Play is ruled out first; for the rest the answer of ToneListView stands.
bool C5ToneSystemView3::IsPrintedColumn(CVSFlexGrid* grid, long column) {
    return column != kPlayColumn && ToneListView::IsPrintedColumn(grid, column);
}

// An entry without a tag has its own slot, stored with the first name typed
// into it.
int C5ToneSystemView3::TagNumber(int record) {
    // A stored number from kTwoToneFirstUnassignedTag upward means no tag. Nothing is written
    // here, so asking for the number does not claim the slot.
    const std::uint32_t tag = Read(Image(), record, kTagIndex);
    if (tag < kTwoToneFirstUnassignedTag)
        return static_cast<int>(tag);
    // Record 5 falls back to 1130 + 5 = 1135. The group needs its own constant, since the same sum
    // for record 31 would give 1161 and not 1162.
    return IsGroup(record) ? kGroupDefaultTag : kFirstDefaultTag + record;
}

// Gives the raw stored value, without the OFF rule that GetColumnValue applies. Columns without a
// field give 0.
int C5ToneSystemView3::Field(int record, long column) {
    const DecodeField* field = FieldOf(column);
    return field ? static_cast<int>(Read(Image(), record, *field)) : 0;
}

// Writes the raw value without any coupling to other columns, and does nothing for a column
// without a field.
void C5ToneSystemView3::SetField(int record, long column, int value) {
    if (const DecodeField* field = FieldOf(column))
        Write(Image(), record, *field, value);
}

// The key a cell shows: a lit mode without a colour shows "OFF".
int C5ToneSystemView3::GetColumnValue(int record, long column) {
    // The row number counts from 1 while records count from 0.
    if (column == 0)
        return record + 1;
    if (column == kTranspondCodeColumn)
        return FiveToneTranspondKey(ReadTranspond(Image(), record));
    // OFF is not read from the mode field alone. With mode 1 and colour 0 the cell has the OFF
    // key; with mode 1 and another colour it has key 1. A blank mode stays blank whatever the
    // colour.
    if (column == kLedModeColumn) {
        const int mode = Field(record, kLedModeColumn);
        return mode != kFiveToneLedModeBlank && Field(record, kLedColorColumn) == 0 ? kFiveToneLedModeOff
                                                                                    : mode;
    }
    return Field(record, column);
}

// A cell stored again with the key it shows changes nothing, so OK without
// an edit keeps the bytes behind every cell.
void C5ToneSystemView3::SetColumnValue(int record, long column, int value) {
    // The comparison uses the key shown, not the raw field. Without it, a lit mode other than 1
    // with colour 0 shows OFF, and storing that OFF again would change the mode to 1.
    if (value == GetColumnValue(record, column))
        return;
    switch (column) {
    case kTranspondCodeColumn:
        WriteTranspondKey(Image(), record, value);
        break;
    case kLedModeColumn:
        // OFF is stored as mode 1 with colour 0, the pair that GetColumnValue turns back into the
        // OFF key.
        if (value == kFiveToneLedModeOff) {
            SetField(record, kLedColorColumn, 0);
            SetField(record, kLedModeColumn, 1);
        } else {
            SetField(record, kLedModeColumn, value);
        }
        break;
    case kLedColorColumn:
        // Colour 0 stands for OFF, so a colour arriving from the cell must not light an entry that
        // is off. Only a colour that is already set can be replaced.
        if (Field(record, kLedColorColumn) != 0)
            SetField(record, kLedColorColumn, value);
        break;
    case kAlertModeColumn:
        // Reached only when the entry was not on Repeat before, thanks to the check at the top. An
        // entry already on Repeat keeps its repeat count.
        if (value == kFiveToneAlertModeRepeat)
            SetField(record, kAlertRepeatColumn, kFiveToneAlertRepeatEndless);
        SetField(record, kAlertModeColumn, value);
        break;
    default:
        // Code, name and Play have no field and are ignored by SetField; texts are stored by
        // StoreText.
        SetField(record, column, value);
    }
}

std::string C5ToneSystemView3::FormatCellText(long gridRow, long column) {
    const int record = Record(gridRow);
    switch (column) {
    case 0:
        // Record 0 reads "1" and record 30 reads "31"; the group shows its label in place of "32".
        return IsGroup(record) ? FiveToneGroupRowLabel()[0].label : FormatString("%d", record + 1);
    case kCodeColumn:
        // The digits of the group are read with the same field and index as the others; only the
        // remaining group fields have separate accessors.
        return FiveToneCodeText(ReadFiveToneCode(kField_FiveToneDecCodeDigit, Image(), record).data());
    case kTagColumn:
        return TwoToneTagCellText(Image(), TagNumber(record));
    default:
        return ToneDecodeListView::FormatCellText(gridRow, column);
    }
}

// Five columns share one condition, the LCD type of the radio in the image; every other column
// passes. Emg is among them but stays hidden through its restriction code.
bool C5ToneSystemView3::IsShownByColumnRule(long column) {
    if (column != kTagColumn && column != kDecIdDispColumn && column != kCallDispColumn &&
        column != kEmgColumn && column != kStReqColumn)
        return true;
    return !IsLcdTypeGroupB(Image(), 0);
}

// The code is written only when its text differs from the stored one, so
// OK keeps digits the cell cannot show. The group entry's code cell is
// locked and empty: OK stores it as no code. The group entry's code is the
// list's last row of digits.
void C5ToneSystemView3::StoreText(int record, long column, const std::string& text) {
    // Record numbers start below the three fixed rows, so record 0 is grid row 3 and the group is
    // grid row 34.
    const long gridRow = record + kFixedRows;
    if (column == kCodeColumn) {
        FiveToneCode digits = ReadFiveToneCode(kField_FiveToneDecCodeDigit, Image(), record);
        // The texts are compared before parsing, because parsing works on the same digit buffer.
        // If the text does not parse, the buffer is dropped and the image keeps its code.
        if (text != FiveToneCodeText(digits.data()) && ParseFiveToneCode(text, digits.data()))
            WriteFiveToneCode(kField_FiveToneDecCodeDigit, Image(), record, digits);
        // The cell is written again from the image in every case, so rejected or differently typed
        // text gives way to the stored code.
        WriteCell(gridRow, column);
    } else if (column == kTagColumn &&
               (Read(Image(), record, kTagIndex) < kTwoToneFirstUnassignedTag || !IsBlankTagText(text))) {
        // Reached when the entry already has a tag or the new text is not blank. A blank name on
        // an entry without a tag is skipped, so it claims no slot. For record 2 without a tag, a
        // typed name stores index 1132; an existing index is stored unchanged.
        Write(Image(), record, kTagIndex, TagNumber(record));
        // The cell takes the text returned by the store, which may differ from what was typed.
        m_grid.SetTextMatrix(gridRow, column, SetTwoToneTagName(Image(), TagNumber(record), text));
    }
}

// Next option stores at once, with the LED and alert rules of the step:
// leaving "OFF" lights yellow, a colour changes only while a mode shows
// one, and a new Repeat starts endless.
int C5ToneSystemView3::SelectNextOption(long gridRow, long column, bool linked) {
    const OptionItem* options = Column(column).options;
    // Play has no option table, so it takes this way out as well as linked steps.
    if (linked || !options)
        return ToneListView::SelectNextOption(gridRow, column, linked);
    // Taken before anything is stored, so the test below can tell whether this step leaves OFF.
    const std::string shown = m_grid.GetTextMatrix(gridRow, column);
    const int key = NextOptionKey(gridRow, column, options);
    const int record = Record(gridRow);
    if (column == kLedModeColumn) {
        if (key == kFiveToneLedModeOff) {
            SetField(record, kLedColorColumn, 0);
            SetField(record, kLedModeColumn, 1);
        } else {
            // Without a colour the new mode would be read back as OFF at once, since the colour is
            // still 0. A step to blank needs none, because a blank mode ignores the colour.
            if (key != kFiveToneLedModeBlank && shown == GetOptionLabel(options, kFiveToneLedModeOff))
                SetField(record, kLedColorColumn, kFiveToneLedColorYellow);
            SetField(record, kLedModeColumn, key);
        }
        // The colour cell depends on the mode, so it is redrawn even when only the mode changed.
        WriteCell(gridRow, kLedColorColumn);
    } else if (column == kLedColorColumn) {
        StepLedColor(gridRow, key);
    } else if (column == kAlertModeColumn) {
        // No comparison with the old value is made here, unlike in SetColumnValue: each step that
        // lands on Repeat resets the count to endless. The repeat cell is then redrawn to match.
        if (key == kFiveToneAlertModeRepeat)
            SetField(record, kAlertRepeatColumn, kFiveToneAlertRepeatEndless);
        SetField(record, kAlertModeColumn, key);
        WriteCell(gridRow, kAlertRepeatColumn);
    } else {
        // Goes straight to the field, since the columns with coupled values are handled above.
        SetField(record, column, key);
    }
    WriteCell(gridRow, column);
    return 1;
}

// The group entry has no code, transpond reply, Auto TX, Emg or ST Req.
bool C5ToneSystemView3::IsCellLocked(long gridRow, long column) {
    if (!IsGroup(Record(gridRow)))
        return false;
    return column == kCodeColumn || column == kTranspondTxLedColumn || column == kTranspondCodeColumn ||
           column == kAutoTxColumn || column == kEmgColumn || column == kStReqColumn;
}

// Shows 17 of the 32 rows: records 0 to 15 and 31. Records 16 to 30 keep their grid rows, so row
// and record numbers stay in step.
bool C5ToneSystemView3::IsRowShown(long gridRow) {
    const int record = Record(gridRow);
    return record < kShownEntries || IsGroup(record);
}

// The number label is looked up by a key counted from 1, so record 0 uses key 1.
std::string C5ToneSystemView3::TranspondPopupTitle(int record) {
    return FormatString("%s (%s)", FiveToneTranspondCodeTitle()[0].label.c_str(),
                        GetOptionLabel(FiveToneNumberLabels().data(), record + 1).c_str());
}

// The Transpond Code chooser: the entry's reply from the whole table.
int C5ToneSystemView3::RunPopup(long gridRow, long column) {
    // 0 means the column has no chooser; the Transpond Code column gives 1 even if the dialog is
    // cancelled.
    if (column != kTranspondCodeColumn)
        return 0;
    const OptionItem* options = Column(column).options;
    const int record = Record(gridRow);
    // The starting row is found from the label in the cell, so it follows what the grid shows and
    // not the stored bytes.
    const int current = FindOptionRowByLabel(options, m_grid.GetTextMatrix(gridRow, column));
    int chosen = 0;
    if (RunPopupDlg(options, TranspondPopupTitle(record), &chosen, current,
                    MakeRid(static_cast<int>(column), kScreenId, kGridId)) == IDOK) {
        // The dialog gives back a row of the option table, not a key, so the key is looked up
        // before it is stored. On cancel neither the image nor the cell is touched.
        WriteTranspondKey(Image(), record, options[chosen].key);
        WriteCell(gridRow, column);
    }
    return 1;
}

void C5ToneSystemView3::FilterEditKey(long column, short* key) {
    *key = FilterFiveToneListKey(column, *key);
}

// The drag is started with this list's own grid and grid id; EndDrag closes it without needing
// either.
void C5ToneSystemView3::StartDrag() {
    StartFiveToneDrag(&m_grid, kGridId);
}

void C5ToneSystemView3::EndDrag() {
    EndFiveToneDrag();
}
