/*
 * Passes grid calls on to the FlexGrid widget behind the window, mostly by packing the arguments
 * into variants and handing them to FlexGridAutomation with a dispatch id. GetControl looks the
 * widget up anew for each call, so no pointer to it is kept between calls. Cell text writes, cell
 * range writes and the fixed row count leave the generic property path and reach the control or
 * its automation more directly. Two static functions work on a whole window instead:
 * HasChangedCellEdits reports pending edits and EndOpenCellEdits ends them, both by searching the
 * widget tree below that window.
 */
#include "ui/grid/CVSFlexGrid.h"

#include "platform/grid/FlexGrid.h"
#include "platform/grid/FlexGridAutomation.h"
#include "platform/win/windows/WindowClass.h"
#include "platform/win/windows/WindowRegistry.h"
#include "ui/grid/FlexGridWindowClass.h"
#include "ui/grid/GridWords.h"

#include <QPointer>

// CreateObject lets a wrapper be made from this record alone; the last entry links it to the
// record of its base class CWnd.
const CRuntimeClass CVSFlexGrid::classCVSFlexGrid{"CVSFlexGrid", sizeof(CVSFlexGrid), 0xFFFF,
                                                  &CVSFlexGrid::CreateObject, &CWnd::classCWnd};

void CVSFlexGrid::RegisterControlClass() {
    // The lookup makes repeated calls harmless: only the first one registers a class object, whose
    // ownership passes to the registry.
    if (WindowClass::Find(kClassName) == nullptr)
        WindowClass::Register(std::make_unique<FlexGridWindowClass>(kClassName));
}

BOOL CVSFlexGrid::Create(const std::string& windowName, DWORD style, const RECT& rect, CWnd* parent,
                         UINT id) {
    // Registering here as well lets a grid be created in code even when nothing has registered the
    // class before.
    RegisterControlClass();
    return CWnd::Create(kClassName, windowName, style, rect, parent, id);
}

bool CVSFlexGrid::EndOpenCellEdits(CWnd* window) {
    QWidget* root = window != nullptr ? window->GetWidget() : nullptr;
    // Without a widget there can be no open edit, so the answer is success and a caller may go on.
    if (root == nullptr)
        return true;
    // A screen's handlers may rebuild other grids while one edit ends.
    const QList<FlexGrid*> found = root->findChildren<FlexGrid*>();
    // QPointer turns null when its widget is destroyed. Plain pointers from the search would
    // dangle if a handler run by one EndEdit deleted a grid later in the list.
    const std::vector<QPointer<FlexGrid>> grids(found.begin(), found.end());
    for (const QPointer<FlexGrid>& grid : grids) {
        // The search also descends into child widgets that are windows of their own, so comparing
        // the top-level windows leaves the grids of such dialogs alone. The null test must come
        // first, as the other two use the grid.
        if (grid == nullptr || grid->window() != root->window() || grid->EditWindow() == nullptr)
            continue;
        grid->EndEdit(false);
        // The grid is tested again because ending the edit may have destroyed it, which counts as
        // ended. An editor still open means the text was refused; returning at once keeps the
        // later grids untouched.
        if (grid != nullptr && grid->EditWindow() != nullptr)
            return false;
    }
    return true;
}

FlexGrid* CVSFlexGrid::GetControl() const {
    // The cast gives null both for a missing widget and for one of another type, so callers have
    // to test the result before using it.
    return qobject_cast<FlexGrid*>(GetWidget());
}

std::string CVSFlexGrid::ColumnWords(long col) const {
    const FlexGrid* grid = GetControl();
    return grid != nullptr ? GridColumnWords(*grid, static_cast<int>(col)) : std::string();
}

std::string CVSFlexGrid::CellWords(long row, long col) const {
    const FlexGrid* grid = GetControl();
    return grid != nullptr ? GridCellWords(*grid, static_cast<int>(row), static_cast<int>(col)) : std::string();
}

