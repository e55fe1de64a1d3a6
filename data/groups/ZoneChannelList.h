#pragma once
// The zones' member lists. All member lists lie one after another in the
// one channel list of 1,024 entries (data type 27); a zone record (data
// type 25, 32 records of 16 bytes) holds only its count, a count above 1024
// counting as 0. Walks over the list never go past its last entry, whatever
// the counts say.
#include "data/image/RadioDataImage.h"
#include "data/image/TagNames.h"

#include <array>
#include <cstdint>
#include <string>

constexpr int kZoneCount = 32;
constexpr int kChannelListLength = 1024;
// A zone tag number of this or more means the zone has no tag yet.
constexpr std::uint32_t kNoCustomTag = 3968;

// Index of zone n's first entry: the sum of the counts of zones 0 to n - 1,
// at most 1024 (n above 32 sums all 32 zones).
int GetZoneListStart(int n, const RadioDataImage* image);

// Zone z's channel count; 0 without an image or for z outside 0-31.
int GetZoneChannelCount(int z, const RadioDataImage* image);

// The custom tag zone z's name lies in: its record's tag number, or custom
// tag z while the number names none. Stores nothing; -1 for z outside 0-31.
int ZoneTagSlot(const RadioDataImage* image, int z);

// Zone z's name: its custom tag cut or padded to 8 tag characters. A zone
// without a tag reads custom tag z, which its record names from the first
// name stored; reading never changes the image. Empty for z outside 0-31.
std::string GetZoneTagText(RadioDataImage* image, int z);

// Codes the text and stores it as zone z's name (a zone without a tag number
// is given custom tag z, stored in its record); the name's 32 bytes after the text are 0xFF, and a
// text of more than 32 characters leaves them all 0xFF. Returns the store's
// result: 1, or 0 for z outside 0-31 or an image without a tag buffer.
int SetZoneTagText(int z, RadioDataImage* image, const std::string& text);

// Zone z's name as stored: its record's tag number and the 32 bytes of the
// custom tag it reads (all 0xFF without a tag buffer). Taken before the name
// is edited and put back, it undoes every SetZoneTagText in between.
struct ZoneTagBytes {
    std::uint32_t number = 0;
    std::array<std::uint8_t, kTagNameSize> name{};
};
ZoneTagBytes GetZoneTagBytes(const RadioDataImage* image, int z);
void SetZoneTagBytes(RadioDataImage* image, int z, const ZoneTagBytes& bytes);

// Empties (0xFFFF) every entry equal to channel c in the member lists of the
// zones in use (the radio's Max Group); the counts stay, so the removed
// members leave empty entries. Nothing happens for c outside 0-1023.
void RemoveChannelFromZones(int c, RadioDataImage* image);
