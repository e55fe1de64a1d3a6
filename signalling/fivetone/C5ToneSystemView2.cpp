/*
 * Shows the 5-tone encode entries as a grid, one record to a row, and writes edits back to the
 * radio image. ToneListView works from one layout that is built on first use and shared by the
 * views of this class. Option and check values pass through GetColumnValue and SetColumnValue,
 * code and tag texts through FormatCellText and StoreText, with the image as the common state. The
 * column numbers tie layout, field table and methods together and must agree in all of them.
 */
#include "signalling/fivetone/C5ToneSystemView2.h"

#include "channels/options/CheckOptionTables.h"
#include "data/fields/signalling/FiveToneFields.h"
#include "data/image/RadioDataImage.h"
#include "data/image/TagText.h"
#include "data/radio/RadioVariantRules.h"
#include "signalling/ToneDragState.h"
#include "signalling/TwoToneListCells.h"
#include "signalling/fivetone/FiveToneListCells.h"
#include "signalling/fivetone/FiveToneListOptionTables.h"
#include "signalling/fivetonesystem/FiveToneSystemOptionTables.h"

#include <array>
#include <vector>

HS_IMPLEMENT_DYNCREATE(C5ToneSystemView2, ToneListView);

namespace {

// Repeats position 5 of EncodeColumns, as the next constant does position 6; moving a column there
// means changing these, kFieldColumns and the header spans too.
constexpr long kSelColumn = 5;
constexpr long kOverWrtColumn = 6;
constexpr int kInputDigits = 8;

bool IsInputDigitColumn(long column) {
    return column >= C5ToneSystemView2::kFirstInputDigitColumn &&
           column < C5ToneSystemView2::kFirstInputDigitColumn + kInputDigits;
}

// The columns whose value is one field of byte 9.
struct FieldColumn {
    long column;
    const DirectField* field;
};
const FieldColumn kFieldColumns[] = {
    {C5ToneSystemView2::kMuteModeColumn, &kField_FiveToneEncMuteMode},
    {4, &kField_FiveToneEncExt1st},
    {kSelColumn, &kField_FiveToneEncSel},
    {kOverWrtColumn, &kField_FiveToneEncOverWrt},
    {7, &kField_FiveToneEncTransDec},
    {8, &kField_FiveToneEncTransBeep},
    {9, &kField_FiveToneEncGrpDgt},
};

// Null tells the caller that the column is the number, a text or an input digit, which are handled
// apart.
const DirectField* FieldOf(long column) {
    for (const FieldColumn& row : kFieldColumns)
        if (row.column == column)
            return row.field;
    return nullptr;
}

// Row {column, width group, width, options, kind, length, Space, double-click, Enter, click}.
const GridColumnDesc* EncodeColumns() {
    // Built on the first call and then kept. The rows hold pointers into the option tables, so
    // those tables must stay where they are in memory.
    static const std::vector<GridColumnDesc> columns = [] {
        const auto check = [](int column, int width, OptionTable& table) {
            return GridColumnDesc{column, 0, width, table.data(), kToneColumnCheck, 0, 5, 5, 5, 0};
        };
        std::vector<GridColumnDesc> rows{
            {0, 0, 480, nullptr, kToneColumnNumber, 0, 0, 0, 0, 0},
            {1, 0, 1080, nullptr, kToneColumnText, 8, 2, 2, 2, 0},
            {2, 0, 1080, nullptr, kToneColumnText, 8, 2, 2, 2, 0},
            {3, 0, 900, FiveToneEncodeMuteModeOptions().data(), kToneColumnOption, 0, 4, 4, 4, 0},
            check(4, 480, CheckOptionsInverted()),
            check(5, 480, CheckOptionsInverted()),
            check(6, 540, CheckOptionsInverted()),
            check(7, 540, CheckOptionsInverted()),
            check(8, 540, CheckOptionsInverted()),
            check(9, 480, CheckOptionsInverted()),
        };
        // Columns 4 to 9 use the inverted check options and these eight the plain ones, so a raw 1
        // does not display alike in both.
        for (int digit = 0; digit < kInputDigits; ++digit)
            rows.push_back(check(C5ToneSystemView2::kFirstInputDigitColumn + digit, 480, CheckOptions()));
        rows.push_back({});
        return rows;
    }();
    return columns.data();
}

// Over Wrt never shows; Sel and the Input Digits only where the list's
// display rule says so.
const std::uint8_t* EncodeRestrictionCodes() {
    static const auto codes = [] {
        // Fifteen codes per column, one column after the other: column 5 fills elements 75 to 89,
        // column 6 fills 90 to 104. Columns not set below keep code 0.
        std::array<std::uint8_t, C5ToneSystemView2::kColumns * 15> table{};
        const auto set = [&](long column, std::uint8_t code) {
            std::fill_n(table.begin() + column * 15, 15, code);
        };
        set(kSelColumn, 5);
        set(kOverWrtColumn, 3);
        for (int digit = 0; digit < kInputDigits; ++digit)
            set(C5ToneSystemView2::kFirstInputDigitColumn + digit, 5);
        return table;
    }();
    return codes.data();
}

const ToneHeaderSpan* EncodeHeaderSpans() {
    // Three header rows of n cells, each cell giving the rows and columns it spans; a zero cell is
    // covered by a neighbour. In the middle row columns 0 to 9 reach down two rows, except 7 and
    // 8, which share a heading above a cell for each, as the eight input digits do.
    static const auto spans = [] {
        constexpr int n = C5ToneSystemView2::kColumns;
        std::array<ToneHeaderSpan, 3 * n> table{};
        table[0] = {1, 1};
        table[1] = {1, 17};
        for (int column = 0; column <= 9; ++column)
            table[n + column] = {2, 1};
        // Must come after the loop, since this line and the next overwrite its two-row spans.
        table[n + 7] = {1, 2};
        table[n + 8] = {};
        table[n + 10] = {1, 8};
        table[2 * n + 7] = {1, 1};
        table[2 * n + 8] = {1, 1};
        for (int column = 10; column < n; ++column)
            table[2 * n + column] = {1, 1};
        return table;
    }();
    return spans.data();
}

const ToneListTable kEncodeTables[] = {{FiveToneEncodeMuteModeOptions, 3301}, {nullptr, 0}};

const ToneListLayout& EncodeLayout() {
    // The layout keeps only the c_str() pointer, so the string has to be static as well.
    static const std::string section = FiveToneListProfileSections()[1].label;
    static const ToneListLayout layout{C5ToneSystemView2::IDD,
                                       C5ToneSystemView2::kGridId,
                                       section.c_str(),
                                       nullptr,
                                       C5ToneSystemView2::kFixedRows,
                                       C5ToneSystemView2::kDataRows,
                                       C5ToneSystemView2::kColumns,
                                       EncodeColumns(),
                                       EncodeRestrictionCodes(),
                                       EncodeHeaderSpans(),
                                       kEncodeTables,
                                       50,
                                       "5"};
    return layout;
}

} // namespace

