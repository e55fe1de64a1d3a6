#pragma once
// Every part of an image's channels from one on, channel after channel: its
// allocation bit, its record and its name (custom tag slot n + 32), to
// compare what a job left of them.
#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelRecord.h"
#include "data/image/TagNames.h"

#include <cstdint>
#include <vector>

inline std::vector<std::uint8_t> ChannelsFrom(const RadioDataImage* image, int first) {
    std::vector<std::uint8_t> parts;
    for (int n = first; n < kChannelCount; ++n) {
        parts.push_back(static_cast<std::uint8_t>(GetChAllocBit(image, n)));
        const ChannelRecord* record = GetChannelRecord(image, n);
        parts.insert(parts.end(), record->bytes, record->bytes + ChannelRecord::kSize);
        const std::uint8_t* name = CustomTagBytes(image, n + 32);
        parts.insert(parts.end(), name, name + kTagNameSize);
    }
    return parts;
}
