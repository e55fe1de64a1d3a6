/*
 * Turns messages, mouse clicks and grid events into changes of channel cells. A message is tried
 * as an accelerator, then as a grid key or click, then as a function key. Most grid input looks up
 * an action number for its column and goes to one dispatcher, which toggles, cycles, opens the
 * editor or opens a popup. An editor session runs from OnBeforeEdit through OnStartEdit to either
 * OnAfterEdit, which stores the text, or Escape, which stores nothing. The pane's editing flag and
 * m_txSwitchedOn carry state between those events, so each way out of the editor has to reset
 * them.
 */
#include "channels/pane/ChannelGridEditing.h"

#include "channels/cells/ChannelCellColumns.h"
#include "channels/cells/ChannelCellOptions.h"
#include "channels/cells/ChannelColumnTable.h"
#include "channels/options/ChannelRadioOptionTables.h"
#include "channels/pane/ChannelList.h"
#include "channels/pane/ChannelPaneHost.h"
#include "channels/rows/ChannelGridCells.h"
#include "data/digital/ContactQueries.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/groups/ZoneSelectionRules.h"
#include "data/image/RadioDataImage.h"
#include "platform/sys/core/VirtualKeyCodes.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/menus/Accelerators.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/messages/Keyboard.h"
#include "platform/win/messages/WinMessages.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/grid/GridCellState.h"
#include "ui/grid/GridContextMenu.h"
#include "ui/grid/GridEditTab.h"
#include "ui/panes/RadioKeys.h"

#include <algorithm>
#include <utility>

namespace {

// The accelerator table and the main menu can share the number 128 because Windows looks resources
// up by type as well as by id.
constexpr UINT kAcceleratorTable = 128;
constexpr UINT kMainMenu = 128;
// Submenu positions count from 0, so this is the second popup of the main menu.
constexpr int kEditMenuPosition = 1;
constexpr int kEditMaxLengthProperty = 116;
constexpr unsigned long kEditorBackColor = 0xFFFFFF;
constexpr short kEscapeKey = 27;

// The index is not checked here, so callers must pass a real grid column; the key and mouse
// handlers reject negative columns first.
const GridColumnDesc& ColumnDesc(int column) {
    return ChannelColumnTable()[static_cast<std::size_t>(column)];
}

// The RX group lists that hold an entry, after the "-" row.
OptionTable RxGroupListChoices(const OptionItem* table, const RadioDataImage* image) {
    // The first row stays whatever the image holds; a later row stays if HasLowEntry finds its key
    // in the image.
    OptionTable rows;
    for (const OptionItem* row = table; row->key != kOptionEnd; ++row)
        if (row == table || HasLowEntry(row->key, image))
            rows.push_back(*row);
    // The closing default item is needed because JoinOptionTexts receives a bare pointer and has
    // no count to stop at.
    rows.push_back(OptionItem{});
    return rows;
}

// Copies the column's table without its end row, then drops the last choice when the radio has at
// most one group. With a maximum of 1, a table of three choices yields the first two; with 2 or
// more, all three remain.
OptionTable AutoScanChoices(const OptionItem* table, const RadioDataImage* image) {
    OptionTable rows(table, table + OptionRowCount(table));
    if (GetRadioInfoMaxGroup(image) <= 1 && !rows.empty())
        rows.pop_back();
    rows.push_back(OptionItem{});
    return rows;
}

} // namespace

ChannelGridEditing::ChannelGridEditing(ChannelList& pane) : m_pane(pane), m_keys(pane.Grid()) {}

// True for the grid window itself. An open cell editor is a child window of the grid, so it fails
// this test and is found by EditorHasFocus instead.
bool ChannelGridEditing::GridHasFocus() const {
    CWnd* focus = CWnd::GetFocus();
    return focus && focus->GetSafeHwnd() == m_pane.Grid()->GetSafeHwnd();
}

bool ChannelGridEditing::EditorHasFocus() const {
    CWnd* focus = CWnd::GetFocus();
    return focus && m_pane.Grid()->GetSafeHwnd() && m_pane.Grid()->IsChild(focus);
}

