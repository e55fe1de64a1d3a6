/*
 * Drives the grid of 2-tone systems from fixed tables: columns, restriction codes, header spans
 * and option lists are built on first use and joined into one layout that each view of the class
 * shares. A cell's value takes one of three ways to the image, as a plain field found by column,
 * as one bit of the decode mask or as a tone period. Typed periods and dropped decode rows both
 * end in SetColumnValue. The auto reset chooser works apart from this, on a scratch image that
 * replaces the view's data when it is confirmed.
 */
#include "signalling/C2ToneSystemView1.h"

#include "channels/options/CheckOptionTables.h"
#include "data/fields/ErasedFieldValue.h"
#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "data/image/EditCopy.h"
#include "data/image/RadioDataImage.h"
#include "signalling/C2ToneAutoResetPopup.h"
#include "signalling/ToneDragState.h"
#include "signalling/TwoToneFieldColumn.h"
#include "signalling/TwoToneSystemOptionTables.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

HS_IMPLEMENT_DYNCREATE(C2ToneSystemView1, ToneSystemListView);

namespace {

constexpr long kDutyColumn = 3;
constexpr long kLastDecodeColumn = 26;
// The decode members 9-16 are never shown.
constexpr long kFirstHiddenDecodeColumn = 19;
// A stored period counts twentieths of a second: 30 means 1.50 seconds and the ceiling of 255
// means 12.75 seconds.
constexpr int kTonePeriodStepsPerSecond = 20;
constexpr int kMaxTonePeriod = 255;

// The columns whose value is one field of the record.
const TwoToneFieldColumn kFieldColumns[] = {
    {C2ToneSystemView1::kCallCodeColumn, GetTwoToneSysCallCode, SetTwoToneSysCallCode},
    {2, GetTwoToneSysSyncMute, SetTwoToneSysSyncMute},
    {kDutyColumn, GetTwoToneSysDuty, SetTwoToneSysDuty},
    {4, GetTwoToneSysAutoResetBeep, SetTwoToneSysAutoResetBeep},
    {C2ToneSystemView1::kAutoResetTimeColumn, GetTwoToneSysAutoResetTime, SetTwoToneSysAutoResetTime},
    {C2ToneSystemView1::kMoniSwColumn, GetTwoToneSysMoniSw, SetTwoToneSysMoniSw},
    {C2ToneSystemView1::kChSwColumn, GetTwoToneSysChSw, SetTwoToneSysChSw},
    {8, GetTwoToneSysPttSw, SetTwoToneSysPttSw},
    {C2ToneSystemView1::kCdCompColumn, GetTwoToneSysCdComp, SetTwoToneSysCdComp},
    {C2ToneSystemView1::kSprImpColumn, GetTwoToneSysSprImp, SetTwoToneSysSprImp},
};

// A null result is normal: it sends GetColumnValue and SetColumnValue on to their decode and
// period cases.
const TwoToneFieldColumn* FindFieldColumn(long column) {
    return FindTwoToneFieldColumn(kFieldColumns, column);
}

bool IsPeriodColumn(long column) {
    return column >= C2ToneSystemView1::kFirstPeriodColumn && column <= C2ToneSystemView1::kLastPeriodColumn;
}

// Valid just for columns that pass IsPeriodColumn: column 27 gives index 0 and column 29 gives
// index 2.
int PeriodIndex(long column) {
    return static_cast<int>(column - C2ToneSystemView1::kFirstPeriodColumn);
}

// Row {column, width group, width, options, kind, length, Space, double-click, Enter, click}.
const GridColumnDesc* SystemColumns() {
    // The layout keeps the raw pointer from data(), so the vector is static and must not be
    // changed once built.
    static const std::vector<GridColumnDesc> columns = [] {
        OptionItem* inverted = CheckOptionsInverted().data();
        const auto check = [&](int column, int width, OptionItem* options) {
            return GridColumnDesc{column, 0, width, options, kToneColumnCheck, 0, 5, 5, 5, 0};
        };
        // The literal column numbers must stay in step with the constants in the header, which the
        // value and popup code compare against; 5, for example, is kAutoResetTimeColumn.
        std::vector<GridColumnDesc> rows = {
            {0, 0, 510, nullptr, kToneColumnNumber, 0, 0, 0, 0, 0},
            {1, 0, 1350, TwoToneSystemCallCodeOptions().data(), kToneColumnList, 0, 3, 3, 3, 0},
            check(2, 630, inverted),
            check(3, 630, CheckOptions().data()),
            check(4, 630, inverted),
            {5, 0, 930, TwoToneSystemAutoResetTimeOptions().data(), kToneColumnOption, 0, 0, 6, 6, 0},
            {6, 0, 720, TwoToneSystemMoniSwOptions().data(), kToneColumnOption, 0, 4, 4, 4, 0},
            {7, 0, 720, TwoToneSystemChSwOptions().data(), kToneColumnOption, 0, 4, 4, 4, 0},
            check(8, 510, inverted),
            check(9, 630, inverted),
            check(10, 510, inverted),
        };
        // All sixteen decode members get a row, the hidden ones too, so that a row's position
        // stays equal to its column number.
        for (int column = 11; column <= 26; ++column)
            rows.push_back(check(column, 420, inverted));
        // A length of 5 holds the longest period the editor starts with, "12.75".
        for (int column = 27; column <= 29; ++column)
            rows.push_back(
                {column, 0, 1140, TwoToneSystemTonePeriodOptions().data(), kToneColumnText, 5, 2, 2, 2, 0});
        // An empty row follows the 30 column rows, so the vector holds one entry more than
        // kColumns.
        rows.push_back({});
        return rows;
    }();
    return columns.data();
}

const std::uint8_t* SystemRestrictionCodes() {
    static const auto codes = [] {
        // Each column owns 15 consecutive codes, zero unless set below. Hidden column 19 starts at
        // 19 * 15 = 285, and the last one, 26, ends just before 405 of the 450.
        std::array<std::uint8_t, C2ToneSystemView1::kColumns * 15> table{};
        for (long column = kFirstHiddenDecodeColumn; column <= kLastDecodeColumn; ++column)
            std::fill_n(table.begin() + column * 15, 15, std::uint8_t{3});
        return table;
    }();
    return codes.data();
}

const ToneHeaderSpan* SystemHeaderSpans() {
    static const auto spans = [] {
        constexpr int n = C2ToneSystemView1::kColumns;
        // Three header rows lie one after another, so a cell is found at row * n + column. A span
        // is {rows, columns}, and cells covered by a neighbour's span stay empty.
        std::array<ToneHeaderSpan, 3 * n> table{};
        table[0] = {1, 1};
        table[1] = {1, 29};
        // These columns have no subheading, so their cell reaches down over the third row as well.
        for (int column : {0, 1, 2, 3, 6, 7, 8, 9, 10})
            table[n + column] = {2, 1};
        // The three group headings cover columns 4-5, 11-26 and 27-29; each width must match the
        // subheadings set in the loop below.
        table[n + 4] = {1, 2};
        table[n + 11] = {1, 16};
        table[n + 27] = {1, 3};
        for (int column = 4; column < n; ++column)
            if (column <= 5 || column >= 11)
                table[2 * n + column] = {1, 1};
        return table;
    }();
    return spans.data();
}

const ToneListTable kSystemTables[] = {
    {TwoToneSystemCallCodeOptions, 3301},   {TwoToneSystemAutoResetTimeOptions, 3302},
    {TwoToneSystemMoniSwOptions, 3303},     {TwoToneSystemChSwOptions, 3304},
    {TwoToneSystemTonePeriodOptions, 3305}, {nullptr, 0},
};

const ToneListLayout& SystemLayout() {
    // The layout stores only c_str(), so the string has to be static too and be made before the
    // layout.
    static const std::string section = TwoToneListProfileSections()[0].label;
    static const ToneListLayout layout{C2ToneSystemView1::IDD,
                                       C2ToneSystemView1::kGridId,
                                       section.c_str(),
                                       "2-Tone System",
                                       C2ToneSystemView1::kFixedRows,
                                       C2ToneSystemView1::kDataRows,
                                       C2ToneSystemView1::kColumns,
                                       SystemColumns(),
                                       SystemRestrictionCodes(),
                                       SystemHeaderSpans(),
                                       kSystemTables};
    return layout;
}

// Two decimals with "." whatever the user's locale.
std::string TwoDecimals(double value) {
    char text[32];
    // to_chars writes no terminating null, so the end of the text comes from result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    return std::string(text, result.ptr);
}

} // namespace

