/*
 * Expands both .def lists into one table of runtime classes, so a type added to either list can be
 * found by name.
 */
#include "data/types/DataClasses.h"

namespace {

constexpr const CRuntimeClass* kRadioDataClasses[] = {
    RUNTIME_CLASS(CMemoryBase),
#define HS_RADIO_DATA_TYPE(id, key, name, size, group, index, flags, enabled, area, offset, display)         \
    RUNTIME_CLASS(name),
#include "data/types/RadioDataTypes.def"
#undef HS_RADIO_DATA_TYPE
    RUNTIME_CLASS(COneChData),
    RUNTIME_CLASS(CBlockChData),
#define HS_LEGACY_DATA_TYPE(id, key, name, size, offset) RUNTIME_CLASS(name),
#include "data/types/LegacyDataTypes.def"
#undef HS_LEGACY_DATA_TYPE
};

} // namespace

const DataClassSet& RadioDataClasses() {
    // Made on the first call; its span stays valid because the array has static storage.
    static const DataClassSet set(kRadioDataClasses);
    return set;
}
