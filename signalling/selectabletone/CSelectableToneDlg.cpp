#include "signalling/selectabletone/CSelectableToneDlg.h"

#include "channels/options/ChannelRadioOptionTables.h"
#include "data/image/EditCopy.h"
#include "data/image/RadioImageHolder.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/menus/Accelerators.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/messages/WinMessages.h"
#include "share/tables/GridColumnDesc.h"
#include "signalling/selectabletone/CSelectableTone_SubAudioDlg.h"
#include "signalling/selectabletone/SelectableToneCells.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/grid/GridScreenCommands.h"
#include "ui/help/ContextHelp.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/WindowTranslation.h"
#include "ui/menus/RuntimeMenus.h"
#include "ui/panes/WindowPlacement.h"

#include <array>

namespace {

using Dlg = CSelectableToneDlg;

constexpr int kGridId = kGridScreenGridId;
constexpr UINT kAcceleratorTable = 161;
constexpr const char* kWidthSection = "SelectableTone0";
constexpr long kRows = Dlg::kFixedRows + kSelectableToneEntries;

constexpr int kMergeCellsProperty = 62;
constexpr int kEditMaxLengthProperty = 116;
constexpr int kColAlignmentProperty = 119;
constexpr int kMergeRowProperty = 122;
constexpr int kFixedAlignmentProperty = 138;
constexpr long kCenterCenter = 4;
constexpr long kMergeFixedOnly = 5;

constexpr int kKindNone = 0;
constexpr int kKindText = 2;

// The columns' default widths, lists, editors and the actions of Space, a
// double click and Enter (2 edit, 4 step the tone type, 6 pick the tone).
const GridColumnDesc* SelectableToneColumns() {
    static const std::array<GridColumnDesc, kSelectableToneColumns + 1> table = [] {
        OptionItem* types = SubAudioTypeOptions().data();
        constexpr int tag = kSelectableToneTagLength;
        constexpr int tone = kSelectableToneTextLength;
        return std::array<GridColumnDesc, kSelectableToneColumns + 1>{{
            {0, 0, 480, nullptr, kKindNone, 0, 0, 0, 0, 0},
            {1, 0, 960, nullptr, kKindText, tag, 2, 2, 2, 0},
            {2, 0, 960, types, kKindText, tone, 4, 6, 6, 0},
            {3, 0, 960, types, kKindText, tone, 4, 6, 6, 0},
            {4, 0, 960, nullptr, kKindText, tag, 2, 2, 2, 0},
            {5, 0, 960, types, kKindText, tone, 4, 6, 6, 0},
            {6, 0, 960, types, kKindText, tone, 4, 6, 6, 0},
            {},
        }};
    }();
    return table.data();
}

const GridColumnDesc& Desc(int column) {
    return SelectableToneColumns()[column];
}

bool IsDataCell(long row, long column) {
    return row >= Dlg::kFixedRows && row < kRows && column >= 1 && column < kSelectableToneColumns;
}

int EntryOf(long row) {
    return static_cast<int>(row - Dlg::kFixedRows);
}

GridVariant N(long value) {
    return GridVariant(value);
}

} // namespace

CSelectableToneDlg::CSelectableToneDlg(RadioDataImage* image, CWnd* parent)
    : CDialog(IDD, parent), m_image(image) {
    ON_EVENT(kGridId, kGridEventStartEdit, &CSelectableToneDlg::OnGridEditSetup);
    ON_EVENT(kGridId, kGridEventAfterEdit, &CSelectableToneDlg::OnGridCellEdited);
    ON_EVENT(kGridId, kGridEventKeyPressEdit, &CSelectableToneDlg::OnGridEditKeyPress);
    ON_COMMAND(ID_EDIT_COPY, &CSelectableToneDlg::OnEditCopy);
    ON_COMMAND(ID_EDIT_PASTE, &CSelectableToneDlg::OnEditPaste);
    ON_WM_CONTEXTMENU(&CSelectableToneDlg::OnContextMenu);
    ON_WM_INITMENU(&CSelectableToneDlg::OnInitMenu);
    ON_WM_HELPINFO(&CSelectableToneDlg::OnHelpInfo);
    ON_BN_CLICKED(kHelpButtonId, &CSelectableToneDlg::OnHelpButton);
    ON_BN_CLICKED(kCancelButton, &CSelectableToneDlg::OnCancelButton);
    ON_WM_DESTROY(&CSelectableToneDlg::OnDestroy);
}

