#pragma once
// The direct setters (and four getters) of single fields of a channel record,
// for the screens that store one edited value at a time.
#include "data/fields/DirectFieldMacros.h"

#include "data/fields/settings/ChannelRecord.inc"
