#pragma once
// DMR settings and digital ID records: the direct accessors of data/fields/signalling/Digital.inc.
#include "data/fields/DirectFieldMacros.h"

#include "data/fields/signalling/Digital.inc"
