#include "settings/SettingsScreens.h"

namespace {

// The settings of Direct CH (363), each with the number of the list of
// related items it selects (RelatedItemLists.inc).
constexpr RelatedItemTypeRow kRows[] = {
    {RelatedItemKey(363, 2101), 156}, {RelatedItemKey(363, 2102), 157}, {RelatedItemKey(363, 2103), 158},
    {RelatedItemKey(363, 2104), 159}, {RelatedItemKey(363, 2105), 160}, {RelatedItemKey(363, 2106), 161},
    {RelatedItemKey(363, 2107), 162}, {RelatedItemKey(363, 2108), 163},
};

} // namespace

std::span<const RelatedItemTypeRow> DirectChRelatedItems() {
    return kRows;
}
