/*
 * Lists the 2-tone decode entries with their display, mute, LED and alert settings, and keeps the
 * linked settings consistent when one of them changes. Reading gives the stored field, but an edit
 * passes through SetColumnValue, which adjusts LED colour or alert repeat along with the mode.
 * Stepping to the next option goes through SelectNextOption, which stores at once, partly under
 * LED rules of its own, and then redraws the cells that depend on the change. SetStoredValue
 * writes a field without these rules.
 */
#include "signalling/C2ToneSystemView3.h"

#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "signalling/TwoToneFieldColumn.h"
#include "signalling/TwoToneListOptionTables.h"
#include "signalling/TwoToneSystemOptionTables.h"

#include <array>
#include <vector>

HS_IMPLEMENT_DYNCREATE(C2ToneSystemView3, TwoToneListView);

namespace {

const TwoToneEntryFields kDecodeFields{GetTwoToneDecodeTone,
                                       SetTwoToneDecodeTone,
                                       GetTwoToneDecTagIndex,
                                       SetTwoToneDecTagIndex,
                                       C2ToneSystemView3::kFirstDefaultTag,
                                       9};

// The columns whose value is one field of the record.
const TwoToneFieldColumn kFieldColumns[] = {
    {C2ToneSystemView3::kCallDisplayColumn, GetTwoToneDecCallDisplay, SetTwoToneDecCallDisplay},
    {C2ToneSystemView3::kAfMuteColumn, GetTwoToneDecAfMute, SetTwoToneDecAfMute},
    {C2ToneSystemView3::kLedModeColumn, GetTwoToneDecLedMode, SetTwoToneDecLedMode},
    {C2ToneSystemView3::kLedColorColumn, GetTwoToneDecLedColor, SetTwoToneDecLedColor},
    {C2ToneSystemView3::kAlertModeColumn, GetTwoToneDecAlertMode, SetTwoToneDecAlertMode},
    {C2ToneSystemView3::kAlertRepeatColumn, GetTwoToneDecAlertRepeat, SetTwoToneDecAlertRepeat},
    {C2ToneSystemView3::kAlertBeepColumn, GetTwoToneDecAlertBeep, SetTwoToneDecAlertBeep},
};

// Number, name, tones and Play are not in the table and give null, which the callers use to fall
// back on the base class or do nothing.
const TwoToneFieldColumn* FindFieldColumn(long column) {
    return FindTwoToneFieldColumn(kFieldColumns, column);
}

// Row {column, width group, width, options, kind, length, Space, double-click, Enter, click}.
const GridColumnDesc* DecodeColumns() {
    static const std::vector<GridColumnDesc> columns = [] {
        // The two helpers differ in kind and action code: option columns use 4 for Space, double
        // click and Enter, list columns use 3.
        const auto option = [](int column, int width, OptionTable& table) {
            return GridColumnDesc{column, 0, width, table.data(), kToneColumnOption, 0, 4, 4, 4, 0};
        };
        const auto list = [](int column, int width, OptionTable& table) {
            return GridColumnDesc{column, 0, width, table.data(), kToneColumnList, 0, 3, 3, 3, 0};
        };
        OptionItem* tones = TwoToneDecodeToneOptions().data();
        // Positions and literal numbers must match the column constants in the header, as
        // FindFieldColumn and the LED rules go by those.
        return std::vector<GridColumnDesc>{
            {0, 0, 510, nullptr, kToneColumnNumber, 0, 0, 0, 0, 0},
            {1, 0, 1080, nullptr, kToneColumnText, 8, 2, 2, 2, 0},
            {2, 0, 630, tones, kToneColumnOption, 0, 0, 6, 6, 0},
            {3, 0, 630, tones, kToneColumnOption, 0, 0, 6, 6, 0},
            option(4, 720, TwoToneDecodeCallDisplayOptions()),
            option(5, 960, TwoToneDecodeAfMuteOptions()),
            option(6, 1440, TwoToneDecodeLedModeOptions()),
            option(7, 840, TwoToneDecodeLedColorOptions()),
            option(8, 840, TwoToneDecodeAlertModeOptions()),
            list(9, 1050, TwoToneDecodeAlertRepeatOptions()),
            list(10, 630, TwoToneDecodeAlertBeepOptions()),
            {11, 0, 540, nullptr, kToneColumnOption, 0, 1, 1, 1, 0},
            {},
        };
    }();
    return columns.data();
}

// The Play column has no header cell in the print.
const ToneHeaderSpan* DecodeHeaderSpans() {
    static const auto spans = [] {
        constexpr int n = C2ToneSystemView3::kColumns;
        std::array<ToneHeaderSpan, 3 * n> table{};
        table[0] = {1, 1};
        // The title covers columns 1-10 of the 12, which leaves Play, column 11, outside it.
        table[1] = {1, 10};
        for (int column = 0; column <= 7; ++column)
            table[n + column] = {2, 1};
        // One heading covers the alert columns 8-10, and the loop below gives each its subheading
        // in the third row. Columns 0-7 have none and span both rows.
        table[n + 8] = {1, 3};
        for (int column = 8; column <= 10; ++column)
            table[2 * n + column] = {1, 1};
        return table;
    }();
    return spans.data();
}

const ToneListTable kDecodeTables[] = {
    {TwoToneDecodeToneOptions, 3301},
    {TwoToneDecodeCallDisplayOptions, 3302},
    {TwoToneDecodeAfMuteOptions, 3303},
    {TwoToneDecodeLedModeOptions, 3304},
    {TwoToneDecodeLedColorOptions, 3305},
    {TwoToneDecodeAlertModeOptions, 3306},
    {TwoToneDecodeAlertRepeatOptions, 3307},
    {TwoToneDecodeAlertBeepOptions, 3308},
    {nullptr, 0},
};

// Hands the shared decode list this list's LED, alert and Play columns with the option keys that
// have a special meaning. The order has to follow the members of ToneDecodeColumns.
const ToneDecodeColumns kDecodeColumns{C2ToneSystemView3::kLedModeColumn,
                                       C2ToneSystemView3::kLedColorColumn,
                                       C2ToneSystemView3::kAlertModeColumn,
                                       C2ToneSystemView3::kAlertRepeatColumn,
                                       C2ToneSystemView3::kAlertBeepColumn,
                                       C2ToneSystemView3::kPlayColumn,
                                       kTwoToneLedModeBlank,
                                       kTwoToneLedModeOff,
                                       kTwoToneAlertModeRepeat,
                                       kTwoToneAlertBeepNone,
                                       TwoToneDecodeLedModeOptions,
                                       TwoToneDecodeLedColorBlank,
                                       TwoToneDecodeBlankText};

const ToneListLayout& DecodeLayout() {
    // Must outlive the layout, which holds just the pointer to its characters.
    static const std::string section = TwoToneListProfileSections()[2].label;
    static const ToneListLayout layout{
        C2ToneSystemView3::IDD,
        C2ToneSystemView3::kGridId,
        section.c_str(),
        nullptr,
        C2ToneSystemView3::kFixedRows,
        C2ToneSystemView3::kDataRows,
        C2ToneSystemView3::kColumns,
        DecodeColumns(),
        TwoToneRuleColumnCodes<C2ToneSystemView3::kColumns, C2ToneSystemView3::kCallDisplayColumn>(),
        DecodeHeaderSpans(),
        kDecodeTables};
    return layout;
}

} // namespace

