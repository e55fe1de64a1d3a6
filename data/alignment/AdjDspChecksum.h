#pragma once
// The checksum the radio keeps over its DSP set data (data type 83): every
// writer of that block calls this afterwards, or the radio rejects the
// alignment data.
#include "data/image/RadioDataImage.h"

#include <cstdint>

// Stores the 16-bit sum of bytes 2 to the end of data type 83 in its first
// two bytes (low byte first) and returns it.
std::uint16_t UpdateAdjDspChecksum(RadioDataImage* image);
