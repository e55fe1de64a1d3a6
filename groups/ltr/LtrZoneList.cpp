/*
 * Runs the grid pane shared by the LTR lists: it shows the members of the selected group and
 * stores what the user types, pastes, drops, inserts or deletes. A change of a member first puts
 * text into the List cell, then StoreListCell reads that text back, checks it, writes the image
 * and redraws the row from the image. The kind record supplies the accessors and columns, and
 * virtual hooks let a derived list keep its marks in step. Rows on screen count from the fixed
 * rows, positions and members in the image from 0, and shown numbers from 1. Drags pass through
 * the shared ChannelDragState, which the grids beside use too.
 */
#include "groups/ltr/LtrZoneList.h"

#include "channels/pane/ChannelDragState.h"
#include "groups/ZoneListPaneHost.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/FlexGridDrag.h"
#include "platform/grid/FlexGridListener.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/core/VirtualKeyCodes.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/menus/Accelerators.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/messages/WinMessages.h"
#include "resources/ResourceIds.h"
#include "share/language/LanguageTable.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/grid/GridContextMenu.h"
#include "ui/grid/GridFirstCell.h"
#include "ui/grid/GridPictures.h"
#include "ui/help/ContextHelp.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/WindowTranslation.h"
#include "ui/menus/RuntimeMenus.h"
#include "ui/panes/WindowPlacement.h"
#include "ui/panes/ZoneInformationPane.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

constexpr int kMergeCellsProperty = 62;
constexpr int kMergeRowProperty = 122;
constexpr int kMergeColProperty = 123;
constexpr int kRowHiddenProperty = 171;
constexpr int kEditMaxLengthProperty = 116;
constexpr long kCellPicture = 3;
constexpr long kCellPictureAlignment = 4;
constexpr long kCellBackColor = 6;
constexpr long kCenterCenter = 4;
constexpr long kMergeFixedOnly = 5;
constexpr unsigned long kLockedColor = 0xAAAAAA;
constexpr UINT kAcceleratorTable = 128;
constexpr UINT kInsertCommand = ID_ZONE_LIST_INSERT;
constexpr UINT kDeleteCommand = ID_ZONE_LIST_DELETE;
// Limits both the editor and a pasted text, so the highest number entered that way is 999.
constexpr int kMemberDigits = 3;
// F2 and F4 tell the main frame that the group list stepped the group.
constexpr int kFromGroupList = 1;
constexpr short kBackspace = 8;
constexpr short kTab = 9;
constexpr short kEnter = 13;
constexpr short kEscape = 27;
// Marks an unused slot, or a dragged row without a member, in the drag state.
constexpr std::uint16_t kNoSlot = 0xFFFF;
// Set in the shared drag flags by OnDrop and taken out again by SelectDroppedRows.
constexpr std::uint32_t kListDrop = 0x2;

GridVariant N(long value) {
    return GridVariant(value);
}

// An empty text passes, which lets a blank cell or an empty paste mean "no member". The unsigned
// type matters because isdigit is undefined for negative character values.
bool IsAllDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

} // namespace

