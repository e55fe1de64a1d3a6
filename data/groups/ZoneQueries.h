#pragma once
// Questions the screens ask about the zones of an image: a zone's kind,
// where a channel or an LTR group sits in the zones, the stored zone and
// channel selection, whether any channel is programmed. The zone count is
// Max Group (1-32, any other stored value 32); the channel count is Max CH
// (above 1024 counting as 512). None of these keeps state of its own.
#include "data/image/RadioDataImage.h"

#include <cstdint>

constexpr std::uint32_t kNoChannel = 0xFFFF;
constexpr int kNoZone = 255;
constexpr std::uint32_t kNoPosition = 0xFFFF;

// Zone kinds (the zone record's byte 1).
constexpr int kZoneKindConventional = 0;
constexpr int kZoneKindLtr = 1;
constexpr int kZoneKindTrunk = 4;
constexpr int kZoneKindDigitalSearch = 6;

int GetZoneCountLimit(const RadioDataImage* image);
// The zone's empty flag (bit 0 of its flags).
bool IsZoneEmpty(const RadioDataImage* image, int zone);
// Entry k of the zone's member list (which starts after the members of all
// earlier zones); 0xFFFF past the end of the channel list.
std::uint32_t GetZoneListEntry(const RadioDataImage* image, int zone, int k);
void SetZoneListEntry(RadioDataImage* image, int zone, int k, std::uint32_t channel);

// The stored selection: a zone (255 none) and a position within it (0xFFFF none).
int GetStoredZone(const RadioDataImage* image);
std::uint32_t GetStoredPosition(const RadioDataImage* image);
void SetStoredSelection(RadioDataImage* image, int zone, std::uint32_t position);

// The zone's PRI-2 position: the member position (0-based) of its PRI-2
// channel, kept in the zone's record; the setting combos take it as the
// zone's stored channel. 0xFFFF for none and for a zone outside 0-31.
std::uint32_t GetZonePri2Position(const RadioDataImage* image, int zone);
// Stores it; nothing for a zone outside 0-31.
void SetZonePri2Position(RadioDataImage* image, int zone, std::uint32_t position);

// The kind byte when it is 0-6, else 255.
int GetZoneKind(int zone, const RadioDataImage* image);
bool IsZoneKind4(int zone, const RadioDataImage* image);
// The kind whose panes show the zone: its own, or conventional when the
// data do not hold the kind (the file lacked the group status), so that
// the channels the data hold can still be seen and edited.
int GetShownZoneKind(int zone, const RadioDataImage* image);
// The first zone shown as kind 0, 4 or 6; -1 when none.
int FindFirstListZone(const RadioDataImage* image);

// The channel at the stored zone and position; 0xFFFF when there is none.
std::uint32_t GetSelectedChannel(const RadioDataImage* image);
// A conventional selection stores the first zone and position holding the
// channel (none for channel 0xFFFF or a channel in no zone). An LTR selection
// stores the value as the zone (a value above 255 as 0) with no position;
// the value 0xFFFF, which names no LTR zone, clears the selection.
void SetZoneChannelSelection(int conventional, RadioDataImage* image, std::uint32_t channel);
// The first position and zone, over the zones below the zone count that are
// not empty, whose member equals the channel; 0xFFFF and 255 when none.
void FindChannelInZones(const RadioDataImage* image, std::uint32_t channel, std::uint32_t* position,
                        int* zone);

// The first LTR zone and slot whose LTR group byte (flash block 172) holds
// the value; 255 and 255 when none or for the value 0xFFFF.
void FindLtrGroupSlot(const RadioDataImage* image, std::uint32_t value, int* zone, int* slot);
// A value below 250 that some LTR zone holds.
bool IsInLtrGroup(std::uint32_t value, const RadioDataImage* image);

// Some zone below the zone count that is not empty lists a channel below the
// channel count that is in use.
bool HasProgrammedChannel(const RadioDataImage* image);
// Whether the image holds every block HasProgrammedChannel reads: the radio
// information (the group and channel counts), the group status, the channel
// allocation and the channel list. Without one of them the data cannot say
// whether a group lists a channel in use, and a write leaves what it lacks
// to the radio.
bool HoldsProgrammedChannelBlocks(const RadioDataImage* image);

// Moves the LTR RF zone's members (0xFFFF = none) to its first slots in
// their order, keeping at most 16, and empties the other slots.
void PackLtrRfZoneMembers(int zone, RadioDataImage* image);