// Dynamic creation needs a constructor without arguments. The view then starts without an image,
// and the cell methods need one.
C5ToneSystemView2::C5ToneSystemView2() : C5ToneSystemView2(nullptr) {}

C5ToneSystemView2::C5ToneSystemView2(RadioDataImage* image) : ToneListView(EncodeLayout(), image) {}

std::string& C5ToneSystemView2::HtmlCache() {
    return ClassHtmlCache<C5ToneSystemView2>::Cache().text;
}

bool C5ToneSystemView2::HtmlCacheValid() {
    return ClassHtmlCache<C5ToneSystemView2>::Cache().IsValid();
}

// An entry without a tag has its own slot, stored with the first name typed
// into it.
int C5ToneSystemView2::TagNumber(int record) {
    const std::uint32_t tag =
        GetDirectField(kField_FiveToneEncTagIndex, Image()->bytes, static_cast<std::uint32_t>(record));
    // The default slot is only computed here: record 3 without a tag yields kFirstDefaultTag + 3
    // while its stored index stays unassigned.
    return tag >= kTwoToneFirstUnassignedTag ? kFirstDefaultTag + record : static_cast<int>(tag);
}

int C5ToneSystemView2::GetColumnValue(int record, long column) {
    const auto n = static_cast<std::uint32_t>(record);
    if (const DirectField* field = FieldOf(column))
        return static_cast<int>(GetDirectField(*field, Image()->bytes, n));
    if (IsInputDigitColumn(column)) {
        const std::uint32_t mask = GetDirectField(kField_FiveToneEncInputDigitMask, Image()->bytes, n);
        // The lowest bit is the first digit: a mask of 5 (binary 101) gives 1 for the first and
        // third digit columns and 0 for the others.
        return static_cast<int>((mask >> (column - kFirstInputDigitColumn)) & 1);
    }
    // The other columns get the entry number counted from 1; FormatCellText supplies the code and
    // tag texts itself.
    return record + 1;
}