// Handlers are only registered here. The grid has no window until OnInitDialog, which is why
// methods that can run earlier test its handle.
LtrZoneList::LtrZoneList(const LtrZoneListKind& kind, RadioDataImage* image)
    : HPainBaseDlg(kind.templateId), m_kind(kind), m_image(image), m_template(kind.templateId) {
    ON_WM_SIZE(&LtrZoneList::OnSize);
    ON_WM_DESTROY(&LtrZoneList::OnDestroy);
    ON_WM_HELPINFO(&LtrZoneList::OnHelpInfo);
    ON_EVENT(kLtrListGridId, kGridEventSelChange, &LtrZoneList::OnSelChange);
    ON_EVENT(kLtrListGridId, kGridEventMouseDown, &LtrZoneList::OnMouseDown);
    ON_EVENT(kLtrListGridId, kGridEventBeforeEdit, &LtrZoneList::OnBeforeEdit);
    ON_EVENT(kLtrListGridId, kGridEventKeyPressEdit, &LtrZoneList::OnKeyPressEdit);
    ON_EVENT(kLtrListGridId, kGridEventKeyDownEdit, &LtrZoneList::OnKeyDownEdit);
    ON_EVENT(kLtrListGridId, kGridEventAfterEdit, &LtrZoneList::OnAfterEdit);
    ON_EVENT(kLtrListGridId, kGridEventStartDrag, &LtrZoneList::OnStartDrag);
    ON_EVENT(kLtrListGridId, kGridEventCompleteDrag, &LtrZoneList::OnCompleteDrag);
    ON_EVENT(kLtrListGridId, kGridEventDragDrop, &LtrZoneList::OnDragDrop);
    ON_WM_CONTEXTMENU(&LtrZoneList::OnContextMenu);
    ON_COMMAND(ID_EDIT_COPY, &LtrZoneList::OnEditCopy);
    ON_COMMAND(ID_EDIT_PASTE, &LtrZoneList::OnEditPaste);
    ON_COMMAND(kInsertCommand, &LtrZoneList::OnInsert);
    ON_COMMAND(kDeleteCommand, &LtrZoneList::OnDelete);
}

LtrZoneList::~LtrZoneList() = default;

int LtrZoneList::Zone() const {
    // Asked afresh at each use, so a write goes to the group selected at that moment. A negative
    // result means no group, and the editing entry points then do nothing.
    return GetSelectedZone();
}

BOOL LtrZoneList::OnInitDialog() {
    HPainBaseDlg::OnInitDialog();
    // The grid must be attached before anything below touches it. The check picture has to be
    // loaded before RebuildList, as the rows draw with it.
    m_grid.SubclassDlgItem(kLtrListGridId, this);
    GridCaptions captions(kLtrListFixedRows);
    // Every fixed row gets the same captions, so the header reads the same whichever of them is
    // hidden.
    for (int column = 0; column < kLtrListColumns; ++column)
        for (auto& row : captions)
            row.emplace_back(Columns()[column].caption);
    TranslateGridHeader(&m_grid, static_cast<int>(m_template), &captions);
    InitDialogControls(this, 0, static_cast<int>(m_template));
    ApplyScreenFontToGrid(&m_grid);
    m_checkMark = GridPictures::Load(GridPictures::kCheckMark);
    SetupGrid();
    RebuildList();
    return TRUE;
}

void LtrZoneList::SetupGrid() {
    m_grid.SetRedraw(false);
    m_grid.SetCols(kLtrListColumns);
    m_grid.SetFixedCols(1);
    m_grid.SetRows(kLtrListFixedRows + PositionCount());
    std::vector<GridColumnWidth> widths;
    for (int column = 0; column < kLtrListColumns; ++column)
        widths.push_back({column, Columns()[column].width});
    // The pair of -1 ends the list, as LoadGridWidths is given no count.
    widths.push_back({-1, -1});
    LoadGridWidths(&m_grid, WidthSection(), widths.data());
    // These lists stand beside a grid: one header row shows.
    m_grid.SetProperty(kRowHiddenProperty, {N(0)}, GridVariant(true));
    for (int column = 0; column < kLtrListColumns; ++column)
        if (Columns()[column].kind == kLtrListCheck)
            m_grid.SetCell(kCellPictureAlignment, N(kLtrListFixedRows), N(column), N(LastRow()), N(column),
                           N(kCenterCenter));
    m_grid.SetProperty(kMergeCellsProperty, N(kMergeFixedOnly));
    m_grid.SetProperty(kMergeRowProperty, {N(0)}, GridVariant(true));
    for (int column = 0; column < kLtrListColumns; ++column)
        m_grid.SetProperty(kMergeColProperty, {N(column)}, GridVariant(true));
    m_grid.SetRedraw(true);
}

