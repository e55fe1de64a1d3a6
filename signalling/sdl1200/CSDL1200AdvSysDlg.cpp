#include "signalling/sdl1200/CSDL1200AdvSysDlg.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/menus/Accelerators.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/messages/WinMessages.h"
#include "settings/tones/ToneSample.h"
#include "signalling/sdl1200/Sdl1200SysOptionTables.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/grid/GridPictures.h"
#include "ui/grid/GridScreenCommands.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/WindowTranslation.h"
#include "ui/menus/RuntimeMenus.h"
#include "ui/panes/WindowPlacement.h"
#include "ui/print/PrintHost.h"

namespace {

using Dlg = CSDL1200AdvSysDlg;
using Kind = Sdl1200SysColumnKind;

// Ctrl+C, Ctrl+Insert (Copy) and Ctrl+V, Shift+Insert (Paste) in the grid.
constexpr UINT kAccelerators = 162;
// The answer to DM_GETDEFID: no default button, so Enter never ends the dialog.
constexpr LRESULT kNoDefaultButton = 0x534B0000;

constexpr int kFontSizeProperty = 2;
constexpr int kMergeCellsProperty = 62;
constexpr int kEditMaxLengthProperty = 116;
constexpr int kColAlignmentProperty = 119;
constexpr int kMergeRowProperty = 122;
constexpr int kMergeColProperty = 123;
constexpr int kFixedAlignmentProperty = 138;
constexpr int kRowHeightMinProperty = 173;
constexpr int kFrozenColsProperty = 189;
constexpr long kCellPicture = 3;
constexpr long kCellPictureAlignment = 4;
constexpr long kCenterCenter = 4;
constexpr long kMergeFixedOnly = 5;
constexpr long kRowHeightMin = 300;

constexpr long kFirstRow = kSdl1200SysHeaderRows;
constexpr long kLastRow = kSdl1200SysHeaderRows + kSdl1200SysGridSystems - 1;

GridVariant N(long value) {
    return GridVariant(value);
}

// The list columns whose cells step to their next label.
bool IsStepColumn(int column) {
    switch (column) {
    case kSysAniTransColumn:
    case kSysPttSideToneColumn:
    case kSysCallAlertDecodeColumn:
    case kSysLedModeColumn:
    case kSysLedColourColumn:
    case kSysAlertModeColumn:
        return true;
    default:
        return false;
    }
}

// The longest text each edit column's editor takes; 0 for the columns
// edited by a drop-down list.
int EditMaxLength(int column) {
    switch (column) {
    case kSysPriIdColumn:
    case kSysTranspondDelayColumn:
    case kSysLeadInDelayColumn:
    case kSysAckDecTimeColumn:
        return 4;
    case kSysGrpIdColumn:
        return 3;
    case kSysAutoResetTimeColumn:
        return 5;
    default:
        return 0;
    }
}

bool IsDropDownColumn(int column) {
    switch (column) {
    case kSysReleaseAniColumn:
    case kSysAlertRepeatColumn:
    case kSysBeepToneColumn:
    case kSysAlertBeepLevelColumn:
    case kSysPreambleColumn:
    case kSysClearToTransColumn:
        return true;
    default:
        return false;
    }
}

bool IsActionMessage(const MSG& msg) {
    return (msg.message == WM_KEYDOWN && (msg.wParam == VK_RETURN || msg.wParam == VK_SPACE)) ||
           msg.message == WM_LBUTTONDBLCLK;
}

} // namespace

