/*
 * Shows the groups side by side in a grid, five columns to a group, and prints them three to a
 * page. The model fills the cells from the image copy, the editor turns a typed, toggled or pasted
 * cell into image data, and the grid is then reloaded where other cells may have changed. Opening
 * the dialog also stores the loaded grid into a second image, against which OK later tells whether
 * anything changed. Printing reads the same grid, part after part, with a cursor that remembers
 * the next group.
 */
#include "groups/allocation/CZoneAllocationDlg.h"

#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneSelectionRules.h"
#include "groups/allocation/AllocationTables.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/messages/WinMessages.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "share/text/MultiLangTagCharRule.h"
#include "share/text/TextNormalizers.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/grid/GridContextMenu.h"
#include "ui/help/ContextHelp.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/WindowTranslation.h"
#include "ui/menus/RuntimeMenus.h"
#include "ui/panes/WindowPlacement.h"
#include "ui/print/HtmlTag.h"
#include "ui/print/PrintHost.h"

#include <algorithm>

namespace {

constexpr int kGridId = kGridScreenGridId;
constexpr int kUsedTableKey = 3302;
constexpr int kKindTableKey = 3303;
constexpr int kMinWidth = 600;
constexpr int kMinHeight = 450;

constexpr int kBackColorFixedProperty = 20;
constexpr int kGridLineColorProperty = 43;
constexpr int kStoredProperty188 = 188;
constexpr int kAutoSizeMethod = 147;
constexpr int kPageGroups = 3;
// Percent of the page's width for one group, so a full page of three groups takes 99 and a last
// page with one group takes 33.
constexpr int kPageWidthPerGroup = 33;

// Indexed by row - 1 in SetHeaderTexts, so the order must follow the rows from kAllocationTagRow
// to kAllocationCountRow.
const char* const kGroupRowCaptions[] = {"Group TAG",  "Allocation",  "Status",
                                         "Group Scan", "CH Announce", "CH Count"};
// One header for each of a group's five columns; the blank one belongs to the gap column, whose
// width is 0.
const char* const kMemberHeaders[] = {"List No.", "TAG", "SC", "P2", ""};

int ReadGroupCount(const RadioDataImage* image) {
    return static_cast<int>(GetRadioInfoMaxGroup(image));
}

} // namespace

// The window's smallest size is measured when it opens.
CZoneAllocationDlg::CZoneAllocationDlg(RadioDataImage* image, CWnd* parent)
    : GridDialog(IDD, image, parent,
                 {.profileSection = kProfileSection, .gridKeys = kCellGridKeys, .autoGridWidth = false}),
      ClassHtmlCache<CZoneAllocationDlg>(IDD, nullptr), m_groupCount(ReadGroupCount(image)),
      m_channelCount(AllocationPositionCount(image)), m_announceAvailable(GetCommonWordBit8(image) == 0) {
    ON_COMMAND(kClearChCountCommand, &CZoneAllocationDlg::OnClearChCount);
}

CZoneAllocationDlg::~CZoneAllocationDlg() = default;

// The order matters: the prefix and the tables are translated before InitGrid writes the row
// captions and before the model loads, because the editor finds a key by matching a cell's text
// with these labels. RememberLoadedGrid comes after the load, as it stores what the grid then
// holds.
BOOL CZoneAllocationDlg::OnInitDialog() {
    GridDialog::OnInitDialog();
    AllocationRowLabelPrefix() = GetCommonWordText("No.");
    TranslateTables();
    InitDialogControls(this, 0, IDD);
    InitGrid();
    m_model = std::make_unique<zone_allocation_grid>(m_image, &m_grid, m_groupCount, m_announceAvailable);
    m_editor = std::make_unique<ZoneAllocationEditor>(*m_model, this);
    m_model->LoadFromImage(m_image);
    RememberLoadedGrid();

    // The smallest width grows with the number of groups: 3 groups give 140 * 3 + 135 = 555, and
    // from 5 groups on it stays at 820.
    SetMinTrackSize(CSize(m_groupCount < 5 ? 140 * m_groupCount + 135 : 820, 400));
    CRect rect;
    GetWindowRect(&rect);
    PlaceWindow(kPlacementSize, CSize(std::max(rect.Width(), kMinWidth), std::max(rect.Height(), kMinHeight)),
                CSize(kMinWidth, kMinHeight));
    return TRUE;
}