void LtrZoneList::RefreshFromImage() {
    RebuildList();
}

void LtrZoneList::RebuildList() {
    // Without a group the rows stay as they were; nothing is read from the image.
    if (!m_grid.GetSafeHwnd() || Zone() < 0)
        return;
    m_grid.SetRedraw(false);
    for (long row = kLtrListFixedRows; row <= LastRow(); ++row)
        BuildRow(row);
    // Read-only columns are coloured in one call each over all data rows; the position column
    // keeps its own look.
    for (int column = 0; column < kLtrListColumns; ++column)
        if (Columns()[column].kind == kLtrListPlain && column != kLtrListPositionColumn)
            m_grid.SetCell(kCellBackColor, N(kLtrListFixedRows), N(column), N(LastRow()), N(column),
                           GridVariant::FromColor(kLockedColor));
    m_grid.SetRedraw(true);
}

void LtrZoneList::BuildRow(long gridRow) {
    const int position = Position(gridRow);
    m_grid.SetTextMatrix(gridRow, kLtrListPositionColumn, FormatString("%d", position + 1));
    const std::uint32_t member = ReadMember(Zone(), position);
    // A stored value at or above the limit shows as a blank row, whether it is the empty mark or a
    // number out of range, and drawing does not alter it. CellText is therefore called with valid
    // members only.
    const bool holds = member < MemberLimit();
    m_grid.SetTextMatrix(gridRow, kLtrListMemberColumn, holds ? FormatString("%u", member + 1) : "");
    for (int column = kLtrListMemberColumn + 1; column < kLtrListColumns; ++column) {
        const std::string text = holds ? CellText(column, position, member) : std::string();
        m_grid.SetTextMatrix(gridRow, column, text);
        // A blank row passes the clear label so that a picture left from an earlier member is
        // removed.
        if (Columns()[column].kind == kLtrListCheck)
            SetCheckPicture(gridRow, column, holds ? text : ClearLabel(column));
    }
}

std::string LtrZoneList::ClearLabel(int column) const {
    // The first row of a check table counts as the unmarked state. Call this for check columns
    // only, as other columns may have no option function.
    return Columns()[column].options().front().label;
}

void LtrZoneList::SetCheckPicture(long gridRow, int column, const std::string& text) {
    const bool checked = !text.empty() && text != ClearLabel(column);
    // An empty variant takes the picture out of the cell.
    m_grid.SetCell(kCellPicture, N(gridRow), N(column), N(gridRow), N(column),
                   checked ? GridVariant(m_checkMark) : GridVariant());
}

int LtrZoneList::GetRowChannel(int row) {
    const std::string text = m_grid.GetTextMatrix(row, kLtrListMemberColumn);
    // Turns the shown number into a member: "12" gives 11. Blank gives -1, and so does "0", which
    // is then handled like a blank cell.
    return text.empty() ? -1 : std::atoi(text.c_str()) - 1;
}

int LtrZoneList::GetCurrentChannel() {
    return GetRowChannel(static_cast<int>(m_grid.GetRow()));
}

// ---- storing members ------------------------------------------------------------

void LtrZoneList::SetListText(long gridRow, const std::string& text) {
    // The cell text is the input of StoreListCell, so the text must be set first.
    m_grid.SetTextMatrix(gridRow, kLtrListMemberColumn, text);
    StoreListCell(static_cast<int>(gridRow), kLtrListMemberColumn);
}

void LtrZoneList::MoveListText(long gridRow, const std::string& text) {
    // The flag makes ApplyListEdit skip RefusesMember. Without it, shifting a member that the list
    // would no longer accept would be refused halfway and leave the old row in place.
    m_moving = true;
    SetListText(gridRow, text);
    m_moving = false;
}