CSDL1200AdvSysDlg::CSDL1200AdvSysDlg(RadioDataImage* image, CWnd* parent)
    : CDialog(IDD, parent), ClassHtmlCache<CSDL1200AdvSysDlg>(IDD, nullptr), m_image(image),
      m_player(std::make_unique<CPhrase>()) {
    ON_EVENT(kGridId, kGridEventBeforeEdit, &CSDL1200AdvSysDlg::OnEditStarting);
    ON_EVENT(kGridId, kGridEventStartEdit, &CSDL1200AdvSysDlg::OnEditSetup);
    ON_EVENT(kGridId, kGridEventAfterEdit, &CSDL1200AdvSysDlg::OnCellEdited);
    ON_EVENT(kGridId, kGridEventKeyPressEdit, &CSDL1200AdvSysDlg::OnEditKeyPress);
    ON_COMMAND(ID_EDIT_COPY, &CSDL1200AdvSysDlg::OnEditCopy);
    ON_COMMAND(ID_EDIT_PASTE, &CSDL1200AdvSysDlg::OnEditPaste);
    ON_COMMAND(kAutoGridWidthCommand, &CSDL1200AdvSysDlg::OnAutoGridWidth);
    ON_WM_CONTEXTMENU(&CSDL1200AdvSysDlg::OnContextMenu);
    ON_WM_INITMENU(&CSDL1200AdvSysDlg::OnInitMenu);
    ON_WM_HELPINFO(&CSDL1200AdvSysDlg::OnHelpInfo);
    ON_BN_CLICKED(kHelpButtonId, &CSDL1200AdvSysDlg::OnHelpButton);
    ON_BN_CLICKED(kCancelButton, &CSDL1200AdvSysDlg::OnCancelButton);
    ON_WM_DESTROY(&CSDL1200AdvSysDlg::OnDestroy);
    ON_WM_SIZE(&CSDL1200AdvSysDlg::OnSize);
    ON_WM_GETMINMAXINFO(&CSDL1200AdvSysDlg::OnGetMinMaxInfo);
}

CSDL1200AdvSysDlg::~CSDL1200AdvSysDlg() = default;

BOOL CSDL1200AdvSysDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_accelerators = LoadAccelerators(kAccelerators);
    if (CMenu* bar = GetMenu())
        BuildMenuByKind(kMenuGridDialogBar, bar);
    m_grid.SubclassDlgItem(kGridId, this);
    InitDialogControls(this, 0, IDD);
    BuildSdl1200SysTimeOptions();
    SetupGrid();
    LoadGrid();

    m_layout.Start(*this);
    PlaceWindowFromProfile(this, kProfileSection, kPlacementSize, CSize(kMinWidth, kMinHeight),
                           CSize(kMinWidth, kMinHeight));
    m_layout.Follow(*this);
    return TRUE;
}

// ---- the grid ----------------------------------------------------------------------

bool CSDL1200AdvSysDlg::IsColumnShown(int column) const {
    return IsSdl1200SysColumnShown(column, static_cast<int>(GetRadioInfoDisplayType(m_image)));
}

void CSDL1200AdvSysDlg::SetupGrid() {
    m_grid.SetProperty(kFontSizeProperty, GridVariant(8.25f * GetFontSizeRate()));
    m_grid.SetRedraw(false);
    m_grid.SetCols(kSdl1200SysColumns);
    m_grid.SetRows(kLastRow + 1);
    m_grid.SetFixedRows(kSdl1200SysHeaderRows);
    m_grid.SetFixedCols(0);
    SetupColumns();
    m_grid.SetProperty(kMergeCellsProperty, N(kMergeFixedOnly));
    m_grid.SetProperty(kMergeRowProperty, {N(0)}, GridVariant(true));
    m_grid.SetProperty(kMergeRowProperty, {N(1)}, GridVariant(true));
    for (int column = 0; column < kSdl1200SysColumns; ++column)
        m_grid.SetProperty(kMergeColProperty, {N(column)}, GridVariant(true));
    m_grid.SetProperty(kFrozenColsProperty, N(1));
    for (long row = kFirstRow; row <= kLastRow; ++row)
        m_grid.SetTextMatrix(row, kSysNumberColumn, FormatString("%ld", row - kFirstRow + 1));
    m_grid.SetProperty(kRowHeightMinProperty, N(kRowHeightMin));

    GridColumnWidth widths[kSdl1200SysColumns + 1];
    for (int column = 0; column < kSdl1200SysColumns; ++column)
        widths[column] = {0, Sdl1200SysColumnAt(column).width};
    LoadGridWidths(&m_grid, kProfileSection, widths);
    SetupHeader();
    TranslateSdl1200SysColumnOptions(IDD);
    ApplyScreenFontToGrid(&m_grid);
    for (int column = 0; column < kSdl1200SysColumns; ++column)
        m_grid.SetColHidden(column, !IsColumnShown(column));
    m_grid.SetRedraw(true);
}

