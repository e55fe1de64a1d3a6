/*
 * Holds one drag state for the 2-tone lists and one for the 5-tone lists. Starting a drag clears
 * the state and fills it from the source grid's selected rows; ending it resets only the state
 * field, so the numbers mean something only while that field is not 0.
 */
#include "signalling/ToneDragState.h"

#include "resources/ResourceIds.h"
#include "ui/grid/CVSFlexGrid.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kEncodeGridId = IDC_GRID2;
constexpr int kDecodeGridId = IDC_GRID3;

} // namespace

TwoToneDragState& GetTwoToneDragState() {
    static TwoToneDragState state;
    return state;
}

FiveToneDragState& GetFiveToneDragState() {
    static FiveToneDragState state;
    return state;
}

void FillDragNumbers(CVSFlexGrid* grid, std::uint8_t* numbers, int count) {
    // Every entry starts as not dragged, so the loop writes only the selected rows.
    std::memset(numbers, kToneDragNoRow, static_cast<std::size_t>(count));
    if (!grid)
        return;
    const long fixedRows = grid->GetFixedRows();
    for (long i = 0; i < grid->GetSelectedRows(); ++i) {
        // With 2 fixed rows, grid row 5 is entry 3. Header rows come out negative and are skipped,
        // as are rows past the array.
        const long p = grid->GetSelectedRow(i) - fixedRows;
        if (p < 0 || p >= count)
            continue;
        const std::string text = grid->GetTextMatrix(p + fixedRows, 0);
        if (!text.empty())
            numbers[p] = static_cast<std::uint8_t>(std::atoi(text.c_str()));
    }
}

namespace {

// The encode and decode grids fill the state; any other grid empties it.
template <class State> void StartDrag(State& drag, CVSFlexGrid* grid, int gridId) {
    drag = State{};
    if (gridId != kEncodeGridId && gridId != kDecodeGridId)
        return;
    drag.state = gridId == kEncodeGridId ? kToneDragEncodeRows : kToneDragDecodeRows;
    // The numbers are single bytes, so sizeof is also their count: 16 for 2-tone, 32 for 5-tone.
    FillDragNumbers(grid, drag.numbers, static_cast<int>(sizeof drag.numbers));
}

} // namespace

void StartTwoToneDrag(CVSFlexGrid* grid, int gridId) {
    StartDrag(GetTwoToneDragState(), grid, gridId);
}

void EndTwoToneDrag() {
    GetTwoToneDragState().state = kToneDragNone;
}

void StartFiveToneDrag(CVSFlexGrid* grid, int gridId) {
    StartDrag(GetFiveToneDragState(), grid, gridId);
}

void EndFiveToneDrag() {
    GetFiveToneDragState().state = kToneDragNone;
}
