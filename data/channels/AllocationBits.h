#pragma once
// The channel-allocation and scan-allocation arrays: one bit per channel
// 0-1023, bit n being bit n mod 8 of byte n / 8 of the array.
#include "data/image/RadioDataImage.h"

// Bit n (0 or 1); 0 for n outside 0-1023.
int GetChAllocBit(const RadioDataImage* image, int n);
int GetScanAllocBit(const RadioDataImage* image, int n);

// Whether the image holds the block bit n lies in; false for n outside 0-1023.
bool HoldsChAllocBit(const RadioDataImage* image, int n);
bool HoldsScanAllocBit(const RadioDataImage* image, int n);

// Sets bit n when flag is not 0, else clears it, and returns 1; the other
// bits stay. For n outside 0-1023 nothing is stored and the result is 0.
int SetChAllocBit(RadioDataImage* image, int n, int flag);
int SetScanAllocBit(RadioDataImage* image, int n, int flag);