// The order decides who gets a key: an accelerator wins over the grid's use of the same key, and
// the function keys come last but work without focus in the grid. The table is loaded at the first
// message, and a failed load is tried again at the next one.
bool ChannelGridEditing::PreTranslate(MSG* msg) {
    if (!m_accelerators)
        m_accelerators = LoadAccelerators(kAcceleratorTable);
    if (m_accelerators && TranslateAccelerator(m_pane.GetSafeHwnd(), m_accelerators, msg))
        return true;
    if ((GridHasFocus() || EditorHasFocus()) && PreTranslateGridMessage(msg))
        return true;
    return msg->message == WM_KEYDOWN && PreTranslateFunctionKey(msg);
}

bool ChannelGridEditing::PreTranslateGridMessage(MSG* msg) {
    CVSFlexGrid* grid = m_pane.Grid();
    const int fixedRows = static_cast<int>(grid->GetFixedRows());
    switch (msg->message) {
    case WM_KEYDOWN:
        return PreTranslateGridKey(msg);
    case WM_LBUTTONDOWN: {
        const long row = grid->GetMouseRow();
        const long column = grid->GetMouseCol();
        // The mouse row and column are negative when the pointer is over no cell, and ColumnDesc
        // must not be indexed with that.
        if (row < 0 || column < 0)
            return false;
        // A press on column 0 of an already selected row starts dragging the selection, so the
        // column's click action is not run for it. Elsewhere the action runs for data rows and not
        // for headings.
        if (column == 0 && grid->GetIsSelected(row))
            grid->OLEDrag();
        else if (row >= fixedRows)
            RunColumnAction(static_cast<int>(row) - fixedRows, static_cast<int>(column),
                            ColumnDesc(static_cast<int>(column)).clickAction);
        // The press is passed on even after an action ran, so the grid can still move its current
        // cell and selection.
        return false;
    }
    case WM_LBUTTONDBLCLK: {
        const long row = grid->GetRow();
        const int column = static_cast<int>(grid->GetCol());
        // The mouse row is used just to rule out a double click on the headings; the action itself
        // takes the grid's current cell. If the action does nothing, its 0 becomes false and the
        // grid gets the message.
        return grid->GetMouseRow() >= fixedRows && row >= fixedRows &&
               RunColumnAction(static_cast<int>(row) - fixedRows, column,
                               ColumnDesc(column).doubleClickAction);
    }
    default:
        return false;
    }
}

bool ChannelGridEditing::PreTranslateGridKey(MSG* msg) {
    CVSFlexGrid* grid = m_pane.Grid();
    const int channel = static_cast<int>(grid->GetRow() - grid->GetFixedRows());
    const int column = static_cast<int>(grid->GetCol());
    // Tab is handled before the editor test below, so it also works while a cell editor is open.
    if (msg->wParam == VK_TAB)
        return TabOutOfGrid(m_pane, *grid, m_pane.IsEditing() == 1, GetKeyState(VK_SHIFT) < 0);
    // With the editor focused, Enter, Space and F3 belong to the editor. The range test also
    // protects the column table from a grid without a current column.
    if (EditorHasFocus() || column < 0 || column >= kChannelGridColumns)
        return false;
    switch (msg->wParam) {
    case VK_RETURN:
        // The key is swallowed only if the action reports 1; otherwise the grid handles it in its
        // own way.
        return RunColumnAction(channel, column, ColumnDesc(column).enterAction) == 1;
    case VK_SPACE:
        return RunColumnAction(channel, column, ColumnDesc(column).spaceAction) == 1;
    case VK_F3:
        return ToggleDcsPolarity(column, channel) == 1;
    default:
        return false;
    }
}

