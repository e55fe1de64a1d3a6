/*
 * Runs the SDL1200 system grid from opening to OK. OnInitDialog builds the time lists, lays out
 * the grid and then fills it through m_state; later edits, cell actions and pastes go through
 * m_state or m_clipboard. RememberLoadedGrid keeps the image that storing the fresh grid would
 * give, and OnOK compares against it before it writes the systems back. A column's kind, together
 * with the column lists below, decides whether a key steps, flips, plays or opens an editor.
 * GridCellToSystem turns a cell into a system number, negative where the cell belongs to none.
 */
#include "signalling/sdl1200/CSDL1200AdvSysDlg.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/messages/WinMessages.h"
#include "settings/tones/ToneSample.h"
#include "signalling/sdl1200/Sdl1200SysOptionTables.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/grid/GridPictures.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/WindowTranslation.h"
#include "ui/panes/WindowPlacement.h"
#include "ui/print/PrintHost.h"

namespace {

using Dlg = CSDL1200AdvSysDlg;
using Kind = Sdl1200SysColumnKind;

constexpr long kFirstRow = kSdl1200SysHeaderRows;
// With three header rows and 16 systems the data rows run from 3 to 18.
constexpr long kLastRow = kSdl1200SysHeaderRows + kSdl1200SysGridSystems - 1;

// The list columns whose cells step to their next label.
bool IsStepColumn(int column) {
    // RunCellActions steps just the columns named here. They appear in neither of the two lists
    // below, so OnStartEdit refuses to open an editor in them. A column added here must stay out
    // of those lists.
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
    // OnStartEdit takes 0 to mean that the column has no typed editor and cancels the edit, so a
    // new typed column needs its length here.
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
    // OnStartEdit asks this before EditMaxLength, so these columns get their list and return
    // before a text length matters.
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

} // namespace

// The player exists from construction on, but the cells, the state and the clipboard are made in
// LoadGrid. Until OnInitDialog has run State() is null, which is why OnOK tests m_state.
CSDL1200AdvSysDlg::CSDL1200AdvSysDlg(RadioDataImage* image, CWnd* parent)
    : GridDialog(IDD, image, parent,
                 {.profileSection = kProfileSection, .minTrackSize = {kMinWidth, kMinHeight}}),
      ClassHtmlCache<CSDL1200AdvSysDlg>(IDD, nullptr), m_player(std::make_unique<CPhrase>()) {}

CSDL1200AdvSysDlg::~CSDL1200AdvSysDlg() = default;

BOOL CSDL1200AdvSysDlg::OnInitDialog() {
    GridDialog::OnInitDialog();
    InitDialogControls(this, 0, IDD);
    // The time lists come before SetupGrid, which translates the column lists, and SetupGrid
    // before LoadGrid, which needs the rows and columns to exist and the translated words.
    BuildSdl1200SysTimeOptions();
    SetupGrid();
    LoadGrid();
    PlaceWindow(kPlacementSize);
    return TRUE;
}

// ---- the grid ----------------------------------------------------------------------

bool CSDL1200AdvSysDlg::IsColumnShown(int column) const {
    return IsSdl1200SysColumnShown(column, static_cast<int>(GetRadioInfoDisplayType(m_image)));
}

// The dialog's texts and fonts come first here: the grid's size of font
// is set again over the screen font they bring.
void CSDL1200AdvSysDlg::SetupGrid() {
    ApplyGridFontSize();
    // Redrawing stays off until the end of the layout, so the half-built grid is not painted after
    // each property.
    m_grid.SetRedraw(false);
    m_grid.SetCols(kSdl1200SysColumns);
    m_grid.SetRows(kLastRow + 1);
    m_grid.SetFixedRows(kSdl1200SysHeaderRows);
    m_grid.SetFixedCols(0);
    SetupColumns();
    // Merging is limited to the header cells, so equal settings in neighbouring systems keep
    // separate cells. Rows 0 and 1 may merge sideways, and each column may merge downwards.
    m_grid.SetProperty(kMergeCellsProperty, N(kMergeFixedOnly));
    m_grid.SetProperty(kMergeRowProperty, {N(0)}, GridVariant(true));
    m_grid.SetProperty(kMergeRowProperty, {N(1)}, GridVariant(true));
    for (int column = 0; column < kSdl1200SysColumns; ++column)
        m_grid.SetProperty(kMergeColProperty, {N(column)}, GridVariant(true));
    m_grid.SetProperty(kFrozenColsProperty, N(1));
    // The first data row is numbered 1; OnOK reads this text back to name the system.
    for (long row = kFirstRow; row <= kLastRow; ++row)
        m_grid.SetTextMatrix(row, kSysNumberColumn, FormatString("%ld", row - kFirstRow + 1));
    m_grid.SetProperty(kRowHeightMinProperty, N(kRowHeightMin));

    // The widths of the column table go in together with the profile section that AutoFitColumns
    // saves to.
    GridColumnWidth widths[kSdl1200SysColumns + 1];
    for (int column = 0; column < kSdl1200SysColumns; ++column)
        widths[column] = {0, Sdl1200SysColumnAt(column).width};
    LoadGridWidths(&m_grid, kProfileSection, widths);
    SetupHeader();
    TranslateSdl1200SysColumnOptions(IDD);
    ApplyScreenFontToGrid(&m_grid);
    // Hidden columns stay in the grid, so the column constants hold on every radio and the cells
    // of a hidden column can still be filled and read.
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
        // One call formats the column's whole block of data rows, so the rows have to be set
        // before this runs.
        if (kind == Kind::Check || kind == Kind::TonePreview)
            m_grid.SetCell(kCellPictureAlignment, N(kFirstRow), N(column), N(kLastRow), N(column),
                           N(kCenterCenter));
        if (kind == Kind::TonePreview)
            m_grid.SetCell(kCellPicture, N(kFirstRow), N(column), N(kLastRow), N(column), GridVariant(play));
    }
}

