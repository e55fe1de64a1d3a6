/*
 * Shows the SDL1200 calls in a grid, lets the user edit them and prints the calls in use.
 * OnInitDialog lays out the grid, attaches the shared lock state to it and fills it through
 * Sdl1200CallGridState. Key actions, edits and pastes then go through that state or the clipboard,
 * and UpdateCellStates lays the row colours anew after edits, pastes and moves. OnOK has the state
 * store the grid. GetHtml prints one page per call and relies on m_printCall, which
 * BuildGridRowHtml moves along the calls, to know whether another page follows.
 */
#include "signalling/sdl1200/CSDL1200CallDlg.h"

#include "data/fields/signalling/Sdl1200CallFields.h"
#include "data/radio/RadioVariantRules.h"
#include "platform/grid/GridColor.h"
#include "platform/sys/core/SystemColors.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/messages/WinMessages.h"
#include "settings/tones/CPhrase.h"
#include "settings/tones/ToneSample.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "share/text/MultiLangTagCharRule.h"
#include "signalling/ToneListView.h"
#include "signalling/sdl1200/Sdl1200CallClipboard.h"
#include "signalling/sdl1200/Sdl1200CallGridState.h"
#include "signalling/sdl1200/Sdl1200CallOptionTables.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/grid/FlexGridCellModel.h"
#include "ui/grid/GridCellState.h"
#include "ui/grid/GridPictures.h"
#include "ui/help/ContextHelp.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/WindowTranslation.h"
#include "ui/panes/WindowPlacement.h"
#include "ui/print/HtmlTag.h"
#include "ui/print/PagedGridHtml.h"
#include "ui/print/PrintHost.h"

#include <algorithm>
#include <vector>

using namespace sdl1200call;

namespace {

using Dlg = CSDL1200CallDlg;

constexpr long kLastRow = Sdl1200CallGridState::kLastRow;
// A property the grid only keeps; the list sets it to 0 while laying out.
constexpr int kKeptProperty30 = 30;
// The editor takes as many characters as a call's name may hold.
constexpr int kTagEditLength = kSdl1200CallNameLength;

// Column kinds and what Enter, Space and a double click do in them.
enum Kind { kPlain, kText, kList, kCheck };

// The two header texts merge into one cell where they are equal. The kind selects the action in
// RunKeyAction and marks the check columns for the print, the width is the starting width, and the
// restriction is the code IsColumnShown reads.
struct ColumnDesc {
    const char* top;
    const char* bottom;
    Kind kind;
    int width;
    int restriction;
};

// Indexed by column number, so the order of the entries must follow the column constants. The
// number "1" to "16" in the lower header text is the system the check cell belongs to.
constexpr ColumnDesc kColumnTable[kColumns] = {
    {"Call\nNo.", "Call\nNo.", kPlain, 600, 0},
    {"Call\nType", "Call\nType", kList, 1170, 5},
    {"Call\nID", "Call\nID", kText, 645, 0},
    {"ID\nStatus", "ID\nStatus", kCheck, 700, 3},
    {"TAG", "TAG", kText, 1020, 5},
    {"ACK\nExp", "ACK\nExp", kCheck, 450, 5},
    {"Ring\nTone", "Ring\nTone", kList, 570, 3},
    {"Tone\nPlay", "Tone\nPlay", kPlain, 570, 3},
    {"Sys", "1", kCheck, 450, 3},
    {"System No.", "2", kCheck, 450, 5},
    {"System No.", "3", kCheck, 450, 5},
    {"System No.", "4", kCheck, 450, 5},
    {"System No.", "5", kCheck, 450, 5},
    {"System No.", "6", kCheck, 450, 5},
    {"System No.", "7", kCheck, 450, 5},
    {"System No.", "8", kCheck, 450, 5},
    {"System No.", "9", kCheck, 450, 5},
    {"System No.", "10", kCheck, 450, 5},
    {"System No.", "11", kCheck, 450, 5},
    {"System No.", "12", kCheck, 450, 5},
    {"System No.", "13", kCheck, 450, 5},
    {"System No.", "14", kCheck, 450, 5},
    {"System No.", "15", kCheck, 450, 5},
    {"System No.", "16", kCheck, 450, 5},
};

// The print's header spans {rows, columns} of both header rows before the
// hidden columns are taken out: Call No. to Tone Play over both rows, "Sys"
// and "System No." as one title over the 16 system columns.
std::vector<ToneHeaderSpan> InitialHeaderSpans() {
    // The header cells lie row after row in one vector, so the second row starts at index
    // kColumns. Entries not set below stay {0, 0}, which BuildGridHeaderHtml takes as covered by
    // another cell. Call No. gets {2, 1} and its lower cell stays zero; the first system column
    // gets {1, 16} and the 15 cells to its right stay zero.
    std::vector<ToneHeaderSpan> spans(static_cast<std::size_t>(Dlg::kFixedRows * kColumns));
    for (int column = 0; column < kFirstSystemColumn; ++column)
        spans[static_cast<std::size_t>(column)] = {2, 1};
    spans[kFirstSystemColumn] = {1, kSystems};
    for (int column = kFirstSystemColumn; column < kColumns; ++column)
        spans[static_cast<std::size_t>(kColumns + column)] = {1, 1};
    return spans;
}

GridCellState& Locks() {
    // The lock state is a global object and not a member, so it must be attached to this dialog's
    // grid before it is asked or painted.
    return g_Sdl1200CallCellState;
}

bool IsCallRow(long row) {
    return Sdl1200CallGridState::IsCallRow(row);
}

} // namespace