void LtrZoneList::StoreListCell(int row, int column) {
    if (column != kLtrListMemberColumn || row < kLtrListFixedRows || row > LastRow() || Zone() < 0)
        return;
    // Enter in the open editor steps to the next row, but not after text with other characters
    // than digits and not past the last row.
    if (ApplyListEdit(row) && m_grid.GetEditWindow() != nullptr && m_lastKey == kEnter && row < LastRow()) {
        m_grid.SetRow(row + 1);
        m_grid.ShowCell(row + 1, m_grid.GetCol());
    }
    // Runs after refused edits and single steps of a shift as well, so an override has to judge by
    // the rows as they stand.
    AfterListEdit(row);
}

bool LtrZoneList::ApplyListEdit(long gridRow) {
    if (!IsAllDigits(m_grid.GetTextMatrix(gridRow, kLtrListMemberColumn))) {
        // Redrawing from the image throws the unusable text away and brings the stored member
        // back.
        BuildRow(gridRow);
        return false;
    }
    const int number = GetRowChannel(static_cast<int>(gridRow));
    const std::uint32_t member = number < 0 ? EmptyMember() : static_cast<std::uint32_t>(number);
    // The limit is tested first, so RefusesMember is asked about valid members only. A refusal
    // still returns true, which lets Enter move on.
    if (member < MemberLimit() && !m_moving && RefusesMember(member)) {
        BuildRow(gridRow);
        return true;
    }
    StoreMember(gridRow, member);
    return true;
}

// A number that names no member empties the position, unless the editor is
// open: then what was typed is refused and the member stays.
void LtrZoneList::StoreMember(long gridRow, std::uint32_t member) {
    if (member < MemberLimit())
        WriteMember(Zone(), Position(gridRow), member);
    else if (m_grid.GetEditWindow() == nullptr)
        WriteMember(Zone(), Position(gridRow), EmptyMember());
    // The hook comes before the redraw, so the row shows whatever the hook changed in the image.
    // It also runs when the number was refused and nothing was written.
    AfterMemberStored();
    BuildRow(gridRow);
}

bool LtrZoneList::IsSelectedRowEmpty() {
    const std::vector<long> rows = SelectedRows();
    // The selection may come in any order, so the topmost row is looked up; with no usable row the
    // first data row stands in.
    const long first = rows.empty() ? kLtrListFixedRows : *std::min_element(rows.begin(), rows.end());
    return m_grid.GetTextMatrix(first, kLtrListMemberColumn).empty();
}

void LtrZoneList::SetSelectedRowChannel(int channel) {
    const std::vector<long> rows = SelectedRows();
    const long first = rows.empty() ? kLtrListFixedRows : *std::min_element(rows.begin(), rows.end());
    SetListText(first, FormatString("%d", channel + 1));
}

void LtrZoneList::InsertChannelsAtSelection(const int* channels, int count) {
    if (Zone() < 0 || channels == nullptr || count <= 0 || !m_grid.GetSafeHwnd())
        return;
    const std::vector<long> rows = SelectedRows();
    const long first = rows.empty() ? kLtrListFixedRows : *std::min_element(rows.begin(), rows.end());
    // Channels that do not fit below the first row are left out: at position 30 of a 32-position
    // list two rows remain, so of five channels two are inserted.
    const long inserted = std::min<long>(count, LastRow() - first + 1);
    // Works from the bottom up so that each text is read before its row is overwritten. Inserting
    // three at position 4 moves 28 to 31 first and 4 to 7 last.
    for (long row = LastRow(); row >= first + inserted; --row)
        MoveListText(row, m_grid.GetTextMatrix(row - inserted, kLtrListMemberColumn));
    for (long i = 0; i < inserted; ++i)
        SetListText(first + i, FormatString("%d", channels[i] + 1));
    // Runs once all rows are in place, since a check in the middle of the shift would see members
    // twice.
    AfterInsertChannels();
    // The selection moves behind the inserted rows, so a further insert continues there; past the
    // end it returns to the first row.
    const long next = first + inserted > LastRow() ? kLtrListFixedRows : first + inserted;
    for (long row = kLtrListFixedRows; row <= LastRow(); ++row)
        m_grid.SetIsSelected(row, row == next ? TRUE : FALSE);
}

