#pragma once
// What one pass of a transfer job reads or writes: data types by id, moved
// in chunks of at most 2,048 bytes, and ranges of the image's byte area and
// flash blocks, moved block by block.
#include "data/image/RadioDataImage.h"

#include <cstdint>
#include <vector>

// An inclusive range: byte addresses of the byte area, or flash block numbers.
struct BlockRange {
    std::uint16_t first;
    std::uint16_t last;
};

// One entry of a data-type list. A null buffer moves only the progress bar.
struct _updonload_info_t {
    std::uint32_t id;
    std::uint32_t offset; // within the data type's block
    std::uint32_t size;   // bytes
    std::uint32_t word;   // not used by the transfer loops
    std::uint8_t* buffer;
};

struct TransferPlan {
    RadioDataImage* image = nullptr;
    std::vector<BlockRange> eepromRanges;
    std::vector<BlockRange> flashRanges;
    std::vector<_updonload_info_t> dataIds;
};

// Appends first..last to the list in pieces of 16 addresses.
void AddEepromRanges(std::vector<BlockRange>& list, unsigned last, unsigned first);
// The data types of the plan's data-type list.
DataTypeSet PlannedTypes(const TransferPlan& plan);
