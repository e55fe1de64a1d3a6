#pragma once
// Zone entries, channel list and scan settings: the direct accessors of data/fields/settings/ZoneScan.inc.
#include "data/fields/DirectFieldMacros.h"

#include "data/fields/settings/ZoneScan.inc"