// F2 and F4 count as handled even when there is no pane host, so they go no further in either
// case.
bool ChannelGridEditing::PreTranslateFunctionKey(MSG* msg) {
    ChannelPaneHost* host = GetChannelPaneHost();
    switch (msg->wParam) {
    case VK_F2:
        if (host)
            host->SelectNextZone();
        return true;
    case VK_F4:
        if (host)
            host->SelectPreviousZone();
        return true;
    case VK_F9:
    case VK_F12:
        return SendRadioKeyCommand(msg->wParam);
    default:
        return false;
    }
}

// The toggle and cycle actions ignore the channel argument and run over the selected channels,
// while the editor and popup actions use the one given cell. The cell state is attached to this
// grid before any action runs. An unknown action returns 0, which lets the key or double click
// pass on.
int ChannelGridEditing::RunColumnAction(int channel, int column, int action) {
    g_ChannelGridCellState.Attach(m_pane.Grid());
    int result = 0;
    switch (action) {
    case kActionSwitchInUse:
        for (int c : m_pane.SelectedChannels())
            result = ToggleInUse(c, column);
        break;
    case kActionOpenEditor:
        result = OpenTextEditor(channel, column);
        break;
    case kActionNextValue:
        for (int c : m_pane.SelectedChannels())
            result = CycleCell(c, column);
        break;
    case kActionNextValueRebuild:
        for (int c : m_pane.SelectedChannels())
            result = CycleCheckCell(c, column);
        break;
    case kActionPopup:
        result = m_pane.OpenCellPopup(channel, column);
        break;
    default:
        return 0;
    }
    // The group list is rebuilt once after the loop rather than once per selected channel.
    if (result == 1 && column == ChannelColumn::kTag)
        m_pane.RebuildGroupList();
    return result;
}

int ChannelGridEditing::ToggleInUse(int channel, int column) {
    if (column != ChannelColumn::kChNo || !m_pane.IsCellEditable(column, channel))
        return 0;
    // The named edit lives until the function returns, so it also spans the group list rebuild and
    // the zone check, which have to follow the toggle.
    const NamedDirectEdit edit(m_pane.Image(), CellSetting(channel, column));
    CycleChannelCell(channel, ChannelColumn::kChNo, *m_pane.Rows(), "");
    m_pane.RefreshRowState(channel);
    m_pane.RebuildGroupList();
    ValidateZoneSelection(m_pane.Image());
    return 1;
}

int ChannelGridEditing::OpenTextEditor(int channel, int column) {
    if (!m_pane.IsCellEditable(column, channel))
        return 0;
    m_pane.Grid()->EditCell();
    m_pane.Grid()->SetCellBackColor(kEditorBackColor);
    return 1;
}

int ChannelGridEditing::CycleAndFill(int channel, int column, std::initializer_list<int> rebuildAfter) {
    // Named before anything is read: whether the cell takes the step, and
    // what it shows, are read for the step too.
    const NamedDirectEdit edit(m_pane.Image(), CellSetting(channel, column));
    if (!m_pane.IsCellEditable(column, channel))
        return 0;
    CVSFlexGrid* grid = m_pane.Grid();
    // The shown text is read before the step because CycleChannelCell takes it as input, and
    // FillRow afterwards rewrites the row.
    const std::string text = grid->GetTextMatrix(channel + grid->GetFixedRows(), column);
    ReadCellSources(column, *m_pane.Rows(), channel);
    CycleChannelCell(channel, column, *m_pane.Rows(), text);
    m_pane.FillRow(channel);
    // One refilled row is enough for most columns. Those in rebuildAfter affect further cells, so
    // the whole pane is read again from the image.
    if (std::find(rebuildAfter.begin(), rebuildAfter.end(), column) != rebuildAfter.end())
        m_pane.RefreshFromImage();
    return 1;
}

// Dig/Ana and TX inhibit change which other cells apply.
int ChannelGridEditing::CycleCell(int channel, int column) {
    return CycleAndFill(channel, column, {ChannelColumn::kDigAna, ChannelColumn::kTxFrequency});
}

// Only one channel can be the P2 channel; Direct Mode and Allow
// Interruption lock and free other cells.
int ChannelGridEditing::CycleCheckCell(int channel, int column) {
    return CycleAndFill(channel, column,
                        {ChannelColumn::kP2, ChannelColumn::kDirectMode, ChannelColumn::kAllowInterruption});
}

