/*
 * Shows the 5-tone systems as a grid with one row per system and one column per setting, on top of
 * base classes that run the grid and call the overrides here. Static tables describe the columns,
 * restrictions and headings, and SystemLayout hands them to the base. Values pass from the image
 * through GetColumnValue and FormatCellText into a cell, and edits return through SetColumnValue.
 * Some columns depend on others: a table column needs its code set, and the Periodic ANI texts
 * follow the lockout period. Printing is spread over repeated GetHtml calls, with the position
 * kept in members.
 */
#include "signalling/fivetonesystem/C5ToneSystemView1.h"

#include "channels/options/CheckOptionTables.h"
#include "data/fields/ErasedFieldValue.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/signalling/FiveToneFields.h"
#include "data/image/RadioDataImage.h"
#include "platform/sys/core/TextUtil.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "share/program/XmlProfile.h"
#include "signalling/ToneDragState.h"
#include "signalling/fivetonesystem/FiveToneSystemOptionTables.h"
#include "signalling/fivetonesystem/FiveToneSystemTimeText.h"
#include "ui/controls/CPopupDlg.h"
#include "ui/floating/CDialogDmy.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/print/PagedGridHtml.h"
#include "ui/print/PrintHost.h"

#include <algorithm>
#include <array>

HS_IMPLEMENT_DYNCREATE(C5ToneSystemView1, ToneSystemListView);

