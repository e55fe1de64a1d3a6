#include "data/radio/BuiltBlockTable.h"

#include "data/groups/GroupAllocation.h"

#include <array>

namespace {

bool NormalizesGroups(const RadioDataImage* radio) {
    return !KeepsGroupsAsTheyAre(radio);
}

// Both writes build the first rows: the 2-tone system backup (9) from the
// 2-tone systems' call codes, the 5-tone system and encode backups (10, 11)
// from the 5-tone systems and encode codes, the DMR emergency fields (102)
// from the first emergency record. The full write builds the rest as well:
// the start position in the backup data (7) from the groups, the channel
// allocation and the channel list; each group's start member (25) from its
// members in the list and the allocation; and, for a radio whose groups are
// normalised, the channel list (27) emptied of members by the group counts
// and the allocation, and the scan bits (28) moved by the group counts.
const std::array<BuiltBlockRow, 8> kTable = {{
    {9, DataTypeSet{70}, nullptr},
    {10, DataTypeSet{75}, nullptr},
    {11, DataTypeSet{77}, nullptr},
    {102, DataTypeSet{23}, nullptr},
    {7, DataTypeSet{25, 26, 27}, nullptr},
    {25, DataTypeSet{26, 27}, nullptr},
    {27, DataTypeSet{25, 26}, NormalizesGroups},
    {28, DataTypeSet{25}, NormalizesGroups},
}};
constexpr std::size_t kBuiltByBoth = 4;

bool HoldsAll(const DataTypeSet& held, const DataTypeSet& sources) {
    for (std::uint16_t id : sources.Ids()) {
        if (!held.Has(id))
            return false;
    }
    return true;
}

} // namespace

std::span<const BuiltBlockRow> PreparedBlockTable() {
    return kTable;
}

std::span<const BuiltBlockRow> CopiedBlockTable() {
    return std::span<const BuiltBlockRow>(kTable).first(kBuiltByBoth);
}

DataTypeSet BlocksBuiltWithout(std::span<const BuiltBlockRow> table, const DataTypeSet& held,
                               const RadioDataImage* radio) {
    DataTypeSet without;
    for (const BuiltBlockRow& row : table) {
        if ((row.builtFor == nullptr || row.builtFor(radio)) && !HoldsAll(held, row.sources))
            without.Add(row.id);
    }
    return without;
}
