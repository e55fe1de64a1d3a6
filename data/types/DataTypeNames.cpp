/*
 * Builds the text for one data type or a set of them from the registry's records.
 */
#include "data/types/DataTypeNames.h"

#include "data/types/DataTypeRegistry.h"
#include "share/language/ShortenedList.h"

#include <cstdio>

namespace {

// Limit passed to ShortenedList for the names it spells out.
constexpr std::size_t kNamed = 6;

} // namespace

std::string DataTypeName(std::uint16_t id) {
    const _address_t* type = FindDataType(id);
    // An unknown id and a null or empty display name all end as the number alone.
    const std::string name = type != nullptr && type->displayName != nullptr ? type->displayName : "";
    char number[16];
    std::snprintf(number, sizeof number, "ID %04X", static_cast<unsigned>(id));
    return name.empty() ? number : name + " (" + number + ")";
}

std::string DataTypeNames(const DataTypeSet& ids) {
    std::vector<std::string> names;
    for (std::uint16_t id : ids.Ids())
        names.push_back(DataTypeName(id));
    return ShortenedList(names, kNamed);
}
