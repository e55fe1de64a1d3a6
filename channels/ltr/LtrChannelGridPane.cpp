/*
 * Builds, fills and paints the grid that the LTR channel panes share. A table describes the
 * columns, while derived panes supply the rows, the cell texts and the locks. BuildGrid sets up
 * the columns and ends by building the rows; after that FillAllRows reads each cell and
 * PaintSelection lays the selection colour on top. The cell state object comes from outside and is
 * shared by the pane on screen and a copy made for printing, so it must be attached to the right
 * grid at each change. After a change of the image, RefreshFromImage runs the whole sequence
 * again.
 */
#include "channels/ltr/LtrChannelGridPane.h"

#include "channels/options/CheckOptionTables.h"
#include "channels/pane/ChannelDragState.h"
#include "channels/pane/ChannelList.h"
#include "channels/pane/ChannelPaneHost.h"
#include "data/image/ShowingData.h"
#include "data/radio/RadioVariantRules.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/messages/WinMessages.h"
#include "resources/ResourceIds.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "share/program/XmlProfile.h"
#include "ui/controls/ControlClearing.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/GridDialogLayout.h"
#include "ui/grid/GridCellState.h"
#include "ui/grid/GridFirstCell.h"
#include "ui/help/ContextHelp.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/WindowTranslation.h"
#include "ui/panes/WindowPlacement.h"
#include "ui/print/PrintHost.h"

namespace {

constexpr long kCellAlignment = 2;
constexpr long kCellPictureAlignment = 4;
constexpr long kCellBackColor = 6;
constexpr long kCenterCenter = 4;
constexpr int kRowHeightMinProperty = 173;
constexpr int kFrozenColsProperty = 189;
constexpr int kMergeCellsProperty = 62;
constexpr int kMergeRowProperty = 122;
constexpr int kMergeColProperty = 123;
constexpr long kMergeFixedOnly = 5;
constexpr int kFirstTranslatedTable = 3301;
constexpr int kAniColumnOfGroupGrid = 11;
constexpr int kAnnounceMenuCommand = ID_MAIN_ITEM_FIRST + 17; // the LTR group grid's Announce group

GridVariant N(long value) {
    return GridVariant(value);
}

} // namespace

LtrChannelGridPane::LtrChannelGridPane(const LtrGridTable& table, GridCellState& cells, RadioDataImage* image)
    : HPainBaseDlg(static_cast<UINT>(table.templateId)), PrintableScreen(table.templateId, nullptr),
      m_table(table), m_cells(cells), m_image(image) {
    ON_WM_SIZE(&LtrChannelGridPane::OnSize);
    ON_WM_DESTROY(&LtrChannelGridPane::OnDestroy);
    ON_WM_HELPINFO(&LtrChannelGridPane::OnHelpInfo);
    ON_WM_CONTEXTMENU(&LtrChannelGridPane::OnContextMenu);
    // Both selection events lead to the same handler, so it may run twice for one change and must
    // bear repetition.
    ON_EVENT(kLtrGridId, kGridEventSelChange, &LtrChannelGridPane::OnSelChangeEvent);
    ON_EVENT(kLtrGridId, kGridEventAfterSelChange, &LtrChannelGridPane::OnSelChangeEvent);
    ON_EVENT(kLtrGridId, kGridEventBeforeEdit, &LtrChannelGridPane::OnBeforeEdit);
    ON_EVENT(kLtrGridId, kGridEventStartEdit, &LtrChannelGridPane::OnStartEdit);
    ON_EVENT(kLtrGridId, kGridEventKeyPressEdit, &LtrChannelGridPane::OnKeyPressEdit);
    ON_EVENT(kLtrGridId, kGridEventValidateEdit, &LtrChannelGridPane::OnValidateEdit);
    ON_EVENT(kLtrGridId, kGridEventAfterEdit, &LtrChannelGridPane::OnAfterEdit);
    ON_EVENT(kLtrGridId, kGridEventStartDrag, &LtrChannelGridPane::OnStartDrag);
    ON_EVENT(kLtrGridId, kGridEventCompleteDrag, &LtrChannelGridPane::OnCompleteDrag);
    ON_COMMAND(kCopyCommand, &LtrChannelGridPane::OnEditCopy);
    ON_COMMAND(kPasteCommand, &LtrChannelGridPane::OnEditPaste);
    ON_COMMAND(kChCopyCommand, &LtrChannelGridPane::OnRowCopy);
    ON_COMMAND(kChPasteCommand, &LtrChannelGridPane::OnRowPaste);
    // The general Cut and the row Cut do the same: there is no cut of a single cell's text, and
    // outside the number column nothing happens.
    ON_COMMAND(kCutCommand, &LtrChannelGridPane::OnRowCut);
    ON_COMMAND(kChCutCommand, &LtrChannelGridPane::OnRowCut);
    ON_COMMAND(kChInsertCommand, &LtrChannelGridPane::OnRowInsert);
    ON_COMMAND(kChNewCommand, &LtrChannelGridPane::OnRowNew);
    ON_COMMAND(kAssignToGroupCommand, &LtrChannelGridPane::OnAssignToCurrentGroup);
    ON_COMMAND(kSetPri1Command, &LtrChannelGridPane::OnSetPri1);
    ON_COMMAND(kCancelPri1Command, &LtrChannelGridPane::OnCancelPri1);
    ON_COMMAND(kPrintCommand, &LtrChannelGridPane::OnPrint);
}