// The player is made here, while the painter, cells, state and clipboard are set up in
// OnInitDialog and must not be used before it.
CSDL1200CallDlg::CSDL1200CallDlg(RadioDataImage* image, CWnd* parent)
    : GridDialog(IDD, image, parent,
                 {.profileSection = kProfileSection, .minTrackSize = {kMinWidth, kMinHeight}}),
      ClassHtmlCache<CSDL1200CallDlg>(IDD, nullptr), m_player(std::make_unique<CPhrase>()) {}

CSDL1200CallDlg::~CSDL1200CallDlg() = default;

BOOL CSDL1200CallDlg::OnInitDialog() {
    GridDialog::OnInitDialog();
    SetupGrid();
    InitDialogControls(this, 0, IDD);

    // Attached before the state is made, because the state is given these locks and filling the
    // grid works with them.
    Locks().Attach(&m_grid);
    m_painter = GridCellPainter(&m_grid);
    m_cells = std::make_unique<FlexGridCellModel>(
        &m_grid, std::vector<QPixmap>{GridPictures::Load(GridPictures::kCheckMark),
                                      GridPictures::Load(GridPictures::kGrayCheckMark)});
    // Built on the cell model and the image, with the clipboard built on the state in turn, so the
    // order of these lines is fixed.
    m_state = std::make_unique<Sdl1200CallGridState>(*m_cells, m_image, Locks());
    m_clipboard = std::make_unique<Sdl1200CallClipboard>(*m_state);
    m_grid.SetRedraw(false);
    m_state->FillGrid();
    m_grid.SetRedraw(true);
    // The list opens on call 1's number, where the Edit menu offers rows.
    m_grid.SetRow(kFixedRows);
    m_grid.SetCol(kNumberColumn);
    // Comes after the current cell is set, because it colours the selected rows.
    UpdateCellStates();
    PlaceWindow(kPlacementSize);
    return TRUE;
}

// ---- the grid ------------------------------------------------------------------

