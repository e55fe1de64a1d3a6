#pragma once
// Where a position of a zone's member list lies (the zone's PRI-2 position is
// read by GetZonePri2Position of ZoneQueries.h). Position p of zone z is channel-list entry
// GetZoneListStart(z) + p; with member counts that do not add up (a file or
// a radio that says more than the list holds) the later positions lie past
// the list's last entry and have no entry at all.
#include "data/image/RadioDataImage.h"

#include <cstdint>

// The channel-list index of the zone's position; -1 for a position that is
// negative or lies past entry 1023, and for z outside 0-31.
int GetZoneListIndex(const RadioDataImage* image, int zone, int position);

// The radio's sixteen-member flag (flash block 1, offset 160, bits 4-5):
// while it reads 1 every group has 16 usable positions.
std::uint32_t GetSixteenMemberFlag(const RadioDataImage* image);
// Position p (0-based) of the zone can take no member: it is the 17th or a
// later one while the sixteen-member flag reads 1 or the zone is of kind 4.
bool IsPositionPastSixteen(const RadioDataImage* image, int zone, int position);