C2ToneSystemView3::C2ToneSystemView3() : C2ToneSystemView3(nullptr) {}

C2ToneSystemView3::C2ToneSystemView3(RadioDataImage* image)
    : ToneDecodeListView(kDecodeColumns, ClassHtmlCache<C2ToneSystemView3>::Cache(), DecodeLayout(), image,
                         kDecodeFields) {}

// Returns the raw field, so a switched-off LED reads as its stored mode here; LedModeText and
// SetColumnValue turn it into "OFF".
int C2ToneSystemView3::GetColumnValue(int record, long column) {
    if (const TwoToneFieldColumn* field = FindFieldColumn(column))
        return static_cast<int>(field->get(Image(), record));
    return TwoToneListView::GetColumnValue(record, column);
}

// Every field shows as stored.
int C2ToneSystemView3::StoredValue(int record, long column) {
    return GetColumnValue(record, column);
}

// Writes exactly the given value and leaves the linked fields alone, unlike SetColumnValue.
// Columns outside kFieldColumns are ignored.
void C2ToneSystemView3::SetStoredValue(int record, long column, int value) {
    if (const TwoToneFieldColumn* field = FindFieldColumn(column))
        field->set(Image(), record, static_cast<std::uint32_t>(value));
}

// The stored form of a chosen value: "OFF" is mode 0 with colour 0, any
// other new mode takes colour Red, and a new Repeat starts endless. A cell
// stored again with the value it shows changes only a lit mode without a
// colour (to Red): OK without an edit keeps every other byte, also those
// the lists show no label for.
void C2ToneSystemView3::SetColumnValue(int record, long column, int value) {
    RadioDataImage* image = Image();
    const auto stored = static_cast<std::uint32_t>(value);
    if (column == kLedModeColumn) {
        // Mode and colour are both read before anything is written, because only together do they
        // tell what the cell shows.
        const int mode = GetColumnValue(record, kLedModeColumn);
        const int color = GetColumnValue(record, kLedColorColumn);
        // A blank mode without a colour is shown as "OFF", so choosing "OFF" there counts as no
        // change. A blank mode that still has a colour stays blank, and choosing "OFF" then clears
        // both fields.
        const int shown = mode == kTwoToneLedModeBlank && color == 0 ? kTwoToneLedModeOff : mode;
        if (value == shown) {
            if (mode != kTwoToneLedModeBlank && mode != kTwoToneLedModeOff && color == 0)
                SetTwoToneDecLedColor(image, record, kTwoToneLedColorRed);
            return;
        }
        const bool off = value == kTwoToneLedModeOff;
        // "OFF" has no stored mode of its own here: its key is replaced by 0, and the colour has
        // to become 0 as well or the cell would not read as "OFF" again.
        SetTwoToneDecLedMode(image, record, off ? 0 : stored);
        SetTwoToneDecLedColor(image, record, off ? 0 : kTwoToneLedColorRed);
    } else if (column == kLedColorColumn) {
        // While the stored mode is 0 a chosen colour is dropped, since a colour beside mode 0
        // would turn a cell shown as "OFF" into a blank one.
        if (GetTwoToneDecLedMode(image, record) != 0)
            SetTwoToneDecLedColor(image, record, stored);
    } else if (column == kAlertModeColumn) {
        // Compares with the old mode, so it must run before the mode is stored. Choosing Repeat
        // when it is already set keeps the present repeat count.
        if (value == kTwoToneAlertModeRepeat && GetColumnValue(record, column) != value)
            SetTwoToneDecAlertRepeat(image, record, kTwoToneAlertRepeatEndless);
        SetTwoToneDecAlertMode(image, record, stored);
    } else if (const TwoToneFieldColumn* field = FindFieldColumn(column)) {
        // Call display, mute, repeat and beep have no linked field and are stored as they come.
        field->set(image, record, stored);
    } else {
        TwoToneListView::SetColumnValue(record, column, value);
    }
}

