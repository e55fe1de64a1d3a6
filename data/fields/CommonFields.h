#pragma once
// Common, portable and mobile settings: the direct accessors of data/fields/Common.inc.
#include "data/fields/DirectFieldMacros.h"

#include "data/fields/Common.inc"