// The tables are statics that outlive the dialog, so their base texts are saved before each
// translation. The editor's label lookups go through the same tables and so follow the language on
// the screen.
void CZoneAllocationDlg::TranslateTables() {
    OptionItem* used = AllocationUsedOptions().data();
    OptionItem* kinds = AllocationKindOptions().data();
    SaveOptionBaseTexts(used);
    TranslateOptionTable(MakeRid(0, IDD, kUsedTableKey), used);
    SaveOptionBaseTexts(kinds);
    TranslateOptionTable(MakeRid(0, IDD, kKindTableKey), kinds);
}

// ---- the grid's layout ---------------------------------------------------------

void CZoneAllocationDlg::InitGrid() {
    // Redrawing stays off until the layout is complete; the matching call near the end turns it on
    // again.
    m_grid.SetRedraw(false);
    m_grid.SetCols(kAllocationCols);
    m_grid.SetRows(kAllocationRows);
    m_grid.SetFixedCols(1);
    for (long column = 0; column < kAllocationCols; ++column) {
        m_grid.SetProperty(kColAlignmentProperty, {N(column)}, N(kCenterCenter));
        m_grid.SetProperty(kFixedAlignmentProperty, {N(column)}, N(kCenterCenter));
        // Column 0 holds the captions and the others repeat in fives: column 7 gives (7 - 1) % 5 =
        // 1, the TAG width of the second group.
        const int width =
            column == 0 ? kAllocationCaptionWidth : kAllocationGroupColumnWidths[(column - 1) % 5];
        m_grid.SetProperty(kColWidthProperty, {N(column)}, N(width));
    }
    // The SC and P2 columns show their checks as pictures, centred here from row 1 down to the
    // last row.
    for (int group = 0; group < kAllocationGroups; ++group)
        for (AllocationPart part : {AllocationPart::Scan, AllocationPart::Pri2}) {
            const long column = AllocationColumn(group, part);
            m_grid.SetCell(kCellPictureAlignment, N(1), N(column), N(kAllocationRows - 1), N(column),
                           N(kCenterCenter));
        }
    // Group Scan and CH Announce show check pictures too, so these rows are centred across all
    // groups.
    m_grid.SetCell(kCellPictureAlignment, N(kAllocationScanRow), N(0), N(kAllocationAnnounceRow),
                   N(kAllocationCols - 1), N(kCenterCenter));

    m_grid.SetProperty(kFrozenColsProperty, N(0));
    m_grid.SetProperty(kStoredProperty188, N(7));
    m_grid.SetProperty(kGridLineColorProperty, GridVariant::FromColor(0xCCCCCC));
    m_grid.SetProperty(kMergeCellsProperty, N(kMergeFree));
    // In the rows down to CH Count the grid joins neighbouring cells of equal text, so a value
    // written into all columns of a group appears as one wide cell.
    for (long row = 0; row <= kAllocationCountRow; ++row)
        m_grid.SetProperty(kMergeRowProperty, {N(row)}, GridVariant(true));
    // The member header row does not stay a fixed row, so it takes the fixed cells' colour by hand
    // to look like a heading.
    const GridVariant headerColour = m_grid.GetProperty(kBackColorFixedProperty);
    m_grid.SetCell(kCellBackColor, N(kAllocationHeaderRow), N(0), N(kAllocationHeaderRow),
                   N(kAllocationCols - 1), headerColour);
    for (int position = 0; position < kAllocationPositions; ++position)
        m_grid.SetTextMatrix(AllocationMemberRow(position), 0,
                             AllocationRowLabelPrefix() + std::to_string(position + 1));
    // All rows above the members are fixed while the headers, the font and the widths are set.
    // Afterwards row 0 alone stays fixed, since a fixed cell cannot be edited and the group rows
    // hold editable settings.
    m_grid.SetFixedRows(kAllocationFirstMemberRow);
    SetHeaderTexts();
    ApplyScreenFontToGrid(&m_grid);
    FitColumnWidths();
    m_grid.SetFixedRows(1);
    HideRowsByDisplay();
    m_grid.SetRedraw(true);
    m_grid.SetRow(kAllocationUsedRow);
    m_grid.SetCol(1);
    // The current cell may lie in a hidden row: the grid still opens at its top.
    m_grid.SetTopRow(1);
}