// Substitutes the "OFF" key for a blank mode with colour 0 before the label is looked up, by the
// same test as in SetColumnValue; the two must agree, or storing an unedited cell would count as a
// change.
std::string C2ToneSystemView3::LedModeText(long gridRow) {
    const int record = Record(gridRow);
    const int mode = GetColumnValue(record, kLedModeColumn);
    const int color = GetColumnValue(record, kLedColorColumn);
    return FormatOptionCell(gridRow, kLedModeColumn,
                            mode == kTwoToneLedModeBlank && color == 0 ? kTwoToneLedModeOff : mode);
}

std::string C2ToneSystemView3::FormatCellText(long gridRow, long column) {
    if (column == kLedModeColumn)
        return LedModeText(gridRow);
    return ToneDecodeListView::FormatCellText(gridRow, column);
}

// Next option stores at once, with the step's own LED rules: "OFF" clears
// mode and colour, "Lighting" lights yellow, and a colour changes only
// while a mode shows one.
int C2ToneSystemView3::SelectNextOption(long gridRow, long column, bool) {
    const OptionItem* options = Column(column).options;
    // Steps only columns 4 to 8, from call display to alert mode; for others 0 is returned and
    // nothing is stored.
    if (!options || column < kCallDisplayColumn || column > kAlertModeColumn)
        return 0;
    const int key = NextOptionKey(gridRow, column, options);
    RadioDataImage* image = Image();
    const int record = Record(gridRow);
    // Handled apart from SetColumnValue, which would light a newly chosen mode in Red.
    if (column == kLedModeColumn && key == kTwoToneLedModeLighting) {
        SetTwoToneDecLedMode(image, record, static_cast<std::uint32_t>(key));
        SetTwoToneDecLedColor(image, record, kTwoToneLedColorYellow);
    } else if (column == kLedModeColumn && key != kTwoToneLedModeOff) {
        // The remaining modes keep whatever colour is stored, so stepping on from yellow
        // "Lighting" stays yellow.
        SetTwoToneDecLedMode(image, record, static_cast<std::uint32_t>(key));
    } else if (column == kLedColorColumn) {
        StepLedColor(gridRow, key);
    } else {
        // "OFF" comes here too, so that mode and colour are cleared together, and a step to Repeat
        // gets its endless count.
        SetColumnValue(record, column, key);
    }
    // Cells are rewritten only after the store. The colour cell follows a mode step and the repeat
    // cell an alert mode step, because those steps can change the neighbour's stored value.
    WriteCell(gridRow, column);
    if (column == kLedModeColumn)
        WriteCell(gridRow, kLedColorColumn);
    if (column == kAlertModeColumn)
        WriteCell(gridRow, kAlertRepeatColumn);
    return 1;
}
