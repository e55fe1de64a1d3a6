/*
 * Carries out the channel grid's edit commands: text copy and paste, copy, paste, cut, insert and
 * new for whole channels, the Pri1 choice, and both ends of a drag. Focus and the current column
 * decide what a command acts on: in the focused grid, column 0 stands for the selected rows and
 * any other column for cells, while an open cell editor works with its own text. Text is converted
 * by ChannelClipboardText, whereas whole channels go through ChannelClipboard and the image.
 * Commands that store whole channels name the edit first, then change the image, and last fill the
 * rows from it again.
 */
#include "channels/pane/ChannelGridClipboard.h"

#include "channels/cells/ChannelCellColumns.h"
#include "channels/cells/ChannelColumnTable.h"
#include "channels/pane/ChannelClipboardText.h"
#include "channels/pane/ChannelDragState.h"
#include "channels/pane/ChannelList.h"
#include "channels/pane/NamedChannelEdit.h"
#include "channels/rows/ChannelGridCells.h"
#include "data/channels/ChannelClipboard.h"
#include "data/channels/ChannelRecord.h"
#include "data/groups/ZoneQueries.h"
#include "data/image/EditPartNames.h"
#include "data/image/ShowingData.h"
#include "platform/sys/core/MessageBoxTypes.h"
#include "platform/win/dialogs/MessageBox.h"
#include "resources/ResourceIds.h"
#include "share/language/TranslatedFormat.h"
#include "share/text/TextHelpers.h"
#include "ui/controls/ChangesNotKept.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridCellOperations.h"

namespace {

constexpr unsigned kChannelsNotInsertedText = IDS_CHANNELS_NOT_INSERTED;
constexpr std::uint32_t kNoPri1Channel = 0xFFFF;
constexpr int kConventionalSelection = 1;

const GridColumnDesc& ColumnDesc(int column) {
    return ChannelColumnTable()[static_cast<std::size_t>(column)];
}

} // namespace

ChannelGridClipboard::ChannelGridClipboard(ChannelList& pane) : m_pane(pane) {}

// The focus must be on the grid window itself. While a cell is being edited the editor has it,
// which is how copy and paste tell the two situations apart.
bool ChannelGridClipboard::GridFocused() const {
    CWnd* focus = CWnd::GetFocus();
    return focus && focus->GetSafeHwnd() == m_pane.Grid()->GetSafeHwnd();
}

// The window handle is tested first, so the grid is not asked for its editor before its window
// exists.
bool ChannelGridClipboard::EditorOpen() const {
    return m_pane.Grid()->GetSafeHwnd() && m_pane.Grid()->GetEditWindow() != nullptr;
}

// The channels a whole-channel command acts on. An empty answer means the focus or the current
// column is elsewhere, and the callers then do nothing.
std::vector<int> ChannelGridClipboard::CommandChannels() const {
    if (!GridFocused() || m_pane.Grid()->GetCol() != 0)
        return {};
    return m_pane.SelectedChannels();
}

void ChannelGridClipboard::OnEditCopy() {
    CVSFlexGrid* grid = m_pane.Grid();
    if (GridFocused() && m_pane.Rows()) {
        ChannelClipboardText text(grid, *m_pane.Rows());
        const int column = static_cast<int>(grid->GetCol());
        // Outside column 0 only the current row's cell is copied, even when several rows are
        // selected.
        if (column != 0) {
            CopyTextToClipboard(
                &m_pane, text.CellText(static_cast<int>(grid->GetRow() - grid->GetFixedRows()), column));
            return;
        }
        std::string lines;
        for (int channel : m_pane.SelectedChannels())
            lines += (lines.empty() ? "" : "\r\n") + text.RowLine(channel);
        CopyTextToClipboard(&m_pane, lines);
    } else if (EditorOpen()) {
        // With nothing selected in the editor the clipboard keeps what it had.
        const std::string selected = grid->GetEditSelText();
        if (!selected.empty())
            CopyTextToClipboard(&m_pane, selected);
    }
}

