#pragma once
// The rules that keep the zones' lists and the stored zone and channel
// selection consistent with the channels an image really has. A channel slot
// is unused when its bit in the flash channel flags (block 78) is set; the
// channel-slot limit is Max CH, or 640 when Max CH is 512.
#include "data/image/RadioDataImage.h"

#include <cstdint>

int GetChannelSlotLimit(const RadioDataImage* image);
bool IsChannelSlotUnused(const RadioDataImage* image, std::uint32_t channel);

// Empties (0xFFFF) every LTR RF zone list entry that lies past its zone's
// member count or names an unused slot or one at or above the slot limit,
// and every entry of the lists from the zone count on.
void NormalizeChannelLists(RadioDataImage* image);
// Marks the slots from the slot limit to 1023 unused.
void ClearChannelsAboveMax(RadioDataImage* image);
// A zone below the zone count lists the channel among its first
// min(Max CH, member count) members; never for 0xFFFF.
bool IsChannelInAnyZone(std::uint32_t channel, const RadioDataImage* image);
// Recomputes the empty flags of zones 1-31 and moves the stored selection to
// the first zone that holds its channel, or clears it (and returns 0) when no
// zone does. Returns the stored zone. Only from and into blocks the image
// holds: the flags need the radio information, the group status and the
// channel list, the selection those and the common settings it lies in;
// without them that part changes nothing.
int ValidateZoneSelection(RadioDataImage* image);
// The stored selection from the power-on channel and group settings of flash
// block 1.
void DeriveZoneChannelSelection(RadioDataImage* image);