std::string FormatTonePeriodEdit(int value) {
    return TwoDecimals(static_cast<double>(value) / kTonePeriodStepsPerSecond);
}

// The period table lists no values: its first entry is the text for no period and its second is
// the unit, so it needs at least two entries.
std::string FormatTonePeriodCell(int value) {
    const OptionItem* texts = TwoToneSystemTonePeriodOptions().data();
    if (value == 0)
        return texts[0].label;
    return FormatTonePeriodEdit(value) + " " + texts[1].label;
}

int ParseTonePeriodText(const std::string& text) {
    std::string number = text;
    // from_chars knows only "." as the decimal point, so a typed "1,5" would otherwise be read as
    // 1.
    std::replace(number.begin(), number.end(), ',', '.');
    double seconds = 0;
    const char* first = number.c_str();
    // Reading stops at the first character that doesn't fit, so "1.5 sec" gives 1.5. A leading
    // blank or plus sign is no number to from_chars and ends as 0.
    const auto result = std::from_chars(first, first + number.size(), seconds, std::chars_format::fixed);
    // Digits too many for a double still mean a long period and give 255, unless a minus sign
    // leads them.
    if (result.ec != std::errc())
        return result.ec == std::errc::result_out_of_range && number[0] != '-' ? kMaxTonePeriod : 0;
    const double steps = seconds * kTonePeriodStepsPerSecond;
    // Written as a negated test so that "nan", which from_chars accepts, gives 0 along with zero
    // and negative numbers.
    if (!(steps > 0))
        return 0;
    // The limit is tested before the cast because converting a double beyond the range of int is
    // undefined. A typed 1.57 makes 31.4 steps and is stored as 31.
    return steps >= kMaxTonePeriod ? kMaxTonePeriod : static_cast<int>(steps);
}