// Steps the stored type directly in the image. The decoder goes round three types, 2 to 3 to 4 and
// back to 2; the encoder swaps 2 and 3. Any other type is left as it is, but an editable sub-audio
// cell still returns 1, so F3 is used up there.
int ChannelGridEditing::ToggleDcsPolarity(int column, int channel) {
    if (!m_pane.IsCellEditable(column, channel))
        return 0;
    RadioDataImage* image = m_pane.Image();
    const auto c = static_cast<std::uint32_t>(channel);
    const NamedDirectEdit edit(image, CellSetting(channel, column));
    if (column == ChannelColumn::kSubAudioDec) {
        std::uint32_t type = ReadStoredField(kField_ChannelSubAudioDecType, image->bytes, c);
        if (type >= 2 && type <= 4)
            WriteStoredField(kField_ChannelSubAudioDecType, image->bytes, type == 4 ? 2 : type + 1, c);
    } else if (column == ChannelColumn::kSubAudioEnc) {
        std::uint32_t type = ReadStoredField(kField_ChannelSubAudioEncType, image->bytes, c);
        if (type == 2 || type == 3)
            WriteStoredField(kField_ChannelSubAudioEncType, image->bytes, type == 2 ? 3 : 2, c);
    } else {
        return 0;
    }
    m_pane.FillRow(channel);
    return 1;
}

void ChannelGridEditing::OnBeforeEdit(long, long column) {
    CVSFlexGrid* grid = m_pane.Grid();
    grid->SetComboList("");
    // The pane counts as editing before it is known whether an editor will open; OnStartEdit takes
    // this back on refusal.
    m_pane.SetEditing(1);
    m_pane.ShowCellHelp(static_cast<int>(grid->GetRow() - grid->GetFixedRows()), static_cast<int>(column));
    g_ChannelGridCellState.Attach(grid);
}

bool ChannelGridEditing::OnStartEdit(long row, long column) {
    // An editor that does not open leaves the pane not editing.
    const bool started = OpenEditor(row, column);
    if (!started)
        m_pane.SetEditing(0);
    return started;
}

bool ChannelGridEditing::OpenEditor(long row, long column) {
    // Only the edit about to open can be cancelled back to an inhibited TX.
    m_txSwitchedOn = -1;
    CVSFlexGrid* grid = m_pane.Grid();
    const int channel = static_cast<int>(row - grid->GetFixedRows());
    const int k = static_cast<int>(column);
    if (!m_pane.IsCellEditable(k, channel))
        return false;
    const GridColumnDesc& desc = ColumnDesc(k);
    if (desc.editKind == kEditText) {
        // An inhibited TX is switched back on, so the editor starts from the frequency.
        if (k == ChannelColumn::kTxFrequency && grid->GetTextMatrix(row, column) == TxInhibitFrequencyText) {
            // Cycling a cell that shows the inhibit text switches TX on. FillRow must come next,
            // so the cell holds the frequency before the editor opens on it, and the channel is
            // remembered so Escape can undo the switch.
            CycleChannelCell(channel, k, *m_pane.Rows(), TxInhibitFrequencyText);
            m_pane.FillRow(channel);
            m_txSwitchedOn = channel;
        }
        grid->SetProperty(kEditMaxLengthProperty, GridVariant(static_cast<long>(desc.maxLength)));
        // Selecting maxLength characters from position 0 covers the whole text, so typing replaces
        // it.
        grid->SetEditSelStart(0);
        grid->SetEditSelLength(desc.maxLength);
        return true;
    }
    if (desc.editKind == kEditList) {
        SetEditorList(channel, k);
        grid->SetCellBackColor(kEditorBackColor);
        return true;
    }
    return false;
}