LtrChannelGridPane::~LtrChannelGridPane() = default;

// A print copy gets no host, which keeps it from rebuilding the group list or changing the help
// text of the screen.
ChannelPaneHost* LtrChannelGridPane::Host() const {
    return m_printCopy ? nullptr : GetChannelPaneHost();
}

HPainBaseDlg* LtrChannelGridPane::GroupListPane() {
    ChannelPaneHost* host = Host();
    return host ? host->GroupListPane() : nullptr;
}

void LtrChannelGridPane::RebuildGroupList() {
    if (HPainBaseDlg* groups = GroupListPane())
        groups->RebuildList();
}

std::string& LtrChannelGridPane::HtmlCache() {
    return m_htmlCache.text;
}

// The cached text never counts as valid, so it cannot outlive an edit.
bool LtrChannelGridPane::HtmlCacheValid() {
    return false;
}

BOOL LtrChannelGridPane::OnInitDialog() {
    HPainBaseDlg::OnInitDialog();
    // A pane placed under the print host is a print copy. This must be known before the grid is
    // built, since Host and the saving of widths depend on it.
    m_printCopy = g_PrintHostWnd && GetParent() == g_PrintHostWnd;
    if (m_printCopy)
        m_screenGrid = m_cells.Grid();
    SetWindowText(m_table.windowText);
    m_grid.SubclassDlgItem(kLtrGridId, this);
    BuildGrid();
    SetHeaderTexts();
    InitDialogControls(this, 0, m_table.templateId);
    ApplyScreenFontToGrid(&m_grid);
    // FollowPaneSize works with the last known size, so the rectangle must be taken before the
    // first layout.
    GetWindowRect(&m_lastRect);
    LayoutGrid();
    FillAllRows();
    return TRUE;
}

bool LtrChannelGridPane::IsCheckColumn(int column) const {
    return m_table.Column(column).editKind == kEditCheck;
}

void LtrChannelGridPane::BuildGrid() {
    const int columns = m_table.ColumnCount();
    m_grid.SetRedraw(false);
    m_grid.SetCols(columns);
    // The rows are built only at the end of this method, so RowCount has to work without them
    // here.
    m_grid.SetRows(kLtrGridFixedRows + RowCount());
    m_grid.SetProperty(kRowHeightMinProperty, N(300));
    std::vector<GridColumnWidth> widths;
    for (const GridColumnDesc& desc : m_table.columns)
        widths.push_back({desc.widthGroup, desc.defaultWidth});
    // LoadGridWidths receives only a pointer, so a pair of -1 marks the end of the list.
    widths.push_back({-1, -1});
    LoadGridWidths(&m_grid, m_table.profileKey, widths.data());
    const long lastRow = m_grid.GetRows() - 1;
    m_grid.SetCell(kCellAlignment, N(0), N(0), N(lastRow), N(columns - 1), N(kCenterCenter));
    // Without data rows the last row is a header row, and the range from the first data row to it
    // would run backwards.
    if (lastRow >= kLtrGridFixedRows)
        for (int column = 0; column < columns; ++column)
            if (IsCheckColumn(column) || (m_table.templateId == 172 && column == kAniColumnOfGroupGrid))
                m_grid.SetCell(kCellPictureAlignment, N(kLtrGridFixedRows), N(column), N(lastRow), N(column),
                               N(kCenterCenter));
    HideColumns();
    // The current cell must not stay in a column that has just been hidden.
    if (m_grid.GetColHidden(m_grid.GetCol()))
        m_grid.SetCol(0);
    // Keeps the number column in place when scrolling sideways; if it is hidden, the frozen count
    // falls back to the fixed columns.
    m_grid.SetProperty(kFrozenColsProperty, N(m_grid.GetColHidden(0) ? m_grid.GetFixedCols() : 1));
    // Only header cells merge, so neighbouring captions with the same text become one, while equal
    // values in the data rows stay apart.
    m_grid.SetProperty(kMergeCellsProperty, N(kMergeFixedOnly));
    m_grid.SetProperty(kMergeRowProperty, {N(0)}, GridVariant(true));
    for (int column = 0; column < columns; ++column)
        m_grid.SetProperty(kMergeColProperty, {N(column)}, GridVariant(true));
    m_cells.Attach(&m_grid);
    m_grid.SetRedraw(true);
    BuildRows();
}