// Three header rows: equal texts merge, across the rows and side by side.
void CSDL1200AdvSysDlg::SetupHeader() {
    // The caption is entered in both rows 1 and 2 so that it merges into one tall cell, while the
    // header text in row 0 can join with equal neighbours.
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
    // The state works on the cell model and the clipboard on the state, so they are made in this
    // order. RememberLoadedGrid comes last because it stores what the filled grid holds.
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
// Each system is named by its row ("Sys No. 1") for the box that tells a
// refused OK.
void CSDL1200AdvSysDlg::OnOK() {
    if (m_state && !StoresAsLoaded())
        for (int system = 0; system < kSdl1200SysGridSystems; ++system) {
            // The name is the grid's corner heading followed by the text in the row's first cell.
            // The object lives for one turn of the loop, so it covers this system's SaveSystem and
            // is gone before the next system is named.
            const long row = Sdl1200SysGridState::GridRow(system);
            const NamedDirectEdit named(m_image, HeadingWords(HeadingWords({}, m_grid.GetTextMatrix(0, 0)),
                                                              m_grid.GetTextMatrix(row, 0)));
            m_state->SaveSystem(m_image, system);
        }
    CDialog::OnOK();
}

void CSDL1200AdvSysDlg::RememberLoadedGrid() {
    // Starts from a copy of the image, so whatever SaveGrid does not write stays equal and cannot
    // count as a change later.
    m_loadedStore = std::make_unique<RadioImageHolder>();
    CopyRadioImage(m_loadedStore->Image(), m_image);
    m_state->SaveGrid(m_loadedStore->Image());
}

bool CSDL1200AdvSysDlg::StoresAsLoaded() const {
    // Without a remembered store the answer is no, and OnOK then saves the systems.
    if (!m_loadedStore)
        return false;
    // Stores the present grid into a second copy and compares the two images, not the cell texts.
    // An edit that was taken back by hand therefore counts as no change. m_image itself is left
    // alone.
    RadioImageHolder now;
    CopyRadioImage(now.Image(), m_image);
    m_state->SaveGrid(now.Image());
    return CompareRadioImages(now.Image(), m_loadedStore->Image(), 1) == 0;
}

void CSDL1200AdvSysDlg::AutoFitColumns() {
    // The grid's window has to exist before its columns can be measured.
    CreateScreenWindow(this);
    FitAndSaveColumnWidths(&m_grid, kProfileSection);
}

// ---- cell actions ------------------------------------------------------------------

// A key or a double click over the header rows (the mouse resting there)
// runs no cell action; with the mouse elsewhere the keys work.
BOOL CSDL1200AdvSysDlg::PreTranslateMessage(MSG* msg) {
    // This early way out also skips TranslateGridKeys, so the grid's other keys are not handled
    // here either while the mouse rests on the header.
    if (!IsGridFocused() || IsMouseOverHeader())
        return CDialog::PreTranslateMessage(msg);
    if (IsEnterOrSpace(*msg) || msg->message == WM_LBUTTONDBLCLK) {
        // When the editor opens, TRUE ends the message here and the key does not arrive in the new
        // editor as well. A locked cell lets the message go on. In the other columns the action
        // runs and the message still reaches the calls below.
        if (Sdl1200SysColumnAt(static_cast<int>(m_grid.GetCol())).kind == Kind::Edit)
            return RunEditAction() ? TRUE : CDialog::PreTranslateMessage(msg);
        RunCellActions();
    }
    if (TranslateGridKeys(msg))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

// An editable time or ID cell opens its editor on the key.
bool CSDL1200AdvSysDlg::RunEditAction() {
    const long row = m_grid.GetRow();
    const long column = m_grid.GetCol();
    // A cell outside the systems gives a negative number, which is tested first because
    // IsCellEditable expects a real system.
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
        // Plays once for the current row even when several rows are selected; a locked cell stays
        // silent.
        const int system = Sdl1200SysGridState::GridCellToSystem(m_grid.GetRow(), column);
        if (system >= 0 && m_state->IsCellEditable(column, system))
            PlayToneSample(system);
        return;
    }
    const bool check = desc.kind == Kind::Check;
    // Drop-down columns end here without a change; their list is supplied in OnStartEdit when the
    // grid opens the editor.
    if (!check && !IsStepColumn(column))
        return;
    // Locked rows are passed over while the rest change. No common target value is handed on, so
    // each selected row is flipped or stepped for itself.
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
    // The key is looked up from the label the cell shows, so a tone just chosen in the grid plays
    // before it has been stored. Key 0 stands for no tone.
    const int key = FindOptionKeyByLabel(tones, m_state->Text(kSysBeepToneColumn, system));
    if (key == 0)
        return;
    const std::string path = ToneSamplePath(tones, key);
    if (!path.empty())
        PreviewToneSample(m_player.get(), this, path);
}

// ---- editing -----------------------------------------------------------------------

void CSDL1200AdvSysDlg::OnBeforeEdit(long, long, BOOL*) {
    // Empties the drop-down list left from the cell edited before. OnStartEdit comes after this
    // and sets a list again where the column has one, so a typed column opens as plain text.
    SetGridComboListText(GridCellPainter(&m_grid), "");
}

void CSDL1200AdvSysDlg::OnStartEdit(long row, long column, BOOL* cancel) {
    const auto c = static_cast<int>(column);
    const int system = Sdl1200SysGridState::GridCellToSystem(row, column);
    // Refusing here covers every way of opening an editor, including those that do not pass
    // through RunEditAction.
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
    // The limit is set at each opening because the columns differ: 3 characters for the group ID,
    // 5 for the auto reset time, 4 for the rest.
    LimitEditText(maxLength);
}

void CSDL1200AdvSysDlg::OnKeyPressEdit(long row, long column, short* key) {
    // A key that SettleEditorKey has dealt with keeps the value it was given there and skips the
    // column's filter.
    if (SettleEditorKey(key))
        return;
    const int system = Sdl1200SysGridState::GridCellToSystem(row, column);
    // A key value of 0 drops the character, so nothing can be typed into a cell that is locked.
    if (system < 0 || !m_state->IsCellEditable(static_cast<int>(column), system)) {
        *key = 0;
        return;
    }
    *key = static_cast<short>(FilterSdl1200SysChar(static_cast<int>(column), *key));
}

void CSDL1200AdvSysDlg::OnAfterEdit(long row, long column) {
    // The new text is already in the cell at this point; the state gets the column and system to
    // bring it in line with its rules.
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
    // What is copied depends on the current column, not on how many rows are selected: several
    // selected rows with another column current still give one cell.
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
    // A paste of rows can touch many cells, so painting is held back and the grid is repainted
    // once at the end. Both the current row and the selected rows are passed on as the place to
    // paste.
    m_grid.SetRedraw(false);
    m_clipboard->PasteRowsText(text, m_grid.GetRow(), SelectedRows());
    m_grid.SetRedraw(true);
    m_grid.Invalidate();
}
