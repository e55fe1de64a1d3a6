#pragma once
// Signalling backup areas, ID records and contacts: the direct accessors of
// data/fields/settings/RecordArea.inc.
#include "data/fields/DirectFieldMacros.h"

#include "data/fields/settings/RecordArea.inc"
