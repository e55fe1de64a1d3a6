/*
 * Turns the stored scan records into grid texts, check marks and cell colours. Load paints first
 * and then fills one row after another; within a row the revert cell comes before the group cell
 * and the group cell before the channel cell, because each choice is played through the combos
 * before the next list is copied. The combos and the group, channel and display stores are shared
 * by all rows, so every row sets them up afresh. The type, check time, revert and resume time
 * stores are only read here and must be filled before Load.
 */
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

// The fields of a scan record the grid shows: a scan list's (one row each)
// or the group scan's (a record of its own, without Scan Type or PRI-2
// Scan).
struct ScanRecordFields {
    const DirectField* talkBack;
    const DirectField* pri1Scan;
    const DirectField* scanBeep;
    const DirectField* scanEdit;
    const DirectField* display;
    const DirectField* revert;
    const DirectField* group;
    const DirectField* priCheckTime;
    const DirectField* channel;
    const DirectField* resume1;
    const DirectField* resume2;
};
// Both initialisers go by position, in the order of the struct. All members have the same type, so
// two swapped entries would still compile and show one setting in another's column.
constexpr ScanRecordFields kScanListFields{
    &kField_ScanListTalkBack,        &kField_ScanListPri1Scan,        &kField_ScanListScanBeep,
    &kField_ScanListScanEdit,        &kField_ScanListScanDisplay,     &kField_ScanListScanRevertCh,
    &kField_ScanListSelectGroup,     &kField_ScanListPriCheckTime,    &kField_ScanListSelectCh,
    &kField_ScanListScanResumeTime1, &kField_ScanListScanResumeTime2,
};
constexpr ScanRecordFields kGroupScanFields{
    &kField_GroupScanTalkBack,    &kField_GroupScanPri1Scan,     &kField_GroupScanScanBeep,
    &kField_GroupScanScanEdit,    &kField_GroupScanScanDisplay,  &kField_GroupScanRevertCh,
    &kField_GroupScanSelectGroup, &kField_GroupScanPriCheckTime, &kField_GroupScanSelectCh,
    &kField_GroupScanResumeTime1, &kField_GroupScanResumeTime2,
};

constexpr std::uint32_t kHighestRevert = 5;
constexpr int kHighestChannel = 1023;
// Looked up in place of a value out of range, so that the cell comes out empty.
constexpr int kNone = 255;
constexpr int kPri2ChKey = 1;

GridVariant N(long value) {
    return GridVariant(value);
}

// A scan record's flag is on while its bit is clear.
bool FlagOn(std::uint32_t bit) {
    return bit == 0;
}

// The combo item whose text is the cell's; no selection for a text it lacks.
void SelectText(CComboBox* combo, const std::string& text) {
    // FindStringExact gives -1 when no item matches, and SetCurSel(-1) clears the selection. An
    // empty text skips the search.
    combo->SetCurSel(text.empty() ? -1 : combo->FindStringExact(-1, text));
}

} // namespace

// The static store is filled again on each call but keeps its size, so the pointer returned
// earlier stays good while its rows follow the grid's current revert rows.
const OptionItem* BuildGroupScanRevertOptions() {
    static OptionTable rows(7);
    OptionTable source;
    for (const OptionItem* row = ScanGridRevertRows().data(); row->key != kOptionEnd; ++row)
        if (row->key != kPri2ChKey)
            source.push_back(*row);
    // CopyRowsIntoStore walks the source up to an end row, and the loop above leaves that row out.
    source.push_back(OptionItem{});
    CopyRowsIntoStore(&rows, source.data());
    return rows.data();
}

