// How keys, clicks and the grid's cell editor become edits of the image.
#include "channels/ltr/LtrChannelGridPane.h"

#include "channels/pane/ChannelPaneHost.h"
#include "platform/sys/core/VirtualKeyCodes.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/menus/Accelerators.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/messages/Keyboard.h"
#include "platform/win/messages/WinMessages.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/grid/GridCellState.h"
#include "ui/grid/GridContextMenu.h"
#include "ui/grid/GridEditTab.h"

namespace {

constexpr UINT kAcceleratorTable = 128;
constexpr UINT kMainMenu = 128;
constexpr int kEditMenuPosition = 1;
constexpr int kEditMaxLengthProperty = 116;
constexpr unsigned long kEditorBackColor = 0xFFFFFF;
constexpr short kEscapeKey = 27;

// The column table holds one of these codes each for click, double click, Enter and Space. kNone
// and kGridList have no case in RunColumnAction, so their message goes on to the grid.
enum Action { kNone = 0, kNumber = 1, kTextEditor = 2, kGridList = 3, kNext = 4, kNextCheck = 5, kPopup = 6 };

} // namespace

// The order decides who gets a key: first the accelerators, then the grid, then the zone keys and
// F12, and last the base dialog. TRUE means the message is used up.
BOOL LtrChannelGridPane::PreTranslateMessage(MSG* msg) {
    // Loaded with the first message and kept; while loading fails it is tried again with each
    // message.
    if (!m_accelerators)
        m_accelerators = LoadAccelerators(kAcceleratorTable);
    if (m_accelerators && TranslateAccelerator(GetSafeHwnd(), m_accelerators, msg))
        return TRUE;
    if ((GridFocused() || EditorFocused()) && PreTranslateGridMessage(msg))
        return TRUE;
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_F2 || msg->wParam == VK_F4)) {
        if (ChannelPaneHost* host = Host()) {
            if (msg->wParam == VK_F2)
                host->SelectNextZone();
            else
                host->SelectPreviousZone();
        }
        return TRUE;
    }
    // F12 writes the radio from here as from the other grids, the open
    // cell edit ended first (or refused with its own message).
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_F12) {
        if (CWnd* main = AfxGetMainWnd())
            main->SendMessage(WM_COMMAND, ID_RADIO_DOWNLOAD);
        return TRUE;
    }
    return HPainBaseDlg::PreTranslateMessage(msg);
}

bool LtrChannelGridPane::PreTranslateGridMessage(MSG* msg) {
    switch (msg->message) {
    case WM_KEYDOWN:
        return PreTranslateGridKey(msg);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // While a cell editor is open, mouse messages go through untouched, so a click inside it
        // can place the caret.
        return !EditorFocused() && PreTranslateGridMouse(msg);
    default:
        return false;
    }
}

bool LtrChannelGridPane::PreTranslateGridMouse(MSG* msg) {
    switch (msg->message) {
    case WM_LBUTTONDOWN: {
        // The grid has not yet handled this press, so its current cell is still the old one and
        // the cell under the mouse is asked for instead.
        const long gridRow = m_grid.GetMouseRow();
        const long column = m_grid.GetMouseCol();
        if (gridRow < 0 || column < 0 || column >= m_table.ColumnCount())
            return false;
        // Pressing on the number of a row already selected starts a drag of the selection.
        // Returning false still lets the grid see the press.
        if (column == 0 && m_grid.GetIsSelected(gridRow)) {
            m_grid.OLEDrag();
            return false;
        }
        // A handled click (a check cell) changes the cells, not the selection.
        return gridRow >= kLtrGridFixedRows &&
               RunColumnAction(static_cast<int>(gridRow) - kLtrGridFixedRows, static_cast<int>(column),
                               m_table.Column(static_cast<int>(column)).clickAction) == 1;
    }
    case WM_LBUTTONDBLCLK: {
        // A double click acts on the current cell, not on the one under the mouse.
        const long gridRow = m_grid.GetRow();
        const int column = static_cast<int>(m_grid.GetCol());
        return gridRow >= kLtrGridFixedRows && column >= 0 && column < m_table.ColumnCount() &&
               RunColumnAction(static_cast<int>(gridRow) - kLtrGridFixedRows, column,
                               m_table.Column(column).doubleClickAction) == 1;
    }
    default:
        return false;
    }
}

