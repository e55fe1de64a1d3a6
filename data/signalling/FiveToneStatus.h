#pragma once
// The names of the 100 5-tone statuses: each status points by a tag number
// (little-endian words at the start of the status block) to a custom tag
// that holds its name of 8 tag characters.
#include "data/image/RadioDataImage.h"

#include <string>

constexpr int kFiveToneStatusCount = 100;
constexpr int kFiveToneStatusNameLength = 8;
// Status n owns custom tag 1803 + n until the user's data says otherwise.
constexpr int kFiveToneStatusFirstTag = 1803;

// The status's tag number; one that names no custom tag (an erased block)
// is replaced by the status's own tag, which is written into the image.
int TakeFiveToneStatusTag(RadioDataImage* image, int status);
// The name as the status edit shows it: exactly 8 characters (a status
// without a tag number reads its own tag, and the number is not stored).
std::string GetFiveToneStatusName(RadioDataImage* image, int status);
// Stores the name, cut or padded with blanks to 8 characters (counted as
// characters, not bytes), as 8 tag bytes and 24 bytes 0xFF; a blank name of
// a status without a tag number changes nothing.
void SetFiveToneStatusName(RadioDataImage* image, int status, const std::string& name);
