#pragma once
// The field behind a setting's getter, as the field tables declare it:
// where its bytes lie in the image, and so which block holds it. A screen
// bound to a getter learns from it whether the data hold the setting.
#include "data/fields/AreaField.h"
#include "data/fields/DirectField.h"
#include "data/image/RadioDataImage.h"

#include <cstdint>

using FieldValueGetter = std::uint32_t (*)(const RadioDataImage* image);

struct GetterField {
    std::uint32_t offset;    // of the field's first byte in the image
    std::uint32_t byteCount; // the bytes it lies in
    bool wholeBytes;         // it fills them, rather than some of their bits
};

// A field of whole bytes, rather than of some bits of a byte or word.
bool FillsItsBytes(const DirectField& field);
bool FillsItsBytes(const AreaField& field);

// Null for a getter no field table declares (a rule over several fields, a
// getter that converts what another reads).
const GetterField* FindGetterField(FieldValueGetter get);
