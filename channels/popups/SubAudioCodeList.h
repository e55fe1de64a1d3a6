#pragma once
// The list of a sub-audio picker (template 227's list box): every CTCSS tone
// or every DCS code in the order of SubAudioCodeTables.h, each item holding
// its code, with the current code selected, or the first item when the list
// lacks it. The channel grids' picker and the selectable tones' picker fill
// and read their lists alike.
#include <cstdint>

class CListBox;

// The ranges a picker holds a code within, on the way in and on the way out.
inline constexpr std::uint32_t kLowestCtcssTone = 600;
inline constexpr std::uint32_t kHighestCtcssTone = 2541;
inline constexpr std::uint32_t kHighestDcsCode = 511;

// Tones as "%4.1f" Hz in columns 90 wide; the code is held within 600-2541 first.
void FillCtcssToneList(CListBox* list, std::uint32_t code);
// Codes as "%03o" in columns 45 wide; the code is held within 0-511 first.
void FillDcsCodeList(CListBox* list, std::uint32_t code);
// The selected item's code held within the kind's range: with no selection
// the range's low end.
std::uint32_t ChosenCtcssTone(const CListBox* list);
std::uint32_t ChosenDcsCode(const CListBox* list);
