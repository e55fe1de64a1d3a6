#pragma once
// The program's grid control: a table of text cells with fixed (header) rows
// and columns that stay in place, frozen columns, hidden rows and columns,
// merged header cells, colours, pictures, list selection of whole rows, an
// in-cell editor (text or drop-down list) and dragging of rows to another
// grid. Rows and columns are numbered from 0 and include the fixed ones;
// sizes are in twips (15 to a pixel). Texts are bytes in the program's code
// page (GetSystemCodePage). The events and their order are described in FlexGridListener.h.
//
// Out-of-range rows and columns are ignored by every operation: reads give
// an empty text, 0 or false, writes change nothing.
#include "platform/grid/FlexGridAxis.h"
#include "platform/grid/FlexGridCell.h"
#include "platform/grid/FlexGridListener.h"
#include "platform/grid/GridColor.h"
#include "platform/grid/GridVariant.h"
#include "platform/win/graphics/TextFit.h"

#include <QAbstractScrollArea>
#include <QPixmap>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FlexGridEditor;
class FlexGridPainter;

// A cell range: rows row1..row2, columns col1..col2 (inclusive).
struct GridRange {
    int row1 = 0;
    int col1 = 0;
    int row2 = 0;
    int col2 = 0;
    bool Contains(int row, int col) const { return row >= row1 && row <= row2 && col >= col1 && col <= col2; }
    bool IsSingle() const { return row1 == row2 && col1 == col2; }
    bool operator==(const GridRange&) const = default;
};

class FlexGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    // The properties of a cell range (SetCell / GetCell).
    enum CellSetting {
        kCellText = 0,
        kCellAlignment = 2,
        kCellPicture = 3,
        kCellPictureAlignment = 4,
        kCellBackColor = 6,
        kCellForeColor = 7
    };
    // Free: the current cell is the selection. ListBox: whole rows are
    // selected, Ctrl toggles a row and Shift extends the selection.
    enum class SelectionMode { Free, ListBox };
    // Merging of equal neighbouring cells in rows and columns flagged for it.
    enum MergeMode { kMergeNever = 0, kMergeFree = 1, kMergeFixedOnly = 5 };
    enum Highlight { kHighlightNever = 0, kHighlightAlways = 1, kHighlightWithFocus = 2 };

    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    void SetListener(FlexGridListener* listener) { m_listener = listener; }
    // A listener the grid keeps and deletes with itself.
    void SetOwnedListener(std::unique_ptr<FlexGridListener> listener);
    FlexGridListener* Listener() const { return m_listener; }

    // Size of the table.
    int Rows() const { return m_rows.Count(); }
    void SetRows(int rows);
    int Cols() const { return m_cols.Count(); }
    void SetCols(int cols);
    int FixedRows() const { return m_rows.Fixed(); }
    void SetFixedRows(int rows);
    int FixedCols() const { return m_cols.Fixed(); }
    void SetFixedCols(int cols);
    // Columns after the fixed ones that stay in place when the grid scrolls sideways.
    int FrozenCols() const { return m_frozenCols; }
    void SetFrozenCols(int cols);

    // Cells.
    std::string TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const std::string& text);
    GridVariant GetCell(CellSetting setting, const GridRange& range) const; // of the range's first cell
    void SetCell(CellSetting setting, const GridRange& range, const GridVariant& value);
    // Effective colours and alignment of a cell, defaults applied.
    GridColor CellBackColor(int row, int col) const;
    GridColor CellForeColor(int row, int col) const;
    int CellAlignment(int row, int col) const;
    int CellPictureAlignment(int row, int col) const;
    QPixmap CellPicture(int row, int col) const;
    // The current cell's back colour (the cell an open editor belongs to).
    void SetCurrentCellBackColor(GridColor color);

    // Rows and columns.
    int ColWidth(int col) const { return m_cols.SizeTwips(col); }
    void SetColWidth(int col, int twips);
    int RowHeight(int row) const { return m_rows.SizeTwips(row); }
    void SetRowHeight(int row, int twips);
    void SetRowHeightMin(int twips);
    int RowHeightMin() const { return m_rows.MinimumTwips(); }
    bool ColHidden(int col) const { return m_cols.Hidden(col); }
    void SetColHidden(int col, bool hidden);
    bool RowHidden(int row) const { return m_rows.Hidden(row); }
    void SetRowHidden(int row, bool hidden);
    int ColAlignment(int col) const;
    void SetColAlignment(int col, int code);
    int FixedAlignment(int col) const;
    void SetFixedAlignment(int col, int code);
    bool MergeRow(int row) const { return m_rows.Merge(row); }
    void SetMergeRow(int row, bool merge);
    bool MergeCol(int col) const { return m_cols.Merge(col); }
    void SetMergeCol(int col, bool merge);
    int MergeCells() const { return m_mergeMode; }
    void SetMergeCells(int mode);
    // The range shown as one cell with the given cell (the cell alone when it
    // does not merge).
    GridRange MergedRange(int row, int col) const;
    // Fits the widths of the columns first..last to their texts and pictures;
    // equal gives them all the widest width; extraTwips is added to each.
    void AutoSize(int firstCol, int lastCol, bool equal = false, int extraTwips = 0);

    // Position.
    int Row() const { return m_row; }
    void SetRow(int row);
    int Col() const { return m_col; }
    void SetCol(int col);
    int TopRow() const { return m_topRow; }
    void SetTopRow(int row);
    int LeftCol() const { return m_leftCol; }
    void SetLeftCol(int col);
    // Makes (row, col) the current cell and selects row..rowSel (list mode: those rows).
    void Select(int row, int col, int rowSel = -1, int colSel = -1);
    void ShowCell(int row, int col);
    bool RowIsVisible(int row) const;
    bool ColIsVisible(int col) const;
    int MouseRow() const { return m_mouseRow; }
    int MouseCol() const { return m_mouseCol; }
    // The cell at a point of the viewport, or (-1, -1).
    std::pair<int, int> CellAt(QPoint point) const;
    // A cell's rectangle in the viewport (empty when it is not on screen).
    QRect CellRect(int row, int col) const;

    // Selection.
    SelectionMode GetSelectionMode() const { return m_selectionMode; }
    void SetSelectionMode(SelectionMode mode);
    bool IsSelected(int row) const;
    void SetIsSelected(int row, bool selected);
    int SelectedRows() const;
    int SelectedRow(int index) const;

    // Painting.
    bool Redraw() const { return m_redraw; }
    void SetRedraw(bool redraw);
    GridColor BackColor() const { return m_backColor; }
    void SetBackColor(GridColor color);
    GridColor ForeColor() const { return m_foreColor; }
    void SetForeColor(GridColor color);
    GridColor BackColorFixed() const { return m_backColorFixed; }
    void SetBackColorFixed(GridColor color);
    GridColor ForeColorFixed() const { return m_foreColorFixed; }
    void SetForeColorFixed(GridColor color);
    GridColor BackColorSel() const { return m_backColorSel; }
    void SetBackColorSel(GridColor color);
    // Text colour of selected cells; kNoColor keeps each cell's own.
    GridColor ForeColorSel() const { return m_foreColorSel; }
    void SetForeColorSel(GridColor color);
    GridColor GridLineColor() const { return m_gridLineColor; }
    void SetGridLineColor(GridColor color);
    int GetHighlight() const { return m_highlight; }
    void SetHighlight(int highlight);
    std::string FontName() const;
    void SetFontName(const std::string& name);
    float FontSize() const;
    void SetFontSize(float points);
    // A cell text (bytes in the program's code page) as the toolkit draws it.
    QString DisplayText(const std::string& text) const;
    // Text keeps this many pixels from a cell's left and right edges.
    static constexpr int kCellTextMargin = 2;
    // The text a header cell (a merged range: its first cell's) shows in the
    // room the range gives it: whole in the grid's font or a smaller one, or
    // cut, its whole text then the cell's tooltip (TextFit).
    TextFit::Result HeaderText(const GridRange& range) const;
    std::string FromDisplayText(const QString& text) const;
    // The first character of the text has no byte in the code page.
    bool IsOutsideCodePage(const QString& text) const;

    // Editing. An editable grid (the default) opens its editor on F2, Enter,
    // Space, a typed character or a double click; EditCell works either way.
    bool Editable() const { return m_editable; }
    void SetEditable(bool editable) { m_editable = editable; }
    bool AllowUserResizing() const { return m_allowUserResizing; }
    void SetAllowUserResizing(bool allow) { m_allowUserResizing = allow; }
    // The drop-down list of the next editor: items joined by "|"; empty for a text editor.
    std::string ComboList() const;
    void SetComboList(const std::string& list);
    std::string EditText() const;
    void SetEditText(const std::string& text);
    int EditSelStart() const;
    void SetEditSelStart(int start);
    int EditSelLength() const;
    void SetEditSelLength(int length);
    std::string EditSelText() const;
    void SetEditSelText(const std::string& text);
    int EditMaxLength() const;
    void SetEditMaxLength(int length);
    // Opens the editor on the current cell.
    void EditCell();
    // Ends an open edit: cancel false stores it (ValidateEdit may keep it
    // open), true closes the editor without storing.
    void EndEdit(bool cancel);
    // The keyboard leaves the grid for the next (Tab) or previous
    // (Shift+Tab) control of its window, in the window's Tab order, that is
    // not a grid nor inside one and that the window gives room; it stays
    // when there is none.
    void MoveFocusPastGrids(bool next);
    // The open editor, nullptr when no cell is being edited.
    QWidget* EditWindow() const;
    // An editor open with a text typed or chosen in it: ending it would
    // store the text or have the screen refuse it.
    bool IsEditChanged() const;

    // Dragging the selected rows (see FlexGridListener.h). Called during a
    // press of the left button, it arms the drag: the drag starts once the
    // mouse moves the toolkit's drag distance with the button held, and a
    // release before that makes the press an ordinary click.
    void OLEDrag();

    // Values callers store in the grid that change nothing in it.
    GridVariant StoredValue(int key) const;
    void SetStoredValue(int key, const GridVariant& value) { m_storedValues[key] = value; }

    // First scrollable column (after fixed and frozen columns).
    int FirstScrollableCol() const;
    const FlexGridAxis& RowAxis() const { return m_rows; }
    const FlexGridAxis& ColAxis() const { return m_cols; }
    const FlexGridCell* Cell(int row, int col) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    friend class FlexGridEditor;
    friend class FlexGridPainter;
    friend class FlexGridDrag;

    struct CellPosition {
        int row;
        int col;
        bool operator==(const CellPosition&) const = default;
    };
    static bool TakesTabFocus(const QWidget* widget, const QWidget* shell);

    bool ValidCell(int row, int col) const { return m_rows.Valid(row) && m_cols.Valid(col); }
    FlexGridCell* MutableCell(int row, int col);
    bool IsFixedCell(int row, int col) const { return row < FixedRows() || col < FixedCols(); }
    std::uint16_t PictureIndex(const QPixmap& picture);
    void ResizeCells(int rows, int cols);
    void ApplyToRange(const GridRange& range, void (*apply)(FlexGridCell&, const GridVariant&, FlexGrid&),
                      const GridVariant& value);
    void ClampPosition();
    bool SameMergeText(int row1, int col1, int row2, int col2) const;
    bool CanMerge(int row, int col) const;
    std::pair<int, int> HorizontalRun(int row, int col) const;

    // Painting and layout.
    void Changed();
    void LayoutChanged();
    // Gives the viewport the grid's size now if the grid, not yet shown,
    // has not laid it out for the size it was given.
    void LayOutViewport();
    void UpdateScrollBars();
    int FixedWidth() const;
    int FixedHeight() const;
    int CellX(int col) const;
    int CellY(int row) const;
    int MaxTopRow() const;
    int MaxLeftCol() const;
    int LastVisibleRow() const;
    int LastVisibleCol() const;
    void UpdateDefaultRowHeight();

    // Current cell and selection.
    void MoveTo(int row, int col, Qt::KeyboardModifiers modifiers);
    void ChangeSelection(CellPosition current, const std::vector<std::uint8_t>& selected);
    void FireSelectionEvents(CellPosition old, bool moved);
    void MoveByKey(int key, Qt::KeyboardModifiers modifiers);
    int StepRow(int row, int delta) const;
    int StepCol(int col, int delta) const;
    int PageRows(int from, int direction) const;
    int FirstDataRow() const;
    int FirstDataCol() const;

    // Mouse.
    void TrackMouse(QPoint point);
    int ResizeBorderAt(QPoint point) const;
    // The press's move of the current cell, held back while a drag is armed.
    void MoveToHeldCell();
    // An armed drag at a move with the left button held or not: false while
    // the mouse stays within the drag distance (the move does nothing more).
    bool DecideArmedDrag(QPoint point, bool leftHeld);
    bool StartEditByUser(const QString& typed);

    FlexGridAxis m_rows;
    FlexGridAxis m_cols;
    std::vector<FlexGridCell> m_cells; // row-major
    std::vector<QPixmap> m_pictures{QPixmap()};
    std::vector<std::int8_t> m_colAlignment;
    std::vector<std::int8_t> m_fixedAlignment;
    std::vector<std::uint8_t> m_selected; // per row
    int m_frozenCols = 0;
    int m_row = 0;
    int m_col = 0;
    int m_topRow = 0;
    int m_leftCol = 0;
    int m_anchorRow = 0;
    int m_mouseRow = -1;
    int m_mouseCol = -1;
    SelectionMode m_selectionMode = SelectionMode::Free;
    int m_mergeMode = kMergeNever;
    int m_highlight = kHighlightAlways;
    bool m_redraw = true;
    bool m_layoutDirty = true;
    bool m_editable = true;
    bool m_allowUserResizing = false;
    bool m_syncingScrollBars = false;
    bool m_inSelectionEvents = false;
    GridColor m_backColor = 0xFFFFFF;
    GridColor m_foreColor = 0x000000;
    GridColor m_backColorFixed = 0xF0F0F0;
    GridColor m_foreColorFixed = 0x000000;
    GridColor m_backColorSel = RgbColor(0, 120, 215);
    GridColor m_foreColorSel = 0xFFFFFF;
    GridColor m_gridLineColor = 0xC0C0C0;
    int m_resizingCol = -1;
    int m_resizeOrigin = 0;
    int m_resizeStartTwips = 0;
    bool m_pressedOnGrid = false;
    bool m_dragArmed = false;
    QPoint m_pressPoint;
    // The cell a press armed for a drag moves to once it turns out a click.
    struct HeldMove {
        CellPosition cell{-1, -1};
        Qt::KeyboardModifiers modifiers;
    };
    std::optional<HeldMove> m_heldMove;
    std::unique_ptr<FlexGridEditor> m_editor;
    FlexGridListener* m_listener = nullptr;
    std::unique_ptr<FlexGridListener> m_ownedListener;
    std::map<int, GridVariant> m_storedValues;
};