void LtrChannelGridPane::HideColumns() {
    // First shows or hides each column by the radio's restriction, which also undoes earlier
    // hiding; the groups switched off by the user are then hidden on top.
    for (int column = 0; column < m_table.ColumnCount(); ++column)
        m_grid.SetColHidden(column, IsColumnHidden(column));
    for (const ChannelColumnGroup& group : m_table.groups) {
        if (group.visible != 0)
            continue;
        for (int column : group.columns) {
            // A 0 ends the group's column list: {5, 6, 0, 0} hides columns 5 and 6. The number
            // column therefore cannot be hidden through a group.
            if (column == 0)
                break;
            m_grid.SetColHidden(column, true);
        }
    }
}

void LtrChannelGridPane::SetHeaderTexts() {
    const int columns = m_table.ColumnCount();
    // Empties the headers first, so a cell that gets no caption below does not keep an old one.
    for (long row = 0; row < kLtrGridFixedRows; ++row)
        for (long column = 0; column < columns; ++column)
            m_grid.SetTextMatrix(row, column, "");
    GridCaptions captions{m_table.captions[0], m_table.captions[1]};
    TranslateGridHeader(&m_grid, m_table.templateId, &captions);
    // Keys are given by position: the first table gets 3301, the second 3302. Reordering the list
    // would join the tables to the wrong translations.
    int n = kFirstTranslatedTable;
    for (OptionTable* table : m_table.translatedTables) {
        // The base texts are saved before the translation, which works on the same table.
        SaveOptionBaseTexts(table->data());
        TranslateOptionTable(MakeRid(0, m_table.templateId, n++), table->data());
    }
}

void LtrChannelGridPane::FillAllRows() {
    // Before the cell state is attached it has no grid, and the pane's own grid takes its place.
    CVSFlexGrid* grid = m_cells.Grid();
    if (!grid)
        grid = &m_grid;
    grid->SetRedraw(false);
    m_cells.UnlockFirstColumn();
    // With the rows released nothing is read, but colours and selection are still painted.
    const int rows = HasRows() ? RowCount() : 0;
    for (int row = 0; row < rows; ++row)
        FillRow(row);
    PaintSelection();
    grid->SetRedraw(true);
}

// Goes in three steps: texts, then the row's state, then the unknown cells. A row out of range or
// missing row data changes nothing.
void LtrChannelGridPane::FillRow(int row) {
    if (!HasRows() || row < 0 || row >= RowCount())
        return;
    // Lives until the end of the method, so all the cell texts of the row are read while it
    // exists.
    const ShowingData showing;
    std::vector<std::pair<long, long>> unknown;
    for (int column = 0; column < m_table.ColumnCount(); ++column) {
        bool missing = false;
        const std::string text = CellText(row, column, &missing);
        if (missing)
            unknown.emplace_back(row + kLtrGridFixedRows, column);
        // Check columns show a picture instead of their text, and RefreshRowState of the derived
        // pane draws it.
        if (!IsCheckColumn(column))
            m_cells.SetCellText(column, row, text);
    }
    RefreshRowState(row);
    // Comes last, because texts and check pictures set afterwards would fill the cleared cells
    // again.
    if (!unknown.empty())
        ClearGridCells(m_cells.Grid(), unknown);
}

