/*
 * Shows the search values of the groups as labels in a grid and turns the labels back into stored
 * keys on OK. Until then the cell texts alone hold the user's edits. The option tables are
 * translated while the grid is built, so that must come before loading, and loading, the cell
 * editor, pasting and storing all look labels up in those same tables. A cell's paint decides
 * whether it may be changed. The Digital Search combo goes round the grid: it writes the kind of
 * group 0 straight to the image, from which the row visibility is then worked out again.
 */
#include "groups/search/CSearchSettingDlg.h"

#include "data/fields/ErasedFieldValue.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/image/RadioDataImage.h"
#include "data/types/DataTypeRegistry.h"
#include "groups/ScanGridHtml.h"
#include "groups/search/SearchSettingTables.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/messages/WinMessages.h"
#include "resources/ResourceIds.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/ControlClearing.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/grid/GridContextMenu.h"
#include "ui/help/ContextHelp.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/WindowTranslation.h"
#include "ui/panes/WindowPlacement.h"
#include "ui/print/HtmlTag.h"
#include "ui/print/PrintHost.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int kRssiTableKey = 3301;
constexpr int kResearchTimeTableKey = 3302;
constexpr int kColumns = 3;
constexpr int kPrintRowsPerCall = 34;

// The kind byte above the highest kind, and an RSSI byte above its highest
// value, read as "none" (255).
constexpr std::uint32_t kHighestKind = 6;
constexpr std::uint32_t kHighestRssi = 20;
constexpr std::uint32_t kNone = 255;

struct ColumnDefault {
    const char* header;
    int width; // twips
};
// Each text goes into both fixed rows. Widths are in twips, 1440 to the inch, so 2160 is an inch
// and a half.
constexpr ColumnDefault kColumnDefaults[kColumns] = {
    {"Group", 1020},
    {"RSSI\nThreshold", 2160},
    {"Research\nTime", 2160},
};

// A stored 0 or 40 gives 32, so the live rows are never none and never more than the grid has.
int ReadGroupCount(const RadioDataImage* image) {
    const std::uint32_t count = ReadStoredField(kField_RadioInfoMaxGroup, image->bytes);
    return count >= 1 && count <= CSearchSettingDlg::kGridRows ? static_cast<int>(count)
                                                               : CSearchSettingDlg::kGridRows;
}

// Only values above the limit change: with kHighestRssi, 20 stays 20 and 21 becomes 255. Loading
// and storing both go through here, so a key means the same in both directions.
std::uint32_t ReadAsNone(std::uint32_t value, std::uint32_t highest) {
    return value > highest ? kNone : value;
}

} // namespace

// The group count is read once, here. A later change of the stored count does not move the limit
// of the live rows while the dialog exists.
CSearchSettingDlg::CSearchSettingDlg(RadioDataImage* image, CWnd* parent)
    : GridDialog(IDD, image, parent,
                 {.profileSection = kProfileSection, .minTrackSize = {kMinWidth, kMinHeight}}),
      ClassHtmlCache<CSearchSettingDlg>(IDD, nullptr), m_groupCount(ReadGroupCount(image)) {
    ON_CBN_SELCHANGE(kDigitalSearchCombo, &CSearchSettingDlg::OnDigitalSearchChange);
}

CSearchSettingDlg::~CSearchSettingDlg() = default;

CComboBox* CSearchSettingDlg::DigitalSearchCombo() {
    return static_cast<CComboBox*>(GetDlgItem(kDigitalSearchCombo));
}

// The row label prefix has to be set before InitGrid, because BuildGrid puts it into column 0 of
// every group row.
BOOL CSearchSettingDlg::OnInitDialog() {
    GridDialog::OnInitDialog();
    SearchRowLabelPrefix() = GetCommonWordText("No.");
    InitGrid();
    // The saved size only: the dialog opens where it was created.
    PlaceWindow(kPlacementSize);
    return TRUE;
}

// The order matters: the combo needs its items and the grid its rows and tables before
// LoadFromImage can select and label anything.
void CSearchSettingDlg::InitGrid() {
    InitDialogControls(this, 0, IDD);
    FillComboTranslated(DigitalSearchOptions().data(), DigitalSearchCombo(), IDD, 0, 0);
    BuildGrid();
    LoadFromImage();
    UpdateRowVisibility();
}

