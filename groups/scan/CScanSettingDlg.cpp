/*
 * Shows the scan settings as a grid with one row for each group and a last row for the group scan,
 * and prints that grid as HTML. OnInitDialog binds the grid and combos to their windows, then
 * SetupGrid builds the columns, the translated lists and the ScanGridModel, which loads the cells
 * from the image. The column table kColumns supplies widths, header texts and visibility, and the
 * print asks the same visibility test as the screen. GetHtml is made to be called again while it
 * reports more, each call adding the next block of rows. Column widths and window placement are
 * kept in the profile.
 */
#include "groups/scan/CScanSettingDlg.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "data/image/RadioDataImage.h"
#include "data/radio/RadioVariantRules.h"
#include "groups/ScanGridHtml.h"
#include "groups/scan/ScanOptionTables.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/controls/CComboBox.h"
#include "resources/ResourceIds.h"
#include "settings/misc/MiscDisplayRules.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/grid/GridPictures.h"
#include "ui/help/ContextHelp.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/WindowTranslation.h"
#include "ui/options/ScanDisplayOptions.h"
#include "ui/panes/WindowPlacement.h"
#include "ui/print/HtmlTag.h"
#include "ui/print/PrintHost.h"
#include "ui/restriction/RestrictionEntry.h"

#include <algorithm>

