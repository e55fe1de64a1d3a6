#pragma once
// A full radio for the print benchmarks: every data type filled (every
// group and text message used), 1,024 channels of mixed kinds all in use,
// and every tag and text of the tag buffer a name.
#include "bench/data/FullImage.h"
#include "data/channels/ChannelDATA.h"
#include "tests/channels/pane/MixedChannelImage.h"

inline void MakeFullRadio(RadioImageHolder& holder) {
    FillFullImage(holder);
    for (std::size_t i = 0; i < TagDataBuffer::kSize; ++i)
        holder.Tags()->bytes[i] = static_cast<std::uint8_t>('A' + i % 26);
    MakeMixedChannels(holder.Image(), 1024);
    for (int channel = 0; channel < 1024; ++channel)
        ChannelDATA(holder.Image(), channel, nullptr).SetInUse(1);
}
