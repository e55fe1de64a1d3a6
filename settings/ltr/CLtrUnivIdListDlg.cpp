/*
 * Edits the universal ID records of a radio image through a grid in which two neighbouring rows
 * form one record. Values leave the image through CellText and enter it through StoreCell, and
 * both translate between stored keys and the labels of the column's option list. An edit, a step
 * or a paste ends in SetCellValue followed by DrawRow, so the grid shows what was really stored.
 * The cell state is a global object that must be attached to the grid before a row is drawn. On
 * opening, a normalised copy of the image is kept; OK normalises the real image the same way and
 * compares the two.
 */
#include "settings/ltr/CLtrUnivIdListDlg.h"

#include "channels/options/CheckOptionTables.h"
#include "data/fields/signalling/LtrUnivIdFields.h"
#include "data/image/RadioImageHolder.h"
#include "data/radio/RadioVariantRules.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/messages/WinMessages.h"
#include "settings/ltr/LtrOptionTables.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "share/tables/GridColumnDesc.h"
#include "share/text/MultiLangTagCharRule.h"
#include "ui/controls/ControlClearing.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/grid/GridCellState.h"
#include "ui/help/ContextHelp.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/WindowTranslation.h"
#include "ui/panes/WindowPlacement.h"
#include "ui/print/HtmlTag.h"
#include "ui/print/PagedGridHtml.h"
#include "ui/print/PrintHost.h"

#include <array>

namespace {

using Dlg = CLtrUnivIdListDlg;

constexpr int kDataRows = kLtrUnivIdRowCount;
// Half of the rows goes into each printed table. The half must stay an even number, or the two
// rows of one record would land in different tables.
constexpr int kPrintRowsPerTable = kDataRows / 2;

// Edit kinds and cell actions of the column table.
enum EditKind { kKindReadOnly = 1, kKindText = 2, kKindList = 3, kKindCheck = 5 };
// HandleGridAction treats both step actions alike. kActionNone has no case there, so the key or
// click is reported as not handled.
enum Action { kActionNone = 1, kActionEdit = 2, kActionStep = 4, kActionStepCheck = 5 };

// The captions of the two fixed rows. Equal neighbouring texts count as one merged header cell,
// both in the grid and in BuildHeaderHtml.
struct ColumnHeader {
    const char* top;
    const char* bottom;
};
constexpr ColumnHeader kHeaders[Dlg::kColumns] = {
    {"Univ\nID", "Univ\nID"}, {"Pri\nOrder", "Pri\nOrder"},   {"ID", "ID"},
    {"TAG", "TAG"},           {"Horn\nAlert", "Horn\nAlert"}, {"Decode LED", "Mode"},
    {"Decode LED", "Color"},  {"TX\nINH", "TX\nINH"},
};

// The table is built on the first call and keeps pointers into the option tables. Those tables may
// be relabelled in place afterwards, but must not be resized, or the pointers would dangle.
const GridColumnDesc* Columns() {
    static const std::array<GridColumnDesc, Dlg::kColumns + 1> table = [] {
        std::array<GridColumnDesc, Dlg::kColumns + 1> rows{{
            {0, 0, 570, nullptr, kKindReadOnly, 0, kActionNone, kActionNone, kActionNone, 0},
            {1, 0, 765, LtrUnivIdOrderOptions().data(), kKindReadOnly, 0, kActionNone, kActionNone,
             kActionNone, 0},
            {2, 0, 555, LtrUnivIdNumberOptions().data(), kKindText, 3, kActionEdit, kActionEdit, kActionEdit,
             0},
            {3, 0, 1215, nullptr, kKindText, 8, kActionEdit, kActionEdit, kActionEdit, 0},
            {4, 0, 720, CheckOptions().data(), kKindCheck, 0, kActionStepCheck, kActionStepCheck,
             kActionStepCheck, 0},
            {5, 0, 1035, LtrUnivIdLedModeOptions().data(), kKindReadOnly, 0, kActionStep, kActionStep,
             kActionStep, 0},
            {6, 0, 825, LtrUnivIdLedColorOptions().data(), kKindReadOnly, 0, kActionStep, kActionStep,
             kActionStep, 0},
            {7, 0, 510, CheckOptions().data(), kKindCheck, 0, kActionStepCheck, kActionStepCheck,
             kActionStepCheck, 0},
            {},
        }};
        return rows;
    }();
    return table.data();
}

const GridColumnDesc& Desc(int column) {
    return Columns()[column];
}

// The restriction code of a column for a radio variant (the same at every
// service level): the TAG is kept out of the grid, the horn alert only
// shows on variants 3 and 4.
int ColumnCode(int column, int variant) {
    if (column == Dlg::kTagColumn)
        return 5;
    if (column == Dlg::kHornAlertColumn)
        return variant <= 2 ? 4 : 0;
    return 0;
}

// The edit kind decides this, so a new check column needs only its row in the column table to be
// drawn, copied and pasted as one; GetHtml names its check columns separately.
bool IsCheckColumn(int column) {
    return Desc(column).editKind == kKindCheck;
}

// One global state serves the grid. SetUpGrid attaches it, so nothing may draw or ask for enabled
// cells through it before that.
GridCellState& State() {
    return g_LtrUniversalIdCellState;
}

// Needs a list with at least one row, since the first key is the fallback. For the ID column,
// whose labels run from 1 to 250, the text "300" finds no key and gives 1.
int KeyOrFirst(const OptionItem* options, const std::string& text) {
    const int key = FindOptionKeyByLabel(options, text);
    return key >= 0 ? key : options[0].key;
}

} // namespace

