/*
 * Carries out the group list's clipboard, insert, delete and drag commands on the pane's grid.
 * Changes to List texts go through the pane's members object, as a move when the number already
 * belongs to this list and as a plain set otherwise, with a Batch held around each run of them. A
 * drag passes through the shared drag state: the start fills it, the drop reads it and leaves a
 * flag, and the next selection change uses that flag to select the rows written.
 */
#include "groups/ZoneListClipboard.h"

#include "channels/pane/ChannelDragState.h"
#include "data/groups/ZoneMemberPositions.h"
#include "data/groups/ZoneQueries.h"
#include "groups/CZoneList.h"
#include "groups/ZoneListColumns.h"
#include "groups/ZoneListEditing.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/FlexGridDrag.h"
#include "platform/sys/core/TextUtil.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridCellOperations.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::uint16_t kNoSlot = 0xFFFF;
constexpr std::uint32_t kGroupListDrop = 0x2;

const GridColumnDesc& ColumnDesc(int column) {
    return ZoneListColumnTable()[static_cast<std::size_t>(column)];
}

// The label of the table's row before the one labelled text ("" before the
// first); false when no row has the label.
bool LabelBefore(const OptionItem* table, const std::string& text, std::string* before) {
    // In a table of "A" and "B", "B" gives "A" and "A" gives an empty text. Callers put that text
    // in the cell and then step one option on, which ends at the wanted label.
    const int row = FindOptionRowByLabel(table, text);
    if (row < 0)
        return false;
    *before = row > 0 ? table[row - 1].label : std::string();
    return true;
}

} // namespace

ZoneListClipboard::ZoneListClipboard(CZoneList& pane) : m_pane(pane) {}

bool ZoneListClipboard::GridFocused() const {
    CWnd* focus = CWnd::GetFocus();
    return focus && focus->GetSafeHwnd() == m_pane.Grid()->GetSafeHwnd();
}

// True when the focus is in a window inside the grid, such as an open cell editor; the grid itself
// having the focus does not count.
bool ZoneListClipboard::EditorFocused() const {
    CWnd* focus = CWnd::GetFocus();
    return focus && m_pane.Grid()->GetSafeHwnd() && m_pane.Grid()->IsChild(focus);
}

// ---- Copy and Paste -------------------------------------------------------------

void ZoneListClipboard::OnEditCopy() {
    CVSFlexGrid* grid = m_pane.Grid();
    if (EditorFocused())
        CopyTextToClipboard(&m_pane, grid->GetEditSelText());
    else if (GridFocused())
        CopyTextToClipboard(&m_pane, grid->GetTextMatrix(grid->GetRow(), grid->GetCol()));
}

// What a paste sets is named as the cells it was pasted into, for the box
// that may refuse it.
void ZoneListClipboard::OnEditPaste() {
    CVSFlexGrid* grid = m_pane.Grid();
    const int column = static_cast<int>(grid->GetCol());
    if (EditorFocused()) {
        const NamedDirectEdit named(m_pane.Image(), m_pane.CellSettingName(grid->GetRow(), column));
        PasteClipboardToGrid(grid);
    } else if (GridFocused()) {
        std::vector<std::string> cells;
        // Rows past the sixteenth member are left out of the names, as the paste does not write
        // them either.
        for (long row : m_pane.SelectedRows())
            if (!m_pane.PastSixteen(row))
                cells.push_back(m_pane.CellSettingName(row, column));
        const NamedDirectEdit named(m_pane.Image(), cells);
        PasteToSelectedRows(PasteTextFromClipboard(&m_pane));
    }
}

void ZoneListClipboard::PasteToSelectedRows(const std::string& text) {
    const int column = static_cast<int>(m_pane.Grid()->GetCol());
    CZoneList::Batch batch(m_pane);
    for (long row : m_pane.SelectedRows()) {
        // Stops instead of skipping, which counts on the selected rows running from the top down.
        if (m_pane.PastSixteen(row))
            break;
        PasteCellText(row, column, text);
    }
}

