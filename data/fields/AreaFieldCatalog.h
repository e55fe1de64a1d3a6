#pragma once
// Every declared byte-area and flash-area field by name, for checks that walk
// all of them.
#include "data/fields/AreaField.h"

#include <vector>

struct NamedAreaField {
    const char* name;
    AreaField field;
};

const std::vector<NamedAreaField>& AllAreaFields();