// Centred texts; the check marks and play buttons centred in their cells.
void CSDL1200AdvSysDlg::SetupColumns() {
    const QPixmap play = GridPictures::Load(GridPictures::kPlayButton);
    for (int column = 0; column < kSdl1200SysColumns; ++column) {
        m_grid.SetProperty(kFixedAlignmentProperty, {N(column)}, N(kCenterCenter));
        m_grid.SetProperty(kColAlignmentProperty, {N(column)}, N(kCenterCenter));
        const Kind kind = Sdl1200SysColumnAt(column).kind;
        if (kind == Kind::Check || kind == Kind::TonePreview)
            m_grid.SetCell(kCellPictureAlignment, N(kFirstRow), N(column), N(kLastRow), N(column),
                           N(kCenterCenter));
        if (kind == Kind::TonePreview)
            m_grid.SetCell(kCellPicture, N(kFirstRow), N(column), N(kLastRow), N(column), GridVariant(play));
    }
}

// Three header rows: equal texts merge, across the rows and side by side.
void CSDL1200AdvSysDlg::SetupHeader() {
    GridCaptions captions(kSdl1200SysHeaderRows);
    for (int column = 0; column < kSdl1200SysColumns; ++column) {
        const Sdl1200SysColumnDesc& desc = Sdl1200SysColumnAt(column);
        captions[0].emplace_back(desc.header);
        captions[1].emplace_back(desc.caption);
        captions[2].emplace_back(desc.caption);
    }
    TranslateGridHeader(&m_grid, IDD, &captions);
}

void CSDL1200AdvSysDlg::LoadGrid() {
    m_cells = std::make_unique<FlexGridCellModel>(
        &m_grid, std::vector<QPixmap>{GridPictures::Load(GridPictures::kCheckMark)});
    m_state = std::make_unique<Sdl1200SysGridState>(*m_cells, Sdl1200SysGridState::TranslatedWords());
    m_clipboard = std::make_unique<Sdl1200SysClipboard>(*m_state);
    m_grid.SetRedraw(false);
    m_state->LoadGrid(m_image);
    m_grid.SetRedraw(true);
    RememberLoadedGrid();
}

// A grid stored as it was loaded changes nothing: erased records stay so.
void CSDL1200AdvSysDlg::OnOK() {
    if (m_state && !StoresAsLoaded())
        m_state->SaveGrid(m_image);
    CDialog::OnOK();
}

void CSDL1200AdvSysDlg::RememberLoadedGrid() {
    m_loadedStore = std::make_unique<RadioImageHolder>();
    CopyRadioImage(m_loadedStore->Image(), m_image);
    m_state->SaveGrid(m_loadedStore->Image());
}

bool CSDL1200AdvSysDlg::StoresAsLoaded() const {
    if (!m_loadedStore)
        return false;
    RadioImageHolder now;
    CopyRadioImage(now.Image(), m_image);
    m_state->SaveGrid(now.Image());
    return CompareRadioImages(now.Image(), m_loadedStore->Image(), 1) == 0;
}

void CSDL1200AdvSysDlg::AutoFitColumns() {
    CreateScreenWindow(this);
    FitAndSaveColumnWidths(&m_grid, kProfileSection);
}

// ---- cell actions ------------------------------------------------------------------

bool CSDL1200AdvSysDlg::IsGridFocused() {
    CWnd* focus = GetFocus();
    return focus && m_grid.GetSafeHwnd() && focus->GetSafeHwnd() == m_grid.GetSafeHwnd();
}