bool LtrChannelGridPane::PreTranslateGridKey(MSG* msg) {
    const int row = static_cast<int>(m_grid.GetRow()) - kLtrGridFixedRows;
    const int column = static_cast<int>(m_grid.GetCol());
    // Tab is tested before the editor check below, so it leaves the grid even during an edit;
    // Shift turns the direction round.
    if (msg->wParam == VK_TAB)
        return TabOutOfGrid(*this, m_grid, m_editing == 1, GetKeyState(VK_SHIFT) < 0);
    // From here on the open editor owns the keys: Enter and Space must reach it, not start a
    // column action.
    if (EditorFocused())
        return false;
    // The RF grid swallows F3, so neither the grid nor the base dialog sees it.
    if (msg->wParam == VK_F3 && m_table.templateId == 173)
        return true;
    if (column < 0 || column >= m_table.ColumnCount())
        return false;
    // The row is not checked here and is negative in a header. IsCellEditable refuses such a row,
    // and the actions on the selection do not use it.
    if (msg->wParam == VK_RETURN)
        return RunColumnAction(row, column, m_table.Column(column).enterAction) == 1;
    if (msg->wParam == VK_SPACE)
        return RunColumnAction(row, column, m_table.Column(column).spaceAction) == 1;
    return false;
}

// Returns 1 when the action was carried out, which makes the callers swallow the message; with 0
// the grid handles it in its own way.
int LtrChannelGridPane::RunColumnAction(int row, int column, int action) {
    // The cell state object is shared and may be attached to another grid, so it is pointed at
    // this one before any cell is tested or drawn.
    m_cells.Attach(&m_grid);
    int result = 0;
    switch (action) {
    case kNumber:
        result = RunNumberAction(row);
        break;
    case kTextEditor:
        if (IsCellEditable(row, column)) {
            // The colour is set after EditCell, once the editor has been asked for; OnStartEdit
            // can still refuse the edit.
            m_grid.EditCell();
            m_grid.SetCellBackColor(kEditorBackColor);
            result = 1;
        }
        break;
    case kNext:
    case kNextCheck:
        result = CycleSelectedRows(column);
        break;
    case kPopup:
        result = OpenPopup(row, column);
        break;
    default:
        return 0;
    }
    // Rebuilds once per action, not once per row, and only if the column's data also appear in the
    // group list.
    if (result == 1 && ShowsGroupListData(column))
        RebuildGroupList();
    return result;
}

// Every selected row takes the next value of the column; with no row
// selected the key is still taken.
int LtrChannelGridPane::CycleSelectedRows(int column) {
    for (int row : SelectedRows()) {
        if (!IsCellEditable(row, column))
            continue;
        // The next value is counted from the text shown in each row, so rows with different values
        // each move on by one step of their own.
        NextOption(row, column, m_grid.GetTextMatrix(row + kLtrGridFixedRows, column));
        // Reads the row back after the step, so the grid shows what was really stored, and any
        // cell that depends on it follows.
        FillRow(row);
    }
    return 1;
}

void LtrChannelGridPane::PrepareTextEdit(int, int) {}

OptionTable LtrChannelGridPane::EditList(int, int column) {
    const OptionItem* table = m_table.Column(column).options;
    // Copies one item more than the row count: for 3 rows it takes 4. JoinOptionTexts gets a bare
    // pointer without a length, so the closing item must come along.
    return table ? OptionTable(table, table + OptionRowCount(table) + 1) : OptionTable{};
}

bool LtrChannelGridPane::ValidateEdit(int, int, const std::string&) {
    return true;
}

// Without an override the number column has no action, and 0 lets the key or click go on.
int LtrChannelGridPane::RunNumberAction(int) {
    return 0;
}