namespace {

using Model = ScanGridModel;

constexpr int kGridId = kGridScreenGridId;
constexpr int kSettingTypeCombo = IDC_SCAN_SETTING_TYPE;
constexpr int kRevertCombo = IDC_SCAN_SETTING_REVERT_CH;
constexpr int kDisplayCombo = IDC_SCAN_SETTING_DISPLAY;
constexpr int kGroupCombo = IDC_SCAN_SETTING_SELECT_CH_GROUP;
constexpr int kChannelCombo = IDC_SCAN_SETTING_SELECT_CH_CH;
constexpr int kPriCheckTimeCombo = IDC_SCAN_SETTING_PRI_CHECK_TIME;
// A position in the setting type combo, counted from 0, so the second row; it is not an option
// key.
constexpr int kIndividualRow = 1;

// The keys the lists are translated under.
constexpr int kRowLabelsKey = 3301;
constexpr int kTypeKey = 3302;
constexpr int kPriCheckTimeKey = 3303;
constexpr int kRevertKey = 3304;
constexpr int kDisplayKey = 3305;
constexpr int kResumeTimeKey = 3306;
constexpr int kGroupNumbersKey = 3307;
constexpr int kChannelNumbersKey = 3308;

constexpr int kFontSizeProperty = 2;
constexpr int kMergeCellsProperty = 62;
constexpr int kColAlignmentProperty = 119;
constexpr int kColWidthProperty = 120;
constexpr int kMergeRowProperty = 122;
constexpr int kMergeColProperty = 123;
constexpr int kFixedAlignmentProperty = 138;
constexpr long kCellPictureAlignment = 4;
constexpr long kCenterCenter = 4;
constexpr long kMergeFixedOnly = 5;
constexpr long kPrintRowsPerCall = 40;
constexpr int kMargin = 7;

struct ScanColumn {
    const char* header0;
    const char* header1;
    int width; // twips
    // The restriction code of the column by radio variant.
    std::uint8_t codes[kRestrictionVariants];
};
// The entries must stand in the order of the model's column numbers, since every loop uses one
// index for both. Equal texts make the grid merge header cells: "Group" given twice joins the two
// rows of its column, and "Select CH" in two neighbours joins them across row 0.
constexpr ScanColumn kColumns[Model::kColumns] = {
    {"Group", "Group", 960, {0, 0, 0, 0, 0}},
    {"Scan\nType", "Scan\nType", 960, {3, 3, 3, 3, 3}},
    {"Pri Chk\nTime", "Pri Chk\nTime", 960, {0, 0, 0, 0, 0}},
    {"Talk\nBack", "Talk\nBack", 600, {0, 0, 0, 0, 0}},
    {"Scan\nRevert CH", "Scan\nRevert CH", 1200, {0, 0, 0, 0, 0}},
    {"Select CH", "Group", 2040, {0, 0, 0, 0, 0}},
    {"Select CH", "CH", 1800, {0, 0, 0, 0, 0}},
    {"PRI-1\nScan", "PRI-1\nScan", 600, {5, 5, 5, 5, 5}},
    {"PRI-2\nScan", "PRI-2\nScan", 600, {0, 0, 0, 0, 0}},
    {"Group\nScan", "Group\nScan", 600, {3, 3, 3, 3, 3}},
    {"Scan\nBeep", "Scan\nBeep", 600, {0, 0, 0, 0, 0}},
    {"Scan\nEdit", "Scan\nEdit", 600, {0, 0, 0, 0, 0}},
    {"Scan\nDisplay", "Scan\nDisplay", 1440, {3, 0, 0, 3, 0}},
    {"Resume Time", "1", 1080, {0, 0, 0, 0, 0}},
    {"Resume Time", "2", 1080, {0, 0, 0, 0, 0}},
};
// The -1 ends the list for the loop in BuildGridColumns, so a new column goes before it.
constexpr int kCheckColumns[] = {Model::kTalkBackColumn,
                                 Model::kPri1ScanColumn,
                                 Model::kPri2ScanColumn,
                                 Model::kGroupScanColumn,
                                 Model::kScanBeepColumn,
                                 Model::kScanEditColumn,
                                 -1};
// The cells of the group scan row that are not check cells of that row.
constexpr long kGroupScanBlankColumns[] = {Model::kPri2ScanColumn, Model::kGroupScanColumn};

// The header cells' (rowspan, colspan): "Select CH" spans the group and
// channel columns, "Resume Time" the two resume times, every other header
// both rows. A covered cell is (0, 0).
struct Span {
    int rows;
    int columns;
};
using HeaderSpans = Span[2][Model::kColumns];
constexpr Span kTall{2, 1}, kWide{1, 2}, kCovered{0, 0}, kSingle{1, 1};
// The print has to spell out the merging that the grid does by itself, so this table must follow
// the texts of kColumns. In row 0 eleven tall headers and two wide ones make up the 15 columns.
constexpr HeaderSpans kHeaderSpans = {
    {kTall, kTall, kTall, kTall, kTall, kWide, kCovered, kTall, kTall, kTall, kTall, kTall, kTall, kWide,
     kCovered},
    {kCovered, kCovered, kCovered, kCovered, kCovered, kSingle, kSingle, kCovered, kCovered, kCovered,
     kCovered, kCovered, kCovered, kSingle, kSingle},
};

GridVariant N(long value) {
    return GridVariant(value);
}

int ReadRowCount(const RadioDataImage* image) {
    // A count outside 1 to 32 is taken as 32, so the grid is never without group rows: 16 gives 16
    // rows, 0 and 40 both give 32.
    const std::uint32_t count = ReadStoredField(kField_RadioInfoMaxGroup, image->bytes);
    return count >= 1 && count <= 32 ? static_cast<int>(count) : 32;
}

OptionTable TranslatedCopy(int key, OptionTable& shared) {
    return TranslatedScanTable(MakeRid(0, CScanSettingDlg::IDD, key), shared);
}

// A hidden column takes its part of the header spans with it.
void RemoveHiddenColumn(HeaderSpans& spans, long column, const bool* hidden) {
    // Each header row falls into one of three cases: a covered cell narrows the span that reaches
    // over it, the first cell of a wide span hands the rest to the next visible column, and a
    // single cell just goes. With CH hidden, "Select CH" shrinks from two columns to one; with its
    // Group column hidden, the CH column takes the header over as {1, 1}.
    for (Span(&row)[Model::kColumns] : spans) {
        Span& cell = row[column];
        if (cell.columns == 0) {
            for (long left = column - 1; left >= 0; --left) {
                if (row[left].columns == 0)
                    continue;
                // In row 1 the cell below a tall header is covered from above, not from the left.
                // The nearest span is then a single cell, as CH is for PRI-1 Scan, and must keep
                // its width.
                if (row[left].columns > 1 && left + row[left].columns > column)
                    --row[left].columns;
                break;
            }
        } else if (cell.columns > 1) {
            for (long right = column + 1; right < Model::kColumns; ++right)
                if (!hidden[right]) {
                    row[right] = Span{cell.rows, cell.columns - 1};
                    break;
                }
        }
        cell = kCovered;
    }
}

} // namespace

CScanSettingDlg::CScanSettingDlg(RadioDataImage* image, CWnd* parent)
    : CDialog(IDD, parent), ClassHtmlCache<CScanSettingDlg>(IDD, nullptr), m_image(image),
      m_rowCount(ReadRowCount(image)) {
    ON_WM_DESTROY(&CScanSettingDlg::OnDestroy);
}

