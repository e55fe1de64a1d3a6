#pragma once
// The items a selective write can carry, in the order the job applies them:
// each names the data types its data lives in (so the job reads those back
// from the radio and writes them again) and the copier that puts the item's
// fields from the user's data over the radio's.
#include "serial/jobs/SelectiveWriteCopiers.h"
#include "serial/plans/SelectDownloadParameter.h"

#include <cstdint>
#include <span>

struct DataIdRange {
    std::uint16_t first;
    std::uint16_t last;
};

struct SelectiveWriteItem {
    int item; // the item of the Select Download tree; -1 ends the table
    std::span<const DataIdRange> covers;
    SelectiveCopier copier;

    // 1 when the item's data lives in the data type.
    int Covers(std::uint16_t id) const;
};

// The 30 rows, ended by the row of item -1.
std::span<const SelectiveWriteItem> SelectiveWriteItemTable();

// Some selected item's data lives in the data type.
bool SelectionCoversDataId(const SelectDownloadParameter& selection, std::uint16_t id);
// "CH List", "Group List" or "Group Allocation" is selected.
bool IsChannelItemSelected(const SelectDownloadParameter& selection);
// "Group List", "Direct CH" or "Group Allocation" is selected: the radio's
// group count must then be the data's.
bool IsMaxGroupItemSelected(const SelectDownloadParameter& selection);

// A selection that writes the channel list needs a programmed channel in
// the image; otherwise it shows the "No Set CH." message and is false. An
// image that does not hold every block the question reads decides nothing:
// what it lacks is left to the radio.
bool CheckSelectedChannels(const SelectDownloadParameter& selection, const RadioDataImage* image);

// The copier of every selected item, in table order.
void ApplySelectedCopiers(const SelectDownloadParameter& selection, RadioDataImage* radio,
                          RadioDataImage* data);
