#pragma once
// The 16 enhanced privacy keys of the DMR common settings as hexadecimal
// text, and the tags that name them. Key n occupies 8 bytes at image
// 242624 + 8·n: five key bytes, the first the most significant, then a byte
// every store sets to 0xFF; the last two bytes (the number of the key's
// name tag, low byte first) are left alone by the text.
#include "data/image/RadioDataImage.h"

#include <string>

constexpr int kPrivacyKeyCount = 16;

// The key in upper-case hexadecimal without leading zeros: leading zero
// bytes add nothing and the first non-zero byte may give a single digit,
// so a key of five zero bytes gives an empty text. Empty for a key number
// outside 0-15.
std::string GetDmrCommonPrivacyKeyText(const RadioDataImage* image, int n);

// Pads the text on the left with "0" to 10 characters and stores its first
// 10 as the five key bytes; returns 1. A text whose first 10 characters
// (after padding) are not all hexadecimal digits is refused: nothing is
// stored and the result is 0, so a mistyped key never becomes another key.
// A key number outside 0-15 also stores nothing and returns 0.
int SetDmrCommonPrivacyKeyText(RadioDataImage* image, int n, const std::string& text);

// The number of the tag that names key n, as its entry stores it; 0 for a
// key number outside 0-15, where the setter stores nothing.
int GetDmrCommonPrivacyKeyNameTag(const RadioDataImage* image, int n);
void SetDmrCommonPrivacyKeyNameTag(RadioDataImage* image, int n, int tag);

// Whether key n's entry is erased: all of its 8 bytes 0xFF. False for a key
// number outside 0-15.
bool IsDmrCommonPrivacyKeyErased(const RadioDataImage* image, int n);
