#include "settings/SettingsScreens.h"

namespace {

// The settings of Front Panel pages 1 (356) and 2 (357), each with the number of the list of
// related items it selects (RelatedItemLists.inc).
constexpr RelatedItemTypeRow kRows[] = {
    {RelatedItemKey(356, 2101), 46}, {RelatedItemKey(356, 2102), 47}, {RelatedItemKey(356, 2103), 48},
    {RelatedItemKey(356, 2123), 49}, {RelatedItemKey(356, 2109), 50}, {RelatedItemKey(356, 2119), 51},
    {RelatedItemKey(356, 2117), 52}, {RelatedItemKey(356, 2111), 53}, {RelatedItemKey(356, 2112), 54},
    {RelatedItemKey(356, 2118), 55}, {RelatedItemKey(357, 2102), 56}, {RelatedItemKey(357, 2103), 57},
    {RelatedItemKey(357, 2112), 58}, {RelatedItemKey(357, 2113), 59}, {RelatedItemKey(357, 2107), 60},
    {RelatedItemKey(357, 2109), 61}, {RelatedItemKey(357, 2106), 62}, {RelatedItemKey(357, 2104), 63},
    {RelatedItemKey(357, 2105), 64}, {RelatedItemKey(357, 2114), 65}, {RelatedItemKey(357, 2111), 66},
    {RelatedItemKey(357, 2101), 67},
};

} // namespace

std::span<const RelatedItemTypeRow> FrontPanelRelatedItems() {
    return kRows;
}