namespace {

using View = C5ToneSystemView1;

constexpr int kTp40 = 12;
// What Repeater Code, Call and ID store while no code is chosen.
constexpr int kNoCode = 255;
constexpr int kPrintRowsPerPage = 32;

// The columns whose value is one field of the record.
struct FieldColumn {
    long column;
    const DirectField* field;
};
// Covers columns 1-42. The number column and the decode columns are missing on purpose: the first
// has no stored value, and the others share one bit mask.
const FieldColumn kFieldColumns[] = {
    {View::kRepeaterTableColumn, &kField_FiveToneSysRepeaterTable},
    {View::kRepeaterCodeColumn, &kField_FiveToneSysRepeaterCode},
    {View::kCallIdTableColumn, &kField_FiveToneSysCallIdTable},
    {View::kCallColumn, &kField_FiveToneSysCall},
    {View::kIdColumn, &kField_FiveToneSysId},
    {6, &kField_FiveToneSysMoniSw},
    {7, &kField_FiveToneSysChSw},
    {8, &kField_FiveToneSysPttSw},
    {View::kLitColumn, &kField_FiveToneSysLit},
    {View::kIdFlowColumn, &kField_FiveToneSysIdFlow},
    {11, &kField_FiveToneSysAniTrans},
    {View::kCdCompColumn, &kField_FiveToneSysCdComp},
    {View::kSprImpColumn, &kField_FiveToneSysSprImp},
    {14, &kField_FiveToneSysDuty},
    {15, &kField_FiveToneSysBackup},
    {View::kStatusModeColumn, &kField_FiveToneSysStatusMode},
    {17, &kField_FiveToneSysStatusDgt},
    {View::kStatusGapColumn, &kField_FiveToneSysStatusGap},
    {View::kAutoResetTimeColumn, &kField_FiveToneSysAutoResetTime},
    {20, &kField_FiveToneSysAutoResetBeep},
    {21, &kField_FiveToneSysTagDisp},
    {22, &kField_FiveToneSysAniDisp},
    {23, &kField_FiveToneSysEmgSideTone},
    {24, &kField_FiveToneSysCallSideTone},
    {25, &kField_FiveToneSysAniSideTone},
    {26, &kField_FiveToneSysMinDgt},
    {27, &kField_FiveToneSysMoniMode},
    {28, &kField_FiveToneSysRepTone},
    {29, &kField_FiveToneSysGrpTone},
    {30, &kField_FiveToneSysLastGapTone},
    {View::kPeriodicAniColumn, &kField_FiveToneSysPeriodicAniTime},
    {View::kAniLockoutColumn, &kField_FiveToneSysAniLoPrd},
    {33, &kField_FiveToneSysTranspondDelay},
    {34, &kField_FiveToneSysClearToTranspond},
    {View::kAutoTxTimeColumn, &kField_FiveToneSysAutoTxTime},
    {View::kLeadInDelayColumn, &kField_FiveToneSysLeadInDelay},
    {37, &kField_FiveToneSysExt1stTone},
    {38, &kField_FiveToneSys2ndLastGapTime},
    {39, &kField_FiveToneSysLastGapTime},
    {40, &kField_FiveToneSysLeadOutDelay},
    {41, &kField_FiveToneSysAckDecTime},
    {View::kLastExpertColumn, &kField_FiveToneSysAckRetry},
};

// A null result is an ordinary answer that callers test for; it means the column has no field of
// its own.
const DirectField* FindField(long column) {
    for (const FieldColumn& row : kFieldColumns)
        if (row.column == column)
            return row.field;
    return nullptr;
}

// The five delay columns, 36-40, must stay next to each other, since both this test and DelayUnit
// count from the first of them.
bool IsDelayColumn(long column) {
    return column >= View::kLeadInDelayColumn && column <= View::kLeadInDelayColumn + 4;
}

// Milliseconds of one step of Lead In Delay, Ext 1st Tone, 2nd Last Gap
// Time, Last Gap Time and Lead Out Delay.
int DelayUnit(long column) {
    // The index isn't checked, so the column must have passed IsDelayColumn. Column 37 gives index
    // 1 and 20 ms, so a stored 6 stands for 120 ms.
    static constexpr int units[] = {10, 20, 10, 10, 5};
    return units[column - View::kLeadInDelayColumn];
}

bool IsNextOptionColumn(long column) {
    // These are the columns SystemColumns builds with its cycle helper. The list is kept by hand
    // and doesn't follow a change made there.
    for (long stored : {6L, 7L, View::kIdFlowColumn, 11L, View::kStatusModeColumn, 17L, 26L, 27L})
        if (stored == column)
            return true;
    return false;
}

// Row {column, width group, width, options, kind, length, Space, double-click, Enter, click}.
const GridColumnDesc* SystemColumns() {
    // Built once, at the first call. The rows keep bare pointers into the option tables, so those
    // tables must hold their storage from then on: changing a label in place is fine, but adding a
    // row could move them.
    static const std::vector<GridColumnDesc> columns = [] {
        OptionItem* inverted = CheckOptionsInverted().data();
        const auto check = [](int column, int width, OptionItem* options) {
            return GridColumnDesc{column, 0, width, options, kToneColumnCheck, 0, 5, 5, 5, 0};
        };
        // Popup and cycle columns are both of the option kind and differ only in their action
        // codes.
        const auto popup = [](int column, int width, OptionTable& options) {
            return GridColumnDesc{column, 0, width, options.data(), kToneColumnOption, 0, 0, 6, 6, 0};
        };
        const auto cycle = [](int column, int width, OptionTable& options) {
            return GridColumnDesc{column, 0, width, options.data(), kToneColumnOption, 0, 4, 4, 4, 0};
        };
        const auto list = [](int column, int width, OptionTable& options) {
            return GridColumnDesc{column, 0, width, options.data(), kToneColumnList, 0, 3, 3, 3, 0};
        };
        const auto text = [](int column, int width, OptionTable& options, int length) {
            return GridColumnDesc{column, 0, width, options.data(), kToneColumnText, length, 2, 2, 2, 0};
        };
        // Rows run in column order from 0 to 73. Among the check columns, 8 and 14 use the plain
        // check table and the others the inverted one, so the key of an unticked cell has to be
        // read from the column's table.
        std::vector<GridColumnDesc> rows = {
            {0, 0, 480, nullptr, kToneColumnNumber, 0, 0, 0, 0, 0},
            popup(1, 960, FiveToneFormat()),
            popup(2, 540, FiveToneSystemRepeaterCodeOptions()),
            popup(3, 960, FiveToneFormat()),
            popup(4, 540, FiveToneSystemCallIdCodeOptions()),
            popup(5, 540, FiveToneSystemCallIdCodeOptions()),
            cycle(6, 900, FiveToneSystemMoniSwOptions()),
            cycle(7, 900, FiveToneSystemChSwOptions()),
            check(8, 480, CheckOptions().data()),
            check(9, 480, inverted),
            cycle(10, 960, FiveToneSystemIdFlowOptions()),
            cycle(11, 1020, FiveToneSystemAniTransOptions()),
            check(12, 540, inverted),
            check(13, 480, inverted),
            check(14, 600, CheckOptions().data()),
            check(15, 480, inverted),
            cycle(16, 940, FiveToneSystemStatusModeOptions()),
            cycle(17, 480, FiveToneSystemStatusDigitOptions()),
            check(18, 480, inverted),
            text(19, 1080, FiveToneSystemAutoResetTimeOptions(), 5),
        };
        for (int column = 20; column <= 25; ++column)
            rows.push_back(check(column, 540, inverted));
        rows.push_back(cycle(26, 480, FiveToneSystemMinDigitOptions()));
        rows.push_back(cycle(27, 900, FiveToneSystemMoniModeOptions()));
        rows.push_back(list(28, 540, FiveToneSystemRepToneOptions()));
        rows.push_back(list(29, 540, FiveToneSystemGrpToneOptions()));
        rows.push_back(list(30, 1020, FiveToneSystemLastGapToneOptions()));
        rows.push_back(list(31, 940, FiveToneSystemPeriodicAniTimeOptions()));
        rows.push_back(list(32, 900, FiveToneSystemAniLockoutPeriodOptions()));
        rows.push_back(list(33, 1080, FiveToneSystemTranspondDelayOptions()));
        rows.push_back(list(34, 1020, FiveToneSystemClearToTranspondOptions()));
        rows.push_back(text(35, 900, FiveToneSystemAutoTxTimeOptions(), 3));
        // The five delay columns share one option table and a length of 4; their different step
        // sizes come from DelayUnit alone.
        for (int column = 36; column <= 40; ++column)
            rows.push_back(text(column, 1080, FiveToneSystemMsecOptions(), 4));
        rows.push_back(list(41, 900, FiveToneSystemAckDecTimeOptions()));
        rows.push_back(list(42, 1080, FiveToneSystemAckRetryOptions()));
        for (int column = 43; column <= 73; ++column)
            rows.push_back(check(column, 480, inverted));
        // An empty row closes the list after column 73.
        rows.push_back({});
        return rows;
    }();
    return columns.data();
}

// Code 5: LIT and Status Gap never show, Status Mode/Dgt and TAG/ANI Disp
// only with a display model; code 3: ANI L/O Prd at service level 0 and
// Decode Code 17-31 never show.
const std::uint8_t* SystemRestrictionCodes() {
    static const auto codes = [] {
        // Each column owns 15 codes in a row, so column c starts at c * 15. Codes not set below
        // stay 0.
        constexpr int perColumn = 15;
        std::array<std::uint8_t, View::kColumns * perColumn> table{};
        for (long column : {9L, 16L, 17L, 18L, 21L, 22L})
            std::fill_n(table.begin() + column * perColumn, perColumn, std::uint8_t{5});
        // The 15 codes are five variants of three service levels, and level 0 comes first in each.
        // For column 32 this sets entries 480, 483, 486, 489 and 492 and leaves the other levels
        // at 0.
        for (int variant = 0; variant < 5; ++variant)
            table[static_cast<std::size_t>(View::kAniLockoutColumn * perColumn + variant * 3)] = 3;
        // Column 43 is Decode Code 1, so column 59 is Decode Code 17.
        for (long column = 59; column <= View::kLastDecodeColumn; ++column)
            std::fill_n(table.begin() + column * perColumn, perColumn, std::uint8_t{3});
        return table;
    }();
    return codes.data();
}

const ToneHeaderSpan* SystemHeaderSpans() {
    static const auto spans = [] {
        constexpr int n = View::kColumns;
        // Three heading rows lie one after another, so row r, column c is entry r * n + c. Entries
        // that aren't assigned lie under a span starting to their left or above them.
        std::array<ToneHeaderSpan, 3 * n> table{};
        table[0] = {1, 1};
        table[1] = {1, n - 1};
        const auto twoRows = [&](int first, int last) {
            for (int column = first; column <= last; ++column)
                table[n + column] = {2, 1};
        };
        twoRows(0, 0);
        twoRows(6, 15);
        twoRows(21, 22);
        twoRows(26, 40);
        table[n + 1] = {1, 2};
        table[n + 3] = {1, 3};
        table[n + 16] = {1, 3};
        table[n + 19] = {1, 2};
        table[n + 23] = {1, 3};
        table[n + 41] = {1, 2};
        // One heading over all 31 decode columns, 43-73.
        table[n + 43] = {1, 31};
        // A column whose heading doesn't reach down two rows gets its own cell in the third row.
        // This has to follow the assignments above because it reads their row spans; column 0 is
        // skipped as it always spans two.
        for (int column = 1; column < n; ++column)
            if (table[n + column].rowSpan != 2)
                table[2 * n + column] = {1, 1};
        return table;
    }();
    return spans.data();
}

// The layout receives this array as a pointer without a count, so the empty row at the end has to
// stay last. The title tables below are walked by a range loop and need no such row.
const ToneListTable kSystemTables[] = {
    {FiveToneFormat, 3301},
    {FiveToneSystemRepeaterCodeOptions, 3302},
    {FiveToneSystemCallIdCodeOptions, 3303},
    {FiveToneSystemMoniSwOptions, 3304},
    {FiveToneSystemChSwOptions, 3305},
    {FiveToneSystemIdFlowOptions, 3306},
    {FiveToneSystemAniTransOptions, 3307},
    {FiveToneSystemStatusModeOptions, 3308},
    {FiveToneSystemStatusDigitOptions, 3309},
    {FiveToneSystemAutoResetTimeOptions, 3310},
    {FiveToneSystemMinDigitOptions, 3311},
    {FiveToneSystemMoniModeOptions, 3312},
    {FiveToneSystemRepToneOptions, 3313},
    {FiveToneSystemGrpToneOptions, 3314},
    {FiveToneSystemLastGapToneOptions, 3315},
    {FiveToneSystemPeriodicAniTimeOptions, 3316},
    {FiveToneSystemAniLockoutPeriodOptions, 3317},
    {FiveToneSystemTranspondDelayOptions, 3318},
    {FiveToneSystemClearToTranspondOptions, 3319},
    {FiveToneSystemAutoTxTimeOptions, 3320},
    {FiveToneSystemMsecOptions, 3321},
    {FiveToneSystemAckDecTimeOptions, 3322},
    {FiveToneSystemAckRetryOptions, 3323},
    {nullptr, 0},
};

// The chooser texts, translated when the list opens (the decode list's two
// among them, which it shows as they then read).
const ToneListTable kTitleTables[] = {
    {FiveToneGroupRowLabel, kFiveToneGroupRowLabelKey},
    {FiveToneToneTableTitles, 3902},
    {FiveToneCodeNumberTitles, 3903},
    {FiveToneTranspondCodeTitle, 3904},
    {FiveToneNumberLabels, 3905},
};

const ToneListLayout& SystemLayout() {
    // Static so that the character pointer handed to the layout stays valid, and declared first so
    // that it exists when the layout is built.
    static const std::string section = GetOptionLabel(FiveToneListProfileSections().data(), 1);
    static const ToneListLayout layout{View::IDD,           View::kGridId,    section.c_str(),
                                       "5-Tone System",     View::kFixedRows, View::kDataRows,
                                       View::kColumns,      SystemColumns(),  SystemRestrictionCodes(),
                                       SystemHeaderSpans(), kSystemTables};
    return layout;
}

// The chooser's title of columns 1-5: the column's title row.
std::string PopupTitle(long column) {
    switch (column) {
    case View::kRepeaterTableColumn:
        return GetOptionLabel(FiveToneToneTableTitles().data(), 0);
    case View::kCallIdTableColumn:
        return GetOptionLabel(FiveToneToneTableTitles().data(), 1);
    case View::kRepeaterCodeColumn:
        return GetOptionLabel(FiveToneCodeNumberTitles().data(), 0);
    case View::kCallColumn:
        return GetOptionLabel(FiveToneCodeNumberTitles().data(), 1);
    // Column 5, ID: RunPopup lets only columns 1-5 come this far.
    default:
        return GetOptionLabel(FiveToneCodeNumberTitles().data(), 2);
    }
}

// The part of the print a column belongs to: 0 expert, 1 standard, 2 decode.
int PrintPartOf(long column) {
    // The number column counts as standard here, but ShowPrintPart shows it with every part.
    if (column >= View::kFirstExpertColumn && column <= View::kLastExpertColumn)
        return 0;
    return column >= View::kFirstDecodeColumn && column <= View::kLastDecodeColumn ? 2 : 1;
}

} // namespace

