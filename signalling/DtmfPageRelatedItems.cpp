#include "signalling/SignallingScreens.h"

namespace {

// The settings of the DTMF page (402), each with the number of the list of
// related items it selects (RelatedItemLists.inc).
constexpr RelatedItemTypeRow kRows[] = {
    {RelatedItemKey(402, 2135), 239},
};

} // namespace

std::span<const RelatedItemTypeRow> DtmfPageRelatedItems() {
    return kRows;
}
