#pragma once
// The program's wrapper of a grid control: a window whose member functions
// each reach one property or method of the control by its dispatch id, so
// that a screen's table of (DISPID, arguments) translates one to one. The
// wrapper holds no state; everything lives in the control. Screens find the
// control by id in their dialog template (the grid is the custom control
// class kClassName there) and either cast GetDlgItem's result, which is a
// CVSFlexGrid, or subclass the control with a CVSFlexGrid member.
//
// Design-time state in the template: the CONTROL's text holds the initial
// cell texts, cells separated by TAB and rows by a vertical tab (0x0B); the
// rows given become the grid's fixed rows. Style bits of the control:
// FGS_LISTSELECT (whole rows selected as a list, shown with the back colour
// 0xFFFFE0), FGS_RESIZECOLUMNS (the user may drag column borders) and
// FGS_READONLY (no in-cell editing).
#include "platform/grid/GridVariant.h"
#include "platform/win/windows/CWnd.h"

#include <memory>
#include <string>
#include <vector>

class FlexGrid;

constexpr DWORD FGS_LISTSELECT = 0x0001;
constexpr DWORD FGS_RESIZECOLUMNS = 0x0002;
constexpr DWORD FGS_READONLY = 0x0004;

class CVSFlexGrid : public CWnd {
public:
    static const CRuntimeClass classCVSFlexGrid;
    const CRuntimeClass* GetRuntimeClass() const override { return &classCVSFlexGrid; }

    // The control's class id, the class name of the grid in dialog templates.
    static constexpr const char* kClassName = "{0F026C11-5A66-4C2B-87B5-88DDEBAE72A1}";
    using Args = std::vector<GridVariant>;

    CVSFlexGrid() = default;
    ~CVSFlexGrid() override = default;
    static CObject* CreateObject() { return new CVSFlexGrid; }
    // Makes the grid known to the window layer by its class name; the
    // program calls it once at start, before any dialog with a grid opens.
    static void RegisterControlClass();

    // Every grid inside the window (in its child windows and theirs, not in
    // windows of their own such as dialogs) ends an open cell edit as Tab
    // ends it: its screen checks the typed text and stores it; an editor
    // left with the text it opened with stores nothing. False when a screen
    // refused the text (it has said why): that editor stays open with the
    // text, and the grids after it are left as they are.
    static bool EndOpenCellEdits(CWnd* window);

    // Creates the control as a child window (grids normally come with a template).
    BOOL Create(const std::string& windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Generic access by dispatch id, for the properties without a wrapper.
    GridVariant GetProperty(int dispid, const Args& args = {}) const;
    void SetProperty(int dispid, const GridVariant& value);
    void SetProperty(int dispid, const Args& args, const GridVariant& value);
    GridVariant InvokeMethod(int dispid, const Args& args = {});

    // Named wrappers (dispatch ids in brackets).
    long GetRows() const;                                            // 7
    void SetRows(long rows);                                         // 7
    long GetCols() const;                                            // 8
    void SetCols(long cols);                                         // 8
    long GetFixedRows() const;                                       // 11
    void SetFixedRows(long rows);                                    // 11
    long GetFixedCols() const;                                       // 12
    void SetFixedCols(long cols);                                    // 12
    long GetTopRow() const;                                          // 13
    void SetTopRow(long row);                                        // 13
    long GetLeftCol() const;                                         // 14
    void SetLeftCol(long col);                                       // 14
    long GetRow() const;                                             // 17
    void SetRow(long row);                                           // 17
    long GetCol() const;                                             // 18
    void SetCol(long col);                                           // 18
    void SetRedraw(bool redraw);                                     // 31
    long GetMouseRow() const;                                        // 33
    long GetMouseCol() const;                                        // 34
    void SetCellBackColor(unsigned long color);                      // 45
    void SetComboList(const std::string& list);                      // 72
    std::string GetEditText() const;                                 // 91
    void SetEditText(const std::string& text);                       // 91
    long GetEditSelStart() const;                                    // 113
    void SetEditSelStart(long start);                                // 113
    long GetEditSelLength() const;                                   // 114
    void SetEditSelLength(long length);                              // 114
    std::string GetEditSelText() const;                              // 115
    void SetEditSelText(const std::string& text);                    // 115
    std::string GetTextMatrix(long row, long col) const;             // 130
    void SetTextMatrix(long row, long col, const std::string& text); // 130
    void EditCell();                                                 // 132
    BOOL GetIsSelected(long row) const;                              // 143
    void SetIsSelected(long row, BOOL selected);                     // 143
    void OLEDrag();                                                  // 150
    // The cell property over row1..row2 x col1..col2 (158); rows and columns
    // left empty mean the first ones given.
    GridVariant GetCell(long setting, const GridVariant& row1, const GridVariant& col1,
                        const GridVariant& row2 = {}, const GridVariant& col2 = {}) const;
    void SetCell(long setting, const GridVariant& row1, const GridVariant& col1, const GridVariant& row2,
                 const GridVariant& col2, const GridVariant& value);
    long GetSelectedRows() const;             // 167
    long GetSelectedRow(long index) const;    // 168
    bool GetColHidden(long col) const;        // 172
    void SetColHidden(long col, bool hidden); // 172
    void ShowCell(long row, long col);        // 198
    // The open cell editor's window (200); null when no cell is being edited.
    HWND GetEditWindow() const;
    // Whether a grid inside the window (as EndOpenCellEdits finds them) has
    // an editor open with a text the user typed or chose, which ending it
    // would store or have its screen refuse. Nothing is ended or asked here.
    static bool HasChangedCellEdits(CWnd* window);

    // The control itself; nullptr when this wrapper has no grid window.
    FlexGrid* GetControl() const;
    // The column and the cell in the words the grid shows them with
    // (GridWords.h); empty without a grid window.
    std::string ColumnWords(long col) const;
    std::string CellWords(long row, long col) const;
};
