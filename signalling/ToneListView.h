#pragma once
// The one machinery of the tone list views: the system, encode and decode
// lists of the 2-Tone and 5-Tone System screens. A list is a form view
// holding one grid; every column of the grid is a row of the list's static
// column table (GridColumnDesc), and this class turns that table into the
// grid's layout and widths, the cell texts, the keys and the mouse, cell
// editing, copy and paste of cells and rows, the drag states and the
// HTML print. A list gives its constants (ToneListLayout) and what only it
// knows: where a column's value lives in its record and how it reads.
//
// A list edits the image of its floating screen (CDialogDmy) at once: made
// by the screen without an image, it takes the screen's copy when it is
// first updated. The screen calls SaveAllCells on OK, so every cell is
// stored once more from the text it shows. Entering a cell shows its help
// page in the screen's help pane. The same class is built off screen on an
// image to print the list and to fit its column widths.
#include "platform/win/frames/CFormView.h"
#include "share/tables/GridColumnDesc.h"
#include "ui/floating/FloatingPaneView.h"
#include "ui/grid/AutoGridWidth.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridCellPainter.h"
#include "ui/grid/GridEventHost.h"
#include "ui/print/PrintableScreen.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct FlexGridDragData;
struct RadioDataImage;

// What a column is edited as (GridColumnDesc::editKind). Kinds 4 and 6 are
// stored and pasted as option columns.
enum ToneColumnKind {
    kToneColumnNumber = 0, // the row number: read-only
    kToneColumnOption = 1, // an option changed only by the column's actions
    kToneColumnText = 2,   // a text editor
    kToneColumnList = 3,   // a drop-down list of the column's options
    kToneColumnCheck = 5,  // a check: " " set, "-" clear
};

// What a key, a double-click or a click does on a data cell.
enum ToneColumnAction {
    kToneActionNothing = 0,    // the key is consumed
    kToneActionPass = 1,       // the key goes on to the grid
    kToneActionEdit = 2,       // the cell editor opens
    kToneActionGridList = 3,   // the key goes on to the grid, which opens the list
    kToneActionNextOption = 4, // the next option of the column
    kToneActionNextLinked = 5, // the same, then the list's linked rule
    kToneActionPopup = 6,      // the list's chooser
};

// One printed header cell: rows and columns it spans; {0, 0} for a cell a
// neighbour's span covers.
struct ToneHeaderSpan {
    int rowSpan = 0;
    int colSpan = 0;
};

// An option table a list translates when it sets up its grid, under
// RID(0, template, textKey). A list's tables end with a null table.
struct ToneListTable {
    OptionTable& (*table)();
    int textKey;
};

struct ToneListLayout {
    unsigned templateId; // also the print's screen id
    int gridId;
    const char* profileSection; // "Grid_Width" lives here
    // nullptr: no caption, in the window or in the print, whose header then
    // starts with the title row.
    const char* caption;
    int fixedRows;
    int dataRows;
    int columns;
    const GridColumnDesc* columnTable; // ended by column -1
    // 15 codes a column (radio variant x 3 + service level): 1, 3 and 4 hide
    // the column, 2 and 5 hide it where the list's own rule says so.
    const std::uint8_t* restrictionCodes;
    const ToneHeaderSpan* headerSpans; // fixedRows x columns, row by row
    const ToneListTable* tables;
    // Data rows on one printed page.
    int printRowsPerPage = 25;
    // What Auto Grid Width writes over the titles before it fits the columns.
    const char* fitPlaceholder = "2";
};

