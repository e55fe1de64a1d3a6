#pragma once
// The typed timing columns of the 5-tone system list: the texts their cells
// show, the numbers their editors start with, and the byte a typed or
// pasted text stores. Numbers read the same whatever the user's locale:
// "." and "," are both decimal points, reading stops at the first character
// that is not part of the number (so "100 msec" reads 100), and a text
// without a number reads 0.
#include <string>

// Auto Reset Time in half seconds: "Disable" for 0, else "2.5 sec"; the
// editor starts on "2.5". A typed number is doubled, truncated and kept
// within 0-255.
std::string FormatAutoResetTimeCell(int value);
std::string FormatAutoResetTimeEdit(int value);
int ParseAutoResetTimeText(const std::string& text);

// Auto TX Time in seconds: a stored 0 shows as 1 and 255 as 254 ("1 sec");
// the editor starts on the stored byte. A typed number below 1 stores 1,
// above 254 stores 254.
std::string FormatAutoTxTimeCell(int value);
int ParseAutoTxTimeText(const std::string& text);

// A delay of `value` units of `unitMs` milliseconds: "------" for 0, else
// "100 msec"; the editor starts on the milliseconds. A typed number of
// milliseconds is divided by the unit, the remainder dropped, and kept
// within 0-255.
std::string FormatDelayCell(int value, int unitMs);
std::string FormatDelayEdit(int value, int unitMs);
int ParseDelayText(const std::string& text, int unitMs);
