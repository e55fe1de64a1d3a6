#include "settings/SettingsScreens.h"

namespace {

// The settings of CH Announcement (368), each with the number of the list of
// related items it selects (RelatedItemLists.inc).
constexpr RelatedItemTypeRow kRows[] = {
    {RelatedItemKey(368, 2101), 220},
};

} // namespace

std::span<const RelatedItemTypeRow> ChAnnouncementRelatedItems() {
    return kRows;
}
