/*
 * Turns dispatch ids into calls on a FlexGrid. A constant table pairs an id with small functions
 * for reading, writing or calling, and an index built on first use finds the entry for an id in
 * one step. Get, Put and Call look the id up, check that the entry offers that kind of access, and
 * pass the arguments on; the table functions unpack them from GridVariant and wrap results again.
 * Ids that are only stored leave this path early and go to the grid's stored values. The code
 * itself keeps no state per grid.
 */
#include "platform/grid/FlexGridAutomation.h"

#include "platform/grid/FlexGrid.h"
#include "platform/sys/core/DebugOutput.h"

#include <array>

namespace {

using Args = FlexGridAutomation::Args;
using Getter = GridVariant (*)(FlexGrid&, const Args&);
using Putter = void (*)(FlexGrid&, const Args&, const GridVariant&);
using Caller = void (*)(FlexGrid&, const Args&);

// One dispatch id and the kinds of access it offers. A null pointer means that kind is not
// offered, so Get, Put and Call test their own pointer before using it. The members are plain
// function pointers, which is why the table's lambdas capture nothing and receive the grid and
// arguments as parameters.
struct Entry {
    int dispid;
    Getter get;
    Putter put;
    Caller call;
};

// A value as a number; an empty one gives fallback.
int Number(const GridVariant& value, int fallback) {
    return value.IsEmpty() ? fallback : value.ToLong();
}

// Argument i as a number; a missing or empty argument gives fallback.
int Arg(const Args& args, std::size_t i, int fallback = 0) {
    return i < args.size() ? Number(args[i], fallback) : fallback;
}

// Builds a range in which an empty end falls back to the start of the same axis, each axis on its
// own. For example row1 = 3, col1 = 2, row2 empty and col2 = 5 give {3, 2, 3, 5}; with all four
// empty the range is the single cell 0, 0.
GridRange CellRange(const GridVariant& row1, const GridVariant& col1, const GridVariant& row2,
                    const GridVariant& col2) {
    // The starts are resolved first because they are the fallbacks for the ends.
    const int firstRow = Number(row1, 0);
    const int firstCol = Number(col1, 0);
    return {firstRow, firstCol, Number(row2, firstRow), Number(col2, firstCol)};
}

// Reads the range of a Cell access, whose argument 0 is the setting, so the corners sit at 1 to 4.
// Arguments left off the end count as empty: {setting, 4, 1} gives the single cell {4, 1, 4, 1}.
GridRange RangeArgs(const Args& args) {
    // Returns by value, since a missing argument has no element to refer to.
    auto at = [&](std::size_t i) { return i < args.size() ? args[i] : GridVariant(); };
    return CellRange(at(1), at(2), at(3), at(4));
}

// Colours leave through FromColor and come back in through ToColor in the putters, so a new colour
// property should use this pair and not the ToLong of the numeric ones.
GridVariant Color(GridColor color) {
    return GridVariant::FromColor(color);
}

// Keys of the values kept for the ids that change nothing.
constexpr int kStoredIds[] = {30, 39, 65, 100, 188};

// An entry without any access, there only so that Knows accepts the id. Get and Put serve such ids
// through IsStored before they look at the table; Call has no such step and reports them as having
// no method.
Entry Stored(int dispid) {
    return {dispid, nullptr, nullptr, nullptr};
}

// The functions of a row stand in the order get, put, call. A property that can only be read has a
// null put, and a method has only the last. Indexed properties take their row or column from
// argument 0, which becomes 0 when left out. To add a property, add a row with an id below
// kIdCount; the order of rows does not matter for the lookup, but two rows with the same id would
// leave only the later one reachable. A stored id needs both a Stored row here and a place in
// kStoredIds.
const std::array kTable{
    Entry{1, [](FlexGrid& g, const Args&) { return GridVariant(g.FontName()); },
          [](FlexGrid& g, const Args&, const GridVariant& v) { g.SetFontName(v.ToString()); }, nullptr},
    Entry{2, [](FlexGrid& g, const Args&) { return GridVariant(g.FontSize()); },
          [](FlexGrid& g, const Args&, const GridVariant& v) { g.SetFontSize(v.ToFloat()); }, nullptr},
    Entry{7, [](FlexGrid& g, const Args&) { return GridVariant(g.Rows()); },
          [](FlexGrid& g, const Args&, const GridVariant& v) { g.SetRows(v.ToLong()); }, nullptr},
    Entry{8, [](FlexGrid& g, const Args&) { return GridVariant(g.Cols()); },
          [](FlexGrid& g, const Args&, const GridVariant& v) { g.SetCols(v.ToLong()); }, nullptr},
    Entry{11, [](FlexGrid& g, const Args&) { return GridVariant(g.FixedRows()); },
          [](FlexGrid& g, const Args&, const GridVariant& v) { g.SetFixedRows(v.ToLong()); }, nullptr},
    Entry{12, [](FlexGrid& g, const Args&) { return GridVariant(g.FixedCols()); },
          [](FlexGrid& g, const Args&, const GridVariant& v) { g.SetFixedCols(v.ToLong()); }, nullptr},
    Entry{13, [](FlexGrid& g, const Args&) { return GridVariant(g.TopRow()); },
          [](FlexGrid& g, const Args&, const GridVariant& v) { g.SetTopRow(v.ToLong()); }, nullptr},
    Entry{14, [](FlexGrid& g, const Args&) { return GridVariant(g.LeftCol()); },
          [](FlexGrid& g, const Args&, const GridVariant& v) { g.SetLeftCol(v.ToLong()); }, nullptr},
    Entry{17, [](FlexGrid& g, const Args&) { return GridVariant(g.Row()); },
          [](FlexGrid& g, const Args&, const GridVariant& v) { g.SetRow(v.ToLong()); }, nullptr},
    Entry{18, [](FlexGrid& g, const Args&) { return GridVariant(g.Col()); },
          [](FlexGrid& g, const Args&, const GridVariant& v) { g.SetCol(v.ToLong()); }, nullptr},
    Entry{20, [](FlexGrid& g, const Args&) { return Color(g.BackColorFixed()); },
          [](FlexGrid& g, const Args&, const GridVariant& v) { g.SetBackColorFixed(v.ToColor()); }, nullptr},
    Entry{22, [](FlexGrid& g, const Args&) { return Color(g.BackColorSel()); },
          [](FlexGrid& g, const Args&, const GridVariant& v) { g.SetBackColorSel(v.ToColor()); }, nullptr},
    Entry{31, [](FlexGrid& g, const Args&) { return GridVariant(g.Redraw()); },
          [](FlexGrid& g, const Args&, const GridVariant& v) { g.SetRedraw(v.ToBool()); }, nullptr},
    Entry{33, [](FlexGrid& g, const Args&) { return GridVariant(g.MouseRow()); }, nullptr, nullptr},
    Entry{34, [](FlexGrid& g, const Args&) { return GridVariant(g.MouseCol()); }, nullptr, nullptr},
    Entry{43, [](FlexGrid& g, const Args&) { return Color(g.GridLineColor()); },
          [](FlexGrid& g, const Args&, const GridVariant& v) { g.SetGridLineColor(v.ToColor()); }, nullptr},
    Entry{45, [](FlexGrid& g, const Args&) { return Color(g.CellBackColor(g.Row(), g.Col())); },
          [](FlexGrid& g, const Args&, const GridVariant& v) { g.SetCurrentCellBackColor(v.ToColor()); },
          nullptr},
    Entry{62, [](FlexGrid& g, const Args&) { return GridVariant(g.MergeCells()); },
          [](FlexGrid& g, const Args&, const GridVariant& v) { g.SetMergeCells(v.ToLong()); }, nullptr},
    Entry{72, [](FlexGrid& g, const Args&) { return GridVariant(g.ComboList()); },
          [](FlexGrid& g, const Args&, const GridVariant& v) { g.SetComboList(v.ToString()); }, nullptr},
    Entry{91, [](FlexGrid& g, const Args&) { return GridVariant(g.EditText()); },
          [](FlexGrid& g, const Args&, const GridVariant& v) { g.SetEditText(v.ToString()); }, nullptr},
    Entry{113, [](FlexGrid& g, const Args&) { return GridVariant(g.EditSelStart()); },
          [](FlexGrid& g, const Args&, const GridVariant& v) { g.SetEditSelStart(v.ToLong()); }, nullptr},
    Entry{114, [](FlexGrid& g, const Args&) { return GridVariant(g.EditSelLength()); },
          [](FlexGrid& g, const Args&, const GridVariant& v) { g.SetEditSelLength(v.ToLong()); }, nullptr},
    Entry{115, [](FlexGrid& g, const Args&) { return GridVariant(g.EditSelText()); },
          [](FlexGrid& g, const Args&, const GridVariant& v) { g.SetEditSelText(v.ToString()); }, nullptr},
    Entry{116, [](FlexGrid& g, const Args&) { return GridVariant(g.EditMaxLength()); },
          [](FlexGrid& g, const Args&, const GridVariant& v) { g.SetEditMaxLength(v.ToLong()); }, nullptr},
    Entry{119, [](FlexGrid& g, const Args& a) { return GridVariant(g.ColAlignment(Arg(a, 0))); },
          [](FlexGrid& g, const Args& a, const GridVariant& v) { g.SetColAlignment(Arg(a, 0), v.ToLong()); },
          nullptr},
    Entry{120, [](FlexGrid& g, const Args& a) { return GridVariant(g.ColWidth(Arg(a, 0))); },
          [](FlexGrid& g, const Args& a, const GridVariant& v) { g.SetColWidth(Arg(a, 0), v.ToLong()); },
          nullptr},
    Entry{121, [](FlexGrid& g, const Args& a) { return GridVariant(g.RowHeight(Arg(a, 0))); },
          [](FlexGrid& g, const Args& a, const GridVariant& v) { g.SetRowHeight(Arg(a, 0), v.ToLong()); },
          nullptr},
    Entry{122, [](FlexGrid& g, const Args& a) { return GridVariant(g.MergeRow(Arg(a, 0))); },
          [](FlexGrid& g, const Args& a, const GridVariant& v) { g.SetMergeRow(Arg(a, 0), v.ToBool()); },
          nullptr},
    Entry{123, [](FlexGrid& g, const Args& a) { return GridVariant(g.MergeCol(Arg(a, 0))); },
          [](FlexGrid& g, const Args& a, const GridVariant& v) { g.SetMergeCol(Arg(a, 0), v.ToBool()); },
          nullptr},
    Entry{130, [](FlexGrid& g, const Args& a) { return GridVariant(g.TextMatrix(Arg(a, 0), Arg(a, 1))); },
          [](FlexGrid& g, const Args& a, const GridVariant& v) {
              // Argument 0 is the row and argument 1 the column, the same order as in the getter.
              g.SetTextMatrix(Arg(a, 0), Arg(a, 1), v.ToString());
          },
          nullptr},
    Entry{132, nullptr, nullptr, [](FlexGrid& g, const Args&) { g.EditCell(); }},
    Entry{
        138, [](FlexGrid& g, const Args& a) { return GridVariant(g.FixedAlignment(Arg(a, 0))); },
        [](FlexGrid& g, const Args& a, const GridVariant& v) { g.SetFixedAlignment(Arg(a, 0), v.ToLong()); },
        nullptr},
    Entry{139, [](FlexGrid& g, const Args& a) { return GridVariant(g.RowIsVisible(Arg(a, 0))); }, nullptr,
          nullptr},
    Entry{140, [](FlexGrid& g, const Args& a) { return GridVariant(g.ColIsVisible(Arg(a, 0))); }, nullptr,
          nullptr},
    Entry{143, [](FlexGrid& g, const Args& a) { return GridVariant(g.IsSelected(Arg(a, 0))); },
          [](FlexGrid& g, const Args& a, const GridVariant& v) { g.SetIsSelected(Arg(a, 0), v.ToBool()); },
          nullptr},
    Entry{146, nullptr, nullptr,
          [](FlexGrid& g, const Args& a) { g.Select(Arg(a, 0), Arg(a, 1), Arg(a, 2, -1), Arg(a, 3, -1)); }},
    Entry{147, nullptr, nullptr,
          [](FlexGrid& g, const Args& a) {
              // The second argument falls back to the first, not to 0, so that a call with one
              // column covers just that column: {2} becomes AutoSize(2, 2, false, 0), while {2, 5}
              // spans 2 to 5.
              const int first = Arg(a, 0);
              g.AutoSize(first, Arg(a, 1, first), Arg(a, 2) != 0, Arg(a, 3));
          }},
    Entry{150, nullptr, nullptr, [](FlexGrid& g, const Args&) { g.OLEDrag(); }},
    Entry{158,
          [](FlexGrid& g, const Args& a) {
              // Argument 0 is read twice in effect: here as the setting, while RangeArgs starts at
              // argument 1. The cast does not check the number, so GetCell receives whatever value
              // the caller passed.
              return g.GetCell(static_cast<FlexGrid::CellSetting>(Arg(a, 0)), RangeArgs(a));
          },
          [](FlexGrid& g, const Args& a, const GridVariant& v) {
              // Must unpack its arguments exactly as the getter does, so that a value is written
              // to the same range it is read from. PutCell reaches the same SetCell without this
              // unpacking.
              g.SetCell(static_cast<FlexGrid::CellSetting>(Arg(a, 0)), RangeArgs(a), v);
          },
          nullptr},
    Entry{167, [](FlexGrid& g, const Args&) { return GridVariant(g.SelectedRows()); }, nullptr, nullptr},
    Entry{168, [](FlexGrid& g, const Args& a) { return GridVariant(g.SelectedRow(Arg(a, 0))); }, nullptr,
          nullptr},
    Entry{171, [](FlexGrid& g, const Args& a) { return GridVariant(g.RowHidden(Arg(a, 0))); },
          [](FlexGrid& g, const Args& a, const GridVariant& v) { g.SetRowHidden(Arg(a, 0), v.ToBool()); },
          nullptr},
    Entry{172, [](FlexGrid& g, const Args& a) { return GridVariant(g.ColHidden(Arg(a, 0))); },
          [](FlexGrid& g, const Args& a, const GridVariant& v) { g.SetColHidden(Arg(a, 0), v.ToBool()); },
          nullptr},
    Entry{173, [](FlexGrid& g, const Args&) { return GridVariant(g.RowHeightMin()); },
          [](FlexGrid& g, const Args&, const GridVariant& v) { g.SetRowHeightMin(v.ToLong()); }, nullptr},
    Entry{189, [](FlexGrid& g, const Args&) { return GridVariant(g.FrozenCols()); },
          [](FlexGrid& g, const Args&, const GridVariant& v) { g.SetFrozenCols(v.ToLong()); }, nullptr},
    Entry{198, nullptr, nullptr, [](FlexGrid& g, const Args& a) { g.ShowCell(Arg(a, 0), Arg(a, 1)); }},
    Entry{200, [](FlexGrid& g, const Args&) { return GridVariant(g.EditWindow()); }, nullptr, nullptr},
    Entry{211, nullptr, nullptr, [](FlexGrid& g, const Args& a) { g.EndEdit(Arg(a, 0) != 0); }},
    Stored(30),
    Stored(39),
    Stored(65),
    Stored(100),
    Stored(188),
};

// The entries by id: a grid filled cell by cell looks one up for every cell.
constexpr int kIdCount = 256; // above every id of the table
// Finds the entry of an id, or nullptr when there is none. The index has a slot for each number
// from 0 to 255, and slots without an entry stay null, so a lookup costs one range check and one
// array access however long the table grows.
const Entry* Find(int dispid) {
    static const std::array<const Entry*, kIdCount> byId = [] {
        std::array<const Entry*, kIdCount> entries{};
        // Goes by reference because the index keeps the addresses of the table's own entries; a
        // copy made by the loop would be gone after each round. The at() call throws for an id
        // outside the index, so a row with id 256 or more shows up at the first lookup and does
        // not write past the array.
        for (const Entry& entry : kTable)
            entries.at(static_cast<std::size_t>(entry.dispid)) = &entry;
        return entries;
    }();
    // The range is tested before the cast, as a negative id would otherwise turn into a huge
    // index. Ids such as -1 or 256 simply give nullptr.
    return dispid >= 0 && dispid < kIdCount ? byId[static_cast<std::size_t>(dispid)] : nullptr;
}

// Tells whether an id is served from the grid's stored values. A linear search is enough for so
// short a list, though it runs on each Get and Put before the table lookup.
bool IsStored(int dispid) {
    return std::find(std::begin(kStoredIds), std::end(kStoredIds), dispid) != std::end(kStoredIds);
}

// Only writes a line for the developer; the caller of Get, Put or Call gets no error and goes on
// with an empty result or an unchanged grid.
void ReportMisuse(const char* kind, int dispid) {
    DebugPrintf("FlexGrid: no %s for DISPID %d\n", kind, dispid);
}

} // namespace