CLtrUnivIdListDlg::CLtrUnivIdListDlg(RadioDataImage* image, CWnd* parent)
    : GridDialog(IDD, image, parent,
                 {.profileSection = kProfileSection,
                  .minTrackSize = {kMinWidth, kMinHeight},
                  .editMenu = EditMenu::CellsOnly}),
      ClassHtmlCache<CLtrUnivIdListDlg>(IDD, nullptr) {}

CLtrUnivIdListDlg::~CLtrUnivIdListDlg() = default;

// The snapshot comes first, before any cell can change. The grid is set up and the option lists
// are translated before DrawAllRows, because the cells show the translated labels.
BOOL CLtrUnivIdListDlg::OnInitDialog() {
    GridDialog::OnInitDialog();
    SnapshotAsStored();
    SetUpGrid();
    SetUpHeader();
    InitDialogControls(this, 0, IDD);
    ApplyScreenFontToGrid(&m_grid);
    PlaceWindow(kPlacementPosition | kPlacementSize);
    DrawAllRows();
    return TRUE;
}

// OK stores every cell through its rules, which rewrites records that were
// never valid; the comparison is with what OK would store unchanged, so
// only the user's changes are reported (an erased record stays erased).
void CLtrUnivIdListDlg::SnapshotAsStored() {
    RadioImageHolder stored;
    // The rules run on a scratch copy, so merely opening the dialog leaves m_image untouched.
    CopyRadioImage(stored.Image(), m_image);
    StoreAllCells(stored.Image());
    m_notKept.Snapshot(stored.Image());
}

int CLtrUnivIdListDlg::Variant() const {
    return GetRadioVariant(m_image);
}

// Codes 3 and 4 hide a column. The TAG's code 5 passes here and in IsColumnPrinted, while the horn
// alert's 4 on variants up to 2 fails in both.
bool CLtrUnivIdListDlg::IsColumnShown(int column) const {
    const int code = ColumnCode(column, Variant());
    return code != 3 && code != 4;
}

bool CLtrUnivIdListDlg::IsColumnPrinted(int column) const {
    switch (ColumnCode(column, Variant())) {
    case 0:
    case 1:
    case 2:
    case 5:
    case 7:
        return true;
    default:
        return false;
    }
}