void LtrZoneList::OnChannelChanged(int) {
    // A member may stand at several positions, so the whole list is redrawn instead of looking for
    // one row.
    RebuildList();
}

void LtrZoneList::GoToFirstCell() {
    GoToFirstDataCell(&m_grid);
}

std::vector<long> LtrZoneList::SelectedRows() {
    std::vector<long> rows;
    for (long i = 0; i < m_grid.GetSelectedRows(); ++i)
        if (const long row = m_grid.GetSelectedRow(i); row >= kLtrListFixedRows && row <= LastRow())
            rows.push_back(row);
    // With nothing selected the current row counts as the selection. The result can still be empty
    // when the current row is a header.
    if (rows.empty() && m_grid.GetRow() >= kLtrListFixedRows)
        rows.push_back(m_grid.GetRow());
    return rows;
}

void LtrZoneList::ToggleSelected(int column) {
    for (long row : SelectedRows())
        if (HoldsMember(row))
            ToggleCheck(row, column);
}

// ---- rows commands -------------------------------------------------------------

void LtrZoneList::OnInsert() {
    if (Zone() < 0)
        return;
    // The editor must be closed first: while it is open StoreMember refuses a blank, and the row
    // could not be emptied.
    if (FlexGrid* control = m_grid.GetControl())
        control->EndEdit(false);
    for (long row : SelectedRows()) {
        BeforeInsertAt(row);
        // Goes from the bottom up so that no text is overwritten before it is copied; the last
        // row's member drops out.
        for (long below = LastRow() - 1; below >= row; --below)
            MoveListText(below + 1, m_grid.GetTextMatrix(below, kLtrListMemberColumn));
        SetListText(row, "");
    }
}

void LtrZoneList::OnDelete() {
    if (Zone() < 0)
        return;
    if (FlexGrid* control = m_grid.GetControl())
        control->EndEdit(false);
    std::vector<long> rows = SelectedRows();
    // The lowest row goes first, so the rows still to be deleted keep their numbers. Taking 5
    // before 8 would already have moved the member of 8 to 7.
    std::sort(rows.rbegin(), rows.rend());
    for (long row : rows) {
        BeforeDeleteAt(row);
        for (long r = row; r < LastRow(); ++r) {
            MoveListText(r, m_grid.GetTextMatrix(r + 1, kLtrListMemberColumn));
            // Told after each single step, when the row above already holds the copy, so a mark
            // can follow its member upwards.
            MemberMovedUp(r + 1);
        }
        // The last row's text was copied up, so its own copy is cleared. When the last row itself
        // is deleted the loop does nothing and this line does the work.
        SetListText(LastRow(), "");
    }
}

bool LtrZoneList::GridHasFocus() const {
    CWnd* focus = CWnd::GetFocus();
    // The handles must be equal, so focus in a child window of the grid, such as an open editor,
    // does not count.
    return focus && focus->GetSafeHwnd() == m_grid.GetSafeHwnd();
}

void LtrZoneList::OnEditCopy() {
    if (GridHasFocus())
        CopyTextToClipboard(this, m_grid.GetTextMatrix(m_grid.GetRow(), m_grid.GetCol()));
}

void LtrZoneList::OnEditPaste() {
    if (GridHasFocus())
        PasteToSelectedRows(PasteTextFromClipboard(this));
}

