#pragma once
// Hardware option bytes and the squelch and RSSI values of the alignment data.
#include "data/fields/DirectFieldMacros.h"

#include "data/fields/settings/HardwareAlignment.inc"
