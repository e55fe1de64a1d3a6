/*
 * Shows the radio's channels in a grid, one row for each channel below the fixed header rows, so a
 * channel number plus FixedRows() gives its grid row. BuildGrid sizes and styles the grid,
 * attaches it to the shared g_ChannelGridCellState and creates m_rows; the fill methods need both
 * and come after it. Texts, pictures and colours are then written mostly through that shared
 * state, which the pane on screen and a pane made for printing take turns using. Editing,
 * clipboard, popup and print work is passed on to member objects, and notices to the surrounding
 * window go through Host().
 */
#include "channels/pane/ChannelList.h"

#include "channels/cells/ChannelColumnTable.h"
#include "channels/options/ChannelGridOptionTables.h"
#include "channels/pane/ChannelDragState.h"
#include "channels/pane/ChannelGridCellMarks.h"
#include "channels/pane/ChannelPaneHost.h"
#include "channels/rows/ChannelGridCells.h"
#include "channels/rows/ChannelGridTranslation.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/groups/ZoneQueries.h"
#include "data/groups/ZoneSelectionRules.h"
#include "data/image/RadioDataImage.h"
#include "data/image/ShowingData.h"
#include "data/radio/RadioVariantRules.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/messages/WinMessages.h"
#include "resources/ResourceIds.h"
#include "share/language/LanguageTable.h"
#include "share/program/XmlProfile.h"
#include "ui/controls/ControlClearing.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/GridDialogLayout.h"
#include "ui/grid/GridCellState.h"
#include "ui/grid/GridFirstCell.h"
#include "ui/help/ContextHelp.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/WindowTranslation.h"
#include "ui/panes/ViewSettings.h"
#include "ui/panes/WindowPlacement.h"
#include "ui/print/PrintHost.h"

#include <algorithm>

namespace {

constexpr long kCellAlignment = 2;
constexpr long kCellPictureAlignment = 4;
constexpr long kCellBackColor = 6;
constexpr long kCellForeColor = 7;
constexpr long kCenterCenter = 4;
constexpr int kRowHeightMinProperty = 173;
constexpr int kFrozenColsProperty = 189;
constexpr int kMergeCellsProperty = 62;
constexpr int kMergeRowProperty = 122;
constexpr int kMergeColProperty = 123;
constexpr int kFontSizeProperty = 2;
constexpr int kAutoSizeMethod = 147;
constexpr long kMergeFixedOnly = 5;
// FillAllRows stops at this many channels even if m_rows counts more, and ShowCellHelp reports no
// channel at or above it.
constexpr int kMaxChannels = 1024;
constexpr std::uint32_t kNoSelectedChannel = 0xFFFF;

// These numbers are both the grid column and the index into ChannelColumnTable(). Moving a column
// means changing them together with the bare 10 and 38 in SetHeaderTexts and the 4 in
// RefreshTagColumn.
constexpr int kInfoColumn = 5;
constexpr int kContactColumn = 16;
constexpr int kAniColumn = 19;
constexpr int kTotColumn = 33;
constexpr int kAllowInterruptionColumn = 37;
constexpr int kEncrCodeColumn = 39;
constexpr int kTaColumn = 40;
constexpr int kEqRxColumn = 59;

// The column menu's items, in menu order.
constexpr int kColumnMenuOrder[] = {ID_MAIN_ITEM_P2,
                                    ID_MAIN_ITEM_DIGITAL_ANALOG,
                                    ID_MAIN_ITEM_W_N,
                                    ID_MAIN_ITEM_CH_INFORMATION,
                                    ID_MAIN_ITEM_FREQUENCY,
                                    ID_MAIN_ITEM_COLOR_CODE,
                                    ID_MAIN_ITEM_DIRECT_MODE,
                                    ID_MAIN_ITEM_REPEATER_SLOT,
                                    ID_MAIN_ITEM_TIMING_LEADER,
                                    ID_MAIN_ITEM_RX_GROUP_LIST,
                                    ID_MAIN_ITEM_PRIVATE_CONFIRM,
                                    ID_MAIN_ITEM_CONTACT_NO,
                                    ID_MAIN_ITEM_SUB_AUDIO,
                                    ID_MAIN_ITEM_ANI,
                                    ID_MAIN_ITEM_SIGNALING,
                                    ID_MAIN_ITEM_SQUELCH,
                                    ID_MAIN_ITEM_PRXS,
                                    ID_MAIN_ITEM_SCAN_ALLOCATION,
                                    ID_MAIN_ITEM_AUTO_SCAN,
                                    ID_MAIN_ITEM_AUTO_SEARCH,
                                    ID_MAIN_ITEM_POWER_SAVE,
                                    ID_MAIN_ITEM_TX_POWER,
                                    ID_MAIN_ITEM_TOT,
                                    ID_MAIN_ITEM_EMERGENCY_SYSTEM,
                                    ID_MAIN_ITEM_PRIORITY_MIC,
                                    ID_MAIN_ITEM_VOX,
                                    ID_MAIN_ITEM_ALLOW_INTERRUPTION,
                                    ID_MAIN_ITEM_PRIVACY_ENCRYPTION,
                                    ID_MAIN_ITEM_ALLOW_TA,
                                    ID_MAIN_ITEM_LOCK_OUT,
                                    ID_MAIN_ITEM_SURVEILLANCE,
                                    ID_MAIN_ITEM_FLAT_TX,
                                    ID_MAIN_ITEM_EMPHASIS,
                                    ID_MAIN_ITEM_HPF,
                                    ID_MAIN_ITEM_SPL,
                                    ID_MAIN_ITEM_EQUALIZER};

// Set while PaintSelection runs. It selects rows itself, so a selection event that leads back into
// it must return at once instead of painting again.
bool g_paintingSelection = false;

GridVariant N(long value) {
    return GridVariant(value);
}

const GridColumnDesc& ColumnDesc(int column) {
    return ChannelColumnTable()[static_cast<std::size_t>(column)];
}

// The label of an option table's first row, which ShowCheckPicture takes as the unchecked state. A
// column without a table gives an empty string, so there any non-empty text counts as checked.
std::string FirstLabel(int column) {
    const OptionItem* table = ColumnDesc(column).options;
    return table ? table[0].label : std::string();
}

// True if either of the two stored mode bits is set, whatever the other one holds.
bool ChannelHasAnalogModeBits(const RadioDataImage* image, int channel) {
    const auto row = static_cast<std::uint32_t>(channel);
    return ReadStoredField(kField_ChannelDigAna, image->bytes, row) != 0 ||
           ReadStoredField(kField_ChannelDigAnaBit1, image->bytes, row) != 0;
}

} // namespace

