#pragma once
// The SDL1200 call list's cells and the 16 call records: every call's row
// filled from its record (FillGrid) and stored back (SaveGrid), the ID rules
// a changed type or ID follows, the vacant flag, which the toggle and a row
// paste write into the image at once, and what makes a cell editable. The
// rules work on the grid's cells through a GridCellModel, so they run with
// or without the list's window. Rows are the grid's: call n is row n + 2.
#include "signalling/sdl1200/Sdl1200CallCodec.h"
#include "ui/grid/GridCellModel.h"

#include <functional>
#include <string>

class GridCellState;
struct RadioDataImage;

class Sdl1200CallGridState {
public:
    static constexpr long kFixedRows = 2;
    static constexpr int kCalls = 16;
    static constexpr long kLastRow = kFixedRows + kCalls - 1;
    // The pictures of the cell model: the check mark, and the grey one a
    // check cell of a vacant call gets.
    static constexpr int kGreyCheckPicture = GridCellModel::kCheckPicture + 1;

    // The lock flags of the ID cells go to the list's GridCellState, which
    // paints them on the list's grid.
    Sdl1200CallGridState(GridCellModel& cells, RadioDataImage* image, GridCellState& locks);

    static bool IsCallRow(long row) { return row >= kFixedRows && row <= kLastRow; }
    static long GridRow(int call) { return kFixedRows + call; }
    static int CallOf(long row) { return static_cast<int>(row - kFixedRows); }

    // Every call's row from its record.
    void FillGrid();
    // Every call's record from its row (the vacant flag excepted), each cell
    // stored under the words given for it (none: unnamed), for the box that
    // tells an OK not taken.
    using CellWords = std::function<std::string(long row, long column)>;
    void SaveGrid(const CellWords& words = {});

    bool IsCallInUse(int call) const;
    // The vacant flag into the image at once, and the row's text colour.
    void SetCallInUse(int call, bool inUse);
    // A vacant call's row text is grey, an in-use call's normal; the ID
    // status keeps its own colour.
    void ShowRowInUse(int call, bool inUse);

    // A cell of a call row that is neither locked (grey back) nor a vacant
    // call's (grey text).
    bool IsCellEditable(long column, long row) const;
    // Set: the check mark, grey while the row's call is vacant; clear: " - ".
    void SetCheckCell(long column, long row, bool set);
    void ToggleCheck(long column, long row);

    // The call type the row's Call Type cell names (-1 for none).
    int CallType(int call) const;
    // An ALL Call's ID cell is locked; then the ID cell is formatted.
    void ApplyCallType(int typeKey, int call);
    void FormatIdCell(int typeKey, int call);
    // Red when the ID does not fit the call type, else black.
    void ApplyIdStatusColour(int call);
    // What a changed cell does: a new type applies its ID rule, an edited ID
    // is formatted, a name normalised to 8 tag characters.
    void CellEdited(long row, long column);
    // The key rule of the Call ID editor: a hexadecimal digit upper-cased, 0
    // for any other key; the same for a key on a cell that takes none.
    int FilterIdKey(long row, int key) const;

    GridCellModel& Cells() { return m_cells; }
    const GridCellModel& Cells() const { return m_cells; }
    RadioDataImage* Image() { return m_image; }

private:
    sdl1200call::CallRow ReadRow(int call) const;

    GridCellModel& m_cells;
    RadioDataImage* m_image;
    GridCellState& m_locks;
};
