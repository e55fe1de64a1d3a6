/*
 * Expands the .def lists into the static rows from which the registry builds its lists.
 */
#include "data/types/RadioDataTypeTable.h"

#include "data/types/DataClasses.h"

namespace {

// DataTypeList::Build stops at this id, so it has to stay the last row of each table.
constexpr DataTypeRow kEndRow{{kDataTypeTableEnd, 0, 0, 0, 0, 0, 0, "", "", nullptr}, BlockArea::None, 0};

// Every static row starts selected.
constexpr DataTypeRow kRadioRows[] = {
#define HS_RADIO_DATA_TYPE(id, key, name, size, group, index, flags, enabled, area, offset, display)         \
    {{id, size, group, index, flags, 1, enabled, display, key, RUNTIME_CLASS(name)}, BlockArea::area, offset},
#include "data/types/RadioDataTypes.def"
#undef HS_RADIO_DATA_TYPE
    kEndRow,
};

// Legacy types have no group, index, flags or display name; each is enabled and lies in the image
// area, which for this list means the legacy image.
constexpr DataTypeRow kLegacyRows[] = {
#define HS_LEGACY_DATA_TYPE(id, key, name, size, offset)                                                     \
    {{id, size, 0, 0, 0, 1, 1, "", key, RUNTIME_CLASS(name)}, BlockArea::Image, offset},
#include "data/types/LegacyDataTypes.def"
#undef HS_LEGACY_DATA_TYPE
    kEndRow,
};

} // namespace

std::span<const DataTypeRow> RadioDataTypeTable() {
    return kRadioRows;
}

std::span<const DataTypeRow> LegacyDataTypeTable() {
    return kLegacyRows;
}
