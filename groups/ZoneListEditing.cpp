/*
 * Turns keys, mouse messages and cell edits in the group list into changes of the radio image.
 * PreTranslate tries the accelerators, then the grid's own keys, then the function keys; column
 * actions go on through RunColumnAction to the code that changes one row. Typed text takes another
 * way: AllowEdit prepares the editor, FilterKey passes its characters and OnCellEdited stores the
 * result. Apart from a typed tag, a row is rebuilt from the image after a write, so its cells show
 * what was kept and not what was asked for.
 */
#include "groups/ZoneListEditing.h"

#include "channels/cells/ChannelCellFormats.h"
#include "channels/pane/ChannelFollowUpDialogs.h"
#include "channels/rows/ChannelFrequencyChecks.h"
#include "channels/rows/ChannelGridRepairs.h"
#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelDATA.h"
#include "data/channels/ChannelRecord.h"
#include "data/channels/NarrowbandRule.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneMemberPositions.h"
#include "data/groups/ZoneQueries.h"
#include "data/image/RadioImageCommit.h"
#include "data/image/RadioImageHolder.h"
#include "groups/CZoneList.h"
#include "groups/ZoneListCellFlags.h"
#include "groups/ZoneListColumns.h"
#include "groups/ZoneListPaneHost.h"
#include "platform/sys/core/VirtualKeyCodes.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/menus/Accelerators.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/messages/WinMessages.h"
#include "share/text/MultiLangTagCharRule.h"
#include "ui/controls/ChangesNotKept.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridContextMenu.h"
#include "ui/menus/RuntimeMenus.h"
#include "ui/panes/RadioKeys.h"
#include "ui/panes/ZoneInformationPane.h"

#include <cctype>

namespace {

constexpr UINT kAcceleratorTable = 128;
constexpr int kEditMaxLengthProperty = 116;
// F2 and F4 tell the main frame that the group list stepped the group.
constexpr int kFromGroupList = 1;
constexpr short kBackspace = 8;
constexpr short kTab = 9;
constexpr short kEnter = 13;
constexpr short kEscape = 27;
constexpr std::uint32_t kWidthBits = 3;

const GridColumnDesc& ColumnDesc(int column) {
    return ZoneListColumnTable()[static_cast<std::size_t>(column)];
}

// The key of the row after the one labelled text; the first row's key when
// that row is the last, or when no label before the first empty one matches.
int NextOptionKey(const OptionItem* table, const std::string& text) {
    // The walk stops at an empty label, so an empty cell text matches nothing and yields the first
    // key. With labels A and B under keys 0 and 1, "A" gives 1 and "B" wraps round to 0. The table
    // must be non-null and have a first row, which is read without a test.
    for (const OptionItem* row = table; row->key != kOptionEnd && !row->label.empty(); ++row)
        if (row->label == text)
            return (row + 1)->key != kOptionEnd ? (row + 1)->key : table[0].key;
    return table[0].key;
}

// The range test comes first because ColumnDesc indexes the vector without a check.
bool IsTextColumn(long column) {
    return column >= 0 && column < kZoneListColumns &&
           ColumnDesc(static_cast<int>(column)).editKind == kZoneListText;
}

} // namespace

ZoneListEditing::ZoneListEditing(CZoneList& pane) : m_pane(pane) {}

// While a cell editor is open, the focus is on a child window of the grid and this is false.
// Enter, Space and Delete are then left to the editor and do not run a column action.
bool ZoneListEditing::GridHasFocus() const {
    CWnd* focus = CWnd::GetFocus();
    return focus && focus->GetSafeHwnd() == m_pane.Grid()->GetSafeHwnd();
}

bool ZoneListEditing::EditorHasFocus() const {
    CWnd* focus = CWnd::GetFocus();
    return focus && m_pane.Grid()->GetSafeHwnd() && m_pane.Grid()->IsChild(focus);
}

// ---- keys and mouse ------------------------------------------------------------