CSelectableToneDlg::~CSelectableToneDlg() = default;

// The dialog keeps its template's place: its frame is fixed, so the place
// saved when it closes is not applied. The focus is left to the window.
BOOL CSelectableToneDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // OK stores every cell, which rewrites a table that never held valid
    // values (a new document's erased flash area): OK is compared with what
    // it would store unchanged, so that only the user's changes count.
    RadioImageHolder asStored;
    CopyRadioImage(asStored.Image(), m_image);
    StoreAllSelectableToneCells(asStored.Image());
    m_notKept.Snapshot(asStored.Image());

    m_accelerators = LoadAccelerators(kAcceleratorTable);
    m_grid.SubclassDlgItem(kGridId, this);
    m_grid.SetRows(kRows);
    m_grid.SetFixedRows(kFixedRows);
    m_grid.SetFixedCols(1);
    SetupHeaders();
    InitDialogControls(this, 0, IDD);
    ApplyScreenFontToGrid(&m_grid);
    if (CMenu* bar = GetMenu())
        BuildMenuByKind(kMenuGridDialogBar, bar);
    SetupGrid();
    LoadGrid();
    return FALSE;
}

void CSelectableToneDlg::SetupHeaders() {
    TranslateGridHeader(&m_grid, IDD);
}

void CSelectableToneDlg::SetupGrid() {
    m_grid.SetRedraw(false);
    GridColumnWidth widths[kSelectableToneColumns + 1];
    for (int column = 0; column < kSelectableToneColumns; ++column) {
        m_grid.SetProperty(kFixedAlignmentProperty, {N(column)}, N(kCenterCenter));
        m_grid.SetProperty(kColAlignmentProperty, {N(column)}, N(kCenterCenter));
        widths[column] = {Desc(column).widthGroup, Desc(column).defaultWidth};
    }
    for (long row = 0; row + 1 < kFixedRows; ++row)
        m_grid.SetProperty(kMergeRowProperty, {N(row)}, GridVariant(true));
    m_grid.SetProperty(kMergeCellsProperty, N(kMergeFixedOnly));
    LoadGridWidths(&m_grid, kWidthSection, widths);
    m_grid.SetRedraw(true);
}

void CSelectableToneDlg::LoadGrid() {
    m_grid.SetRedraw(false);
    for (long row = kFixedRows; row < kRows; ++row)
        for (int column = 1; column < kSelectableToneColumns; ++column)
            m_grid.SetTextMatrix(row, column, FormatCell(column, EntryOf(row)));
    m_grid.SetRow(kFixedRows);
    m_grid.SetRedraw(true);
}

std::string CSelectableToneDlg::FormatCell(int column, int entry) const {
    return FormatSelectableToneCell(m_image, column, entry);
}

void CSelectableToneDlg::OnGridCellEdited(long row, long column) {
    if (IsDataCell(row, column))
        StoreCell(row, column, true);
}

// A TAG shows as it is stored, padded to its 8 characters; a tone is
// rewritten from the image, and so is its encode cell when the decode
// cell's edit set it.
void CSelectableToneDlg::StoreCell(long row, long column, bool mirror) {
    const int c = static_cast<int>(column);
    const std::string text = m_grid.GetTextMatrix(row, column);
    if (IsSelectableToneTagColumn(c)) {
        const std::string shown = FitSelectableToneTag(FilterSelectableToneTag(text));
        if (shown != text)
            m_grid.SetTextMatrix(row, column, shown);
    }
    StoreSelectableToneCell(m_image, c, EntryOf(row), text, mirror);
    if (IsSelectableToneColumn(c))
        RewriteToneCells(row, column, mirror);
}