// The base has no popup; it only puts the focus on the grid and reports the action as not done.
int LtrChannelGridPane::OpenPopup(int, int) {
    GotoDlgCtrl(&m_grid);
    return 0;
}

void LtrChannelGridPane::OnBeforeEdit(long, long, BOOL*) {
    // Drops the list left by an earlier list cell, or a text cell would open with it. OnStartEdit
    // sets a new one where the column has one.
    m_grid.SetComboList("");
    m_editing = 1;
}

// The last gate before the editor opens. Only text and list columns of an editable cell get
// through; check cells change by click or key instead.
void LtrChannelGridPane::OnStartEdit(long gridRow, long column, BOOL* cancel) {
    const int row = static_cast<int>(gridRow) - kLtrGridFixedRows;
    const int k = static_cast<int>(column);
    bool open = IsCellEditable(row, k);
    if (open) {
        const GridColumnDesc& desc = m_table.Column(k);
        if (desc.editKind == kEditText) {
            PrepareTextEdit(row, k);
            // Limits typing to the column's length and selects the old text from 0 on, so the
            // first key typed replaces it.
            m_grid.SetProperty(kEditMaxLengthProperty, GridVariant(static_cast<long>(desc.maxLength)));
            m_grid.SetEditSelStart(0);
            m_grid.SetEditSelLength(desc.maxLength);
        } else if (desc.editKind == kEditList) {
            const OptionTable list = EditList(row, k);
            m_grid.SetComboList(JoinOptionTexts(list.data()));
            m_grid.SetCellBackColor(kEditorBackColor);
        } else {
            open = false;
        }
    }
    if (!open) {
        *cancel = TRUE;
        // OnBeforeEdit has already set the flag, and a cancelled edit brings no after-edit event
        // to clear it. Left at 1, it would tell the Tab handling that an edit is open.
        m_editing = 0;
    }
}

void LtrChannelGridPane::OnKeyPressEdit(long, long column, short* key) {
    // Escape ends the edit without storing, so no after-edit event follows.
    if (*key == kEscapeKey)
        m_editing = 0;
    *key = FilterKey(static_cast<int>(column), *key);
}

// Cancelling keeps the editor open with the typed text. ValidateEdit accepts all texts unless a
// derived pane overrides it.
void LtrChannelGridPane::OnValidateEdit(long gridRow, long column, BOOL* cancel) {
    if (!ValidateEdit(static_cast<int>(gridRow) - kLtrGridFixedRows, static_cast<int>(column),
                      m_grid.GetEditText()))
        *cancel = TRUE;
}

// Ends typed edits and, through PasteCell, pasted ones: store first, then refill, so that a text
// changed or refused on storing is replaced by the value kept.
void LtrChannelGridPane::OnAfterEdit(long gridRow, long column) {
    const int row = static_cast<int>(gridRow) - kLtrGridFixedRows;
    const int k = static_cast<int>(column);
    m_cells.Attach(&m_grid);
    if (HasRows() && row >= 0 && row < RowCount())
        StoreCellText(row, k, m_grid.GetTextMatrix(gridRow, column));
    FillRow(row);
    // Refilling the row may have reset its colours, so the selection is painted over it again.
    PaintSelection();
    m_editing = 0;
    if (ShowsGroupListData(k))
        RebuildGroupList();
}

void LtrChannelGridPane::OnContextMenu(CWnd* window, CPoint point) {
    // Answers only for the grid and its child windows, such as the cell editor.
    if (!window || !m_grid.GetSafeHwnd() ||
        (window->GetSafeHwnd() != m_grid.GetSafeHwnd() && !m_grid.IsChild(window)))
        return;
    m_grid.SetFocus();
    // The submenu belongs to this object and is destroyed with it, so it has to live until the
    // context menu call returns.
    CMenu menu;
    if (!menu.LoadMenu(kMainMenu))
        return;
    // The chosen command goes to the main window, or to the pane itself if there is none.
    CWnd* target = AfxGetMainWnd();
    ShowGridContextMenu(menu.GetSubMenu(kEditMenuPosition), target ? target : this, point.x, point.y,
                        &m_grid);
}
