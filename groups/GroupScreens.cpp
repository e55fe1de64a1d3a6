/*
 * Fills the program's registries with the group screens, their related items and a help topic, by
 * walking lists of functions that return descriptors or tables.
 */
#include "groups/GroupScreens.h"

#include "ui/help/HelpTopicRegistry.h"
#include "ui/related/RelatedItemRegistry.h"
#include "ui/screens/ScreenRegistry.h"

namespace {

// The SDL1200 ANI settings, which a channel's ANI popup opens, not a menu.
constexpr HelpTopicRow kSdl1200AniSettingHelp[] = {{6430000, "Hestara\\Main\\Ch\\SDL1200ANI.htm"}};

} // namespace

void RegisterGroupRelatedItems() {
    for (std::span<const RelatedItemTypeRow> (*rows)() : {Sdl1200AniSettingRelatedItems})
        RegisterRelatedItemTypes(rows());
}

void RegisterGroupScreens() {
    RegisterGroupRelatedItems();
    // Each descriptor is built only when its function is called here, one per pass.
    for (ScreenDescriptor (*describe)() : {ScanSettingScreen, GroupAllocationScreen, SearchSettingScreen})
        RegisterScreen(describe(), "groups");
    RegisterHelpTopics(kSdl1200AniSettingHelp);
}
