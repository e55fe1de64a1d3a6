/*
 * Keeps one map from setting key to list number for the whole program, with the accepted rows
 * beside it in order of arrival. The built-in rows are loaded on first use, whichever function
 * comes first, so they precede and win over registered ones.
 */
#include "ui/related/RelatedItemRegistry.h"

#include <unordered_map>

namespace {

struct Registry {
    std::vector<RelatedItemTypeRow> rows;
    std::unordered_map<int, int> listOf;

    void Add(const RelatedItemTypeRow& row) {
        // emplace leaves an existing key alone and reports false, so a repeated key adds no second
        // row either.
        if (listOf.emplace(row.rid, row.listNumber).second)
            rows.push_back(row);
    }
};

Registry& TheRegistry() {
    static Registry registry = [] {
        Registry own;
        for (const RelatedItemTypeRow& row : RelatedItemTables::RelatedItemTypeTable()) {
            if (row.rid == -1)
                break;
            own.Add(row);
        }
        return own;
    }();
    return registry;
}

} // namespace

void RegisterRelatedItemTypes(std::span<const RelatedItemTypeRow> rows) {
    Registry& registry = TheRegistry();
    for (const RelatedItemTypeRow& row : rows)
        registry.Add(row);
}

int RelatedListOf(int rid) {
    const Registry& registry = TheRegistry();
    const auto found = registry.listOf.find(rid);
    return found == registry.listOf.end() ? RelatedItemTables::kNoList : found->second;
}

const std::vector<RelatedItemTypeRow>& RelatedItemTypeRows() {
    return TheRegistry().rows;
}