void ChannelGridClipboard::OnEditPaste() {
    CVSFlexGrid* grid = m_pane.Grid();
    if (!GridFocused()) {
        const long row = grid->GetRow() - grid->GetFixedRows();
        // Has to stay in scope until the paste is done, so that the change is named after the cell
        // being edited.
        const NamedDirectEdit named(
            m_pane.Image(),
            m_pane.Editing().CellSetting(static_cast<int>(row), static_cast<int>(grid->GetCol())));
        PasteClipboardToGrid(grid);
        return;
    }
    if (!m_pane.Rows())
        return;
    if (grid->GetCol() != 0) {
        PasteCells();
        m_pane.RebuildGroupList();
    } else if (ClipboardHoldsRows(PasteTextFromClipboard(&m_pane))) {
        PasteRows();
    }
}

// Text copied from rows of data that lacked blocks carries their blanks:
// what it set is named as the cells or rows it was pasted into.
void ChannelGridClipboard::NamePastedText(const std::string& words) {
    const RadioDataImage* image = m_pane.Image();
    NameEditPart(image, {words, image->unheldSourceReads, EditPartName::Side::CopiedFrom});
}

// Only the first line is judged, and it needs at least one tab: "1\tA" gives two fields and counts
// as rows, while a single word gives one field, so pasting it in column 0 does nothing.
bool ChannelGridClipboard::ClipboardHoldsRows(const std::string& text) {
    std::vector<std::string> lines;
    SplitString(text, "\r\n", lines);
    if (lines.empty())
        return false;
    std::vector<std::string> fields;
    SplitString(lines.front(), "\t", fields);
    return fields.size() > 1;
}

// A paste that reaches a cell the data do not hold is refused whole before
// anything is stored, naming those cells: part of it alone is a change
// nobody made, and no caution a cell's store brings may say otherwise.
void ChannelGridClipboard::PasteCells() {
    const int column = static_cast<int>(m_pane.Grid()->GetCol());
    const std::string text = PasteTextFromClipboard(&m_pane);
    // The selection is taken once, so the check for blank cells and the stores below work on the
    // same channels.
    const std::vector<int> channels = m_pane.SelectedChannels();
    std::vector<int> blank;
    for (int channel : channels)
        if (!IsChannelCellHeld(*m_pane.Rows(), channel, column))
            blank.push_back(channel);
    if (!blank.empty()) {
        TellChangesNotKept(m_pane.Image(), SettingOfChannels(m_pane.Editing().ColumnWords(column), blank));
        return;
    }
    for (int channel : channels)
        PasteRowCells(channel, column, text);
    NamePastedText(SettingOfChannels(m_pane.Editing().ColumnWords(column), channels));
    if (column == ChannelColumn::kP2)
        m_pane.RefreshFromImage();
}

// Follows the path of a typed edit. The text has to be in the grid first, because OnAfterEdit is
// told only the row and the column.
void ChannelGridClipboard::PutCellText(int channel, int column, const std::string& text) {
    const long row = channel + m_pane.Grid()->GetFixedRows();
    m_pane.Grid()->SetTextMatrix(row, column, text);
    m_pane.Editing().OnAfterEdit(row, column);
}

// A cell that is not editable, or a text the column refuses, is passed over without a message, and
// the paste goes on with the next channel.
void ChannelGridClipboard::PasteRowCells(int channel, int column, const std::string& text) {
    if (!m_pane.IsCellEditable(column, channel))
        return;
    const GridColumnDesc& desc = ColumnDesc(column);
    const bool takesText = desc.editKind == kEditText || desc.editKind == kEditCheck || desc.options;
    // A copy for this channel, because CheckField may rewrite it; the next channel starts again
    // from the pasted text.
    std::string value = text;
    ChannelClipboardText format(m_pane.Grid(), *m_pane.Rows());
    if (takesText && format.CheckField(channel, column, &value))
        PutCellText(channel, column, value);
}

void ChannelGridClipboard::PasteRows() {
    std::vector<std::string> lines;
    SplitString(PasteTextFromClipboard(&m_pane), "\r\n", lines);
    CVSFlexGrid* grid = m_pane.Grid();
    // Lines go into consecutive rows from the current one, however many rows are selected: three
    // lines pasted at grid row 5 fill rows 5, 6 and 7. Lines beyond the last row are dropped, and
    // no rows are added.
    const long first = grid->GetRow();
    std::vector<int> channels;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const long row = first + static_cast<long>(i);
        const int channel = static_cast<int>(row - grid->GetFixedRows());
        // Only rows that exist are collected, so the naming after the loop leaves out lines that
        // had no place to go.
        if (row < grid->GetRows() && channel >= 0)
            channels.push_back(channel);
        // Made anew for each line, so what happens while it is stored is put down to that one
        // channel.
        const NamedDirectEdit named(m_pane.Image(), ChannelsWords({channel}));
        PasteRowText(row, lines[i]);
    }
    NamePastedText(ChannelsWords(channels));
    m_pane.PaintSelection();
    m_pane.RebuildGroupList();
}

