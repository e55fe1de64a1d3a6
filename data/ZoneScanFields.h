#pragma once
// Zone entries, channel list and scan settings: the direct accessors of data/fields/ZoneScan.inc.
#include "data/DirectFieldMacros.h"

#include "data/fields/ZoneScan.inc"
