#pragma once
// The 64-byte record of one channel, and the channel's tag. The records of
// channels 0-1023 lie one after another from image byte 126432, 32 to each
// channel data type (33-64); the single fields have their accessors in
// ChannelRecordFields.h. A channel's tag lives apart, in the custom tag slot
// that the record's tag index names (a 16-bit index at +28): an index of 3968
// or more selects the channel's default slot n + 32, which is stored into the
// index when the tag is written or the record is put right (StoreChannelTagSlot).
// Slots 0-31 are thus never a channel's default.
#include "data/image/RadioDataImage.h"

#include <cstdint>
#include <string>

struct ChannelRecord {
    static constexpr std::size_t kSize = 64;
    std::uint8_t bytes[kSize];
};
static_assert(sizeof(ChannelRecord) == ChannelRecord::kSize);

inline constexpr std::uint32_t kChannelAreaOffset = 126432;
inline constexpr int kChannelCount = 1024;
inline constexpr std::uint32_t kChannelTagIndexOffset = 28; // 16-bit, low byte first
inline constexpr int kChannelTagWidth = 8;                  // display characters of a channel tag

// Whether n names a channel, 0-1023.
bool IsChannel(int n);

// Channel n's record; null for n outside 0-1023.
ChannelRecord* GetChannelRecord(RadioDataImage* image, int n);
const ChannelRecord* GetChannelRecord(const RadioDataImage* image, int n);

// The positions the channel operations shift within: Max CH (512 when the
// stored word is above 1024).
int ChannelSlotCount(const RadioDataImage* image);
// The channels the grid and Channel Information list: Max CH where the data
// hold the radio information; data that lack it name no count, and every
// channel is listed, blank where the data do not hold its parts.
int ListedChannelCount(const RadioDataImage* image);

// The custom tag slot channel n's tag lies in: the record's tag index, or
// the default slot n + 32 while the index names none. Stores nothing; -1 for
// n outside 0-1023.
int ChannelTagSlot(const RadioDataImage* image, int n);

// Stores the default slot into the record's tag index while the index names
// none, where the data hold the record.
void StoreChannelTagSlot(RadioDataImage* image, int n);

// The channel's tag text cut or padded to 8 display characters; reading
// stores nothing. Empty for n outside 0-1023.
std::string ReadChannelTag(const RadioDataImage* image, int n);
// Codes the text (a text of more than 32 characters becomes a blank tag) and
// stores it in the channel's slot, the rest of the slot 0xFF. Nothing for n
// outside 0-1023.
void WriteChannelTag(RadioDataImage* image, int n, const std::string& text);

// Sets the INT AF shift bit (W0 bit 24) of channel n when the frequency
// modulo 600 kHz lies strictly between 5 kHz and 595 kHz, else clears it.
void UpdateChannelIntAfShift(RadioDataImage* image, int n, std::uint32_t frequencyHz);