// Collects the captions of the rows above the members and has them translated into the grid in one
// call. In the group rows just column 0 gets a text; the groups' own values come later with the
// load.
void CZoneAllocationDlg::SetHeaderTexts() {
    GridCaptions captions(static_cast<std::size_t>(kAllocationFirstMemberRow),
                          std::vector<std::string>(kAllocationCols));
    captions[0][0] = "Group No.";
    for (long row = kAllocationTagRow; row <= kAllocationCountRow; ++row)
        captions[static_cast<std::size_t>(row)][0] = kGroupRowCaptions[row - 1];
    captions[kAllocationHeaderRow][0] = "CH No.";
    for (int group = 0; group < kAllocationGroups; ++group)
        for (int part = 0; part < 5; ++part) {
            // The first group starts at column 1, behind the captions: group 1, part 1 is 5 * 1 +
            // 1 + 1 = 7. Row 0 repeats "Group 02" in all five columns of that group, which lets
            // the merged row show it once.
            const auto column = static_cast<std::size_t>(5 * group + part + 1);
            captions[0][column] = FormatString("Group %02d", group + 1);
            captions[kAllocationHeaderRow][column] = kMemberHeaders[part];
        }
    TranslateGridHeader(&m_grid, IDD, &captions);
}

// Each column is at least as wide as its table says; gap columns stay closed.
void CZoneAllocationDlg::FitColumnWidths() {
    // The automatic sizing runs first, and the loop then raises narrow columns to their table
    // width. A TAG column fitted to 1320 goes back to 1500, one fitted to 1740 keeps its width,
    // and a table width of 0 closes the gap column again.
    m_grid.InvokeMethod(kAutoSizeMethod, {N(1), N(kAllocationCols - 1), N(0), N(0)});
    for (long column = 1; column < kAllocationCols; ++column) {
        const int table = kAllocationGroupColumnWidths[(column - 1) % 5];
        const long fitted = m_grid.GetProperty(kColWidthProperty, {N(column)}).ToLong();
        m_grid.SetProperty(kColWidthProperty, {N(column)}, N(table == 0 ? 0 : std::max<long>(table, fitted)));
    }
}

// Radios of display type 2, 5 or 6 show Allocation and CH Count; the others
// have 16-member groups when their CH Selector is of type 3.
void CZoneAllocationDlg::HideRowsByDisplay() {
    const bool full = ShowsGroupCounts(m_image);
    m_grid.SetProperty(kRowHiddenProperty, {N(kAllocationKindRow)}, GridVariant(true));
    m_grid.SetProperty(kRowHiddenProperty, {N(kAllocationUsedRow)}, GridVariant(!full));
    m_grid.SetProperty(kRowHiddenProperty, {N(kAllocationCountRow)}, GridVariant(!full));
    // The limit of 16 needs both a radio without group counts and the selector type 3. With 512
    // channels the loop then hides positions 16 to 511, from "No.17" on. Rows are hidden here and
    // not shown again, so this suits a freshly built grid.
    m_memberRowLimit = !full && GetRadioInfoChSelector(m_image) == 3 ? 16 : 512;
    for (int position = m_memberRowLimit; position < m_channelCount; ++position)
        m_grid.SetProperty(kRowHiddenProperty, {N(AllocationMemberRow(position))}, GridVariant(true));
}

// Cell texts that have not reached the image are lost here, so callers store their change first.
void CZoneAllocationDlg::ReloadGrid() {
    m_model->LoadFromImage(m_image);
}

// Storing a grid may alter bytes even when the user changed nothing, so the baseline is the image
// after such a store and not the raw image. It has to be taken before the first edit.
void CZoneAllocationDlg::RememberLoadedGrid() {
    m_loadedStore = std::make_unique<RadioImageHolder>();
    CopyRadioImage(m_loadedStore->Image(), m_image);
    // The flag must be the same as in StoresAsLoaded, or the two images would differ for reasons
    // other than an edit.
    m_model->SaveToImage(m_loadedStore->Image(), true);
}

// Stores the present grid into a scratch copy of the image, leaving the dialog's own copy
// untouched, and compares that with the baseline. Edits already written to the image count as
// well, since the scratch copy starts from it. Without a baseline the answer is false, which makes
// OK store the grid.
bool CZoneAllocationDlg::StoresAsLoaded() {
    if (!m_loadedStore)
        return false;
    RadioImageHolder now;
    CopyRadioImage(now.Image(), m_image);
    m_model->SaveToImage(now.Image(), true);
    return CompareRadioImages(now.Image(), m_loadedStore->Image(), 1) == 0;
}