// The List column takes digits; a check column takes one of its labels and
// becomes that state on the rows that hold a member.
void LtrZoneList::PasteToSelectedRows(const std::string& text) {
    const int column = static_cast<int>(m_grid.GetCol());
    const LtrZoneListColumn& desc = Columns()[column];
    for (long row : SelectedRows()) {
        if (desc.kind == kLtrListText) {
            // An empty text passes both tests and so empties the selected rows.
            if (text.size() <= static_cast<std::size_t>(kMemberDigits) && IsAllDigits(text))
                SetListText(row, text);
        } else if (desc.kind == kLtrListCheck && HoldsMember(row)) {
            // Both labels are looked up so that a toggle happens only when the state differs. A
            // text that is no label of this column gives a negative row and is ignored.
            const int wanted = FindOptionRowByLabel(desc.options().data(), text);
            const int shown = FindOptionRowByLabel(desc.options().data(), m_grid.GetTextMatrix(row, column));
            if (wanted >= 0 && wanted != shown)
                ToggleCheck(row, column);
        }
    }
}

// ---- dragging -------------------------------------------------------------------

void LtrZoneList::OnStartDrag(const FlexGridDragData* data, long*) {
    ChannelDragState& drag = SharedChannelDragState();
    // Everything from an earlier drag is cleared first, since the state is shared between the
    // grids.
    drag = ChannelDragState{};
    drag.source = ChannelDragState::kFromGroupList;
    drag.members.fill(kNoSlot);
    if (data == nullptr)
        return;
    std::vector<int> rows = data->rows;
    // Sorted so that the members are dropped in list order, whatever order the rows were selected
    // in.
    std::sort(rows.begin(), rows.end());
    std::size_t slot = 0;
    for (int row : rows) {
        if (row < kLtrListFixedRows || row > LastRow() || slot >= drag.members.size())
            continue;
        const int member = GetRowChannel(row);
        // Numbers are kept from 1, as shown. A blank row uses a slot too, but OnDrop skips it, so
        // the dropped members close up.
        drag.members[slot++] = member >= 0 ? static_cast<std::uint16_t>(member + 1) : kNoSlot;
    }
}

void LtrZoneList::OnCompleteDrag(long*) {
    // Only the source is reset; the flags stay because SelectDroppedRows may still have to read
    // them.
    SharedChannelDragState().source = ChannelDragState::kNoSource;
}

void LtrZoneList::OnDragDrop(const FlexGridDragData* data, long* effect, short, short, float, float) {
    *effect = OnDrop(data, m_grid.GetMouseRow());
}

// Own rows move: their positions empty, the numbers written from the drop
// row down. Channels from the channel grid beside are copied the same way.
long LtrZoneList::OnDrop(const FlexGridDragData* data, long dropRow) {
    ChannelDragState& drag = SharedChannelDragState();
    if (Zone() < 0 || dropRow < kLtrListFixedRows || dropRow > LastRow())
        return FlexGridDrag::kEffectNone;
    std::vector<std::string> lists;
    // The source value alone says just that some group list started the drag, so the grid control
    // is compared as well.
    const bool own =
        drag.source == ChannelDragState::kFromGroupList && data && data->source == m_grid.GetControl();
    if (own) {
        // The numbers come from the drag state, not the cells, so emptying the source rows below
        // does not lose them, even where source and target overlap.
        for (std::uint16_t number : drag.members)
            if (number != kNoSlot)
                lists.push_back(FormatString("%d", number));
        for (int source : data->rows)
            if (source >= kLtrListFixedRows && source <= LastRow())
                SetListText(source, "");
    } else if (drag.source == ChannelDragState::kFromChannelGrid && TakesChannelGridDrop()) {
        // The index in the marks is the channel counted from 0, so one is added for the List text.
        for (std::size_t channel = 0; channel < drag.marks.size(); ++channel)
            if (drag.marks[channel] == 1)
                lists.push_back(FormatString("%d", static_cast<int>(channel) + 1));
        drag.flags = ChannelDragState::kReselect | kListDrop;
    } else {
        return FlexGridDrag::kEffectNone;
    }
    long written = 0;
    // Dropped numbers replace what the target rows hold; nothing is shifted down, and writing
    // stops at the last row.
    for (const std::string& list : lists) {
        if (dropRow + written > LastRow())
            break;
        // Own members move without the RefusesMember test, while channels from the other grid have
        // to pass it.
        if (own)
            MoveListText(dropRow + written, list);
        else
            SetListText(dropRow + written, list);
        ++written;
    }
    if (own)
        drag.flags = kListDrop;
    // Remembered for SelectDroppedRows, which selects these rows at the next selection change.
    m_dropRow = dropRow;
    m_dropCount = written;
    return own ? FlexGridDrag::kEffectMove : FlexGridDrag::kEffectCopy;
}

