#pragma once
// Emergency rows and the password block: the direct accessors of data/fields/settings/Emergency.inc.
#include "data/fields/DirectFieldMacros.h"

#include "data/fields/settings/Emergency.inc"