CScanSettingDlg::~CScanSettingDlg() = default;

BOOL CScanSettingDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The controls are bound first because SetupGrid fills them and gives the model pointers to
    // them.
    m_grid.SubclassDlgItem(kGridId, this);
    m_revert.SubclassDlgItem(kRevertCombo, this);
    m_display.SubclassDlgItem(kDisplayCombo, this);
    m_group.SubclassDlgItem(kGroupCombo, this);
    m_channel.SubclassDlgItem(kChannelCombo, this);
    m_priCheckTime.SubclassDlgItem(kPriCheckTimeCombo, this);
    SetupGrid();

    // The saved size only, never below the minimum.
    PlaceWindowFromProfile(this, kProfileSection, kPlacementSize, CSize(kMinWidth, kMinHeight),
                           CSize(kMinWidth, kMinHeight));
    // Comes after the window has its saved size, since the layout is worked out from the client
    // area.
    LayOutControls();
    return TRUE;
}

void CScanSettingDlg::SetupGrid() {
    m_grid.SetProperty(kFontSizeProperty, GridVariant(8.25f * GetFontSizeRate()));
    InitDialogControls(this, 0, IDD);
    BuildGridColumns();
    FillComboTranslated(ScanSettingTypeOptions().data(),
                        static_cast<CComboBox*>(GetDlgItem(kSettingTypeCombo)), IDD, 0, 0);
    LoadGrid();
    // Hidden columns stay in the grid, so the model's column numbers hold for every radio.
    for (long column = 0; column < Model::kColumns; ++column)
        m_grid.SetColHidden(column, !IsColumnVisible(column));
}

void CScanSettingDlg::BuildGridColumns() {
    m_grid.SetCols(Model::kColumns);
    // The header rows, one row per group and one for the group scan: 16 groups give kFixedRows +
    // 17 rows.
    m_grid.SetRows(Model::kFixedRows + m_rowCount + 1);
    m_model = std::make_unique<ScanGridModel>(&m_grid, m_image, m_rowCount, &m_revert, &m_group, &m_channel,
                                              GridPictures::Load(GridPictures::kCheckMark));
    // Redraw stays off while the cells are filled and comes back on in the last line, so a return
    // added in between would leave the grid frozen.
    m_grid.SetRedraw(false);
    m_grid.SetFixedRows(Model::kFixedRows);
    m_grid.SetFixedCols(0);
    GridColumnWidth widths[Model::kColumns + 1];
    for (long column = 0; column < Model::kColumns; ++column) {
        m_grid.SetProperty(kColAlignmentProperty, {N(column)}, N(kCenterCenter));
        m_grid.SetProperty(kFixedAlignmentProperty, {N(column)}, N(kCenterCenter));
        m_grid.SetProperty(kColWidthProperty, {N(column)}, N(kColumns[column].width));
        widths[column].width = kColumns[column].width;
    }
    const long lastRow = m_grid.GetRows() - 1;
    for (const int* column = kCheckColumns; *column != -1; ++column)
        m_grid.SetCell(kCellPictureAlignment, N(Model::kFixedRows), N(*column), N(lastRow), N(*column),
                       N(kCenterCenter));
    m_grid.SetProperty(kMergeCellsProperty, N(kMergeFixedOnly));
    m_grid.SetProperty(kMergeRowProperty, {N(0)}, GridVariant(true));
    for (long column = 0; column < Model::kColumns; ++column)
        m_grid.SetProperty(kMergeColProperty, {N(column)}, GridVariant(true));
    // The widths from kColumns are already set as defaults, so widths saved earlier replace them.
    LoadGridWidths(&m_grid, kProfileSection, widths);
    for (long column = 0; column < Model::kColumns; ++column) {
        m_grid.SetTextMatrix(0, column, kColumns[column].header0);
        m_grid.SetTextMatrix(1, column, kColumns[column].header1);
    }
    // The header texts must be in the cells before they can be translated there.
    TranslateGridHeader(&m_grid, IDD);
    TranslateLists();

    const std::string prefix = GetCommonWordText("No.");
    // Rows count from 0 but groups are shown from 1, so the first row reads "No.1" in English.
    for (int row = 0; row < m_rowCount; ++row)
        m_grid.SetTextMatrix(Model::kFixedRows + row, 0, prefix + std::to_string(row + 1));
    m_grid.SetTextMatrix(lastRow, 0, TranslatedCopy(kRowLabelsKey, GroupScanRowLabels())[0].label);
    ApplyScreenFontToGrid(&m_grid);
    m_grid.SetRedraw(true);
}

