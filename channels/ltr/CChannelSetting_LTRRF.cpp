/*
 * Connects the shared LTR grid pane to the RF data of the channels. The base pane asks for texts,
 * stores edits and steps options by row and column, and m_rows answers from the radio image.
 * m_rows exists only between BuildRows and ReleaseRows; the row count alone can be had without it.
 * Whole-row commands go around m_rows and work on the image, so the base refills the grid after
 * them. Presence in the radio and whether the data hold the record together decide what a row
 * shows and which of its cells can be edited.
 */
#include "channels/ltr/CChannelSetting_LTRRF.h"

#include "data/channels/ChannelClipboard.h"
#include "data/channels/ChannelRecord.h"
#include "ui/grid/GridCellState.h"

#include <algorithm>

namespace {

constexpr short kBackspace = 8;
constexpr short kTab = 9;
constexpr short kEnter = 13;
constexpr short kEscape = 27;
constexpr int kLastColumn = 14;

bool IsFrequencyColumn(int column) {
    return column == LtrRfRowSet::kRxFrequency || column == LtrRfRowSet::kTxFrequency;
}

} // namespace

CChannelSetting_LTRRF::CChannelSetting_LTRRF(RadioDataImage* image)
    : LtrChannelGridPane(LtrRfGridTable(), g_LtrRfGridCellState, image) {}

CChannelSetting_LTRRF::~CChannelSetting_LTRRF() = default;

// The base sizes the grid before it calls BuildRows, so the count must also come straight from the
// image while m_rows is null.
int CChannelSetting_LTRRF::RowCount() {
    return m_rows ? m_rows->Count() : LtrRfRowSet::RowCountOf(Image());
}

void CChannelSetting_LTRRF::BuildRows() {
    m_rows = std::make_unique<LtrRfRowSet>(Image(), this);
}

void CChannelSetting_LTRRF::ReleaseRows() {
    m_rows.reset();
}

std::string CChannelSetting_LTRRF::CellText(int row, int column, bool* unknown) {
    return m_rows->CellText(row, column, unknown);
}

void CChannelSetting_LTRRF::StoreCellText(int row, int column, const std::string& text) {
    m_rows->StoreCellText(row, column, text);
}

bool CChannelSetting_LTRRF::IsValidCellText(int row, int column, const std::string& text) {
    return m_rows->IsValidCellText(row, column, text);
}

void CChannelSetting_LTRRF::NextOption(int row, int column, const std::string& current) {
    m_rows->NextOption(row, column, current);
}

// A channel without a slot is grey throughout; the columns no field stores
// are grey on every row, so that nothing typed there seems kept. A channel
// whose record the data do not hold is grey and blank past its number.
void CChannelSetting_LTRRF::RefreshRowState(int row) {
    if (!m_rows || row < 0 || row >= m_rows->Count())
        return;
    const bool present = m_rows->IsPresent(row);
    const bool held = m_rows->IsHeld(row);
    if (present && held)
        Cells().SetRowTextNormal(row);
    else
        Cells().SetRowTextGray(row);
    // Starts at 1 because the number column must stay usable on a grey row: it is the cell that
    // puts the channel back in use.
    for (int column = 1; column <= kLastColumn; ++column) {
        if (present && held && !LtrRfRowSet::IsUnstoredColumn(column))
            Cells().UnlockCell(row, column);
        else
            Cells().LockCell(row, column);
        if (!IsCheckColumn(column))
            continue;
        // The base writes no text into check columns, so their picture has to be set or cleared
        // here. A held channel without a slot still shows its marks, in grey.
        if (held)
            ShowCheckPicture(row, column, m_rows->CellText(row, column, nullptr), !present);
        else
            Cells().ClearCellPicture(column, row);
    }
}

bool CChannelSetting_LTRRF::IsRowCellEditable(int row, int column) {
    // The number column asks a different question from the others: it needs no present channel,
    // only that the in-use state is held.
    if (column == 0)
        return m_rows->IsInUseHeld(row);
    return column <= kLastColumn && !LtrRfRowSet::IsUnstoredColumn(column) && m_rows->IsPresent(row) &&
           m_rows->IsHeld(row);
}

// Returns the key to pass on, or 0 to drop it. Tab is dropped; Backspace, Enter and Escape pass
// before the character test, which would otherwise refuse them in a frequency column.
short CChannelSetting_LTRRF::FilterKey(int column, short key) {
    if (key == kTab)
        return 0;
    if (key == kBackspace || key == kEnter || key == kEscape)
        return key;
    // The range is tested before the cast because a char would cut the key short: 304 would become
    // 48 and pass as the digit 0.
    if (IsFrequencyColumn(column))
        return key > 0 && key < 128 && LtrRfRowSet::IsFrequencyCharacter(static_cast<char>(key)) ? key : 0;
    return key;
}

bool CChannelSetting_LTRRF::AcceptPastedText(int, int column, const std::string& text) {
    return !IsFrequencyColumn(column) ||
           std::all_of(text.begin(), text.end(), LtrRfRowSet::IsFrequencyCharacter);
}

// Acts on the whole selection, not on the row passed in, and returns 1 if at least one channel
// changed.
int CChannelSetting_LTRRF::RunNumberAction(int) {
    int acted = 0;
    for (int channel : SelectedRows()) {
        if (!IsCellEditable(channel, 0) || !m_rows->ToggleInUse(channel))
            continue;
        RefreshRowState(channel);
        acted = 1;
    }
    // RunColumnAction rebuilds the group list only for columns named by ShowsGroupListData, here
    // the two frequencies, so a change of use rebuilds it itself, once for all rows.
    if (acted)
        RebuildGroupList();
    return acted;
}

bool CChannelSetting_LTRRF::ShowsGroupListData(int column) {
    return IsFrequencyColumn(column);
}

bool CChannelSetting_LTRRF::IsPrintedRow(int row) {
    return m_rows->IsPresent(row);
}

void CChannelSetting_LTRRF::CopyRows(const std::vector<int>& rows) {
    CopyChannelsToClipboard(rows.data(), static_cast<int>(rows.size()), Image());
}

void CChannelSetting_LTRRF::PasteRows(const std::vector<int>& rows) {
    PasteChannels(Image(), rows.data(), static_cast<int>(rows.size()));
}

void CChannelSetting_LTRRF::CutRows(const std::vector<int>& rows) {
    // Sorts a copy, so DeleteChannels gets ascending rows and the caller's list keeps its order.
    std::vector<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    DeleteChannels(Image(), sorted.data(), static_cast<int>(sorted.size()));
}

int CChannelSetting_LTRRF::InsertRows(int first) {
    // Counts before the insertion. With 100 slots, first 95 and 8 copied channels, 8 - (100 - 95)
    // = 3 are left out; with 4 copied channels the result is -1 and is returned as 0.
    const int dropped = ChannelClipboard::Instance().Count() - (ChannelSlotCount(Image()) - first);
    InsertClipChannels(Image(), first);
    return std::max(dropped, 0);
}

void CChannelSetting_LTRRF::NewRow(int first) {
    InsertNewChannel(Image(), first);
}
