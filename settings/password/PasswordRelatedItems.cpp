#include "settings/SettingsScreens.h"

namespace {

// The settings of the programming password page (362), each with the number of the list of
// related items it selects (RelatedItemLists.inc).
constexpr RelatedItemTypeRow kRows[] = {
    {RelatedItemKey(362, 2101), 155},
};

} // namespace

std::span<const RelatedItemTypeRow> PasswordRelatedItems() {
    return kRows;
}
