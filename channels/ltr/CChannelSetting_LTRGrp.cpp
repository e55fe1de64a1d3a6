/*
 * Connects the LTR group grid to its row set, which supplies, checks and stores the cell texts,
 * and to the functions that copy, insert and delete whole rows of the image. The row set lives
 * from BuildRows to ReleaseRows, and the methods that pass a cell on to it need it to be there;
 * RefreshRowState tests for it first. The Pri-1 row is kept in two places, a flash byte and the
 * common settings, and the Pri-1 methods write both or bring the second in line with the first.
 * The red mark is drawn from the flash byte.
 */
#include "channels/ltr/CChannelSetting_LTRGrp.h"

#include "channels/options/ChannelGridOptionTables.h"
#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/FlashAreaFields.h"
#include "data/groups/LtrGroupClipboard.h"
#include "data/groups/ZoneQueries.h"
#include "platform/grid/GridColor.h"
#include "platform/sys/core/MessageBoxTypes.h"
#include "platform/sys/core/SystemColors.h"
#include "platform/win/dialogs/MessageBox.h"
#include "resources/ResourceIds.h"
#include "share/language/TranslatedFormat.h"
#include "share/text/MultiLangTagCharRule.h"
#include "ui/grid/GridCellState.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr unsigned kIdRangeText = IDS_INPUT_ID_1_TO_250;
constexpr long kCellForeColor = 7;
// Windows colours hold red in the lowest byte, so this is red and not blue.
constexpr unsigned long kPri1MarkColor = 0x0000FF;
// Lies outside the 250 rows, which are numbered from 0, so it cannot be taken for a real one.
constexpr std::uint32_t kNoPri1Row = 255;
constexpr std::uint32_t kPri1Cancelled = 0x00FF;
constexpr short kBackspace = 8;
constexpr short kTab = 9;
constexpr short kEnter = 13;
constexpr short kEscape = 27;
constexpr int kLastId = 250;

bool IsDigitKey(short key) {
    return key >= '0' && key <= '9';
}

// A typed ID: a decimal number from 1 to 250 with nothing after it.
bool IsIdText(const std::string& text) {
    int id = 0;
    const char* end = text.data() + text.size();
    // Stopping before the end means trailing characters, so "12a" fails, as do an empty text and
    // one with a leading blank. "250" passes and "251" is out of range.
    const auto [stop, error] = std::from_chars(text.data(), end, id);
    return error == std::errc() && stop == end && id >= 1 && id <= kLastId;
}

} // namespace

CChannelSetting_LTRGrp::CChannelSetting_LTRGrp(RadioDataImage* image)
    : LtrChannelGridPane(LtrGroupGridTable(), g_LtrGroupGridCellState, image) {}

CChannelSetting_LTRGrp::~CChannelSetting_LTRGrp() = default;

void CChannelSetting_LTRGrp::BuildRows() {
    m_rows = std::make_unique<LtrGroupRowSet>(Image(), this);
}

void CChannelSetting_LTRGrp::ReleaseRows() {
    m_rows.reset();
}

std::string CChannelSetting_LTRGrp::CellText(int row, int column, bool* unknown) {
    return m_rows->CellText(row, column, unknown);
}

void CChannelSetting_LTRGrp::StoreCellText(int row, int column, const std::string& text) {
    m_rows->StoreCellText(row, column, text);
}

bool CChannelSetting_LTRGrp::IsValidCellText(int row, int column, const std::string& text) {
    return m_rows->IsValidCellText(row, column, text);
}

void CChannelSetting_LTRGrp::NextOption(int row, int column, const std::string& current) {
    m_rows->NextOption(row, column, current);
}

void CChannelSetting_LTRGrp::RefreshRowState(int row) {
    // The Pri-1 methods pass the previous flash value without a check; when no row was set it is
    // 255 and ends here.
    if (!m_rows || row < 0 || row >= LtrGroupRowSet::kRows)
        return;
    // The text is reset before the mark is drawn, so that the reset cannot undo the red number.
    Cells().SetRowTextNormal(row);
    ShowPri1Mark(row);
    for (int column = 0; column < Table().ColumnCount(); ++column)
        if (IsCheckColumn(column))
            ShowCheckPicture(row, column, m_rows->CellText(row, column, nullptr));
    // The ANI box shows whether the row has an ANI and is set from HasAni, not from a cell text.
    if (m_rows->HasAni(row))
        Cells().SetCellCheckedBox(row, LtrGroupRowSet::kAni);
    else
        Cells().SetCellUncheckedBox(row, LtrGroupRowSet::kAni);
}

// The number of the radio's Pri-1 row is red while some LTR group holds the row.
void CChannelSetting_LTRGrp::ShowPri1Mark(int row) {
    CVSFlexGrid* grid = Cells().Grid();
    if (!grid)
        return;
    const auto r = static_cast<std::uint32_t>(row);
    const bool marked = GetFlashLtrPri1Group(Image()) == r && IsInLtrGroup(r, Image());
    const long gridRow = row + kLtrGridFixedRows;
    // Column 0 holds the row number. An unmarked row is painted in the normal text colour, which
    // also removes a red left from an earlier Pri-1 row.
    grid->SetCell(kCellForeColor, GridVariant(gridRow), GridVariant(0L), GridVariant(gridRow),
                  GridVariant(0L),
                  GridVariant::FromColor(marked ? kPri1MarkColor : SystemColor(COLOR_BTNTEXT)));
}