// Only binds messages and grid events to handlers. The grid is subclassed and m_rows built in
// OnInitDialog, which is why many methods test m_rows or the grid's window handle first.
ChannelList::ChannelList(RadioDataImage* image)
    : HPainBaseDlg(kChannelListTemplate), ClassHtmlCache<ChannelList>(kChannelListTemplate, nullptr),
      m_image(image) {
    ON_WM_SIZE(&ChannelList::OnSize);
    ON_WM_DESTROY(&ChannelList::OnDestroy);
    ON_WM_HELPINFO(&ChannelList::OnHelpInfo);
    ON_EVENT(kChannelGridId, kGridEventSelChange, &ChannelList::OnGridSelChangeEvent);
    ON_EVENT(kChannelGridId, kGridEventAfterSelChange, &ChannelList::OnGridAfterSelChange);
    ON_EVENT(kChannelGridId, kGridEventBeforeEdit, &ChannelList::OnBeforeEdit);
    ON_EVENT(kChannelGridId, kGridEventStartEdit, &ChannelList::OnStartEdit);
    ON_EVENT(kChannelGridId, kGridEventKeyPressEdit, &ChannelList::OnKeyPressEdit);
    ON_EVENT(kChannelGridId, kGridEventAfterEdit, &ChannelList::OnAfterEdit);
    ON_EVENT(kChannelGridId, kGridEventStartDrag, &ChannelList::OnStartDrag);
    ON_EVENT(kChannelGridId, kGridEventCompleteDrag, &ChannelList::OnCompleteDrag);
    ON_WM_CONTEXTMENU(&ChannelList::OnContextMenu);
    ON_COMMAND(kCopyCommand, &ChannelList::OnEditCopy);
    ON_COMMAND(kPasteCommand, &ChannelList::OnEditPaste);
    ON_COMMAND(kCutCommand, &ChannelList::OnChCut);
    ON_COMMAND(kChCutCommand, &ChannelList::OnChCut);
    ON_COMMAND(kChCopyCommand, &ChannelList::OnChCopy);
    ON_COMMAND(kChPasteCommand, &ChannelList::OnChPaste);
    ON_COMMAND(kChInsertCommand, &ChannelList::OnChInsert);
    ON_COMMAND(kChNewCommand, &ChannelList::OnChNew);
    ON_COMMAND(kAssignToGroupCommand, &ChannelList::OnAssignToCurrentGroup);
    ON_COMMAND(kSetPri1Command, &ChannelList::OnSetPri1Channel);
    ON_COMMAND(kCancelPri1Command, &ChannelList::OnCancelPri1Channel);
    ON_COMMAND(kPrintCommand, &ChannelList::OnPrint);
}

ChannelList::~ChannelList() = default;

int ChannelList::ChannelCount(const RadioDataImage* image) {
    return ListedChannelCount(image);
}

int ChannelList::FixedRows() const {
    return kChannelGridFixedRows;
}

// Null for a print copy, so code that goes through it, such as restoring the position, showing
// help or rebuilding the group list, does nothing there and the main window's panes stay as they
// are. Callers must test the result.
ChannelPaneHost* ChannelList::Host() const {
    return m_printCopy ? nullptr : GetChannelPaneHost();
}

