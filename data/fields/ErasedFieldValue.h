#pragma once
// Whether a setting still holds the bytes of a radio that was never
// programmed there: every byte of its field 0xFF. Such a value is no
// setting anyone chose, so the screens show it blank (or as their own
// "OFF"/"------") instead of as a number, and an OK that did not touch it
// leaves it as it is. Only fields of whole bytes count: a bit or a group of
// bits that reads all ones is a value like any other.
#include "data/fields/GetterFields.h"

#include <cstdint>

// The field the getter reads (a single direct, byte-area or flash-area
// field of whole bytes) lies erased in the image; false for any other getter.
bool IsErasedFieldValue(FieldValueGetter get, const RadioDataImage* image);
// The bytes of a direct field's row lie erased.
bool IsErasedDirectField(const DirectField& field, const RadioDataImage* image, std::uint32_t row = 0,
                         std::uint32_t inner = 0);
// The bytes of a byte-area or flash-area field's row lie erased.
bool IsErasedAreaField(const AreaField& field, const RadioDataImage* image, std::uint32_t row = 0);
// The bytes that hold a direct field's row lie erased, whether the field
// fills them or holds only some of their bits.
bool IsErasedFieldBytes(const DirectField& field, const RadioDataImage* image, std::uint32_t row = 0,
                        std::uint32_t inner = 0);
// The record of size bytes at the image offset was never written: every
// byte erased.
bool IsErasedRecord(const RadioDataImage* image, std::uint32_t offset, std::uint32_t size);
