#include "signalling/SignallingScreens.h"

namespace {

// The settings of the 2-Tone setting (403), each with the number of the list of
// related items it selects (RelatedItemLists.inc).
constexpr RelatedItemTypeRow kRows[] = {
    {RelatedItemKey(403, 2109), 240},
    {RelatedItemKey(403, 2110), 241},
    {RelatedItemKey(403, 2111), 242},
};

} // namespace

std::span<const RelatedItemTypeRow> TwoToneSettingRelatedItems() {
    return kRows;
}
