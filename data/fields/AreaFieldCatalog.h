#pragma once
// Every declared byte-area and flash-area field by name, for checks that walk
// all of them and for finding the field behind a getter.
#include "data/fields/AreaField.h"

#include <vector>

struct NamedAreaField {
    const char* name;
    AreaField field;
    // The getter of a single field (null for a row field or a setter alone).
    std::uint32_t (*get)(const RadioDataImage*) = nullptr;
};

const std::vector<NamedAreaField>& AllAreaFields();
