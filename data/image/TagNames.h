#pragma once
// The 32-byte names the tag buffer holds: 128 fixed tags (the radio's own
// texts, such as the identify tag) and 3,968 custom tags that channels,
// zones, contacts and the signalling lists point to by number. A name ends
// at its first 0xFF byte or after 32 characters; the bytes after its end
// are 0xFF. Characters are the radio's tag code, stored as they come.
#include "data/image/RadioDataImage.h"

#include <cstdint>

constexpr int kTagNameSize = 32;
constexpr int kFixedTagCount = 128;
constexpr int kCustomTagCount = 3968;

// Copy the name's characters (no terminator) into out, which holds at least
// 32 bytes, and return their number (0-32). A tag number outside the tags,
// or an image without a tag buffer, gives 0 and copies nothing.
int GetFixedTagText(const RadioDataImage* image, int tag, std::uint8_t* out);
int GetCustomTagText(const RadioDataImage* image, int tag, std::uint8_t* out);

// Store count characters of text (at most 32) as the name and fill the rest
// of its 32 bytes with 0xFF; return 1. A tag number outside the tags, or an
// image without a tag buffer, stores nothing and returns 0.
int SetFixedTagText(RadioDataImage* image, int tag, const std::uint8_t* text, int count);
int SetCustomTagText(RadioDataImage* image, int tag, const std::uint8_t* text, int count);

// Whether the image holds the block custom tag number tag lies in (64 tags
// to a block); false for a number outside the tags.
bool HoldsCustomTag(const RadioDataImage* image, int tag);

// The 32 bytes of custom tag number tag as they are stored, whatever they
// hold; null for a number outside the tags or an image without a tag buffer.
const std::uint8_t* CustomTagBytes(const RadioDataImage* image, int tag);
std::uint8_t* CustomTagBytes(RadioDataImage* image, int tag);