C2ToneSystemView1::C2ToneSystemView1() : C2ToneSystemView1(nullptr) {}

C2ToneSystemView1::C2ToneSystemView1(RadioDataImage* image)
    : ToneSystemListView(SystemLayout(), image,
                         {kCdCompColumn, kSprImpColumn, kFirstDecodeColumn, kLastDecodeColumn},
                         ClassHtmlCache<C2ToneSystemView1>::Cache()) {}

int C2ToneSystemView1::GetColumnValue(int record, long column) {
    RadioDataImage* image = Image();
    if (const TwoToneFieldColumn* field = FindFieldColumn(column))
        return static_cast<int>(field->get(image, record));
    // Bit 0 of the mask belongs to the first decode column, so column 13 reads bit 2.
    if (IsDecodeColumn(column))
        return static_cast<int>((GetTwoToneSysDecodeMask(image, record) >> (column - kFirstDecodeColumn)) &
                                1u);
    if (IsPeriodColumn(column))
        return static_cast<int>(GetTwoToneSysTonePeriod(image, record, PeriodIndex(column)));
    // What remains is the number column, which counts from 1 while records count from 0.
    return record + 1;
}

// Reading and writing must cover the same columns. The number column matches no case here, so a
// write to it changes nothing.
void C2ToneSystemView1::SetColumnValue(int record, long column, int value) {
    RadioDataImage* image = Image();
    const auto stored = static_cast<std::uint32_t>(value);
    if (const TwoToneFieldColumn* field = FindFieldColumn(column))
        field->set(image, record, stored);
    else if (IsDecodeColumn(column))
        SetTwoToneSysDecodeCode(image, record, static_cast<int>(column - kFirstDecodeColumn), stored);
    else if (IsPeriodColumn(column))
        SetTwoToneSysTonePeriod(image, record, PeriodIndex(column), stored);
}

