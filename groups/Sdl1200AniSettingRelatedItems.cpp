#include "groups/GroupScreens.h"

namespace {

// The settings of the SDL1200 ANI setting screen (643), each with the number of the list of
// related items it selects (RelatedItemLists.inc).
constexpr RelatedItemTypeRow kRows[] = {
    {RelatedItemKey(643, 0), 13},
};

} // namespace

std::span<const RelatedItemTypeRow> Sdl1200AniSettingRelatedItems() {
    return kRows;
}
