/*
 * Shows the current group's channel list in a grid and passes grid events on to the helpers that
 * edit the radio image. SetupGrid settles columns, widths, headings and the row count, then
 * RebuildList fills the rows, with HoldingOf telling for each row what the data hold. Cell edits
 * go through StoreListCell to m_editing, while m_clipboard handles copy, paste and dragging and
 * m_members inserts channels. Layout and the saved cell come from the host, which an off-screen
 * pane does not have. Column widths must be saved before SetupGrid runs again, because it reloads
 * them.
 */
#include "groups/CZoneList.h"

#include "channels/options/ChannelRadioOptionTables.h"
#include "channels/rows/ChannelFrequencyChecks.h"
#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneMemberPositions.h"
#include "data/groups/ZoneQueries.h"
#include "data/image/RadioDataImage.h"
#include "data/image/ShowingData.h"
#include "data/radio/RadioVariantRules.h"
#include "data/types/DataTypeRegistry.h"
#include "data/types/HeldReads.h"
#include "groups/MainPaneOptionTables.h"
#include "groups/ZoneListCellFlags.h"
#include "groups/ZoneListColumns.h"
#include "groups/ZoneListPaneHost.h"
#include "platform/sys/core/SystemColors.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/graphics/Colors.h"
#include "platform/win/windows/SystemMetrics.h"
#include "resources/ResourceIds.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/grid/GridFirstCell.h"
#include "ui/grid/GridPictures.h"
#include "ui/help/ContextHelp.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/WindowTranslation.h"
#include "ui/panes/ViewSettings.h"
#include "ui/panes/WindowPlacement.h"
#include "ui/panes/ZoneInformationPane.h"
#include "ui/print/PrintHost.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Grid properties and cell settings by dispatch id.
constexpr int kFontSizeProperty = 2;
constexpr int kMergeCellsProperty = 62;
constexpr int kMergeRowProperty = 122;
constexpr int kMergeColProperty = 123;
constexpr int kRowHiddenProperty = 171;
constexpr long kCellPicture = 3;
constexpr long kCellPictureAlignment = 4;
constexpr long kCellBackColor = 6;
constexpr long kCellForeColor = 7;
constexpr long kCenterCenter = 4;
constexpr long kMergeFixedOnly = 5;

constexpr UINT kInsertCommand = ID_ZONE_LIST_INSERT;
constexpr UINT kDeleteCommand = ID_ZONE_LIST_DELETE;
// Used where MakeRid takes a control id, to key the translated labels of the width table; the next
// one does the same for the headings.
constexpr int kWidthLabelsRid = 3301;
constexpr int kHeaderLabelsRid = 3302;
constexpr unsigned long kEditableColor = 0xFFFFFF;
constexpr unsigned long kLockedColor = 0xAAAAAA;
// Grid widths are in twips, 1440 to the inch. At 96 pixels to the inch that makes 1440 / 96 = 15,
// so 1500 twips are 100 pixels.
constexpr int kTwipsPerPixel = 15;
constexpr int kWidthMargin = 8;
// SetupGrid hides a column for this restriction code and for the next one alike.
constexpr int kHiddenByRestriction = 3;
constexpr int kHiddenAlways = 4;
// The columns beside the channel grid leave out W/N and the frequencies.
constexpr int kMainGridOnlyColumns[] = {kZoneListWidthColumn, kZoneListRxColumn, kZoneListTxColumn};

GridVariant N(long value) {
    return GridVariant(value);
}

const GridColumnDesc& ColumnDesc(int column) {
    return ZoneListColumnTable()[static_cast<std::size_t>(column)];
}

// The first option of a check column is its unchecked text, against which SetCheckPicture
// compares. A column without options gives an empty string.
std::string FirstLabel(int column) {
    const OptionItem* table = ColumnDesc(column).options;
    return table ? table[0].label : std::string();
}

} // namespace

