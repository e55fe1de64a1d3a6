#pragma once
// The grid's automation interface: every property and method the program
// uses, reached by its dispatch id with arguments and results as GridVariant
// values, so that a caller's table of (DISPID, arguments) works on a FlexGrid
// one to one. Properties whose ids the program only ever sets to fixed values
// (30, 39, 65, 100, 188) are kept and read back but change nothing in the
// grid. An unknown id, or a kind of access an id does not offer, gives an
// empty result, changes nothing and is reported on the debugger output.
#include "platform/grid/GridVariant.h"

#include <vector>

class FlexGrid;

class FlexGridAutomation {
public:
    using Args = std::vector<GridVariant>;

    static GridVariant Get(FlexGrid& grid, int dispid, const Args& args = {});
    static void Put(FlexGrid& grid, int dispid, const Args& args, const GridVariant& value);
    static void Put(FlexGrid& grid, int dispid, const GridVariant& value) { Put(grid, dispid, {}, value); }
    static GridVariant Call(FlexGrid& grid, int dispid, const Args& args = {});
    // Whether the id names a property or method of the grid.
    static bool Knows(int dispid);
    // The Cell property (158) set without packing its arguments: the range
    // from row1, col1 to row2, col2, an empty start being 0 and an empty end
    // the start.
    static void PutCell(FlexGrid& grid, int setting, const GridVariant& row1, const GridVariant& col1,
                        const GridVariant& row2, const GridVariant& col2, const GridVariant& value);
};