std::string C2ToneSystemView1::FormatCellText(long gridRow, long column) {
    if (IsPeriodColumn(column))
        return FormatTonePeriodCell(GetColumnValue(Record(gridRow), column));
    return ToneListView::FormatCellText(gridRow, column);
}

// These are the columns whose actions in SystemColumns are 3 or 4; the check, popup and period
// columns are left out.
bool C2ToneSystemView1::StoresOnNextOption(long column) const {
    return column == kCallCodeColumn || column == kMoniSwColumn || column == kChSwColumn;
}

bool C2ToneSystemView1::IsNumericColumn(long column) const {
    return IsPeriodColumn(column);
}

// The editor starts without the unit, and an unset period appears as "0.00", not as the dashes of
// the cell; parsing that text gives 0 again.
std::string C2ToneSystemView1::NumericEditText(int record, long column) {
    return FormatTonePeriodEdit(GetColumnValue(record, column));
}

void C2ToneSystemView1::StoreNumericText(int record, long column, const std::string& text) {
    SetColumnValue(record, column, ParseTonePeriodText(text));
}

// Gives 1 for the column that has a chooser, even when the user cancels it, and 0 for the others.
int C2ToneSystemView1::RunPopup(long gridRow, long column) {
    return column == kAutoResetTimeColumn ? ShowAutoResetPopup(gridRow) : 0;
}

// The chooser works on a copy of the image, judged as a screen's copy and
// taken back on OK with what it read; the view's image keeps its own tag
// buffer.
int C2ToneSystemView1::ShowAutoResetPopup(long gridRow) {
    RadioDataImage* image = Image();
    EditCopy scratch(image);
    C2ToneAutoResetPopup popup(this, scratch.Image(), Record(gridRow));
    if (popup.DoModal() == IDOK) {
        // The copy has to come first, because FormatCellText reads the new time from the view's
        // own image.
        CopyRadioImageWithoutTags(image, scratch.Image());
        m_grid.SetTextMatrix(gridRow, kAutoResetTimeColumn, FormatCellText(gridRow, kAutoResetTimeColumn));
    }
    return 1;
}

void C2ToneSystemView1::StartDrag() {
    StartTwoToneDrag(&m_grid, kGridId);
}

void C2ToneSystemView1::EndDrag() {
    EndTwoToneDrag();
}

ToneSystemListView::DraggedRows C2ToneSystemView1::Dragged() const {
    const TwoToneDragState& drag = GetTwoToneDragState();
    return {drag.state, drag.numbers};
}

// Entry numbers count from 1 and option labels from 0, so entry 3 looks up label 2. The cell is
// filled before StoreCell, which is given only the cell's position.
void C2ToneSystemView1::DropEncodeEntry(long gridRow, long column, int number) {
    m_grid.SetTextMatrix(gridRow, column, GetOptionLabel(Column(column).options, number - 1));
    StoreCell(column, gridRow);
}

// Stores the key of the second check option instead of a literal 1, so value, label and picture
// all follow the column's own option table. The picture is set last, once the label is in the
// cell.
void C2ToneSystemView1::DropDecodeMember(long gridRow, long column) {
    const OptionItem* checks = Column(column).options;
    SetColumnValue(Record(gridRow), column, checks[1].key);
    m_grid.SetTextMatrix(gridRow, column, checks[1].label);
    SetCheckPicture(gridRow, column);
}

// Only a tone period can count as erased by itself; for other columns the answer is false without
// a look at the image.
bool C2ToneSystemView1::IsValueErased(int record, long column) {
    return IsPeriodColumn(column) &&
           IsErasedDirectField(kField_TwoToneSysTonePeriod, Image(), static_cast<std::uint32_t>(record),
                               static_cast<std::uint32_t>(PeriodIndex(column)));
}

// A system's 16-byte record, from its call code.
bool C2ToneSystemView1::IsRecordErased(int record) {
    const DirectField& first = kField_TwoToneSysCallCode;
    return IsErasedRecord(Image(), first.OffsetOf(static_cast<std::uint32_t>(record), 0), first.stride);
}