bool ZoneListEditing::PreTranslate(MSG* msg) {
    // Loaded at the first message and kept; a failed load is tried again at the next one.
    if (!m_accelerators)
        m_accelerators = LoadAccelerators(kAcceleratorTable);
    // Accelerators go first, so a key they handle does not reach the grid or function key code
    // below.
    if (m_accelerators && TranslateAccelerator(m_pane.GetSafeHwnd(), m_accelerators, msg))
        return true;
    if (GridHasFocus() && PreTranslateGridMessage(msg))
        return true;
    return msg->message == WM_KEYDOWN && PreTranslateFunctionKey(msg);
}

bool ZoneListEditing::PreTranslateGridMessage(MSG* msg) {
    CVSFlexGrid* grid = m_pane.Grid();
    const long fixedRows = grid->GetFixedRows();
    const int column = static_cast<int>(grid->GetCol());
    switch (msg->message) {
    case WM_KEYDOWN:
        if (msg->wParam == VK_RETURN)
            return RunColumnAction(column, ColumnDesc(column).enterAction);
        if (msg->wParam == VK_SPACE)
            return RunColumnAction(column, ColumnDesc(column).spaceAction);
        if (msg->wParam == VK_DELETE) {
            m_pane.Clipboard().OnDelete();
            m_pane.SelectOnlyCurrentRow();
            return true;
        }
        return false;
    case WM_LBUTTONDBLCLK:
        // The row under the mouse is tested, not the current one, so a double click on a header
        // row does not act on the current cell.
        return grid->GetMouseRow() >= fixedRows &&
               RunColumnAction(column, ColumnDesc(column).doubleClickAction);
    case WM_LBUTTONDOWN: {
        const long row = grid->GetMouseRow();
        // A drag starts only on the List cell of a row that is already selected, so a first press
        // on an unselected row just goes to the grid. Groups of kind 4, and data whose
        // sixteen-member flag reads 1, start no drag.
        if (row >= fixedRows && grid->GetMouseCol() == kZoneListChannelColumn && grid->GetIsSelected(row) &&
            GetSixteenMemberFlag(m_pane.Image()) != 1 && !IsZoneKind4(m_pane.Zone(), m_pane.Image()))
            grid->OLEDrag();
        // False even after a drag, so the press still goes on to the grid.
        return false;
    }
    default:
        return false;
    }
}

bool ZoneListEditing::PreTranslateFunctionKey(MSG* msg) {
    CWnd* focus = CWnd::GetFocus();
    switch (msg->wParam) {
    case VK_F2:
    case VK_F4:
        if (ZoneInformationPane* zones = GetZoneInformationPane())
            msg->wParam == VK_F2 ? zones->SelectNextZone(kFromGroupList)
                                 : zones->SelectPreviousZone(kFromGroupList);
        // Both keys are consumed even when there is no zone pane to step.
        return true;
    case VK_RETURN:
        // A combo box opens its list on Enter as on F4.
        if (dynamic_cast<CComboBox*>(focus) != nullptr && m_pane.IsChild(focus))
            msg->wParam = VK_F4;
        // The message itself has been changed, so letting it through gives the combo box F4 in
        // place of Enter.
        return false;
    case VK_F9:
    case VK_F12:
        return SendRadioKeyCommand(msg->wParam);
    default:
        return false;
    }
}

// ---- column actions ------------------------------------------------------------

bool ZoneListEditing::RunColumnAction(int column, int action) {
    CVSFlexGrid* grid = m_pane.Grid();
    const long row = grid->GetRow();
    // The action works on the current row, which can be a header row; the key is then not
    // consumed.
    if (row < grid->GetFixedRows() || column < 0 || column >= kZoneListColumns)
        return false;
    switch (action) {
    case kZoneListOpenEditor:
        grid->EditCell();
        return true;
    case kZoneListNextOption:
        // Each selected row steps from its own present value, not from the current row's. The
        // results are ignored, so the key counts as handled even when no row could change.
        for (long selected : m_pane.SelectedRows())
            NextOption(selected, column);
        return true;
    case kZoneListToggleCheck:
        for (long selected : m_pane.SelectedRows())
            ToggleCheck(selected, column);
        return true;
    case kZoneListPopup:
        // The popup takes the current row alone, whatever else is selected.
        OpenChannelInformation(row);
        return true;
    default:
        return false;
    }
}