OptionTable FiveTonePeriodicAniOptions(int lockout) {
    // The lockout is rounded down to a multiple of 5: 13 gives 10, so the row with key 5 shows 15
    // before its label. Keys stay as they are, so the record stores the offset and not the number
    // shown.
    const int base = lockout - lockout % 5;
    // A copy, so the numbers don't end up in the shared table, where they would pile up and show
    // for other systems.
    OptionTable rows = FiveToneSystemPeriodicAniTimeOptions();
    // Row 0 keeps its plain label, and the end row is left untouched.
    for (std::size_t i = 1; i < rows.size() && rows[i].key != kOptionEnd; ++i)
        rows[i].label = FormatString("%d %s", base + rows[i].key, rows[i].label.c_str());
    return rows;
}

C5ToneSystemView1::C5ToneSystemView1() : C5ToneSystemView1(nullptr) {}

C5ToneSystemView1::C5ToneSystemView1(RadioDataImage* image)
    : ToneSystemListView(SystemLayout(), image,
                         {kCdCompColumn, kSprImpColumn, kFirstDecodeColumn, kLastDecodeColumn},
                         ClassHtmlCache<C5ToneSystemView1>::Cache()) {}

// ---- opening and loading ---------------------------------------------------------

void C5ToneSystemView1::OnInitialUpdate() {
    // LoadGrid and GetHtml use this stored answer, so a change of the setup type reaches the list
    // only when this method runs again.
    m_expert = GetProfileInt("SetupType", "FiveTone", 0) == 1;
    for (const ToneListTable& title : kTitleTables) {
        OptionItem* rows = title.table().data();
        // The translation overwrites the labels in place, so the original texts are saved first.
        SaveOptionBaseTexts(rows);
        TranslateOptionTable(MakeRid(0, IDD, title.textKey), rows);
    }
    ToneListView::OnInitialUpdate();
}

