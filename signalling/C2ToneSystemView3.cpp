#include "signalling/C2ToneSystemView3.h"

#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "settings/tones/CPhrase.h"
#include "settings/tones/ToneSample.h"
#include "signalling/TwoToneListOptionTables.h"
#include "signalling/TwoToneSystemOptionTables.h"
#include "ui/grid/GridPictures.h"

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

using Getter = std::uint32_t (*)(const RadioDataImage*, int);
using Setter = int (*)(RadioDataImage*, int, std::uint32_t);

// The columns whose value is one field of the record.
struct FieldColumn {
    long column;
    Getter get;
    Setter set;
};
const FieldColumn kFieldColumns[] = {
    {C2ToneSystemView3::kCallDisplayColumn, GetTwoToneDecCallDisplay, SetTwoToneDecCallDisplay},
    {C2ToneSystemView3::kAfMuteColumn, GetTwoToneDecAfMute, SetTwoToneDecAfMute},
    {C2ToneSystemView3::kLedModeColumn, GetTwoToneDecLedMode, SetTwoToneDecLedMode},
    {C2ToneSystemView3::kLedColorColumn, GetTwoToneDecLedColor, SetTwoToneDecLedColor},
    {C2ToneSystemView3::kAlertModeColumn, GetTwoToneDecAlertMode, SetTwoToneDecAlertMode},
    {C2ToneSystemView3::kAlertRepeatColumn, GetTwoToneDecAlertRepeat, SetTwoToneDecAlertRepeat},
    {C2ToneSystemView3::kAlertBeepColumn, GetTwoToneDecAlertBeep, SetTwoToneDecAlertBeep},
};

const FieldColumn* FindFieldColumn(long column) {
    for (const FieldColumn& field : kFieldColumns)
        if (field.column == column)
            return &field;
    return nullptr;
}