// A cell stored again with the value it shows changes nothing.
void C5ToneSystemView2::SetColumnValue(int record, long column, int value) {
    if (value == GetColumnValue(record, column))
        return;
    RadioDataImage* image = Image();
    if (const DirectField* field = FieldOf(column)) {
        SetDirectField(*field, image->bytes, static_cast<std::uint32_t>(value),
                       static_cast<std::uint32_t>(record));
    } else if (IsInputDigitColumn(column) && (value == 0 || value == 1)) {
        const auto n = static_cast<std::uint32_t>(record);
        // With a mask of 5, ticking the second digit gives 7 and clearing the first gives 4; the
        // other digits keep their state.
        const std::uint32_t bit = 1u << (column - kFirstInputDigitColumn);
        const std::uint32_t mask = GetDirectField(kField_FiveToneEncInputDigitMask, image->bytes, n);
        SetFiveToneEncInputDigitMask(image, record, value ? mask | bit : mask & ~bit);
    }
}

std::string C5ToneSystemView2::FormatCellText(long gridRow, long column) {
    const int record = Record(gridRow);
    if (column == kCodeColumn)
        return FiveToneCodeText(ReadFiveToneCode(kField_FiveToneEncCodeDigit, Image(), record).data());
    if (column == kTagColumn)
        return TwoToneTagCellText(Image(), TagNumber(record));
    return ToneListView::FormatCellText(gridRow, column);
}

// On radios of LCD type group B the answer is false for the tag, Sel and the input digits; other
// columns pass on every radio.
bool C5ToneSystemView2::IsShownByColumnRule(long column) {
    if (column != kTagColumn && column != kSelColumn && !IsInputDigitColumn(column))
        return true;
    return !IsLcdTypeGroupB(Image(), 0);
}

// The code is written only when its text differs from the stored one, so
// OK keeps digits the cell cannot show (a digit after the end mark).
void C5ToneSystemView2::StoreText(int record, long column, const std::string& text) {
    const long gridRow = record + kFixedRows;
    if (column == kCodeColumn) {
        FiveToneCode digits = ReadFiveToneCode(kField_FiveToneEncCodeDigit, Image(), record);
        if (text != FiveToneCodeText(digits.data()) && ParseFiveToneCode(text, digits.data()))
            WriteFiveToneCode(kField_FiveToneEncCodeDigit, Image(), record, digits);
        // Also runs after a refused or unchanged text, so that the cell goes back to the stored
        // code.
        WriteCell(gridRow, column);
    } else if (column == kTagColumn &&
               (GetDirectField(kField_FiveToneEncTagIndex, Image()->bytes,
                               static_cast<std::uint32_t>(record)) < kTwoToneFirstUnassignedTag ||
                !IsBlankTagText(text))) {
        // Blank text for an entry without a tag does not get here, so it takes up no slot. Once
        // the index is stored, TagNumber gives the same number from the image. The cell takes the
        // text SetTwoToneTagName returns, not the one typed.
        SetFiveToneEncTagIndex(Image(), record, static_cast<std::uint32_t>(TagNumber(record)));
        m_grid.SetTextMatrix(gridRow, column, SetTwoToneTagName(Image(), TagNumber(record), text));
    }
}

void C5ToneSystemView2::FilterEditKey(long column, short* key) {
    *key = FilterFiveToneListKey(column, *key);
}

// The drag's state lies outside the view, as EndDrag passes nothing on; a drag begun here is
// closed there.
void C5ToneSystemView2::StartDrag() {
    StartFiveToneDrag(&m_grid, kGridId);
}

void C5ToneSystemView2::EndDrag() {
    EndFiveToneDrag();
}
