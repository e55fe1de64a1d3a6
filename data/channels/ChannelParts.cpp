/*
 * Maps a channel to the data types that hold its parts, and uses that map to copy channels between
 * images or to list those in use. The copy treats the three parts independently, so a channel can
 * take a new record and keep its old name.
 */
#include "data/channels/ChannelParts.h"

#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelRecord.h"
#include "data/image/ShowingData.h"
#include "data/image/TagNames.h"
#include "data/types/HeldReads.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint16_t kFirstChannelBlock = 33;
constexpr int kChannelsPerBlock = 32;
constexpr std::uint16_t kFirstCustomTagBlock = 110;
constexpr int kTagsPerBlock = 64;
constexpr int kFirstChannelName = 32; // channel n's name lies in custom tag slot n + 32
constexpr std::uint16_t kRadioInformation = 5;

// Copies the channel's own slot n + 32, whatever slot its tag index names; without bytes on both
// sides nothing is copied.
void CopyName(RadioDataImage* target, const RadioDataImage* source, int n) {
    std::uint8_t* to = CustomTagBytes(target, n + kFirstChannelName);
    const std::uint8_t* from = CustomTagBytes(source, n + kFirstChannelName);
    if (to != nullptr && from != nullptr)
        std::memcpy(to, from, kTagNameSize);
}

} // namespace

std::uint16_t ChannelRecordBlock(int n) {
    return static_cast<std::uint16_t>(kFirstChannelBlock + n / kChannelsPerBlock);
}

// The 32 slots ahead of the names shift the block borders: channel 31 has slot 63 in block 110,
// channel 32 has slot 64 in block 111.
std::uint16_t ChannelNameBlock(int n) {
    return static_cast<std::uint16_t>(kFirstCustomTagBlock + (n + kFirstChannelName) / kTagsPerBlock);
}

std::uint16_t ChannelTagBlock(const RadioDataImage* image, int n) {
    // Stays alive until the return, so that the index look-up below is not taken for a read of an
    // edit.
    const ShowingData where;
    const int slot = ChannelTagSlot(image, n);
    return slot < 0 ? ChannelNameBlock(n)
                    : static_cast<std::uint16_t>(kFirstCustomTagBlock + slot / kTagsPerBlock);
}

void CopyChannelParts(RadioDataImage* target, const RadioDataImage* source, int first,
                      const DataTypeSet& blocks) {
    // Starting at 0 or above keeps n a valid channel, so the record pointers below are never null.
    for (int n = std::max(first, 0); n < kChannelCount; ++n) {
        if (blocks.Has(kChannelAllocationId))
            SetChAllocBit(target, n, GetChAllocBit(source, n));
        if (blocks.Has(ChannelRecordBlock(n)))
            *GetChannelRecord(target, n) = *GetChannelRecord(source, n);
        if (blocks.Has(ChannelNameBlock(n)))
            CopyName(target, source, n);
    }
}

std::vector<int> ChannelsInUseFrom(const RadioDataImage* image, int first) {
    const int end = image->Holds(kRadioInformation) ? ChannelSlotCount(image) : kChannelCount;
    std::vector<int> channels;
    for (int n = std::max(first, 0); n < end; ++n) {
        // A clear bit means in use, so whether the image holds the bit is asked before its value
        // counts.
        if (HoldsChAllocBit(image, n) && GetChAllocBit(image, n) == 0 && HoldsChannelRecord(image, n))
            channels.push_back(n);
    }
    return channels;
}
