#pragma once
// The program's own panes in the main window's roles a test names, each
// made as the program makes it; every role placed is left empty again when
// the object ends, so that the next test starts with no pane registered. A
// fixture holds one for the length of its test.
#include "app/frame/LtrMainPanes.h"
#include "app/frame/MainPaneRegistry.h"
#include "channels/info/CCHInfoSub.h"
#include "channels/pane/ChannelList.h"
#include "groups/CMainInfoDlg.h"
#include "groups/CZoneInfoDlg.h"
#include "groups/CZoneList.h"
#include "ui/help/CHelpTopics.h"
#include "ui/related/CRelatedItem.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

class RealMainPanes {
public:
    // The panes of an LTR group's screens and the selector pages above the
    // middle row, which the program registers together.
    static constexpr std::initializer_list<MainPaneRole> kLtrRoles = {
        MainPaneRole::LtrRfChannels,        MainPaneRole::LtrGroupChannels,
        MainPaneRole::LtrSystemInformation, MainPaneRole::LtrRfZoneList,
        MainPaneRole::LtrGroupZoneList,     MainPaneRole::LtrSelectorPage,
        MainPaneRole::PassportSelectorPage, MainPaneRole::VoidSelectorPage};

    // The roles given, and more (kLtrRoles, say) where the list goes on.
    // The LTR panes come in together: those not named are left empty.
    explicit RealMainPanes(std::initializer_list<MainPaneRole> roles,
                           std::initializer_list<MainPaneRole> more = {})
        : m_placed(roles) {
        m_placed.insert(m_placed.end(), more.begin(), more.end());
        if (std::ranges::any_of(m_placed, IsLtr)) {
            RegisterLtrMainPanes();
            for (const MainPaneRole role : kLtrRoles)
                if (!Placed(role))
                    RegisterMainPane(role, {});
        }
        for (const MainPaneRole role : m_placed)
            if (!IsLtr(role))
                RegisterMainPane(role, MakerOf(role));
    }
    ~RealMainPanes() {
        for (const MainPaneRole role : m_placed)
            RegisterMainPane(role, {});
    }
    RealMainPanes(const RealMainPanes&) = delete;
    RealMainPanes& operator=(const RealMainPanes&) = delete;

private:
    static bool IsLtr(MainPaneRole role) { return std::ranges::find(kLtrRoles, role) != kLtrRoles.end(); }
    bool Placed(MainPaneRole role) const { return std::ranges::find(m_placed, role) != m_placed.end(); }

    template <class Pane> static MainPaneMaker OnImage() {
        return [](const MainPaneArguments& arguments) {
            return std::unique_ptr<HPainBaseDlg>(std::make_unique<Pane>(arguments.image));
        };
    }
    template <class Pane> static MainPaneMaker WithoutImage() {
        return
            [](const MainPaneArguments&) { return std::unique_ptr<HPainBaseDlg>(std::make_unique<Pane>()); };
    }
    // The program's makers of the roles beside the LTR ones.
    static const MainPaneMaker& MakerOf(MainPaneRole role) {
        static const std::map<MainPaneRole, MainPaneMaker> makers = {
            {MainPaneRole::MainInformation, OnImage<CMainInfoDlg>()},
            {MainPaneRole::ZoneInformation, OnImage<CZoneInfoDlg>()},
            {MainPaneRole::HelpTopics, WithoutImage<CHelpTopics>()},
            {MainPaneRole::RelatedItems, WithoutImage<CRelatedItem>()},
            {MainPaneRole::ChannelList, OnImage<ChannelList>()},
            {MainPaneRole::ZoneList, OnImage<CZoneList>()},
            // The page beside the group list, in the main window, on no channel yet.
            {MainPaneRole::ChannelInformation,
             [](const MainPaneArguments& arguments) {
                 return std::unique_ptr<HPainBaseDlg>(
                     std::make_unique<CCHInfoSub>(arguments.image, -1, 0, false));
             }},
        };
        return makers.at(role);
    }

    std::vector<MainPaneRole> m_placed;
};
