#pragma once
// Where the parts of channel n lie: its allocation bit in the channel
// allocation (data type 26), its record in the channel block of its 32
// (33-64), and its name in the custom tag slot n + 32, 64 slots to a tag
// block (110-126). A write that sends only some of the channels keeps the
// others by these parts.
#include "data/image/RadioDataImage.h"

#include <cstdint>
#include <vector>

inline constexpr std::uint16_t kChannelAllocationId = 26;

// The data types of channel n's record and of its name; n is 0-1023.
std::uint16_t ChannelRecordBlock(int n);
std::uint16_t ChannelNameBlock(int n);
// The data type of the custom tag slot channel n's record names as its tag
// (its name's own slot while the record names none). Where a part lies is
// no read of an edit.
std::uint16_t ChannelTagBlock(const RadioDataImage* image, int n);

// Channels first to 1023 of target take source's allocation bit, record and
// name, byte for byte; a part only where its data type is in blocks.
void CopyChannelParts(RadioDataImage* target, const RadioDataImage* source, int first,
                      const DataTypeSet& blocks);

// The channels from first on that the image uses: below its own channel
// count where it holds the radio information, in use by an allocation bit
// it holds, and with a record it holds.
std::vector<int> ChannelsInUseFrom(const RadioDataImage* image, int first);
