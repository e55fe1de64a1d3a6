#include "settings/SettingsScreens.h"

namespace {

// The settings of Power Saving (354), each with the number of the list of
// related items it selects (RelatedItemLists.inc).
constexpr RelatedItemTypeRow kRows[] = {
    {RelatedItemKey(354, 2110), 39}, {RelatedItemKey(354, 2106), 40}, {RelatedItemKey(354, 2108), 41},
    {RelatedItemKey(354, 2107), 42}, {RelatedItemKey(354, 2111), 43}, {RelatedItemKey(354, 2112), 44},
    {RelatedItemKey(354, 2113), 45},
};

} // namespace

std::span<const RelatedItemTypeRow> PowerSavingRelatedItems() {
    return kRows;
}