void LtrZoneList::SelectDroppedRows() {
    ChannelDragState& drag = SharedChannelDragState();
    // The flag is shared but the drop row belongs to this pane, so a list that did not take the
    // drop leaves the flag for the one that did.
    if (!(drag.flags & kListDrop) || m_dropRow < 0)
        return;
    // Cleared before the rows are selected, so a selection event raised by the loop does not start
    // the work again.
    drag.flags &= ~kListDrop;
    for (long row = kLtrListFixedRows; row <= LastRow(); ++row)
        m_grid.SetIsSelected(row, row >= m_dropRow && row < m_dropRow + m_dropCount ? TRUE : FALSE);
    m_dropRow = -1;
}

// ---- keys, mouse and the editor -----------------------------------------------------

BOOL LtrZoneList::PreTranslateMessage(MSG* msg) {
    // Loaded at the first message and tried again as long as loading fails.
    if (!m_accelerators)
        m_accelerators = LoadAccelerators(kAcceleratorTable);
    if (m_accelerators && TranslateAccelerator(GetSafeHwnd(), m_accelerators, msg))
        return TRUE;
    // The accelerators come before the grid keys, and the grid keys before the group step, so a
    // key is used up by the first of them that takes it.
    if (m_grid.GetSafeHwnd() && GridHasFocus() && PreTranslateGridMessage(msg))
        return TRUE;
    // Both keys are swallowed even when there is no zone pane to step.
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_F2 || msg->wParam == VK_F4)) {
        if (ZoneInformationPane* zones = GetZoneInformationPane())
            msg->wParam == VK_F2 ? zones->SelectNextZone(kFromGroupList)
                                 : zones->SelectPreviousZone(kFromGroupList);
        return TRUE;
    }
    return HPainBaseDlg::PreTranslateMessage(msg);
}

bool LtrZoneList::PreTranslateGridMessage(MSG* msg) {
    const int column = static_cast<int>(m_grid.GetCol());
    switch (msg->message) {
    case WM_KEYDOWN:
        // On a column without an action the result is false, and the key goes on to the normal
        // handling.
        if (msg->wParam == VK_RETURN || msg->wParam == VK_SPACE)
            return RunColumnAction(column);
        // Delete removes the selected rows whatever column is current, and the rows below move up.
        if (msg->wParam == VK_DELETE) {
            OnDelete();
            return true;
        }
        return false;
    case WM_LBUTTONDBLCLK:
        // The mouse row is tested so that a double click on the header does not act on the current
        // cell.
        return m_grid.GetMouseRow() >= kLtrListFixedRows && RunColumnAction(column);
    case WM_LBUTTONDOWN: {
        const long row = m_grid.GetMouseRow();
        // A drag starts only from a List cell already selected; pressing on another row just
        // selects it. The message goes on to the grid either way.
        if (row >= kLtrListFixedRows && m_grid.GetMouseCol() == kLtrListMemberColumn &&
            m_grid.GetIsSelected(row))
            m_grid.OLEDrag();
        return false;
    }
    default:
        return false;
    }
}

bool LtrZoneList::RunColumnAction(int column) {
    if (m_grid.GetRow() < kLtrListFixedRows || column < 0 || column >= kLtrListColumns)
        return false;
    switch (Columns()[column].kind) {
    case kLtrListText:
        m_grid.EditCell();
        return true;
    case kLtrListCheck:
        ToggleSelected(column);
        return true;
    default:
        return false;
    }
}

