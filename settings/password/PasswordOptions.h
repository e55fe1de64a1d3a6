#pragma once
// The lists of the Password dialog: the keys a power-on password can use,
// by the radio's keys, and the programming password switch.
#include "share/tables/OptionItem.h"

#include <cstdint>

OptionTable& PowerOnKey4KeyOptions();
OptionTable& PowerOnKey16KeyOptions();
OptionTable& PowerOnKeySimpleOptions();
OptionTable& PowerOnKeyType0Options();
OptionTable& ProgrammingPasswordOptions();

// The keys of a radio of this product type and keypad (image bytes 119200
// and 119211).
OptionTable& PowerOnKeyOptionsFor(std::uint8_t productType, std::uint8_t keypad);
