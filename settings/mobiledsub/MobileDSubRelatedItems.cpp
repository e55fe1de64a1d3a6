/*
 * Maps controls of dialogs 365 and 366 to the numbers of their related-item lists. The rows come
 * in pairs that share a table row n, counted from 0. On page 366, control 2101+n selects list
 * 172+2n and control 2117+n selects 173+2n, so n = 15 gives 2116 with 202 and 2132 with 203. Page
 * 365 pairs 2101+n with 2107+n in the same way, starting at list 164.
 */
#include "settings/SettingsScreens.h"

namespace {

// The settings of the accessory-port pages 1 (365) and 2 (366), each with the number of the list of
// related items it selects (RelatedItemLists.inc).
constexpr RelatedItemTypeRow kRows[] = {
    {RelatedItemKey(365, 2101), 164}, {RelatedItemKey(365, 2107), 165}, {RelatedItemKey(365, 2102), 166},
    {RelatedItemKey(365, 2108), 167}, {RelatedItemKey(365, 2103), 168}, {RelatedItemKey(365, 2109), 169},
    {RelatedItemKey(365, 2104), 170}, {RelatedItemKey(365, 2110), 171}, {RelatedItemKey(366, 2101), 172},
    {RelatedItemKey(366, 2117), 173}, {RelatedItemKey(366, 2102), 174}, {RelatedItemKey(366, 2118), 175},
    {RelatedItemKey(366, 2103), 176}, {RelatedItemKey(366, 2119), 177}, {RelatedItemKey(366, 2104), 178},
    {RelatedItemKey(366, 2120), 179}, {RelatedItemKey(366, 2105), 180}, {RelatedItemKey(366, 2121), 181},
    {RelatedItemKey(366, 2106), 182}, {RelatedItemKey(366, 2122), 183}, {RelatedItemKey(366, 2107), 184},
    {RelatedItemKey(366, 2123), 185}, {RelatedItemKey(366, 2108), 186}, {RelatedItemKey(366, 2124), 187},
    {RelatedItemKey(366, 2109), 188}, {RelatedItemKey(366, 2125), 189}, {RelatedItemKey(366, 2110), 190},
    {RelatedItemKey(366, 2126), 191}, {RelatedItemKey(366, 2111), 192}, {RelatedItemKey(366, 2127), 193},
    {RelatedItemKey(366, 2112), 194}, {RelatedItemKey(366, 2128), 195}, {RelatedItemKey(366, 2113), 196},
    {RelatedItemKey(366, 2129), 197}, {RelatedItemKey(366, 2114), 198}, {RelatedItemKey(366, 2130), 199},
    {RelatedItemKey(366, 2115), 200}, {RelatedItemKey(366, 2131), 201}, {RelatedItemKey(366, 2116), 202},
    {RelatedItemKey(366, 2132), 203},
};

} // namespace

// The span refers to a constant array with static storage, so it stays valid after the call.
std::span<const RelatedItemTypeRow> MobileDSubRelatedItems() {
    return kRows;
}