BOOL ChannelList::OnInitDialog() {
    HPainBaseDlg::OnInitDialog();
    // Must be settled before BuildGrid, which attaches the shared cell state to this pane's grid.
    // The grid attached until then is remembered here so that OnDestroy can hand the state back.
    // Host() depends on the flag too.
    m_printCopy = g_PrintHostWnd && GetParent() == g_PrintHostWnd;
    if (m_printCopy)
        m_screenGrid = g_ChannelGridCellState.Grid();
    SetWindowText("CH DATA");
    m_grid.SubclassDlgItem(kChannelGridId, this);
    BuildGrid();
    RestoreGridPosition();
    SetHeaderTexts();
    InitDialogControls(this, 0, kChannelListTemplate);
    ApplyScreenFontToGrid(&m_grid);
    // LayoutGrid passes m_lastRect to FollowPaneSize as the size to start from, so it has to hold
    // the current rectangle before the first layout.
    GetWindowRect(&m_initialRect);
    m_lastRect = m_initialRect;
    LayoutGrid();
    FillAllRows();
    return TRUE;
}

// Runs when the window opens and again on each RefreshFromImage, so it sets everything anew: size,
// widths, hidden and frozen columns, merging and rows. It writes no header captions and no channel
// texts; SetHeaderTexts and FillAllRows follow it.
void ChannelList::BuildGrid() {
    std::vector<GridColumnDesc>& columns = ChannelColumnTable();
    // The table is shared, and this entry is replaced in place before the widths, the check
    // columns and m_rows are derived from it.
    columns[kEqRxColumn] = GetEqRxColumnDesc();
    CVSFlexGrid* grid = &m_grid;
    grid->SetRedraw(false);
    const int count = ChannelCount(m_image);
    grid->SetCols(kChannelGridColumns);
    grid->SetRows(FixedRows() + count);
    LoadColumnWidths();
    const long lastRow = grid->GetRows() - 1;
    const long lastColumn = kChannelGridColumns - 1;
    grid->SetCell(kCellAlignment, N(0), N(0), N(lastRow), N(lastColumn), N(kCenterCenter));
    grid->SetProperty(kFontSizeProperty, GridVariant(8.25f * GetFontSizeRate()));
    // With no channels lastRow is the last header row, so a range starting at FixedRows() would
    // run backwards; the picture alignment is skipped then.
    if (count > 0) {
        auto placePictures = [&](int column) {
            grid->SetCell(kCellPictureAlignment, N(FixedRows()), N(column), N(lastRow), N(column),
                          N(kCenterCenter));
        };
        for (int column = 0; column < kChannelGridColumns; ++column)
            if (ColumnDesc(column).editKind == kEditCheck)
                placePictures(column);
        // FillRow and the loop below draw boxes in these three columns by column number, not by
        // edit kind, so their pictures are centred here whatever the table says.
        for (int column : {kInfoColumn, kTotColumn, kAniColumn})
            placePictures(column);
    }
    HideColumns();
    // Hiding may have caught the current column. Column 0 is the fallback because
    // ApplyColumnVisibility never hides it.
    if (grid->GetColHidden(grid->GetCol()))
        grid->SetCol(0);
    SetFrozenColumns();
    grid->SetProperty(kMergeCellsProperty, N(kMergeFixedOnly));
    // Row 0 may merge sideways and every column downwards, in the fixed cells only. The grid joins
    // neighbours with equal text, so the captions alone decide the merged header blocks: repeating
    // a caption widens its block, changing one copy splits it.
    grid->SetProperty(kMergeRowProperty, {N(0)}, GridVariant(true));
    for (int column = 0; column < kChannelGridColumns; ++column)
        grid->SetProperty(kMergeColProperty, {N(column)}, GridVariant(true));
    // The attach has to come before the loop, which reaches the grid through the shared state.
    g_ChannelGridCellState.Attach(grid);
    for (int channel = 0; channel < count; ++channel)
        g_ChannelGridCellState.SetCellUncheckedBox(channel, kInfoColumn);
    grid->SetRedraw(true);
    FillChannelGridWidthOptions(m_image);
    m_rows = BuildChannelRows(count, m_image, this, 0);
    // Static, because m_rows keeps only a pointer to it: the marks object outlives every rebuild
    // of the rows and is the same one for all panes.
    static ChannelGridCellMarks marks;
    m_rows->marks = &marks;
    SetColumnTablesFromDescs(*m_rows, columns);
}

void ChannelList::LoadColumnWidths() {
    m_grid.SetProperty(kRowHeightMinProperty, N(300));
    std::vector<GridColumnWidth> widths;
    for (int column = 0; column < kChannelGridColumns; ++column)
        widths.push_back({ColumnDesc(column).widthGroup, ColumnDesc(column).defaultWidth});
    // Ends the list, as LoadGridWidths gets a bare pointer without a length.
    widths.push_back({-1, -1});
    LoadGridWidths(&m_grid, kChannelGridSection, widths.data());
}

