#pragma once
// The SDL1200 common record, the 32 SDL1200 system records and the Telvex ANI
// fields that share their block.
#include "data/fields/DirectFieldMacros.h"

#include "data/fields/signalling/Sdl1200.inc"

// Bits 3 and 4 of record byte +6 belong together: a value of 1 sets both, any
// other value clears both. Both return 1.
int SetSdl1200RemoteMonitorEmg(RadioDataImage* image, std::uint32_t value);
int SetSdl1200SysRemoteMonitorEmg(RadioDataImage* image, int n, std::uint32_t value);

// The SDL1200 call list: 128 entries of 16 bytes; the first word of an entry
// is the custom tag number of its TAG (3968 or more: no TAG).
HS_FIELD_ROW_GET(Sdl1200CallTagNumber, Word(79, 198240).Rows(16, 128))
