#include "settings/SettingsScreens.h"

namespace {

// The settings of Miscellaneous pages 1 (611) and 2 (613), each with the number of the list of
// related items it selects (RelatedItemLists.inc).
constexpr RelatedItemTypeRow kRows[] = {
    {RelatedItemKey(611, 2120), 204}, {RelatedItemKey(611, 2103), 205}, {RelatedItemKey(611, 2104), 206},
    {RelatedItemKey(611, 2105), 207}, {RelatedItemKey(611, 2302), 208}, {RelatedItemKey(611, 2109), 209},
    {RelatedItemKey(611, 1100), 210}, {RelatedItemKey(611, 2111), 211}, {RelatedItemKey(611, 2116), 212},
    {RelatedItemKey(611, 2118), 213}, {RelatedItemKey(611, 2117), 214}, {RelatedItemKey(613, 2119), 215},
    {RelatedItemKey(613, 2114), 216}, {RelatedItemKey(613, 2115), 217}, {RelatedItemKey(613, 2117), 218},
    {RelatedItemKey(613, 2118), 219},
};

} // namespace

std::span<const RelatedItemTypeRow> MiscRelatedItems() {
    return kRows;
}