void C5ToneSystemView1::LoadGrid() {
    ToneListView::LoadGrid();
    if (!m_grid.GetSafeHwnd() || m_expert)
        return;
    // Done after the base has loaded the grid, so the base's own column set-up can't undo it.
    // Columns are only hidden here, never shown again; in the Advanced setup they stay as the base
    // left them.
    for (long column = kFirstExpertColumn; column <= kLastExpertColumn; ++column)
        m_grid.SetColHidden(column, true);
}

bool C5ToneSystemView1::HasDisplayModel() {
    const std::uint32_t display = GetRadioInfoDisplayType(Image());
    return display == 2 || display == 5 || display == 6;
}

// Covers the same six columns that carry code 5 in SystemRestrictionCodes. A change to one of the
// two places needs the matching change in the other.
bool C5ToneSystemView1::IsShownByColumnRule(long column) {
    if (column == kLitColumn || column == kStatusGapColumn)
        return false;
    if (column == kStatusModeColumn || column == 17 || column == 21 || column == 22)
        return HasDisplayModel();
    return true;
}

// ---- values and texts ----------------------------------------------------------------

bool C5ToneSystemView1::IsRepeaterCodeSet(int record) {
    const int code = static_cast<int>(
        GetDirectField(kField_FiveToneSysRepeaterCode, Image()->bytes, static_cast<std::uint32_t>(record)));
    // A code without a row in the option table counts as unset too, so the repeater table stays
    // blank and can't be changed for it.
    return code != kNoCode && FindOptionRowByKey(FiveToneSystemRepeaterCodeOptions().data(), code) >= 0;
}