void LtrZoneList::OnBeforeEdit(long row, long column, BOOL* cancel) {
    // Forgets the key of the last edit, or an old Enter could make StoreListCell step down after
    // this one.
    m_lastKey = 0;
    if (row < kLtrListFixedRows || column != kLtrListMemberColumn) {
        *cancel = TRUE;
        return;
    }
    m_grid.SetProperty(kEditMaxLengthProperty, GridVariant(static_cast<long>(kMemberDigits)));
    // The whole number is selected, so the first digit typed replaces it.
    m_grid.SetEditSelStart(0);
    m_grid.SetEditSelLength(kMemberDigits);
}

void LtrZoneList::OnKeyPressEdit(long, long, short* key) {
    // A key set to 0 is dropped by the editor. Tab has its own branch, but the outcome is the same
    // as for letters: digits, Backspace, Enter and Escape remain.
    if (*key == kTab)
        *key = 0;
    else if (*key != kBackspace && *key != kEnter && *key != kEscape && !(*key >= '0' && *key <= '9'))
        *key = 0;
}

void LtrZoneList::OnKeyDownEdit(long, long, short* key, short) {
    // StoreListCell reads this after the edit to tell whether Enter ended it.
    m_lastKey = *key;
}

void LtrZoneList::OnAfterEdit(long row, long column) {
    StoreListCell(static_cast<int>(row), static_cast<int>(column));
}

void LtrZoneList::OnContextMenu(CWnd* window, CPoint point) {
    if (!window || (window->GetSafeHwnd() != m_grid.GetSafeHwnd() && !m_grid.IsChild(window)))
        return;
    // Copy and Paste act only when the grid has the focus, so it is given the focus before the
    // menu opens.
    m_grid.SetFocus();
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    BuildMenuByKind(kMenuGroupList, &menu, MenuConditions{});
    ShowGridContextMenu(&menu, this, point.x, point.y, &m_grid);
}

// ---- the pane ------------------------------------------------------------------

void LtrZoneList::OnSelChange() {
    // Comes first because a drop may have left rows to select, and the help then follows the final
    // cell.
    SelectDroppedRows();
    ShowColumnHelp();
}

void LtrZoneList::OnMouseDown(short, short, float, float, BOOL*) {
    ShowColumnHelp();
}

void LtrZoneList::ShowColumnHelp() {
    if (ZoneListPaneHost* host = GetZoneListPaneHost())
        host->ShowItemHelp(
            MakeRid(static_cast<int>(m_grid.GetCol()), static_cast<int>(m_template), kLtrListGridId));
}

BOOL LtrZoneList::OnHelpInfo(HELPINFO*) {
    const int screen = static_cast<int>(m_template);
    // Starts with the topic of the whole screen, which also serves as the fallback if the current
    // column has none.
    int key = MakeRid(0, screen, 0);
    CWnd* focus = CWnd::GetFocus();
    if (focus && (focus->GetSafeHwnd() == m_grid.GetSafeHwnd() || m_grid.IsChild(focus)))
        key = MakeRid(static_cast<int>(m_grid.GetCol()), screen, kLtrListGridId);
    ShowHelpTopicOr(key, MakeRid(0, screen, 0), this);
    return TRUE;
}

void LtrZoneList::OnSize(UINT, int cx, int cy) {
    // A size message can arrive before the grid is attached.
    if (m_grid.GetSafeHwnd())
        m_grid.MoveWindow(0, 0, cx, cy - 1);
}

void LtrZoneList::SaveGridState() {
    // Uses the same section as the load in SetupGrid, so the widths return when the pane is next
    // opened.
    if (m_grid.GetSafeHwnd())
        SaveGridWidths(&m_grid, WidthSection());
}

void LtrZoneList::OnDestroy() {
    // Windows sends this message to the parent before its child windows are destroyed, so the grid
    // can still report its widths.
    SaveGridState();
}