// Does what Put does for id 158, but goes straight to SetCell and so needs neither the table
// lookup nor a vector for the arguments, which counts when a grid is filled cell by cell.
// CellRange is shared with RangeArgs, so both ways treat empty corners alike.
void FlexGridAutomation::PutCell(FlexGrid& grid, int setting, const GridVariant& row1,
                                 const GridVariant& col1, const GridVariant& row2, const GridVariant& col2,
                                 const GridVariant& value) {
    grid.SetCell(static_cast<FlexGrid::CellSetting>(setting), CellRange(row1, col1, row2, col2), value);
}

// True also for the stored ids, because they have rows in the table. It says nothing about the
// kind of access: id 132 is known, yet a Get on it is reported and returns an empty value.
bool FlexGridAutomation::Knows(int dispid) {
    return Find(dispid) != nullptr;
}

GridVariant FlexGridAutomation::Get(FlexGrid& grid, int dispid, const Args& args) {
    // Has to come before the table lookup: the rows of stored ids have no getter, so they would
    // otherwise end in the misuse report. The arguments play no part for these ids.
    if (IsStored(dispid))
        return grid.StoredValue(dispid);
    const Entry* entry = Find(dispid);
    // Covers both an unknown id and a known one that cannot be read, such as a method.
    if (entry == nullptr || entry->get == nullptr) {
        ReportMisuse("property get", dispid);
        return {};
    }
    return entry->get(grid, args);
}

void FlexGridAutomation::Put(FlexGrid& grid, int dispid, const Args& args, const GridVariant& value) {
    if (IsStored(dispid)) {
        // The value is kept under its id in the grid, where Get finds it again through
        // StoredValue.
        grid.SetStoredValue(dispid, value);
        return;
    }
    const Entry* entry = Find(dispid);
    // Properties that are read-only, such as 33 and 34, end here as well as unknown ids.
    if (entry == nullptr || entry->put == nullptr) {
        ReportMisuse("property put", dispid);
        return;
    }
    entry->put(grid, args, value);
}

// Runs a method by id. The table's call functions return nothing, so the result is empty on
// success too and cannot be used to tell whether the method ran.
GridVariant FlexGridAutomation::Call(FlexGrid& grid, int dispid, const Args& args) {
    const Entry* entry = Find(dispid);
    if (entry == nullptr || entry->call == nullptr) {
        ReportMisuse("method", dispid);
        return {};
    }
    entry->call(grid, args);
    return {};
}