bool C5ToneSystemView1::IsCallOrIdSet(int record) {
    const auto n = static_cast<std::uint32_t>(record);
    // One of the two is enough, because Call and ID share a single table column.
    return GetFiveToneSysCall(Image(), record) != kNoCode ||
           GetDirectField(kField_FiveToneSysId, Image()->bytes, n) != kNoCode;
}

bool C5ToneSystemView1::IsTp40CallIdTable(int record) {
    return GetDirectField(kField_FiveToneSysCallIdTable, Image()->bytes,
                          static_cast<std::uint32_t>(record)) == kTp40;
}

// Tests the second stored copy of the Call/ID table number. Status Mode's shown value and the
// stepping rule in SelectNextOption go by this copy, while the shown values of LIT and ID Flow go
// by the first.
bool C5ToneSystemView1::IsTp40CallIdTable2(int record) {
    return GetDirectField(kField_FiveToneSysCallIdTable2, Image()->bytes,
                          static_cast<std::uint32_t>(record)) == kTp40;
}

// Gives the value to show, which can differ from the stored one: four columns are replaced by a
// fixed value while their condition fails or the system uses TP40. The record isn't changed by
// this, so its own value shows again once the condition allows it.
int C5ToneSystemView1::GetColumnValue(int record, long column) {
    const RadioDataImage* image = Image();
    const auto n = static_cast<std::uint32_t>(record);
    // The first option row is the unticked one. Its key is looked up because it depends on whether
    // the column uses the plain or the inverted table.
    const int unticked = Column(column).options ? Column(column).options[0].key : 0;
    switch (column) {
    case kLitColumn:
        // LIT belongs to the TP40 format only.
        return IsTp40CallIdTable(record)
                   ? static_cast<int>(GetDirectField(kField_FiveToneSysLit, image->bytes, n))
                   : unticked;
    case kIdFlowColumn:
        return IsTp40CallIdTable(record)
                   ? 1
                   : static_cast<int>(GetDirectField(kField_FiveToneSysIdFlow, image->bytes, n));
    case kStatusModeColumn:
        return IsTp40CallIdTable2(record)
                   ? 0
                   : static_cast<int>(GetDirectField(kField_FiveToneSysStatusMode, image->bytes, n));
    case kStatusGapColumn:
        // Status Gap applies only while the common lead-in tone gap is set.
        return GetFiveToneCommonByte23(image) != 0
                   ? static_cast<int>(GetDirectField(kField_FiveToneSysStatusGap, image->bytes, n))
                   : unticked;
    default:
        break;
    }
    // Each decode column is one bit, counted from column 43: a mask of 5 gives 1 for columns 43
    // and 45 and 0 for the rest.
    if (IsDecodeColumn(column))
        return static_cast<int>((GetDirectField(kField_FiveToneSysDecodeCodeMask, image->bytes, n) >>
                                 (column - kFirstDecodeColumn)) &
                                1u);
    if (const DirectField* field = FindField(column))
        return static_cast<int>(GetDirectField(*field, image->bytes, n));
    // Only the number column gets here; records count from 0 and the display from 1.
    return record + 1;
}