// ---- editing -------------------------------------------------------------------

void CZoneAllocationDlg::OnBeforeEdit(long row, long column, BOOL* cancel) {
    // Clears the choices left from the cell edited before; OnStartEdit sets a new list where the
    // cell needs one.
    m_grid.SetComboList("");
    const AllocationCell cell = m_model->ClassifyAllocationCell(row, column);
    if (cell.part != AllocationPart::GroupRow)
        return;
    const bool enabled = m_model->IsAllocationCellEnabled(row, column);
    // The Allocation row is not opened for the first group, nor for a group whose count is 0 and
    // so has no positions to use.
    if (row == kAllocationUsedRow &&
        (cell.group == 0 || m_grid.GetTextMatrix(kAllocationCountRow, column) == "0"))
        *cancel = TRUE;
    if ((row == kAllocationKindRow || row == kAllocationScanRow || row == kAllocationAnnounceRow) && !enabled)
        *cancel = TRUE;
}

// Decides how a cell is edited. Check cells and flag rows are refused, because they are toggled
// and not typed; Allocation and Status get a list of labels; the remaining cells get a length
// limit.
void CZoneAllocationDlg::OnStartEdit(long row, long column, BOOL* cancel) {
    const AllocationCell cell = m_model->ClassifyAllocationCell(row, column);
    if (cell.part == AllocationPart::Invalid || !m_model->IsAllocationCellEnabled(row, column) ||
        cell.part == AllocationPart::Scan || cell.part == AllocationPart::Pri2 || row == kAllocationScanRow ||
        row == kAllocationAnnounceRow) {
        *cancel = TRUE;
        return;
    }
    // Stays 0 for the cells with a list, which need no limit. Tags take 8 characters; counts and
    // channel numbers take 4, enough for the editor's highest count of 1024.
    long limit = 0;
    if (row == kAllocationUsedRow)
        m_grid.SetComboList(JoinOptionTexts(AllocationUsedOptions().data()));
    else if (row == kAllocationKindRow)
        m_grid.SetComboList(JoinOptionTexts(AllocationKindOptions().data()));
    else if (row == kAllocationTagRow || cell.part == AllocationPart::Tag)
        limit = 8;
    else if (row == kAllocationCountRow || cell.part == AllocationPart::ListNo)
        limit = 4;
    if (limit > 0)
        LimitEditText(limit);
}

// Writing 0 to the key drops it. List No. lets digits through and nothing else, so "a" becomes 0,
// while group rows and tags go through the tag character rule; with no rule installed their keys
// pass unchanged.
void CZoneAllocationDlg::OnKeyPressEdit(long row, long column, short* key) {
    if (SettleEditorKey(key))
        return;
    const AllocationCell cell = m_model->ClassifyAllocationCell(row, column);
    if (cell.part == AllocationPart::Invalid || !m_model->IsAllocationCellEnabled(row, column)) {
        *key = 0;
        return;
    }
    if (cell.part == AllocationPart::ListNo)
        *key = *key >= '0' && *key <= '9' ? *key : 0;
    else if ((cell.part == AllocationPart::GroupRow || cell.part == AllocationPart::Tag) && g_TagCharRule)
        *key = static_cast<short>(g_TagCharRule->Filter(static_cast<unsigned char>(*key)));
}

// The reload follows even when the editor refused the text, so a rejected value gives way to the
// stored one.
void CZoneAllocationDlg::OnAfterEdit(long row, long column) {
    m_editor->OnCellEdited(row, column);
    ReloadGrid();
}

// Works from the inside out: a member row's caption names just its position, so the column's
// header is put before it, and the group's name from row 0 comes last.
std::string CZoneAllocationDlg::CellWordsOf(unsigned int, int row, int col) const {
    const std::string group = m_grid.GetTextMatrix(0, col);
    std::string setting = m_grid.GetTextMatrix(row, 0);
    if (row >= kAllocationFirstMemberRow)
        setting = SettingOfRow(m_grid.GetTextMatrix(kAllocationHeaderRow, col), setting);
    return SettingOfRow(setting, group);
}

