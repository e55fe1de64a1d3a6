#pragma once
// Signalling backup areas, ID records and contacts: the direct accessors of data/fields/RecordArea.inc.
#include "data/fields/DirectFieldMacros.h"

#include "data/fields/RecordArea.inc"
