#pragma once
// Every declared direct field by name, for checks that walk all of them and
// for finding the field behind a getter.
#include "data/fields/DirectField.h"

#include <vector>

struct RadioDataImage;

struct NamedDirectField {
    const char* name;
    DirectField field;
    // The getter of a single field (null for a row field or a setter alone).
    std::uint32_t (*get)(const RadioDataImage*) = nullptr;
};

const std::vector<NamedDirectField>& AllDirectFields();