// The main window's keys come first, so Copy and Paste keep their keys in
// the cell editor too; the others go on to the focused window.
BOOL CZoneAllocationDlg::PreTranslateMessage(MSG* msg) {
    if (TranslateOwnMainKeys(msg))
        return TRUE;
    // The toggling and deleting keys act on cells just while the grid itself has the focus;
    // otherwise the message goes on to the base class.
    if (IsGridFocused() && (HandleGridKey(msg) || TranslateOwnGridKeys(msg)))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

// Enter, Space and a double click toggle the check and choice cells and
// open the editor on the others; Delete removes a member.
bool CZoneAllocationDlg::HandleGridKey(const MSG* msg) {
    // Works on the grid's current cell and returns true when the message is used up. An activation
    // on an invalid or disabled cell returns false, so the message takes its normal way.
    const long row = m_grid.GetRow();
    const long column = m_grid.GetCol();
    const AllocationCell cell = m_model->ClassifyAllocationCell(row, column);
    const bool activate = IsEnterOrSpace(*msg) || msg->message == WM_LBUTTONDBLCLK;
    if (activate) {
        if (cell.part == AllocationPart::Invalid || !m_model->IsAllocationCellEnabled(row, column))
            return false;
        // Toggle returns false for cells that hold text, and the editor opens instead. SC and P2
        // toggles have already updated their own cells, but a group row can change the whole
        // group, as Not Used clears its members, so that case reloads.
        if (!m_editor->Toggle(row, column))
            m_grid.EditCell();
        else if (cell.part == AllocationPart::GroupRow)
            ReloadGrid();
        return true;
    }
    // DeleteMember moves the cells up in the grid alone. The grid must therefore be stored before
    // the reload, which would otherwise bring the deleted member back from the image.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_DELETE && cell.part == AllocationPart::ListNo) {
        m_editor->DeleteMember(cell.group, cell.position);
        m_model->SaveToImage(m_image, false);
        ReloadGrid();
        return true;
    }
    return false;
}

// With the grid focused the whole cell is copied in the editor's clipboard form; with a cell
// editor open it is the text selected there.
void CZoneAllocationDlg::OnEditCopy() {
    if (IsGridFocused())
        CopyTextToClipboard(this, m_editor->CopyText(m_grid.GetRow(), m_grid.GetCol()));
    else if (m_grid.GetEditWindow())
        CopyTextToClipboard(this, m_grid.GetEditSelText());
}

void CZoneAllocationDlg::OnEditPaste() {
    // An open cell editor takes the paste first, and the image is not touched on this path.
    if (m_grid.GetEditWindow()) {
        PasteClipboardToGrid(&m_grid);
        return;
    }
    if (!IsGridFocused())
        return;
    // The editor may cut or ignore the pasted text, so the reload shows what was really stored.
    m_editor->PasteText(m_grid.GetRow(), m_grid.GetCol(), PasteTextFromClipboard(this));
    ReloadGrid();
}

// Emptying the Not Used groups moves the list positions of the groups behind them, hence the
// reload of the whole grid.
void CZoneAllocationDlg::OnClearChCount() {
    m_editor->ClearChCount();
    ReloadGrid();
}

// A grid stored as it was loaded, with counts that fit, changes nothing: the
// image keeps its bytes, erased ones included, and only the user's changes
// are written. Data that lack the radio information hold no Max CH to fit
// the counts to: there nothing changed asks or refuses nothing.
void CZoneAllocationDlg::OnOK() {
    if (StoresAsLoaded() && (!HoldsAllocationMaxCh(m_image) || m_editor->TotalCountFits())) {
        CDialog::OnOK();
        return;
    }
    // The counts are checked in the image, so the grid has to be stored before CheckTotalCount
    // runs.
    m_model->SaveToImage(m_image, true);
    bool fits = false;
    {
        // The counts are fitted to Max CH: named as the row that holds them.
        const NamedDirectEdit named(m_image, m_grid.GetTextMatrix(kAllocationCountRow, 0));
        fits = m_editor->CheckTotalCount();
    }
    // The dialog stays open. The check may already have erased the counts of Not Used groups, and
    // the reload shows the image as it now stands.
    if (!fits) {
        ReloadGrid();
        return;
    }
    // The groups may have changed in size or use, so the zone selection is validated after the
    // counts are settled and before the dialog closes.
    ValidateZoneSelection(m_image);
    CDialog::OnOK();
}

// ---- menus and help ------------------------------------------------------------

