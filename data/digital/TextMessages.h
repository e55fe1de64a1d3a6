#pragma once
// The DMR text messages in the tag buffer: 52 entries of 512 bytes over the
// 13 text-message blocks. An entry holds a 16-bit length at +0 and up to 32
// characters of 16 bits from +16 (little-endian); slots past the message
// hold 0xFFFF. Nothing else of the entry is touched.
#include "data/image/RadioDataImage.h"

#include <cstdint>

constexpr int kTextMessageCount = 52;
constexpr int kTextMessageLength = 32;

// Copies message m into characters (room for 32) and returns how many it
// copied: up to the stored length (above 32 taken as 32), stopping at the
// first empty slot; characters of 128 and above come back as spaces. A
// message number outside 0-51, or no tag buffer, gives 0.
int GetTextMessage(const RadioDataImage* image, int m, std::uint16_t* characters);

// Stores count characters (at most 32; a negative count stores an empty
// message) as message m, clearing the other slots, and returns 1. A message
// number outside 0-51, or no tag buffer, stores nothing and returns 0.
int SetTextMessage(RadioDataImage* image, int m, const std::uint16_t* characters, int count);
