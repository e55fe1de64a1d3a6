#pragma once
// Each group's PRI-2 position: the member position (0-based) of the group's
// PRI-2 channel, stored in the group's record (0xFFFF: none). The setting
// combos also take it as the group's stored channel.
#include "data/image/RadioDataImage.h"

#include <cstdint>

// 0xFFFF for a group outside 0-31.
std::uint32_t GetZonePri2Position(const RadioDataImage* image, int zone);