// The columns with a case get a list that depends on the channel's row or on the image; the rest
// offer their fixed table. The list is built anew at each opening, so it follows changes made
// since the last edit.
void ChannelGridEditing::SetEditorList(int channel, int column) {
    const ChannelRowSet& rows = *m_pane.Rows();
    const OptionItem* own = ColumnDesc(column).options;
    OptionTable choices;
    switch (column) {
    case ChannelColumn::kColorCode:
        choices = BuildColorCodeOptions(rows, channel);
        break;
    case ChannelColumn::kRxGroupList:
        choices = RxGroupListChoices(own, m_pane.Image());
        break;
    case ChannelColumn::kSignalingType:
        choices = BuildSignalingTypeOptions(rows, channel);
        break;
    case ChannelColumn::kAutoScan:
        choices = AutoScanChoices(own, m_pane.Image());
        break;
    case ChannelColumn::kAutoSearch:
        choices = BuildAutoSearchOptions(rows, channel);
        break;
    case ChannelColumn::kLockOut:
        choices = BuildLockOutOptions(rows, channel);
        break;
    default:
        m_pane.Grid()->SetComboList(JoinOptionTexts(own));
        return;
    }
    m_pane.Grid()->SetComboList(JoinOptionTexts(choices.data()));
}

short ChannelGridEditing::OnKeyPressEdit(long column, short key) {
    // Escape ends the edit without storing anything, so no AfterEdit follows
    // to say that the editor is closed.
    if (key == kEscapeKey) {
        m_pane.SetEditing(0);
        PutTxInhibitBack();
    }
    // Escape also passes through the column's key filter, after the pane's state has been put
    // right.
    return m_keys.Filter(static_cast<int>(column), key);
}

// An edit of a TX that was off, cancelled, leaves it off again.
void ChannelGridEditing::PutTxInhibitBack() {
    // Taking the value and setting -1 in one step means a second Escape finds nothing to undo.
    // Channel 0 is a valid channel, hence the test for less than 0.
    const int channel = std::exchange(m_txSwitchedOn, -1);
    if (channel < 0)
        return;
    m_pane.Rows()->Row(channel).SetTxInhibit(1);
    m_pane.FillRow(channel);
}

void ChannelGridEditing::OnAfterEdit(long row, long column) {
    // The edit was completed, so TX stays on and a later Escape must not inhibit this channel.
    m_txSwitchedOn = -1;
    CVSFlexGrid* grid = m_pane.Grid();
    const int channel = static_cast<int>(row - grid->GetFixedRows());
    const int k = static_cast<int>(column);
    const NamedDirectEdit edit(m_pane.Image(), CellSetting(channel, k));
    SetChannelCellFromText(k, *m_pane.Rows(), channel, grid->GetTextMatrix(row, column));
    // Refilling the row after storing replaces the typed text with what the row model now holds,
    // along with any dependent cells.
    m_pane.FillRow(channel);
    m_pane.PaintSelection();
    m_pane.SetEditing(0);
    if (k == ChannelColumn::kTag)
        m_pane.RebuildGroupList();
}

std::string ChannelGridEditing::ColumnWords(int column) const {
    return m_pane.Grid()->ColumnWords(column);
}

std::string ChannelGridEditing::CellSetting(int channel, int column) const {
    return SettingOfChannel(ColumnWords(column), channel);
}

void ChannelGridEditing::ShowContextMenu(CWnd* window, CPoint point) {
    CVSFlexGrid* grid = m_pane.Grid();
    if (!window || !grid->GetSafeHwnd() ||
        (window->GetSafeHwnd() != grid->GetSafeHwnd() && !grid->IsChild(window)))
        return;
    // The focus goes to the grid before the menu opens, because Edit commands such as the channel
    // ones act on the selection only when the grid has the focus.
    grid->SetFocus();
    CMenu menu;
    if (!menu.LoadMenu(kMainMenu))
        return;
    // Commands go to the main window, or to the pane if there is none.
    CWnd* target = AfxGetMainWnd();
    ShowGridContextMenu(menu.GetSubMenu(kEditMenuPosition), target ? target : &m_pane, point.x, point.y,
                        grid);
}