bool ZoneListClipboard::PasteCellText(long gridRow, int column, const std::string& text) {
    CVSFlexGrid* grid = m_pane.Grid();
    if (gridRow < grid->GetFixedRows() || gridRow >= grid->GetRows() || m_pane.PastSixteen(gridRow) ||
        !m_pane.IsRowEditable(gridRow))
        return false;
    // Without a channel in the row there is no member for the other columns to describe, so only
    // the channel column takes text there.
    if (column != kZoneListChannelColumn && grid->GetTextMatrix(gridRow, kZoneListChannelColumn).empty())
        return false;
    ZoneListEditing& editing = m_pane.Editing();
    std::string before;
    if (IsZoneListCheckColumn(column)) {
        if (!LabelBefore(ColumnDesc(column).options, text, &before))
            return false;
        // The cell gets the option before the wanted one, so that the toggle ends on the wanted
        // one and the paste takes the same path as a choice made by hand.
        grid->SetTextMatrix(gridRow, column, before);
        return editing.ToggleCheck(gridRow, column);
    }
    if (column == kZoneListWidthColumn) {
        // An unknown label lands on the first option.
        LabelBefore(ColumnDesc(column).options, text, &before);
        grid->SetTextMatrix(gridRow, column, before);
        return editing.NextOption(gridRow, column);
    }
    if (ColumnDesc(column).editKind != kZoneListText ||
        (column == kZoneListTagColumn && m_pane.Layout() != 1))
        return false;
    // Text that is too long is refused whole, not cut.
    if (text.size() > static_cast<std::size_t>(ColumnDesc(column).maxLength))
        return false;
    std::string filtered;
    for (char c : text) {
        // The filter may change a character or refuse it with 0. One refusal drops the whole text,
        // and as the grid is written only after the loop, the cell keeps its old content. The cast
        // keeps characters above 127 from becoming negative keys.
        const short key = ZoneListEditing::FilterKey(column, static_cast<unsigned char>(c));
        if (key == 0)
            return false;
        filtered.push_back(static_cast<char>(key));
    }
    grid->SetTextMatrix(gridRow, column, filtered);
    m_pane.StoreListCell(static_cast<int>(gridRow), column);
    return true;
}

// ---- Insert and Delete ----------------------------------------------------------

void ZoneListClipboard::OnInsert() {
    CVSFlexGrid* grid = m_pane.Grid();
    const int zone = m_pane.Zone();
    if (zone < 0 || grid->GetRows() <= grid->GetFixedRows())
        return;
    // The editor is ended before rows move, so that the List texts are applied with none open.
    if (FlexGrid* control = grid->GetControl())
        control->EndEdit(false);
    CZoneList::Batch batch(m_pane);
    ZoneListMembers& members = m_pane.Members();
    const long last = members.LastUsableRow(zone);
    for (long row : m_pane.SelectedRows()) {
        if (row > last)
            continue;
        // Works from the bottom up so that each text is read before it is overwritten. With last
        // 10 and row 8, 9 goes to 10 and 8 to 9, then 8 is emptied; what row 10 held drops off the
        // end.
        for (long below = last - 1; below >= row; --below)
            members.MoveListText(below + 1, grid->GetTextMatrix(below, kZoneListChannelColumn));
        members.SetListText(row, "");
    }
    // With the sixteen-member flag set, no member pushed down past the sixteenth may stay there.
    if (GetSixteenMemberFlag(m_pane.Image()) == 1)
        for (long row = grid->GetFixedRows(); row < grid->GetRows(); ++row)
            if (m_pane.PastSixteen(row))
                members.SetListText(row, "");
}

void ZoneListClipboard::OnDelete() {
    CVSFlexGrid* grid = m_pane.Grid();
    const int zone = m_pane.Zone();
    if (zone < 0 || grid->GetRows() <= grid->GetFixedRows())
        return;
    if (FlexGrid* control = grid->GetControl())
        control->EndEdit(false);
    CZoneList::Batch batch(m_pane);
    // Must come before any row moves; StoreRememberedSelection at the end puts the selection back
    // in terms of the moved rows.
    m_pane.RememberSelectedChannel();
    ZoneListMembers& members = m_pane.Members();
    const long last = members.LastUsableRow(zone);
    std::vector<long> rows = m_pane.SelectedRows();
    // Sorting through reverse iterators gives descending order. Removing row 5 before row 3 keeps
    // both numbers valid; the other way round, the text of row 5 would already have moved up to
    // row 4.
    std::sort(rows.rbegin(), rows.rend());
    for (long row : rows) {
        if (row > last)
            continue;
        for (long r = row; r < last; ++r)
            members.MoveListText(r, grid->GetTextMatrix(r + 1, kZoneListChannelColumn));
        members.SetListText(last, "");
    }
    // Checked after all the moves, when the grid shows where the PRI-2 mark ended up.
    ClearPri2WithoutMark();
    members.StoreRememberedSelection();
}

// The PRI-2 position that ended on an empty row marks nothing any more.
void ZoneListClipboard::ClearPri2WithoutMark() {
    CVSFlexGrid* grid = m_pane.Grid();
    // Key 1 is the label of a marked cell; one row that shows it is enough to keep the stored
    // position.
    const std::string marked = GetOptionLabel(ColumnDesc(kZoneListPri2Column).options, 1);
    for (long row = grid->GetFixedRows(); row < grid->GetRows(); ++row)
        if (grid->GetTextMatrix(row, kZoneListPri2Column) == marked)
            return;
    SetZonePri2Position(m_pane.Image(), m_pane.Zone(), kNoPosition);
}

// ---- dragging -------------------------------------------------------------------