// A wrapper without its control answers empty and changes nothing, as a call
// on a window that is gone does.
GridVariant CVSFlexGrid::GetProperty(int dispid, const Args& args) const {
    FlexGrid* grid = GetControl();
    return grid != nullptr ? FlexGridAutomation::Get(*grid, dispid, args) : GridVariant();
}

void CVSFlexGrid::SetProperty(int dispid, const GridVariant& value) {
    // The empty argument list selects the overload below, which does the work for properties with
    // and without an index.
    SetProperty(dispid, {}, value);
}

void CVSFlexGrid::SetProperty(int dispid, const Args& args, const GridVariant& value) {
    if (FlexGrid* grid = GetControl())
        FlexGridAutomation::Put(*grid, dispid, args, value);
}

GridVariant CVSFlexGrid::InvokeMethod(int dispid, const Args& args) {
    FlexGrid* grid = GetControl();
    return grid != nullptr ? FlexGridAutomation::Call(*grid, dispid, args) : GridVariant();
}

namespace {
// Packs rows, columns and counts as int, the width the control itself takes; a long outside the
// int range does not keep its value.
GridVariant L(long value) {
    return GridVariant(static_cast<int>(value));
}
} // namespace

long CVSFlexGrid::GetRows() const {
    return GetProperty(7).ToLong();
}
void CVSFlexGrid::SetRows(long rows) {
    SetProperty(7, L(rows));
}
long CVSFlexGrid::GetCols() const {
    return GetProperty(8).ToLong();
}
void CVSFlexGrid::SetCols(long cols) {
    SetProperty(8, L(cols));
}
// Asked for every cell a screen fills: straight from the control, not
// through a packed property call.
long CVSFlexGrid::GetFixedRows() const {
    const FlexGrid* grid = GetControl();
    return grid != nullptr ? grid->FixedRows() : 0;
}
void CVSFlexGrid::SetFixedRows(long rows) {
    SetProperty(11, L(rows));
}
long CVSFlexGrid::GetFixedCols() const {
    return GetProperty(12).ToLong();
}
void CVSFlexGrid::SetFixedCols(long cols) {
    SetProperty(12, L(cols));
}
long CVSFlexGrid::GetTopRow() const {
    return GetProperty(13).ToLong();
}
void CVSFlexGrid::SetTopRow(long row) {
    SetProperty(13, L(row));
}
long CVSFlexGrid::GetLeftCol() const {
    return GetProperty(14).ToLong();
}
void CVSFlexGrid::SetLeftCol(long col) {
    SetProperty(14, L(col));
}
long CVSFlexGrid::GetRow() const {
    return GetProperty(17).ToLong();
}
void CVSFlexGrid::SetRow(long row) {
    SetProperty(17, L(row));
}
long CVSFlexGrid::GetCol() const {
    return GetProperty(18).ToLong();
}
void CVSFlexGrid::SetCol(long col) {
    SetProperty(18, L(col));
}
void CVSFlexGrid::SetRedraw(bool redraw) {
    SetProperty(31, GridVariant(redraw));
}
long CVSFlexGrid::GetMouseRow() const {
    return GetProperty(33).ToLong();
}
long CVSFlexGrid::GetMouseCol() const {
    return GetProperty(34).ToLong();
}
void CVSFlexGrid::SetCellBackColor(unsigned long color) {
    // FromColor marks the value as a colour instead of a plain number. No row or column goes
    // along, so the control decides which cells are meant; SetCell is the way to name them.
    SetProperty(45, GridVariant::FromColor(static_cast<GridColor>(color)));
}
void CVSFlexGrid::SetComboList(const std::string& list) {
    SetProperty(72, GridVariant(list));
}
std::string CVSFlexGrid::GetEditText() const {
    return GetProperty(91).ToString();
}
void CVSFlexGrid::SetEditText(const std::string& text) {
    SetProperty(91, GridVariant(text));
}
long CVSFlexGrid::GetEditSelStart() const {
    return GetProperty(113).ToLong();
}
void CVSFlexGrid::SetEditSelStart(long start) {
    SetProperty(113, L(start));
}
long CVSFlexGrid::GetEditSelLength() const {
    return GetProperty(114).ToLong();
}
void CVSFlexGrid::SetEditSelLength(long length) {
    SetProperty(114, L(length));
}
std::string CVSFlexGrid::GetEditSelText() const {
    return GetProperty(115).ToString();
}
void CVSFlexGrid::SetEditSelText(const std::string& text) {
    SetProperty(115, GridVariant(text));
}

