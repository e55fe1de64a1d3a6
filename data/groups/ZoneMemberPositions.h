#pragma once
// Where a position of a zone's member list lies, and which position is the
// zone's PRI-2 position. Position p of zone z is channel-list entry
// GetZoneListStart(z) + p; with member counts that do not add up (a file or
// a radio that says more than the list holds) the later positions lie past
// the list's last entry and have no entry at all.
#include "data/image/RadioDataImage.h"

#include <cstdint>

// The channel-list index of the zone's position; -1 for a position that is
// negative or lies past entry 1023, and for z outside 0-31.
int GetZoneListIndex(const RadioDataImage* image, int zone, int position);
// The zone record's PRI-2 position (the word at +2); 0xFFFF for none, and
// for z outside 0-31.
std::uint32_t GetZonePri2Position(const RadioDataImage* image, int zone);
