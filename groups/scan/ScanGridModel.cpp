#include "groups/scan/ScanGridModel.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/image/RadioDataImage.h"
#include "groups/scan/BasicRevertScanCombo.h"
#include "groups/scan/ScanOptionTables.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/ChListCombo.h"
#include "ui/controls/ZoneListCombo.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/options/ScanDisplayOptions.h"

#include <cstdint>

namespace {

constexpr int kScreen = 600;
constexpr int kDisplayTableKey = 3305;
constexpr long kCellPicture = 3;

// Byte positions in a scan record (a scan list or the group scan).
constexpr std::size_t kScanRecordSize = 16;
constexpr std::size_t kGroupScanRecord = 32;
constexpr std::size_t kFlags = 0, kRevert = 1, kGroup = 2, kPriCheckTime = 3, kChannel = 4, kResume1 = 6,
                      kResume2 = 7;
constexpr int kHighestRevert = 5;
constexpr int kHighestChannel = 1023;
constexpr int kNone = 255;
constexpr int kPri2ChKey = 1;

GridVariant N(long value) {
    return GridVariant(value);
}

bool FlagOn(std::uint8_t flags, int bit) {
    return ((flags >> bit) & 1) == 0;
}

// The combo item whose text is the cell's; no selection for a text it lacks.
void SelectText(CComboBox* combo, const std::string& text) {
    combo->SetCurSel(text.empty() ? -1 : combo->FindStringExact(-1, text));
}

} // namespace

const OptionItem* BuildGroupScanRevertOptions() {
    static OptionTable rows(7);
    OptionTable source;
    for (const OptionItem* row = ScanGridRevertRows().data(); row->key != kOptionEnd; ++row)
        if (row->key != kPri2ChKey)
            source.push_back(*row);
    source.push_back(OptionItem{});
    CopyRowsIntoStore(&rows, source.data());
    return rows.data();
}

ScanGridModel::ScanGridModel(CVSFlexGrid* grid, RadioDataImage* image, int rowCount, RevertScanCombo* revert,
                             ZoneListCombo* group, ChListCombo* channel, QPixmap checkMark)
    : m_grid(grid), m_image(image), m_rowCount(rowCount), m_revert(revert), m_group(group),
      m_channel(channel), m_checkMark(std::move(checkMark)), m_painter{grid} {}

// Painted first: a row's Select CH cells follow its Scan Revert CH cell.
void ScanGridModel::Load() {
    Paint();
    for (int row = 0; row <= m_rowCount; ++row)
        LoadRow(row);
}

// Row m_rowCount is the group scan, which has no Scan Type, PRI-2 Scan or
// Group Scan cell.
void ScanGridModel::LoadRow(int row) {
    const bool list = row < m_rowCount;
    const std::size_t record = list ? static_cast<std::size_t>(row) : kGroupScanRecord;
    const std::uint8_t* bytes = m_image->bytes + kField_ScanListScanType.offset + record * kScanRecordSize;
    const long gridRow = kFixedRows + row;
    const std::uint8_t flags = bytes[kFlags];
    if (list)
        SetListCell(gridRow, kTypeColumn, ScanGridTypeRows().data(), flags & 1);
    SetListCell(gridRow, kPriCheckTimeColumn, ScanGridDualWatchRows().data(), bytes[kPriCheckTime]);
    SetCheckCell(gridRow, kTalkBackColumn, FlagOn(flags, 1));
    const int revert = bytes[kRevert] > kHighestRevert ? kNone : bytes[kRevert];
    SetListCell(gridRow, kRevertColumn, list ? ScanGridRevertRows().data() : BuildGroupScanRevertOptions(),
                revert);

    // A stored group or channel at or past the group count has no label.
    const int group = bytes[kGroup] >= m_rowCount ? kNone : bytes[kGroup];
    SyncRowCombos(gridRow);
    WriteRowCombos(gridRow);
    CopyRowsIntoStore(&ScanGridGroupRows(), m_group->GetWorkingRows());
    SetListCell(gridRow, kGroupColumn, ScanGridGroupRows().data(), group);
    int channel = bytes[kChannel] | (bytes[kChannel + 1] << 8);
    channel = channel > kHighestChannel ? 0 : channel;
    channel = channel >= m_rowCount ? kNone : channel;
    SyncRowCombos(gridRow);
    WriteRowCombos(gridRow);
    CopyRowsIntoStore(&ScanGridChannelRows(), m_channel->GetWorkingRows());
    SetListCell(gridRow, kChannelColumn, ScanGridChannelRows().data(), channel);

    SetCheckCell(gridRow, kPri1ScanColumn, FlagOn(flags, 2));
    if (list) {
        SetCheckCell(gridRow, kPri2ScanColumn, FlagOn(flags, 3));
        SetCheckCell(gridRow, kGroupScanColumn, true);
    }
    SetCheckCell(gridRow, kScanBeepColumn, FlagOn(flags, 4));
    SetCheckCell(gridRow, kScanEditColumn, FlagOn(flags, 5));
    OptionTable& display = ScanGridDisplayRows();
    BuildScanDisplayOptions(&display, m_image, row, m_rowCount);
    OptionTable displayPrint;
    SetListCell(
        gridRow, kDisplayColumn,
        TranslateOptionTableForShow(MakeRid(0, kScreen, kDisplayTableKey), display.data(), &displayPrint),
        flags >> 6);
    SetListCell(gridRow, kResumeTime1Column, ScanGridResumeTimeRows().data(), bytes[kResume1]);
    SetListCell(gridRow, kResumeTime2Column, ScanGridResumeTimeRows().data(), bytes[kResume2]);
    SyncRowCombos(gridRow);
    WriteRowCombos(gridRow);
}