bool ZoneListEditing::NextOption(long gridRow, int column) {
    RadioDataImage* image = m_pane.Image();
    // This object lives until the function returns, so its scope spans the store, the repair and
    // the redraw.
    const NamedDirectEdit edit(image, m_pane.CellSettingName(gridRow, column));
    const int channel = m_pane.GetRowChannel(static_cast<int>(gridRow));
    if (channel < 0 || m_pane.PastSixteen(gridRow) || m_pane.IsCellBlank(gridRow, column))
        return false;
    if (column == kZoneListWidthColumn) {
        // Stored as the channel grid's W/N cell stores it: narrow while the
        // narrowband rule reaches the channel, decided on the destination.
        const int key =
            NextOptionKey(ColumnDesc(column).options, m_pane.Grid()->GetTextMatrix(gridRow, column));
        // Keys 0 to 3 are stored as they are; another one, such as 4 or -1, is stored as 0.
        const bool known = key >= 0 && static_cast<std::uint32_t>(key) <= kWidthBits;
        SetChannelBandwidth(image, channel, known ? static_cast<std::uint32_t>(key) : 0);
    } else if (column == kZoneListTxColumn) {
        // TX has no option table, so NextOptionKey cannot be used for it. The record's own flag is
        // switched: 0 becomes 1, and a nonzero value becomes 0.
        ChannelDATA data(image, channel, &m_pane);
        data.SetTxInhibit(data.GetTxInhibit() != 0 ? 0 : 1);
    } else {
        return false;
    }
    // The repair comes before the redraw, so that the row shows the record's final state.
    RepairChannelRecord(image, channel);
    m_pane.BuildRow(gridRow);
    ChannelRecordChanged(channel);
    return true;
}

bool ZoneListEditing::ToggleCheck(long gridRow, int column) {
    RadioDataImage* image = m_pane.Image();
    const NamedDirectEdit edit(image, m_pane.CellSettingName(gridRow, column));
    const int channel = m_pane.GetRowChannel(static_cast<int>(gridRow));
    if (channel < 0 || m_pane.PastSixteen(gridRow) || m_pane.IsCellBlank(gridRow, column))
        return false;
    const int zone = m_pane.Zone();
    // Grid rows count the headers: with two fixed rows, grid row 5 is position 3.
    const int position = static_cast<int>(gridRow - m_pane.Grid()->GetFixedRows());
    const int key = NextOptionKey(ColumnDesc(column).options, m_pane.Grid()->GetTextMatrix(gridRow, column));
    if (column == kZoneListScanColumn) {
        // The scan bit is addressed by an index looked up from the group and position, not by the
        // channel number. A negative index means there is no bit to write, and the row stays as it
        // is.
        const int index = GetZoneListIndex(image, zone, position);
        if (index < 0)
            return false;
        SetScanAllocBit(image, index, key);
        m_pane.BuildRow(gridRow);
    } else if (column == kZoneListPri2Column) {
        // Only one position can be marked: every row's mark is redrawn.
        SetZonePri2Position(image, zone, key == 1 ? static_cast<std::uint32_t>(position) : kNoPosition);
        // With several rows selected, each call replaces the position the call before it stored.
        // The redraw therefore has to happen inside the call, since the next one reads its row's
        // label from the grid.
        m_pane.RedrawPri2Marks();
    } else {
        return false;
    }
    m_pane.RefreshChannelGrid();
    return true;
}

