#pragma once
// Serial number, radio information and PC-programming flag: the direct accessors of
// data/fields/settings/RadioInfo.inc.
#include "data/fields/DirectFieldMacros.h"

#include "data/fields/settings/RadioInfo.inc"