CZoneList::CZoneList(RadioDataImage* image)
    : HPainBaseDlg(kZoneListTemplate), ClassHtmlCache<CZoneList>(kZoneListTemplate, nullptr), m_image(image),
      m_rememberedChannel(GetSelectedChannel(image)) {
    ON_WM_SIZE(&CZoneList::OnSize);
    ON_WM_SHOWWINDOW(&CZoneList::OnShowWindow);
    ON_WM_GETMINMAXINFO(&CZoneList::OnGetMinMaxInfo);
    ON_WM_DESTROY(&CZoneList::OnDestroy);
    ON_WM_HELPINFO(&CZoneList::OnHelpInfo);
    ON_EVENT(kZoneListGridId, kGridEventSelChange, &CZoneList::OnSelChange);
    ON_EVENT(kZoneListGridId, kGridEventRowColChange, &CZoneList::ShowCurrentMember);
    // A click on the cell that is already current changes neither row nor column, so it needs its
    // own handler to show the member again.
    ON_EVENT(kZoneListGridId, kGridEventClick, &CZoneList::ShowCurrentMember);
    ON_EVENT(kZoneListGridId, kGridEventAfterSelChange, &CZoneList::OnAfterSelChange);
    ON_EVENT(kZoneListGridId, kGridEventMouseDown, &CZoneList::OnMouseDown);
    ON_EVENT(kZoneListGridId, kGridEventBeforeEdit, &CZoneList::OnBeforeEdit);
    ON_EVENT(kZoneListGridId, kGridEventKeyPressEdit, &CZoneList::OnKeyPressEdit);
    ON_EVENT(kZoneListGridId, kGridEventKeyDownEdit, &CZoneList::OnKeyDownEdit);
    ON_EVENT(kZoneListGridId, kGridEventAfterEdit, &CZoneList::OnAfterEdit);
    ON_EVENT(kZoneListGridId, kGridEventStartDrag, &CZoneList::OnStartDrag);
    ON_EVENT(kZoneListGridId, kGridEventCompleteDrag, &CZoneList::OnCompleteDrag);
    ON_EVENT(kZoneListGridId, kGridEventDragDrop, &CZoneList::OnDragDrop);
    ON_WM_CONTEXTMENU(&CZoneList::OnContextMenu);
    ON_COMMAND(ID_EDIT_COPY, &CZoneList::OnEditCopy);
    ON_COMMAND(ID_EDIT_PASTE, &CZoneList::OnEditPaste);
    ON_COMMAND(kInsertCommand, &CZoneList::OnInsert);
    ON_COMMAND(kDeleteCommand, &CZoneList::OnDelete);
}

CZoneList::~CZoneList() = default;

ZoneListPaneHost* CZoneList::Host() const {
    // Without a host, Layout() gives 0 and the saved cell is neither restored nor overwritten, so
    // an off-screen copy leaves the main window's state alone.
    return m_offScreen ? nullptr : GetZoneListPaneHost();
}

int CZoneList::Zone() const {
    // Asked for on each call and not kept, so the list follows the group chosen elsewhere. A
    // negative value means that no group is chosen.
    return GetSelectedZone();
}

int CZoneList::ChannelCount() const {
    return ChannelSlotCount(m_image);
}

int CZoneList::PositionCount() const {
    if (ListsChannels())
        return ChannelCount();
    // The smaller count wins: 250 positions on an image with 100 channel slots give 100 rows.
    return std::min(GetZoneChannelCount(Zone(), m_image), ChannelCount());
}

bool CZoneList::ListsChannels() const {
    const int zone = Zone();
    // In layout 1, a chosen group whose record the data do not hold has no members to read, so the
    // rows list the radio's channels instead. With no group chosen this is false.
    return Layout() == 1 && zone >= 0 && !HoldsZoneRecord(m_image, zone);
}

int CZoneList::Layout() const {
    ZoneListPaneHost* host = Host();
    return host ? host->MainPaneMode() : 0;
}

void CZoneList::RememberSelectedChannel() {
    m_rememberedChannel = GetSelectedChannel(m_image);
}

BOOL CZoneList::OnInitDialog() {
    HPainBaseDlg::OnInitDialog();
    // Must be settled before the first call that needs the host, since SetupGrid already asks for
    // the layout and the saved cell.
    m_offScreen = g_PrintHostWnd && GetParent() == g_PrintHostWnd;
    m_grid.SubclassDlgItem(kZoneListGridId, this);
    m_grid.SetProperty(kFontSizeProperty, GridVariant(8.25f * GetFontSizeRate()));
    TranslateHeader();
    InitDialogControls(this, 0, kZoneListTemplate);
    ApplyScreenFontToGrid(&m_grid);
    // Both pictures are loaded before SetupGrid and RebuildList, which put them into cells.
    m_checkMark = GridPictures::Load(GridPictures::kCheckMark);
    m_button = GridPictures::Load(GridPictures::kUncheckedBox);
    SetupGrid();
    RebuildList();
    // Counts only visible columns, so it has to wait until SetupGrid has hidden those that the
    // layout and the radio variant leave out.
    FitWidthToColumns();
    OnSelChange();
    if (ZoneListPaneHost* host = Host())
        host->ClearHelpPane();
    return TRUE;
}

void CZoneList::TranslateHeader() {
    GridCaptions captions;
    for (int row = 0; row < kZoneListFixedRows; ++row) {
        // The captions are copied, so the translation works on the copy and the source table keeps
        // its wording.
        const auto& source = ZoneListHeaderCaptions(row);
        captions.emplace_back(source.begin(), source.end());
    }
    TranslateGridHeader(&m_grid, kZoneListTemplate, &captions);
}

void CZoneList::LoadColumnWidths() {
    std::vector<GridColumnWidth> widths;
    for (int column = 0; column < kZoneListColumns; ++column)
        widths.push_back({ColumnDesc(column).widthGroup, ColumnDesc(column).defaultWidth});
    // The widths are passed as a pointer without a length, so this pair marks their end.
    widths.push_back({-1, -1});
    LoadGridWidths(&m_grid, kZoneListSection, widths.data());
}

