/*
 * Supplies the main window's LTR panes, and the Passport and void selector pages, to the pane
 * registry. Each role is paired with a factory that captures nothing, so a pane is built only when
 * its factory is called, from the arguments passed at that moment. The unique_ptr it returns hands
 * ownership to the caller.
 */
#include "app/frame/LtrMainPanes.h"

#include "app/frame/MainPaneRegistry.h"
#include "channels/ltr/CChannelSetting_LTRGrp.h"
#include "channels/ltr/CChannelSetting_LTRRF.h"
#include "groups/ltr/CLTRSystemInfo.h"
#include "groups/ltr/CZoneList_LTRGrp.h"
#include "groups/ltr/CZoneList_LTRRF.h"
#include "groups/ltr/inner_LtrDlg.h"
#include "groups/ltr/inner_PassportDlg.h"
#include "groups/ltr/inner_VoidDlg.h"

void RegisterLtrMainPanes() {
    // Naming the base pointer type makes it the lambda's return type; otherwise a pointer to the
    // derived class would be deduced.
    RegisterMainPane(MainPaneRole::LtrRfChannels, [](const MainPaneArguments& arguments) {
        return std::unique_ptr<HPainBaseDlg>(std::make_unique<CChannelSetting_LTRRF>(arguments.image));
    });
    RegisterMainPane(MainPaneRole::LtrGroupChannels, [](const MainPaneArguments& arguments) {
        return std::unique_ptr<HPainBaseDlg>(std::make_unique<CChannelSetting_LTRGrp>(arguments.image));
    });
    // Unlike the other panes here, this one also reads ltrSystem, so the caller has to set it for
    // this role.
    RegisterMainPane(MainPaneRole::LtrSystemInformation, [](const MainPaneArguments& arguments) {
        return std::unique_ptr<HPainBaseDlg>(
            std::make_unique<CLTRSystemInfo>(arguments.image, arguments.ltrSystem));
    });
    RegisterMainPane(MainPaneRole::LtrGroupZoneList, [](const MainPaneArguments& arguments) {
        return std::unique_ptr<HPainBaseDlg>(std::make_unique<CZoneList_LTRGrp>(arguments.image));
    });
    RegisterMainPane(MainPaneRole::LtrRfZoneList, [](const MainPaneArguments& arguments) {
        return std::unique_ptr<HPainBaseDlg>(std::make_unique<CZoneList_LTRRF>(arguments.image));
    });
    // The selector pages ignore the arguments, so they receive no image from here.
    RegisterMainPane(MainPaneRole::LtrSelectorPage, [](const MainPaneArguments&) {
        return std::unique_ptr<HPainBaseDlg>(inner_LtrDlg::New());
    });
    RegisterMainPane(MainPaneRole::PassportSelectorPage, [](const MainPaneArguments&) {
        return std::unique_ptr<HPainBaseDlg>(inner_PassportDlg::New());
    });
    RegisterMainPane(MainPaneRole::VoidSelectorPage, [](const MainPaneArguments&) {
        return std::unique_ptr<HPainBaseDlg>(inner_VoidDlg::New());
    });
}