void ChannelGridClipboard::PasteRowText(long gridRow, const std::string& line) {
    CVSFlexGrid* grid = m_pane.Grid();
    if (gridRow >= grid->GetRows() || gridRow < grid->GetFixedRows() || !m_pane.Rows())
        return;
    const int channel = static_cast<int>(gridRow - grid->GetFixedRows());
    ChannelClipboardText format(grid, *m_pane.Rows());
    // A line copied from a channel not in use leaves the target out of use too.
    if (format.PasteLine(channel, line) == 1)
        m_pane.Editing().ToggleInUse(channel, ChannelColumn::kChNo);
    // PasteLine writes to the image and not to the grid, so the row is filled again once its
    // in-use state is settled.
    m_pane.FillRow(channel);
}

void ChannelGridClipboard::ShowChangedChannels(bool rebuildGroups) {
    // Showing every row reads rows the command did not touch, which decide
    // nothing of it: blocks the data do not hold there refuse nothing.
    const ShowingData showing;
    m_pane.FillAllRows();
    CVSFlexGrid* grid = m_pane.Grid();
    grid->Invalidate(TRUE);
    // Paints the rows at once, ahead of the group list rebuild.
    grid->UpdateWindow();
    if (rebuildGroups)
        m_pane.RebuildGroupList();
}

void ChannelGridClipboard::OnChCopy() {
    // Copying changes nothing in the image, so unlike the commands below it names no edit.
    const std::vector<int> channels = CommandChannels();
    if (!channels.empty())
        CopyChannelsToClipboard(channels.data(), static_cast<int>(channels.size()), m_pane.Image());
}

void ChannelGridClipboard::OnChPaste() {
    const NamedDirectEdit command(m_pane.Image(), CommandWords(ID_EDIT_CH_PASTE));
    const std::vector<int> channels = CommandChannels();
    if (channels.empty())
        return;
    {
        // One copied channel goes to every target, else each to its own.
        ChannelClipboard& clipboard = ChannelClipboard::Instance();
        // The inner block ends this naming before the rows are shown again, so that it covers the
        // store alone.
        NamedChannelEdit named(m_pane.Editing(), m_pane.Image());
        const int copied = clipboard.Count();
        // With three channels copied and five targets, the first three targets are named; with one
        // copied, all five are. More copied channels than targets leaves the surplus unnamed.
        for (std::size_t i = 0; i < channels.size() && (copied == 1 || static_cast<int>(i) < copied); ++i)
            named.Pastes(channels[i], clipboard.Snapshot(),
                         clipboard.Channel(copied == 1 ? 0 : static_cast<int>(i)));
        PasteChannels(m_pane.Image(), channels.data(), static_cast<int>(channels.size()));
    }
    ShowChangedChannels(false);
}

void ChannelGridClipboard::OnChCut() {
    const NamedDirectEdit command(m_pane.Image(), CommandWords(ID_EDIT_CH_CUT));
    const std::vector<int> channels = CommandChannels();
    if (channels.empty())
        return;
    {
        NamedChannelEdit named(m_pane.Editing(), m_pane.Image());
        // Only the first selected channel is given here, whereas the delete below takes the full
        // list.
        named.WritesFrom(channels.front());
        DeleteChannels(m_pane.Image(), channels.data(), static_cast<int>(channels.size()));
    }
    ShowChangedChannels(true);
}

void ChannelGridClipboard::OnChInsert() {
    const NamedDirectEdit command(m_pane.Image(), CommandWords(ID_EDIT_CH_INSERT));
    const std::vector<int> channels = CommandChannels();
    if (channels.empty())
        return;
    // The slots from the insertion point to the end. With 100 slots and an insertion at channel
    // 97, room is 3; five copied channels then give dropped = 2, and channels 97, 98 and 99 are
    // named.
    const int room = ChannelSlotCount(m_pane.Image()) - channels.front();
    ChannelClipboard& clipboard = ChannelClipboard::Instance();
    // Zero or less means that everything fits, and no message follows.
    const int dropped = clipboard.Count() - room;
    {
        NamedChannelEdit named(m_pane.Editing(), m_pane.Image());
        named.WritesFrom(channels.front());
        for (int i = 0; i < clipboard.Count() && i < room; ++i)
            named.Pastes(channels.front() + i, clipboard.Snapshot(), clipboard.Channel(i));
        InsertClipChannels(m_pane.Image(), channels.front());
    }
    ShowChangedChannels(true);
    // Told last, when the grid already shows the result behind the message.
    if (dropped > 0)
        TellDroppedChannels(dropped);
}