// Row {column, width group, width, options, kind, length, Space, double-click, Enter, click}.
const GridColumnDesc* DecodeColumns() {
    static const std::vector<GridColumnDesc> columns = [] {
        const auto option = [](int column, int width, OptionTable& table) {
            return GridColumnDesc{column, 0, width, table.data(), kToneColumnOption, 0, 4, 4, 4, 0};
        };
        const auto list = [](int column, int width, OptionTable& table) {
            return GridColumnDesc{column, 0, width, table.data(), kToneColumnList, 0, 3, 3, 3, 0};
        };
        OptionItem* tones = TwoToneDecodeToneOptions().data();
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
        table[1] = {1, 10};
        for (int column = 0; column <= 7; ++column)
            table[n + column] = {2, 1};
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

const ToneListLayout& DecodeLayout() {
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

bool IsLedModeWithoutColor(const std::string& text) {
    const OptionItem* modes = TwoToneDecodeLedModeOptions().data();
    return text == GetOptionLabel(modes, kTwoToneLedModeBlank) ||
           text == GetOptionLabel(modes, kTwoToneLedModeOff);
}

} // namespace

C2ToneSystemView3::C2ToneSystemView3() : C2ToneSystemView3(nullptr) {}

C2ToneSystemView3::C2ToneSystemView3(RadioDataImage* image)
    : TwoToneListView(DecodeLayout(), image, kDecodeFields), m_player(std::make_unique<CPhrase>()) {}

C2ToneSystemView3::~C2ToneSystemView3() = default;

std::string& C2ToneSystemView3::HtmlCache() {
    return ClassHtmlCache<C2ToneSystemView3>::Cache().text;
}

bool C2ToneSystemView3::HtmlCacheValid() {
    return ClassHtmlCache<C2ToneSystemView3>::Cache().IsValid();
}

void C2ToneSystemView3::OnInitialUpdate() {
    TwoToneListView::OnInitialUpdate();
    if (m_grid.GetSafeHwnd())
        SetColumnPicture(kPlayColumn, GridPictures::kPlayButton);
}

int C2ToneSystemView3::GetColumnValue(int record, long column) {
    if (const FieldColumn* field = FindFieldColumn(column))
        return static_cast<int>(field->get(Image(), record));
    return TwoToneListView::GetColumnValue(record, column);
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
        const int mode = GetColumnValue(record, kLedModeColumn);
        const int color = GetColumnValue(record, kLedColorColumn);
        const int shown = mode == kTwoToneLedModeBlank && color == 0 ? kTwoToneLedModeOff : mode;
        if (value == shown) {
            if (mode != kTwoToneLedModeBlank && mode != kTwoToneLedModeOff && color == 0)
                SetTwoToneDecLedColor(image, record, kTwoToneLedColorRed);
            return;
        }
        const bool off = value == kTwoToneLedModeOff;
        SetTwoToneDecLedMode(image, record, off ? 0 : stored);
        SetTwoToneDecLedColor(image, record, off ? 0 : kTwoToneLedColorRed);
    } else if (column == kLedColorColumn) {
        if (GetTwoToneDecLedMode(image, record) != 0)
            SetTwoToneDecLedColor(image, record, stored);
    } else if (column == kAlertModeColumn) {
        if (value == kTwoToneAlertModeRepeat && GetColumnValue(record, column) != value)
            SetTwoToneDecAlertRepeat(image, record, kTwoToneAlertRepeatEndless);
        SetTwoToneDecAlertMode(image, record, stored);
    } else if (const FieldColumn* field = FindFieldColumn(column)) {
        field->set(image, record, stored);
    } else {
        TwoToneListView::SetColumnValue(record, column, value);
    }
}

std::string C2ToneSystemView3::LedModeText(long gridRow) {
    const int record = Record(gridRow);
    const int mode = GetColumnValue(record, kLedModeColumn);
    const int color = GetColumnValue(record, kLedColorColumn);
    return FormatOptionCell(gridRow, kLedModeColumn,
                            mode == kTwoToneLedModeBlank && color == 0 ? kTwoToneLedModeOff : mode);
}

std::string C2ToneSystemView3::LedColorText(long gridRow) {
    const int record = Record(gridRow);
    const int color = GetColumnValue(record, kLedColorColumn);
    if (GetColumnValue(record, kLedModeColumn) == 0 || color == 0)
        return TwoToneDecodeLedColorBlank()[0].label;
    return FormatOptionCell(gridRow, kLedColorColumn, color);
}

std::string C2ToneSystemView3::FormatCellText(long gridRow, long column) {
    switch (column) {
    case kLedModeColumn:
        return LedModeText(gridRow);
    case kLedColorColumn:
        return LedColorText(gridRow);
    case kAlertRepeatColumn:
        if (GetColumnValue(Record(gridRow), kAlertModeColumn) != kTwoToneAlertModeRepeat)
            return TwoToneDecodeBlankText();
        return TwoToneListView::FormatCellText(gridRow, column);
    default:
        return TwoToneListView::FormatCellText(gridRow, column);
    }
}

// Next option stores at once, with the step's own LED rules: "OFF" clears
// mode and colour, "Lighting" lights yellow, and a colour changes only
// while a mode shows one.
int C2ToneSystemView3::SelectNextOption(long gridRow, long column, bool) {
    const OptionItem* options = Column(column).options;
    if (!options || column < kCallDisplayColumn || column > kAlertModeColumn)
        return 0;
    const int at = FindOptionRowByLabel(options, m_grid.GetTextMatrix(gridRow, column));
    const int key = options[at < 0 || options[at + 1].key == kOptionEnd ? 0 : at + 1].key;
    RadioDataImage* image = Image();
    const int record = Record(gridRow);
    if (column == kLedModeColumn && key == kTwoToneLedModeLighting) {
        SetTwoToneDecLedMode(image, record, static_cast<std::uint32_t>(key));
        SetTwoToneDecLedColor(image, record, kTwoToneLedColorYellow);
    } else if (column == kLedModeColumn && key != kTwoToneLedModeOff) {
        SetTwoToneDecLedMode(image, record, static_cast<std::uint32_t>(key));
    } else if (column == kLedColorColumn) {
        if (!IsLedModeWithoutColor(m_grid.GetTextMatrix(gridRow, kLedModeColumn)))
            SetTwoToneDecLedColor(image, record, static_cast<std::uint32_t>(key));
    } else {
        SetColumnValue(record, column, key);
    }
    WriteCell(gridRow, column);
    if (column == kLedModeColumn)
        WriteCell(gridRow, kLedColorColumn);
    if (column == kAlertModeColumn)
        WriteCell(gridRow, kAlertRepeatColumn);
    return 1;
}

// Alert Repeat is edited only while the alert mode is Repeat.
bool C2ToneSystemView3::CanEditCell(long gridRow, long column) {
    return column != kAlertRepeatColumn || m_grid.GetTextMatrix(gridRow, column) != TwoToneDecodeBlankText();
}

void C2ToneSystemView3::RunPassAction(long gridRow, long column) {
    if (column == kPlayColumn)
        PlayToneSample(gridRow);
}

// The stored beep names the sample by its untranslated label; no beep, or
// a value without a row, plays nothing.
void C2ToneSystemView3::PlayToneSample(long gridRow) {
    const int beep = GetColumnValue(Record(gridRow), kAlertBeepColumn);
    if (beep == kTwoToneAlertBeepNone)
        return;
    const std::string path = ToneSamplePath(Column(kAlertBeepColumn).options, beep);
    if (path.empty())
        return;
    m_player->SetOwner(this);
    PreviewToneSample(m_player.get(), this, path);
}