// The combos take the translated tables and the grid's lists copy the rows
// they offer.
void CScanSettingDlg::TranslateLists() {
    // The combos below are handed bare pointers to these rows, so the tables are members and last
    // beyond this call.
    m_typeRows = TranslatedCopy(kTypeKey, ScanTypeOptions());
    m_priCheckTimeRows = TranslatedCopy(kPriCheckTimeKey, PriCheckTimeOptions());
    m_revertRows = TranslatedCopy(kRevertKey, ScanRevertChOptions());
    m_displayRows = TranslatedCopy(kDisplayKey, ScanDisplayOptionRows());
    m_groupNumbers = TranslatedCopy(kGroupNumbersKey, ScanGroupNumberOptions());
    m_channelNumbers = TranslatedCopy(kChannelNumbersKey, ScanChannelOptions());
    // The shared table is filled afresh before its translation is copied over it, so a second
    // opening does not translate rows that were translated before.
    FillResumeTimeRows(&ScanGridResumeTimeRows());
    CopyRowsIntoStore(&ScanGridResumeTimeRows(),
                      TranslatedCopy(kResumeTimeKey, ScanGridResumeTimeRows()).data());

    m_group.Attach(m_groupNumbers, m_channelNumbers, m_image);
    m_priCheckTime.SetTableAndImage(m_priCheckTimeRows.data(), m_image);
    m_revert.SetTableAndImage(m_revertRows.data(), m_image);
    m_display.SetTableAndImage(m_displayRows.data(), m_image);
    // The working rows are taken only after SetTableAndImage, when the combos know the radio, so
    // the grid's lists offer what the combos offer. The scan type has no such combo here and its
    // rows are copied whole.
    CopyRowsIntoStore(&ScanGridDualWatchRows(), m_priCheckTime.GetWorkingRows());
    CopyRowsIntoStore(&ScanGridRevertRows(), m_revert.GetWorkingRows());
    CopyRowsIntoStore(&ScanGridTypeRows(), m_typeRows.data());
}

void CScanSettingDlg::LoadGrid() {
    m_model->Load();
    // The dialog starts on this row whatever the image holds. SetCurSel sends no CBN_SELCHANGE, so
    // no selection handler runs because of it.
    static_cast<CComboBox*>(GetDlgItem(kSettingTypeCombo))->SetCurSel(kIndividualRow);
    m_model->Refresh();
}

bool CScanSettingDlg::IsColumnVisible(long column) {
    switch (kColumns[column].codes[GetRadioVariant(m_image)]) {
    // The grid leaves out a column whose setting is merely disabled, just as it does a hidden one.
    case kRestrictDisable:
    case kRestrictHide:
    case kRestrictHideAlso:
        return false;
    case kRestrictRule:
    case kRestrictVisibleRule:
        // The rule concerns PRI-1 Scan alone, which needs a radio with the PRI-1 display; another
        // column with a rule code stays visible.
        return column != Model::kPri1ScanColumn || HasPri1Display(m_image);
    default:
        return true;
    }
}

// The grid takes the client area above the buttons; Help stays at the
// left, OK and Cancel at the right.
void CScanSettingDlg::LayOutControls() {
    CRect client;
    GetClientRect(&client);
    CWnd* ok = GetDlgItem(IDOK);
    CWnd* cancel = GetDlgItem(IDCANCEL);
    CWnd* help = GetDlgItem(kHelpButtonId);
    if (!ok || !cancel || !help)
        return;
    CRect button;
    ok->GetWindowRect(&button);
    // All three buttons take the size of OK. In a client area 300 high with buttons of 23, top is
    // 270 and the grid runs from 7 to 263, which leaves the margin of 7 above the buttons.
    const int top = client.Height() - kMargin - button.Height();
    help->MoveWindow(kMargin, top, button.Width(), button.Height());
    cancel->MoveWindow(client.Width() - kMargin - button.Width(), top, button.Width(), button.Height());
    // Leaves one margin between OK and Cancel: with a width of 800 and buttons of 75, Cancel
    // starts at 718 and OK covers 636 to 711.
    ok->MoveWindow(client.Width() - 2 * (kMargin + button.Width()), top, button.Width(), button.Height());
    m_grid.MoveWindow(kMargin, kMargin, client.Width() - 2 * kMargin, top - 2 * kMargin);
}