void CSDL1200CallDlg::SetupGrid() {
    m_grid.SetProperty(kKeptProperty30, N(0));
    m_grid.SetRedraw(false);
    m_grid.SetCols(kColumns);
    m_grid.SetRows(kFixedRows + kCalls);
    m_grid.SetFixedRows(kFixedRows);
    m_grid.SetFixedCols(0);
    const QPixmap play = GridPictures::Load(GridPictures::kPlayButton);
    GridColumnWidth widths[kColumns + 1];
    for (int column = 0; column < kColumns; ++column) {
        const ColumnDesc& desc = kColumnTable[column];
        widths[column] = {0, desc.width};
        m_grid.SetProperty(kFixedAlignmentProperty, {N(column)}, N(kCenterCenter));
        m_grid.SetProperty(kColAlignmentProperty, {N(column)}, N(kCenterCenter));
        // The play column is of the plain kind, so it is named here next to the check columns to
        // have its picture centred.
        if (desc.kind == kCheck || column == kTonePlayColumn)
            m_grid.SetCell(kCellPictureAlignment, N(kFixedRows), N(column), N(kLastRow), N(column),
                           N(kCenterCenter));
        if (column == kTonePlayColumn)
            m_grid.SetCell(kCellPicture, N(kFixedRows), N(column), N(kLastRow), N(column), GridVariant(play));
    }
    // Just header cells merge, so equal values in neighbouring calls stay apart. Row 0 alone may
    // merge sideways, which joins the repeated "System No." titles while the numbers below keep a
    // cell each.
    m_grid.SetProperty(kMergeCellsProperty, N(kMergeFixedOnly));
    m_grid.SetProperty(kMergeRowProperty, {N(0)}, GridVariant(true));
    for (int column = 0; column < kColumns; ++column)
        m_grid.SetProperty(kMergeColProperty, {N(column)}, GridVariant(true));
    m_grid.SetProperty(kFrozenColsProperty, N(1));
    // With two header rows, grid row 2 is call 1, hence the row less one. The number of header
    // rows cannot change without changing this.
    for (long row = kFixedRows; row <= kLastRow; ++row)
        m_grid.SetTextMatrix(row, kNumberColumn, std::to_string(row - 1));
    m_grid.SetProperty(kRowHeightMinProperty, N(kRowHeightMin));
    LoadGridWidths(&m_grid, kProfileSection, widths);

    // Row 0 and row 1 get the top and bottom texts of the table; the loop above has already
    // allowed each column to merge downwards.
    GridCaptions captions(kFixedRows);
    for (const ColumnDesc& desc : kColumnTable) {
        captions[0].emplace_back(desc.top);
        captions[1].emplace_back(desc.bottom);
    }
    TranslateGridHeader(&m_grid, IDD, &captions);
    TranslateTables();
    ApplyScreenFontToGrid(&m_grid);
    // Replaces the title of the first system column with the label from the option table. It has
    // to follow TranslateGridHeader, which writes the header, and TranslateTables, which
    // translates the label.
    m_grid.SetTextMatrix(0, kFirstSystemColumn, Sdl1200SysHeaderOptions()[0].label);
    HideColumns();
    m_grid.SetRedraw(true);
}

// The ring tones are listed afresh from their template and translated like
// the other lists; the English texts stay the base texts the samples and
// the stored keys are found by.
void CSDL1200CallDlg::TranslateTables() {
    BuildSdl1200RingToneOptions();
    // Pairs each table with the control number under which its translations are looked up for this
    // dialog.
    const std::pair<OptionTable*, int> tables[] = {
        {&Sdl1200CallTypeOptions(), 3301},
        {&Sdl1200RingToneOptions(), 3302},
        {&Sdl1200SysHeaderOptions(), 3303},
    };
    for (const auto& [table, control] : tables) {
        // The base texts are saved first, since the translation replaces the labels.
        SaveOptionBaseTexts(table->data());
        TranslateOptionTable(MakeRid(0, IDD, control), table->data());
    }
}

// Codes 1, 3 and 4 hide a column; 2 and 5 hide Call Type and ACK Exp on a
// radio without a display and the System No. columns 2-16 always.
bool CSDL1200CallDlg::IsColumnShown(int column) const {
    // On a radio with a display this leaves Call No., Call Type, Call ID, TAG and ACK Exp; where
    // IsLcdTypeZero holds, Call Type and ACK Exp go too. ID Status, Ring Tone, Tone Play and Sys
    // carry code 3 and stay hidden. A column number outside the table counts as hidden.
    if (column < 0 || column >= kColumns)
        return false;
    switch (kColumnTable[column].restriction) {
    case 1:
    case 3:
    case 4:
        return false;
    case 2:
    case 5:
        if (column > kFirstSystemColumn)
            return false;
        return !((column == kTypeColumn || column == kAckColumn) && IsLcdTypeZero(m_image));
    default:
        return true;
    }
}

