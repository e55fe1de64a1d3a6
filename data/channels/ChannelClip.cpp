#include "data/channels/ChannelClip.h"

#include "data/channels/AllocationBits.h"

namespace {

// Bytes of the target's record that a paste leaves alone: W0 bits 8-23 (four
// fields the editor does not interpret) and the tag index.
constexpr std::size_t kKeptBytes[] = {1, 2, kChannelTagIndexOffset, kChannelTagIndexOffset + 1};

} // namespace

ChannelClip MakeChannelClip(RadioDataImage* image, int n) {
    ChannelClip clip;
    if (const ChannelRecord* record = GetChannelRecord(image, n)) {
        clip.record = *record;
        clip.text = ReadChannelTag(image, n);
    }
    return clip;
}

void PasteChannelClip(RadioDataImage* image, int n, const ChannelClip& clip) {
    ChannelRecord* record = GetChannelRecord(image, n);
    if (record == nullptr)
        return;
    ChannelRecord pasted = clip.record;
    for (std::size_t i : kKeptBytes)
        pasted.bytes[i] = record->bytes[i];
    *record = pasted;
    WriteChannelTag(image, n, clip.text);
}

void CopyChannelAllocBit(RadioDataImage* target, const RadioDataImage* source, int targetChannel,
                         int sourceChannel) {
    SetChAllocBit(target, targetChannel, GetChAllocBit(source, sourceChannel));
}