std::vector<long> CSDL1200AdvSysDlg::SelectedRows() {
    std::vector<long> rows;
    for (long i = 0; i < m_grid.GetSelectedRows(); ++i)
        rows.push_back(m_grid.GetSelectedRow(i));
    return rows;
}

// A key or a double click over the header rows (the mouse resting there)
// runs no cell action; with the mouse elsewhere the keys work.
BOOL CSDL1200AdvSysDlg::PreTranslateMessage(MSG* msg) {
    const long mouseRow = m_grid.GetSafeHwnd() ? m_grid.GetMouseRow() : -1;
    if (!IsGridFocused() || (mouseRow >= 0 && mouseRow < kSdl1200SysHeaderRows))
        return CDialog::PreTranslateMessage(msg);
    if (IsActionMessage(*msg)) {
        if (Sdl1200SysColumnAt(static_cast<int>(m_grid.GetCol())).kind == Kind::Edit)
            return RunEditAction() ? TRUE : CDialog::PreTranslateMessage(msg);
        RunCellActions();
    }
    if (m_accelerators && TranslateAccelerator(GetSafeHwnd(), m_accelerators, msg))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

// An editable time or ID cell opens its editor on the key.
bool CSDL1200AdvSysDlg::RunEditAction() {
    const long row = m_grid.GetRow();
    const long column = m_grid.GetCol();
    const int system = Sdl1200SysGridState::GridCellToSystem(row, column);
    if (system < 0 || !m_state->IsCellEditable(static_cast<int>(column), system))
        return false;
    m_grid.EditCell();
    return true;
}

// The current column's action in every selected data row (the play button
// in the current row only). The grid still gets the key.
void CSDL1200AdvSysDlg::RunCellActions() {
    const auto column = static_cast<int>(m_grid.GetCol());
    const Sdl1200SysColumnDesc& desc = Sdl1200SysColumnAt(column);
    if (!desc.actions)
        return;
    if (desc.kind == Kind::TonePreview) {
        const int system = Sdl1200SysGridState::GridCellToSystem(m_grid.GetRow(), column);
        if (system >= 0 && m_state->IsCellEditable(column, system))
            PlayToneSample(system);
        return;
    }
    const bool check = desc.kind == Kind::Check;
    if (!check && !IsStepColumn(column))
        return;
    for (long row : SelectedRows()) {
        const int system = Sdl1200SysGridState::GridCellToSystem(row, column);
        if (system < 0 || !m_state->IsCellEditable(column, system))
            continue;
        if (check)
            m_state->ToggleCheckCell(column, system);
        else
            m_state->SelectNextOption(column, system);
    }
}

void CSDL1200AdvSysDlg::PlayToneSample(int system) {
    const OptionItem* tones = Sdl1200BeepToneOptions().data();
    const int key = FindOptionKeyByLabel(tones, m_state->Text(kSysBeepToneColumn, system));
    if (key == 0)
        return;
    const std::string path = ToneSamplePath(tones, key);
    if (!path.empty())
        PreviewToneSample(m_player.get(), this, path);
}

LRESULT CSDL1200AdvSysDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == DM_GETDEFID)
        return kNoDefaultButton;
    return CDialog::WindowProc(message, wParam, lParam);
}

// ---- editing -----------------------------------------------------------------------

void CSDL1200AdvSysDlg::OnEditStarting(long, long, BOOL*) {
    SetGridComboListText(GridCellPainter(&m_grid), "");
}

void CSDL1200AdvSysDlg::OnEditSetup(long row, long column, BOOL* cancel) {
    const auto c = static_cast<int>(column);
    const int system = Sdl1200SysGridState::GridCellToSystem(row, column);
    if (system < 0 || !m_state->IsCellEditable(c, system)) {
        *cancel = TRUE;
        return;
    }
    if (IsDropDownColumn(c)) {
        SetGridColumnComboList(Sdl1200SysColumnOptions(c), &m_grid);
        return;
    }
    const int maxLength = EditMaxLength(c);
    if (maxLength == 0) {
        *cancel = TRUE; // changed by its cell action only
        return;
    }
    m_state->PrepareNumberEdit(c, system);
    m_grid.SetProperty(kEditMaxLengthProperty, N(maxLength));
    m_grid.SetEditSelStart(0);
    m_grid.SetEditSelLength(maxLength);
}

