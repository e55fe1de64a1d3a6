/*
 * Has the grid control size its columns through one automation call and then stores the resulting
 * widths; without a grid or its window it does nothing.
 */
#include "ui/grid/AutoGridWidth.h"

#include "ui/grid/CVSFlexGrid.h"
#include "ui/panes/WindowPlacement.h"

namespace {

constexpr int kAutoSizeDispid = 147;

} // namespace

void AutoGridWidth::FitAndSaveColumnWidths(CVSFlexGrid* grid, const std::string& section) {
    if (!grid || !grid->GetSafeHwnd())
        return;
    const long lastColumn = grid->GetCols() - 1;
    grid->InvokeMethod(kAutoSizeDispid,
                       {GridVariant(0L), GridVariant(lastColumn), GridVariant(0L), GridVariant(0L)});
    // Has to follow the call above, or the widths from before the fit would be stored.
    SaveGridWidths(grid, section);
}
