#pragma once
// The TX-RX split a new RX frequency gives the TX frequency, as the user set
// it in the program's settings.

// The split in units of 0.1 MHz (profile section "Miscellaneous", key
// "DefaultSplit", read as a whole number: "12.7" reads 12); 0 when the key
// is missing, not a number or outside -999..999. This is the split getter
// every screen uses.
int LoadDefaultSplit();
// Stores the split as "%d"; a value outside -999..999 stores 0.
void SetDefaultSplit(int split);
