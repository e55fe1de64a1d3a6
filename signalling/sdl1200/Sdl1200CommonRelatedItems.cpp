#include "signalling/SignallingScreens.h"

namespace {

// The settings of the SDL1200 common page 2 (620), each with the number of the list of
// related items it selects (RelatedItemLists.inc).
constexpr RelatedItemTypeRow kRows[] = {
    {RelatedItemKey(620, 2101), 253},
    {RelatedItemKey(620, 2102), 254},
};

} // namespace

std::span<const RelatedItemTypeRow> Sdl1200CommonRelatedItems() {
    return kRows;
}