// The grid, image and combo pointers are kept but not owned, so all of them must outlive the
// model.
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
    const ScanRecordFields& fields = list ? kScanListFields : kGroupScanFields;
    // The group scan has a single record, so it is read at index 0 and not at its row number.
    const auto record = static_cast<std::uint32_t>(list ? row : 0);
    const auto stored = [&](const DirectField* field) {
        return ReadStoredField(*field, m_image->bytes, record);
    };
    // With 16 groups, list 0 stands in grid row 2, list 15 in row 17 and the group scan in row 18.
    const long gridRow = kFixedRows + row;
    if (list)
        SetListCell(gridRow, kTypeColumn, ScanGridTypeRows().data(),
                    static_cast<int>(stored(&kField_ScanListScanType)));
    SetListCell(gridRow, kPriCheckTimeColumn, ScanGridDualWatchRows().data(),
                static_cast<int>(stored(fields.priCheckTime)));
    SetCheckCell(gridRow, kTalkBackColumn, FlagOn(stored(fields.talkBack)));
    const std::uint32_t storedRevert = stored(fields.revert);
    // A stored 5 is kept; 6 and above become 255 and leave the cell empty.
    const int revert = storedRevert > kHighestRevert ? kNone : static_cast<int>(storedRevert);
    // The group scan's list lacks key 1, so a stored 1 shows there as an empty cell, while a list
    // row finds its label.
    SetListCell(gridRow, kRevertColumn, list ? ScanGridRevertRows().data() : BuildGroupScanRevertOptions(),
                revert);

    // A stored group or channel at or past the group count has no label.
    const auto storedGroup = static_cast<int>(stored(fields.group));
    // With 16 groups, a stored 15 is kept and 16 becomes 255.
    const int group = storedGroup >= m_rowCount ? kNone : storedGroup;
    // First of three passes through the combos. The row's revert text has to be played before the
    // group rows are copied, so that the stored group is looked up among the rows in force for
    // that choice.
    SyncRowCombos(gridRow);
    WriteRowCombos(gridRow);
    CopyRowsIntoStore(&ScanGridGroupRows(), m_group->GetWorkingRows());
    SetListCell(gridRow, kGroupColumn, ScanGridGroupRows().data(), group);
    auto channel = static_cast<int>(stored(fields.channel));
    // The order of the two limits shows in the result. With 16 groups, a stored 1024 first becomes
    // 0 and is looked up as key 0, while 1023 passes this line and becomes 255 on the next.
    channel = channel > kHighestChannel ? 0 : channel;
    channel = channel >= m_rowCount ? kNone : channel;
    // Second pass: the group cell is now filled, so playing it brings the channel combo to the
    // rows that belong to this group before they are copied.
    SyncRowCombos(gridRow);
    WriteRowCombos(gridRow);
    CopyRowsIntoStore(&ScanGridChannelRows(), m_channel->GetWorkingRows());
    SetListCell(gridRow, kChannelColumn, ScanGridChannelRows().data(), channel);

    SetCheckCell(gridRow, kPri1ScanColumn, FlagOn(stored(fields.pri1Scan)));
    if (list) {
        SetCheckCell(gridRow, kPri2ScanColumn, FlagOn(stored(&kField_ScanListPri2Scan)));
        // No field is read for this column; every list row shows the mark.
        SetCheckCell(gridRow, kGroupScanColumn, true);
    }
    SetCheckCell(gridRow, kScanBeepColumn, FlagOn(stored(fields.scanBeep)));
    SetCheckCell(gridRow, kScanEditColumn, FlagOn(stored(fields.scanEdit)));
    OptionTable& display = ScanGridDisplayRows();
    // The choices depend on the row, so the store is built again for each one; a row equal to
    // m_rowCount asks for those of the group scan.
    BuildScanDisplayOptions(&display, m_image, row, m_rowCount);
    // The translation may return a pointer into this copy, so it has to live until the cell is
    // written.
    OptionTable displayPrint;
    SetListCell(
        gridRow, kDisplayColumn,
        TranslateOptionTableForShow(MakeRid(0, kScreen, kDisplayTableKey), display.data(), &displayPrint),
        static_cast<int>(stored(fields.display)));
    SetListCell(gridRow, kResumeTime1Column, ScanGridResumeTimeRows().data(),
                static_cast<int>(stored(fields.resume1)));
    SetListCell(gridRow, kResumeTime2Column, ScanGridResumeTimeRows().data(),
                static_cast<int>(stored(fields.resume2)));
    // Last pass: only now does the channel cell hold its text, so this one settles the channel
    // choice and the colours of both cells.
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
    // An off cell is given an empty picture instead of being skipped, so that a mark from an
    // earlier load does not stay.
    m_grid->SetCell(kCellPicture, N(gridRow), N(column), N(gridRow), N(column),
                    on ? GridVariant(m_checkMark) : GridVariant());
}

void ScanGridModel::SyncRowCombos(long gridRow) {
    // The combos still hold the row handled before, so all three are cleared first. Each
    // OnSelChange must then run before the next text is searched for, since it can change what the
    // next combo offers.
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
    // The cells take what the combos show after the replay, so a text that its combo no longer
    // offers does not survive in the grid.
    m_grid->SetTextMatrix(gridRow, kRevertColumn, m_revert->GetWindowText());
    m_grid->SetTextMatrix(gridRow, kGroupColumn, m_group->GetWindowText());
    m_grid->SetTextMatrix(gridRow, kChannelColumn, m_channel->GetWindowText());
    // Reads back the colour state that Paint left. In a row that Paint switched off, the group and
    // channel cells stay off even if their combos are enabled.
    const bool revertEnabled = IsGridCellEnabled(m_painter, gridRow, kRevertColumn);
    const std::pair<CComboBox*, long> cells[] = {{m_group, kGroupColumn}, {m_channel, kChannelColumn}};
    for (const auto& [combo, column] : cells) {
        if (revertEnabled && combo->IsWindowEnabled())
            SetGridCellEnabledColor(gridRow, m_painter, column);
        else
            SetGridCellDisabledColor(gridRow, m_painter, column);
    }
}

// The image is not read for the texts again; the combos are fed from the cells as they stand.
// Paint resets the group and channel colours, so every row has to go through the combos
// afterwards.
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
    // Everything is switched on first and the later passes only switch cells off, so this one
    // cannot move below them.
    for (long gridRow = kFixedRows; gridRow <= groupScanRow; ++gridRow)
        PaintRow(gridRow, kTypeColumn, kColumns - 1, true);
    PaintRow(groupScanRow, kTypeColumn, kTypeColumn, false);
    PaintRow(groupScanRow, kPri2ScanColumn, kGroupScanColumn, false);
    // A status other than 0 switches off the whole list row, its revert cell included, which
    // WriteRowCombos relies on.
    for (int row = 0; row < m_rowCount; ++row)
        if (ReadStoredField(kField_ZoneStatus, m_image->bytes, static_cast<std::uint32_t>(row)) != 0)
            PaintRow(kFixedRows + row, kTypeColumn, kColumns - 1, false);
    if (ReadStoredField(kField_RadioInfoMaxGroup, m_image->bytes) == 1)
        for (long gridRow = kFixedRows; gridRow <= groupScanRow; ++gridRow)
            PaintRow(gridRow, kGroupScanColumn, kGroupScanColumn, false);
}

// Both column bounds are included: kTypeColumn to kColumns - 1 covers columns 1 to 14 and leaves
// column 0 alone.
void ScanGridModel::PaintRow(long gridRow, long firstColumn, long lastColumn, bool enabled) {
    for (long column = firstColumn; column <= lastColumn; ++column) {
        if (enabled)
            SetGridCellEnabledColor(gridRow, m_painter, column);
        else
            SetGridCellDisabledColor(gridRow, m_painter, column);
    }
}