void CScanSettingDlg::OnDestroy() {
    // WM_DESTROY reaches the dialog before its child windows are destroyed, so the grid's widths
    // can still be read here.
    SaveGridWidths(&m_grid, kProfileSection);
    SaveWindowPlacement(kProfileSection, this, kPlacementPosition | kPlacementSize);
}

void CScanSettingDlg::AutoFitColumns() {
    // Fitting needs a live grid, so the window is created first.
    CreateScreenWindow(this);
    FitAndSaveColumnWidths(&m_grid, kProfileSection);
}

// ---- printing ----------------------------------------------------------------

void CScanSettingDlg::GetHtml(std::string& out, RadioDataImage* image, bool* more, bool) {
    // printPart counts the calls of one print. The first call creates the window, which the rows
    // are read from, and writes the caption in a table of its own.
    if (printPart == 0) {
        CreateScreenWindow(this);
        HtmlTag table(&out, "table", "width=\"100%\"");
        BuildCaptionHtml(out, image, 1);
    }
    // Without a grid window there are no rows to read, so the print ends after the caption.
    if (!m_grid.GetSafeHwnd()) {
        *more = false;
        return;
    }
    if (printPart == 0) {
        // Needed for the first part only, because the changed texts stay in the grid for the parts
        // after it. The two group scan cells are emptied after the marking, which could otherwise
        // fill them again.
        MarkGridCheckColumns(&m_grid, Model::kFixedRows, kCheckColumns);
        // The group scan has no PRI-2 Scan or Group Scan: its cells print "-".
        for (const long column : kGroupScanBlankColumns)
            m_grid.SetTextMatrix(m_grid.GetRows() - 1, column, "");
    }
    const long first = static_cast<long>(printPart) * kPrintRowsPerCall;
    // Counts the rows from this part on. With 32 groups and the group scan, left is 33, so the
    // first call prints them all and reports no more.
    const long left = m_grid.GetRows() - Model::kFixedRows - first;
    BuildGridHtml(out, &m_grid, first, std::min(left, kPrintRowsPerCall), true);
    ++printPart;
    *more = left > kPrintRowsPerCall;
}

void CScanSettingDlg::BuildGridHtml(std::string& out, CVSFlexGrid* grid, long first, long count,
                                    bool withHeader) {
    BuildScanGridHtml(*this, out, grid, first, count, withHeader);
}

void CScanSettingDlg::BuildGridHeaderHtml(std::string& out, CVSFlexGrid* grid) {
    HeaderSpans spans;
    // RemoveHiddenColumn edits the spans, so it gets a copy and the constant table serves the next
    // print unchanged.
    std::copy(&kHeaderSpans[0][0], &kHeaderSpans[0][0] + 2 * Model::kColumns, &spans[0][0]);
    bool hidden[Model::kColumns];
    for (long column = 0; column < Model::kColumns; ++column)
        hidden[column] = !IsColumnVisible(column);
    // Goes from right to left so that a wide header has already shrunk when its first column is
    // reached. With both Select CH columns hidden, CH cuts the span to 1 and Group then simply
    // drops it. From left to right, Group would skip the hidden CH and write its span over the
    // next visible header.
    for (long column = Model::kColumns - 1; column >= 0; --column)
        if (hidden[column])
            RemoveHiddenColumn(spans, column, hidden);
    for (long row = 0; row < 2; ++row) {
        HtmlTag tr(&out, "tr");
        for (long column = 0; column < Model::kColumns; ++column) {
            const Span& span = spans[row][column];
            // A covered cell gets no th, since the span beside or above it already fills its
            // place.
            if (span.rows == 0)
                continue;
            std::string attributes;
            if (span.rows >= 2)
                attributes += FormatString(" rowspan=\"%d\"", span.rows);
            if (span.columns > 1)
                attributes += FormatString(" colspan=\"%d\"", span.columns);
            // Each attribute starts with a space, and substr(1) drops the first one. An empty
            // string has to be kept out, as substr(1) would throw on it.
            HtmlTag th(&out, "th", attributes.empty() ? std::string() : attributes.substr(1));
            out.append(grid->GetTextMatrix(row, column));
        }
    }
}

// The Select CH cells carry the groups' and channels' tags, which are the
// user's text; every other cell holds a label made for the print.
bool CScanSettingDlg::IsLabelColumn(CVSFlexGrid*, long column) {
    return column != Model::kGroupColumn && column != Model::kChannelColumn;
}