// The first loop both hides and shows columns by the radio variant, undoing what an earlier build
// left. ApplyColumnVisibility only ever hides, so it must come second; in the other order the loop
// would bring back columns switched off in the menu.
void ChannelList::HideColumns() {
    for (int column = static_cast<int>(m_grid.GetFixedCols()); column < kChannelGridColumns; ++column)
        m_grid.SetColHidden(column, IsColumnHidden(column));
    ApplyColumnVisibility();
}

void ChannelList::ApplyColumnVisibility() {
    // Two end marks are at work here: a group with command -1 ends the groups, and a column 0 ends
    // one group's columns. Column 0 therefore cannot belong to a group.
    for (const ChannelColumnGroup& group : ChannelColumnVisibility()) {
        if (group.command == -1)
            break;
        if (group.visible != 0)
            continue;
        for (int column : group.columns) {
            if (column == 0)
                break;
            m_grid.SetColHidden(column, true);
        }
    }
}

// Freezes up to the last visible column in the allowed range, so it must follow HideColumns. The
// property takes a count, hence the + 1: if column 3 is the last one visible there, 4 columns are
// frozen. If all of them are hidden, just the fixed columns stay.
void ChannelList::SetFrozenColumns() {
    long frozen = m_grid.GetFixedCols();
    for (int column = static_cast<int>(frozen); column <= kChannelGridLastFrozenColumn; ++column)
        if (!m_grid.GetColHidden(column))
            frozen = column + 1;
    m_grid.SetProperty(kFrozenColsProperty, N(frozen));
}

void ChannelList::SetHeaderTexts() {
    for (long row = 0; row < FixedRows(); ++row)
        for (long column = 0; column < kChannelGridColumns; ++column)
            m_grid.SetTextMatrix(row, column, "");
    GridCaptions captions;
    for (int row = 0; row < kChannelGridHeaderRows; ++row) {
        const auto& source = ChannelHeaderCaptions(row);
        std::vector<std::string> list(source.begin(), source.end());
        // Both captions are set alike in each header row, so the cells of the column carry equal
        // text and can merge downwards into one two-line caption. This happens on a copy; the
        // caption source stays unchanged.
        list[10] = "Rpt/Time\nSlot";
        list[38] = "PVCY\nENCR";
        captions.push_back(std::move(list));
    }
    TranslateGridHeader(&m_grid, kChannelListTemplate, &captions);
    TranslateChannelGridOptionTables();
}

// Refills all the rows from the image. Locks and whole-column marks from the previous fill are
// dropped first, so that each FillRow starts without them. The selection is painted last, on top
// of the row contents, and not at all when only the widths are wanted.
void ChannelList::FillAllRows() {
    const ShowingData showing;
    CVSFlexGrid* grid = g_ChannelGridCellState.Grid();
    if (!grid)
        grid = &m_grid;
    grid->SetRedraw(false);
    g_ChannelGridCellState.UnlockAll();
    g_ChannelGridCellState.UnlockFirstColumn();
    if (m_rows)
        m_rows->ForgetWholeColumnMarks();
    const int count = m_rows ? std::min(m_rows->count, kMaxChannels) : 0;
    for (int channel = 0; channel < count; ++channel)
        FillRow(channel);
    if (!m_fitOnly)
        PaintSelection();
    grid->SetRedraw(true);
}

// The rows show the data: what they read to show them is no edit's, also
// when an edit fills them again once it stored its change.
void ChannelList::FillRow(int channel) {
    if (!m_rows || channel < 0 || channel >= m_rows->count)
        return;
    const ShowingData showing;
    // The list gathers cells while the texts of this row are read and is used after the loop, so
    // entries from another row must be gone before it starts.
    UnknownValueCells().clear();
    // The row's colours now; its check pictures follow with the texts below,
    // which are the ones a full row-state refresh would compute once more.
    if (!PaintRowColors(channel))
        return;
    for (int column = 0; column < kChannelGridColumns; ++column) {
        const std::string text = GetChannelCellText(column, *m_rows, channel);
        // The held test comes before the ANI and TOT branches, so a cell the channel does not hold
        // gets no box at all, not even an unchecked one. Column 0 is exempt and shows its text on
        // every row.
        if (column != 0 && !IsChannelCellHeld(*m_rows, channel, column)) {
            ShowBlankCell(column, channel);
        } else if (column == kAniColumn) {
            // A text of "-" wins over the mode bits: a channel with a bit set but the text "-"
            // still gets the unchecked box.
            if (ChannelHasAnalogModeBits(m_image, channel) && text != "-")
                g_ChannelGridCellState.SetCellCheckedBox(channel, column);
            else
                g_ChannelGridCellState.SetCellUncheckedBox(channel, column);
        } else if (column == kTotColumn) {
            if (text != "-")
                g_ChannelGridCellState.SetCellCheckedBox(channel, column);
            else
                g_ChannelGridCellState.SetCellUncheckedBox(channel, column);
        } else {
            g_ChannelGridCellState.SetCellText(column, channel, text);
            if (ColumnDesc(column).editKind == kEditCheck)
                ShowCheckPicture(column, channel, text);
        }
    }
    std::vector<std::pair<long, long>> unknown;
    for (const GridCellRef& cell : UnknownValueCells())
        unknown.emplace_back(cell.row, cell.column);
    // Has to wait until the loop is done, since the loop writes text and pictures into these same
    // cells.
    if (!unknown.empty())
        ClearGridCells(g_ChannelGridCellState.Grid(), unknown);
}