// The Edit menu, of the bar or as the context menu, offers Copy, Paste and
// Clear CH Count.
void CZoneAllocationDlg::OnInitMenu(CMenu* menu) {
    if (!menu)
        return;
    // A menu without a first submenu is itself the one to fill.
    CMenu* edit = menu->GetSubMenu(0);
    BuildMenuByKind(kMenuGroupAllocation, edit ? edit : menu);
}

// A group row's topic is its row's; a member column's follows the rows.
int CZoneAllocationDlg::GridHelpItem() {
    const long row = m_grid.GetRow();
    const AllocationCell cell = m_model->ClassifyAllocationCell(row, m_grid.GetCol());
    if (cell.part == AllocationPart::GroupRow)
        return static_cast<int>(row);
    // The parts count from List No., which takes the header row's own number; TAG takes the next
    // one, then SC and P2.
    if (cell.part != AllocationPart::Invalid)
        return static_cast<int>(kAllocationHeaderRow) + static_cast<int>(cell.part) - 1;
    return 0;
}

// ---- printing ------------------------------------------------------------------

void CZoneAllocationDlg::GetHtml(std::string& out, RadioDataImage* image, bool* more, bool createWindow) {
    if (createWindow || !m_grid.GetSafeHwnd()) {
        if (!m_grid.GetSafeHwnd())
            CreateScreenWindow(this);
        HtmlTag table(&out, "table", "width=\"100%\"");
        BuildCaptionHtml(out, image, 1);
    }
    if (!m_grid.GetSafeHwnd()) {
        *more = false;
        return;
    }
    // Part 0 starts a new run. The marks are rewritten in the grid itself, so later parts must not
    // do it again: a second pass would read "v" as a text that is not blank and turn it into "-".
    if (printPart == 0) {
        m_printCursor = 0;
        MarkPrintChecks();
    }
    // Sets the page's groups, columns and width, which PrintMemberRows and BuildGridHtml then
    // read, so it has to come first.
    ChoosePrintGroups();
    BuildGridHtml(out, &m_grid, 0, PrintMemberRows(), true);
    ++printPart;
    *more = false;
    // Another part is due when a Used group lies at or behind the cursor. With groups 0, 1, 2 and
    // 5 Used, the first part leaves the cursor at 3, and group 5 calls for a second.
    for (int group = m_printCursor; group < m_groupCount; ++group)
        if (GetZoneAllocation(m_image, group) == 0)
            *more = true;
}

// Check cells print "v" or "-"; positions past a group's count stay empty
// and print "-".
void CZoneAllocationDlg::MarkPrintChecks() {
    // A checked SC or P2 cell holds an empty text and a flag that is on holds one blank, so both
    // give "v"; the unchecked " - " gives "-".
    auto mark = [this](long row, long column) {
        const std::string text = m_grid.GetTextMatrix(row, column);
        m_grid.SetTextMatrix(row, column, !text.empty() && text != " " ? "-" : "v");
    };
    for (int group = 0; group < m_groupCount; ++group) {
        const int count = std::min(GetZoneChannelCount(group, m_image), kAllocationPositions);
        for (int position = 0; position < count; ++position) {
            mark(AllocationMemberRow(position), AllocationColumn(group, AllocationPart::Scan));
            mark(AllocationMemberRow(position), AllocationColumn(group, AllocationPart::Pri2));
        }
        // The first column is enough for the flag rows, as the header takes a group's text from
        // its first printed column.
        mark(kAllocationScanRow, AllocationColumn(group, AllocationPart::ListNo));
        mark(kAllocationAnnounceRow, AllocationColumn(group, AllocationPart::ListNo));
    }
}

// Takes the next Used groups from the cursor on, three at most, and leaves the cursor behind the
// last one taken. Not Used groups are skipped and take no space on the page.
void CZoneAllocationDlg::ChoosePrintGroups() {
    m_printGroupCount = 0;
    m_printWidth = 0;
    for (int i = 0; i < kPageGroups; ++i) {
        while (m_printCursor < kAllocationGroups && GetZoneAllocation(m_image, m_printCursor) != 0)
            ++m_printCursor;
        if (m_printCursor >= kAllocationGroups)
            break;
        m_printGroups[static_cast<std::size_t>(m_printGroupCount++)] = m_printCursor++;
        m_printWidth += kPageWidthPerGroup;
    }
    // Clears the columns of the part before. The caption column is printed on each page, and parts
    // 1 to 4 leave out the gap column.
    m_printColumns.fill(false);
    m_printColumns[0] = true;
    for (int i = 0; i < m_printGroupCount; ++i)
        for (int part = 1; part <= 4; ++part)
            m_printColumns[static_cast<std::size_t>(AllocationColumn(
                m_printGroups[static_cast<std::size_t>(i)], static_cast<AllocationPart>(part)))] = true;
}