// A value without a label leaves its cell empty.
void ScanGridModel::SetListCell(long gridRow, long column, const OptionItem* list, int key) {
    m_grid->SetTextMatrix(gridRow, column, GetOptionLabelOrEmpty(list, key));
}

// A set check cell holds the empty text and shows the check mark.
void ScanGridModel::SetCheckCell(long gridRow, long column, bool on) {
    m_grid->SetTextMatrix(gridRow, column, GetOptionLabel(ScanGridCheckTexts().data(), on ? 1 : 0));
    m_grid->SetCell(kCellPicture, N(gridRow), N(column), N(gridRow), N(column),
                    on ? GridVariant(m_checkMark) : GridVariant());
}

void ScanGridModel::SyncRowCombos(long gridRow) {
    m_revert->SetCurSel(-1);
    m_group->SetCurSel(-1);
    m_channel->SetCurSel(-1);
    SelectText(m_revert, m_grid->GetTextMatrix(gridRow, kRevertColumn));
    m_revert->OnSelChange();
    SelectText(m_group, m_grid->GetTextMatrix(gridRow, kGroupColumn));
    m_group->OnSelChange();
    SelectText(m_channel, m_grid->GetTextMatrix(gridRow, kChannelColumn));
}

void ScanGridModel::WriteRowCombos(long gridRow) {
    m_grid->SetTextMatrix(gridRow, kRevertColumn, m_revert->GetWindowText());
    m_grid->SetTextMatrix(gridRow, kGroupColumn, m_group->GetWindowText());
    m_grid->SetTextMatrix(gridRow, kChannelColumn, m_channel->GetWindowText());
    const bool revertEnabled = IsGridCellEnabled(m_painter, gridRow, kRevertColumn);
    const std::pair<CComboBox*, long> cells[] = {{m_group, kGroupColumn}, {m_channel, kChannelColumn}};
    for (const auto& [combo, column] : cells) {
        if (revertEnabled && combo->IsWindowEnabled())
            SetGridCellEnabledColor(gridRow, m_painter, column);
        else
            SetGridCellDisabledColor(gridRow, m_painter, column);
    }
}

void ScanGridModel::Refresh() {
    Paint();
    for (int row = 0; row <= m_rowCount; ++row) {
        SyncRowCombos(kFixedRows + row);
        WriteRowCombos(kFixedRows + row);
    }
}

// White where a value applies: every cell of a conventional group's list
// row and of the group scan row but its Scan Type, PRI-2 Scan and Group
// Scan cells; Group Scan nowhere on a radio of one group.
void ScanGridModel::Paint() {
    const long groupScanRow = kFixedRows + m_rowCount;
    for (long gridRow = kFixedRows; gridRow <= groupScanRow; ++gridRow)
        PaintRow(gridRow, kTypeColumn, kColumns - 1, true);
    PaintRow(groupScanRow, kTypeColumn, kTypeColumn, false);
    PaintRow(groupScanRow, kPri2ScanColumn, kGroupScanColumn, false);
    for (int row = 0; row < m_rowCount; ++row)
        if (ReadStoredField(kField_ZoneStatus, m_image->bytes, static_cast<std::uint32_t>(row)) != 0)
            PaintRow(kFixedRows + row, kTypeColumn, kColumns - 1, false);
    if (ReadStoredField(kField_RadioInfoMaxGroup, m_image->bytes) == 1)
        for (long gridRow = kFixedRows; gridRow <= groupScanRow; ++gridRow)
            PaintRow(gridRow, kGroupScanColumn, kGroupScanColumn, false);
}

void ScanGridModel::PaintRow(long gridRow, long firstColumn, long lastColumn, bool enabled) {
    for (long column = firstColumn; column <= lastColumn; ++column) {
        if (enabled)
            SetGridCellEnabledColor(gridRow, m_painter, column);
        else
            SetGridCellDisabledColor(gridRow, m_painter, column);
    }
}
