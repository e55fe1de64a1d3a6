#pragma once
// The TX-RX split a new RX frequency gives the TX frequency, as the user set
// it in the program's settings.

// The split in units of 0.1 MHz (profile section "Miscellaneous", key
// "DefaultSplit"); 0 when the key is missing or outside -999..999.
int LoadDefaultSplit();
