#pragma once
// One channel taken out of an image, and the ways a clip goes back in.
#include "data/channels/ChannelRecord.h"

#include <string>

class ChannelClip {
public:
    ChannelRecord record{};
    std::string text; // the channel's tag
};

// A clip of channel n (resolving its tag slot when it has none).
ChannelClip MakeChannelClip(RadioDataImage* image, int n);
// Copies the clip's record over channel n's, except that channel n keeps its
// W0 bits 8-23 and its tag index, then writes the clip's text as n's tag.
void PasteChannelClip(RadioDataImage* image, int n, const ChannelClip& clip);
// Copies the channel-allocation bit of the source channel to the target.
void CopyChannelAllocBit(RadioDataImage* target, const RadioDataImage* source, int targetChannel,
                         int sourceChannel);