// Every typed, chosen or pasted value that this class stores itself goes through here, so the
// rules between columns are kept in one place. A refused value is dropped silently, and the number
// column stores nothing.
void C5ToneSystemView1::SetColumnValue(int record, long column, int value) {
    RadioDataImage* image = Image();
    const auto stored = static_cast<std::uint32_t>(value);
    if (column == kRepeaterTableColumn && !IsRepeaterCodeSet(record))
        return;
    if (column == kCallIdTableColumn) {
        if (!IsCallOrIdSet(record))
            return;
        // Only the second copy is written here. The column's own field follows in the general
        // branch below, which keeps the two equal.
        SetFiveToneSysCallIdTable2(image, record, stored);
    }
    if (IsDecodeColumn(column)) {
        const std::uint32_t bit = 1u << (column - kFirstDecodeColumn);
        const std::uint32_t mask = GetDirectField(kField_FiveToneSysDecodeCodeMask, image->bytes,
                                                  static_cast<std::uint32_t>(record));
        // Exactly 1 sets the bit and any other value clears it, leaving the other members alone: a
        // mask of 5 with column 44 set becomes 7.
        SetFiveToneSysDecodeCodeMask(image, record, value == 1 ? mask | bit : mask & ~bit);
    } else if (const DirectField* field = FindField(column)) {
        SetDirectField(*field, image->bytes, stored, static_cast<std::uint32_t>(record));
    }
}

// Returns the rows valid for this record as a copy. Callers keep it in a local variable, because
// they pass on its bare pointer and use row numbers that hold only for this table.
OptionTable C5ToneSystemView1::CellOptions(int record, long column) {
    if (column == kRepeaterTableColumn || column == kCallIdTableColumn)
        return FiveToneFormatsWithoutTp40();
    if (column == kPeriodicAniColumn)
        return FiveTonePeriodicAniOptions(GetColumnValue(record, kAniLockoutColumn));
    const OptionItem* options = Column(column).options;
    OptionTable rows;
    // The condition matters only for a column without options, which yields an empty table.
    // Otherwise the walk ends at kOptionEnd, and that row is copied too because the searches get
    // no row count.
    for (const OptionItem* row = options; row; ++row) {
        rows.push_back(*row);
        if (row->key == kOptionEnd)
            break;
    }
    return rows;
}

std::string C5ToneSystemView1::FormatCellText(long gridRow, long column) {
    const int record = Record(gridRow);
    switch (column) {
    case kRepeaterTableColumn:
    case kCallIdTableColumn:
    case kPeriodicAniColumn: {
        // The cell is blank while the code is unset, whatever table number the record still holds.
        if ((column == kRepeaterTableColumn && !IsRepeaterCodeSet(record)) ||
            (column == kCallIdTableColumn && !IsCallOrIdSet(record)))
            return {};
        const OptionTable options = CellOptions(record, column);
        return FormatOptionCell(gridRow, column, GetColumnValue(record, column), options.data());
    }
    case kAutoResetTimeColumn:
        return FormatAutoResetTimeCell(GetColumnValue(record, column));
    case kAutoTxTimeColumn:
        return FormatAutoTxTimeCell(GetColumnValue(record, column));
    default:
        // The stored number counts steps, so the column's step size has to go along with it.
        if (IsDelayColumn(column))
            return FormatDelayCell(GetColumnValue(record, column), DelayUnit(column));
        return ToneListView::FormatCellText(gridRow, column);
    }
}

bool C5ToneSystemView1::FindCellKey(long gridRow, long column, const std::string& text, int* key) {
    if (column != kRepeaterTableColumn && column != kCallIdTableColumn && column != kPeriodicAniColumn)
        return ToneListView::FindCellKey(gridRow, column, text, key);
    // Has to search the same rows FormatCellText used. With a lockout of 13, a Periodic ANI text
    // starting with 15 belongs to key 5, and the shared table has no such text.
    const OptionTable options = CellOptions(Record(gridRow), column);
    const int row = FindOptionRowByLabel(options.data(), text);
    // An unknown text leaves the caller's key untouched.
    if (row < 0)
        return false;
    *key = options[static_cast<std::size_t>(row)].key;
    return true;
}

void C5ToneSystemView1::SetEditList(long gridRow, long column) {
    if (column != kPeriodicAniColumn) {
        ToneListView::SetEditList(gridRow, column);
        return;
    }
    // The list depends on this row's lockout period, so it is built afresh for the row being
    // edited and not taken from the column's shared table.
    const OptionTable options = CellOptions(Record(gridRow), column);
    SetGridColumnComboList(options.data(), &m_grid);
}

// ---- editing ---------------------------------------------------------------------------

bool C5ToneSystemView1::StoresOnNextOption(long column) const {
    return IsNextOptionColumn(column);
}

