#pragma once
// The fields of the LTR group rows, their tag, and the rule that keeps a
// row's TX power level within what its power kind allows.
#include "data/fields/AreaFieldMacros.h"

#include "data/fields/signalling/LtrGroup.inc"

#include <string>

inline constexpr int kLtrGroupRowCount = 250;
inline constexpr std::uint32_t kLtrGroupRowSize = 32;
inline constexpr std::uint32_t kLtrGroupTableOffset = 94208; // flash block 176

std::string GetLtrGroupTag(const RadioDataImage* image, int row);
int SetLtrGroupTag(RadioDataImage* image, int row, const std::string& text);

// Limits the L level (byte 1 bits 4-5) to the range of the row's kind: 1-3
// when H follows L; otherwise by the H value, 0 gives 1-3, 1 gives 2-3, 2 and
// 3 give 3.
void ClampGroupLevel(int row, RadioDataImage* image);