// The popup edits a copy of the image and its tags; only OK keeps it.
void ZoneListEditing::OpenChannelInformation(long gridRow) {
    const int channel = m_pane.GetRowChannel(static_cast<int>(gridRow));
    ChannelFollowUpDialogs* dialogs = GetChannelFollowUpDialogs();
    if (channel < 0 || dialogs == nullptr)
        return;
    EditCopy copy(m_pane.Image());
    if (dialogs->RunChannelInformation(copy.Image(), channel, &m_pane) != IDOK)
        return;
    // The commit runs before the message, because its result is an argument of TellChangesNotKept.
    TellChangesNotKept(m_pane.Image(), CommitRadioImage(m_pane.Image(), copy, true), copy.Image());
    // The redraw runs whatever the commit returned, so the row and the panes show what the image
    // holds now.
    m_pane.BuildRow(gridRow);
    if (ZoneListPaneHost* host = m_pane.Host())
        host->UpdateAllPanes();
}

void ZoneListEditing::ChannelRecordChanged(int channel) {
    m_pane.RefreshChannelGrid();
    // Only layout 1 has the host select the channel as well; in other layouts the refresh of the
    // channel grid is all that follows.
    if (ZoneListPaneHost* host = m_pane.Host(); host && m_pane.Layout() == 1)
        host->SelectInfoChannel(channel);
}

// ---- the cell editor -----------------------------------------------------------

bool ZoneListEditing::AllowEdit(long row, long column) {
    CVSFlexGrid* grid = m_pane.Grid();
    // Forgets the key that ended the previous edit. Without this, an old Enter could make
    // OnCellEdited move the cursor down after an edit that ended in another way.
    m_lastKey = 0;
    if (!IsTextColumn(column) || row < grid->GetFixedRows() ||
        !GetZoneListCellFlags().IsEditable(static_cast<int>(row), static_cast<int>(column)))
        return false;
    // The TAG column is exempt from this limit, but further down it needs a channel to write the
    // tag to. The List column has no such channel test, since entering a number there is how an
    // empty position gets its member.
    if (column != kZoneListTagColumn && m_pane.PastSixteen(row))
        return false;
    if (m_pane.IsCellBlank(row, static_cast<int>(column)))
        return false;
    if (column == kZoneListTagColumn && m_pane.GetRowChannel(static_cast<int>(row)) < 0)
        return false;
    // The limit also serves as the selection length. For TAG it is 8, so selecting 8 characters
    // from 0 covers any text within the limit, and the first character typed replaces it.
    const long length = ColumnDesc(static_cast<int>(column)).maxLength;
    grid->SetProperty(kEditMaxLengthProperty, GridVariant(length));
    grid->SetEditSelStart(0);
    grid->SetEditSelLength(length);
    return true;
}

short ZoneListEditing::FilterKey(int column, short key) {
    if (key == kTab)
        return 0;
    // These keys pass ahead of the column rules, which would drop them: the digit test of the List
    // column, for one, turns Enter (13) into 0.
    if (key == kBackspace || key == kEnter || key == kEscape)
        return key;
    switch (column) {
    case kZoneListChannelColumn:
        return key >= '0' && key <= '9' ? key : 0;
    case kZoneListTagColumn:
        // When no rule object is set, the character passes unchanged.
        return g_TagCharRule ? static_cast<short>(g_TagCharRule->Filter(static_cast<unsigned char>(key)))
                             : key;
    case kZoneListRxColumn:
    case kZoneListTxColumn:
        return (key >= '0' && key <= '9') || key == '.' || key == ',' ? key : 0;
    default:
        return 0;
    }
}

short ZoneListEditing::OnKeyPressEdit(long column, short key) {
    return FilterKey(static_cast<int>(column), key);
}

