#include "signalling/SignallingScreens.h"

namespace {

// The settings of the 5-Tone common pages 1 (408) and 2 (409), each with the number of the list of
// related items it selects (RelatedItemLists.inc).
constexpr RelatedItemTypeRow kRows[] = {
    {RelatedItemKey(408, 2217), 243}, {RelatedItemKey(408, 2218), 244}, {RelatedItemKey(408, 2219), 245},
    {RelatedItemKey(408, 2220), 246}, {RelatedItemKey(409, 2111), 247}, {RelatedItemKey(409, 2112), 248},
    {RelatedItemKey(409, 2113), 249}, {RelatedItemKey(409, 2114), 250}, {RelatedItemKey(409, 2115), 251},
    {RelatedItemKey(409, 2116), 252},
};

} // namespace

std::span<const RelatedItemTypeRow> FiveToneCommonRelatedItems() {
    return kRows;
}