void CZoneList::SetupGrid() {
    m_grid.SetRedraw(false);
    // The columns have to exist before LoadColumnWidths can give them their widths.
    m_grid.SetCols(kZoneListColumns);
    m_grid.SetFixedCols(kZoneListFixedCols);
    m_grid.SetRows(kZoneListFixedRows + PositionCount());
    LoadColumnWidths();
    OptionItem* widths = ChannelWidthCodeOptions().data();
    OptionItem* headers = ZoneListHeaderOptions().data();
    // Each table's base texts are saved while its labels are untranslated, then the labels are
    // translated.
    SaveOptionBaseTexts(widths);
    TranslateOptionTable(MakeRid(0, kZoneListTemplate, kWidthLabelsRid), widths);
    SaveOptionBaseTexts(headers);
    TranslateOptionTable(MakeRid(0, kZoneListTemplate, kHeaderLabelsRid), headers);
    // Each of the two columns gets the same text in all heading rows, which lets MergeHeaders join
    // them into one tall cell.
    if (Layout() == 1)
        for (long row = 0; row < kZoneListFixedRows; ++row) {
            m_grid.SetTextMatrix(row, kZoneListPositionColumn, GetOptionLabel(headers, 0));
            m_grid.SetTextMatrix(row, kZoneListChannelColumn, GetOptionLabel(headers, 1));
        }
    // Makes all columns visible before choosing, so the hiding by restriction further down has to
    // come after it.
    ShowLayoutColumns();
    // With no positions there is no data row, and the cell ranges used below would end before they
    // start.
    if (PositionCount() > 0) {
        // Rows past the shown positions are hidden, not removed, so they still carry their
        // members. A list of channels shows all its rows.
        if (!ListsChannels())
            for (long row = kZoneListFixedRows + kZoneListShownPositions; row < m_grid.GetRows(); ++row)
                m_grid.SetProperty(kRowHiddenProperty, {N(row)}, GridVariant(true));
        PlacePictures();
        MergeHeaders();
        for (int column = 0; column < kZoneListColumns; ++column) {
            const int code = GetColumnRestriction(column);
            if (code == kHiddenByRestriction || code == kHiddenAlways)
                m_grid.SetColHidden(column, true);
        }
    }
    m_grid.SetRedraw(true);
    // Comes last, when the row and column counts are known and the saved cell can be checked
    // against them.
    RestoreSavedCell();
}

void CZoneList::ShowLayoutColumns() {
    const bool mainGrid = Layout() == 1;
    // Without this, a change of layout would leave the columns hidden by the former one out of
    // sight.
    for (int column = 0; column < kZoneListColumns; ++column)
        m_grid.SetColHidden(column, false);
    for (int column : kMainGridOnlyColumns)
        m_grid.SetColHidden(column, !mainGrid);
    // The info column and the top heading row take turns: layout 1 shows the heading row and hides
    // the column, the other layouts do the reverse.
    m_grid.SetColHidden(kZoneListInfoColumn, mainGrid);
    m_grid.SetProperty(kRowHiddenProperty, {N(0)}, GridVariant(!mainGrid));
}

void CZoneList::PlacePictures() {
    const long first = kZoneListFixedRows;
    // Needs at least one data row; SetupGrid calls this only when there are positions.
    const long last = m_grid.GetRows() - 1;
    m_grid.SetCell(kCellPictureAlignment, N(first), N(kZoneListInfoColumn), N(last), N(kZoneListInfoColumn),
                   N(kCenterCenter));
    m_grid.SetCell(kCellPicture, N(first), N(kZoneListInfoColumn), N(last), N(kZoneListInfoColumn),
                   GridVariant(m_button));
    // Only the alignment is set for the block from Scan to Pri2. The check marks themselves differ
    // by row and come from SetCheckPicture.
    m_grid.SetCell(kCellPictureAlignment, N(first), N(kZoneListScanColumn), N(last), N(kZoneListPri2Column),
                   N(kCenterCenter));
}

void CZoneList::MergeHeaders() {
    // Merging is limited to the fixed cells, so neighbouring members with equal text stay
    // separate.
    m_grid.SetProperty(kMergeCellsProperty, N(kMergeFixedOnly));
    m_grid.SetProperty(kMergeRowProperty, {N(0)}, GridVariant(true));
    for (int column = 0; column < kZoneListColumns; ++column)
        m_grid.SetProperty(kMergeColProperty, {N(column)}, GridVariant(true));
}