void ZoneListEditing::OnCellEdited(long row, long column) {
    const int zone = m_pane.Zone();
    if (zone < 0)
        return;
    const NamedDirectEdit edit(m_pane.Image(), m_pane.CellSettingName(row, static_cast<int>(column)));
    const int channel = m_pane.GetRowChannel(static_cast<int>(row));
    switch (column) {
    case kZoneListChannelColumn:
        // The cursor moves down only when an open editor was ended with Enter, so texts applied by
        // the pane's commands leave it in place. ApplyListEdit also returns true for a number that
        // ApplyChannel refuses, so the cursor moves on then too.
        if (m_pane.Members().ApplyListEdit(row) && m_pane.Grid()->GetEditWindow() != nullptr &&
            m_lastKey == kEnter)
            MoveDown(row);
        break;
    case kZoneListTagColumn:
        // The cell keeps the text as typed.
        if (channel >= 0)
            WriteChannelTag(m_pane.Image(), channel, m_pane.Grid()->GetTextMatrix(row, column));
        break;
    case kZoneListRxColumn:
    case kZoneListTxColumn:
        StoreFrequency(row, static_cast<int>(column), channel);
        break;
    default:
        break;
    }
    // After the member is stored, so that the group's first member clears the flag.
    m_pane.Members().UpdateUnusedFlag(zone);
    // The edited row has been dealt with above. A row without a channel has nothing that other
    // rows or the channel grid could show.
    if (channel >= 0) {
        ShowChannelInOtherRows(row, channel);
        m_pane.RefreshChannelGrid();
    }
}

// A group may hold a channel at more than one position: each of its rows
// shows what the channel holds now.
void ZoneListEditing::ShowChannelInOtherRows(long row, int channel) {
    // The edited row is left out: rebuilding it would replace a tag that is meant to stay as
    // typed.
    for (long other = kZoneListFixedRows; other < m_pane.Grid()->GetRows(); ++other)
        if (other != row && m_pane.GetRowChannel(static_cast<int>(other)) == channel)
            m_pane.BuildRow(other);
}

// A frequency is stored in the record (rounded to a channel step, held in
// the band, the TX side following an RX entry at the default split) and the
// PLL dividers worked out for what the record then holds, so the two never
// disagree. A text that is not one number changes nothing, nor does one
// typed on data that lack the band rules (the edit is refused).
void ZoneListEditing::StoreFrequency(long row, int column, int channel) {
    if (channel < 0)
        return;
    RadioDataImage* image = m_pane.Image();
    ChannelDATA data(image, channel, &m_pane);
    double mhz = 0.0;
    if (ParseChannelFrequency(data, m_pane.Grid()->GetTextMatrix(row, column), &mhz)) {
        if (column == kZoneListRxColumn) {
            // The checks take the frequency read back from the record and not mhz, because storing
            // can round it. TX is checked too, since an RX entry can move it, but only after the
            // RX store and the RX check have both succeeded.
            if (data.SetRxFrequency(mhz, 0) && CheckChannelRxFrequency(image, channel, data.GetRxFrequency()))
                CheckChannelTxFrequency(image, channel, data.GetTxFrequency());
        } else if (data.SetTxFrequency(mhz, 0, 0)) {
            CheckChannelTxFrequency(image, channel, data.GetTxFrequency());
        }
        // Runs for each number that could be read, even when the record did not accept it.
        RepairChannelRecord(image, channel);
    }
    // Also reached when the text could not be read, so that the typed text gives way to the stored
    // frequency.
    m_pane.BuildRow(row);
    ChannelRecordChanged(channel);
}

void ZoneListEditing::MoveDown(long row) {
    CVSFlexGrid* grid = m_pane.Grid();
    // On the last row the cursor stays where it is; it does not wrap to the top.
    if (row + 1 >= grid->GetRows())
        return;
    grid->SetRow(row + 1);
    grid->ShowCell(row + 1, grid->GetCol());
}

// ---- context menu --------------------------------------------------------------

void ZoneListEditing::ShowContextMenu(CWnd* window, CPoint point) {
    CVSFlexGrid* grid = m_pane.Grid();
    // A child of the grid is accepted as well, so a click inside an open cell editor brings up the
    // same menu.
    if (!window || !grid->GetSafeHwnd() ||
        (window->GetSafeHwnd() != grid->GetSafeHwnd() && !grid->IsChild(window)))
        return;
    grid->SetFocus();
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    MenuConditions conditions;
    // Groups of kind 4 get the menu with noInsert set, just as they are kept from starting a drag.
    conditions.noInsert = IsZoneKind4(m_pane.Zone(), m_pane.Image());
    BuildMenuByKind(kMenuGroupList, &menu, conditions);
    ShowGridContextMenu(&menu, &m_pane, point.x, point.y, grid);
}
