/*
 * Joins the FlexGrid widget to the window layer. CreateWidget builds the control from its style
 * bits and template text, CreateWrapper supplies its CVSFlexGrid, and Connect routes the control's
 * events to the parent window when that is a GridEventHost. WndProc answers which keys the grid
 * wants and leaves other messages to the base class. EditorWindow gives a cell editor a window
 * handle on demand, so an editor can be used like any other edit box or list.
 */
#include "ui/grid/FlexGridWindowClass.h"

#include "platform/grid/FlexGrid.h"
#include "platform/win/classes/ComboBoxClass.h"
#include "platform/win/classes/EditClass.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/WindowFactory.h"
#include "platform/win/windows/WindowRegistry.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/FlexGridEditorClass.h"
#include "ui/grid/GridEventBridge.h"
#include "ui/grid/GridEventHost.h"

#include <QComboBox>
#include <algorithm>

namespace {

// The selection colour of grids that select whole rows; the cells keep their text colours.
constexpr GridColor kListSelectionColor = 0xFFFFE0;

// Keeps empty parts, so columns stay in place: a, two tabs, b gives three parts with an empty
// middle one. Text without a separator gives one part, and so does empty text.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

} // namespace

QWidget* FlexGridWindowClass::CreateWidget(QWidget* parent, const std::string& text, DWORD style) {
    auto* grid = new FlexGrid(parent);
    if (style & FGS_LISTSELECT) {
        grid->SetSelectionMode(FlexGrid::SelectionMode::ListBox);
        grid->SetBackColorSel(kListSelectionColor);
        grid->SetForeColorSel(FlexGridCell::kNoColor);
    }
    grid->SetAllowUserResizing((style & FGS_RESIZECOLUMNS) != 0);
    grid->SetEditable((style & FGS_READONLY) == 0);
    ApplyDesignText(*grid, text);
    return grid;
}

void FlexGridWindowClass::ApplyDesignText(FlexGrid& grid, const std::string& text) {
    if (text.empty())
        return;
    const std::vector<std::string> rows = Split(text, '\v');
    std::vector<std::vector<std::string>> cells;
    std::size_t cols = 0;
    for (const std::string& row : rows) {
        cells.push_back(Split(row, '\t'));
        // Rows may differ in length; the longest sets the column count, and shorter rows leave
        // their last cells unwritten.
        cols = std::max(cols, cells.back().size());
    }
    grid.SetRedraw(false);
    grid.SetCols(static_cast<int>(cols));
    // Only ever raises the row count, so rows the grid already has below the headings survive. The
    // size must be set before the texts, which need their cells to exist.
    grid.SetRows(std::max(grid.Rows(), static_cast<int>(rows.size())));
    grid.SetFixedCols(0);
    // All rows of the text become headings: two rows, the first with three cells and the second
    // with one, give three columns and two fixed rows.
    grid.SetFixedRows(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < cells.size(); ++r)
        for (std::size_t c = 0; c < cells[r].size(); ++c)
            grid.SetTextMatrix(static_cast<int>(r), static_cast<int>(c), cells[r][c]);
    grid.SetRedraw(true);
}

std::unique_ptr<CWnd> FlexGridWindowClass::CreateWrapper() const {
    return std::make_unique<CVSFlexGrid>();
}

void FlexGridWindowClass::Connect(HWND hwnd) {
    auto* grid = qobject_cast<FlexGrid*>(hwnd->widget.data());
    // A window whose widget is gone or is no FlexGrid gets no listener.
    if (grid == nullptr)
        return;
    // The table is looked up at each event: the window holding the grid then.
    grid->SetOwnedListener(std::make_unique<GridEventBridge>(
        static_cast<unsigned int>(hwnd->id),
        [hwnd]() -> GridEventHost* {
            // The handle is captured by value and may outlive its window, so it is checked before
            // anything is read through it. A null host also results when the parent does not take
            // grid events.
            if (!WindowRegistry::IsLive(hwnd))
                return nullptr;
            CWnd* wnd = CWnd::FromHandle(hwnd);
            return wnd != nullptr ? dynamic_cast<GridEventHost*>(wnd->GetParent()) : nullptr;
        },
        grid));
}

LRESULT FlexGridWindowClass::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_GETDLGCODE)
        return WindowClass::WndProc(hwnd, message, wParam, lParam);
    // An editable grid takes Enter (it starts an edit); Escape is the
    // dialog's (Cancel) while no cell editor is open, the editor wants it then.
    auto* grid = qobject_cast<FlexGrid*>(hwnd->widget.data());
    // For this message wParam holds the key being asked about. Enter on an editable grid adds
    // DLGC_WANTALLKEYS; Escape, or any key on a read-only grid, leaves just arrows and characters.
    const bool editable = grid != nullptr && grid->Editable() && wParam != VK_ESCAPE;
    return DLGC_WANTARROWS | DLGC_WANTCHARS | (editable ? DLGC_WANTALLKEYS : 0);
}

HWND FlexGridWindowClass::EditorWindow(QWidget* editor) {
    if (editor == nullptr)
        return nullptr;
    // An editor that already has a handle keeps it; adopting the widget again would give it a
    // second one.
    if (HWND hwnd = WindowRegistry::FromWidget(editor))
        return hwnd;
    // All editors share these two class objects. They are static because adopted windows go on
    // using their class after this function returns.
    static FlexGridEditorClass<EditClass> editClass;
    static FlexGridEditorClass<ComboBoxClass> listClass;
    WindowClass* windowClass = qobject_cast<QComboBox*>(editor) != nullptr
                                   ? static_cast<WindowClass*>(&listClass)
                                   : static_cast<WindowClass*>(&editClass);
    HWND hwnd = WindowFactory::Adopt(editor, windowClass, 0, WS_CHILD | WS_VISIBLE, 0, nullptr);
    // Adopting wraps a widget that already exists, so the class is connected to it here, once for
    // each new handle.
    windowClass->Connect(hwnd);
    return hwnd;
}