void CZoneList::RestoreSavedCell() {
    ZoneListPaneHost* host = Host();
    if (!host)
        return;
    const std::array<int, 4>& saved = host->SavedZoneListCell();
    // The saved values stand in the order row, column, top row, left column, the same order in
    // which SaveGridState writes them.
    const long row = saved[0], column = saved[1], top = saved[2], left = saved[3];
    if (row == -1 || column == -1 || top == -1 || left == -1)
        return;
    // The cell may have been saved for a group with more rows. It is then dropped and not moved to
    // the nearest row.
    if (row < m_grid.GetFixedRows() || row >= m_grid.GetRows() || column < m_grid.GetFixedCols() ||
        column >= m_grid.GetCols())
        return;
    m_grid.SetRow(row);
    m_grid.SetCol(column);
    m_grid.SetTopRow(top);
    m_grid.SetLeftCol(left);
}

void CZoneList::RebuildList() {
    if (!m_grid.GetSafeHwnd())
        return;
    // The list shows the data: whatever an edit it follows read, what it
    // reads to show them is no edit's.
    const ShowingData showing;
    m_grid.SetRedraw(false);
    // With no group chosen the rows stay as they were.
    if (Zone() >= 0) {
        // The number of positions can differ between groups, so the row count is set again before
        // the rows are filled.
        m_grid.SetRows(kZoneListFixedRows + PositionCount());
        const long last = m_grid.GetRows() - 1;
        // The whole block is painted once; a ZQ-Trunk group's rows past its
        // 16th position are greyed over it as they are built.
        if (last >= kZoneListFixedRows)
            m_grid.SetCell(kCellBackColor, N(kZoneListFixedRows), N(kZoneListFixedCols), N(last),
                           N(kZoneListColumns - 1), GridVariant::FromColor(kEditableColor));
        for (long row = kZoneListFixedRows; row <= last; ++row)
            BuildRow(row);
    }
    m_grid.SetRedraw(true);
}

void CZoneList::BuildRow(long gridRow) {
    // The row shows the data: what it reads is no edit's. (An edit that
    // moves members as the rows show them notes the groups' blocks itself.)
    const ShowingData showing;
    const int zone = Zone();
    const int position = static_cast<int>(gridRow) - kZoneListFixedRows;
    m_grid.SetTextMatrix(gridRow, kZoneListPositionColumn, FormatString("%d", position + 1));
    // Worked out once and handed to the calls below, so the editable flags, the member and the
    // blank cells rest on the same answer.
    const RowHolding holding = HoldingOf(gridRow);
    // Has to precede the loop, which asks these flags which cells of a listed channel to grey.
    MarkEditableCells(gridRow, holding);
    const std::uint32_t entry = RowEntry(holding, position);
    // An entry at or above the channel count is no member, and the row's cells then stay empty.
    const bool member = entry < static_cast<std::uint32_t>(ChannelCount());
    const int channel = static_cast<int>(entry);
    for (int column = kZoneListChannelColumn; column < kZoneListColumns; ++column) {
        const bool blank = IsCellBlank(holding, column);
        std::string text;
        // Channels count from 0 in the data and from 1 on screen: channel 0 shows as "1", and
        // GetRowChannel takes the 1 off again.
        if (member && !blank)
            text = column == kZoneListChannelColumn ? FormatString("%d", channel + 1)
                                                    : GetCellText(column, channel, position);
        m_grid.SetTextMatrix(gridRow, column, text);
        // An empty cell is given the unchecked label here, since empty text would differ from that
        // label and draw a check mark.
        if (IsZoneListCheckColumn(column))
            SetCheckPicture(gridRow, column, text.empty() ? FirstLabel(column) : text);
        if (blank ||
            (holding.channelRow && !GetZoneListCellFlags().IsEditable(static_cast<int>(gridRow), column)))
            m_grid.SetCell(kCellBackColor, N(gridRow), N(column), N(gridRow), N(column),
                           GridVariant::FromColor(kLockedColor));
    }
    // Painted last, so the grey also covers the cells the loop left in the editable colour.
    if (position >= kZoneListTrunkPositions && IsZoneKind4(zone, m_image)) {
        m_grid.SetCell(kCellBackColor, N(gridRow), N(kZoneListFixedCols), N(gridRow), N(kZoneListColumns - 1),
                       GridVariant::FromColor(kLockedColor));
        m_grid.SetCell(kCellForeColor, N(gridRow), N(kZoneListPositionColumn), N(gridRow),
                       N(kZoneListPositionColumn), GridVariant::FromColor(GetSysColor(COLOR_GRAYTEXT)));
    }
}

// A position takes edits where the channel list has its entry; a listed
// channel in its own cells only, not in those of a position.
void CZoneList::MarkEditableCells(long gridRow, const RowHolding& holding) {
    ZoneListCellFlags& flags = GetZoneListCellFlags();
    const int row = static_cast<int>(gridRow);
    // The whole row is set first and single cells are taken back afterwards; the other order would
    // make them editable again.
    flags.SetRowEditable(row, holding.index >= 0 || holding.channelRow);
    if (holding.channelRow)
        for (int column : {kZoneListChannelColumn, kZoneListScanColumn, kZoneListPri2Column})
            flags.SetEditable(row, column, false);
}