// No text and no picture, not even the box of the CH Info column.
void ChannelList::ShowBlankCell(int column, int channel) {
    g_ChannelGridCellState.SetCellText(column, channel, "");
    g_ChannelGridCellState.ClearCellPicture(column, channel);
}

// Draws the check only if the text differs from the option table's first label and the column
// applies to this channel; otherwise any old picture is removed. The text comes from the caller,
// which has read it already. It uses m_rows untested, so callers check that first.
void ChannelList::ShowCheckPicture(int column, int channel, const std::string& text) {
    bool applies = text != FirstLabel(column) && IsChannelCellHeld(*m_rows, channel, column) &&
                   DigitalColumnApplies(*m_rows, channel, column) != 0 &&
                   AnalogColumnApplies(*m_rows, channel, column) != 0;
    if (applies && column == kTaColumn)
        applies = IsChannelDuplex(*m_rows, channel) != 0;
    // Any VOX value other than 0 suppresses this check: with VOX at 1 the cell stays empty even
    // though the stored option is on.
    if (applies && column == kAllowInterruptionColumn)
        applies = m_rows->Row(channel).GetVox() == 0;
    if (!applies)
        g_ChannelGridCellState.ClearCellPicture(column, channel);
    else if (m_rows->Row(channel).IsInUse())
        g_ChannelGridCellState.SetCellPicture(channel, column);
    else
        g_ChannelGridCellState.SetCellPictureGray(channel, column);
}

// False means the channel has no row to paint, and callers then stop. Both the record count and
// the grid's row count are tested, as the two are set separately. With m_fitOnly the answer is
// true without painting, so that FillRow still writes the texts that decide the widths.
bool ChannelList::PaintRowColors(int channel) {
    if (!m_rows || channel == static_cast<int>(kNoSelectedChannel) || channel < 0 ||
        channel >= m_rows->count || channel >= static_cast<int>(m_grid.GetRows()) - FixedRows())
        return false;
    if (m_fitOnly)
        return true;
    if (m_rows->Row(channel).IsInUse())
        g_ChannelGridCellState.SetRowTextNormal(channel);
    else
        g_ChannelGridCellState.SetRowTextGray(channel);
    // Comes after the row colour, which would otherwise paint over the marked first cell.
    MarkPri1Channel(channel);
    return true;
}

// Renews the colours and check pictures of one row and leaves its texts alone. The loop over the
// column table ends at the first negative column.
void ChannelList::RefreshRowState(int channel) {
    const ShowingData showing;
    if (!PaintRowColors(channel))
        return;
    for (const GridColumnDesc& desc : ChannelColumnTable()) {
        if (desc.column < 0)
            break;
        if (desc.editKind == kEditCheck)
            ShowCheckPicture(desc.column, channel, GetChannelCellText(desc.column, *m_rows, channel));
    }
}

void ChannelList::MarkPri1Channel(int channel) {
    if (channel == static_cast<int>(kNoSelectedChannel) || channel < 0 ||
        channel >= static_cast<int>(m_grid.GetRows()) - FixedRows())
        return;
    const auto c = static_cast<std::uint32_t>(channel);
    // The selected channel is one look-up; whether a channel is in any zone
    // walks every zone, so it is asked only of the selected one.
    if (GetSelectedChannel(m_image) != c || !IsChannelInAnyZone(c, m_image))
        return;
    const long row = channel + FixedRows();
    m_grid.SetCell(kCellForeColor, N(row), N(0), N(row), N(0), GridVariant::FromColor(kPri1MarkColor));
}