// The longest group of the page sets the number of rows; shorter groups fill up with "-". Without
// groups it is 0.
int CZoneAllocationDlg::PrintMemberRows() const {
    int rows = 0;
    for (int i = 0; i < m_printGroupCount; ++i)
        rows = std::max(rows, GetZoneChannelCount(m_printGroups[static_cast<std::size_t>(i)], m_image));
    return rows;
}

bool CZoneAllocationDlg::IsPrintedColumn(CVSFlexGrid* grid, long column) const {
    return column >= 0 && column < kAllocationCols && m_printColumns[static_cast<std::size_t>(column)] &&
           !grid->GetColHidden(column);
}

// Here first and count are member positions and not grid rows; BuildGridRowHtml does the
// conversion. Two groups on the page give a table 66% wide.
void CZoneAllocationDlg::BuildGridHtml(std::string& out, CVSFlexGrid* grid, long first, long count,
                                       bool withHeader) {
    HtmlTag table(&out, "table", FormatString("width=\"%d%%\"", m_printWidth));
    if (withHeader)
        BuildGridHeaderHtml(out, grid);
    for (long position = first; position < first + count; ++position)
        BuildGridRowHtml(out, grid, position);
}

// Each group's header cells span the group's printed columns; the group
// TAG is the user's text and is escaped.
void CZoneAllocationDlg::BuildGridHeaderHtml(std::string& out, CVSFlexGrid* grid) {
    for (long row = 0; row < kAllocationFirstMemberRow; ++row) {
        if (grid->GetProperty(kRowHiddenProperty, {N(row)}).ToBool())
            continue;
        HtmlTag tr(&out, "tr");
        for (long column = 0; column < kAllocationCols; ++column) {
            if (!IsPrintedColumn(grid, column))
                continue;
            const std::string text = grid->GetTextMatrix(row, column);
            // The member headers and the captions in column 0 get a cell for each column; the code
            // below joins cells for the group values.
            if (row == kAllocationHeaderRow || column == 0) {
                HtmlTag th(&out, "th");
                out.append(text);
                continue;
            }
            // The group's cell starts at its first printed column.
            const long groupFirst = (column - 1) / 5 * 5 + 1;
            // Column 8 belongs to the group starting at column 6. As column 6 is printed, it
            // already carries the group's text, and column 8 is skipped.
            bool starts = true;
            for (long before = groupFirst; before < column; ++before)
                starts = starts && !IsPrintedColumn(grid, before);
            if (!starts)
                continue;
            // Normally 4, since the gap column is not printed; hidden columns lower it so that the
            // rows stay aligned.
            int span = 0;
            for (long inGroup = groupFirst; inGroup < groupFirst + 5; ++inGroup)
                span += IsPrintedColumn(grid, inGroup) ? 1 : 0;
            HtmlTag th(&out, "th", span > 1 ? FormatString("colspan=\"%d\"", span) : std::string());
            if (row == kAllocationTagRow)
                AppendEscapedHtml(&out, text);
            else
                out.append(text);
        }
    }
}

void CZoneAllocationDlg::BuildGridRowHtml(std::string& out, CVSFlexGrid* grid, long position) {
    const long row = AllocationMemberRow(static_cast<int>(position));
    HtmlTag tr(&out, "tr");
    for (long column = 0; column < kAllocationCols; ++column) {
        if (!IsPrintedColumn(grid, column))
            continue;
        HtmlTag td(&out, "td");
        const std::string text = grid->GetTextMatrix(row, column);
        // The empty text is tested first, because the search for a character other than a blank
        // finds nothing in it either. The channel's TAG is the user's text and is escaped.
        if (text.empty())
            out.append("-");
        else if (text.find_first_not_of(' ') == std::string::npos)
            out.append(DashBlankText(text));
        else if (column > 0 && (column - 1) % 5 + 1 == static_cast<long>(AllocationPart::Tag))
            AppendEscapedHtml(&out, text);
        else
            out.append(text);
    }
}
