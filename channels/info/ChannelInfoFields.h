#pragma once
// Where the channel information page reads and writes the simple settings
// of a channel record: a run of bits of the little-endian 32-bit value that
// starts at a byte of the record. The combos and check boxes that show one
// such field are listed by control id.
#include "data/image/RadioDataImage.h"

#include <cstdint>

struct InfoField {
    int controlId;
    int at;   // first byte of the 32-bit value within the record
    int low;  // lowest bit
    int high; // highest bit
    // A combo's largest valid value (a larger one shows no row), -1 for none;
    // a check box: 1 when the box is checked while the bit is clear.
    int limit;
};

// The field of a combo or check box that stores one field directly; null
// for a control with its own rule.
const InfoField* FindInfoComboField(int controlId);
const InfoField* FindInfoCheckField(int controlId);

// The field's value in channel n's record (0 for a channel without one).
std::uint32_t ReadInfoField(const RadioDataImage* image, int channel, const InfoField& field);
// Stores the value in the field's bits, the other bits unchanged.
void WriteInfoField(RadioDataImage* image, int channel, const InfoField& field, std::uint32_t value);
// A bit run of the record given by place.
std::uint32_t ReadInfoBits(const RadioDataImage* image, int channel, int at, int low, int high);
void WriteInfoBits(RadioDataImage* image, int channel, int at, int low, int high, std::uint32_t value);