void ZoneListClipboard::OnStartDrag(const FlexGridDragData* data) {
    ChannelDragState& drag = SharedChannelDragState();
    // The state is reset even when there is no data, so nothing of an earlier drag is carried into
    // this one.
    drag = ChannelDragState{};
    drag.source = ChannelDragState::kFromGroupList;
    drag.members.fill(kNoSlot);
    if (data == nullptr)
        return;
    CVSFlexGrid* grid = m_pane.Grid();
    std::size_t slot = 0;
    std::vector<int> rows = data->rows;
    // Sorted so that members are carried in list order, whatever order the rows arrive in.
    std::sort(rows.begin(), rows.end());
    for (int row : rows) {
        const long position = row - grid->GetFixedRows();
        // Only the first 32 positions are carried.
        if (position < 0 || position >= static_cast<long>(drag.members.size()))
            continue;
        const int channel = m_pane.GetRowChannel(row);
        // Channels are stored counted from 1, so index 4 is kept as 5. A row without a channel
        // uses up a slot as kNoSlot, which the drop passes over.
        drag.members[slot++] = channel >= 0 ? static_cast<std::uint16_t>(channel + 1) : kNoSlot;
    }
}

void ZoneListClipboard::OnCompleteDrag() {
    // Only the source is cleared; the flags stay, as SelectDroppedRows may still need them.
    SharedChannelDragState().source = ChannelDragState::kNoSource;
}

long ZoneListClipboard::WriteFrom(long gridRow, const std::vector<std::string>& lists, bool moved) {
    ZoneListMembers& members = m_pane.Members();
    const long last = members.LastUsableRow(m_pane.Zone());
    long written = 0;
    for (const std::string& list : lists) {
        // Stops at the last usable row: with last 10, three numbers written from row 9 fill 9 and
        // 10, and the result is 2.
        if (gridRow + written > last)
            break;
        if (moved)
            members.MoveListText(gridRow + written, list);
        else
            members.SetListText(gridRow + written, list);
        ++written;
    }
    return written;
}

long ZoneListClipboard::OnDragDrop(const FlexGridDragData* data) {
    CVSFlexGrid* grid = m_pane.Grid();
    ChannelDragState& drag = SharedChannelDragState();
    const long row = grid->GetMouseRow();
    const int zone = m_pane.Zone();
    if (zone < 0 || row < grid->GetFixedRows() || row >= grid->GetRows() || m_pane.PastSixteen(row))
        return FlexGridDrag::kEffectNone;
    std::vector<std::string> lists;
    std::vector<long> sources;
    // Both tests are needed: the state must come from a group list, and the dragged data from this
    // very grid, before rows are treated as moved within it.
    const bool own =
        drag.source == ChannelDragState::kFromGroupList && data && data->source == grid->GetControl();
    if (own) {
        for (std::uint16_t number : drag.members)
            if (number != kNoSlot)
                lists.push_back(FormatString("%d", number));
        std::vector<int> rows = data->rows;
        std::sort(rows.begin(), rows.end());
        // Only rows whose positions could be carried are emptied later; clearing one beyond them
        // would lose a member that is not in the lists.
        for (int source : rows)
            if (source - grid->GetFixedRows() < static_cast<long>(drag.members.size()))
                sources.push_back(source);
    } else if (drag.source == ChannelDragState::kFromChannelGrid) {
        // Marks are indexed by channel from 0, while List numbers start at 1, so a mark at index 0
        // becomes "1".
        for (std::size_t channel = 0; channel < drag.marks.size(); ++channel)
            if (drag.marks[channel] == 1)
                lists.push_back(FormatString("%d", static_cast<int>(channel) + 1));
    } else {
        return FlexGridDrag::kEffectNone;
    }
    CZoneList::Batch batch(m_pane);
    m_pane.RememberSelectedChannel();
    // The source rows are emptied before the write because the target may overlap them. Rows 4 and
    // 5 dropped on row 5 clear 4 and 5, then fill 5 and 6; clearing afterwards would wipe row 5
    // again. The numbers were copied into lists beforehand, so nothing is read from the emptied
    // rows.
    for (long source : sources)
        m_pane.Members().SetListText(source, "");
    m_dropRow = row;
    m_dropCount = WriteFrom(row, lists, own);
    // The channel grid selects its dragged rows again, the list the rows written.
    drag.flags = drag.source == ChannelDragState::kFromChannelGrid
                     ? ChannelDragState::kReselect | kGroupListDrop
                     : kGroupListDrop;
    m_pane.Members().StoreRememberedSelection();
    return drag.source == ChannelDragState::kFromChannelGrid ? FlexGridDrag::kEffectCopy
                                                             : FlexGridDrag::kEffectMove;
}

void ZoneListClipboard::SelectDroppedRows() {
    ChannelDragState& drag = SharedChannelDragState();
    if (!(drag.flags & kGroupListDrop) || m_dropRow < 0)
        return;
    // The flag is taken down before rows are selected, so the work is done once per drop and a
    // nested call returns at once. Other flags, such as kReselect, are left alone.
    drag.flags &= ~kGroupListDrop;
    CVSFlexGrid* grid = m_pane.Grid();
    // Every row is set, not just the dropped ones, which also clears the old selection: a drop at
    // row 5 with count 3 leaves rows 5 to 7 selected.
    for (long row = grid->GetFixedRows(); row < grid->GetRows(); ++row)
        grid->SetIsSelected(row, row >= m_dropRow && row < m_dropRow + m_dropCount ? TRUE : FALSE);
    m_dropRow = -1;
}
