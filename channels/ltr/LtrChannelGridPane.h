#pragma once
// The design the two LTR grid panes share: a pane of one grid (control 1063,
// two header rows) on the working image, built and filled from the pane's
// column table, edited with the keys, clicks and cell editor the column
// actions name, with cell and row clipboard commands, drag of rows to the
// group list beside it, the Edit menu as context menu, F1 by column, the
// grid's widths and shown columns in the profile, and a printed form in
// tables of at most 52 rows. Every edit goes into the image at once; the
// pane shows no message of its own except where a pane says so.
#include "channels/ltr/LtrGridTable.h"
#include "platform/win/graphics/CRect.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridEventHost.h"
#include "ui/panes/HPainBaseDlg.h"
#include "ui/print/PrintableScreen.h"

#include <string>
#include <vector>

class ChannelPaneHost;
class CMenu;
class GridCellState;
struct HELPINFO;
struct RadioDataImage;

class LtrChannelGridPane : public HPainBaseDlg, public PrintableScreen, public GridEventHost {
public:
    // Data rows in one printed table.
    static constexpr int kPrintPageRows = 52;

    LtrChannelGridPane(const LtrGridTable& table, GridCellState& cells, RadioDataImage* image);
    ~LtrChannelGridPane() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    void RefreshFromImage() override;
    void OnGridSelChange() override;
    int GetColumnRestriction(int column) override;
    bool IsColumnHidden(int column) override;
    void AppendColumnMenu(CMenu* menu) override;
    bool IsGridAtFirstColumn() override;
    void GoToFirstCell() override;

    // Printed form.
    void GetHtml(std::string& out, RadioDataImage* image, bool* more, bool createWindow) override;
    void BuildGridRowHtml(std::string& out, CVSFlexGrid* grid, long dataRow) override;
    void BuildGridHeaderHtml(std::string& out, CVSFlexGrid* grid) override;
    std::string& HtmlCache() override;
    bool HtmlCacheValid() override;

    CVSFlexGrid* Grid() { return &m_grid; }
    RadioDataImage* Image() { return m_image; }
    const LtrGridTable& Table() const { return m_table; }
    int IsEditing() const { return m_editing; }

    void FillRow(int row);
    void FillAllRows();
    void PaintSelection();
    // The data rows of the selected grid rows, in selection order.
    std::vector<int> SelectedRows();
    // Runs a column action (0-6) on the cell; 1 when it was handled.
    int RunColumnAction(int row, int column, int action);
    bool IsCellEditable(int row, int column);

    // Edit commands (the Edit menu and the accelerators reach them).
    void OnEditCopy();
    void OnEditPaste();
    void OnRowCopy();
    void OnRowPaste();
    void OnRowCut();
    void OnRowInsert();
    void OnRowNew();
    void OnAssignToCurrentGroup();

protected:
    // What each pane gives the shared design.
    virtual int RowCount() = 0;
    virtual void BuildRows() = 0;
    virtual void ReleaseRows() = 0;
    virtual bool HasRows() const = 0;
    virtual std::string CellText(int row, int column, bool* unknown) = 0;
    virtual void StoreCellText(int row, int column, const std::string& text) = 0;
    virtual bool IsValidCellText(int row, int column, const std::string& text) = 0;
    virtual void NextOption(int row, int column, const std::string& current) = 0;
    // Colours, marks and pictures of the row, from the texts the grid shows.
    virtual void RefreshRowState(int row) = 0;
    // The key the cell editor of the column types instead (0: refused).
    virtual short FilterKey(int column, short key) = 0;
    // A pasted text for a free-text cell; false leaves the cell alone.
    virtual bool AcceptPastedText(int row, int column, const std::string& text) = 0;
    // Before the text editor opens on a free-text cell.
    virtual void PrepareTextEdit(int row, int column);
    // The drop-down list of a list cell.
    virtual OptionTable EditList(int row, int column);
    // The typed text of a free-text cell on leaving the editor; false keeps
    // the editor open.
    virtual bool ValidateEdit(int row, int column, const std::string& text);
    // Action 1 (the number column) and action 6 (a popup); 1 when handled.
    virtual int RunNumberAction(int row);
    virtual int OpenPopup(int row, int column);
    // A pane's own rule on top of the cell's flag.
    virtual bool IsRowCellEditable(int row, int column);
    // The column shows data the group list beside shows too.
    virtual bool ShowsGroupListData(int column) = 0;
    virtual bool IsPrintedRow(int row);

    // Row commands over the listed data rows.
    virtual void CopyRows(const std::vector<int>& rows) = 0;
    virtual void PasteRows(const std::vector<int>& rows) = 0;
    virtual void CutRows(const std::vector<int>& rows) = 0;
    // Answers how many clipboard rows did not fit after the last row.
    virtual int InsertRows(int first) = 0;
    virtual void NewRow(int first) = 0;

    ChannelPaneHost* Host() const;
    HPainBaseDlg* GroupListPane();
    void RebuildGroupList();
    GridCellState& Cells() { return m_cells; }
    // Shows the check picture of a check cell from its text.
    void ShowCheckPicture(int row, int column, const std::string& text, bool grey = false);
    bool IsCheckColumn(int column) const;
    bool GridFocused() const;
    bool IsPrintCopy() const { return m_printCopy; }
    void RedrawAll();

private:
    void BuildGrid();
    void SetHeaderTexts();
    void HideColumns();
    void LayoutGrid();
    void SaveWidths();
    void WriteVisibleColumns();
    bool PreTranslateGridMessage(MSG* msg);
    bool PreTranslateGridKey(MSG* msg);
    bool PreTranslateGridMouse(MSG* msg);
    bool EditorFocused() const;
    int CycleSelectedRows(int column);
    // Row commands run at column 0 with the grid focused, on the selected rows.
    std::vector<int> CommandRows();
    void PasteCell(int row, int column, const std::string& text);

    void OnSize(UINT type, int cx, int cy);
    void OnDestroy();
    BOOL OnHelpInfo(HELPINFO* info);
    void OnContextMenu(CWnd* window, CPoint point);
    void OnPrint();
    void OnSetPri1();
    void OnCancelPri1();
    void OnSelChangeEvent();
    void OnBeforeEdit(long row, long column, BOOL* cancel);
    void OnStartEdit(long row, long column, BOOL* cancel);
    void OnKeyPressEdit(long row, long column, short* key);
    void OnValidateEdit(long row, long column, BOOL* cancel);
    void OnAfterEdit(long row, long column);
    void OnStartDrag(const FlexGridDragData* data, long* allowedEffects);
    void OnCompleteDrag(long* effect);

protected:
    // The Pri-1 commands; the LTR group pane's own.
    virtual void SetPri1Row(int) {}
    virtual void CancelPri1Row() {}

private:
    const LtrGridTable& m_table;
    GridCellState& m_cells;
    RadioDataImage* m_image;
    CVSFlexGrid m_grid;
    int m_editing = 0;
    HACCEL m_accelerators = nullptr;
    bool m_printCopy = false;
    CVSFlexGrid* m_screenGrid = nullptr;
    bool m_paintingSelection = false;
    CRect m_lastRect;
    // The data rows the print goes through, chosen at its first page.
    std::vector<int> m_printRows;
    std::vector<bool> m_printedColumns;
    // Pages are built one call at a time; no whole fragment is kept.
    HtmlClassCache m_htmlCache;
};