// The channel the row shows: the position's member, or the listed channel;
// kNoChannel for none.
std::uint32_t CZoneList::RowEntry(const RowHolding& holding, int position) {
    if (holding.channelRow)
        return static_cast<std::uint32_t>(holding.channel);
    // An entry the data do not hold is not read, and the row counts as having no member.
    if (IsCellBlank(holding, kZoneListChannelColumn))
        return kNoChannel;
    return GetZoneListEntry(m_image, Zone(), position);
}

CZoneList::RowHolding CZoneList::HoldingOf(long gridRow) {
    const int zone = Zone();
    const int position = static_cast<int>(gridRow) - kZoneListFixedRows;
    RowHolding row;
    if (ListsChannels()) {
        // In a list of channels the position is itself the channel: the first data row is channel
        // 0.
        row.channel = position;
        row.channelRow = true;
        return row;
    }
    row.index = GetZoneListIndex(m_image, zone, position);
    // A position without an entry in the channel list keeps the defaults, and IsCellBlank then
    // reports its cells as empty, not blank.
    if (row.index < 0)
        return row;
    // Both the group's record and the list entry must be held; one without the other does not tell
    // which channel stands here.
    row.listHeld = HoldsZoneRecord(m_image, zone) &&
                   HoldsFieldRow(m_image, kField_ChListEntry, static_cast<std::uint32_t>(row.index));
    if (row.listHeld) {
        const std::uint32_t entry = GetZoneListEntry(m_image, zone, position);
        // An entry outside the channel range becomes -1, which marks a held position that has no
        // member.
        row.channel = entry < static_cast<std::uint32_t>(ChannelCount()) ? static_cast<int>(entry) : -1;
    }
    return row;
}

bool CZoneList::IsCellBlank(long gridRow, int column) {
    return IsCellBlank(HoldingOf(gridRow), column);
}

bool CZoneList::IsCellBlank(const RowHolding& row, int column) const {
    // The position number is computed and not read from the data, so it cannot be blank. A row
    // with no list index has nothing the data could lack.
    if (column == kZoneListPositionColumn || (row.index < 0 && !row.channelRow))
        return false;
    // If the list entry is not held, the remaining cells are blank too, since the channel they
    // would describe is unknown.
    if (!row.listHeld && !row.channelRow)
        return true;
    switch (column) {
    case kZoneListScanColumn:
        return row.channelRow || !HoldsScanAllocBit(m_image, row.index);
    case kZoneListPri2Column:
        return row.channelRow;
    case kZoneListTagColumn:
        // The channel test comes first: a held but empty position has no tag to miss, so its cell
        // is empty and not blank.
        return row.channel >= 0 && !HoldsChannelTag(m_image, row.channel);
    case kZoneListWidthColumn:
    case kZoneListRxColumn:
    case kZoneListTxColumn:
        return row.channel >= 0 && !HoldsChannelRecord(m_image, row.channel);
    default:
        return false;
    }
}

std::string CZoneList::CellSettingName(long gridRow, int column) {
    // The words are the cell's as it shows: what naming it reads decides
    // nothing of the edit, which reads what it needs again.
    const ShowingData naming;
    const std::string caption = m_grid.ColumnWords(column);
    const int channel = GetRowChannel(static_cast<int>(gridRow));
    // Width, tag and frequencies belong to the channel and are named after it. Other columns, and
    // rows without a channel, are named by group and position.
    switch (column) {
    case kZoneListWidthColumn:
    case kZoneListTagColumn:
    case kZoneListRxColumn:
    case kZoneListTxColumn:
        if (channel >= 0)
            return SettingOfChannel(caption, channel);
        break;
    default:
        break;
    }
    // Positions are counted from 1 in the name, so the first row below the headings is position 1.
    return SettingInGroupRow(caption, static_cast<int>(gridRow) - kZoneListFixedRows + 1,
                             GetOptionLabel(GroupNumberOptions().data(), Zone()));
}

std::string CZoneList::GetCellText(int column, int channel, int position) {
    const auto c = static_cast<std::uint32_t>(channel);
    switch (column) {
    case kZoneListWidthColumn:
        return GetOptionLabelOrEmpty(ChannelWidthCodeOptions().data(),
                                     static_cast<int>(ReadStoredField(kField_ChannelWn, m_image->bytes, c)));
    case kZoneListTagColumn:
        return ReadChannelTag(m_image, channel);
    case kZoneListRxColumn:
        // Five decimals are always written, so 146.52 MHz shows as 146.52000.
        return FormatString("%.5f", GetChannelRxFreqMHz(m_image, channel));
    case kZoneListTxColumn:
        // With transmit inhibited a fixed text takes the place of the frequency, which is not read
        // at all.
        if (ReadStoredField(kField_ChannelTxInhibit, m_image->bytes, c) != 0)
            return TxInhibitFrequencyText;
        return FormatString("%.5f", GetChannelTxFreqMHz(m_image, channel));
    case kZoneListScanColumn:
        // The scan bit goes with the place in the channel list, not with the channel, so one
        // channel may be scanned in one group and not in another.
        return GetOptionLabel(ColumnDesc(column).options,
                              GetScanAllocBit(m_image, GetZoneListIndex(m_image, Zone(), position)));
    case kZoneListPri2Column:
        // The group stores a single Pri2 position, so at most one row gets the second label.
        return GetOptionLabel(
            ColumnDesc(column).options,
            GetZonePri2Position(m_image, Zone()) == static_cast<std::uint32_t>(position) ? 1 : 0);
    default:
        return {};
    }
}

