#include "signalling/C2ToneSystemView2.h"

#include "channels/options/CheckOptionTables.h"
#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "data/image/RadioDataImage.h"
#include "data/radio/RadioVariantRules.h"
#include "signalling/C2ToneCodeSelectPopup.h"
#include "signalling/ToneDragState.h"
#include "signalling/TwoToneListCells.h"
#include "signalling/TwoToneListOptionTables.h"
#include "signalling/TwoToneSystemOptionTables.h"
#include "ui/edits/HEditQVTag.h"

#include <array>
#include <cstring>
#include <memory>
#include <vector>

HS_IMPLEMENT_DYNCREATE(C2ToneSystemView2, ToneListView);

namespace {

constexpr int kFirstToneKind = 7;

int ToneIndex(long column) {
    return static_cast<int>(column - C2ToneSystemView2::kFirstToneColumn);
}

bool IsToneColumn(long column) {
    return column == C2ToneSystemView2::kFirstToneColumn || column == C2ToneSystemView2::kSecondToneColumn;
}

// Row {column, width group, width, options, kind, length, Space, double-click, Enter, click}.
const GridColumnDesc* EncodeColumns() {
    static const std::vector<GridColumnDesc> columns = [] {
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

// The SEL column shows only where the list's display rule says so.
const std::uint8_t* EncodeRestrictionCodes() {
    static const auto codes = [] {
        std::array<std::uint8_t, C2ToneSystemView2::kColumns * 15> table{};
        std::fill_n(table.begin() + C2ToneSystemView2::kSelColumn * 15, 15, std::uint8_t{5});
        return table;
    }();
    return codes.data();
}

const ToneHeaderSpan* EncodeHeaderSpans() {
    static const auto spans = [] {
        constexpr int n = C2ToneSystemView2::kColumns;
        std::array<ToneHeaderSpan, 3 * n> table{};
        table[0] = {1, 1};
        table[1] = {1, 4};
        for (int column = 0; column < n; ++column)
            table[n + column] = {2, 1};
        return table;
    }();
    return spans.data();
}

const ToneListTable kEncodeTables[] = {{TwoToneEncodeToneOptions, 3301}, {nullptr, 0}};

const ToneListLayout& EncodeLayout() {
    static const std::string section = TwoToneListProfileSections()[1].label;
    static const ToneListLayout layout{C2ToneSystemView2::IDD,
                                       C2ToneSystemView2::kGridId,
                                       section.c_str(),
                                       nullptr,
                                       C2ToneSystemView2::kFixedRows,
                                       C2ToneSystemView2::kDataRows,
                                       C2ToneSystemView2::kColumns,
                                       EncodeColumns(),
                                       EncodeRestrictionCodes(),
                                       EncodeHeaderSpans(),
                                       kEncodeTables};
    return layout;
}

} // namespace

bool RunTwoToneCodePopup(CWnd* parent, RadioDataImage* image, int record, int kind) {
    auto scratch = std::make_unique<RadioDataImage>();
    std::memcpy(scratch->bytes, image->bytes, RadioDataImage::kSize);
    scratch->tagBuffer = nullptr;
    C2ToneCodeSelectPopup popup(parent, scratch.get(), record, kind);
    if (popup.DoModal() != IDOK)
        return false;
    std::memcpy(image->bytes, scratch->bytes, RadioDataImage::kSize);
    return true;
}

C2ToneSystemView2::C2ToneSystemView2() : C2ToneSystemView2(nullptr) {}

C2ToneSystemView2::C2ToneSystemView2(RadioDataImage* image) : ToneListView(EncodeLayout(), image) {}

std::string& C2ToneSystemView2::HtmlCache() {
    return ClassHtmlCache<C2ToneSystemView2>::Cache().text;
}

bool C2ToneSystemView2::HtmlCacheValid() {
    return ClassHtmlCache<C2ToneSystemView2>::Cache().IsValid();
}

int C2ToneSystemView2::TagNumber(int record) {
    RadioDataImage* image = Image();
    if (GetTwoToneEncodeTagNumber(image, record) >= kTwoToneFirstUnassignedTag)
        SetTwoToneEncodeTagNumber(image, record, static_cast<std::uint32_t>(kFirstDefaultTag + record));
    return static_cast<int>(GetTwoToneEncodeTagNumber(image, record));
}

int C2ToneSystemView2::GetColumnValue(int record, long column) {
    if (IsToneColumn(column))
        return static_cast<int>(GetTwoToneEncodeTone(Image(), record, ToneIndex(column)));
    if (column == kSelColumn)
        return static_cast<int>(GetTwoToneEncodeSel(Image(), record));
    return record + 1;
}

void C2ToneSystemView2::SetColumnValue(int record, long column, int value) {
    const auto stored = static_cast<std::uint32_t>(value);
    if (IsToneColumn(column))
        SetTwoToneEncodeTone(Image(), record, ToneIndex(column), stored);
    else if (column == kSelColumn)
        SetTwoToneEncodeSel(Image(), record, stored);
}

std::string C2ToneSystemView2::FormatCellText(long gridRow, long column) {
    const int record = Record(gridRow);
    if (column == kTagColumn)
        return TwoToneTagCellText(Image(), TagNumber(record));
    if (IsToneColumn(column)) {
        const int code = GetColumnValue(record, column);
        const std::string text = TwoToneToneText(Image(), Column(column).options, code);
        // A code without a row is remembered so that it shows empty.
        return text.empty() ? FormatOptionCell(gridRow, column, code) : text;
    }
    return ToneListView::FormatCellText(gridRow, column);
}

bool C2ToneSystemView2::IsShownByColumnRule(long) {
    return !IsLcdTypeGroupB(Image(), 0);
}

void C2ToneSystemView2::StoreText(int record, long column, const std::string& text) {
    if (column != kTagColumn)
        return;
    const long gridRow = record + kFixedRows;
    m_grid.SetTextMatrix(gridRow, column, SetTwoToneTagName(Image(), TagNumber(record), text));
}

bool C2ToneSystemView2::FindCellKey(long gridRow, long column, const std::string& text, int* key) {
    if (!IsToneColumn(column))
        return ToneListView::FindCellKey(gridRow, column, text, key);
    return FindTwoToneCode(Image(), Column(column).options, GetColumnValue(Record(gridRow), column), text,
                           key);
}

int C2ToneSystemView2::RunPopup(long gridRow, long column) {
    if (!IsToneColumn(column))
        return 0;
    if (RunTwoToneCodePopup(this, Image(), Record(gridRow), kFirstToneKind + ToneIndex(column)))
        WriteCell(gridRow, column);
    return 1;
}

void C2ToneSystemView2::FilterEditKey(long column, short* key) {
    if (column == kTagColumn)
        *key = static_cast<short>(HEditQVTag::FilterTagChar(static_cast<UINT>(*key)));
}

void C2ToneSystemView2::StartDrag() {
    StartTwoToneDrag(&m_grid, kGridId);
}

void C2ToneSystemView2::EndDrag() {
    EndTwoToneDrag();
}