// ID Flow and Status Mode of a TP40 system show fixed values: stepping them
// stores nothing.
int C5ToneSystemView1::SelectNextOption(long gridRow, long column, bool linked) {
    if ((column == kIdFlowColumn || column == kStatusModeColumn) && IsTp40CallIdTable2(Record(gridRow))) {
        // Writes the fixed value's text again and bypasses the base, so the stored setting
        // survives until another table is chosen.
        WriteCell(gridRow, column);
        return 1;
    }
    return ToneListView::SelectNextOption(gridRow, column, linked);
}

// The same columns SystemColumns builds with its text helper: 19, 35 and 36-40.
bool C5ToneSystemView1::IsNumericColumn(long column) const {
    return column == kAutoResetTimeColumn || column == kAutoTxTimeColumn || IsDelayColumn(column);
}

// The text the editor starts with. StoreNumericText reads it back by the same three cases and the
// same step size, so a change to one needs the matching change in the other.
std::string C5ToneSystemView1::NumericEditText(int record, long column) {
    const int value = GetColumnValue(record, column);
    if (column == kAutoResetTimeColumn)
        return FormatAutoResetTimeEdit(value);
    if (column == kAutoTxTimeColumn)
        return FormatString("%d", value);
    return FormatDelayEdit(value, DelayUnit(column));
}

void C5ToneSystemView1::StoreNumericText(int record, long column, const std::string& text) {
    if (column == kAutoResetTimeColumn)
        SetColumnValue(record, column, ParseAutoResetTimeText(text));
    else if (column == kAutoTxTimeColumn)
        SetColumnValue(record, column, ParseAutoTxTimeText(text));
    else
        SetColumnValue(record, column, ParseDelayText(text, DelayUnit(column)));
}

// The Auto Reset Time takes a decimal point; the other typed timings take
// whole numbers only.
void C5ToneSystemView1::FilterEditKey(long column, short* key) {
    if (column == kAutoResetTimeColumn || !IsNumericColumn(column)) {
        ToneListView::FilterEditKey(column, key);
        return;
    }
    if (*key < '0' || *key > '9')
        *key = 0;
}

// The table columns open only while their codes are set; each chooser
// lists the column's table (the formats without TP40) and stores on OK.
int C5ToneSystemView1::RunPopup(long gridRow, long column) {
    // 0 tells the caller that the column has no chooser. From here on the result is 1, even when
    // the chooser is refused or cancelled.
    if (column < kRepeaterTableColumn || column > kIdColumn)
        return 0;
    const int record = Record(gridRow);
    if ((column == kRepeaterTableColumn && !IsRepeaterCodeSet(record)) ||
        (column == kCallIdTableColumn && !IsCallOrIdSet(record)))
        return 1;
    const OptionTable rows = CellOptions(record, column);
    // Row 0 of the number labels isn't a system, so record 0 takes row 1.
    const std::string title = FormatString("%s (%s)", PopupTitle(column).c_str(),
                                           GetOptionLabel(FiveToneNumberLabels().data(), record + 1).c_str());
    // The starting row is found by the text shown in the grid, so the cell must be up to date;
    // without a match the result is negative.
    const int initial = FindOptionRowByLabel(rows.data(), m_grid.GetTextMatrix(gridRow, column));
    int chosen = 0;
    const int helpId = MakeRid(static_cast<int>(column), kFiveToneSystemScreen, kGridId);
    if (RunPopupDlg(rows.data(), title, &chosen, initial, helpId) != IDOK)
        return 1;
    // The dialog returns a row number, not a key, so it is looked up in the very table the dialog
    // was given.
    SetColumnValue(record, column, rows[static_cast<std::size_t>(chosen)].key);
    // The whole row is written again because one choice can change other cells: setting a code
    // brings back its table, and a new Call/ID table can change LIT, ID Flow and Status Mode.
    RefreshRow(gridRow);
    return 1;
}

// A whole row stores the table columns and the Periodic ANI Time after
// the codes and the lockout period they depend on.
std::vector<long> C5ToneSystemView1::RowPasteOrder() const {
    const long last[] = {kRepeaterTableColumn, kCallIdTableColumn, kPeriodicAniColumn};
    std::vector<long> order;
    // The result is 0, 2, 4-30, 32-73 and then 1, 3, 31. In plain column order SetColumnValue
    // would refuse a table whose code wasn't stored yet, and the Periodic ANI text would be looked
    // up against the old lockout period.
    for (long column = 0; column < kColumns; ++column)
        if (std::find(std::begin(last), std::end(last), column) == std::end(last))
            order.push_back(column);
    order.insert(order.end(), std::begin(last), std::end(last));
    return order;
}

// ---- drag and drop ------------------------------------------------------------------------

// The system list is a drop target only: a drag from it carries nothing.
void C5ToneSystemView1::StartDrag() {
    StartFiveToneDrag(&m_grid, kGridId);
}

void C5ToneSystemView1::EndDrag() {
    EndFiveToneDrag();
}