void CLtrUnivIdListDlg::SetUpGrid() {
    m_grid.SetProperty(kRedrawProperty, GridVariant(false));
    m_grid.SetCols(kColumns);
    m_grid.SetRows(kFixedRows + kDataRows);
    m_grid.SetFixedRows(kFixedRows);
    // The number and order columns act as row labels; their values follow from the row's position
    // and are never stored.
    m_grid.SetFixedCols(2);
    GridColumnWidth widths[kColumns + 1];
    for (int column = 0; column < kColumns; ++column) {
        widths[column] = {Desc(column).widthGroup, Desc(column).defaultWidth};
        m_grid.SetProperty(kColAlignmentProperty, {N(column)}, N(kCenterCenter));
        m_grid.SetProperty(kFixedAlignmentProperty, {N(column)}, N(kCenterCenter));
        // An "on" check cell holds a picture, which has an alignment setting of its own besides
        // the column's text alignment.
        if (IsCheckColumn(column))
            m_grid.SetCell(kCellPictureAlignment, N(kFixedRows), N(column), N(kFixedRows + kDataRows - 1),
                           N(column), N(kCenterCenter));
        m_grid.SetProperty(kColHiddenProperty, {N(column)}, GridVariant(!IsColumnShown(column)));
    }
    LoadGridWidths(&m_grid, kProfileSection, widths);
    // Moves the current cell out of a hidden column, because the key and clipboard handlers act on
    // whatever column is current, visible or not.
    if (!IsColumnShown(static_cast<int>(m_grid.GetCol())))
        m_grid.SetCol(0);
    // Only fixed cells merge. In the header this joins equal captions; in the number column it
    // joins the two rows of a record, which both show the same number. Equal values in the data
    // columns stay separate cells.
    m_grid.SetProperty(kMergeCellsProperty, N(kMergeFixedOnly));
    for (long row = 0; row < kFixedRows; ++row)
        m_grid.SetProperty(kMergeRowProperty, {N(row)}, GridVariant(true));
    for (int column = 0; column < kColumns; ++column)
        m_grid.SetProperty(kMergeColProperty, {N(column)}, GridVariant(true));
    m_grid.SetProperty(kRowHeightMinProperty, N(kRowHeightMin));
    // From here on the shared state works on this dialog's grid, which DrawRow relies on.
    State().Attach(&m_grid);
    State().ApplyColors();
    m_grid.SetProperty(kRedrawProperty, GridVariant(true));
}

void CLtrUnivIdListDlg::SetUpHeader() {
    // One caption list per fixed row, filled in column order, so that a position in the list is
    // also the grid column.
    GridCaptions captions(kFixedRows);
    for (const ColumnHeader& header : kHeaders) {
        captions[0].emplace_back(header.top);
        captions[1].emplace_back(header.bottom);
    }
    TranslateGridHeader(&m_grid, IDD, &captions);
    TranslateTables();
}

// Each list is translated under its own key; the no-colour list goes with
// the colour list.
void CLtrUnivIdListDlg::TranslateTables() {
    const std::pair<OptionItem*, int> tables[] = {
        {LtrUnivIdOrderOptions().data(), 3301},   {LtrUnivIdNumberOptions().data(), 3302},
        {LtrUnivIdLedModeOptions().data(), 3303}, {LtrUnivIdLedColorOptions().data(), 3304},
        {LtrUnivIdNoColorOptions().data(), 3304},
    };
    for (const auto& [table, key] : tables) {
        // The base texts have to be saved before the translation overwrites the labels in place.
        // The tables are function statics and outlive the dialog.
        SaveOptionBaseTexts(table);
        TranslateOptionTable(MakeRid(0, IDD, key), table);
    }
}

// ---- the cells ---------------------------------------------------------------

// A lit mode offers the three colours, "------" and "OFF" none.
const OptionItem* CLtrUnivIdListDlg::CellOptions(const RadioDataImage* image, int column, int row) {
    if (column != kLedColorColumn)
        return Desc(column).options;
    // The colour list follows the mode stored in the given image, so a change of mode changes what
    // the colour cell beside it shows and accepts.
    const std::uint32_t mode = GetLtrUnivLedMode(image, row);
    if (mode == 0 || mode == kLtrUnivLedOff)
        return LtrUnivIdNoColorOptions().data();
    // Skips the leading "------" row of the full list. Stepping a lit row therefore runs Yellow,
    // Green, Red and back to Yellow.
    return LtrUnivIdLedColorOptions().data() + 1;
}