void CSDL1200AdvSysDlg::OnEditKeyPress(long row, long column, short* key) {
    switch (*key) {
    case VK_BACK:
    case VK_RETURN:
    case VK_ESCAPE:
        return;
    case VK_TAB:
        *key = 0;
        return;
    default:
        break;
    }
    const int system = Sdl1200SysGridState::GridCellToSystem(row, column);
    if (system < 0 || !m_state->IsCellEditable(static_cast<int>(column), system)) {
        *key = 0;
        return;
    }
    *key = static_cast<short>(FilterSdl1200SysChar(static_cast<int>(column), *key));
}

void CSDL1200AdvSysDlg::OnCellEdited(long row, long column) {
    const int system = Sdl1200SysGridState::GridCellToSystem(row, column);
    if (system >= 0)
        m_state->CellEdited(static_cast<int>(column), system);
}

// ---- clipboard ---------------------------------------------------------------------

// In the grid: the current cell, or the selected rows while the system
// number column is current; in an open editor: its selection.
void CSDL1200AdvSysDlg::OnEditCopy() {
    if (!IsGridFocused()) {
        CopyGridSelectionToClipboard(&m_grid);
        return;
    }
    const long column = m_grid.GetCol();
    CopyTextToClipboard(this, column == kSysNumberColumn
                                  ? m_clipboard->BuildRowsText(SelectedRows())
                                  : m_clipboard->CopyCellText(m_grid.GetRow(), column));
}

void CSDL1200AdvSysDlg::OnEditPaste() {
    if (!IsGridFocused()) {
        PasteClipboardToGrid(&m_grid);
        return;
    }
    const std::string text = PasteTextFromClipboard(this);
    const long column = m_grid.GetCol();
    if (column != kSysNumberColumn) {
        m_clipboard->PasteCellText(column, m_grid.GetRow(), text);
        return;
    }
    m_grid.SetRedraw(false);
    m_clipboard->PasteRowsText(text, m_grid.GetRow(), SelectedRows());
    m_grid.SetRedraw(true);
    m_grid.Invalidate();
}

// ---- menus, help, size -------------------------------------------------------------

void CSDL1200AdvSysDlg::OnAutoGridWidth() {
    OnViewAutoGridWidth(this);
}

void CSDL1200AdvSysDlg::OnContextMenu(CWnd* window, CPoint point) {
    OnGridContextMenu(this, window, point);
}

void CSDL1200AdvSysDlg::OnInitMenu(CMenu* menu) {
    UpdateEditMenu(menu, this);
}

BOOL CSDL1200AdvSysDlg::OnHelpInfo(HELPINFO*) {
    ShowGridScreenHelp(this, IDD);
    return TRUE;
}

void CSDL1200AdvSysDlg::OnHelpButton() {
    ShowControlHelp(this, IDD, 0);
}

void CSDL1200AdvSysDlg::OnDestroy() {
    if (!m_grid.GetSafeHwnd())
        return;
    SaveGridWidths(&m_grid, kProfileSection);
    SaveWindowPlacement(kProfileSection, this, kPlacementPosition | kPlacementSize);
}

void CSDL1200AdvSysDlg::OnGetMinMaxInfo(MINMAXINFO* info) {
    info->ptMinTrackSize.x = kMinWidth;
    info->ptMinTrackSize.y = kMinHeight;
}

void CSDL1200AdvSysDlg::OnSize(UINT, int, int) {
    if (m_grid.GetSafeHwnd())
        m_layout.Follow(*this);
    Invalidate();
}
