#pragma once
// Questions about the radio's model that the restriction tables and the
// screens ask: which of the five variants it is and what kind of display and
// keypad it has. Display types above 6 and key types above 3 are unknown.
// The screens pass the document's working image.
#include "data/image/RadioDataImage.h"

// 0-4, the column of the restriction tables: product type 0 gives 4 for the
// display types 2, 5 and 6 and 3 for any other; another product type gives 0
// for display type 0, else its key type 0-2, else 0.
int GetRadioVariant(const RadioDataImage* image);

// Display types 0, 1, 4 and unknown.
bool IsLcdTypeGroupA(const RadioDataImage* image);
// Display types 0, 1, 3, 4 and unknown; always false while flag is set.
bool IsLcdTypeGroupB(const RadioDataImage* image, int flag);
bool IsLcdTypeZero(const RadioDataImage* image);
// A radio with a display and key type 1.
bool IsKeyTypeOneWithLcd(const RadioDataImage* image);
// Model code 4243 (the high 16 bits of the big-endian word at flash block 1
// bytes 80-83), product type 0, byte 119202 0 or above 25, display type 3.
bool IsSpecialModelVariant(const RadioDataImage* image);