void CZoneList::SetCheckPicture(long gridRow, int column, const std::string& text) {
    const bool checked = text != FirstLabel(column);
    // An empty value takes away a picture left from the row's former state.
    m_grid.SetCell(kCellPicture, N(gridRow), N(column), N(gridRow), N(column),
                   checked ? GridVariant(m_checkMark) : GridVariant());
}

int CZoneList::GetRowChannel(int row) {
    const std::string text = m_grid.GetTextMatrix(row, kZoneListChannelColumn);
    // Works from the text shown: "129" gives channel 128 and an empty cell gives -1.
    return text.empty() ? -1 : std::atoi(text.c_str()) - 1;
}

int CZoneList::GetCurrentChannel() {
    return GetRowChannel(static_cast<int>(m_grid.GetRow()));
}

int CZoneList::GetColumnRestriction(int column) {
    return GetZoneListColumnRestriction(column, GetRadioVariant(m_image));
}

void CZoneList::StoreListCell(int row, int column) {
    m_editing.OnCellEdited(row, column);
}

void CZoneList::RefreshChannelGrid() {
    // Inside a batch the refresh is only noted, so an edit of many rows updates the channel grid
    // once and not for each row.
    if (m_batchDepth > 0) {
        m_channelGridStale = true;
        return;
    }
    m_channelGridStale = false;
    if (ZoneListPaneHost* host = Host())
        if (HPainBaseDlg* channels = host->ChannelGridPane())
            channels->RefreshTagColumn();
}

CZoneList::Batch::Batch(CZoneList& pane) : m_pane(pane) {
    ++m_pane.m_batchDepth;
}

CZoneList::Batch::~Batch() {
    // The depth is lowered before the test, so with nested batches only the outermost one
    // refreshes. At a depth above 0 RefreshChannelGrid would merely postpone again.
    if (--m_pane.m_batchDepth == 0 && m_pane.m_channelGridStale)
        m_pane.RefreshChannelGrid();
}

std::vector<long> CZoneList::SelectedRows() {
    std::vector<long> rows;
    // Selected heading rows are left out, so callers get data rows only.
    for (long i = 0; i < m_grid.GetSelectedRows(); ++i)
        if (const long row = m_grid.GetSelectedRow(i); row >= kZoneListFixedRows)
            rows.push_back(row);
    // With no data row selected, the current row stands in for the selection; if that is a
    // heading, the result is empty.
    if (rows.empty() && m_grid.GetRow() >= kZoneListFixedRows)
        rows.push_back(m_grid.GetRow());
    return rows;
}

void CZoneList::SelectOnlyCurrentRow() {
    const long current = m_grid.GetRow();
    for (long row = kZoneListFixedRows; row < m_grid.GetRows(); ++row)
        m_grid.SetIsSelected(row, row == current ? TRUE : FALSE);
}

bool CZoneList::PastSixteen(long gridRow) {
    return IsPositionPastSixteen(m_image, Zone(), static_cast<int>(gridRow) - kZoneListFixedRows);
}

bool CZoneList::IsRowEditable(long gridRow) {
    return GetZoneListIndex(m_image, Zone(), static_cast<int>(gridRow) - kZoneListFixedRows) >= 0;
}

void CZoneList::RedrawPri2Marks() {
    // Moving the mark affects both the old row and the new one, so all rows are redone from the
    // image, without the cost of a full rebuild.
    for (long row = kZoneListFixedRows; row < m_grid.GetRows(); ++row) {
        const int channel = GetRowChannel(static_cast<int>(row));
        const std::string text = channel >= 0 ? GetCellText(kZoneListPri2Column, channel,
                                                            static_cast<int>(row) - kZoneListFixedRows)
                                              : std::string();
        m_grid.SetTextMatrix(row, kZoneListPri2Column, text);
        // A row without a channel gets the unchecked label, so that no check mark is drawn on it.
        SetCheckPicture(row, kZoneListPri2Column, channel >= 0 ? text : FirstLabel(kZoneListPri2Column));
    }
}

long CZoneList::FirstSelectedRow() {
    long first = -1;
    for (long i = 0; i < m_grid.GetSelectedRows(); ++i) {
        const long row = m_grid.GetSelectedRow(i);
        // The lowest row is searched for, so the result does not depend on the order in which the
        // grid lists its selection.
        if (first < 0 || row < first)
            first = row;
    }
    // No selection leaves -1 and a selected heading gives a smaller number; both are raised to the
    // first data row.
    return std::max<long>(first, kZoneListFixedRows);
}

