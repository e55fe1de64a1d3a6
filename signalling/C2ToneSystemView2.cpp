/*
 * Lists the 2-tone encode entries and adds one column, SEL, to what the shared two-tone list
 * already handles. The base class gets its accessors for tones and name tags through
 * kEncodeFields, and the value overrides here catch SEL before passing the other columns on. The
 * layout and its tables are static, so every instance uses the same ones.
 */
#include "signalling/C2ToneSystemView2.h"

#include "channels/options/CheckOptionTables.h"
#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "signalling/TwoToneListOptionTables.h"
#include "signalling/TwoToneSystemOptionTables.h"

#include <array>
#include <vector>

HS_IMPLEMENT_DYNCREATE(C2ToneSystemView2, TwoToneListView);

namespace {

// The getter and setter of each pair must address the same field, since the base class has no
// other way to this list's tones and names.
const TwoToneEntryFields kEncodeFields{GetTwoToneEncodeTone,
                                       SetTwoToneEncodeTone,
                                       GetTwoToneEncodeTagNumber,
                                       SetTwoToneEncodeTagNumber,
                                       C2ToneSystemView2::kFirstDefaultTag,
                                       7};

// Row {column, width group, width, options, kind, length, Space, double-click, Enter, click}.
const GridColumnDesc* EncodeColumns() {
    static const std::vector<GridColumnDesc> columns = [] {
        // Both tone columns point to the same option table, so a change to it shows in both.
        OptionItem* tones = TwoToneEncodeToneOptions().data();
        return std::vector<GridColumnDesc>{
            {0, 0, 510, nullptr, kToneColumnNumber, 0, 0, 0, 0, 0},
            {1, 0, 1080, nullptr, kToneColumnText, 8, 2, 2, 2, 0},
            {2, 0, 630, tones, kToneColumnOption, 0, 0, 6, 6, 0},
            {3, 0, 630, tones, kToneColumnOption, 0, 0, 6, 6, 0},
            {4, 0, 510, CheckOptionsInverted().data(), kToneColumnCheck, 0, 5, 5, 5, 0},
            {},
        };
    }();
    return columns.data();
}

const ToneHeaderSpan* EncodeHeaderSpans() {
    static const auto spans = [] {
        constexpr int n = C2ToneSystemView2::kColumns;
        std::array<ToneHeaderSpan, 3 * n> table{};
        table[0] = {1, 1};
        table[1] = {1, 4};
        // Each column heading covers the second and third header rows, which leaves the third row
        // of the table without a cell of its own.
        for (int column = 0; column < n; ++column)
            table[n + column] = {2, 1};
        return table;
    }();
    return spans.data();
}

const ToneListTable kEncodeTables[] = {{TwoToneEncodeToneOptions, 3301}, {nullptr, 0}};

const ToneListLayout& EncodeLayout() {
    // Static because the layout keeps only the c_str() pointer.
    static const std::string section = TwoToneListProfileSections()[1].label;
    static const ToneListLayout layout{
        C2ToneSystemView2::IDD,
        C2ToneSystemView2::kGridId,
        section.c_str(),
        nullptr,
        C2ToneSystemView2::kFixedRows,
        C2ToneSystemView2::kDataRows,
        C2ToneSystemView2::kColumns,
        EncodeColumns(),
        TwoToneRuleColumnCodes<C2ToneSystemView2::kColumns, C2ToneSystemView2::kSelColumn>(),
        EncodeHeaderSpans(),
        kEncodeTables};
    return layout;
}

} // namespace

C2ToneSystemView2::C2ToneSystemView2() : C2ToneSystemView2(nullptr) {}

C2ToneSystemView2::C2ToneSystemView2(RadioDataImage* image)
    : TwoToneListView(EncodeLayout(), image, kEncodeFields) {}

// The cache belongs to the class and not to the view, so a text stored by one instance is found by
// the next.
std::string& C2ToneSystemView2::HtmlCache() {
    return ClassHtmlCache<C2ToneSystemView2>::Cache().text;
}

bool C2ToneSystemView2::HtmlCacheValid() {
    return ClassHtmlCache<C2ToneSystemView2>::Cache().IsValid();
}

// SEL must be tested first, as the base class is given no accessor for it in kEncodeFields.
int C2ToneSystemView2::GetColumnValue(int record, long column) {
    if (column == kSelColumn)
        return static_cast<int>(GetTwoToneEncodeSel(Image(), record));
    return TwoToneListView::GetColumnValue(record, column);
}

// Takes the same split as GetColumnValue; a column added to one has to be added to the other.
void C2ToneSystemView2::SetColumnValue(int record, long column, int value) {
    if (column == kSelColumn)
        SetTwoToneEncodeSel(Image(), record, static_cast<std::uint32_t>(value));
    else
        TwoToneListView::SetColumnValue(record, column, value);
}