// Channels that would land past the last channel are left out; the user
// hears how many.
void ChannelGridClipboard::TellDroppedChannels(int dropped) {
    MessageBox(m_pane.GetSafeHwnd(), FormatTranslatedString(kChannelsNotInsertedText, dropped), "",
               MB_OK | MB_ICONEXCLAMATION);
}

void ChannelGridClipboard::OnChNew() {
    const NamedDirectEdit command(m_pane.Image(), CommandWords(ID_EDIT_CH_NEW));
    const std::vector<int> channels = CommandChannels();
    if (channels.empty())
        return;
    {
        NamedChannelEdit named(m_pane.Editing(), m_pane.Image());
        named.WritesFrom(channels.front());
        // One new channel goes in at the first selected row, however many rows are selected.
        InsertNewChannel(m_pane.Image(), channels.front());
    }
    ShowChangedChannels(true);
}

void ChannelGridClipboard::OnAssignToCurrentGroup() {
    const std::vector<int> channels = CommandChannels();
    HPainBaseDlg* groups = m_pane.GroupListPane();
    // The group list pane can be absent, in which case the command does nothing.
    if (channels.empty() || !groups)
        return;
    groups->InsertChannelsAtSelection(channels.data(), static_cast<int>(channels.size()));
    groups->RebuildList();
}

void ChannelGridClipboard::OnSetPri1Channel() {
    const NamedDirectEdit command(m_pane.Image(), CommandWords(kSetPri1Command));
    CVSFlexGrid* grid = m_pane.Grid();
    // Acts on the current row alone and does not ask for focus or column 0, unlike the commands
    // that use CommandChannels.
    SetPri1Channel(static_cast<int>(grid->GetRow() - grid->GetFixedRows()));
}

void ChannelGridClipboard::OnCancelPri1Channel() {
    const NamedDirectEdit command(m_pane.Image(), CommandWords(kCancelPri1Command));
    // Read before the selection is overwritten; afterwards the old channel could no longer be
    // found and its row would keep showing the old state.
    const auto previous = static_cast<int>(GetSelectedChannel(m_pane.Image()));
    SetZoneChannelSelection(kConventionalSelection, m_pane.Image(), kNoPri1Channel);
    m_pane.RefreshRowState(previous);
}

// Two rows change their look, the one that loses the choice and the one that gains it, so both are
// refreshed after the store.
void ChannelGridClipboard::SetPri1Channel(int channel) {
    const auto previous = static_cast<int>(GetSelectedChannel(m_pane.Image()));
    SetZoneChannelSelection(kConventionalSelection, m_pane.Image(), static_cast<std::uint32_t>(channel));
    m_pane.RefreshRowState(previous);
    m_pane.RefreshRowState(channel);
}

void ChannelGridClipboard::OnStartDrag() {
    ChannelDragState& drag = SharedChannelDragState();
    // Replacing the whole state also clears the flags, marks and members left by an earlier drag,
    // so only the marks set below count.
    drag = ChannelDragState{};
    drag.source = ChannelDragState::kFromChannelGrid;
    // A row the data do not hold is not carried into a group.
    for (int channel : m_pane.SelectedChannels())
        if (channel >= 0 && channel < static_cast<int>(drag.marks.size()) &&
            m_pane.IsCellEditable(ChannelColumn::kChNo, channel))
            drag.marks[static_cast<std::size_t>(channel)] = 1;
}

// Ends the drag but leaves the marks in place until the next one starts. The reselect flag
// survives only when more than one row is selected, since with a single row there is no multiple
// selection to restore.
void ChannelGridClipboard::OnCompleteDrag() {
    ChannelDragState& drag = SharedChannelDragState();
    drag.source = ChannelDragState::kNoSource;
    if (m_pane.Grid()->GetSelectedRows() <= 1)
        drag.flags &= ~ChannelDragState::kReselect;
}
