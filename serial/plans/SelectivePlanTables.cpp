/*
 * Builds the two selective plan tables by walking the registry and flagging the ids that fall in a
 * short list of inclusive ranges. Rows therefore follow the registry's order, and a type added
 * there gets a row, unflagged unless a range covers it.
 */
#include "serial/plans/SelectivePlanTables.h"

#include "data/types/DataTypeRegistry.h"

#include <initializer_list>
#include <vector>

namespace {

struct IdRange {
    std::uint16_t first;
    std::uint16_t last;
};

// The registry's ids in order, flagged when a range holds them.
std::vector<SelectivePlanRow> BuildTable(std::initializer_list<IdRange> flagged) {
    std::vector<SelectivePlanRow> rows;
    for (const DataTypeRow& row : g_DataTypeList) {
        const auto id = static_cast<std::uint16_t>(row.record.id);
        bool flag = false;
        for (const IdRange& range : flagged)
            flag = flag || (id >= range.first && id <= range.last);
        rows.push_back({id, flag});
    }
    return rows;
}

} // namespace

std::span<const SelectivePlanRow> SelectiveReadPlanTable() {
    // Built on the first call and kept until the program ends, so the returned span stays valid.
    static const std::vector<SelectivePlanRow> table = BuildTable({{0, 0}, {2, 6}});
    return table;
}

std::span<const SelectivePlanRow> SelectiveWritePlanTable() {
    static const std::vector<SelectivePlanRow> table =
        BuildTable({{7, 79}, {100, 102}, {108, 185}, {187, 193}, {205, 205}});
    return table;
}