const OptionItem* CLtrUnivIdListDlg::CellOptions(int column, int row) const {
    return CellOptions(m_image, column, row);
}

std::string CLtrUnivIdListDlg::CellText(const RadioDataImage* image, int column, int row, bool* known) {
    if (known)
        *known = true;
    std::uint32_t value = 0;
    switch (column) {
    case kNumberColumn:
        // Data rows 0 and 1 give "1", rows 62 and 63 give "32".
        return std::to_string(row / 2 + 1);
    case kOrderColumn:
        // Even rows are the primary ID and odd rows the secondary one: row 5 is "Sec" of record 3.
        value = static_cast<std::uint32_t>(row % 2);
        break;
    case kIdColumn:
        value = GetLtrUnivId(image, row);
        break;
    case kTagColumn:
        // The TAG is free text without a list, so it counts as known whatever it holds.
        return GetLtrUnivTag(image, row);
    case kHornAlertColumn:
        value = GetLtrUnivHornAlert(image, row);
        break;
    case kLedModeColumn:
        value = GetLtrUnivLedMode(image, row);
        break;
    case kLedColorColumn:
        value = GetLtrUnivLedColor(image, row);
        break;
    case kTxInhibitColumn:
        value = GetLtrUnivTxInhibit(image, row);
        break;
    default:
        return {};
    }
    const OptionItem* options = CellOptions(image, column, row);
    const int key = static_cast<int>(value);
    // An erased record's colour is as unknown as its mode.
    const bool unknownMode = column == kLedColorColumn && IsLtrUnivRecordErased(image, row);
    // Apart from erased records, a colour is never reported as unknown. A lit row with the stored
    // colour 0 has no match in the three-colour list and shows its first label, "Yellow".
    if (known && (unknownMode || (column != kLedColorColumn && FindOptionRowByKey(options, key) < 0)))
        *known = false;
    // An unknown value still returns the first label. Callers that need to tell the difference
    // must ask for known; DrawRow blanks such cells itself.
    return GetOptionLabelOrFirst(options, key);
}

std::string CLtrUnivIdListDlg::GetCellText(int column, int row, bool* known) const {
    return CellText(m_image, column, row, known);
}

void CLtrUnivIdListDlg::StoreCell(RadioDataImage* image, int column, int row, const std::string& text) {
    // An erased record whose cell still shows what it showed stays erased.
    bool known = true;
    const std::string shown = CellText(image, column, row, &known);
    // An unknown value is drawn as an empty cell, so an edit that leaves it empty is no change
    // either. Without this test, OK would turn each erased record into a record of default values.
    if (IsLtrUnivRecordErased(image, row) && (text == shown || (!known && text.empty())))
        return;
    // The TAG has to leave before the key lookup below, since its column has no option list.
    if (column == kTagColumn) {
        SetLtrUnivTag(image, row, text);
        return;
    }
    // Number and order cannot be stored, and a column outside the table must not reach Desc, which
    // does not check its index.
    if (column == kNumberColumn || column == kOrderColumn || column < 0 || column >= kColumns)
        return;
    // A colour is stored by its key in the full colour list, "------" as 0.
    const OptionItem* options =
        column == kLedColorColumn ? LtrUnivIdLedColorOptions().data() : Desc(column).options;
    // "Green" gives key 2. A text that is no colour gives 0, the key of the full list's first row.
    const auto key = static_cast<std::uint32_t>(KeyOrFirst(options, text));
    switch (column) {
    case kIdColumn:
        SetLtrUnivId(image, row, key);
        break;
    case kHornAlertColumn:
        SetLtrUnivHornAlert(image, row, key == 1 ? 1 : 0);
        break;
    case kLedModeColumn:
        SetLtrUnivLedMode(image, row, key);
        break;
    case kLedColorColumn:
        SetLtrUnivLedColor(image, row, key);
        break;
    case kTxInhibitColumn:
        SetLtrUnivTxInhibit(image, row, key == 1 ? 1 : 0);
        break;
    default:
        break;
    }
}

