#pragma once
// Every declared direct field by name, for checks that walk all of them.
#include "data/fields/DirectField.h"

#include <vector>

struct NamedDirectField {
    const char* name;
    DirectField field;
};

const std::vector<NamedDirectField>& AllDirectFields();
