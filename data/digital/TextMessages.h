#pragma once
// The DMR text messages in the tag buffer: 52 entries of 512 bytes over the
// 13 text-message blocks. An entry holds a 16-bit length at +0 and up to 32
// characters of 16 bits from +16 (little-endian); slots past the message
// hold 0xFFFF. Nothing else of the entry is touched, but for bit 0 of the
// flags word at +2, which an edited message clears.
#include "data/image/RadioDataImage.h"

#include <cstdint>
#include <string>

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

// Message m by GetTextMessage's rules as text of the program's character
// set, a byte a character.
std::string GetTextMessageText(const RadioDataImage* image, int m);
// Stores each byte of the text (the first 32) as a 16-bit character.
int SetTextMessageText(RadioDataImage* image, int m, const std::string& text);

// Clears bit 0 of message m's flags word (the text message screen does so
// for each message whose text it changed); returns 1, or 0 for a message
// number outside 0-51 or no tag buffer.
int ClearTextMessageFlag(RadioDataImage* image, int m);