// The label of the first check option is shown as text without a picture; any other text shows the
// check picture. Mind the argument order: clearing and setting text take the column first, setting
// a picture takes the row first.
void LtrChannelGridPane::ShowCheckPicture(int row, int column, const std::string& text, bool grey) {
    if (text == CheckOptions()[0].label) {
        m_cells.ClearCellPicture(column, row);
        m_cells.SetCellText(column, row, text);
    } else if (grey) {
        m_cells.SetCellPictureGray(row, column);
    } else {
        m_cells.SetCellPicture(row, column);
    }
}

void LtrChannelGridPane::PaintSelection() {
    // Selecting rows below can raise the selection event, which leads back here; the flag stops
    // that loop.
    if (m_paintingSelection || !m_grid.GetSafeHwnd())
        return;
    m_paintingSelection = true;
    // Puts back the normal colours first, which removes the paint from rows no longer selected.
    m_cells.ApplyColors();
    m_grid.SetRedraw(false);
    const long selected = m_grid.GetSelectedRows();
    for (long i = 0; i < selected; ++i) {
        const long gridRow = m_grid.GetSelectedRow(i);
        const int row = static_cast<int>(gridRow) - kLtrGridFixedRows;
        if (row < 0 || row >= RowCount())
            continue;
        // The number column is left out, and locked cells keep their own colour even in a selected
        // row.
        for (int column = 1; column < m_table.ColumnCount(); ++column)
            if (m_cells.IsEnabled(row, column))
                m_grid.SetCell(kCellBackColor, N(gridRow), N(column), N(gridRow), N(column),
                               GridVariant::FromColor(kChannelSelectionColor));
    }
    ChannelDragState& drag = SharedChannelDragState();
    if (drag.flags & ChannelDragState::kReselect) {
        // The flag is cleared before the marks are used, so a drag restores its selection once and
        // later clicks are not overruled.
        drag.flags &= ~ChannelDragState::kReselect;
        const long rows = m_grid.GetRows();
        for (std::size_t i = 0; i < drag.marks.size(); ++i) {
            const long gridRow = kLtrGridFixedRows + static_cast<long>(i);
            // After a change the grid may have fewer rows than there are marks; marks past its end
            // are ignored.
            if (drag.marks[i] == 1 && gridRow < rows)
                m_grid.SetIsSelected(gridRow, TRUE);
        }
    }
    m_grid.SetRedraw(true);
    m_paintingSelection = false;
}

void LtrChannelGridPane::RefreshFromImage() {
    // The widths are saved first because BuildGrid loads them from the profile and would otherwise
    // undo what the user has just dragged.
    SaveWidths();
    // With the rows gone, RowCount reads the image afresh and the grid gets the new number of
    // rows.
    ReleaseRows();
    BuildGrid();
    SetHeaderTexts();
    FillAllRows();
}

void LtrChannelGridPane::SaveWidths() {
    if (m_grid.GetSafeHwnd() && !m_printCopy)
        SaveGridWidths(&m_grid, m_table.profileKey);
}

// Writes 1 for a hidden column and 0 for a shown one, each followed by a comma: three columns with
// the middle one hidden give "0,1,0,".
void LtrChannelGridPane::WriteVisibleColumns() {
    std::string text;
    for (int column = 0; column < static_cast<int>(m_grid.GetCols()); ++column)
        text += FormatString("%d,", m_grid.GetColHidden(column) ? 1 : 0);
    WriteProfileString(m_table.profileKey, "Grid_Visible", text);
}

void LtrChannelGridPane::OnDestroy() {
    // A pane made to be printed leaves the profile as the pane on screen wrote it.
    if (m_grid.GetSafeHwnd() && !m_printCopy) {
        WriteVisibleColumns();
        SaveWidths();
    }
    ReleaseRows();
    // Returns the shared cell state to the grid on screen; otherwise it would still point at the
    // grid of the closing print copy.
    if (m_printCopy && m_screenGrid)
        m_cells.Attach(m_screenGrid);
}

void LtrChannelGridPane::OnSelChangeEvent() {
    OnGridSelChange();
}

void LtrChannelGridPane::OnGridSelChange() {
    ChannelPaneHost* host = Host();
    // The help text follows the current column; the selection is painted even without a host.
    if (host && host->HasMainView())
        host->ShowItemHelp(MakeRid(static_cast<int>(m_grid.GetCol()), m_table.templateId, kLtrGridId));
    PaintSelection();
}