void ChannelList::PaintSelection() {
    if (g_paintingSelection)
        return;
    g_paintingSelection = true;
    // Puts the cells' own colours back first, which removes the highlight of rows no longer
    // selected; the selected rows are then painted over that.
    g_ChannelGridCellState.ApplyColors();
    m_grid.SetRedraw(false);
    const long selected = m_grid.GetSelectedRows();
    for (long i = 0; i < selected; ++i) {
        const long row = m_grid.GetSelectedRow(i);
        const int channel = static_cast<int>(row) - FixedRows();
        if (channel < 0 || !m_rows || channel >= m_rows->count)
            continue;
        for (int column = 0; column < kChannelGridColumns; ++column) {
            bool paint = g_ChannelGridCellState.IsEnabled(channel, column);
            // Disabled cells normally keep their own colour within a selected row. This column is
            // the exception: it is highlighted on a channel with the digital flag even while
            // disabled.
            if (!paint && column == kEncrCodeColumn)
                paint = m_rows->Row(channel).GetDigitalFlag() != 0;
            if (paint)
                m_grid.SetCell(kCellBackColor, N(row), N(column), N(row), N(column),
                               GridVariant::FromColor(kChannelSelectionColor));
        }
    }
    ChannelDragState& drag = SharedChannelDragState();
    if (drag.flags & ChannelDragState::kReselect) {
        // The request is good for one pass, so the flag is cleared before the rows are selected.
        // Marks are indexed by channel: marks[4] == 1 selects row FixedRows() + 4. Marks beyond
        // the last grid row are ignored.
        drag.flags &= ~ChannelDragState::kReselect;
        const long rows = m_grid.GetRows();
        for (std::size_t i = 0; i < drag.marks.size(); ++i) {
            const long row = FixedRows() + static_cast<long>(i);
            if (drag.marks[i] == 1 && row < rows)
                m_grid.SetIsSelected(row, TRUE);
        }
    }
    g_paintingSelection = false;
    m_grid.SetRedraw(true);
}

// The order matters: ReleaseRows saves the current widths before BuildGrid loads them again, so
// widths the user dragged survive the rebuild.
void ChannelList::RefreshFromImage() {
    ReleaseRows();
    BuildGrid();
    // The display language may have changed since the last build.
    SetHeaderTexts();
    FillAllRows();
}

// The skip flag works once. The call that finds it set clears it and saves nothing, and the next
// call saves again.
void ChannelList::SaveWidthsUnlessSkipped() {
    if (g_SkipChannelGridWidthSave != 0)
        g_SkipChannelGridWidthSave = 0;
    else
        SaveGridWidths(&m_grid, kChannelGridSection);
}

void ChannelList::ReleaseRows() {
    SaveWidthsUnlessSkipped();
    m_rows.reset();
}

void ChannelList::OnGridSelChangeEvent() {
    OnGridSelChange();
}

void ChannelList::OnGridAfterSelChange(long, long, long, long) {
    ChannelPaneHost* host = Host();
    if (host && host->PaneMode() != 0)
        host->SetPaneMode(0);
    OnGridSelChange();
}

void ChannelList::OnGridSelChange() {
    const int column = static_cast<int>(m_grid.GetCol());
    const int channel = static_cast<int>(m_grid.GetRow()) - FixedRows();
    ChannelPaneHost* host = Host();
    if (host && host->HasRelatedItemsPane()) {
        if (column == kContactColumn) {
            const OptionItem* table = ColumnDesc(kContactColumn).options;
            // A label missing from the table gives a negative row, which is raised to 0, so the
            // related pane then gets the key of the first entry.
            const int row =
                std::max(0, FindOptionRowByLabel(table, m_grid.GetTextMatrix(channel + FixedRows(), column)));
            host->SetRelatedCurrentCode(table[row].key);
        }
        host->SetRelatedCellState(IsCellEditable(column, channel));
    }
    ShowCellHelp(channel, column);
    // Points the shared state at this grid again before PaintSelection, which reads cell states
    // and colours from it.
    g_ChannelGridCellState.Attach(&m_grid);
    PaintSelection();
}

void ChannelList::ShowCellHelp(int channel, int column) {
    ChannelPaneHost* host = Host();
    if (!host || !host->HasMainView())
        return;
    // The related-items pane hears where the user is; the help pane needs
    // only the setting, and gets it whether or not the other pane is there.
    if (host->HasRelatedItemsPane() && channel >= 0 && channel < kMaxChannels) {
        host->SetRelatedCurrentChannel(channel);
        if (column == kAniColumn)
            host->SetRelatedCurrentCode(static_cast<int>(GetChannelSdl1200Ani(m_image, channel)));
    }
    // Needs only the column, so a header row, where the channel is negative, still brings up the
    // help for its column.
    host->ShowItemHelp(MakeRid(column, kChannelListTemplate, kChannelGridId));
}

int ChannelList::GetColumnRestriction(int column) {
    return GetChannelColumnRestrictionCode(column, GetRadioVariant(m_image));
}

bool ChannelList::IsColumnHidden(int column) {
    return IsChannelColumnHidden(m_image, column);
}

// Rewrites the texts of column 4 alone, without a full refill; colours, pictures and the selection
// are not touched.
void ChannelList::RefreshTagColumn() {
    if (!m_rows || !m_grid.GetSafeHwnd())
        return;
    m_grid.SetRedraw(false);
    for (int channel = 0; channel < m_rows->count; ++channel)
        g_ChannelGridCellState.SetCellText(4, channel, GetChannelCellText(4, *m_rows, channel));
    m_grid.SetRedraw(true);
}