// A blank row shows no member because the data do not hold it, not because it has none.
bool CZoneList::IsSelectedRowEmpty() {
    const long row = FirstSelectedRow();
    return m_grid.GetTextMatrix(row, kZoneListChannelColumn).empty() &&
           !IsCellBlank(row, kZoneListChannelColumn);
}

void CZoneList::SetSelectedRowChannel(int channel) {
    const long row = FirstSelectedRow();
    // With no data rows FirstSelectedRow returns a row beyond the end of the grid, which is caught
    // here.
    if (row >= m_grid.GetRows())
        return;
    // The text goes into the cell first and is then stored as if it had been typed. Channel 9 is
    // written as "10".
    m_grid.SetTextMatrix(row, kZoneListChannelColumn, std::to_string(channel + 1));
    StoreListCell(static_cast<int>(row), kZoneListChannelColumn);
}

// What the channel grid assigns to the group shown is named as the
// group's list.
void CZoneList::InsertChannelsAtSelection(const int* channels, int count) {
    // Kept until the insertion is done, so that the writes it makes carry this name.
    const NamedDirectEdit named(m_image, SettingOfGroup(m_grid.ColumnWords(kZoneListChannelColumn),
                                                        GetOptionLabel(GroupNumberOptions().data(), Zone())));
    m_members.InsertChannels(channels, count);
}

void CZoneList::OnChannelChanged(int) {
    // The channel number is not used: one channel can stand at several positions, so the whole
    // list is built again.
    RebuildList();
}

void CZoneList::GoToFirstCell() {
    GoToFirstDataCell(&m_grid);
}

void CZoneList::RefreshFromImage() {
    // SetupGrid loads the stored widths again, so columns the user has resized would fall back if
    // they were not saved first.
    SaveWidthsUnlessSkipped();
    SetupGrid();
    RebuildList();
    OnSelChange();
}

void CZoneList::SaveWidthsUnlessSkipped() {
    // The flag skips one save and clears itself, so the next save goes through again.
    if (g_SkipGroupListWidthSave != 0)
        g_SkipGroupListWidthSave = 0;
    else
        SaveGridWidths(&m_grid, kZoneListSection);
}

void CZoneList::SaveGridState() {
    if (m_offScreen || !m_grid.GetSafeHwnd())
        return;
    if (ZoneListPaneHost* host = Host()) {
        std::array<int, 4>& saved = host->SavedZoneListCell();
        const long values[4] = {m_grid.GetRow(), m_grid.GetCol(), m_grid.GetTopRow(), m_grid.GetLeftCol()};
        // A value of -1 leaves the earlier saved one in place, as RestoreSavedCell gives up when
        // one of the four is -1.
        for (std::size_t i = 0; i < saved.size(); ++i)
            if (values[i] != -1)
                saved[i] = static_cast<int>(values[i]);
    }
    // The widths are saved even when there is no host to keep the cell.
    SaveWidthsUnlessSkipped();
}

void CZoneList::FitWidthToColumns() {
    int twips = 0;
    // Adds up the default widths, not the current ones, so the pane's width does not depend on how
    // the user has resized columns.
    for (int column = 0; column < kZoneListColumns; ++column)
        if (!m_grid.GetColHidden(column))
            twips += ColumnDesc(column).defaultWidth;
    CRect gridRect;
    m_grid.GetWindowRect(&gridRect);
    ScreenToClient(&gridRect);
    // With 3000 twips of columns, a left edge of 5 and a scroll bar metric of 17, the pane becomes
    // 200 + 5 + 17 + 8 = 230 pixels wide and the grid 225.
    const int width = twips / kTwipsPerPixel + gridRect.left + GetSystemMetrics(SM_CYVSCROLL) + kWidthMargin;
    m_grid.SetWindowPos(nullptr, 0, 0, width - gridRect.left, gridRect.Height(), SWP_NOMOVE | SWP_NOZORDER);
    CRect paneRect;
    GetWindowRect(&paneRect);
    SetWindowPos(nullptr, 0, 0, width, paneRect.Height(), SWP_NOMOVE | SWP_NOZORDER);
}

void CZoneList::OnSize(UINT, int cx, int cy) {
    // Size messages can arrive while the window is being created, before the grid is attached.
    if (!m_grid.GetSafeHwnd())
        return;
    CRect gridRect;
    m_grid.GetWindowRect(&gridRect);
    ScreenToClient(&gridRect);
    m_grid.MoveWindow(gridRect.left, gridRect.top, cx - gridRect.left, cy - gridRect.top - 1);
}

void CZoneList::OnShowWindow(BOOL show, UINT) {
    if (show)
        GetWindowRect(&m_shownRect);
}