std::string CVSFlexGrid::GetTextMatrix(long row, long col) const {
    // The order is row, then column, as in every indexed call here that takes both; swapping them
    // would read another cell without any error.
    return GetProperty(130, {L(row), L(col)}).ToString();
}

void CVSFlexGrid::SetTextMatrix(long row, long col, const std::string& text) {
    // Writes straight to the control, which spares packing three variants for each cell when a
    // screen fills a grid. Without a control the text is dropped.
    if (FlexGrid* grid = GetControl())
        grid->SetTextMatrix(static_cast<int>(row), static_cast<int>(col), text);
}

void CVSFlexGrid::EditCell() {
    InvokeMethod(132);
}
BOOL CVSFlexGrid::GetIsSelected(long row) const {
    return GetProperty(143, {L(row)}).ToBool() ? TRUE : FALSE;
}
void CVSFlexGrid::SetIsSelected(long row, BOOL selected) {
    // Any nonzero value selects the row, so 2 works like TRUE.
    SetProperty(143, {L(row)}, GridVariant(selected != 0));
}
void CVSFlexGrid::OLEDrag() {
    InvokeMethod(150);
}

GridVariant CVSFlexGrid::GetCell(long setting, const GridVariant& row1, const GridVariant& col1,
                                 const GridVariant& row2, const GridVariant& col2) const {
    // The five arguments are matched by position. Corners the caller left out still travel as
    // empty variants, so a single cell needs only row1 and col1.
    return GetProperty(158, {L(setting), row1, col1, row2, col2});
}

void CVSFlexGrid::SetCell(long setting, const GridVariant& row1, const GridVariant& col1,
                          const GridVariant& row2, const GridVariant& col2, const GridVariant& value) {
    // Goes through PutCell, not through SetProperty, with the setting as a plain int; the corners
    // and the value stay variants, so an empty value can be passed to clear a setting.
    if (FlexGrid* grid = GetControl())
        FlexGridAutomation::PutCell(*grid, static_cast<int>(setting), row1, col1, row2, col2, value);
}

long CVSFlexGrid::GetSelectedRows() const {
    return GetProperty(167).ToLong();
}
long CVSFlexGrid::GetSelectedRow(long index) const {
    return GetProperty(168, {L(index)}).ToLong();
}
bool CVSFlexGrid::GetColHidden(long col) const {
    return GetProperty(172, {L(col)}).ToBool();
}
void CVSFlexGrid::SetColHidden(long col, bool hidden) {
    SetProperty(172, {L(col)}, GridVariant(hidden));
}
void CVSFlexGrid::ShowCell(long row, long col) {
    InvokeMethod(198, {L(row), L(col)});
}

HWND CVSFlexGrid::GetEditWindow() const {
    // The property yields the editor's widget, and EditorWindow finds its window handle or makes
    // one at the first request. A later call during the same edit gets the same handle while that
    // one stays registered.
    return FlexGridWindowClass::EditorWindow(GetProperty(200).ToWindow());
}

bool CVSFlexGrid::HasChangedCellEdits(CWnd* window) {
    QWidget* root = window != nullptr ? window->GetWidget() : nullptr;
    if (root == nullptr)
        return false;
    // Plain pointers are enough here, unlike in EndOpenCellEdits, since nothing is ended and no
    // grid can go away during the loop. The first changed editor settles the answer.
    for (const FlexGrid* grid : root->findChildren<FlexGrid*>())
        if (grid->window() == root->window() && grid->IsEditChanged())
            return true;
    return false;
}