void ChannelList::ShowSelectedChannel(int channel) {
    // The channel marked before is not known here, so all rows in use go back to the normal
    // colour, which also clears the old mark. MarkPri1Channel then marks the given channel only if
    // it is the selected one and lies in a zone.
    if (m_rows)
        for (int c = 0; c < m_rows->count; ++c)
            if (m_rows->Row(c).IsInUse())
                g_ChannelGridCellState.SetRowTextNormal(c);
    MarkPri1Channel(channel);
}

void ChannelList::RefreshSelectedChannel() {
    // With no channel selected this passes 0xFFFF, which PaintRowColors turns down, so nothing is
    // painted.
    RefreshRowState(static_cast<int>(GetSelectedChannel(m_image)));
}

bool ChannelList::IsGridAtFirstColumn() {
    CWnd* focus = CWnd::GetFocus();
    // The handles must be equal, so the answer is false while a child window of the grid, such as
    // an open cell editor, has the focus.
    return focus && focus->GetSafeHwnd() == m_grid.GetSafeHwnd() && m_grid.GetCol() == 0;
}

void ChannelList::AppendColumnMenu(CMenu* menu) {
    for (int command : kColumnMenuOrder)
        if (const ChannelColumnGroup* group = FindChannelColumnGroup(command))
            menu->AppendMenu(MF_STRING, static_cast<UINT_PTR>(command), group->menuText);
}

void ChannelList::GoToFirstCell() {
    GoToFirstDataCell(&m_grid);
}

// Column 0 can be edited even on a channel not in use, provided the cell is held; the other
// columns also need the channel in use, a column that applies to it and an enabled cell. The
// bounds are tested first because Row(channel) is read afterwards.
bool ChannelList::IsCellEditable(int column, int channel) {
    if (!m_rows || column < 0 || column >= kChannelGridColumns || channel < 0 || channel >= m_rows->count)
        return false;
    if (!IsChannelCellHeld(*m_rows, channel, column))
        return false;
    if (column != 0 && !m_rows->Row(channel).IsInUse())
        return false;
    if (column == 0)
        return true;
    return DigitalColumnApplies(*m_rows, channel, column) != 0 &&
           AnalogColumnApplies(*m_rows, channel, column) != 0 &&
           g_ChannelGridCellState.IsEnabled(channel, column);
}

void ChannelList::RestoreGridPosition() {
    ChannelPaneHost* host = Host();
    if (!host)
        return;
    const std::array<int, 4>& saved = host->SavedGridPosition();
    const long row = saved[0], column = saved[1], top = saved[2], left = saved[3];
    // A single -1 among the four values means there is no complete saved position, and the grid
    // stays where it is.
    if (row == -1 || column == -1 || top == -1 || left == -1)
        return;
    const long rows = m_grid.GetRows();
    const long columns = m_grid.GetCols();
    // The saved position may come from data with more channels, so it is checked against the grid
    // as it is now and dropped when it lies outside.
    if (row < m_grid.GetFixedRows() || row > rows - 1 || column < m_grid.GetFixedCols() - 1 ||
        column > columns - 1)
        return;
    m_grid.SetRow(row);
    m_grid.SetCol(column);
    m_grid.SetTopRow(top);
    m_grid.SetLeftCol(left);
    // Asks for a little more than the cell itself: row 40 with top row 30 shows row 42, or the
    // last row if that is less, and column 10 shows column 8.
    const long showRow = row > top ? std::min(row + 2, rows - 1) : row;
    const long showColumn = column > 2 ? column - 2 : column;
    m_grid.ShowCell(showRow, showColumn);
}

void ChannelList::SaveGridPosition() {
    ChannelPaneHost* host = Host();
    if (!host)
        return;
    std::array<int, 4>& saved = host->SavedGridPosition();
    const long values[4] = {m_grid.GetRow(), m_grid.GetCol(), m_grid.GetTopRow(), m_grid.GetLeftCol()};
    // A value of -1 is not stored, so the last good one is kept and RestoreGridPosition can still
    // use it.
    for (int i = 0; i < 4; ++i)
        if (values[i] != -1)
            saved[static_cast<std::size_t>(i)] = static_cast<int>(values[i]);
}

void ChannelList::LayoutGrid() {
    FollowPaneSize(*this, m_grid, m_lastRect);
}

void ChannelList::OnSize(UINT, int, int) {
    LayoutGrid();
}

// Gives one digit and a comma per column, with a comma after the last one too: three columns with
// the middle one hidden give "1,0,1,".
std::string ChannelGridVisibleText(CVSFlexGrid* grid) {
    std::string text;
    for (int column = 0; column < static_cast<int>(grid->GetCols()); ++column)
        text += grid->GetColHidden(column) ? "0," : "1,";
    return text;
}

void ChannelList::WriteVisibleColumns() {
    WriteProfileString(kChannelGridSection, "Grid_Visible", ChannelGridVisibleText(&m_grid));
}