ToneSystemListView::DraggedRows C5ToneSystemView1::Dragged() const {
    const FiveToneDragState& drag = GetFiveToneDragState();
    return {drag.state, drag.numbers};
}

bool C5ToneSystemView1::TakesEncodeRows(long column) const {
    return column == kRepeaterCodeColumn || column == kCallColumn || column == kIdColumn;
}

// The code's table column shows again with the code.
void C5ToneSystemView1::DropEncodeEntry(long gridRow, long column, int number) {
    // Call and ID share one table column; the repeater code has its own.
    const long table = column == kRepeaterCodeColumn ? kRepeaterTableColumn : kCallIdTableColumn;
    // Entry numbers count from 1 and rows from 0, so entry 3 takes row 2. The text goes into the
    // cell first because StoreCell is given only the cell's position.
    m_grid.SetTextMatrix(gridRow, column, GetOptionLabelOrEmpty(Column(column).options, number - 1));
    StoreCell(column, gridRow);
    // Has to follow the store: before it, the code could still count as unset and the table cell
    // would come out blank.
    WriteCell(gridRow, table);
    WriteCell(gridRow, column);
}

// Decode entries 1-31 are members; the group entry (0) is none.
void C5ToneSystemView1::DropDecodeMember(long gridRow, long column) {
    // Going back to the unticked text first makes the following step end on ticked, so dropping an
    // entry on a system that already has it doesn't remove it.
    m_grid.SetTextMatrix(gridRow, column, Column(column).options[0].label);
    SelectNextOption(gridRow, column, true);
}

// ---- print ----------------------------------------------------------------------------------

void C5ToneSystemView1::ShowPrintPart(int part) {
    for (long column = 0; column < kColumns; ++column) {
        const bool shown =
            m_shownColumns[static_cast<std::size_t>(column)] && (column == 0 || PrintPartOf(column) == part);
        m_grid.SetColHidden(column, !shown);
    }
}

// Appends one page per call and sets more while another is due. The caller repeats the call with
// printPart as this method left it; a value of 0 marks the start of a new print.
void C5ToneSystemView1::GetHtml(std::string& out, RadioDataImage* image, bool* more, bool createWindow) {
    if (createWindow) {
        if (!m_grid.GetSafeHwnd()) {
            CreateScreenWindow(this);
            OnInitialUpdate();
        }
        AppendCaptionTableHtml(*this, out);
    }
    // Without a grid there is nothing to print, and clearing more ends the caller's loop.
    if (!m_grid.GetSafeHwnd()) {
        *more = false;
        return;
    }
    if (printPart == 0) {
        // The Simple setup starts at the standard part, because its expert columns are hidden and
        // would give an empty table.
        m_printSection = m_expert ? 0 : 1;
        m_printPage = 0;
        m_shownColumns.assign(kColumns, false);
        // Saved before ShowPrintPart first runs, while the grid still has its screen state.
        for (long column = 0; column < kColumns; ++column)
            m_shownColumns[static_cast<std::size_t>(column)] = !m_grid.GetColHidden(column);
        MarkCheckColumnsForPrint();
    }
    // The columns change only at the first page of a part; further pages of the same part reuse
    // them.
    if (m_printPage == 0)
        ShowPrintPart(m_printSection);
    const long first = static_cast<long>(m_printPage) * kPrintRowsPerPage;
    // Counts the rows from this page on, including those about to be printed. With 40 rows, page 0
    // has 40 left and prints 32, and page 1 has 8 left and prints those.
    const long left = std::max<long>(kDataRows - first, 0);
    BuildGridHtml(out, &m_grid, first, std::min<long>(left, kPrintRowsPerPage), true);
    ++printPart;
    ++m_printPage;
    // Exactly one full page left means this page is the part's last. The next part then starts
    // again at page 0, and the print ends after part 2, the decode columns.
    if (left > kPrintRowsPerPage) {
        *more = true;
    } else if (m_printSection < 2) {
        *more = true;
        ++m_printSection;
        m_printPage = 0;
    } else {
        *more = false;
    }
}

bool C5ToneSystemView1::IsValueErased(int record, long column) {
    const DirectField* field = FindField(column);
    // The number and decode columns have no field of their own and always report false.
    return field && IsErasedDirectField(*field, Image(), static_cast<std::uint32_t>(record));
}

// A system's 48-byte record, from the byte before its display flags.
bool C5ToneSystemView1::IsRecordErased(int record) {
    const DirectField& second = kField_FiveToneSysTagDisp;
    // TAG Disp is the record's second byte, so one byte back is its start. The stride doubles as
    // the length: record 2 starts 96 bytes after record 0.
    return IsErasedRecord(Image(), second.OffsetOf(static_cast<std::uint32_t>(record), 0) - 1, second.stride);
}
