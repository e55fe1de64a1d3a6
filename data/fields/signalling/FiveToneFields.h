#pragma once
// The 5-tone common settings and the fields of the 5-tone system, decode and
// encode records.
#include "data/fields/DirectFieldMacros.h"

#include "data/fields/signalling/FiveTone.inc"
