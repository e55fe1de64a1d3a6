#pragma once
// HS730's data classes: one CDTID_ class per radio data type (named in the
// registry's data-class column), the channel-record classes and the classes
// of the legacy data types. RadioDataClasses() finds any of them by name.
#include "data/image/CMemoryBlock.h"
#include "data/types/DataClassSet.h"

#define HS_RADIO_DATA_TYPE(id, key, name, size, group, index, flags, enabled, area, offset, display)         \
    HS_DECLARE_DATA_CLASS(name, id, size);
#include "data/types/RadioDataTypes.def"
#undef HS_RADIO_DATA_TYPE

#define HS_LEGACY_DATA_TYPE(id, key, name, size, offset) HS_DECLARE_DATA_CLASS(name, id, size);
#include "data/types/LegacyDataTypes.def"
#undef HS_LEGACY_DATA_TYPE

// One channel record and one block of 32 channel records; their ids lie
// outside the radio's data types.
HS_DECLARE_DATA_CLASS(COneChData, 4096, 64);
HS_DECLARE_DATA_CLASS(CBlockChData, 4097, 2048);

// CMemoryBase and every class above (209 in all).
const DataClassSet& RadioDataClasses();
