#include "data/types/DataTypeNames.h"

#include "data/types/DataTypeRegistry.h"

#include <cstdio>

namespace {

constexpr std::size_t kNamed = 6;

std::string NameOf(std::uint16_t id) {
    const _address_t* type = FindDataType(id);
    const std::string name = type != nullptr && type->displayName != nullptr ? type->displayName : "";
    char number[16];
    std::snprintf(number, sizeof number, "ID %04X", static_cast<unsigned>(id));
    return name.empty() ? number : name + " (" + number + ")";
}

} // namespace

std::string DataTypeNames(const DataTypeSet& ids) {
    std::string names;
    const std::vector<std::uint16_t> list = ids.Ids();
    for (std::size_t i = 0; i < list.size() && i < kNamed; ++i)
        names += (i == 0 ? "" : ", ") + NameOf(list[i]);
    if (list.size() > kNamed)
        names += ", ...";
    return names;
}
