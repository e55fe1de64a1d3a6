#pragma once
// Channels chosen in the channel grid as a click and Ctrl+clicks leave it:
// the grid focused, only the channels' rows selected, the first of them
// current at the column given (CH No. unless said). The Edit menu's channel
// and row commands take the channels so.
#include "channels/cells/ChannelCellColumns.h"
#include "platform/win/testing/UserInput.h"
#include "ui/grid/CVSFlexGrid.h"

#include <vector>

inline void SelectChannelRows(CVSFlexGrid* grid, const std::vector<int>& channels,
                              long column = ChannelColumn::kChNo) {
    UserInput::Focus(grid);
    grid->SetCol(column);
    grid->SetRow(channels.front() + grid->GetFixedRows());
    for (long row = grid->GetFixedRows(); row < grid->GetRows(); ++row)
        grid->SetIsSelected(row, FALSE);
    for (const int channel : channels)
        grid->SetIsSelected(channel + grid->GetFixedRows(), TRUE);
    UserInput::ProcessEvents();
}