void CSearchSettingDlg::BuildGrid() {
    m_painter = GridCellPainter{&m_grid};
    FillSearchRssiRows();
    FillSearchResearchTimeRows();
    // Redrawing stays off until the last line of the method, so the grid is not painted half
    // built.
    m_grid.SetRedraw(false);
    m_grid.SetCols(kColumns);
    m_grid.SetRows(kFixedRows + kGridRows);
    m_grid.SetFixedRows(kFixedRows);
    m_grid.SetFixedCols(0);
    GridColumnWidth widths[kColumns + 1];
    for (long column = 0; column < kColumns; ++column) {
        m_grid.SetProperty(kColAlignmentProperty, {N(column)}, N(kCenterCenter));
        m_grid.SetProperty(kFixedAlignmentProperty, {N(column)}, N(kCenterCenter));
        m_grid.SetProperty(kColWidthProperty, {N(column)}, N(kColumnDefaults[column].width));
        widths[column].width = kColumnDefaults[column].width;
    }
    // SetHeaderTexts writes the same text into both fixed rows. With merging on, the equal
    // neighbours show as one header cell two rows high.
    m_grid.SetProperty(kMergeCellsProperty, N(kMergeFixedOnly));
    m_grid.SetProperty(kMergeRowProperty, {N(0)}, GridVariant(true));
    for (long column = 0; column < kColumns; ++column)
        m_grid.SetProperty(kMergeColProperty, {N(column)}, GridVariant(true));
    // Column 0 is frozen and not fixed: it stays in view when the grid scrolls sideways, yet it
    // can still be the current column, which the clipboard code takes to mean whole rows.
    m_grid.SetProperty(kFrozenColsProperty, N(1));
    m_grid.SetProperty(kRowHeightMinProperty, N(kRowHeightMin));
    // The default widths are set above, before this call, so that widths kept in the profile can
    // replace them.
    LoadGridWidths(&m_grid, kProfileSection, widths);
    SetHeaderTexts();

    // Cells hold label text, not keys, so these translated rows are also what StoreToImage
    // searches to find the key again. A label taken from another table would not be found there.
    m_rssiRows = TranslateOptionTableForShow(MakeRid(0, IDD, kRssiTableKey), SearchRssiRows().data(),
                                             &m_rssiPrintRows);
    m_researchTimeRows = TranslateOptionTableForShow(
        MakeRid(0, IDD, kResearchTimeTableKey), SearchResearchTimeRows().data(), &m_researchTimePrintRows);
    // Group rows start at grid row 2, so row 2 is numbered 1 and row 33 is numbered 32. Rows
    // beyond the group count get their number too.
    for (long row = kFixedRows; row < m_grid.GetRows(); ++row)
        m_grid.SetTextMatrix(row, 0, SearchRowLabelPrefix() + std::to_string(row - 1));
    // Only live rows are painted as enabled. LoadFromImage may paint some of them disabled again,
    // so it has to run after this.
    for (long row = kFixedRows; row < kFixedRows + m_groupCount; ++row)
        for (long column = kRssiColumn; column < kColumns; ++column)
            SetGridCellEnabledColor(row, m_painter, column);
    ApplyScreenFontToGrid(&m_grid);
    m_grid.SetRedraw(true);
}

void CSearchSettingDlg::SetHeaderTexts() {
    for (long row = 0; row < kFixedRows; ++row)
        for (long column = 0; column < kColumns; ++column)
            m_grid.SetTextMatrix(row, column, kColumnDefaults[column].header);
    TranslateGridHeader(&m_grid, IDD);
}

// A kind above 6 comes back as 255. That is not 0, so UpdateRowVisibility keeps such a group's row
// in view.
int CSearchSettingDlg::GroupKind(int group) const {
    return static_cast<int>(ReadAsNone(
        ReadStoredField(kField_ZoneStatus, m_image->bytes, static_cast<std::uint32_t>(group)), kHighestKind));
}

// With 5 groups the live rows are 2 to 6.
bool CSearchSettingDlg::IsLiveRow(long row) const {
    return row >= kFixedRows && row < kFixedRows + m_groupCount;
}

// The cell's colour is the record of whether it may change, so repainting a cell also opens or
// closes it to the editor and to pasting.
bool CSearchSettingDlg::IsEditableCell(long row, long column) {
    return IsLiveRow(row) && (column == kRssiColumn || column == kResearchTimeColumn) &&
           IsGridCellEnabled(m_painter, row, column);
}

const OptionItem* CSearchSettingDlg::ColumnOptions(long column) const {
    if (column == kRssiColumn)
        return m_rssiRows;
    if (column == kResearchTimeColumn)
        return m_researchTimeRows;
    return nullptr;
}

