#pragma once
// The list of a one-bit switch stored as 1 for on: 0 "Disable", 1 "Enable".
#include "share/tables/OptionItem.h"

OptionTable& DisableEnableFlagOptions();