// Returns the key to be used, or 0 to drop it. Backspace, Enter and Escape pass before the column
// is looked at, otherwise the digit test would take them from the ID columns.
short CChannelSetting_LTRGrp::FilterKey(int column, short key) {
    if (key == kTab)
        return 0;
    if (key == kBackspace || key == kEnter || key == kEscape)
        return key;
    switch (column) {
    case LtrGroupRowSet::kTag:
        // The cast brings a character code above 127 that arrives negative back to 128-255 before
        // the rule sees it. Without a rule installed the key passes unchanged.
        return g_TagCharRule ? static_cast<short>(g_TagCharRule->Filter(static_cast<unsigned char>(key)))
                             : key;
    case LtrGroupRowSet::kIdRx:
    case LtrGroupRowSet::kIdTx:
        return IsDigitKey(key) ? key : 0;
    default:
        return key;
    }
}

bool CChannelSetting_LTRGrp::AcceptPastedText(int row, int column, const std::string& text) {
    // A tag is taken here without asking the row set; texts for other columns must be valid for
    // their cell.
    return column == LtrGroupRowSet::kTag || m_rows->IsValidCellText(row, column, text);
}

// An ID cell showing "-" (none) opens empty.
void CChannelSetting_LTRGrp::PrepareTextEdit(int row, int column) {
    if ((column == LtrGroupRowSet::kIdRx || column == LtrGroupRowSet::kIdTx) &&
        Grid()->GetTextMatrix(row + kLtrGridFixedRows, column) == "-")
        Grid()->SetTextMatrix(row + kLtrGridFixedRows, column, "");
}

// MSK is offered only with the option units that have it.
OptionTable CChannelSetting_LTRGrp::EditList(int row, int column) {
    OptionTable list = LtrChannelGridPane::EditList(row, column);
    // The list ends with a closing row, so the entry before it is the last choice, and that is the
    // one removed. A list holding nothing but the closing row is left alone. The list is this
    // call's own copy, so the entry is there again once the unit is 133, 134 or 135.
    const std::uint32_t unit = GetByteArea519(Image());
    if (column == LtrGroupRowSet::kSignalingType && unit != 133 && unit != 134 && unit != 135 &&
        list.size() > 1)
        list.erase(list.end() - 2);
    return list;
}

// Only the two ID columns are checked. An empty text passes, because PrepareTextEdit empties a
// cell showing "-" and the user must be able to leave it again. "251" brings up the range message
// and is refused.
bool CChannelSetting_LTRGrp::ValidateEdit(int, int column, const std::string& text) {
    if ((column != LtrGroupRowSet::kIdRx && column != LtrGroupRowSet::kIdTx) || text.empty() ||
        IsIdText(text))
        return true;
    ::MessageBox(GetSafeHwnd(), FormatTranslatedString(kIdRangeText), "", MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool CChannelSetting_LTRGrp::ShowsGroupListData(int column) {
    return column == LtrGroupRowSet::kTag;
}

void CChannelSetting_LTRGrp::CopyRows(const std::vector<int>& rows) {
    SaveLtrGroupClipboard(static_cast<int>(rows.size()), Image(), rows.data());
}

void CChannelSetting_LTRGrp::PasteRows(const std::vector<int>& rows) {
    PasteLtrGroupRows(Image(), rows.data(), static_cast<int>(rows.size()));
}

// Rows go from the last up, so each deletion leaves the rows still to go in place.
void CChannelSetting_LTRGrp::CutRows(const std::vector<int>& rows) {
    std::vector<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    DeleteLtrGroupRows(static_cast<int>(sorted.size()), sorted.data(), Image());
}

int CChannelSetting_LTRGrp::InsertRows(int first) {
    // Counts the clipboard rows that find no room from the first row to the end of the grid: 5
    // rows inserted at row 248 of 250 have 2 places, so 3 are dropped. A negative result means
    // room to spare and is returned as 0.
    const int dropped = LtrGroupClipboard::Instance().Count() - (LtrGroupRowSet::kRows - first);
    InsertLtrGroupRows(first, Image());
    return std::max(dropped, 0);
}

void CChannelSetting_LTRGrp::NewRow(int first) {
    InsertNewLtrGroupRow(Image(), first);
}

// The radio reads its Pri-1 row from the flash byte; the stored selection
// names the same row, so both change together.
void CChannelSetting_LTRGrp::SetPri1Row(int row) {
    // Read before the flash byte is overwritten, since the old row must be redrawn too.
    const std::uint32_t previous = GetFlashLtrPri1Group(Image());
    SetStoredSelection(Image(), row > 255 ? 0 : row, kNoPosition);
    SetFlashLtrPri1Group(Image(), static_cast<std::uint32_t>(row));
    // Both redraws follow the flash write because ShowPri1Mark reads the byte again; done earlier,
    // the old row would stay red.
    RefreshRowState(static_cast<int>(previous));
    RefreshRowState(row);
}

void CChannelSetting_LTRGrp::CancelPri1Row() {
    const std::uint32_t previous = GetFlashLtrPri1Group(Image());
    // Both places take their value for no row, so that neither still names the cancelled one.
    SetCommonWord6(Image(), kPri1Cancelled);
    SetFlashLtrPri1Group(Image(), kNoPri1Row);
    RefreshRowState(static_cast<int>(previous));
}

void CChannelSetting_LTRGrp::RefreshPriorityMark() {
    // The flash byte decides and the common settings follow it: 255 stores the cancelled value,
    // while 12 stores row 12 as the selection and redraws that row.
    const std::uint32_t row = GetFlashLtrPri1Group(Image());
    if (row == kNoPri1Row) {
        SetCommonWord6(Image(), kPri1Cancelled);
        return;
    }
    SetStoredSelection(Image(), row > 255 ? 0 : static_cast<int>(row), kNoPosition);
    RefreshRowState(static_cast<int>(row));
}