void CSelectableToneDlg::RewriteToneCells(long row, long column, bool withEncode) {
    const int c = static_cast<int>(column);
    m_grid.SetTextMatrix(row, column, FormatCell(c, EntryOf(row)));
    if (withEncode && IsSelectableToneDecodeColumn(c))
        m_grid.SetTextMatrix(row, column + 1, FormatCell(c + 1, EntryOf(row)));
}

void CSelectableToneDlg::SaveAllCells() {
    m_grid.SetRedraw(false);
    for (long row = kFixedRows; row < kRows; ++row)
        for (long column = 1; column < kSelectableToneColumns; ++column)
            StoreCell(row, column, false);
    m_grid.SetRedraw(true);
}

void CSelectableToneDlg::OnOK() {
    if (!IsDlgItemFocused(this, IDOK))
        return;
    SaveAllCells();
    m_notKept.ReportChanges(m_image);
    CDialog::OnOK();
}

// ---- keys and mouse ------------------------------------------------------------

bool CSelectableToneDlg::IsGridFocused() {
    CWnd* focus = GetFocus();
    return focus && focus->GetSafeHwnd() == m_grid.GetSafeHwnd();
}

// The column actions while the grid has the focus; then the dialog's keys,
// which take Copy and Paste wherever the focus is (and Cut and Undo, which
// do nothing here, from the cell editor too).
BOOL CSelectableToneDlg::PreTranslateMessage(MSG* msg) {
    if (IsGridFocused() && RunGridKey(msg))
        return TRUE;
    if (m_accelerators && TranslateAccelerator(GetSafeHwnd(), m_accelerators, msg))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

bool CSelectableToneDlg::RunGridKey(const MSG* msg) {
    const long row = m_grid.GetRow();
    const auto column = static_cast<int>(m_grid.GetCol());
    if (!IsDataCell(row, column))
        return false;
    const GridColumnDesc& desc = Desc(column);
    if (msg->message == WM_LBUTTONDBLCLK)
        return m_grid.GetMouseRow() >= kFixedRows &&
               RunColumnAction(EntryOf(row), row, column, desc.doubleClickAction);
    if (msg->message != WM_KEYDOWN)
        return false;
    switch (msg->wParam) {
    case VK_RETURN:
        return RunColumnAction(EntryOf(row), row, column, desc.enterAction);
    case VK_SPACE:
        return RunColumnAction(EntryOf(row), row, column, desc.spaceAction);
    case VK_F3:
        return HandleGridKey(EntryOf(row), row, column);
    default:
        return false;
    }
}

bool CSelectableToneDlg::RunColumnAction(int entry, long row, int column, int action) {
    switch (action) {
    case kActionEdit:
        m_grid.EditCell();
        return true;
    case kActionStep:
        return SelectNextOption(column);
    case kActionPick:
        return PickSubAudio(column, entry, row);
    default:
        return false;
    }
}

// Space steps the type of the column's tone in every selected row, each
// from the type it shows.
bool CSelectableToneDlg::SelectNextOption(int column) {
    if (!IsSelectableToneColumn(column))
        return false;
    m_grid.SetRedraw(false);
    for (long i = 0; i < m_grid.GetSelectedRows(); ++i) {
        const long row = m_grid.GetSelectedRow(i);
        if (row < kFixedRows)
            continue;
        StepSelectableToneType(m_image, column, EntryOf(row), m_grid.GetTextMatrix(row, column));
        RewriteToneCells(row, column, true);
    }
    m_grid.SetRedraw(true);
    return true;
}

bool CSelectableToneDlg::HandleGridKey(int entry, long row, int column) {
    if (!IsSelectableToneColumn(column))
        return false;
    StepSelectableTonePolarity(m_image, column, entry);
    RewriteToneCells(row, column, false);
    return true;
}

// The list works on a copy, so that Cancel leaves the image as it was; the
// copy is judged as a screen's and goes back with what it read.
bool CSelectableToneDlg::PickSubAudio(int column, int entry, long row) {
    if (!IsSelectableToneColumn(column))
        return false;
    if (SelectableToneType(m_image, column, entry) == 0)
        return true;
    EditCopy copy(m_image);
    CSelectableTone_SubAudioDlg picker(copy.Image(), entry, column, this);
    if (picker.DoModal() == IDOK) {
        CopyRadioImage(m_image, copy.Image());
        RewriteToneCells(row, column, true);
    }
    return true;
}

void CSelectableToneDlg::OnGridEditSetup(long, long column, BOOL* cancel) {
    const int c = static_cast<int>(column);
    if (c < 0 || c >= kSelectableToneColumns || Desc(c).editKind != kKindText) {
        *cancel = TRUE;
        return;
    }
    m_grid.SetProperty(kEditMaxLengthProperty, GridVariant(static_cast<long>(Desc(c).maxLength)));
    m_grid.SetEditSelStart(0);
    m_grid.SetEditSelLength(Desc(c).maxLength);
}

void CSelectableToneDlg::OnGridEditKeyPress(long, long column, short* key) {
    std::string prefix;
    *key = FilterSelectableToneKey(static_cast<int>(column), *key, m_grid.GetEditText(),
                                   static_cast<int>(m_grid.GetEditSelStart()),
                                   static_cast<int>(m_grid.GetEditSelLength()), &prefix);
    if (prefix.empty())
        return;
    m_grid.SetEditText(prefix);
    m_grid.SetEditSelStart(static_cast<long>(prefix.size()));
    m_grid.SetEditSelLength(0);
}

// ---- clipboard -------------------------------------------------------------------

// The current cell's text; with a cell editor open, what it has selected.
void CSelectableToneDlg::OnEditCopy() {
    if (IsGridFocused())
        CopyTextToClipboard(this, m_grid.GetTextMatrix(m_grid.GetRow(), m_grid.GetCol()));
    else if (m_grid.GetEditWindow())
        CopyGridSelectionToClipboard(&m_grid);
}

void CSelectableToneDlg::OnEditPaste() {
    if (IsGridFocused())
        PasteCellText(m_grid.GetRow(), PasteTextFromClipboard(this), m_grid.GetCol());
}

// Only the current cell takes the text, stored as an edit of it. A tone is
// cut to its cell's length first; a TAG is cut when it has been filtered.
void CSelectableToneDlg::PasteCellText(long row, const std::string& text, long column) {
    if (!IsDataCell(row, column) || Desc(static_cast<int>(column)).editKind != kKindText)
        return;
    const bool tag = IsSelectableToneTagColumn(static_cast<int>(column));
    m_grid.SetTextMatrix(row, column, tag ? text : text.substr(0, kSelectableToneTextLength));
    OnGridCellEdited(row, column);
}

// ---- menus and help --------------------------------------------------------------

void CSelectableToneDlg::OnContextMenu(CWnd* window, CPoint point) {
    OnGridContextMenu(this, window, point);
}

void CSelectableToneDlg::OnInitMenu(CMenu* menu) {
    UpdateCellEditMenu(menu, this);
}

BOOL CSelectableToneDlg::OnHelpInfo(HELPINFO*) {
    ShowGridScreenHelp(this, IDD);
    return TRUE;
}

void CSelectableToneDlg::OnHelpButton() {
    ShowControlHelp(this, IDD, 0);
}

void CSelectableToneDlg::OnDestroy() {
    if (!m_grid.GetSafeHwnd())
        return;
    SaveWindowPlacement(kProfileSection, this, kPlacementPosition);
    SaveGridWidths(&m_grid, kWidthSection);
}
