#pragma once
// Common, portable and mobile settings: the direct accessors of data/fields/settings/Common.inc.
#include "data/fields/DirectFieldMacros.h"

#include "data/fields/settings/Common.inc"
