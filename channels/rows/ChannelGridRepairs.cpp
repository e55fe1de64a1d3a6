#include "channels/rows/ChannelGridRepairs.h"

#include "channels/cells/ChannelColumnTable.h"
#include "channels/options/ChannelGridOptionTables.h"
#include "channels/rows/ChannelGridCells.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/RadioInfoFields.h"

#include <algorithm>

void RepairChannelsAsShown(RadioDataImage* image) {
    const int count = std::min(static_cast<int>(GetRadioInfoMaxCh(image)), kChannelCount);
    FillChannelGridWidthOptions(image);
    std::unique_ptr<ChannelRowSet> rows = BuildChannelRows(count, image, nullptr, 0);
    SetColumnTablesFromDescs(*rows, ChannelColumnTable());
    for (int row = 0; row < count; ++row)
        for (int column = 0; column < kChannelGridColumns; ++column)
            GetChannelCellText(column, *rows, row);
    UnknownValueCells().clear();
}