// A stored value without a label leaves its cell empty; the byte stays as
// it is unless the user picks a value.
void CSearchSettingDlg::LoadFromImage() {
    const OptionItem* switches = DigitalSearchOptions().data();
    const bool switchHeld = HoldsFieldRow(m_image, kField_ZoneStatus, 0);
    // The row found in the untranslated table serves as the combo index, because InitGrid filled
    // the combo from that same table. Where the data lack the status of group 0, the combo is
    // blank and disabled.
    DigitalSearchCombo()->SetCurSel(switchHeld ? FindOptionRowByKey(switches, GroupKind(0)) : -1);
    DigitalSearchCombo()->EnableWindow(switchHeld);
    std::vector<std::pair<long, long>> unlabelled;
    for (int group = 0; group < m_groupCount; ++group) {
        const auto g = static_cast<std::uint32_t>(group);
        const long row = kFixedRows + group;
        // A row the data lack shows blank and takes no value.
        if (!HoldsFieldRow(m_image, kField_ScanListRssiThreshold, g)) {
            // Painting the cells disabled makes IsEditableCell refuse them, and StoreToImage skips
            // the row by the same test on the data.
            for (const long column : {kRssiColumn, kResearchTimeColumn}) {
                unlabelled.emplace_back(row, column);
                SetGridCellDisabledColor(row, m_painter, column);
            }
            continue;
        }
        const int rssi = static_cast<int>(
            ReadAsNone(ReadStoredField(kField_ScanListRssiThreshold, m_image->bytes, g), kHighestRssi));
        // An erased research time is no time anyone chose, though its byte has a row.
        const int research =
            IsErasedDirectField(kField_ScanListResearchTime, m_image, g)
                ? kOptionEnd
                : static_cast<int>(ReadStoredField(kField_ScanListResearchTime, m_image->bytes, g));
        // kOptionEnd stands in as a key without a row, so an erased research time joins the cells
        // to be blanked, just like a value that has no label.
        const std::pair<int, long> cells[] = {{rssi, kRssiColumn}, {research, kResearchTimeColumn}};
        for (const auto& [key, column] : cells) {
            const OptionItem* options = ColumnOptions(column);
            if (FindOptionRowByKey(options, key) < 0)
                unlabelled.emplace_back(row, column);
            else
                m_grid.SetTextMatrix(row, column, GetOptionLabel(options, key));
        }
    }
    ClearGridCells(&m_grid, unlabelled);
}

// Each cell is named by its column and row for the box that tells a
// refused OK.
void CSearchSettingDlg::StoreToImage() {
    for (int group = 0; group < m_groupCount; ++group) {
        const auto g = static_cast<std::uint32_t>(group);
        const long row = kFixedRows + group;
        // This is the test LoadFromImage makes, so a row shown blank for lack of data is never
        // written.
        if (!HoldsFieldRow(m_image, kField_ScanListRssiThreshold, g))
            continue;
        {
            // The inner block ends this name before the one for the research time is made, so each
            // write runs under the name of its own cell.
            const NamedDirectEdit named(m_image, m_grid.CellWords(row, kRssiColumn));
            // The lookup gives a negative number for text that is no label, and then the byte is
            // kept. A stored 30 was loaded as 255; if the table has a label for 255, OK therefore
            // stores 255.
            const int rssi = FindOptionKeyByLabel(m_rssiRows, m_grid.GetTextMatrix(row, kRssiColumn));
            if (rssi >= 0)
                WriteStoredField(kField_ScanListRssiThreshold, m_image->bytes,
                                 ReadAsNone(static_cast<std::uint32_t>(rssi), kHighestRssi), g);
        }
        const NamedDirectEdit named(m_image, m_grid.CellWords(row, kResearchTimeColumn));
        const int research =
            FindOptionKeyByLabel(m_researchTimeRows, m_grid.GetTextMatrix(row, kResearchTimeColumn));
        if (research >= 0)
            WriteStoredField(kField_ScanListResearchTime, m_image->bytes,
                             static_cast<std::uint32_t>(research), g);
    }
}

// Search applies only to groups that are not conventional.
void CSearchSettingDlg::UpdateRowVisibility() {
    // Grid row 2 is group 0, so a change of the switch can show or hide only the first group row.
    // Hiding leaves the cell texts alone, and StoreToImage stores hidden rows as well.
    for (long row = kFixedRows; row < m_grid.GetRows(); ++row)
        m_grid.SetProperty(kRowHiddenProperty, {N(row)},
                           GridVariant(GroupKind(static_cast<int>(row) - kFixedRows) == 0));
}