void CSDL1200CallDlg::HideColumns() {
    // The columns are hidden and not removed, so column numbers remain those of the table and the
    // hidden cells can still hold values.
    for (int column = 0; column < kColumns; ++column)
        m_grid.SetColHidden(column, !IsColumnShown(column));
}

// The ID status colour is laid over the row's text colour, which would
// otherwise hide it after every change of cell.
void CSDL1200CallDlg::UpdateCellStates() {
    // The order of the layers matters: first the colours of the locks, then the look of each row
    // by whether its call is in use, last the background of the selected rows. A layer painted
    // earlier would be covered by the next.
    Locks().ApplyColors();
    m_grid.SetRedraw(false);
    for (int call = 0; call < kCalls; ++call)
        m_state->ShowRowInUse(call, m_state->IsCallInUse(call));
    for (const long row : SelectedRows()) {
        if (!IsCallRow(row))
            continue;
        // Locked cells are left out, so they can still be told from the editable ones inside a
        // selected row.
        for (int column = 0; column < kColumns; ++column)
            if (Locks().IsEnabled(Sdl1200CallGridState::CallOf(row), column))
                m_cells->SetBackColor(row, column, kSelectedRowColour);
    }
    m_grid.SetRedraw(true);
}

void CSDL1200CallDlg::ToggleSelectedCallsInUse() {
    // The current row decides for the whole selection. If its call is in use, the selected calls
    // are all set to not in use, even those that were so already; a mixed selection ends up
    // uniform. The caller must have checked that the current row is a call row, as RunKeyAction
    // does.
    const bool inUse = !m_state->IsCallInUse(Sdl1200CallGridState::CallOf(m_grid.GetRow()));
    for (const long row : SelectedRows())
        if (IsCallRow(row))
            m_state->SetCallInUse(Sdl1200CallGridState::CallOf(row), inUse);
    UpdateCellStates();
}

// Only the tones A-J name a sample; "-" and an empty cell play nothing.
void CSDL1200CallDlg::PlayRingTone(long row) {
    const OptionItem* tones = Sdl1200RingToneOptions().data();
    // Searched by the text the cell shows, so a tone chosen but not yet stored can be heard.
    const int key = FindOptionKeyByLabel(tones, m_grid.GetTextMatrix(row, kRingToneColumn));
    if (key <= 0)
        return;
    const std::string path = ToneSamplePath(tones, key);
    if (!path.empty())
        PreviewToneSample(m_player.get(), this, path);
}

// ---- keys, mouse and editing -----------------------------------------------------

// The action of the current cell's column for Enter (VK_RETURN), Space
// (VK_SPACE) or a double click (WM_LBUTTONDBLCLK); true when it consumed
// the message. Check cells toggle in every selected row and let the
// message go on.
bool CSDL1200CallDlg::RunKeyAction(UINT message, WPARAM key) {
    const long row = m_grid.GetRow();
    const long column = m_grid.GetCol();
    // The ID Status column is refused here although its kind is a check cell; OnStartEdit and
    // FilterEditKey refuse it as well.
    if (!IsCallRow(row) || column < 0 || column >= kColumns || column == kIdStatusColumn)
        return false;
    const bool enter = message == WM_KEYDOWN && key == VK_RETURN;
    switch (kColumnTable[column].kind) {
    case kPlain:
        // In the number column Space and a double click switch the calls in use on or off, while
        // Enter is left to go on.
        if (column == kNumberColumn && !enter) {
            ToggleSelectedCallsInUse();
            return true;
        }
        if (column == kTonePlayColumn) {
            PlayRingTone(row);
            return true;
        }
        return false;
    case kText:
        // A locked cell gives false, so the key is not consumed. When the editor opens, true keeps
        // the same key from reaching it as input.
        if (!m_state->IsCellEditable(column, row))
            return false;
        m_grid.EditCell();
        return true;
    case kCheck:
        // Each selected row flips its own mark, unlike the in-use switch, which gives the selected
        // rows one common value.
        for (const long selected : SelectedRows())
            if (m_state->IsCellEditable(column, selected))
                m_state->ToggleCheck(column, selected);
        return false;
    // No action of its own: the message goes on, and OnStartEdit supplies the list when the grid
    // opens the editor.
    case kList:
        return false;
    }
    return false;
}

