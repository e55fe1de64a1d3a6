#pragma once
// The channels the PRI-1 channel may be and how the PRI-1 lists name them.
// The PRI-1 channel is kept as the stored group and position selection.
#include "data/image/RadioDataImage.h"

#include <string>
#include <vector>

// The channels in use (below the channel count) that some group lists, in
// channel order; none while no group is of kind 0, 4 or 6.
std::vector<int> ListPri1Channels(const RadioDataImage* image);
// The channel's tag cut or padded to 8 characters; 8
// blanks for a channel whose tag number is past the custom tags.
std::string FormatPri1ChannelName(const RadioDataImage* image, int channel);