// The pane keeps the width it was shown with.
void CZoneList::OnGetMinMaxInfo(MINMAXINFO* info) {
    // Until the pane has been shown the rectangle is empty, and no limit is set.
    if (m_shownRect.Width() <= 0)
        return;
    // Equal smallest and largest widths hold the width fixed and leave the height free.
    info->ptMinTrackSize.x = m_shownRect.Width();
    info->ptMaxTrackSize.x = m_shownRect.Width();
}

void CZoneList::OnDestroy() {
    // While the pane handles this message its child windows still exist, so the grid can be read;
    // in the destructor that would be too late.
    SaveGridState();
}

BOOL CZoneList::OnHelpInfo(HELPINFO*) {
    int key = MakeRid(0, kZoneListTemplate, 0);
    CWnd* focus = CWnd::GetFocus();
    // While a cell is being edited, the focus is in a child of the grid, so children count as the
    // grid. The key then carries the current column.
    if (focus && (focus->GetSafeHwnd() == m_grid.GetSafeHwnd() || m_grid.IsChild(focus)))
        key = MakeRid(static_cast<int>(m_grid.GetCol()), kZoneListTemplate, kZoneListGridId);
    else if (focus && IsChild(focus))
        key = MakeRid(0, kZoneListTemplate, focus->GetDlgCtrlID());
    ShowHelpTopicOr(key, MakeRid(0, kZoneListTemplate, 0), this);
    return TRUE;
}

void CZoneList::ShowColumnItems() {
    if (ZoneListPaneHost* host = Host())
        host->ShowItemHelp(MakeRid(static_cast<int>(m_grid.GetCol()), kZoneListTemplate, kZoneListGridId));
}

void CZoneList::OnSelChange() {
    if (m_inSelChange || !m_grid.GetSafeHwnd())
        return;
    // Selecting the dropped rows can change the selection and raise this event again; the flag
    // stops the second pass.
    m_inSelChange = true;
    m_clipboard.SelectDroppedRows();
    ShowColumnItems();
    m_inSelChange = false;
}

void CZoneList::ShowCurrentMember() {
    // Only layout 1 follows the current row. A row without a member passes -1.
    if (ZoneListPaneHost* host = Host(); host && Layout() == 1)
        host->SelectInfoChannel(GetCurrentChannel());
}

void CZoneList::OnAfterSelChange(long, long, long, long) {
    if (ZoneListPaneHost* host = Host())
        host->SetGroupListFlag(1);
}

void CZoneList::OnMouseDown(short, short, float, float, BOOL*) {
    ShowColumnItems();
}

void CZoneList::OnBeforeEdit(long row, long column, BOOL* cancel) {
    // The flag is only set to refuse an edit; when the edit is allowed it is left as the grid gave
    // it.
    if (!m_editing.AllowEdit(row, column))
        *cancel = TRUE;
}

// The returned key replaces the typed one, so the editing helper can change what reaches the cell.
void CZoneList::OnKeyPressEdit(long, long column, short* key) {
    *key = m_editing.OnKeyPressEdit(column, *key);
}

void CZoneList::OnKeyDownEdit(long, long, short* key, short) {
    m_editing.OnKeyDownEdit(*key);
}

void CZoneList::OnAfterEdit(long row, long column) {
    // Typed edits take the same way into the image as channels set by SetSelectedRowChannel.
    StoreListCell(static_cast<int>(row), static_cast<int>(column));
}

void CZoneList::OnStartDrag(const FlexGridDragData* data, long*) {
    m_clipboard.OnStartDrag(data);
}

void CZoneList::OnCompleteDrag(long*) {
    m_clipboard.OnCompleteDrag();
}

void CZoneList::OnDragDrop(const FlexGridDragData* data, long* effect, short, short, float, float) {
    *effect = m_clipboard.OnDragDrop(data);
}

BOOL CZoneList::PreTranslateMessage(MSG* msg) {
    // The editing helper sees a message before the base class, and a message it has used goes no
    // further. Before the grid is attached it is not asked.
    if (m_grid.GetSafeHwnd() && m_editing.PreTranslate(msg))
        return TRUE;
    return HPainBaseDlg::PreTranslateMessage(msg);
}

void CZoneList::OnContextMenu(CWnd* window, CPoint point) {
    m_editing.ShowContextMenu(window, point);
}

void CZoneList::OnEditCopy() {
    m_clipboard.OnEditCopy();
}

void CZoneList::OnEditPaste() {
    m_clipboard.OnEditPaste();
}

void CZoneList::OnInsert() {
    m_clipboard.OnInsert();
}

void CZoneList::OnDelete() {
    m_clipboard.OnDelete();
}

void CZoneList::AutoFitColumns() {
    CreateScreenWindow(this);
    // Creating the window may already have attached the grid through OnInitDialog, and a window
    // must not be attached twice.
    if (!m_grid.GetSafeHwnd())
        m_grid.SubclassDlgItem(kZoneListGridId, this);
    FitAndSaveColumnWidths(&m_grid, kZoneListSection);
}