// The keys act while the grid has the focus, never while the mouse rests on
// a header row; a key whose command this dialog does not handle goes on to
// the focused window (HOwnKeyDialog).
BOOL CSDL1200CallDlg::PreTranslateMessage(MSG* msg) {
    // The main keys are tried first, then the cell action, then the grid's keys. Since each step
    // that consumes the message returns at once, moving one changes which command wins for a
    // shared key.
    if (TranslateOwnMainKeys(msg))
        return TRUE;
    if (IsGridFocused() && !IsMouseOverHeader() && IsEnterOrSpace(*msg) &&
        RunKeyAction(msg->message, msg->wParam))
        return TRUE;
    if (TranslateOwnGridKeys(msg))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

void CSDL1200CallDlg::OnDblClick() {
    // The action works on the current cell, not on the one under the mouse. Without this test a
    // double click on a header would act on whatever call was current.
    if (m_grid.GetMouseRow() >= kFixedRows)
        RunKeyAction(WM_LBUTTONDBLCLK, 0);
}

void CSDL1200CallDlg::OnBeforeEdit(long, long, BOOL*) {
    // Clears the list left from the last edit, so a text cell does not open with the drop-down of
    // another column. OnStartEdit sets the list again for Call Type and Ring Tone.
    SetGridComboListText(m_painter, "");
}

void CSDL1200CallDlg::OnStartEdit(long row, long column, BOOL* cancel) {
    // Checked before the row is turned into a call, so a refused cell gets no list, text or limit.
    if (column == kIdStatusColumn || !m_state->IsCellEditable(column, row)) {
        *cancel = TRUE;
        return;
    }
    const int call = Sdl1200CallGridState::CallOf(row);
    switch (column) {
    case kTypeColumn:
        SetGridComboListText(m_painter, JoinOptionTexts(Sdl1200CallTypeOptions().data()));
        break;
    case kIdColumn: {
        // The editor, not the cell, starts from a Group's digits after its
        // E: an edit given up leaves the cell's ID whole.
        const int type = m_state->CallType(call);
        m_grid.SetEditText(CallIdEditText(type, m_grid.GetTextMatrix(row, column)));
        // The permitted length depends on the call's type, so it is worked out at each opening and
        // not kept per column.
        LimitEditText(CallIdEditLength(type));
        break;
    }
    case kTagColumn:
        LimitEditText(kTagEditLength);
        break;
    case kRingToneColumn:
        SetGridComboListText(m_painter, JoinOptionTexts(Sdl1200RingToneOptions().data()));
        break;
    default:
        *cancel = TRUE;
        return;
    }
    // The cell may carry the background of a selected row; while it is edited it gets the normal
    // enabled colour. UpdateCellStates in OnAfterEdit puts the row colour back.
    m_grid.SetCellBackColor(m_painter.enabledColor);
}

short CSDL1200CallDlg::FilterEditKey(long row, long column, short key) {
    // The returned value replaces the typed key, and 0 drops it. A key settled by SettleEditorKey
    // goes back without passing the column's filter.
    if (SettleEditorKey(&key))
        return key;
    if (column == kIdStatusColumn || !m_state->IsCellEditable(column, row))
        return 0;
    switch (column) {
    case kTypeColumn:
    case kRingToneColumn:
        return key;
    case kIdColumn:
        // The row is passed along because which characters fit can depend on that call and not
        // just on the column.
        return static_cast<short>(m_state->FilterIdKey(row, key));
    case kTagColumn:
        // The cast keeps characters above 127 from arriving as negative numbers. With no rule set
        // the key passes unchanged.
        return g_TagCharRule ? static_cast<short>(g_TagCharRule->Filter(static_cast<unsigned char>(key)))
                             : key;
    default:
        return 0;
    }
}

void CSDL1200CallDlg::OnKeyPressEdit(long row, long column, short* key) {
    *key = FilterEditKey(row, column, *key);
}

void CSDL1200CallDlg::OnAfterEdit(long row, long column) {
    // The state settles the new value first, so that the colours painted next already match what
    // the edit changed in the row.
    m_state->CellEdited(row, column);
    UpdateCellStates();
}

void CSDL1200CallDlg::OnCellEntered() {
    // The colour of the selected rows has to follow the current cell, so it is laid anew after
    // each move.
    UpdateCellStates();
}

// ---- clipboard, OK and column widths ------------------------------------------------

// At Call No. the selected rows, elsewhere the current cell.
void CSDL1200CallDlg::OnEditCopy() {
    if (!IsGridFocused()) {
        CopyGridSelectionToClipboard(&m_grid);
        return;
    }
    const long column = m_grid.GetCol();
    const std::string text = column == kNumberColumn ? m_clipboard->BuildRowsText(SelectedRows())
                                                     : m_clipboard->CopyCellText(m_grid.GetRow(), column);
    // An empty text of rows leaves the clipboard as it was, but an empty cell is copied, so that
    // it can be pasted to clear another.
    if (!text.empty() || column != kNumberColumn)
        CopyTextToClipboard(this, text);
}

void CSDL1200CallDlg::OnEditPaste() {
    if (!IsGridFocused()) {
        PasteClipboardToGrid(&m_grid);
        return;
    }
    const std::string text = PasteTextFromClipboard(this);
    const long column = m_grid.GetCol();
    m_grid.SetRedraw(false);
    // An empty clipboard text is still handed to a single cell, while in the number column it
    // changes nothing. The colours are updated in both cases, after redrawing is on again.
    if (column != kNumberColumn)
        m_clipboard->PasteCellText(column, m_grid.GetRow(), text);
    else if (!text.empty())
        m_clipboard->PasteRowsText(text, m_grid.GetRow(), SelectedRows());
    m_grid.SetRedraw(true);
    UpdateCellStates();
}

void CSDL1200CallDlg::AutoFitColumns() {
    // Makes the window first, as the columns cannot be fitted without a grid.
    CreateScreenWindow(this);
    FitAndSaveColumnWidths(&m_grid, kProfileSection);
}

void CSDL1200CallDlg::OnOK() {
    // The state asks for the cell texts through this function while it stores. It has to run
    // before CDialog::OnOK, which ends the dialog.
    m_state->SaveGrid([this](long row, long column) { return m_grid.CellWords(row, column); });
    CDialog::OnOK();
}

// ---- printing ------------------------------------------------------------------

// Calls in use only, 50 to a page; the check cells of the print instance
// become "v" and "-" before the first page.
void CSDL1200CallDlg::GetHtml(std::string& out, RadioDataImage*, bool* more, bool createWindow) {
    // Asked for with the call that is to set up the print window, so the caption table goes out
    // once and not on each page.
    if (createWindow) {
        CreateScreenWindow(this);
        AppendCaptionTableHtml(*this, out);
    }
    // Without a grid window there is nothing to print, and clearing more ends the run of pages.
    if (!m_grid.GetSafeHwnd()) {
        *more = false;
        return;
    }
    // Done for the first page only, since the change stays in the grid for the pages after it. The
    // -1 marks the end of the column list.
    if (printPart == 0) {
        std::vector<int> checkColumns;
        for (int column = 0; column < kColumns; ++column)
            if (kColumnTable[column].kind == kCheck)
                checkColumns.push_back(column);
        checkColumns.push_back(-1);
        MarkGridCheckColumns(&m_grid, kFixedRows, checkColumns.data());
    }
    // These count printed rows, not call numbers: the second page starts at row 50 although
    // m_printCall may already be far beyond call 50. Where fewer than 50 rows remain the count
    // shrinks, and it does not go below 0.
    const long first = static_cast<long>(printPart) * kPrintRowsPerPage;
    const long count = std::min<long>(kCalls - first, kPrintRowsPerPage);
    BuildGridHtml(out, &m_grid, first, std::max<long>(count, 0), true);
    // The rows just built have moved m_printCall to the next call in use, or to kCalls or past it
    // when none is left. The line below therefore asks for a page only if it would have a call to
    // show.
    ++printPart;
    *more = m_printCall < kCalls;
}

bool CSDL1200CallDlg::IsLabelColumn(CVSFlexGrid*, long column) {
    // Names the two columns whose cells hold labels from the option tables.
    return column == kTypeColumn || column == kRingToneColumn;
}

void CSDL1200CallDlg::SkipVacantCalls() {
    // The bound is tested before the call is asked for, so the walk stops at kCalls and does not
    // ask beyond the last call.
    while (m_printCall < kCalls && !m_state->IsCallInUse(m_printCall))
        ++m_printCall;
}

// Each call yields the next call in use, an empty text once they run out.
void CSDL1200CallDlg::BuildGridRowHtml(std::string& out, CVSFlexGrid* grid, long dataRow) {
    // Row 0 starts the walk again; for later rows the number is not used, so the rows must be
    // asked for in order. With calls 1 and 4 in use, row 0 prints index 0 and skips on to 3, row 1
    // prints index 3 and moves to kCalls, and a further row adds nothing.
    if (dataRow == 0)
        m_printCall = 0;
    SkipVacantCalls();
    if (m_printCall < kCalls) {
        HtmlTag tr(&out, "tr");
        const long gridRow = kFixedRows + m_printCall;
        for (int column = 0; column < kColumns; ++column) {
            // The play button is a picture without text, so its column is left out. The header
            // leaves out the same columns, which keeps titles and cells in line.
            if (column == kTonePlayColumn || !IsColumnShown(column))
                continue;
            HtmlTag td(&out, "td");
            AppendGridCellHtml(out, grid, gridRow, column);
        }
    }
    // Steps past the printed call and on to the next one in use at once, because GetHtml reads the
    // position straight after the last row of a page.
    ++m_printCall;
    SkipVacantCalls();
}

void CSDL1200CallDlg::BuildGridHeaderHtml(std::string& out, CVSFlexGrid* grid) {
    std::vector<ToneHeaderSpan> spans = InitialHeaderSpans();
    std::vector<bool> hidden(kColumns);
    for (int column = 0; column < kColumns; ++column)
        hidden[static_cast<std::size_t>(column)] = !IsColumnShown(column);
    // Done before the spans are written, so a title over several columns counts only those that
    // are shown.
    TakeOutHiddenColumns(spans, kFixedRows, kColumns, hidden);
    for (int row = 0; row < kFixedRows; ++row) {
        HtmlTag tr(&out, "tr");
        for (int column = 0; column < kColumns; ++column) {
            const ToneHeaderSpan& span = spans[static_cast<std::size_t>(row * kColumns + column)];
            // A row span of 0 marks a cell covered by a wider or taller title or taken out as
            // hidden. Tone Play is dropped by name, as in the rows.
            if (column == kTonePlayColumn || span.rowSpan == 0)
                continue;
            std::string attributes;
            if (span.rowSpan > 1)
                attributes += FormatString(" rowspan=\"%d\"", span.rowSpan);
            if (span.colSpan > 1)
                attributes += FormatString(" colspan=\"%d\"", span.colSpan);
            // Each attribute is added with a blank in front, and the first blank is cut off, so
            // two attributes read rowspan="2" colspan="3". An empty text is passed as it is,
            // because substr(1) on it would throw.
            HtmlTag th =
                HtmlTag::Borderless(&out, "th", attributes.empty() ? attributes : attributes.substr(1));
            out.append(grid->GetTextMatrix(row, column));
        }
    }
}