int LtrChannelGridPane::GetColumnRestriction(int column) {
    return m_table.restriction(column, GetRadioVariant(m_image));
}

bool LtrChannelGridPane::IsColumnHidden(int column) {
    const int code = GetColumnRestriction(column);
    // Codes 3 and 4 hide the column; any other code leaves it in view.
    return code == 3 || code == 4;
}

void LtrChannelGridPane::AppendColumnMenu(CMenu* menu) {
    for (const ChannelColumnGroup& group : m_table.groups) {
        // A group without a menu text cannot be switched from the menu, though its visible flag
        // still counts in HideColumns.
        if (group.menuText.empty())
            continue;
        // The announcement item goes with the announcement columns.
        if (group.command == kAnnounceMenuCommand && IsColumnHidden(group.columns[0]))
            continue;
        menu->AppendMenu(MF_STRING, static_cast<UINT_PTR>(group.command), group.menuText);
    }
}

bool LtrChannelGridPane::IsGridAtFirstColumn() {
    return GridFocused() && m_grid.GetCol() == 0;
}

bool LtrChannelGridPane::GridFocused() const {
    CWnd* focus = CWnd::GetFocus();
    return focus && m_grid.GetSafeHwnd() && focus->GetSafeHwnd() == m_grid.GetSafeHwnd();
}

bool LtrChannelGridPane::EditorFocused() const {
    CWnd* focus = CWnd::GetFocus();
    return focus && m_grid.GetSafeHwnd() && m_grid.IsChild(focus);
}

void LtrChannelGridPane::GoToFirstCell() {
    GoToFirstDataCell(&m_grid);
}

// The gate for typing, pasting, clicking and cycling. Row data and ranges are tested before
// IsRowCellEditable is called, so overrides may use their rows and index without checking again.
bool LtrChannelGridPane::IsCellEditable(int row, int column) {
    return HasRows() && row >= 0 && row < RowCount() && column >= 0 && column < m_table.ColumnCount() &&
           m_cells.IsEnabled(row, column) && IsRowCellEditable(row, column);
}

bool LtrChannelGridPane::IsRowCellEditable(int, int) {
    return true;
}

// Gives data rows, counted without the headers, in the order the grid lists them. Selected header
// rows are left out, and without a window or row data the list is empty.
std::vector<int> LtrChannelGridPane::SelectedRows() {
    std::vector<int> rows;
    const long selected = m_grid.GetSafeHwnd() ? m_grid.GetSelectedRows() : 0;
    for (long i = 0; i < selected; ++i) {
        const int row = static_cast<int>(m_grid.GetSelectedRow(i)) - kLtrGridFixedRows;
        if (HasRows() && row >= 0 && row < RowCount())
            rows.push_back(row);
    }
    return rows;
}

void LtrChannelGridPane::LayoutGrid() {
    FollowPaneSize(*this, m_grid, m_lastRect);
}

void LtrChannelGridPane::OnSize(UINT, int, int) {
    LayoutGrid();
}

void LtrChannelGridPane::RedrawAll() {
    m_grid.Invalidate(TRUE);
    m_grid.UpdateWindow();
}

BOOL LtrChannelGridPane::OnHelpInfo(HELPINFO*) {
    const int screen = m_table.templateId;
    // Starts with the topic of the whole screen and narrows it: to the current column if the focus
    // is in the grid or its editor, or to the focused control elsewhere in the pane.
    int key = MakeRid(0, screen, 0);
    CWnd* focus = CWnd::GetFocus();
    if (focus && (focus->GetSafeHwnd() == m_grid.GetSafeHwnd() || m_grid.IsChild(focus)))
        key = MakeRid(static_cast<int>(m_grid.GetCol()), screen, kLtrGridId);
    else if (focus && IsChild(focus))
        key = MakeRid(0, screen, focus->GetDlgCtrlID());
    // The screen's own topic is passed as a second choice beside the narrower one.
    ShowHelpTopicOr(key, MakeRid(0, screen, 0), this);
    return TRUE;
}

// The main window prints; the pane only passes the command on.
void LtrChannelGridPane::OnPrint() {
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_COMMAND, kPrintCommand);
}
