/*
 * Keeps at most one maker for each pane role and calls it anew for every pane requested. The
 * template numbers come from a fixed switch and do not depend on what is registered.
 */
#include "app/frame/MainPaneRegistry.h"

#include <map>

namespace {

// The map is created at first use, so a maker can be registered even during static initialisation,
// whatever the order of the source files.
std::map<MainPaneRole, MainPaneMaker>& Makers() {
    static std::map<MainPaneRole, MainPaneMaker> makers;
    return makers;
}

} // namespace

// A second maker for a role replaces the first. An empty one removes the entry, since calling it
// in MakeMainPane would throw.
void RegisterMainPane(MainPaneRole role, MainPaneMaker maker) {
    if (maker)
        Makers()[role] = std::move(maker);
    else
        Makers().erase(role);
}

std::unique_ptr<HPainBaseDlg> MakeMainPane(MainPaneRole role, const MainPaneArguments& arguments) {
    const auto found = Makers().find(role);
    return found == Makers().end() ? nullptr : found->second(arguments);
}

UINT MainPaneTemplate(MainPaneRole role) {
    switch (role) {
    case MainPaneRole::MainInformation:
        return 101;
    case MainPaneRole::ZoneInformation:
        return 637;
    case MainPaneRole::HelpTopics:
        return 138;
    case MainPaneRole::RelatedItems:
        return 133;
    case MainPaneRole::ChannelList:
        return 134;
    case MainPaneRole::ZoneList:
        return 140;
    case MainPaneRole::ChannelInformation:
        return 143;
    case MainPaneRole::LtrRfChannels:
        return 173;
    case MainPaneRole::LtrGroupChannels:
        return 172;
    case MainPaneRole::LtrSystemInformation:
        return 638;
    case MainPaneRole::LtrRfZoneList:
        return 175;
    case MainPaneRole::LtrGroupZoneList:
        return 174;
    // The three selector pages share one template.
    case MainPaneRole::LtrSelectorPage:
    case MainPaneRole::PassportSelectorPage:
    case MainPaneRole::VoidSelectorPage:
        return 641;
    }
    return 0;
}