class ToneListView : public CFormView,
                     public FloatingPaneView,
                     public PrintableScreen,
                     public AutoGridWidth,
                     public GridEventHost {
    HS_DECLARE_DYNAMIC(ToneListView)

public:
    ToneListView(const ToneListLayout& layout, RadioDataImage* image);
    ~ToneListView() override;

    const ToneListLayout& Layout() const { return m_layout; }
    CVSFlexGrid* Grid();
    RadioDataImage* Image() const { return m_image; }
    // The column's row of the table; the end row for a column it lacks.
    const GridColumnDesc& Column(long column) const;

    // The frame's operations.
    void SaveAllCells() override;
    void LoadGrid() override;
    void RefreshRow(long gridRow);

    // Stores the cell from the text it shows; a text that is no label of an
    // option column stores nothing.
    void StoreCell(long column, long gridRow);
    // The action on the current cell (the selected rows for next option);
    // 1 when the key or click is consumed.
    int RunColumnAction(int action);
    // Next option of one cell; the key is stored only where the list says
    // so, and always with the linked rule.
    virtual int SelectNextOption(long gridRow, long column, bool linked);

    // Clipboard.
    void OnEditCopy();
    void OnEditPaste();
    std::string GetCopyCellText(long gridRow, long column);
    std::string BuildRowsText();
    // Rows from the current row on, one line each; a text without a line
    // break goes into every selected row.
    void PasteRowsText(const std::string& text);
    // false when the text is not one the column takes (nothing changes).
    bool PasteCellText(long column, long gridRow, const std::string& text);

    // A drop at a grid cell (the list's drop target; most lists ignore it).
    virtual void DropAt(long gridRow, long column) {}

    // The columns the print marks "v"/"-": the check columns.
    std::vector<long> GetCheckColumns() const;

    // CView.
    void OnInitialUpdate() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    // PrintableScreen.
    void BuildGridHeaderHtml(std::string& out, CVSFlexGrid* grid) override;
    void GetHtml(std::string& out, RadioDataImage* image, bool* more, bool createWindow) override;
    bool IsLabelColumn(CVSFlexGrid* grid, long column) override;
    void BuildGridRowHtml(std::string& out, CVSFlexGrid* grid, long dataRow) override;
    // AutoGridWidth.
    void AutoFitColumns() override;

protected:
    // Where a column's value lives in the record of data row `record`.
    virtual int GetColumnValue(int record, long column) = 0;
    virtual void SetColumnValue(int record, long column, int value) = 0;
    // The cell text of a value; by default the row number in column 0 and
    // the option label elsewhere (FormatOptionCell).
    virtual std::string FormatCellText(long gridRow, long column);
    // Codes 2 and 5 of the restriction table: whether the column shows.
    virtual bool IsShownByColumnRule(long column) { return true; }
    // Whether next option (action 4) stores the key it steps to.
    virtual bool StoresOnNextOption(long column) const { return false; }
    // Numeric text columns: their editor text, their key filter and the
    // store of their text.
    virtual bool IsNumericColumn(long column) const { return false; }
    // The record was never written (every byte erased): OK stores back none
    // of its cells the user left as they showed.
    virtual bool IsRecordErased(int record) { return false; }
    // A numeric column's value lies in whole bytes still erased: no time
    // anyone set. Such a cell shows blank from the full load until the user
    // stores a value in it, and OK leaves it erased.
    virtual bool IsValueErased(int record, long column) { return false; }
    virtual std::string NumericEditText(int record, long column) { return {}; }
    virtual void StoreNumericText(int record, long column, const std::string& text) {}
    // Any other text column's store.
    virtual void StoreText(int record, long column, const std::string& text) {}
    // After a column's key was stored by next option or by StoreCell.
    virtual void ApplyLinkedRule(long gridRow, long column, int oldValue, int newValue) {}
    // Whether the cell's editor may open now.
    virtual bool CanEditCell(long gridRow, long column) { return true; }
    // A locked cell shows no text and takes no action, edit or paste; an
    // action on several rows skips the rows where its cell is locked.
    virtual bool IsCellLocked(long gridRow, long column) { return false; }
    // Rows the list keeps, stores and copies but neither shows nor prints.
    virtual bool IsRowShown(long gridRow) { return true; }
    // Action 1 on a data cell, before the key goes on to the grid.
    virtual void RunPassAction(long gridRow, long column) {}
    // Action 6: 1 when it ran (the key is consumed), 0 when the column has none.
    virtual int RunPopup(long gridRow, long column) { return 0; }
    // The key of a cell text in an option column; false when the text names
    // none. By default the row of the column's table with that label.
    virtual bool FindCellKey(long gridRow, long column, const std::string& text, int* key);
    // The drop-down list of a list column's editor: by default the labels of
    // the column's table.
    virtual void SetEditList(long gridRow, long column);
    // The order in which a pasted row's fields are stored: by default the
    // column order.
    virtual std::vector<long> RowPasteOrder() const;
    // Whether the print's header starts with the title row.
    virtual bool PrintsTitleRow() const { return false; }
    // Whether the list's selected rows can be dragged from column 0.
    virtual bool IsDragSource() const { return false; }
    // Drag start and end on this list's grid.
    virtual void StartDrag() {}
    virtual void EndDrag() {}
    // The key pressed in the open editor of a text column (0 swallows it).
    virtual void FilterEditKey(long column, short* key);

    // The option label of the value; an empty text for a value without a
    // row, remembered so that the cell shows empty after every load.
    std::string FormatOptionCell(long gridRow, long column, int value);
    // The same with a table of the row's own.
    std::string FormatOptionCell(long gridRow, long column, int value, const OptionItem* options);
    // The cell's text and, in a check column, its picture.
    void WriteCell(long gridRow, long column);
    void SetCheckPicture(long gridRow, long column);
    // The picture in every data cell of the column, centred.
    void SetColumnPicture(long column, int pictureResource);
    int Record(long gridRow) const { return static_cast<int>(gridRow) - m_layout.fixedRows; }
    bool IsDataRow(long gridRow) const;
    bool GridHasFocus();
    void MarkCheckColumnsForPrint();

    CVSFlexGrid m_grid;
    GridCellPainter m_painter;

private:
    void SetupGrid();
    void LoadColumnWidths();
    void NormalizeHeaderTexts();
    void ApplyColumnRestriction();
    void ClearUnknownCells();
    // The text a cell shows: blank while locked or erased.
    std::string ShownText(long gridRow, long column);
    bool IsErasedCell(long gridRow, long column) const;
    void CopyRows();
    void PasteRows();
    bool PasteRowCells(long gridRow, const std::string& line);
    bool HandleGridKey(MSG* msg);
    void ShowCellHelp();
    void MeasureGridMargins();

    // Grid events.
    void OnGridEditStarting(long row, long column, BOOL* cancel);
    void OnGridEditSetup(long row, long column, BOOL* cancel);
    void OnGridEditKeyPress(long row, long column, short* key);
    void OnGridCellEdited(long row, long column);
    void OnGridDragStart(const FlexGridDragData* data, long* effects);
    void OnGridDragEnd(long* effect);
    void OnGridDrop(const FlexGridDragData* data, long* effect, short, short, float, float);
    void OnGridClick();
    void OnGridCellEntered();
    void OnGridMouseDown(short, short, float, float, BOOL*);

    // Messages and commands.
    void OnSize(UINT type, int cx, int cy);
    void OnContextMenu(CWnd* window, CPoint point);
    void OnInitMenu(CMenu* menu);
    void OnAutoGridWidth();

    const ToneListLayout& m_layout;
    RadioDataImage* m_image;
    HACCEL m_accelerators = nullptr;
    CRect m_gridMargins;
    bool m_pastingRow = false;
    // Cells whose stored value has no row in their column's table.
    std::vector<std::pair<long, long>> m_unknownCells;
    // Numeric cells erased at the full load that the user has not set since.
    std::vector<std::pair<long, long>> m_erasedCells;
};

// The print's header spans once the hidden columns are taken out, from the
// last column to the first: a covered cell shortens the span that covers
// it, a hidden cell spanning further hands its spans, one column shorter,
// to the next shown column on its right; a hidden column spans nothing.
void TakeOutHiddenColumns(std::vector<ToneHeaderSpan>& spans, int rows, int columns,
                          const std::vector<bool>& hidden);
