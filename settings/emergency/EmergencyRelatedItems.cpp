/*
 * Maps settings of two emergency screens to the numbers of their related-item lists and hands the
 * whole map out as one read-only span. A grid setting is keyed by screen, control and column, as
 * in (653, 1013, 2); a setting of the advanced screen by screen and control alone, as in (654,
 * 2105). The rows follow the list numbers, 114 to 154 without a gap, so the columns are out of
 * order: column 1 stands after column 13.
 */
#include "settings/SettingsScreens.h"

namespace {

// The settings of the emergency systems grid (653) and the advanced emergency screen (654), each with the
// number of the list of related items it selects (RelatedItemLists.inc).
constexpr RelatedItemTypeRow kRows[] = {
    {RelatedItemKey(653, 1013, 2), 114},  {RelatedItemKey(653, 1013, 3), 115},
    {RelatedItemKey(653, 1013, 4), 116},  {RelatedItemKey(653, 1013, 5), 117},
    {RelatedItemKey(654, 2105), 118},     {RelatedItemKey(653, 1013, 12), 119},
    {RelatedItemKey(653, 1013, 13), 120}, {RelatedItemKey(654, 2201), 121},
    {RelatedItemKey(654, 2202), 122},     {RelatedItemKey(654, 2203), 123},
    {RelatedItemKey(653, 1013, 1), 124},  {RelatedItemKey(653, 1013, 14), 125},
    {RelatedItemKey(653, 1013, 15), 126}, {RelatedItemKey(653, 1013, 16), 127},
    {RelatedItemKey(653, 1013, 19), 128}, {RelatedItemKey(653, 1013, 20), 129},
    {RelatedItemKey(653, 1013, 18), 130}, {RelatedItemKey(654, 2102), 131},
    {RelatedItemKey(653, 1013, 6), 132},  {RelatedItemKey(653, 1013, 9), 133},
    {RelatedItemKey(653, 1013, 10), 134}, {RelatedItemKey(653, 1013, 17), 135},
    {RelatedItemKey(654, 2117), 136},     {RelatedItemKey(654, 2318), 137},
    {RelatedItemKey(653, 1013, 7), 138},  {RelatedItemKey(653, 1013, 8), 139},
    {RelatedItemKey(653, 1013, 21), 140}, {RelatedItemKey(653, 1013, 22), 141},
    {RelatedItemKey(653, 1013, 23), 142}, {RelatedItemKey(653, 1013, 24), 143},
    {RelatedItemKey(653, 1013, 25), 144}, {RelatedItemKey(653, 1013, 27), 145},
    {RelatedItemKey(653, 1013, 28), 146}, {RelatedItemKey(653, 1013, 29), 147},
    {RelatedItemKey(653, 1013, 30), 148}, {RelatedItemKey(653, 1013, 31), 149},
    {RelatedItemKey(653, 1013, 32), 150}, {RelatedItemKey(653, 1013, 33), 151},
    {RelatedItemKey(653, 1013, 34), 152}, {RelatedItemKey(653, 1013, 35), 153},
    {RelatedItemKey(653, 1013, 36), 154},
};

} // namespace

// The span points at a table with static storage, so it stays valid for the whole run and its
// receiver frees nothing. No row has column 11 or 26.
std::span<const RelatedItemTypeRow> EmergencyRelatedItems() {
    return kRows;
}
