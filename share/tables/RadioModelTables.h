#pragma once
// Option tables that name the radio's model properties (frequency band,
// product type, front panel, keypad) and the Enable/Disable value list.
// Built on first use and kept until the program ends; the screens translate
// their labels in place.
#include "share/tables/OptionItem.h"

#include <vector>

// A frequency band: key = band type * 256 + frequency type. The table has
// nine rows and no end row.
struct FreqBandItem : OptionItem {
    int bandType = 0;
    int frequencyType = 0;
};
std::vector<FreqBandItem>& FreqBandTable();

// Band labels by band type * 256 (+ frequency type for band type 4).
OptionTable& BandNameTable();

// Choices of the New dialog.
OptionTable& NewBandTable();
OptionTable& NewProductTable();
// The first two rows are the mobile front panels, the last two the portable ones.
OptionTable& NewPanelTable();
OptionTable& NewKeypadTable();

// 1 "Disable", 0 "Enable".
OptionTable& EnableDisableTable();

// Band type, or frequency type, of the FreqBandTable row with the key; -1
// when no row has it.
int GetFreqBandType(int key);
int GetFreqBandFrequencyType(int key);