void CSearchSettingDlg::StoreDigitalSearchChoice() {
    // Without the status of group 0 the combo is blank and there is nowhere to write its choice.
    if (!HoldsFieldRow(m_image, kField_ZoneStatus, 0))
        return;
    const NamedDirectEdit named(m_image, ControlLabelWords(this, kDigitalSearchCombo));
    const int key = GetComboSelKey(DigitalSearchCombo(), DigitalSearchOptions().data());
    if (key >= 0)
        WriteStoredField(kField_ZoneStatus, m_image->bytes,
                         ReadAsNone(static_cast<std::uint32_t>(key), kHighestKind), 0);
}

// The choice must be in the image first, because UpdateRowVisibility reads the kinds from there
// and not from the combo.
void CSearchSettingDlg::OnDigitalSearchChange() {
    StoreDigitalSearchChoice();
    UpdateRowVisibility();
}

// Both stores read the controls, so they come before the base call that ends the dialog.
void CSearchSettingDlg::OnOK() {
    StoreDigitalSearchChoice();
    StoreToImage();
    CDialog::OnOK();
}

// ---- editing -----------------------------------------------------------------

void CSearchSettingDlg::OnBeforeEdit(long, long, BOOL*) {
    m_grid.SetComboList("");
}

void CSearchSettingDlg::OnStartEdit(long row, long column, BOOL* cancel) {
    if (!IsEditableCell(row, column)) {
        *cancel = TRUE;
        return;
    }
    // The two value columns choose from different tables, so the list is set anew for the cell
    // about to be edited.
    m_grid.SetComboList(JoinOptionTexts(ColumnOptions(column)));
}

void CSearchSettingDlg::OnKeyPressEdit(long row, long column, short* key) {
    // A key that SettleEditorKey does not deal with is dropped, by setting it to 0, when the cell
    // may not change.
    if (!SettleEditorKey(key) && !IsEditableCell(row, column))
        *key = 0;
}

BOOL CSearchSettingDlg::PreTranslateMessage(MSG* msg) {
    // While the grid has the focus it gets the key first, and a key it uses goes no further.
    if (IsGridFocused() && TranslateGridKeys(msg))
        return TRUE;
    // Enter opens the Digital Search list instead of pressing OK; the grid's
    // own list editor keeps Enter for choosing.
    CWnd* focus = GetFocus();
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && focus &&
        IsComboBoxWindow(focus->GetSafeHwnd()) && !m_grid.IsChild(focus))
        msg->wParam = VK_F4;
    return CDialog::PreTranslateMessage(msg);
}

void CSearchSettingDlg::AutoFitColumns() {
    CreateScreenWindow(this);
    FitAndSaveColumnWidths(&m_grid, kProfileSection);
}

// ---- printing ----------------------------------------------------------------

void CSearchSettingDlg::GetHtml(std::string& out, RadioDataImage* image, bool* more, bool) {
    // The caption and the window belong to the first part only. Later calls carry on with the grid
    // rows.
    if (printPart == 0) {
        CreateScreenWindow(this);
        HtmlTag table(&out, "table", "width=\"100%\"");
        BuildCaptionHtml(out, image, 1);
    }
    if (!m_grid.GetSafeHwnd()) {
        *more = false;
        return;
    }
    // The grid has 34 rows, 2 of them fixed, so the first call finds 32 left, prints them all and
    // reports no more. Hidden rows count here too.
    const long first = static_cast<long>(printPart) * kPrintRowsPerCall;
    const long left = m_grid.GetRows() - kFixedRows - first;
    BuildGridHtml(out, &m_grid, first, std::min<long>(left, kPrintRowsPerCall), true);
    ++printPart;
    *more = left > kPrintRowsPerCall;
}

void CSearchSettingDlg::BuildGridHtml(std::string& out, CVSFlexGrid* grid, long first, long count,
                                      bool withHeader) {
    BuildScanGridHtml(*this, out, grid, first, count, withHeader);
}

// Each column's header stands once over both fixed rows.
void CSearchSettingDlg::BuildGridHeaderHtml(std::string& out, CVSFlexGrid* grid) {
    {
        HtmlTag row(&out, "tr");
        for (long column = 0; column < grid->GetCols(); ++column) {
            // The text is read from row 0 alone, since both fixed rows hold the same one.
            HtmlTag header(&out, "th", FormatString("rowspan=\"%d\"", kFixedRows));
            out.append(grid->GetTextMatrix(0, column));
        }
    }
    // The empty second row is the one that the header cells' rowspan of 2 reaches into.
    HtmlTag secondRow(&out, "tr");
}

// Every cell holds a label: "No." and the group number, or a value label
// converted for the print with the rest of the document.
bool CSearchSettingDlg::IsLabelColumn(CVSFlexGrid*, long) {
    return true;
}