// Changes only the image. The caller redraws the whole row, not just the cell, because a new LED
// mode also changes the colour cell.
void CLtrUnivIdListDlg::SetCellValue(int column, int row, const std::string& text) {
    StoreCell(m_image, column, row, text);
}

void CLtrUnivIdListDlg::StoreAllCells(RadioDataImage* image) {
    // The column order matters: the LED mode is stored before the colour is read. A mode without a
    // label is first replaced by a valid one, and the colour is then taken from the list that fits
    // it. With the mode "OFF" the colour reads "------" and is stored as 0.
    for (int row = 0; row < kDataRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            StoreCell(image, column, row, CellText(image, column, row));
}

void CLtrUnivIdListDlg::DrawRow(int row) {
    m_unknownCells.clear();
    State().SetRowTextNormal(row);
    const std::string off = CheckOptions()[0].label;
    for (int column = 0; column < kColumns; ++column) {
        bool known = true;
        const std::string text = GetCellText(column, row, &known);
        if (!known)
            m_unknownCells.emplace_back(kFixedRows + row, column);
        if (IsCheckColumn(column) && text != off) {
            // Mind the argument order: SetCellPicture and IsEnabled are passed the row first,
            // SetCellText, GetCellText and ClearCellPicture the column first. All are plain
            // integers, so the compiler does not notice a swap.
            State().SetCellPicture(row, column);
            continue;
        }
        State().SetCellText(column, row, text);
        // A check cell that was on before may still hold its picture, so drawing it as off has to
        // remove that as well.
        if (IsCheckColumn(column))
            State().ClearCellPicture(column, row);
    }
    // Blanking comes last, because the loop has just written the fallback label into these cells.
    // The list holds grid rows, with the header rows counted in.
    ClearGridCells(&m_grid, m_unknownCells);
}

void CLtrUnivIdListDlg::DrawAllRows() {
    // Redraw stays off until all rows are written; the colours are applied once at the end instead
    // of after each row.
    m_grid.SetProperty(kRedrawProperty, GridVariant(false));
    for (int row = 0; row < kDataRows; ++row)
        DrawRow(row);
    m_grid.SetProperty(kRedrawProperty, GridVariant(true));
    ApplyColors();
}

void CLtrUnivIdListDlg::ApplyColors() {
    State().ApplyColors();
}

// The option after the one the cell shows, the first after the last or
// after a text that is no option.
void CLtrUnivIdListDlg::StepCell(int column, int row) {
    if (!State().IsEnabled(row, column))
        return;
    // The number and TAG columns have no list and so cannot be stepped.
    const OptionItem* options = CellOptions(column, row);
    if (!options)
        return;
    // The step starts from the text the grid shows, not from the stored key. A blank cell with an
    // unknown value matches no label and moves to the first option.
    const int at = FindOptionRowByLabel(options, State().GetCellText(column, row));
    // The list ends with a row whose key is kOptionEnd. From "Red", the third colour, the next row
    // is that end mark, so the step wraps to index 0, "Yellow".
    const int next = at < 0 || options[at + 1].key == kOptionEnd ? 0 : at + 1;
    SetCellValue(column, row, options[next].label);
    DrawRow(row);
}

void CLtrUnivIdListDlg::StepSelectedRows(int column) {
    m_grid.SetProperty(kRedrawProperty, GridVariant(false));
    // Each selected row steps from its own value, so rows that differed before still differ
    // afterwards. Selected rows are grid rows, hence the subtraction of the header rows.
    for (long i = 0; i < m_grid.GetSelectedRows(); ++i)
        StepCell(column, static_cast<int>(m_grid.GetSelectedRow(i) - kFixedRows));
    m_grid.SetProperty(kRedrawProperty, GridVariant(true));
    ApplyColors();
}

// ---- keys, mouse and editing -------------------------------------------------

bool CLtrUnivIdListDlg::HandleGridAction(int action) {
    const long row = m_grid.GetRow();
    const auto column = static_cast<int>(m_grid.GetCol());
    if (row < kFixedRows || column < 0 || column >= kColumns)
        return false;
    switch (action) {
    case kActionEdit:
        // A disabled cell is not edited, but the action still counts as handled, so the Enter key
        // does not go on to the dialog's default button.
        if (State().IsEnabled(static_cast<int>(row - kFixedRows), column))
            m_grid.EditCell();
        return true;
    case kActionStep:
    case kActionStepCheck:
        // Steps every selected row in the current column, not just the current cell.
        StepSelectedRows(column);
        return true;
    default:
        return false;
    }
}

BOOL CLtrUnivIdListDlg::PreTranslateMessage(MSG* msg) {
    if (IsGridFocused() && TranslateGridKeys(msg))
        return TRUE;
    // m_editing is set in OnBeforeEdit and cleared in OnAfterEdit, so Tab takes this path only
    // while a cell edit is under way.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB && m_editing) {
        // Disabling the grid ends its edit; the dialog then moves the focus.
        m_grid.SetProperty(kRedrawProperty, GridVariant(false));
        m_grid.EnableWindow(FALSE);
        m_grid.EnableWindow(TRUE);
        m_grid.SetProperty(kRedrawProperty, GridVariant(true));
    }
    if (IsGridFocused() && IsEnterOrSpace(*msg)) {
        const auto column = static_cast<int>(m_grid.GetCol());
        if (column >= 0 && column < kColumns) {
            const GridColumnDesc& desc = Desc(column);
            // When the column has no action for the key, the message goes on to the dialog, which
            // then gives Enter or Space its usual meaning.
            if (HandleGridAction(msg->wParam == VK_SPACE ? desc.spaceAction : desc.enterAction))
                return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(msg);
}

void CLtrUnivIdListDlg::OnDblClick() {
    const auto column = static_cast<int>(m_grid.GetCol());
    // The mouse row is tested because the current cell does not follow a click on the header;
    // without the test, a double click there would change the current cell.
    if (m_grid.GetMouseRow() >= kFixedRows && column >= 0 && column < kColumns)
        HandleGridAction(Desc(column).doubleClickAction);
}

void CLtrUnivIdListDlg::OnBeforeEdit(long, long, BOOL*) {
    // Drops a choice list left from an earlier cell; OnStartEdit sets a new one where the column's
    // kind asks for it.
    m_grid.SetComboList("");
    m_editing = true;
}

void CLtrUnivIdListDlg::OnStartEdit(long row, long column, BOOL* cancel) {
    const auto c = static_cast<int>(column);
    const int dataRow = static_cast<int>(row) - kFixedRows;
    // Runs before Desc, so a column outside the table ends the edit instead of indexing past it.
    if (c < 0 || c >= kColumns || !State().IsEnabled(dataRow, c)) {
        *cancel = TRUE;
        return;
    }
    const GridColumnDesc& desc = Desc(c);
    // Text columns get a length limit: three characters for the ID, eight for the TAG. Read-only
    // and check columns fall through to the cancel at the end, since they change by steps and not
    // by typing.
    if (desc.editKind == kKindText) {
        LimitEditText(desc.maxLength);
        return;
    }
    if (desc.editKind == kKindList) {
        SetGridColumnComboList(CellOptions(c, dataRow), &m_grid);
        return;
    }
    *cancel = TRUE;
}

void CLtrUnivIdListDlg::OnKeyPressEdit(long, long column, short* key) {
    if (SettleEditorKey(key))
        return;
    // Setting the key to 0 discards the character. Only digits get through, but the range is not
    // looked at until the text is stored.
    if (column == kIdColumn && (*key < '0' || *key > '9'))
        *key = 0;
    else if (column == kTagColumn && g_TagCharRule)
        *key = static_cast<short>(g_TagCharRule->Filter(static_cast<unsigned char>(*key)));
}

void CLtrUnivIdListDlg::OnAfterEdit(long row, long column) {
    const int dataRow = static_cast<int>(row) - kFixedRows;
    // The typed text is stored first and the row is then drawn from the image, so the user sees
    // the result: an ID typed as "300" turns into "1".
    SetCellValue(static_cast<int>(column), dataRow, m_grid.GetTextMatrix(row, column));
    DrawRow(dataRow);
    ApplyColors();
    m_editing = false;
}

void CLtrUnivIdListDlg::OnCellEntered() {
    ApplyColors();
}

// ---- clipboard ---------------------------------------------------------------

// A check cell copies as "v" or "-".
void CLtrUnivIdListDlg::OnEditCopy() {
    if (!IsGridFocused())
        return;
    const long row = m_grid.GetRow();
    const auto column = static_cast<int>(m_grid.GetCol());
    if (row < kFixedRows)
        return;
    // Only the current cell is copied, even when several rows are selected.
    std::string text = m_grid.GetTextMatrix(row, column);
    if (column < kColumns && IsCheckColumn(column)) {
        // The label is turned into its key and the key into its mark, which keeps the clipboard
        // text the same in every display language. PasteCell goes the other way.
        const int key = FindOptionKeyByLabel(CheckOptions().data(), text);
        text = GetOptionLabelOrFirst(CheckMarkOptions().data(), key);
    }
    CopyTextToClipboard(this, text);
}

void CLtrUnivIdListDlg::OnEditPaste() {
    if (IsGridFocused())
        PasteToSelection(PasteTextFromClipboard(this));
}

void CLtrUnivIdListDlg::PasteToSelection(const std::string& text) {
    const auto column = static_cast<int>(m_grid.GetCol());
    m_grid.SetProperty(kRedrawProperty, GridVariant(false));
    for (long i = 0; i < m_grid.GetSelectedRows(); ++i) {
        const int row = static_cast<int>(m_grid.GetSelectedRow(i)) - kFixedRows;
        // Each row decides for itself. "Red" pasted over several rows is taken by those with a lit
        // LED mode and refused by those set to "OFF", which stay as they are.
        if (PasteCell(column, row, text))
            DrawRow(row);
    }
    m_grid.SetProperty(kRedrawProperty, GridVariant(true));
    ApplyColors();
}

// A text that does not fit the column leaves the row as it is.
bool CLtrUnivIdListDlg::PasteCell(int column, int row, const std::string& text) {
    if (column < 0 || column >= kColumns || row < 0 || row >= kDataRows || !State().IsEnabled(row, column))
        return false;
    std::string value = text;
    if (column == kIdColumn) {
        // Only the characters are tested here; which IDs exist is left to StoreCell.
        if (text.find_first_not_of("0123456789") != std::string::npos)
            return false;
    } else if (IsCheckColumn(column)) {
        const int key = FindOptionKeyByLabel(CheckMarkOptions().data(), text);
        if (key < 0)
            return false;
        // StoreCell looks a check value up among the CheckOptions labels, so the mark from the
        // clipboard has to be replaced by the label with the same key.
        value = GetOptionLabel(CheckOptions().data(), key);
    } else if (column != kTagColumn) {
        // The list is that of this very row, so a colour is accepted only if the row offers it.
        // The TAG takes any text and skips this test.
        const OptionItem* options = CellOptions(column, row);
        if (!options || FindOptionRowByLabel(options, text) < 0)
            return false;
    }
    SetCellValue(column, row, value);
    return true;
}

void CLtrUnivIdListDlg::OnOK() {
    // Storing must come before the comparison. The snapshot was normalised by the same rules, so
    // doing it in the other order would report normalised values as changes made by the user.
    StoreAllCells(m_image);
    m_notKept.ReportChanges(m_image);
    CDialog::OnOK();
}

// ---- printing ----------------------------------------------------------------

void CLtrUnivIdListDlg::GetHtml(std::string& out, RadioDataImage*, bool* more, bool) {
    CreateScreenWindow(this);
    AppendCaptionTableHtml(*this, out);
    // Without a grid window only the caption is printed.
    if (!m_grid.GetSafeHwnd()) {
        *more = false;
        return;
    }
    const int checkColumns[] = {kHornAlertColumn, kTxInhibitColumn, -1};
    // The tables below read their text from the grid, so the check columns are marked first. The
    // -1 ends the column list.
    MarkGridCheckColumns(&m_grid, kFixedRows, checkColumns);
    {
        // An HtmlTag closes its element when it goes out of scope, so the braces and the order of
        // declaration set the nesting of the page.
        HtmlTag page(&out, "table", "width=\"100%\"");
        HtmlTag row(&out, "tr");
        for (int half = 0; half < 2; ++half) {
            HtmlTag cell(&out, "td");
            // With 64 rows, the left table takes rows 0 to 31 and the right one rows 32 to 63.
            BuildHalfTableHtml(out, half * kPrintRowsPerTable, kPrintRowsPerTable);
        }
    }
    *more = false;
}

void CLtrUnivIdListDlg::BuildHalfTableHtml(std::string& out, int firstRow, int rows) {
    HtmlTag table(&out, "table", "width=\"100%\"");
    BuildHeaderHtml(out);
    for (int row = firstRow; row < firstRow + rows; ++row) {
        HtmlTag tr(&out, "tr");
        const long gridRow = kFixedRows + row;
        // The number cell spans both rows of a record and is written on the even one only.
        // firstRow must therefore be even, or the first row would lack its number.
        if (row % 2 == 0) {
            HtmlTag number(&out, "td", "rowspan=\"2\"");
            out.append(m_grid.GetTextMatrix(gridRow, kNumberColumn));
        }
        for (int column = kOrderColumn; column < kColumns; ++column) {
            if (!IsColumnPrinted(column))
                continue;
            HtmlTag cell(&out, "td");
            // The TAG is read from the image. The other columns print what the grid shows, so a
            // cell blanked for an unknown value is printed blank.
            const std::string text =
                column == kTagColumn ? GetCellText(column, row) : m_grid.GetTextMatrix(gridRow, column);
            AppendEscapedHtml(&out, text);
        }
    }
}

// Headers of equal text merge: across both rows, and "Decode LED" over Mode
// and Color; a column left out of the print shrinks the spans over it.
void CLtrUnivIdListDlg::BuildHeaderHtml(std::string& out) {
    for (int headerRow = 0; headerRow < kFixedRows; ++headerRow) {
        HtmlTag tr(&out, "tr");
        // Each pass handles one run of equal captions and then jumps behind it. A caption equals
        // itself, so last moves on by at least one column and the loop ends.
        for (int column = 0; column < kColumns;) {
            const std::string text = headerRow == 0 ? kHeaders[column].top : kHeaders[column].bottom;
            int span = 0;
            int last = column;
            for (; last < kColumns && (headerRow == 0 ? kHeaders[last].top : kHeaders[last].bottom) == text;
                 ++last)
                if (IsColumnPrinted(last))
                    ++span;
            const bool twoRows = std::string(kHeaders[column].top) == kHeaders[column].bottom;
            // A run whose columns are all left out writes nothing. In the second row, captions
            // that already span both rows are skipped: "TAG" is written once with a rowspan of 2,
            // while "Decode LED" gets a colspan of 2 with "Mode" and "Color" below it.
            if (span > 0 && !(headerRow == 1 && twoRows)) {
                std::string attributes;
                if (headerRow == 0 && twoRows)
                    attributes += FormatString(" rowspan=\"%d\"", kFixedRows);
                if (span > 1)
                    attributes += FormatString(" colspan=\"%d\"", span);
                // Each attribute was added with a space in front, and substr(1) removes the first
                // one.
                HtmlTag th(&out, "th", attributes.empty() ? "" : attributes.substr(1));
                // Runs are compared by the built-in captions, but the text printed is the
                // translated one from the grid.
                out.append(m_grid.GetTextMatrix(headerRow, column));
            }
            column = last;
        }
    }
}
