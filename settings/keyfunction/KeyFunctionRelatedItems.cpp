/*
 * Ties the settings of both Key Function dialogs to their lists of related items in a single
 * table. The dialog number is part of each key because the two dialogs reuse the same setting
 * numbers: 2101 selects list 68 under 358 and list 90 under 606. The list numbers run on without
 * gaps, 68 to 89 and 90 to 113, even where the setting numbers skip, as from 2105 to 2108.
 */
#include "settings/SettingsScreens.h"

namespace {

// The settings of Key Function, both key sets (358, 606), each with the number of the list of
// related items it selects (RelatedItemLists.inc).
constexpr RelatedItemTypeRow kRows[] = {
    {RelatedItemKey(358, 2101), 68},  {RelatedItemKey(358, 2102), 69},  {RelatedItemKey(358, 2103), 70},
    {RelatedItemKey(358, 2104), 71},  {RelatedItemKey(358, 2105), 72},  {RelatedItemKey(358, 2108), 73},
    {RelatedItemKey(358, 2109), 74},  {RelatedItemKey(358, 2110), 75},  {RelatedItemKey(358, 2111), 76},
    {RelatedItemKey(358, 2112), 77},  {RelatedItemKey(358, 2113), 78},  {RelatedItemKey(358, 2117), 79},
    {RelatedItemKey(358, 2118), 80},  {RelatedItemKey(358, 2119), 81},  {RelatedItemKey(358, 2120), 82},
    {RelatedItemKey(358, 2121), 83},  {RelatedItemKey(358, 2124), 84},  {RelatedItemKey(358, 2125), 85},
    {RelatedItemKey(358, 2126), 86},  {RelatedItemKey(358, 2127), 87},  {RelatedItemKey(358, 2128), 88},
    {RelatedItemKey(358, 2129), 89},  {RelatedItemKey(606, 2101), 90},  {RelatedItemKey(606, 2102), 91},
    {RelatedItemKey(606, 2103), 92},  {RelatedItemKey(606, 2104), 93},  {RelatedItemKey(606, 2105), 94},
    {RelatedItemKey(606, 2106), 95},  {RelatedItemKey(606, 2107), 96},  {RelatedItemKey(606, 2108), 97},
    {RelatedItemKey(606, 2109), 98},  {RelatedItemKey(606, 2110), 99},  {RelatedItemKey(606, 2111), 100},
    {RelatedItemKey(606, 2112), 101}, {RelatedItemKey(606, 2117), 102}, {RelatedItemKey(606, 2118), 103},
    {RelatedItemKey(606, 2119), 104}, {RelatedItemKey(606, 2120), 105}, {RelatedItemKey(606, 2121), 106},
    {RelatedItemKey(606, 2122), 107}, {RelatedItemKey(606, 2123), 108}, {RelatedItemKey(606, 2124), 109},
    {RelatedItemKey(606, 2125), 110}, {RelatedItemKey(606, 2126), 111}, {RelatedItemKey(606, 2127), 112},
    {RelatedItemKey(606, 2128), 113},
};

} // namespace

// The span points into a constant with static lifetime, so a caller may keep it, and its length
// follows the table.
std::span<const RelatedItemTypeRow> KeyFunctionRelatedItems() {
    return kRows;
}