void ChannelList::OnDestroy() {
    // A pane made to be printed keeps the profile and the saved position the
    // grid on screen wrote.
    if (m_grid.GetSafeHwnd() && !m_printCopy) {
        SaveGridPosition();
        WriteVisibleColumns();
        SaveWidthsUnlessSkipped();
    }
    m_rows.reset();
    // The shared state still points at this pane's grid, which is about to go away, so it is given
    // back to the grid on screen.
    if (m_printCopy && m_screenGrid)
        g_ChannelGridCellState.Attach(m_screenGrid);
}

BOOL ChannelList::OnHelpInfo(HELPINFO*) {
    int key = MakeRid(0, kChannelListTemplate, 0);
    // The topic is chosen from narrow to wide: the current column if the focus is in the grid or a
    // child of it, then the focused control, then the pane as a whole, which also serves as the
    // fallback key.
    CWnd* focus = CWnd::GetFocus();
    if (focus && (focus->GetSafeHwnd() == m_grid.GetSafeHwnd() || m_grid.IsChild(focus)))
        key = MakeRid(static_cast<int>(m_grid.GetCol()), kChannelListTemplate, kChannelGridId);
    else if (focus && IsChild(focus))
        key = MakeRid(0, kChannelListTemplate, focus->GetDlgCtrlID());
    ShowHelpTopicOr(key, MakeRid(0, kChannelListTemplate, 0), this);
    return TRUE;
}

BOOL ChannelList::PreTranslateMessage(MSG* msg) {
    if (m_editor.PreTranslate(msg))
        return TRUE;
    return HPainBaseDlg::PreTranslateMessage(msg);
}

// Returns channel numbers, not grid rows. Selected header rows and rows past the records are left
// out, and without a window or rows the list is empty.
std::vector<int> ChannelList::SelectedChannels() {
    std::vector<int> channels;
    const long selected = m_grid.GetSafeHwnd() ? m_grid.GetSelectedRows() : 0;
    for (long i = 0; i < selected; ++i) {
        const int channel = static_cast<int>(m_grid.GetSelectedRow(i)) - FixedRows();
        if (m_rows && channel >= 0 && channel < m_rows->count)
            channels.push_back(channel);
    }
    return channels;
}

HPainBaseDlg* ChannelList::GroupListPane() {
    ChannelPaneHost* host = Host();
    return host ? host->GroupListPane() : nullptr;
}

void ChannelList::RebuildGroupList() {
    if (HPainBaseDlg* groups = GroupListPane())
        groups->RebuildList();
}

int ChannelList::OpenCellPopup(int channel, int column) {
    return m_popups.Open(channel, column);
}

void ChannelList::OnBeforeEdit(long row, long column, BOOL*) {
    m_editor.OnBeforeEdit(row, column);
}

void ChannelList::OnStartEdit(long row, long column, BOOL* cancel) {
    // The editor's refusal becomes the grid's cancel flag; on approval the flag is left as the
    // grid passed it.
    if (!m_editor.OnStartEdit(row, column))
        *cancel = TRUE;
}

void ChannelList::OnKeyPressEdit(long, long column, short* key) {
    *key = m_editor.OnKeyPressEdit(column, *key);
}

void ChannelList::OnAfterEdit(long row, long column) {
    m_editor.OnAfterEdit(row, column);
}

void ChannelList::OnStartDrag(const FlexGridDragData*, long*) {
    m_clipboard.OnStartDrag();
}

void ChannelList::OnCompleteDrag(long*) {
    m_clipboard.OnCompleteDrag();
}

void ChannelList::OnContextMenu(CWnd* window, CPoint point) {
    m_editor.ShowContextMenu(window, point);
}

// The main window prints; the pane's Ctrl+P only passes the command on.
void ChannelList::OnPrint() {
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_COMMAND, kPrintCommand);
}

void ChannelList::GetHtml(std::string& out, RadioDataImage* image, bool* more, bool createWindow) {
    m_print.GetHtml(out, image, more, createWindow);
}

void ChannelList::BuildGridRowHtml(std::string& out, CVSFlexGrid* grid, long dataRow) {
    m_print.BuildGridRowHtml(out, grid, dataRow);
}

void ChannelList::BuildGridHeaderHtml(std::string& out, CVSFlexGrid* grid) {
    m_print.BuildGridHeaderHtml(out, grid);
}

void ChannelList::AutoFitColumns() {
    // Without a window yet, the pane is being created just for measuring, so the flag is set
    // before CreateScreenWindow and the fill leaves out row colours and selection. A pane already
    // open keeps the flag as it was.
    if (!GetSafeHwnd())
        m_fitOnly = true;
    CreateScreenWindow(this);
    if (!m_grid.GetSafeHwnd())
        m_grid.SubclassDlgItem(kChannelGridId, this);
    FitAndSaveColumnWidths(&m_grid, kChannelGridSection);
}
